/*
 * Holds the snooze choices and the rules by which an alarm window starts, resumes, ends or hides a
 * snooze. The length and the snoozing flag live in a SharedSnooze that windows have in common,
 * while elapsed mode and a resumed snooze's remaining time belong to one window. The window counts
 * the seconds and passes them to secondTick, which decides when the snooze is over.
 */
#include "core/alarms/snooze_state.h"

#include "core/store/preferences.h"
#include <QCoreApplication>

// The preference stores an index into this list, so reordering it or inserting an entry changes
// what a stored choice means.
const QList<SnoozeEntry>& SnoozeEntries()
{
    static const QList<SnoozeEntry> entries = {
        {QStringLiteral(QT_TRANSLATE_NOOP("SnoozeEntries", "1 minute")), 1},    {QStringLiteral(QT_TRANSLATE_NOOP("SnoozeEntries", "2 minutes")), 2},   {QStringLiteral(QT_TRANSLATE_NOOP("SnoozeEntries", "3 minutes")), 3},
        {QStringLiteral(QT_TRANSLATE_NOOP("SnoozeEntries", "4 minutes")), 4},   {QStringLiteral(QT_TRANSLATE_NOOP("SnoozeEntries", "5 minutes")), 5},   {QStringLiteral(QT_TRANSLATE_NOOP("SnoozeEntries", "10 minutes")), 10},
        {QStringLiteral(QT_TRANSLATE_NOOP("SnoozeEntries", "15 minutes")), 15}, {QStringLiteral(QT_TRANSLATE_NOOP("SnoozeEntries", "20 minutes")), 20}, {QStringLiteral(QT_TRANSLATE_NOOP("SnoozeEntries", "30 minutes")), 30},
        {QStringLiteral(QT_TRANSLATE_NOOP("SnoozeEntries", "45 minutes")), 45}, {QStringLiteral(QT_TRANSLATE_NOOP("SnoozeEntries", "1 hour")), 60},
    };
    return entries;
}

QString ShownSnoozeText(const QString& entryText)
{
    return QCoreApplication::translate("SnoozeEntries", qUtf8Printable(entryText));
}

// Compares with the entries as shown in the current language, ignoring case. Text that matches
// none comes back as typed.
QString StoredSnoozeText(const QString& shownText)
{
    for (const SnoozeEntry& entry : SnoozeEntries()) {
        if (ShownSnoozeText(entry.text).compare(shownText, Qt::CaseInsensitive) == 0)
            return entry.text;
    }
    return shownText;
}

QString SnoozingStatus(const QString& entryText)
{
    return QCoreApplication::translate("SnoozeState", "Snoozing for %1.").arg(ShownSnoozeText(entryText));
}

QString SnoozingQuestion()
{
    return QCoreApplication::translate("SnoozeState", "This alarm is snoozing. Do you want to just hide this alarm?\n\r\n\r"
                                                      "Clicking the \"No\" button will disable the snooze timer and cancel this alarm.");
}

SharedSnooze& SharedSnooze::program()
{
    static SharedSnooze shared;
    return shared;
}

int SnoozeState::show()
{
    const int index = Prefs::snoozeEntry(SnoozeEntries().size());
    // Sets the shared length, so showing one window affects the others too.
    setLength(index);
    return index;
}

void SnoozeState::selectionChanged(int index)
{
    Prefs::setSnoozeEntry(index);
    setLength(index);
}

QString SnoozeState::snooze(const QString& entryText)
{
    elapsed = true;
    shared.snoozing = true;
    // A new snooze runs for the shared length, not for what a resumed one had left.
    resumedFor.reset();
    return SnoozingStatus(entryText);
}

QString SnoozeState::resume(const QString& entryText, int remainingSeconds)
{
    const QString status = snooze(entryText);
    // Must follow snooze(), which clears it.
    resumedFor = remainingSeconds;
    return status;
}

bool SnoozeState::secondTick(int elapsedSeconds)
{
    // The limit itself is not enough: 10 minutes give 600 seconds, so 600 goes on and 601 ends it.
    // The shared length is read on each call.
    if (elapsedSeconds <= resumedFor.value_or(shared.lengthMinutes * 60))
        return false;
    elapsed = false;
    resumedFor.reset();
    shared.snoozing = false;
    return true;
}

std::optional<QString> SnoozeState::cancelQuestion() const
{
    // Looks at the shared flag, so a snooze in another window makes this one ask as well.
    if (!shared.snoozing)
        return std::nullopt;
    return SnoozingQuestion();
}

SnoozeState::CloseAction SnoozeState::cancel(bool keepSnoozing)
{
    // The answer counts as given, also when the snooze ran out while it was asked.
    if (keepSnoozing)
        return CloseAction::Hide;
    if (!shared.snoozing)
        return CloseAction::Close;
    shared.snoozing = false;
    return CloseAction::Close;
}

void SnoozeState::setLength(int index)
{
    // An index outside the list, such as -1 for no selection, leaves the length as it was.
    if (index >= 0 && index < SnoozeEntries().size())
        shared.lengthMinutes = SnoozeEntries()[index].minutes;
}
