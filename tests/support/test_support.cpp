/*
 * Puts a controlled world round a test and gives it files and stores to work on. The guards save
 * the program-wide state they change (clock, time zone, formats, environment) in their
 * constructors and put it back in their destructors, so nested ones must end in reverse order.
 * TestHome builds on two of them and closes the settings store each time the data folder changes.
 * RanAsOrdinaryUser() and RanWithMountRights() start the test program again for the current test
 * function; the child comes to the same call, gets false there and runs the checks, while the
 * parent gets true and returns.
 */
#include "test_support.h"

#include "core/files/ical_values.h"
#include "core/platform/clock.h"
#include "core/platform/paths.h"
#include "core/store/settings_store.h"

#include <sqlite3.h>

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <ctime>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// What tests set where the program offers no way to read it back.
QDateTime fixedNow;

} // namespace

ScriptedDialogs::ScriptedDialogs()
{
    Dialogs::install(this);
    // The store reports its warnings through a handler of its own. Sent through message(), they
    // are listed in asked and use up an answer like any other box.
    ShowStoreWarningsWith([this](const QString& text) { message(text, Icon::Warning, Buttons::Ok); });
}

// The handler holds a pointer to this object, so it must go before the object does. Both hooks are
// cleared, not put back to an earlier value: use one ScriptedDialogs at a time.
ScriptedDialogs::~ScriptedDialogs()
{
    ShowStoreWarningsWith({});
    Dialogs::install(nullptr);
}

Dialogs::Answer ScriptedDialogs::message(const QString& text, Icon icon, Buttons buttons)
{
    // Recorded before the nested loop, so that code run from that loop already finds this question
    // in asked.
    asked.append({text, icon, buttons});
    if (runsEventLoop) {
        QEventLoop box;
        QTimer::singleShot(50, &box, &QEventLoop::quit);
        box.exec();
    }
    // Taken after the nested loop: a question asked from inside the loop gets the earlier answer
    // of the script, this one the next.
    if (!answers.isEmpty())
        return answers.takeFirst();
    return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
}

std::optional<int> ScriptedDialogs::chooseColor(int, QStringList& customColors)
{
    customColorsOffered.append(customColors);
    // An entry may itself be nullopt, which cancels that one dialog and lets the script go on with
    // the next.
    std::optional<int> result = colors.isEmpty() ? std::nullopt : colors.takeFirst();
    // customColors is the caller's own list, changed in place. It stays as it was after a
    // cancelled dialog or when the test set no entries.
    if (result && !colorDialogEntries.isEmpty())
        customColors = colorDialogEntries;
    return result;
}

