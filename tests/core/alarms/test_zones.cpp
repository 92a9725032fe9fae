/*
 * Checks the rows of the time zone list and the time shown for a zone. A row pairs the zone's id
 * with a location text made of its standard GMT offset, the city and, where there is one that
 * differs, the country. Single zones are looked up by id and compared for a fixed moment and
 * language, while wholeList() checks rules that every row has to keep, whatever zones the system
 * offers. The moments are given in UTC, so the results do not depend on the machine's own zone.
 */
#include "core/alarms/zone_rows.h"
#include "support/test_support.h"

#include <QRegularExpression>
#include <QTest>

class TestZones : public QObject {
    Q_OBJECT

private:
    // Returns a pointer into the caller's list, or null if the id is missing. The list has to
    // outlive the pointer, so callers keep it in a local variable and do not pass the result of
    // zoneRows() directly.
    static const ZoneRow* find(const QList<ZoneRow>& rows, const QByteArray& id)
    {
        for (const ZoneRow& row : rows)
            if (row.id == id)
                return &row;
        return nullptr;
    }

private slots:
    void rows_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("time");

        const QDateTime january(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC);
        const QDateTime july(QDate(2026, 7, 15), QTime(12, 0), Qt::UTC);
        QTest::newRow("New York, January") << january << QByteArray("America/New_York") << "(GMT-05:00) New York" << "7:00 AM";
        // Summer time shows in the clock only: noon UTC is 8:00 AM at four hours behind, yet the
        // text keeps the standard -05:00.
        QTest::newRow("New York, July") << july << QByteArray("America/New_York") << "(GMT-05:00) New York" << "8:00 AM";
        // South of the equator January is the summer month: the clock runs at +10:30 and shows
        // 10:30 PM, while the text keeps +09:30.
        QTest::newRow("Adelaide, January") << january << QByteArray("Australia/Adelaide") << "(GMT+09:30) Adelaide" << "10:30 PM";
        QTest::newRow("Adelaide, July") << july << QByteArray("Australia/Adelaide") << "(GMT+09:30) Adelaide" << "9:30 PM";
        QTest::newRow("Kolkata, January") << january << QByteArray("Asia/Kolkata") << "(GMT+05:30) Kolkata" << "5:30 PM";
        QTest::newRow("Kolkata, July") << july << QByteArray("Asia/Kolkata") << "(GMT+05:30) Kolkata" << "5:30 PM";
        QTest::newRow("UTC, January") << january << QByteArray("UTC") << "(GMT) UTC" << "12:00 PM";
        QTest::newRow("UTC, July") << july << QByteArray("UTC") << "(GMT) UTC" << "12:00 PM";
    }

    // Standard offset in the text the year round; the time by the zone's own rules.
    void rows()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QByteArray, id);
        QFETCH(QString, location);
        QFETCH(QString, time);
        ScopedFormats formats(FormatSettings::us());

        const QList<ZoneRow> rows = zoneRows(moment);
        const ZoneRow* row = find(rows, id);
        // Returns from the test when the id is not found, before the null row is used.
        QVERIFY2(row, id.constData());
        QCOMPARE(row->zone, QString::fromLatin1(id));
        // Only the start is compared because a country may follow the city;
        // placesInTheUsersLanguage() checks the full text.
        QVERIFY2(row->location.startsWith(location), qPrintable(row->location));
        QCOMPARE(zoneTimeText(id, moment), time);
    }

    void placesInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QString>("location");
        QTest::newRow("English") << QString() << QByteArray("Africa/Cairo") << "(GMT+02:00) Cairo, Egypt";
        QTest::newRow("German") << "de" << QByteArray("Africa/Cairo") << "(GMT+02:00) Kairo, Ägypten";
        QTest::newRow("French") << "fr" << QByteArray("Africa/Cairo") << "(GMT+02:00) Le Caire, Égypte";
        // City and country have the same name in German, so it appears once instead of as
        // "Singapur, Singapur".
        QTest::newRow("German, city and country alike") << "de" << QByteArray("Asia/Singapore")
                                                        << "(GMT+08:00) Singapur";
        QTest::newRow("French, no country") << "fr" << QByteArray("UTC") << "(GMT) UTC";
    }

    // The city and the country read as the windows do; the Zone column keeps the id.
    void placesInTheUsersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, id);
        QFETCH(QString, location);
        const QList<ZoneRow> rows = zoneRows(QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC), language);
        const ZoneRow* row = find(rows, id);
        QVERIFY2(row, id.constData());
        QCOMPARE(row->zone, QString::fromLatin1(id));
        QCOMPARE(row->location, location);
    }

    void wholeList()
    {
        const QList<ZoneRow> rows = zoneRows(QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC));
        // A lower bound instead of an exact count, since the number of zones depends on the time
        // zone data in use.
        QVERIFY2(rows.size() > 300, qPrintable(QString::number(rows.size())));
        // Matches pure offset ids such as "UTC+01:00", which Qt can list beside real places. Plain
        // "UTC" has no sign and stays allowed; rows() expects to find it.
        const QRegularExpression synthetic("^UTC[+-]");
        // The digits may be missing, as in "(GMT) UTC", but some place must follow the space.
        const QRegularExpression offsetText(R"(^\(GMT([+-]\d\d:\d\d)?\) \S)");
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const ZoneRow& row = rows.at(i);
            QVERIFY2(!synthetic.match(row.zone).hasMatch(), qPrintable(row.zone));
            QVERIFY2(offsetText.match(row.location).hasMatch(), qPrintable(row.location));
            // Cuts off the offset and splits the rest: "(GMT+02:00) Cairo, Egypt" gives "Cairo"
            // and "Egypt". A place without a country has one part and nothing to compare.
            const QStringList place = row.location.section(") ", 1).split(", ");
            QVERIFY2(place.size() < 2 || place.at(0) != place.at(1), qPrintable(row.location));
            // Strictly less, so this proves both the order regardless of case and that no id
            // appears twice.
            if (i > 0)
                QVERIFY2(rows.at(i - 1).zone.compare(row.zone, Qt::CaseInsensitive) < 0,
                         qPrintable(rows.at(i - 1).zone + " before " + row.zone));
        }
    }

    void offsetText_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << "(GMT) ";
        QTest::newRow("behind") << -5 * 3600 << "(GMT-05:00) ";
        // -12600 seconds is three and a half hours behind. The sign covers hours and minutes
        // together, so rounding the hours down to -4 would be wrong.
        QTest::newRow("behind with minutes") << -(3 * 3600 + 1800) << "(GMT-03:30) ";
        QTest::newRow("ahead with minutes") << 5 * 3600 + 45 * 60 << "(GMT+05:45) ";
        QTest::newRow("far ahead") << 14 * 3600 << "(GMT+14:00) ";
    }

    void offsetText()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        // The space at the end of the expected texts belongs to the result, which is put directly
        // before the place.
        QCOMPARE(gmtOffsetText(seconds), text);
    }
};

QTEST_GUILESS_MAIN(TestZones)

#include "test_zones.moc"
