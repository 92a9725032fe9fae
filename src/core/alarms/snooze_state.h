#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <QCoreApplication>

// The snooze entries of an alarm window and their minutes.
struct SnoozeEntry {
    QString text;
    int minutes;
};
const QList<SnoozeEntry>& SnoozeEntries();

inline QString SnoozeOverStatus()
{
    return QCoreApplication::translate("SnoozeState", "Snooze time is over!");
}
// The entries stay English in the store: shown translated, stored as the entry
// a shown text names (a typed text as it is).
QString ShownSnoozeText(const QString& entryText);
QString StoredSnoozeText(const QString& shownText);
QString SnoozingStatus(const QString& entryText); // "Snoozing for " + entry + "."
QString SnoozingQuestion();

// Shared by every alarm window of the program: snoozing one makes the others'
// Cancel ask and their close boxes hide them; any snooze running out clears it.
struct SharedSnooze {
    int lengthMinutes = 10;
    bool snoozing = false;

    static SharedSnooze& program();
};

// The rules of one alarm window, driven by the window with the whole seconds
// its clock has counted since it was last started.
class SnoozeState {
public:
    explicit SnoozeState(SharedSnooze& common = SharedSnooze::program()) : shared(common) {}

    // On every show: the entry to select, the one stored (Prefs::snoozeEntry),
    // and the length set from it.
    int show();
    // The box changed: the index is stored, and a valid one sets the length.
    void selectionChanged(int index);

    // "<- Snooze": the status line to show; the window stops the sound and
    // restarts its clock in elapsed-time mode.
    QString snooze(const QString& entryText);
    // A snooze of the last run that goes on for the seconds it had left:
    // the status line to show, the window counting from zero in elapsed-time mode.
    QString resume(const QString& entryText, int remainingSeconds);
    int lengthMinutes() const { return shared.lengthMinutes; }

    // On each second of the clock: true when the snooze ran out (more than
    // the length in whole seconds): the window restarts its clock in clock
    // mode, starts the sound, shows SnoozeOverStatus() and comes to the front.
    bool secondTick(int elapsedSeconds);
    bool elapsedMode() const { return elapsed; }

    // What Cancel and a close request do.
    enum class CloseAction { Close, Hide };
    // Cancel: while snoozing the window first asks SnoozingQuestion(); "Yes"
    // keeps the snooze (the window hides), "No" ends it. Nothing to ask
    // otherwise.
    std::optional<QString> cancelQuestion() const;
    CloseAction cancel(bool keepSnoozing = false);
    CloseAction closeRequest() const { return shared.snoozing ? CloseAction::Hide : CloseAction::Close; }

private:
    void setLength(int index);

    SharedSnooze& shared;
    bool elapsed = false; // the clock counts the snooze instead of showing the time
    std::optional<int> resumedFor; // a resumed snooze's seconds, in place of the length
};