QString ScriptedDialogs::openFileName(const QString& title, const QString& filter)
{
    // Open and save dialogs draw on the same fileNames, so a script lists its names in the order
    // in which dialogs of both kinds appear.
    fileDialogs << title + "|" + filter;
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

QString ScriptedDialogs::saveFileName(const QString& title, const QString& filter)
{
    fileDialogs << title + "|" + filter;
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

std::optional<QString> ScriptedDialogs::askPassword(const QString& text)
{
    passwordPrompts << text;
    return passwords.isEmpty() ? std::nullopt : passwords.takeFirst();
}

QStringList ScriptedDialogs::texts() const
{
    QStringList list;
    for (const Asked& a : asked)
        list << a.text;
    return list;
}

ScopedClock::ScopedClock(const QDateTime& now) : previous(fixedNow)
{
    // The initialiser has copied the old value by now. With an outer clock at 10:00 and an inner
    // one at 11:00, the end of the inner sets 10:00 again, and the end of the outer sets the
    // invalid time that fixedNow began with.
    fixedNow = now;
    Clock::setNow(now);
}

ScopedClock::~ScopedClock()
{
    fixedNow = previous;
    Clock::setNow(previous);
}

ScopedTimeZone::ScopedTimeZone(const QByteArray& zone)
{
    if (qEnvironmentVariableIsSet("TZ"))
        previous = qgetenv("TZ");
    qputenv("TZ", zone);
    // Makes the C library read TZ again; changing the variable alone need not move its local
    // times.
    tzset();
}

ScopedTimeZone::~ScopedTimeZone()
{
    if (previous)
        qputenv("TZ", *previous);
    else
        qunsetenv("TZ");
    tzset();
}

// The year window is saved even when none is given, so the destructor also undoes a change the
// test makes to it in between.
ScopedFormats::ScopedFormats(const FormatSettings& settings, std::optional<int> yearWindow)
    : previous(FormatSettings::current()), previousYearWindow(twoDigitYearWindow())
{
    FormatSettings::setCurrent(settings);
    if (yearWindow)
        setTwoDigitYearWindow(*yearWindow);
}

ScopedFormats::~ScopedFormats()
{
    FormatSettings::setCurrent(previous);
    setTwoDigitYearWindow(previousYearWindow);
}

TinyDisk::TinyDisk(int kilobytes)
{
    // For 64 kilobytes this gives "size=64k,mode=0777"; the mode lets a user other than the one
    // who mounted it write there.
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0777";
    mounted = dir.isValid() && ::mount("tmpfs", QFile::encodeName(dir.path()).constData(), "tmpfs", 0, options.constData()) == 0;
}

TinyDisk::~TinyDisk()
{
    // Detaching works even while a file there is still open. It has to come before the member dir
    // is destroyed, which removes the folder that was the mount point.
    if (mounted)
        ::umount2(QFile::encodeName(dir.path()).constData(), MNT_DETACH);
}

void TinyDisk::fill() const
{
    const QByteArray filler = QFile::encodeName(dir.path() + "/filler");
    // Appending lets a second fill() go on at the filler's end and take room freed since the
    // first.
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const QByteArray block(4096, 'f');
    while (fd >= 0 && ::write(fd, block.constData(), size_t(block.size())) > 0) {
    }
    // What is left is less than a block: a byte at a time takes it.
    while (fd >= 0 && ::write(fd, "f", 1) > 0) {
    }
    if (fd >= 0)
        ::close(fd);
}

// A failed check returns from this helper, not from the test that called it; wrap the call in STEP
// to end the test there.
void WriteTestFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

// An empty file gives empty bytes, which equal the default for `missing`. Pass a different value
// where a test must tell the two apart.
QByteArray ReadTestFile(const QString& path, const QByteArray& missing)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : missing;
}

QString LoadStoreFile(const QString& storeFile, const QByteArray& sql)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(qPrintable(storeFile), &db) != SQLITE_OK) {
        // A failed open can still leave a handle, which holds the message: copy the text first,
        // then close.
        const QString why = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return why;
    }
    char* error = nullptr;
    // Execution stops at the first statement refused. Statements before it that were already
    // committed stay in the file.
    const int result = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error);
    QString why = result == SQLITE_OK ? QString() : QString::fromUtf8(error ? error : sqlite3_errstr(result));
    sqlite3_free(error);
    sqlite3_close(db);
    return why;
}

// Runs the sqlite3 command-line program, which must be on the PATH. When it cannot be started the
// result is empty.
QByteArray DumpStoreFile(const QString& storeFile)
{
    QProcess dump;
    dump.start(QStringLiteral("sqlite3"), {storeFile, QStringLiteral(".dump")});
    dump.waitForFinished();
    return dump.readAllStandardOutput();
}

NewEvent MakeNewEvent(const QDateTime& moment, const QString& type, const QString& description)
{
    NewEvent made;
    made.moment = moment;
    made.type = type;
    made.description = description;
    return made;
}

std::optional<BookEvent> BookEventNamed(const QString& title)
{
    std::optional<BookEvent> found;
    ForEachBookEvent([&](const BookEvent& stored) {
        if (FirstLineOf(stored.event.description) == title)
            found = stored;
    });
    return found;
}

// The members come first: dir creates the folder, then formats and clock take effect, before the
// body moves the environment.
TestHome::TestHome() : formats(FormatSettings::us(), 50), clock(QDateTime(QDate(2026, 12, 15), QTime(10, 30)))
{
    previousHome = qgetenv("CHRONELLA_HOME");
    // An open store belongs to the old folder. It is closed before CHRONELLA_HOME changes, so that
    // the next use opens one in the new folder.
    SettingsStore::closeInstance();
    qputenv("CHRONELLA_HOME", dir.path().toUtf8());
    if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
        previousConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QString(dir.path() + "/config").toUtf8());
}

