/*
 * Checks the sentences DescribeRepeat makes from a calendar event's repetition, first in English
 * with US dates and then through a French translation. The helpers build an event with a fixed
 * start and a rule with its frequency and interval; each data slot pairs such events with the
 * exact words expected. QTest then runs the slot of the same name once for each row, which sets up
 * the language and compares. A changed word order, joining word or ordinal therefore fails here.
 */
#include "core/calendar/repeat_description.h"
#include "support/fixed_translator.h"
#include "support/test_support.h"

#include <QTest>

Q_DECLARE_METATYPE(CalendarEvent)

namespace {

// A Wednesday, 6 January 2027, at 6:30 PM.
CalendarEvent repeating(EventRepeat::Kind kind, RepeatRule rule = {})
{
    // The start matters as much as the rule: where a rule names no day, the words take the
    // weekday, day or month from here, such as Wednesday, day 6 or January 6.
    CalendarEvent event;
    event.start = QDateTime(QDate(2027, 1, 6), QTime(18, 30));
    event.repeat = {kind, rule};
    return event;
}

RepeatRule rule(RepeatRule::Frequency frequency, int interval = 1)
{
    RepeatRule made;
    made.frequency = frequency;
    made.interval = interval;
    return made;
}

} // namespace

class TestRepeatDescription : public QObject {
    Q_OBJECT

private slots:
    void words_data()
    {
        using F = RepeatRule::Frequency;
        using K = EventRepeat::Kind;
        QTest::addColumn<CalendarEvent>("event");
        QTest::addColumn<QString>("words");
        QTest::newRow("none") << repeating(K::None) << "";
        QTest::newRow("the calendar's weekly") << repeating(K::Weekly) << "every Wednesday";
        QTest::newRow("the calendar's monthly") << repeating(K::Monthly) << "every month on day 6";
        QTest::newRow("the calendar's yearly") << repeating(K::Yearly) << "every year on January 6";
        QTest::newRow("daily") << repeating(K::Rule, rule(F::Daily)) << "every day";
        // An interval of 1 is not said; from 2 on the number appears and the unit takes the
        // plural.
        QTest::newRow("every two weeks on the start's weekday")
            << repeating(K::Rule, rule(F::Weekly, 2)) << "every 2 weeks on Wednesday";
        RepeatRule days = rule(F::Weekly);
        // The first number of a pair is the ordinal; 0 means every such weekday in the period, so
        // no ordinal is said.
        days.weekdays = {{0, Qt::Monday}, {0, Qt::Wednesday}, {0, Qt::Friday}};
        days.count = 10;
        QTest::newRow("weekdays, a count") << repeating(K::Rule, days) << "every week on Monday, Wednesday and Friday, 10 times";
        RepeatRule ordinals = rule(F::Monthly);
        // A positive ordinal counts from the front and a negative one from the back: 2 gives the
        // 2nd Tuesday, -1 the last Friday.
        ordinals.weekdays = {{2, Qt::Tuesday}, {-1, Qt::Friday}};
        ordinals.until = QDateTime(QDate(2027, 6, 30), QTime(23, 59, 59));
        QTest::newRow("ordinal weekdays, until")
            << repeating(K::Rule, ordinals) << "every month on the 2nd Tuesday and the last Friday, until 6/30/2027";
        RepeatRule monthDays = rule(F::Monthly, 3);
        // Days from the front share one phrase, days 1 and 15, while -1 and -2 are worded singly
        // as the last day and the 2nd last day.
        monthDays.monthDays = {1, 15, -1, -2};
        QTest::newRow("month days, from the end too")
            << repeating(K::Rule, monthDays) << "every 3 months on days 1 and 15, the last day and the 2nd last day";
        RepeatRule positions = rule(F::Monthly);
        positions.weekdays = {{0, Qt::Monday}, {0, Qt::Tuesday}, {0, Qt::Wednesday}, {0, Qt::Thursday}, {0, Qt::Friday}};
        // A set position picks from the days the other parts give, so its words come after theirs:
        // -1 means the last of those five weekdays in the month.
        positions.setPositions = {-1};
        QTest::newRow("set positions")
            << repeating(K::Rule, positions)
            << "every month on Monday, Tuesday, Wednesday, Thursday and Friday, the last of them";
        RepeatRule months = rule(F::Yearly);
        months.months = {3};
        months.weekdays = {{-1, Qt::Sunday}};
        months.count = 1;
        QTest::newRow("a month and a weekday, once") << repeating(K::Rule, months) << "every year in March on the last Sunday, once";
        RepeatRule yearly = rule(F::Yearly);
        // With two months the start's day is said as a number alone, day 6, where a rule without
        // months says January 6.
        yearly.months = {1, 7};
        QTest::newRow("months without days: the start's day") << repeating(K::Rule, yearly) << "every year in January and July on day 6";
        RepeatRule numbered = rule(F::Yearly);
        numbered.yearDays = {100};
        numbered.weekNumbers = {1, 21, 22, 23};
        QTest::newRow("year days and week numbers")
            << repeating(K::Rule, numbered) << "every year in weeks 1, 21, 22 and 23 on day of the year 100";
        RepeatRule fromTheEnd = rule(F::Yearly);
        fromTheEnd.weekNumbers = {-1};
        fromTheEnd.yearDays = {-2, -1};
        fromTheEnd.setPositions = {1, -2};
        QTest::newRow("weeks and year days from the end, positions")
            << repeating(K::Rule, fromTheEnd)
            << "every year in the last week on the 2nd last day of the year and the last day of the year, the 1st and 2nd last of them";
        RepeatRule counted = rule(F::Yearly);
        // These cover the English endings: 21st and 22nd go by the last digit, 13th does not. The
        // pairs also stay in the order given instead of being sorted.
        counted.weekdays = {{21, Qt::Monday}, {-22, Qt::Friday}, {13, Qt::Sunday}, {3, Qt::Saturday}};
        QTest::newRow("ordinals")
            << repeating(K::Rule, counted)
            << "every year on the 21st Monday, the 22nd last Friday, the 13th Sunday and the 3rd Saturday";
    }

