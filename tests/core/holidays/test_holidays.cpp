/*
 * Checks how holidays are kept below date keys, either under a year or under "Every Year", and how
 * they are listed, renamed, moved and deleted. The tests fill the store through raw keys or
 * through StoreHoliday, run one operation, then compare the remaining keys or the collected rows
 * as short strings. Raw keys allow entries that StoreHoliday would not write, such as 2/30 or
 * 03/07. Collected rows are also the input for rewriting a year and for moving a holiday, so
 * several tests collect, change the rows and hand them back.
 */
#include "core/holidays/holiday_store.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "support/test_support.h"

#include <QTest>

namespace {

// The helpers below spell out 2026 in their key paths, so this value and those paths have to
// change together.
const QString Year = QStringLiteral("2026");

// "key name=holiday" under the year 2026.
void storeHolidays(const QStringList& holidays)
{
    // A failing QVERIFY2 returns from this helper only; the test is marked as failed, but its
    // caller goes on.
    for (const QString& holiday : holidays) {
        // QString::split keeps empty parts, so "12/24=" still yields a part[1]. A holiday name in
        // these tables must not contain "=", since anything after a second one would be lost.
        const QStringList part = holiday.split('=');
        QVERIFY2(WriteSetting("Holidays\\2026\\" + part[0], "", part[1]), qPrintable(holiday));
    }
}

// What the year holds, as "key name=holiday" in the store's order.
QStringList storedHolidays()
{
    // A missing year key is a normal result after deletions and reads as an empty list.
    QStringList holidays;
    StoreKey year;
    if (!year.openKey(StoreKeys::SettingsRoot + "Holidays\\2026", false))
        return holidays;
    // The store's order is by text, not by date: 1/1, 12/25, 7/4. Expected lists have to follow
    // it.
    for (const QString& name : year.subkeyNames())
        holidays << name + "=" + ReadSetting("Holidays\\2026\\" + name, "");
    return holidays;
}

// A row as "date|name|key name", with "(hidden)" when the list shows neither
// column and "(every year)" for an every-year holiday.
QStringList described(const QList<HolidayRow>& rows)
{
    // The key name is shown beside the date because the two can differ: the key 03/07 is listed
    // with the date 3/7/2026.
    QStringList texts;
    for (const HolidayRow& row : rows)
        texts << row.date + "|" + row.name + "|" + row.keyName + (row.listed ? "" : " (hidden)")
                     + (row.everyYear ? " (every year)" : "");
    return texts;
}

// The keys below "Holidays", as "path=name" of each holiday date key.
QStringList holidayKeys()
{
    QStringList keys;
    StoreKey holidays;
    if (!holidays.openKey(StoreKeys::SettingsRoot + "Holidays", false))
        return keys;
    // Year keys and "Every Year" are siblings with date keys directly below, so one loop reads
    // both. The years come first in the store's order.
    for (const QString& branch : holidays.subkeyNames()) {
        StoreKey dates;
        dates.openKey(StoreKeys::SettingsRoot + "Holidays\\" + branch, false);
        for (const QString& date : dates.subkeyNames())
            keys << branch + "\\" + date + "=" + ReadSetting("Holidays\\" + branch + "\\" + date, "");
    }
    return keys;
}

// Takes the first row with the name and falls back to a default HolidayRow if there is none, so a
// test should look up only names that occur once in the year.
HolidayRow rowOf(const QString& year, const QString& name)
{
    for (const HolidayRow& row : CollectHolidayRows(year)) {
        if (row.name == name)
            return row;
    }
    return {};
}

} // namespace

