/*
 * Plans and stores the holidays that calendar events give, then words the outcome for the user. A
 * file is read first and its events go on to the import, where a plan files each day as added or
 * skipped in the shared report. The plan only reads the store; the writes follow once all events
 * are planned, inside one transaction, so a failure on the way turns the whole import into a
 * refusal. The text is made from the finished report alone and needs neither the file nor the
 * store.
 */
#include "core/holidays/holiday_import.h"

#include "core/calendar/event_occurrences.h"
#include "core/holidays/holiday_calendar_file.h"
#include "core/holidays/holiday_store.h"
#include "core/platform/count_text.h"
#include "core/platform/date_format.h"
#include "core/platform/file_problem.h"
#include "core/store/settings_store.h"

#include <QHash>

#include <algorithm>
#include <QCoreApplication>

namespace {

// Ten of each reason are named; a calendar of twenty years has hundreds.
constexpr int NamedPerReason = 10;
// More would be no holiday list but a slow way to fill the store.
constexpr int MostYears = 200;

// Text without a newline comes back whole. The trimming also takes off a carriage return that
// stood before the newline.
QString firstLine(const QString& text)
{
    return text.section(QLatin1Char('\n'), 0, 0).trimmed();
}

// Files the days of one event after another into the report's two lists. It writes nothing to the
// store, so it must remember by itself which dates this import has already given away.
class HolidayPlan {
public:
    // The report's years must be set, in ascending order, before the plan is made: 2024 and 2025
    // give the range from 1 January 2024 to 31 December 2025.
    explicit HolidayPlan(HolidayImportReport& r) : report(r), first(r.fromYear, 1, 1), last(r.toYear, 12, 31) {}

    // An event that is unread, not all-day or without an occurrence in the years is skipped once
    // as a whole. Any other is taken apart into occurrences and these into days, each of which is
    // added or skipped by itself.
    void add(const HolidayCalendarEvent& read)
    {
        if (!read.unread.isEmpty())
            return skip(SkippedHoliday::Why::Unread, read.summary, read.date, read.unread);
        if (!read.event.allDay)
            return skip(SkippedHoliday::Why::NotAllDay, read.summary, read.date);
        const QList<EventOccurrence> occurrences = OccurrencesBetween(read.event, first, last);
        if (occurrences.isEmpty())
            return skip(SkippedHoliday::Why::OutsideYears, read.summary, read.date);
        for (const EventOccurrence& occurrence : occurrences) {
            // A changed occurrence has a text of its own, so its name is taken from there; the
            // others share the event's summary.
            const QString name = occurrence.changed ? firstLine(occurrence.details.description) : read.summary;
            // The check above saw only the event itself. An occurrence that is not all-day is
            // dropped alone, and the loop goes on with the rest.
            if (!occurrence.details.allDay) {
                skip(SkippedHoliday::Why::NotAllDay, name, occurrence.details.startDate());
                continue;
            }
            // An occurrence may reach over the edge of the chosen years. With 2025 chosen, one
            // from 30 December 2024 to 2 January 2025 gives only 1 and 2 January.
            const QDate end = std::min(occurrence.lastLocalDate(), last);
            for (QDate date = std::max(occurrence.firstLocalDate(), first); date <= end; date = date.addDays(1))
                addDate(date, name);
        }
    }

private:
    void addDate(const QDate& date, const QString& name)
    {
        // Dates given away earlier in this import are looked up first, as they are not in the
        // store yet. Without this, two events on one date would both be added and the later would
        // overwrite the earlier.
        QString there = taken.value(date);
        if (there.isEmpty())
            there = HolidayName(date);
        if (there == name)
            return skip(SkippedHoliday::Why::AlreadyThere, name, date);
        if (!there.isEmpty())
            return skip(SkippedHoliday::Why::OtherHoliday, name, date, there);
        taken.insert(date, name);
        report.added.append({date, name});
    }

    void skip(SkippedHoliday::Why why, const QString& name, const QDate& date, const QString& detail = {})
    {
        report.skipped.append({why, name, date, detail});
    }

    // Held by reference, so the report has to outlive the plan.
    HolidayImportReport& report;
    const QDate first;
    const QDate last;
    QHash<QDate, QString> taken; // by this import
};

} // namespace