    void words()
    {
        TestHome home; // US formats
        QFETCH(CalendarEvent, event);
        QTEST(DescribeRepeat(event), "words");
    }

    // A translation puts the words in its own order and writes ordinals and
    // "last" its own way, with the dates as the locale has them.
    void inAnotherLanguage_data()
    {
        using F = RepeatRule::Frequency;
        using K = EventRepeat::Kind;
        QTest::addColumn<CalendarEvent>("event");
        QTest::addColumn<QString>("words");
        QTest::newRow("the calendar's yearly") << repeating(K::Yearly) << "chaque année le 6 janvier";
        QTest::newRow("the calendar's weekly") << repeating(K::Weekly) << "chaque mercredi";
        RepeatRule ordinals = rule(F::Yearly);
        // 1 and 21 differ because the translation writes 1er but 21e, and -2 puts its words after
        // the weekday: 2e dimanche avant la fin.
        ordinals.weekdays = {{1, Qt::Monday}, {21, Qt::Tuesday}, {-1, Qt::Friday}, {-2, Qt::Sunday}};
        QTest::newRow("ordinals")
            << repeating(K::Rule, ordinals)
            << "chaque année le 1er lundi, 21e mardi, dernier vendredi et 2e dimanche avant la fin";
        RepeatRule monthDays = rule(F::Monthly, 2);
        monthDays.monthDays = {1, 15, -1};
        monthDays.count = 3;
        QTest::newRow("month days, a count") << repeating(K::Rule, monthDays)
                                             << "tous les 2 mois les 1 et 15 et le dernier jour, 3 fois";
        RepeatRule weekly = rule(F::Weekly);
        weekly.until = QDateTime(QDate(2027, 6, 30), QTime(23, 59, 59));
        QTest::newRow("the start's weekday, until") << repeating(K::Rule, weekly)
                                                    << "chaque semaine le mercredi, jusqu'au 30/06/2027";
        RepeatRule yearly = rule(F::Yearly);
        QTest::newRow("yearly on the start's day") << repeating(K::Rule, yearly) << "chaque année le 6 janvier";
    }

    void inAnotherLanguage()
    {
        TestHome home;
        // The table below holds no weekday or month names, so mercredi and janvier have to come
        // from these formats, as does the shape of 30/06/2027.
        const ScopedFormats formats(FormatSettings::fromLocale(QLocale("fr_FR")));
        const char* const c = "RepeatDescription";
        // Entries are looked up by context and exact source text, so a reworded source needs its
        // entry reworded too. A fourth string tells equal texts apart: "%1 on %2" becomes "le" for
        // weekdays but "les" for days of the month. The object needs a name, since a temporary
        // would be gone before DescribeRepeat runs.
        const FixedTranslator french({
            {c, "every %1", "chaque %1"},
            {c, "every year on %1", "chaque année le %1"},
            {c, "every week", "chaque semaine"},
            {c, "every year", "chaque année"},
            {c, "every %n months", "tous les %n mois"},
            {c, "1st", "1er"},
            {c, "%1st", "%1e"},
            {c, "the %1 %2", "%1 %2"},
            {c, "the last %1", "dernier %1"},
            {c, "the %1 last %2", "%1 %2 avant la fin"},
            {c, "2nd", "2e"},
            {c, "%1, %2", "%1, %2"},
            {c, "%1 and %2", "%1 et %2"},
            {c, "%1 on %2", "%1 le %2", "weekdays"},
            {c, "%1 on %2", "%1 le %2", "day and month"},
            {c, "%1 on %2", "%1 les %2", "days of the month"},
            {c, "days %1", "%1"},
            {c, "the last day", "le dernier jour"},
            {c, "%1, %n times", "%1, %n fois"},
            {c, "%1, until %2", "%1, jusqu'au %2"},
        });
        QFETCH(CalendarEvent, event);
        QTEST(DescribeRepeat(event), "words");
    }
};

QTEST_GUILESS_MAIN(TestRepeatDescription)
#include "test_repeat_description.moc"
