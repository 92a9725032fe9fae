#pragma once

#include "core/calendar/event_book.h"
#include "core/calendar/event_store.h"
#include "core/platform/dialogs.h"
#include "core/platform/format_settings.h"
#include "core/platform/sound_player.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>
#include <source_location>

// Answers the program's questions from a script and keeps what was asked.
class ScriptedDialogs : public Dialogs {
public:
    // The store's warnings come here too, as in the desktop program.
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    struct Asked {
        QString text;
        Icon icon;
        Buttons buttons;
    };
    QList<Asked> asked;
    QList<Answer> answers;                  // taken in order; Yes/No questions default to No
    QList<std::optional<int>> colors;       // colour dialog results; empty: cancelled
    QList<QStringList> customColorsOffered; // what each colour dialog was given
    QStringList colorDialogEntries;         // the list a confirmed colour dialog hands back
    QStringList fileNames;                  // file dialog results, taken in order; none left: cancelled
    QStringList fileDialogs;                // "title|filter" of each file dialog shown
    QList<std::optional<QString>> passwords; // password prompt answers, in order; none left: cancelled
    QStringList passwordPrompts;            // the text of each password prompt shown
    // While a message "box" is open, run a nested event loop for a moment, as
    // a real modal box does: timers and queued calls run inside the handler
    // that asked, where re-entrancy faults show.
    bool runsEventLoop = false;

    Answer message(const QString& text, Icon icon, Buttons buttons) override;
    std::optional<int> chooseColor(int initial, QStringList& customColors) override;
    QString openFileName(const QString&, const QString&) override;
    QString saveFileName(const QString&, const QString&) override;
    std::optional<QString> askPassword(const QString& text) override;

    QStringList texts() const;
};

// Keeps what the program would play instead of playing it.
class RecordingSound : public SoundPlayer {
public:
    RecordingSound() : previous(&SoundPlayer::instance()) { SoundPlayer::install(this); }
    ~RecordingSound() override { SoundPlayer::install(previous); }
    Q_DISABLE_COPY_MOVE(RecordingSound)

    QStringList played; // every file started, in order
    QString playing;    // what plays now; empty when silent
    int stops = 0;

    void play(const QString& path) override
    {
        played << path;
        playing = path;
    }
    void stop() override
    {
        ++stops;
        playing.clear();
    }

private:
    SoundPlayer* previous;
};

// Guards for the program-wide services that tests replace. Each puts back
// what was there before when it goes out of scope, also when a check fails
// half-way through a test. Nest them freely; the inner one gives way to the outer.

// Fixes "now" (Clock) at a moment.
class ScopedClock {
public:
    explicit ScopedClock(const QDateTime& now);
    ~ScopedClock();
    Q_DISABLE_COPY_MOVE(ScopedClock)

private:
    QDateTime previous; // invalid: the system clock
};

// Puts the process in a time zone (TZ), for local times that daylight saving
// moves.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const QByteArray& zone);
    ~ScopedTimeZone();
    Q_DISABLE_COPY_MOVE(ScopedTimeZone)

private:
    std::optional<QByteArray> previous; // empty: TZ was not set
};

// Sets the date and time formats, and the two-digit-year window when given.
class ScopedFormats {
public:
    explicit ScopedFormats(const FormatSettings& settings, std::optional<int> yearWindow = std::nullopt);
    ~ScopedFormats();
    Q_DISABLE_COPY_MOVE(ScopedFormats)

private:
    FormatSettings previous;
    int previousYearWindow;
};

// For checks that file permissions decide, which do not bind the superuser:
// run as root (as CI runs), the current test function runs again in a child
// process that hands the user data folder to "nobody" and becomes "nobody"
// before its checks, and the parent reports what the child found. Start such
// a test with `if (RanAsOrdinaryUser()) return;` once its TestHome exists:
// true in the parent once the child has run, false where the checks are to run.
bool RanAsOrdinaryUser(const std::source_location& caller = std::source_location::current());

// Damages the closed store file so that reading one long value fails, as a
// bad disk block would: the value, 20,000 times `filler`, is stored across
// overflow pages, and the first of them is made to point past the file's end.
// Everything else stays readable. False when no such page was found.
bool DamageLongValue(const QString& storeFile, char filler);

// For checks that mount a file system, which only root may: run by another
// user, the current test function runs again in a child process in a user
// and mount namespace of its own (util-linux's `unshare --map-root-user
// --mount`), where that user is root, and the parent reports what the child
// found. Start such a test with `if (RanWithMountRights()) return;`: true in
// the parent once the child has run, false where the checks are to run.
bool RanWithMountRights(const std::source_location& caller = std::source_location::current());

// A file system of a few kilobytes, for as long as it lives: a tmpfs mounted
// on a temporary folder (which needs RanWithMountRights()). fill() takes all the
// room that is left, so that the next write finds the disk full.
class TinyDisk {
public:
    explicit TinyDisk(int kilobytes);
    ~TinyDisk();
    Q_DISABLE_COPY_MOVE(TinyDisk)
    bool isMounted() const { return mounted; }
    QString path() const { return dir.path(); }
    void fill() const;

private:
    QTemporaryDir dir;
    bool mounted = false;
};

// Writes a file whole, replacing what was there; the test fails when it cannot.
void WriteTestFile(const QString& path, const QByteArray& bytes);
// A file's bytes, or `missing` when it cannot be read.
QByteArray ReadTestFile(const QString& path, const QByteArray& missing = QByteArray());

// Fills a store file with SQL text, such as a dump of an earlier version's
// store kept as a fixture: SQLite's reason when it refuses it, else empty.
QString LoadStoreFile(const QString& storeFile, const QByteArray& sql);
// A store file as SQL text, as `sqlite3 FILE .dump` writes it.
QByteArray DumpStoreFile(const QString& storeFile);

// A fresh user data folder for one test: CHRONELLA_HOME points into a
// temporary folder and the process's store is reopened there. US formats and
// a fixed "now" (2026-12-15 10:30) make date keys predictable.
// XDG_CONFIG_HOME points at its "config" folder, so that the desktop's own
// settings (the autostart entry) are never the real user's.
// A new event of a kind at a moment, with nothing else set.
NewEvent MakeNewEvent(const QDateTime& moment, const QString& type, const QString& description);
// The stored event whose description starts with that line (the last, should
// there be more).
std::optional<BookEvent> BookEventNamed(const QString& title);

class TestHome {
public:
    TestHome();
    ~TestHome();
    QString path() const { return dir.path(); }

private:
    QTemporaryDir dir;
    QByteArray previousHome;
    std::optional<QByteArray> previousConfig;
    ScopedFormats formats;
    ScopedClock clock;
};