HolidayImportReport ImportHolidays(const QList<HolidayCalendarEvent>& events, int fromYear, int toYear)
{
    HolidayImportReport report;
    report.fromYear = std::min(fromYear, toYear);
    report.toYear = std::max(fromYear, toYear);
    // Both years count, so 2000 to 2199 is 200 years with a difference of 199 and passes, while
    // 2000 to 2200 is refused. This comes before the store is touched.
    if (report.toYear - report.fromYear >= MostYears) {
        report.refusal = QCoreApplication::translate("HolidayImport", "Choose at most %1 years at a time.").arg(MostYears);
        return report;
    }
    SettingsStore& store = SettingsStore::instance();
    const CallerTellsStoreFailures toldByCaller(store); // in the report
    // Opened before planning, so that the plan's look-ups and the writes that rest on them fall
    // into the same transaction.
    StoreTransaction transaction(store);
    HolidayPlan plan(report);
    for (const HolidayCalendarEvent& event : events)
        plan.add(event);
    // The plan appends in the order of the events; only the added list is put in date order.
    std::stable_sort(report.added.begin(), report.added.end(),
                     [](const auto& a, const auto& b) { return a.date < b.date; });
    bool stored = true;
    // After the first failed write no other is tried, and the commit below is passed over too, so
    // the error read afterwards is the one that stopped the import.
    for (const HolidayImportReport::Added& holiday : report.added)
        stored = stored && StoreHoliday(holiday.date, holiday.name);
    if (!stored || !transaction.commit()) {
        // The added list is emptied because none of its holidays was kept; the skipped ones stay
        // in the report.
        report.refusal = AsSentence(store.lastError());
        report.added.clear();
    }
    return report;
}

HolidayImportReport ImportHolidayFile(const QString& fileName, int fromYear, int toYear)
{
    const HolidayCalendarFile calendar = ReadHolidayCalendarFile(fileName);
    if (!calendar.refusal.isEmpty()) {
        HolidayImportReport report;
        report.refusal = calendar.refusal;
        return report;
    }
    return ImportHolidays(calendar.events, fromYear, toYear);
}

QString HolidayImportReportText(const QString& fileName, const HolidayImportReport& report)
{
    // Both values go into one arg call, so a file name that contains "%2" is not itself filled in.
    if (!report)
        return QCoreApplication::translate("HolidayImport", "No holidays were imported from %1. %2").arg(fileName, report.refusal);
    const QString years = report.fromYear == report.toYear
                              ? QString::number(report.fromYear)
                              : QCoreApplication::translate("HolidayImport", "%1 to %2").arg(report.fromYear).arg(report.toYear);
    const auto dateText = [](const QDate& date) {
        return date.isValid() ? FormatDateTime(QStringLiteral("ddddd"), date) : QCoreApplication::translate("HolidayImport", "no date");
    };
    QStringList lines{QCoreApplication::translate("HolidayImport", "Holidays from %1 for %2:").arg(fileName, years),
                      CountOf(int(report.added.size()), QCoreApplication::translate("HolidayImport", "1 holiday added."),
                              QCoreApplication::translate("HolidayImport", "%n holidays added.", nullptr, int(report.added.size())))};
    // The order here is the order of the sections in the text. A reason without an entry would
    // leave its skipped holidays out of the text altogether.
    const struct {
        SkippedHoliday::Why why;
        QString heading;
    } reasons[] = {
        {SkippedHoliday::Why::AlreadyThere, QCoreApplication::translate("HolidayImport", "already there")},
        {SkippedHoliday::Why::OtherHoliday, QCoreApplication::translate("HolidayImport", "the date has another holiday")},
        {SkippedHoliday::Why::NotAllDay, QCoreApplication::translate("HolidayImport", "not all-day")},
        {SkippedHoliday::Why::OutsideYears, QCoreApplication::translate("HolidayImport", "outside %1").arg(years)},
        {SkippedHoliday::Why::Unread, QCoreApplication::translate("HolidayImport", "not readable")},
    };
    for (const auto& reason : reasons) {
        QList<SkippedHoliday> skipped;
        std::copy_if(report.skipped.cbegin(), report.skipped.cend(), std::back_inserter(skipped),
                     [&](const SkippedHoliday& holiday) { return holiday.why == reason.why; });
        if (skipped.isEmpty())
            continue;
        lines << QCoreApplication::translate("HolidayImport", "Skipped, %1: %2").arg(reason.heading).arg(skipped.size());
        // With 13 holidays skipped for one reason, ten are named and the line after them says "and
        // 3 more".
        for (qsizetype i = 0; i < std::min<qsizetype>(skipped.size(), NamedPerReason); ++i) {
            const SkippedHoliday& holiday = skipped[i];
            QString line = QStringLiteral("  %1 %2").arg(dateText(holiday.date), holiday.name);
            // The detail is the name of the holiday already on the date here, and so gets its own
            // wording; otherwise it is an explanation that follows a colon.
            if (holiday.why == SkippedHoliday::Why::OtherHoliday)
                line += QCoreApplication::translate("HolidayImport", " (it has \"%1\")").arg(holiday.detail);
            else if (!holiday.detail.isEmpty())
                line += QStringLiteral(": ") + holiday.detail;
            lines << line;
        }
        if (skipped.size() > NamedPerReason)
            lines << QCoreApplication::translate("HolidayImport", "  and %1 more").arg(skipped.size() - NamedPerReason);
    }
    return lines.join(QLatin1Char('\n'));
}