// The slots share no members; each makes its own TestHome and fills the store itself, so none
// depends on what another one stored.
class TestHolidays : public QObject {
    Q_OBJECT

private slots:
    void collectRows_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("no year key") << QStringList{} << QStringList{};
        // The store lists 1/1, 12/25, 7/4; the list goes by date.
        QTest::newRow("sorted by date")
            << QStringList{"12/25=Christmas Day", "7/4=Fourth", "1/1=New Year"}
            << QStringList{"1/1/2026|New Year|1/1", "7/4/2026|Fourth|7/4", "12/25/2026|Christmas Day|12/25"};
        // The date is normalised for display, but the row keeps the key as stored, which is needed
        // to find the entry again.
        QTest::newRow("leading zeros read as numbers")
            << QStringList{"03/07=Spring"} << QStringList{"3/7/2026|Spring|03/07"};
        // Three ways to be unreadable: 2/30 is no date, x/5 has no month number, and "Founders"
        // has no separator at all. Only the last is hidden from the list. All three have an empty
        // date and follow the readable rows in the store's order.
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

    void sortNeverRaises()
    {
        TestHome home;
        QList<HolidayRow> rows;
        // Mixes readable dates with text, an empty string and an impossible date. The readable
        // ones are to be sorted to the front, and the other three must keep the order they had
        // here.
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
        QTest::newRow("the last one leaves no year key") << QStringList{"12/25=Christmas Day"} << "12/25" << QStringList{};
        // Without a readable date no new key can be formed, so these rows are written back under
        // the key they came from.
        QTest::newRow("unreadable rows keep their keys")
            << QStringList{"Founders=Founders Day", "2/30=Leap Fair", "x/5=Odd", "1/2=Rest Day", "5/5=Gone"} << "5/5"
            << QStringList{"1/2=Rest Day", "2/30=Leap Fair", "Founders=Founders Day", "x/5=Odd"};
        // A rewrite forms the key anew from the date, so 03/07 becomes 3/7 even though another row
        // was deleted.
        QTest::newRow("a key with leading zeros takes the date's key")
            << QStringList{"03/07=Spring", "5/5=Gone"} << "5/5" << QStringList{"3/7=Spring"};
        // Both keys mean January 5. Rewriting them to 1/5 would let one overwrite the other, so
        // here the leading zero stays.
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
        // Rows are picked by key name because an unreadable row has no date to go by. Deleting
        // means leaving the row out: the rewrite drops whatever is not in the list.
        rows.removeIf([&](const HolidayRow& row) { return row.keyName == deleted; });
        QVERIFY(RewriteHolidayYear(Year, rows));
        QTEST(storedHolidays(), "after");
    }

    void rewriteLeavesOtherYears()
    {
        TestHome home;
        QVERIFY(StoreHoliday(QDate(2025, 12, 25), "Christmas Day"));
        QVERIFY(StoreHoliday(QDate(2026, 12, 25), "Christmas Day"));
        // An empty list means that nothing remains, so the year key itself has to go, while 2025
        // is not touched.
        QVERIFY(RewriteHolidayYear(Year, {}));
        QCOMPARE(HolidayName(QDate(2025, 12, 25)), QString("Christmas Day"));
        QVERIFY(!SettingsStore::instance().findKey(StoreKeys::SettingsRoot + "Holidays\\2026"));
    }

    void storeHolidayReplacesTheName()
    {
        TestHome home;
        QVERIFY(StoreHoliday(QDate(2026, 12, 25), "Christmas"));
        // Both calls form the key 12/25 from the date, so the second replaces the name and does
        // not add an entry.
        QVERIFY(StoreHoliday(QDate(2026, 12, 25), "Christmas Day"));
        QCOMPARE(storedHolidays(), QStringList{"12/25=Christmas Day"});
        QCOMPARE(HolidayName(QDate(2027, 12, 25)), QString()); // holidays do not recur
    }

