#pragma once

#include "core/calendar/upcoming.h"
#include "ui/platform/working_window.h"

#include <QDate>
#include <QList>
#include <QPointer>

class QLabel;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

// What is coming: the alarms and event occurrences of today and the next
// days, in time order with their dates, as `chronella-cli next` lists them.
// It follows the store and the clock while open; a double click or Enter on
// a row shows that day in the Events Calendar.
class Tfrm_Upcoming : public WorkingWindow {
    Q_OBJECT
public:
    explicit Tfrm_Upcoming(QWidget* parent = nullptr);

    // Today and the days after it that the list covers.
    static constexpr int Days = 14;
    // More than anyone reads at once; the heading says when there were more.
    static constexpr int MostItems = 500;

signals:
    void dayRequested(const QDate& date);

private:
    void FormShow() override;
    void fillList();
    void refreshSoon();
    void lst_UpcomingActivated(QTreeWidgetItem* item);

    QLabel* lbl_Upcoming; // the span the list covers
    QTreeWidget* lst_Upcoming;
    QPushButton* btn_Calendar;
    QPushButton* btn_Close;
    QTimer* minuteTimer;
    bool refreshPending = false;
    QList<UpcomingItem> items; // one per row, in row order
};

extern QPointer<Tfrm_Upcoming> frm_Upcoming;
