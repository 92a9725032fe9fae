// Holiday stores written before holidays could be kept for every year read
// exactly as they did: tests/data/legacy-holidays holds such a store (as SQL)
// and what it listed for each year and date.
//
// To make the data again from the code of a given version, run this test
// with CHRONELLA_MAKE_LEGACY_FIXTURES set to a folder: it fills a store the
// way the editor and older versions did and writes the two files there.
#include "core/holidays/holiday_store.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "support/test_support.h"

#include <QTest>


namespace {

const QString FixtureFolder = QStringLiteral(LEGACY_HOLIDAY_FIXTURES);
constexpr int FirstYear = 2024;
constexpr int LastYear = 2029;

// Each year's rows as the editor lists them, then every date that is a
// holiday with its name: one line each.
QString listing()
{
    QStringList lines;
    for (int year = FirstYear; year <= LastYear; ++year) {
        lines << "year " + QString::number(year);
        for (const HolidayRow& row : CollectHolidayRows(QString::number(year)))
            lines << "\t" + row.date + "\t" + row.name + "\t" + row.keyName + (row.listed ? "" : "\t(hidden)");
    }
    for (QDate date(FirstYear, 1, 1); date <= QDate(LastYear, 12, 31); date = date.addDays(1)) {
        const QString name = HolidayName(date);
        if (!name.isEmpty())
            lines << date.toString(Qt::ISODate) + "\t" + name;
    }
    return lines.join('\n') + '\n';
}

void fill()
{
    // As the Add New Holiday dialog saves them.
    QVERIFY(StoreHoliday(QDate(2025, 12, 25), "Christmas Day"));
    QVERIFY(StoreHoliday(QDate(2026, 12, 25), "Christmas Day"));
    QVERIFY(StoreHoliday(QDate(2026, 1, 1), "New Year's Day"));
    QVERIFY(StoreHoliday(QDate(2026, 7, 4), "Independence Day"));
    QVERIFY(StoreHoliday(QDate(2026, 7, 4), "Fourth of July")); // replaces the name
    QVERIFY(StoreHoliday(QDate(2027, 5, 31), "Memorial Day \u2013 \"observed\""));
    QVERIFY(StoreHoliday(QDate(2028, 2, 29), "Leap Day"));
    // Keys older versions or hands wrote: leading zeros, no separator, no
    // such date, no name, two keys of one date.
    QVERIFY(WriteSetting("Holidays\\2026\\03/07", "", "Spring Fair"));
    QVERIFY(WriteSetting("Holidays\\2026\\Founders", "", "Founders Day"));
    QVERIFY(WriteSetting("Holidays\\2026\\2/30", "", "Leap Fair"));
    QVERIFY(WriteSetting("Holidays\\2026\\12/24", "Note", "no default value"));
    QVERIFY(WriteSetting("Holidays\\2027\\01/05", "", "Older Rest Day"));
    QVERIFY(WriteSetting("Holidays\\2027\\1/5", "", "Rest Day"));
}

} // namespace

class TestLegacyHolidays : public QObject {
    Q_OBJECT

    std::optional<TestHome> home;

    QString storeFile() const { return home->path() + "/settings.db"; }

    void loadFixtureStore()
    {
        SettingsStore::closeInstance();
        const QByteArray sql = ReadTestFile(FixtureFolder + "/settings.sql");
        QVERIFY(!sql.isEmpty());
        const QString why = LoadStoreFile(storeFile(), sql);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

private slots:
    void init() { home.emplace(); }
    void cleanup() { home.reset(); }

    void makeFixtures()
    {
        const QString out = qEnvironmentVariable("CHRONELLA_MAKE_LEGACY_FIXTURES");
        if (out.isEmpty())
            QSKIP("made only on request");
        fill();
        if (QTest::currentTestFailed())
            return;
        WriteTestFile(out + "/listing.txt", listing().toUtf8());
        SettingsStore::closeInstance();
        WriteTestFile(out + "/settings.sql", DumpStoreFile(storeFile()));
    }

    void anOlderStoreListsAsBefore()
    {
        loadFixtureStore();
        QCOMPARE(listing(), QString::fromUtf8(ReadTestFile(FixtureFolder + "/listing.txt")));
    }
};

QTEST_GUILESS_MAIN(TestLegacyHolidays)
#include "test_legacy_holidays.moc"
