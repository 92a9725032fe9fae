#include "core/holidays/holiday_store.h"

#include "core/platform/date_format.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"

QString HolidayPath(const QDate& date)
{
    return StoreKeys::Holidays + QLatin1Char('\\') + FormatDateTime(QStringLiteral("yyyy\\m/d"), date);
}

QString HolidayName(const QDate& date)
{
    return ReadSetting(HolidayPath(date), QString());
}
