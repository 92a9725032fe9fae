/*
 * Runs one synchronisation from start to end: the options are merged into the stored settings, a
 * password is found, and then the events and any linked task lists are synchronised in turn. The
 * sessions report through signals, so runToItsEnd waits in a local event loop and the steps stay
 * strictly one after another. Problems are thrown as CliError; a failure of the task lists comes
 * after the events' result has already been printed.
 */
#include "cli/cli_sync_command.h"

#include "cli/cli_arguments.h"

#include "core/platform/file_problem.h"
#include "sync/password_store.h"
#include "core/sync/task_sync_state.h"
#include "sync/sync_session.h"
#include "sync/task_sync_session.h"

#include <QEventLoop>
#include <QFile>

#include <cerrno>
#include <QCoreApplication>

namespace {

// The first line of the file: a password file holds nothing else.
QString passwordFrom(const QString& fileName)
{
    QFile file(fileName);
    // A failure to open that is not about permissions is reported as a missing file.
    if (!file.open(QIODevice::ReadOnly))
        throw CliError{FileProblem(fileName, file.error() == QFileDevice::PermissionsError ? EACCES : ENOENT,
                                   FileAccess::Read)};
    QByteArray line = file.readLine();
    // Only line ends are cut, so blanks at the end remain part of the password, and a file with
    // Windows line ends loses both characters.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

// The password the desktop's Secret Service keeps for the server and user.
QString keptPassword(const SyncSettings& settings)
{
    // Made ahead because two cases share it: no reachable service, and a lookup that finds
    // nothing.
    const CliError none{QCoreApplication::translate("CliSyncCommand", "No password: give --password-file FILE, or keep the password in your "
                                       "keyring from Chronella's Synchronisation window.")};
    if (!PasswordStore::serviceReachable())
        throw none;
    PasswordStore passwords;
    QEventLoop loop;
    std::optional<QString> found;
    // The signal's first argument is not used; only the presence of a password decides what
    // happens next.
    QObject::connect(&passwords, &PasswordStore::looked, &loop,
                     [&](bool, const std::optional<QString>& password) {
                         found = password;
                         loop.quit();
                     });
    passwords.lookup(ServerOf(settings.url), settings.user);
    loop.exec();
    if (!found)
        throw none;
    return *found;
}

// Runs the session (of events or of task lists) and gives how it ended.
template <typename Session>
std::pair<SyncFailure, QString> runToItsEnd(Session& session)
{
    QEventLoop loop;
    std::optional<std::pair<SyncFailure, QString>> end;
    QObject::connect(&session, &Session::finished, &loop, [&](SyncFailure failure, const QString& text) {
        end = std::pair(failure, text);
        loop.quit();
    });
    session.start();
    // A session may finish inside start(). Quitting a loop that is not running has no effect, so
    // entering it then would wait for a signal that has already come.
    if (!end)
        loop.exec();
    // Holds a value by now, since the handler sets it before it quits the loop.
    return *end;
}

} // namespace

void SyncCommand(const QStringList& arguments, QTextStream& out)
{
    //: Only the words in capitals are translated, as chronella-cli --help has them; command words and options stay
    const QString usage = QCoreApplication::translate("CliSyncCommand", "sync [--url URL] [--user NAME] [--password-file FILE]");
    const CommandLine line = ParseCommandLine(arguments, usage, 0, 0, {},
                                              {QStringLiteral("--url"), QStringLiteral("--user"),
                                               QStringLiteral("--password-file")});
    SyncSettings settings = ReadSyncSettings();
    // Either option may come alone; the other setting keeps its stored value.
    if (line.values.contains(QStringLiteral("--url")) || line.values.contains(QStringLiteral("--user"))) {
        settings.url = line.values.value(QStringLiteral("--url"), settings.url).trimmed();
        settings.user = line.values.value(QStringLiteral("--user"), settings.user);
        // Checked before saving, so a refused address never replaces the stored one. It also runs
        // when only --user is given, on the stored address.
        if (const QString problem = InsecureAddressProblem(settings.url); !problem.isEmpty())
            throw CliError{problem};
        // Saved before the connection is tried, so the new settings stay even if the
        // synchronisation then fails.
        if (!WriteSyncSettings(settings))
            throw CliError{QCoreApplication::translate("CliSyncCommand", "The server settings could not be saved: %1")
                               .arg(SettingsStore::instance().lastError())};
    }
    if (!settings.configured())
        throw CliError{QCoreApplication::translate("CliSyncCommand", "No calendar server is set: give one with --url ADDRESS.")};
    // Comes after the settings are final, because the keyring is searched by server and user.
    const QString password = line.values.contains(QStringLiteral("--password-file"))
                               ? passwordFrom(line.values.value(QStringLiteral("--password-file")))
                               : keptPassword(settings);

    SyncSession session(settings, password);
    const auto [failure, result] = runToItsEnd(session);
    if (failure != SyncFailure::None)
        throw CliError{result};
    out << result << '\n';
    // Then the task lists synchronised with task collections of the server.
    if (ReadTaskListLinks().isEmpty())
        return;
    TaskSyncSession tasks(settings, password);
    const auto [taskFailure, taskResult] = runToItsEnd(tasks);
    // Refused is let through for task lists: its text is printed below and the command ends
    // normally. For the events above, any failure throws.
    if (taskFailure != SyncFailure::None && taskFailure != SyncFailure::Refused)
        throw CliError{taskResult};
    out << taskResult << '\n';
}

QString SyncCommandUsage()
{
    return QCoreApplication::translate("CliSyncCommand", "  sync [--url URL] [--user NAME] [--password-file FILE]\n"
        "                        synchronises the events, then the task lists chosen in\n"
        "                        the Synchronisation window, with the calendar server once\n"
        "                        and prints the results; --url and --user are also kept\n"
        "                        for later runs; the password comes from FILE's first line,\n"
        "                        else from the keyring where Chronella keeps it (never\n"
        "                        in URL); it goes to URL's server only\n");
}