    // A holiday kept for every year is every year's, beside the year keys;
    // a year's own holiday on its date is that year's name.
    void everyYearHolidays()
    {
        TestHome home;
        // For an every-year holiday only the month and day of the date matter. The year 2026 is
        // not stored, which is why 1999 finds the holiday as well.
        QVERIFY(StoreHoliday(QDate(2026, 12, 25), "Christmas Day", true));
        // February 29 needs a leap year just to be a valid QDate, hence 2028.
        QVERIFY(StoreHoliday(QDate(2028, 2, 29), "Leap Day", true));
        QVERIFY(StoreHoliday(QDate(2030, 12, 25), "Christmas, snowed in"));
        QCOMPARE(holidayKeys(), (QStringList{"2030\\12/25=Christmas, snowed in", "Every Year\\12/25=Christmas Day",
                                             "Every Year\\2/29=Leap Day"}));
        for (int year : {1999, 2026, 2027, 2100})
            QCOMPARE(HolidayName(QDate(year, 12, 25)), QString("Christmas Day"));
        QCOMPARE(HolidayName(QDate(2030, 12, 25)), QString("Christmas, snowed in"));
        QCOMPARE(HolidayName(QDate(2027, 12, 24)), QString());
        QCOMPARE(HolidayName(QDate(2032, 2, 29)), QString("Leap Day"));
        QCOMPARE(HolidayName(QDate(2027, 2, 28)), QString()); // not moved to the 28th
        QCOMPARE(HolidayName(QDate(2027, 3, 1)), QString());

        // Leap Day has no date in 2027, so it gets no row there, though its key is still in the
        // store.
        QCOMPARE(described(CollectHolidayRows("2027")), QStringList{"12/25/2027|Christmas Day|12/25 (every year)"});
        QCOMPARE(described(CollectHolidayRows("2028")),
                 (QStringList{"2/29/2028|Leap Day|2/29 (every year)", "12/25/2028|Christmas Day|12/25 (every year)"}));
        // HolidayName gives one name for the date, but the list shows both rows, the year's own
        // before the every-year one.
        QCOMPARE(described(CollectHolidayRows("2030")),
                 (QStringList{"12/25/2030|Christmas, snowed in|12/25", "12/25/2030|Christmas Day|12/25 (every year)"}));
    }

    void everyYearTakesThePlaceOfTheYearsOwn()
    {
        TestHome home;
        QVERIFY(StoreHoliday(QDate(2026, 7, 4), "Fourth"));
        // Storing for every year also removes the entry of the date's own year. Otherwise "Fourth"
        // would go on hiding the new name in 2026.
        QVERIFY(StoreHoliday(QDate(2026, 7, 4), "Independence Day", true));
        QCOMPARE(holidayKeys(), QStringList{"Every Year\\7/4=Independence Day"}); // no empty year key left
        // The date is in another year but leads to the same 7/4 key, so the name is replaced for
        // all years, 2026 included.
        QVERIFY(StoreHoliday(QDate(2027, 7, 4), "Independence Day (every year)", true));
        QCOMPARE(holidayKeys(), QStringList{"Every Year\\7/4=Independence Day (every year)"});
        QCOMPARE(described(CollectHolidayRows(Year)),
                 QStringList{"7/4/2026|Independence Day (every year)|7/4 (every year)"});
    }

