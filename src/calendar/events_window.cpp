/*
 * Hands WorkingWindow the store key and a 273 by 336 size; frm_Events starts null.
 */
#include "events_window.h"

#include "store/store_keys.h"

QPointer<Tfrm_Events> frm_Events;

Tfrm_Events::Tfrm_Events(QWidget* parent) : WorkingWindow(StoreKeys::EventsWindow, QSize(273, 336), parent)
{
    setObjectName(QStringLiteral("frm_Events"));
    setWindowTitle(QStringLiteral("Events Calendar"));
}
