/*
 * Checks that dates, times and integers are rendered and read in the forms a locale calls for, and
 * that what is rendered can be read back. Test rows name their settings by a string, which
 * settingsNamed() turns into US, full-stop or locale settings for FormatDateTime and the parsers.
 * The clock is pinned to 15 December 2026 before each test, because two-digit and left-out years
 * are worked out from the current year. Rejected text is checked in two ways: the Try functions
 * give an empty optional, the others throw a ConvertError whose message quotes the text. Two
 * further tests go through all the locales Qt knows and gather what goes wrong before they fail.
 */
#include "core/platform/clock.h"
#include "core/platform/convert_error.h"
#include "core/platform/date_format.h"
#include "core/platform/locale_date_pattern.h"
#include "support/test_support.h"

#include <QTest>

namespace {

// A locale with full stops between the parts of a date and a 24-hour clock.
FormatSettings fullStopSettings()
{
    // What is not set below stays as in the US settings, so month and weekday names are still
    // English.
    FormatSettings s = FormatSettings::us();
    // The slash in a pattern stands for dateSeparator, so with the full stop set below 14 December
    // 1999 comes out as 14.12.1999.
    s.shortDateFormat = "dd/mm/yyyy";
    s.longDateFormat = "dddd, d. mmmm yyyy";
    // Minutes are written nn, since mm means the month unless it follows an hour.
    s.shortTimeFormat = "hh:nn";
    s.longTimeFormat = "hh:nn:ss";
    s.dateSeparator = '.';
    return s;
}

// "us", "dot" or a locale name such as "hu_HU".
FormatSettings settingsNamed(const QString& name)
{
    if (name == "us")
        return FormatSettings::us();
    if (name == "dot")
        return fullStopSettings();
    // A misspelt name does not fail here: QLocale falls back to the C locale for a language it
    // does not know.
    return FormatSettings::fromLocale(QLocale(name));
}

// What goes wrong when the day, the times and a clock typed with the time
// separator are rendered and read back; empty when all come back as they were.
QStringList roundTripMismatches(const FormatSettings& settings, const QDateTime& moment)
{
    // Mismatches are gathered and not asserted, so one run shows all the patterns that fail and
    // the caller can add the locale's name.
    QStringList mismatches;
    // Generic over dates and times: the type of the expected value has to match what the given
    // parser returns.
    const auto check = [&](const QString& pattern, const auto& expected, const auto& parse) {
        const QString text = FormatDateTime(pattern, moment, settings);
        try {
            const auto parsed = parse(text);
            if (parsed != expected)
                mismatches << QString("%1 '%2' read as %3").arg(pattern, text, parsed.toString(Qt::ISODate));
        } catch (const ConvertError& e) {
            // A rejected text counts as a mismatch too, told by the parser's own message.
            mismatches << QString("%1: %2").arg(pattern, e.message());
        }
    };
    const auto date = [&](const QString& text) { return ParseShortDate(text, 50, settings); };
    const auto time = [&](const QString& text) { return ParseShortTime(text, false, settings); };
    // The short time shows no seconds, so 21:30:45 can only come back as 21:30:00.
    const QTime minutes(moment.time().hour(), moment.time().minute());
    check("ddddd", moment.date(), date);
    check("t", minutes, time);
    check("tt", moment.time(), time);
    // This pattern has no AM or PM marker, so locales with a 12-hour clock must also read 21:30:45
    // and 00:00:00 as 24-hour times.
    check("hh:nn:ss", moment.time(), time);
    return mismatches;
}

// Midnight and noon are where 12-hour clocks go wrong. In 3 January and 4 July both numbers are at
// most 12, so a swapped day and month would give another real date. 9:05 needs its zero, and
// 21:30:45 has seconds to lose.
const QList<QDateTime> roundTripMoments{
    QDateTime(QDate(1999, 12, 14), QTime(0, 0)),
    QDateTime(QDate(2026, 1, 3), QTime(12, 0)),
    QDateTime(QDate(2026, 12, 31), QTime(9, 5)),
    QDateTime(QDate(1999, 7, 4), QTime(21, 30, 45)),
};

} // namespace

class TestDateFormat : public QObject {
    Q_OBJECT

private slots:
    void init() { Clock::setNow(QDateTime(QDate(2026, 12, 15), QTime(10, 30))); }
    void cleanup() { Clock::setNow({}); }