    // The tick in the list moves a holiday between its year and every year.
    void tickMovesBetweenTheYearAndEveryYear_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<bool>("everyYear");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("to every year")
            << QStringList{"2026\\12/25=Christmas Day", "2026\\1/1=New Year"} << "Christmas Day" << true
            << QStringList{"2026\\1/1=New Year", "Every Year\\12/25=Christmas Day"};
        QTest::newRow("to every year, the year's last: no year key left")
            << QStringList{"2026\\12/25=Christmas Day"} << "Christmas Day" << true
            << QStringList{"Every Year\\12/25=Christmas Day"};
        // Both rows are listed for 2026 before the move; the ticked one wins and the name under
        // "Every Year" is lost.
        QTest::newRow("to every year, replacing the name there")
            << QStringList{"2026\\12/25=Christmas Day", "Every Year\\12/25=Xmas"} << "Christmas Day" << true
            << QStringList{"Every Year\\12/25=Christmas Day"};
        // As in a rewrite, the new key is formed from the date, so the leading zeros do not move
        // along.
        QTest::newRow("a key with leading zeros takes the date's key")
            << QStringList{"2026\\03/07=Spring"} << "Spring" << true << QStringList{"Every Year\\3/7=Spring"};
        // Clearing the tick removes the holiday from all other years and keeps it in the year
        // being shown. New Year, which was not ticked, stays where it is.
        QTest::newRow("to this year only")
            << QStringList{"Every Year\\12/25=Christmas Day", "Every Year\\1/1=New Year"} << "Christmas Day" << false
            << QStringList{"2026\\12/25=Christmas Day", "Every Year\\1/1=New Year"};
        QTest::newRow("to this year only, replacing the year's own")
            << QStringList{"Every Year\\12/25=Xmas", "2026\\12/25=Christmas Day"} << "Xmas" << false
            << QStringList{"2026\\12/25=Xmas"};
    }
    void tickMovesBetweenTheYearAndEveryYear()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, ticked);
        QFETCH(bool, everyYear);
        TestHome home;
        // The paths in this table include the branch, since entries go under "Every Year" too;
        // storeHolidays would put them all below 2026.
        for (const QString& holiday : stored) {
            const QStringList part = holiday.split('=');
            QVERIFY(WriteSetting("Holidays\\" + part[0], "", part[1]));
        }
        const HolidayRow row = rowOf(Year, ticked);
        // Makes sure the row found is in the opposite state, so that the call below really has
        // something to move.
        QCOMPARE(row.everyYear, !everyYear);
        QVERIFY(SetHolidayEveryYear(Year, row, everyYear));
        QTEST(holidayKeys(), "after");
    }

    // Delete in the list: an every-year row goes from every year; a year's
    // row goes from its year, the every-year rows listed beside it stay.
    void deleteEveryYearAndTheYearsOwn()
    {
        TestHome home;
        QVERIFY(StoreHoliday(QDate(2026, 12, 25), "Christmas Day", true));
        QVERIFY(StoreHoliday(QDate(2026, 1, 1), "New Year", true));
        QVERIFY(StoreHoliday(QDate(2026, 7, 4), "Fourth"));
        QVERIFY(StoreHoliday(QDate(2026, 5, 5), "Gone"));
        // The rows collected for 2026 include the two every-year holidays. The rewrite must not
        // copy them below 2026, or they would be stored twice, which the key list after it would
        // show.
        QList<HolidayRow> rows = CollectHolidayRows(Year);
        rows.removeIf([](const HolidayRow& row) { return row.name == "Gone"; });
        QVERIFY(RewriteHolidayYear(Year, rows));
        QCOMPARE(holidayKeys(),
                 (QStringList{"2026\\7/4=Fourth", "Every Year\\1/1=New Year", "Every Year\\12/25=Christmas Day"}));
        // The row is looked up in 2026, but the delete takes no year: the holiday goes from all of
        // them, as the 2027 check at the end confirms.
        QVERIFY(DeleteEveryYearHoliday(rowOf(Year, "Christmas Day")));
        QVERIFY(DeleteEveryYearHoliday(rowOf(Year, "New Year")));
        QCOMPARE(holidayKeys(), QStringList{"2026\\7/4=Fourth"});
        QCOMPARE(HolidayName(QDate(2027, 12, 25)), QString());
    }

    // Under a locale with full stops, keys use them and slashes are no separator.
    void keysFollowTheDateSeparator()
    {
        TestHome home;
        FormatSettings fullStops = FormatSettings::us();
        fullStops.dateSeparator = '.';
        // The slashes in the format stand for the separator, so the date is shown as 25.12.2026.
        // The key does not follow the day-first order: it stays month before day, as in 12.25.
        fullStops.shortDateFormat = "d/m/yyyy";
        ScopedFormats formats(fullStops);
        // The keys are written exactly as given, so both are stored. Only reading depends on the
        // separator: 12/24 now has none, so it gets no date and is hidden like "Founders" above.
        storeHolidays({"12.25=Christmas Day", "12/24=Eve"});
        QCOMPARE(described(CollectHolidayRows(Year)),
                 (QStringList{"25.12.2026|Christmas Day|12.25", "|Eve|12/24 (hidden)"}));
    }
};

QTEST_GUILESS_MAIN(TestHolidays)

#include "test_holidays.moc"
