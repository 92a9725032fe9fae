/*
 * Checks how holidays kept under a year's key in the settings store become rows sorted by date,
 * and how edited rows are written back. The tests open a TestHome before touching the store, fill
 * it by raw key or through StoreHoliday, and compare plain strings so that a mismatch reads as
 * text. Filling by raw key lets them plant keys that are no date at all. Rewritten years are read
 * back straight from the store, so an error in collecting rows cannot hide one in writing them.
 */
#include "core/holidays/holiday_store.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "support/test_support.h"

#include <QTest>

namespace {

const QString Year = QStringLiteral("2026");

// "key name=holiday" under the year 2026.
void storeHolidays(const QStringList& holidays)
{
    for (const QString& holiday : holidays) {
        // Each text needs a "=", or part[1] is out of range. split keeps empty parts, so "12/24="
        // gives an empty name.
        const QStringList part = holiday.split('=');
        // QVERIFY2 returns from this helper only: a failed write is recorded, but the calling test
        // runs on.
        QVERIFY2(WriteSetting("Holidays\\2026\\" + part[0], "", part[1]), qPrintable(holiday));
    }
}

// What the year holds, as "key name=holiday" in the store's order.
QStringList storedHolidays()
{
    QStringList holidays;
    StoreKey year;
    // A missing year gives an empty list, the same as a year key without subkeys would.
    if (!year.openKey(StoreKeys::SettingsRoot + "Holidays\\2026", false))
        return holidays;
    for (const QString& name : year.subkeyNames())
        holidays << name + "=" + ReadSetting("Holidays\\2026\\" + name, "");
    return holidays;
}

// A row as "date|name|key name", with "(hidden)" when the list shows neither column.
QStringList described(const QList<HolidayRow>& rows)
{
    QStringList texts;
    for (const HolidayRow& row : rows)
        texts << row.date + "|" + row.name + "|" + row.keyName + (row.listed ? "" : " (hidden)");
    return texts;
}

} // namespace