TestHome::~TestHome()
{
    // Closed while the folder still exists: dir is destroyed only after this body, once clock and
    // formats have put their values back.
    SettingsStore::closeInstance();
    if (previousHome.isEmpty())
        qunsetenv("CHRONELLA_HOME");
    else
        qputenv("CHRONELLA_HOME", previousHome);
    if (previousConfig)
        qputenv("XDG_CONFIG_HOME", *previousConfig);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

// The file must use pages of 4096 bytes. An overflow page holds the number of the next page in its
// first 4 bytes and 4092 bytes of the value after them; page 1, with the file header, is passed
// over.
bool DamageLongValue(const QString& storeFile, char filler)
{
    QFile file(storeFile);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const qint64 pageSize = 4096;
    const QByteArray full(int(pageSize - 4), filler);
    for (qint64 offset = pageSize; offset + pageSize <= file.size(); offset += pageSize) {
        file.seek(offset);
        const QByteArray page = file.read(pageSize);
        if (page.mid(4) != full || page.left(4) == QByteArray(4, '\0'))
            continue; // not an overflow page of the value, or the chain's last
        // Reading moved the position to the page's end, so go back to its start before overwriting
        // the pointer.
        file.seek(offset);
        return file.write(QByteArray(4, '\xFF')) == 4;
    }
    return false;
}

namespace {

// Set in the child's environment only. It tells the child, which still starts as root, to change
// user instead of starting yet another child.
const char* const AsNobody = "CHRONELLA_TEST_AS_NOBODY";

// Gives the folder and all in it to the user, then becomes that user for good.
QString becomeUser(const passwd& user, const QString& folder)
{
    const auto give = [&user](const QString& path) {
        // lchown() changes a symbolic link itself, so what a link points to keeps its owner.
        return ::lchown(QFile::encodeName(path).constData(), user.pw_uid, user.pw_gid) == 0;
    };
    bool given = give(folder);
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        given = give(entries.next()) && given;
    if (!given)
        return "could not hand " + folder + " to " + user.pw_name;
    // The order matters: once the user ID is given up, the process may no longer change its
    // groups. Setting the real, effective and saved IDs together leaves no way back to root.
    if (::setgroups(0, nullptr) != 0 || ::setresgid(user.pw_gid, user.pw_gid, user.pw_gid) != 0
        || ::setresuid(user.pw_uid, user.pw_uid, user.pw_uid) != 0)
        return QString("could not become ") + user.pw_name;
    return {};
}

// Runs the current test function (and its data row) again in a child
// process, started through `launcher` when one is given, with `marker` (if
// any) set in its environment; the parent fails the test with the child's output when
// the child did not pass. True: the child has run.
bool RunTestAgainInChild(const QStringList& launcher, const char* marker, const QString& how,
                         const std::source_location& caller)
{
    QString test = QTest::currentTestFunction();
    // Qt Test takes one data row as "function:row", so a test with ten rows starts one child for
    // each row, not ten times ten.
    if (QTest::currentDataTag())
        test += QString(":") + QTest::currentDataTag();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (marker)
        environment.insert(marker, "1");
    environment.remove("CHRONELLA_HOME"); // the child's own TestHome sets it
    // The display platform of a window test, also when given as -platform;
    // read as a property, so that tests of the core need no Qt Gui.
    const QString platform = QCoreApplication::instance()->property("platformName").toString();
    if (!platform.isEmpty())
        environment.insert("QT_QPA_PLATFORM", platform);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    QStringList command = launcher;
    command << QCoreApplication::applicationFilePath() << test;
    // Without a launcher the first element is the test program itself; with one it is "unshare",
    // and the program follows among the arguments. The list goes by reference, so start() sees it
    // without the element taken.
    child.start(command.takeFirst(), command);
    const bool finished = child.waitForFinished(120000);
    QByteArray output = child.readAll();
    if (child.error() != QProcess::UnknownError) // it did not start, or did not end
        output += child.errorString().toLocal8Bit();
    // The failure is recorded at the caller's line, not here. A child still running after two
    // minutes counts as failed too, and is killed when `child` is destroyed.
    if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        QTest::qFail(qPrintable(how + ":\n" + QString::fromLocal8Bit(output)), caller.file_name(), int(caller.line()));
    return true;
}

} // namespace

bool RanAsOrdinaryUser(const std::source_location& caller)
{
    // Also the way out for the child on a second call: it is "nobody" by then.
    if (::geteuid() != 0)
        return false;
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) {
        QTest::qFail("there is no user \"nobody\" to run the checks as", caller.file_name(), int(caller.line()));
        return true;
    }
    // becomeUser() changes the owner of the whole user data folder, so a test's own folder must be
    // in place first. The child has the variable removed at its start, so there too it comes from
    // a TestHome.
    if (qEnvironmentVariableIsEmpty("CHRONELLA_HOME")) {
        QTest::qFail("RanAsOrdinaryUser() needs the test's TestHome first", caller.file_name(), int(caller.line()));
        return true;
    }
    if (qEnvironmentVariableIsSet(AsNobody)) {
        const QString problem = becomeUser(*nobody, UserDataFolder());
        if (problem.isEmpty())
            return false;
        QTest::qFail(qPrintable(problem), caller.file_name(), int(caller.line()));
        return true;
    }
    return RunTestAgainInChild({}, AsNobody, "as the user nobody", caller);
}

bool RanWithMountRights(const std::source_location& caller)
{
    if (::geteuid() == 0) // the superuser, or the child in its own namespace
        return false;
    // A user namespace of its own, in which the test's user is root, with a
    // mount namespace that only root of that namespace may change.
    return RunTestAgainInChild({"unshare", "--user", "--map-root-user", "--mount"}, nullptr,
                               "in a user and mount namespace of its own", caller);
}