    void render_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("expected");
        const QDateTime tue(QDate(1999, 12, 14), QTime(9, 30));
        const QDateTime evening(QDate(1999, 12, 14), QTime(21, 5));
        const QDateTime midnight(QDate(2026, 1, 3), QTime(0, 0));
        QTest::newRow("day key") << "us" << "ddddd" << tue << "12/14/1999";
        QTest::newRow("weekday key") << "us" << "ddd" << tue << "Tue";
        QTest::newRow("month-day key") << "us" << "d" << tue << "14";
        QTest::newRow("year-day key") << "us" << "m/d" << tue << "12/14";
        // The pattern holds a single backslash, which is copied as it is; only the slash is
        // replaced by the date separator.
        QTest::newRow("holiday path") << "us" << "yyyy\\m/d" << tue << "1999\\12/14";
        QTest::newRow("time key") << "us" << "t" << tue << "9:30 AM";
        QTest::newRow("time key pm") << "us" << "t" << evening << "9:05 PM";
        // Hour 0 shows as 12 on a 12-hour clock.
        QTest::newRow("midnight") << "us" << "t" << midnight << "12:00 AM";
        QTest::newRow("long time") << "us" << "tt" << evening << "9:05:00 PM";
        QTest::newRow("heading") << "us" << "dddd, mmmm d, yyyy" << tue << "Tuesday, December 14, 1999";
        QTest::newRow("month") << "us" << "mmmm yyyy" << tue << "December 1999";
        // Six letters d give the long date format, five the short one.
        QTest::newRow("long date") << "us" << "dddddd" << midnight << "Saturday, January 3, 2026";
        QTest::newRow("day heading") << "us" << "dddd, mmmm d" << tue << "Tuesday, December 14";
        QTest::newRow("holiday heading") << "us" << "ddddd - " << midnight << "1/3/2026 - ";
        // With no marker in the pattern the hour stays on the 24-hour clock, hence 21 and not 9.
        QTest::newRow("m after h is minutes") << "us" << "h:mm" << evening << "21:05";
        // The same letters mm are the month here, because they follow a day and not an hour.
        QTest::newRow("padded") << "us" << "dd/mm/yy hh:nn:ss" << midnight << "03/01/26 00:00:00";
        // A marker anywhere in the pattern turns h into a 12-hour value, even when it comes after
        // it: 21 becomes 9. Its lower case is kept, and a/p gives one letter.
        QTest::newRow("am/pm case") << "us" << "h am/pm a/p" << evening << "9 pm p";
        // Text in double or single quotes is copied without being read as pattern letters.
        QTest::newRow("quoted") << "us" << "\"d\" d 'm'" << tue << "d 14 m";
        QTest::newRow("dot day key") << "dot" << "ddddd" << tue << "14.12.1999";
        QTest::newRow("dot year-day key") << "dot" << "m/d" << tue << "12.14";
        // The settings change the slash but not the backslash, so the part before the backslash
        // stays the year.
        QTest::newRow("dot holiday path") << "dot" << "yyyy\\m/d" << tue << "1999\\12.14";
        QTest::newRow("dot time key") << "dot" << "t" << evening << "21:05";
    }
    void render()
    {
        QFETCH(QString, settings);
        QFETCH(QString, pattern);
        QFETCH(QDateTime, moment);
        QFETCH(QString, expected);
        QCOMPARE(FormatDateTime(pattern, moment, settingsNamed(settings)), expected);
    }

    void settingsFromLocale()
    {
        const FormatSettings c = FormatSettings::fromLocale(QLocale::c());
        // The C locale has to give the same day keys as the US settings.
        QCOMPARE(c.shortDateFormat, FormatSettings::us().shortDateFormat);

        const FormatSettings german = FormatSettings::fromLocale(QLocale(QLocale::German, QLocale::Germany));
        const QDate date(1999, 12, 14);
        QCOMPARE(german.dateSeparator, QChar('.'));
        // The order comes from the pattern and only the separator from the locale: 12.14, not
        // 14.12.
        QCOMPARE(FormatDateTime("m/d", date, german), QString("12.14"));
        QVERIFY(FormatDateTime("ddddd", date, german).endsWith("1999")); // four-digit years in keys
        QCOMPARE(ParseShortDate(FormatDateTime("ddddd", date, german), 50, german), date);
        QCOMPARE(FormatDateTime("t", QDateTime(date, QTime(21, 5)), german), QString("21:05"));
    }

    void parseDate_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("window");
        QTest::addColumn<QDate>("expected"); // invalid: a ConvertError
        QTest::newRow("full") << "us" << "12/14/1999" << 50 << QDate(1999, 12, 14);
        // A window of 50 starts the hundred years at 2026 - 50 = 1976, so they end with 2075: 75
        // becomes 2075 and, in the next row, 76 becomes 1976.
        QTest::newRow("75 is ahead") << "us" << "12/14/75" << 50 << QDate(2075, 12, 14);
        QTest::newRow("76 is behind") << "us" << "12/14/76" << 50 << QDate(1976, 12, 14);
        // A window given as a year is itself the first of the hundred: with 1920 the range is 1920
        // to 2019, so 19 is 2019 and 20 is 1920.
        QTest::newRow("epoch 1920: 19") << "us" << "1/1/19" << 1920 << QDate(2019, 1, 1);
        QTest::newRow("epoch 1920: 20") << "us" << "1/1/20" << 1920 << QDate(1920, 1, 1);
        QTest::newRow("epoch 1980: 79") << "us" << "1/1/79" << 1980 << QDate(2079, 1, 1);
        // The year left out is taken from the clock, and 2026 has no 29 February.
        QTest::newRow("no year") << "us" << "2/29" << 50 << QDate();
        // Spaces around the text are ignored, and the year again comes from the clock.
        QTest::newRow("month and day") << "us" << " 12/31 " << 50 << QDate(2026, 12, 31);
        QTest::newRow("not a day") << "us" << "2/30/2020" << 50 << QDate();
        QTest::newRow("letters") << "us" << "abc" << 50 << QDate();
        QTest::newRow("empty") << "us" << "" << 50 << QDate();
        QTest::newRow("dot") << "dot" << "14.12.1999" << 50 << QDate(1999, 12, 14);
        // Only the separator of the settings is accepted, not the slash written in the pattern.
        QTest::newRow("dot wrong separator") << "dot" << "14/12/1999" << 50 << QDate();
        // The Hungarian short date ends with a separator, which people leave out when typing.
        QTest::newRow("trailing separator left out") << "hu_HU" << "1999.12.14" << 50 << QDate(1999, 12, 14);
        // With no year the order of the other two parts still follows the locale: month first,
        // then day.
        QTest::newRow("month and day, trailing separator") << "hu_HU" << "12. 14." << 50 << QDate(2026, 12, 14);
        // The Bulgarian short date ends with a literal after the year. It may be left out or typed
        // without its space, but the next two rows show that other letters, or the literal in
        // another place, are refused.
        QTest::newRow("literal left out") << "bg_BG" << "14.12.1999" << 50 << QDate(1999, 12, 14);
        QTest::newRow("literal without space") << "bg_BG" << "14.12.1999г." << 50 << QDate(1999, 12, 14);
        QTest::newRow("another literal") << "bg_BG" << "14.12.1999 ч." << 50 << QDate();
        QTest::newRow("literal between numbers") << "bg_BG" << "14 г. 12.1999" << 50 << QDate();
        // Digits of other scripts count by their value, so these read as 14, 12 and 1999.
        QTest::newRow("Arabic-Indic digits") << "ar_EG" << "١٤/١٢/١٩٩٩" << 50 << QDate(1999, 12, 14);
    }
    void parseDate()
    {
        QFETCH(QString, settings);
        QFETCH(QString, text);
        QFETCH(int, window);
        QFETCH(QDate, expected);
        // Both forms agree: the one that tells nothing, the one that throws.
        QCOMPARE(TryParseShortDate(text, window, settingsNamed(settings)).value_or(QDate()), expected);
        if (expected.isValid()) {
            QCOMPARE(ParseShortDate(text, window, settingsNamed(settings)), expected);
            return;
        }
        try {
            ParseShortDate(text, window, settingsNamed(settings));
            // QFAIL returns from the test, so this line is reached only when bad text was
            // accepted.
            QFAIL("no error");
        } catch (const ConvertError& e) {
            QCOMPARE(e.message(), QString("'%1' is not a valid date").arg(text));
        }
    }

    void parseTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("defaultToPm");
        QTest::addColumn<QTime>("expected");
        QTest::newRow("am") << "9:30 AM" << false << QTime(9, 30);
        QTest::newRow("pm") << "9:30 pm" << false << QTime(21, 30);
        QTest::newRow("noon") << "12:00 PM" << false << QTime(12, 0);
        QTest::newRow("midnight") << "12:00 AM" << false << QTime(0, 0);
        // A 24-hour time is understood under the US settings too.
        QTest::newRow("24-hour") << "21:30" << false << QTime(21, 30);
        QTest::newRow("seconds") << "9:30:15 AM" << false << QTime(9, 30, 15);
        // With defaultToPm an hour without a marker is moved to the afternoon: 9 + 12 = 21.
        QTest::newRow("bare hour read as pm") << "9:30" << true << QTime(21, 30);
        QTest::newRow("marker wins") << "9:30 AM" << true << QTime(9, 30);
        // Adding 12 here would give hour 24; 12:15 without a marker is already past noon.
        QTest::newRow("noon stays") << "12:15" << true << QTime(12, 15);
        // The leading zero makes the test choose the 24-hour settings, under which defaultToPm
        // changes nothing.
        QTest::newRow("24-hour clock keeps morning") << "09:30" << true << QTime(9, 30);
        QTest::newRow("hour 25") << "25:00" << false << QTime();
        // A marker allows hours of the 12-hour clock only, so 13 PM is refused and not read as
        // 13:00.
        QTest::newRow("13 PM") << "13:00 PM" << false << QTime();
        QTest::newRow("minute 60") << "9:60" << false << QTime();
        QTest::newRow("word") << "soon" << false << QTime();
    }
    void parseTime()
    {
        QFETCH(QString, text);
        QFETCH(bool, defaultToPm);
        QFETCH(QTime, expected);
        // A 24-hour clock for the rows written that way.
        const FormatSettings settings = text.startsWith('0') ? fullStopSettings() : FormatSettings::us();
        QCOMPARE(TryParseShortTime(text, defaultToPm, settings).value_or(QTime()), expected);
        // This goes by the row's name: the one called "seconds" must stay the only row whose text
        // gives them.
        QCOMPARE(ShortTimeGivesSeconds(text, settings), QString(QTest::currentDataTag()) == "seconds");
        try {
            QCOMPARE(ParseShortTime(text, defaultToPm, settings), expected);
            // If the parser returned an invalid time without throwing, the comparison above would
            // pass for the failing rows; this line catches that.
            QVERIFY(expected.isValid());
        } catch (const ConvertError& e) {
            QVERIFY(!expected.isValid());
            QCOMPARE(e.message(), QString("'%1' is not a valid time").arg(text));
        }
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QDateTime>("moment");
        const QStringList names{"us", "dot", "en_US", "en_GB", "de_DE", "fr_FR", "fi_FI", "hu_HU",
                                "ko_KR", "bg_BG", "ja_JP", "zh_CN", "zh_TW", "ar_EG", "he_IL",
                                "hr_HR", "fr_CA"};
        // Seventeen names by four moments give 68 rows, each tagged with its locale and moment, so
        // a failure in these locales is named directly.
        for (const QString& name : names) {
            for (const QDateTime& moment : roundTripMoments)
                QTest::addRow("%s %s", qPrintable(name), qPrintable(moment.toString(Qt::ISODate))) << name << moment;
        }
    }
    void roundTrip()
    {
        QFETCH(QString, settings);
        QFETCH(QDateTime, moment);
        const QStringList mismatches = roundTripMismatches(settingsNamed(settings), moment);
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join("; ")));
    }

    void everyLocaleRoundTrips()
    {
        QStringList mismatches;
        // Asking for any language, script and territory gives all the locales known to the Qt in
        // use, so the outcome can change with its locale data.
        for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                              QLocale::AnyTerritory)) {
            const FormatSettings settings = FormatSettings::fromLocale(locale);
            for (const QDateTime& moment : roundTripMoments) {
                for (const QString& mismatch : roundTripMismatches(settings, moment))
                    mismatches << locale.name() + ": " + mismatch;
            }
        }
        // Only the first ten are shown, as one mistake may break hundreds of locales; mid() simply
        // gives fewer when there are not ten.
        QVERIFY2(mismatches.isEmpty(), qPrintable(QString("%1 mismatches, first: %2")
                                                      .arg(mismatches.size())
                                                      .arg(mismatches.mid(0, 10).join("; "))));
    }

    void partsInTheLocalesOrder_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("dayMonth");
        QTest::addColumn<QString>("weekdayDayMonth");
        QTest::addColumn<QString>("dayMonthYear");
        QTest::newRow("us") << "us" << "April 14" << "Wednesday, April 14" << "April 14, 2027";
        QTest::newRow("en_US") << "en_US" << "April 14" << "Wednesday, April 14" << "April 14, 2027";
        QTest::newRow("de_DE") << "de_DE" << "14. April" << "Mittwoch, 14. April" << "14. April 2027";
        QTest::newRow("fr_FR") << "fr_FR" << "14 avril" << "mercredi 14 avril" << "14 avril 2027";
        // The words between parts belong to the pattern: the "de" before the month stays in all
        // three forms, the one before the year goes with the year.
        QTest::newRow("es_ES") << "es_ES" << "14 de abril" << "miércoles, 14 de abril" << "14 de abril de 2027";
        // The order is the locale's own: the weekday comes last here, and the year first.
        QTest::newRow("hu_HU") << "hu_HU" << "április 14." << "április 14., szerda" << "2027. április 14.";
        QTest::newRow("ja_JP") << "ja_JP" << "4月14日" << "4月14日水曜日" << "2027年4月14日";
        // Derived from the long date format of these settings, "dddd, d. mmmm yyyy", by leaving
        // out the parts not asked for.
        QTest::newRow("dot") << "dot" << "14. April" << "Wednesday, 14. April" << "14. April 2027";
        QTest::newRow("ru_RU") << "ru_RU" << "14 апреля" << "среда, 14 апреля" << "14 апреля 2027";
    }

    void partsInTheLocalesOrder()
    {
        QFETCH(QString, settings);
        const FormatSettings formats = settingsNamed(settings);
        const QDate date(2027, 4, 14);
        // QTEST compares with the named column of the current row, so these columns need no
        // QFETCH.
        QTEST(FormatDateTime(LocaleDatePattern(DateParts::DayMonth, formats), date, formats), "dayMonth");
        QTEST(FormatDateTime(LocaleDatePattern(DateParts::WeekdayDayMonth, formats), date, formats), "weekdayDayMonth");
        QTEST(FormatDateTime(LocaleDatePattern(DateParts::DayMonthYear, formats), date, formats), "dayMonthYear");
    }

    // In every locale the day and the month show, and the year does not.
    void everyLocaleGivesDayAndMonth()
    {
        QStringList wrong;
        for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                              QLocale::AnyTerritory)) {
            const FormatSettings formats = FormatSettings::fromLocale(locale);
            const QString pattern = LocaleDatePattern(DateParts::DayMonth, formats);
            const QString april = FormatDateTime(pattern, QDate(2027, 4, 14), formats);
            const QString may = FormatDateTime(pattern, QDate(2027, 5, 14), formats);
            // April and May differ only if the month shows. Neither the day 14 nor the months 4
            // and 5 contain 27, so finding it means the year is there. Looking for "14" also
            // requires the ordinary digits in every locale.
            if (!april.contains("14") || april == may || april.contains("27"))
                wrong << locale.name() + ": " + april;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(QString("%1 wrong, first: %2").arg(wrong.size()).arg(wrong.mid(0, 10).join("; "))));
    }

    void parseDecimal()
    {
        QCOMPARE(ParseDecimal("42"), 42);
        // Close to the lowest 32-bit value, -2147483648, so the sign has to be handled without
        // overflowing on the way.
        QCOMPARE(ParseDecimal("-2147483624"), -2147483624);
        QCOMPARE(TryParseInteger(" 7 "), 7);
        // The last text does not fit in 32 bits and must be refused, not wrapped round; 1.5 is
        // refused, not rounded.
        for (const QString text : {"abc", "", "1.5", "99999999999"}) {
            QCOMPARE(TryParseInteger(text), std::nullopt);
            try {
                ParseDecimal(text);
                QFAIL(qPrintable("accepted " + text));
            } catch (const ConvertError& e) {
                QCOMPARE(e.message(), QString("'%1' is not a valid integer value").arg(text));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestDateFormat)
#include "test_date_format.moc"