class TestHolidays : public QObject {
    Q_OBJECT

private slots:
    void collectRows_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("rows");
        // Storing an empty list writes nothing, so the year's key is never made.
        QTest::newRow("no year key") << QStringList{} << QStringList{};
        // The store lists 1/1, 12/25, 7/4; the list goes by date.
        QTest::newRow("sorted by date")
            << QStringList{"12/25=Christmas Day", "7/4=Fourth", "1/1=New Year"}
            << QStringList{"1/1/2026|New Year|1/1", "7/4/2026|Fourth|7/4", "12/25/2026|Christmas Day|12/25"};
        // The date is built from the numbers 3 and 7, while keyName keeps the key as stored.
        QTest::newRow("leading zeros read as numbers")
            << QStringList{"03/07=Spring"} << QStringList{"3/7/2026|Spring|03/07"};
        // Rows without a date keep the store's key order: 2/30, Founders, x/5. Only "Founders" is
        // hidden, as it has no separator; "2/30" and "x/5" have one and stay listed although they
        // name no day.
        QTest::newRow("unreadable dates follow")
            << QStringList{"Founders=Founders Day", "2/30=Leap Fair", "x/5=Odd", "1/2=Rest Day"}
            << QStringList{"1/2/2026|Rest Day|1/2", "|Leap Fair|2/30", "|Founders Day|Founders (hidden)", "|Odd|x/5"};
    }
    void collectRows()
    {
        QFETCH(QStringList, stored);
        TestHome home;
        storeHolidays(stored);
        QTEST(described(CollectHolidayRows(Year)), "rows");
    }

    // Texts that are no date go last and keep the order they came in, so "garbage", "" and
    // "13/45/2026" stay as appended.
    void sortNeverRaises()
    {
        TestHome home;
        QList<HolidayRow> rows;
        for (const char* date : {"garbage", "3/1/2026", "", "13/45/2026", "1/9/2026"})
            rows.append({date, "n", "k", true});
        SortHolidayRows(rows);
        QStringList dates;
        for (const HolidayRow& row : rows)
            dates << row.date;
        QCOMPARE(dates, (QStringList{"1/9/2026", "3/1/2026", "garbage", "", "13/45/2026"}));
    }

    // The editor's Delete: the year is rewritten from the rows that remain.
    void rewriteAfterDelete_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("one of three")
            << QStringList{"1/1=New Year", "7/4=Fourth", "12/25=Christmas Day"} << "7/4"
            << QStringList{"1/1=New Year", "12/25=Christmas Day"};
        // Rewriting from an empty list has to drop the year's key too.
        QTest::newRow("the last one leaves no year key") << QStringList{"12/25=Christmas Day"} << "12/25" << QStringList{};
        // Without a date there is nothing to build a new key from, so these rows are written back
        // under their old keyName.
        QTest::newRow("unreadable rows keep their keys")
            << QStringList{"Founders=Founders Day", "2/30=Leap Fair", "x/5=Odd", "1/2=Rest Day", "5/5=Gone"} << "5/5"
            << QStringList{"1/2=Rest Day", "2/30=Leap Fair", "Founders=Founders Day", "x/5=Odd"};
        // A readable row gets its key from the date: "03/07" comes back as "3/7".
        QTest::newRow("a key with leading zeros takes the date's key")
            << QStringList{"03/07=Spring", "5/5=Gone"} << "5/5" << QStringList{"3/7=Spring"};
        // Both keys mean 5 January. Writing both as "1/5" would lose a name, so "01/05" keeps its
        // zeros here.
        QTest::newRow("two keys of one date both stay")
            << QStringList{"01/05=Older", "1/5=Newer", "5/5=Gone"} << "5/5" << QStringList{"01/05=Older", "1/5=Newer"};
        QTest::newRow("a key without a name stays")
            << QStringList{"12/24=", "5/5=Gone"} << "5/5" << QStringList{"12/24="};
    }
    void rewriteAfterDelete()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, deleted);
        TestHome home;
        storeHolidays(stored);
        QList<HolidayRow> rows = CollectHolidayRows(Year);
        // Matched by key, as two rows can share a date and unreadable ones have none.
        rows.removeIf([&](const HolidayRow& row) { return row.keyName == deleted; });
        QVERIFY(RewriteHolidayYear(Year, rows));
        QTEST(storedHolidays(), "after");
    }

    void rewriteLeavesOtherYears()
    {
        TestHome home;
        QVERIFY(StoreHoliday(QDate(2025, 12, 25), "Christmas Day"));
        // The same day in both years, so that only the year tells the two entries apart.
        QVERIFY(StoreHoliday(QDate(2026, 12, 25), "Christmas Day"));
        QVERIFY(RewriteHolidayYear(Year, {}));
        QCOMPARE(HolidayName(QDate(2025, 12, 25)), QString("Christmas Day"));
        // Looks for the key itself, since storedHolidays could not tell an empty year from a
        // missing one.
        QVERIFY(!SettingsStore::instance().findKey(StoreKeys::SettingsRoot + "Holidays\\2026"));
    }

    void storeHolidayReplacesTheName()
    {
        TestHome home;
        QVERIFY(StoreHoliday(QDate(2026, 12, 25), "Christmas"));
        QVERIFY(StoreHoliday(QDate(2026, 12, 25), "Christmas Day"));
        QCOMPARE(storedHolidays(), QStringList{"12/25=Christmas Day"});
        QCOMPARE(HolidayName(QDate(2027, 12, 25)), QString()); // holidays do not recur
    }

    // Under a locale with full stops, keys use them and slashes are no separator.
    void keysFollowTheDateSeparator()
    {
        TestHome home;
        FormatSettings fullStops = FormatSettings::us();
        fullStops.dateSeparator = '.';
        fullStops.shortDateFormat = "d/m/yyyy";
        // Has to stay in scope while the rows are collected, as the separator decides how keys are
        // read. Keys remain month first even though this format shows the day first: "12.25"
        // becomes 25.12.2026. "12/24" holds no full stop, so it is treated like "Founders" above.
        ScopedFormats formats(fullStops);
        storeHolidays({"12.25=Christmas Day", "12/24=Eve"});
        QCOMPARE(described(CollectHolidayRows(Year)),
                 (QStringList{"25.12.2026|Christmas Day|12.25", "|Eve|12/24 (hidden)"}));
    }
};

QTEST_GUILESS_MAIN(TestHolidays)

#include "test_holidays.moc"
