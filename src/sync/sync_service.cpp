/*
 * Decides when a synchronisation runs and with which password, and tells the outcome by signals. A
 * run passes from synchroniseNow() or the timer through run(), which finds a password, to
 * runWith() for the events, runTasks() for linked task lists and ended() for the result. The
 * password and the place it is kept are shared between the runs and the keyring's answers, which
 * arrive by signal. Testing an address and finding or making task collections stand apart from the
 * runs, each on a connection of its own that is deleted once answered.
 */
#include "sync/sync_service.h"

#include "core/platform/clock.h"
#include "core/platform/date_format.h"
#include "core/store/settings_store.h"
#include "sync/calendar_discovery.h"
#include "sync/password_store.h"
#include "sync/sync_session.h"
#include "sync/task_sync_session.h"

#include "core/sync/dav_xml.h"
#include "core/sync/task_sync_state.h"

#include <QUuid>

namespace {

// The first automatic run waits until the program has settled after start.
constexpr int FirstRunDelay = 5000;

} // namespace

SyncService::SyncService(QObject* parent) : SyncControl(parent), passwords(new PasswordStore(this))
{
    // A keyring that cannot keep it: the password stays in memory for this run.
    connect(passwords, &PasswordStore::stored, this,
            [this](bool ok) { placeIs(ok ? PasswordPlace::Keyring : PasswordPlace::Memory); });
    // Connected before any run connects its own slot to the same signal. Qt calls slots in the
    // order of connection, so the password is already taken when a waiting run looks for it.
    connect(passwords, &PasswordStore::looked, this, &SyncService::keyringLooked);
    connect(&timer, &QTimer::timeout, this, &SyncService::automaticRun);
    followInterval();
    // The timer first fires after a whole interval: set to 30 minutes, it would leave the calendar
    // stale for that long after start without this early run.
    if (settings().configured() && settings().intervalMinutes > 0)
        QTimer::singleShot(FirstRunDelay, this, &SyncService::automaticRun);
}

SyncService::~SyncService() = default;

bool SyncService::busy() const
{
    // Either half of a run counts, the events' session or the one for the task lists after it.
    return session != nullptr || taskSession != nullptr;
}

SyncSettings SyncService::settings() const
{
    // Read anew on each call, so callers that need one consistent set keep a copy for the length
    // of their work.
    return ReadSyncSettings();
}

bool SyncService::setSettings(const SyncSettings& wanted, QString* problem)
{
    // Read before the write, to compare with afterwards. When the write fails, the timer, the
    // password and the pause stay as they were.
    const SyncSettings before = settings();
    if (!WriteSyncSettings(wanted)) {
        if (problem)
            *problem = SettingsStore::instance().lastError();
        return false;
    }
    // Another server or user: the password at hand is not its password.
    if (ServerOf(before.url) != ServerOf(wanted.url) || before.user != wanted.user) {
        // Has to come before the lookup: keyringLooked() stores a password at hand that the
        // keyring lacks, and would put the old one under the new server and user.
        password.reset();
        askKeyring();
    }
    paused = false;
    followInterval();
    return true;
}

void SyncService::followInterval()
{
    const SyncSettings current = settings();
    // Qt wants milliseconds: 15 minutes become 900000. Starting a running timer begins its
    // interval again.
    if (current.configured() && current.intervalMinutes > 0)
        timer.start(current.intervalMinutes * 60 * 1000);
    else
        timer.stop();
}

void SyncService::setPassword(const QString& given)
{
    // Usable at once, whatever the keyring answers later. Clearing the two flags lets automatic
    // runs go on, and lets them ask again should the password be missing once more.
    password = given;
    askedForPassword = false;
    paused = false;
    if (!PasswordStore::serviceReachable())
        return placeIs(PasswordPlace::Memory);
    // Where it is kept shows once the keyring has answered.
    placeIs(PasswordPlace::Unknown);
    // The password goes under the server and user now in the settings, so new settings must be
    // saved before their password is given.
    const SyncSettings current = settings();
    passwords->store(ServerOf(current.url), current.user, given);
}

void SyncService::askKeyring()
{
    if (!PasswordStore::serviceReachable())
        return placeIs(PasswordPlace::Memory);
    lookUp();
}

void SyncService::lookUp()
{
    const SyncSettings current = settings();
    // Noted before the call, so that the entry is there however soon the answer comes. The store
    // answers in the order asked, which is why a plain queue is enough to match them.
    lookups << std::pair(ServerOf(current.url), current.user);
    passwords->lookup(ServerOf(current.url), current.user);
}

// Every answer of a lookup, whoever asked: a password kept there is taken,
// and one at hand that it does not keep yet goes there now that it can.
void SyncService::keyringLooked(bool available, const std::optional<QString>& found)
{
    // Each answer takes the oldest entry, even when it is then dropped, to keep the queue in step.
    // If the user changes from "a" to "b" during a lookup, the answer for "a" does not match and
    // is dropped; the one for "b" is taken.
    const SyncSettings current = settings();
    // An answer for the server or user before the settings changed.
    if (lookups.isEmpty() || lookups.takeFirst() != std::pair(ServerOf(current.url), current.user))
        return;
    if (!available)
        return placeIs(PasswordPlace::Memory);
    // A password at hand that differs from the one found wins: it is not replaced here but stored
    // over the other at the end.
    if (found && (!password || *password == *found)) {
        password = found;
        return placeIs(PasswordPlace::Keyring);
    }
    if (!password)
        return placeIs(PasswordPlace::Keyring); // nothing kept yet; a password typed will be
    // The place is not set here, as the store's answer tells whether the keyring took it.
    passwords->store(ServerOf(current.url), current.user, *password);
}

void SyncService::placeIs(PasswordPlace now)
{
    // Signals even when the place is the same as before, so listeners must bear repeats.
    place = now;
    emit passwordPlaceChanged();
}

void SyncService::testConnection(const QString& url, const QString& user, const QString& given)
{
    // Checked before a connection exists, so that no password is sent to an address that is
    // refused here.
    if (const QString problem = InsecureAddressProblem(url); !problem.isEmpty()) {
        emit connectionTested(false, problem, {});
        return;
    }
    // An empty box tests with the password at hand, as the window shows it kept.
    auto* connection = new CalDavConnection(QUrl(url.trimmed()), user, given.isEmpty() ? password.value_or(QString()) : given, this);
    // The connection lives on the heap because the answer may come after this method has returned.
    // Neither the settings nor the password at hand are changed by a test.
    DiscoverCalendars(*connection, QUrl(url.trimmed()), [this, connection](const Discovery& discovery) {
        // Not deleted at once, since this callback may be running inside the connection's own
        // handling of a reply.
        connection->deleteLater();
        if (discovery.failure != SyncFailure::None) {
            emit connectionTested(false, discovery.problem, {});
            return;
        }
        QList<CalendarChoice> calendars;
        for (const DiscoveredCalendar& calendar : discovery.calendars)
            calendars << CalendarChoice{calendar.url.toString(), calendar.name};
        // None at all does not get here: looking for events, discovery reports an empty home as a
        // failure.
        const QString message = calendars.size() == 1
                                  ? tr("Connected: the calendar is found.")
                                  : tr("Connected: %1 calendars found; choose one.").arg(calendars.size());
        emit connectionTested(true, message, calendars);
    });
}

void SyncService::synchroniseNow()
{
    // Asking by hand also lifts the pause, so the automatic runs go on afterwards unless the
    // password is refused again.
    paused = false;
    askedForPassword = false;
    run(true);
}

void SyncService::automaticRun()
{
    if (!paused)
        run(false);
}

void SyncService::run(bool asked)
{
    // A run asked for while another is under way is dropped, not queued.
    if (busy())
        return;
    const SyncSettings current = settings();
    if (!current.configured()) {
        result = tr("Nothing is synchronised: no calendar server is set.");
        emit finished(SyncFailure::NotSetUp, result);
        return;
    }
    if (password || current.user.isEmpty()) {
        // A keyring that could not keep the password may be unlocked by now.
        if (password && place != PasswordPlace::Keyring)
            askKeyring();
        // The run does not wait for the lookup just asked for; it goes on with the password at
        // hand. Without a user name an empty password is passed on.
        return runWith(password.value_or(QString()));
    }
    if (!PasswordStore::serviceReachable()) {
        placeIs(PasswordPlace::Memory);
        return needPassword(asked);
    }
    // One answer, for this lookup only; keyringLooked has taken the password.
    auto* waiting = new QObject(this);
    // The answer's own values are ignored: keyringLooked() may have dropped them as meant for
    // earlier settings, so only the password it left counts.
    connect(passwords, &PasswordStore::looked, waiting,
            [this, waiting, asked](bool, const std::optional<QString>&) {
                waiting->deleteLater();
                if (password)
                    return runWith(*password);
                needPassword(asked);
            });
    // Asked only after connecting, so that the answer cannot be missed.
    lookUp();
}

// Asked for by the user, the run says why it did not start; the password is
// asked for once per run (or again when the user asks).
void SyncService::needPassword(bool asked)
{
    if (asked) {
        result = tr("Not synchronised: no password is kept for %1; type it in the Synchronisation window.")
                     .arg(ServerOf(settings().url));
        emit finished(SyncFailure::NoPassword, result);
    }
    // With no password kept, the first automatic run asks and the later ones stay silent, until
    // setPassword() or synchroniseNow() clears the flag.
    if (asked || !askedForPassword) {
        askedForPassword = true;
        emit passwordNeeded();
    }
}

void SyncService::runWith(const QString& given)
{
    session = new SyncSession(settings(), given, this);
    // The password is captured by value, so the task lists use the same one as the events even if
    // it is changed or dropped meanwhile.
    connect(session, &SyncSession::finished, this, [this, given](SyncFailure failure, const QString& line) {
        session->deleteLater();
        // Cleared before going on, because ended() signals the end of the run and listeners must
        // then find busy() false.
        session = nullptr;
        runTasks(given, failure, line);
    });
    // Signalled before the start, because start() can fail at once, on an insecure address for
    // one, and finished would then come before started.
    emit started();
    session->start();
}

void SyncService::runTasks(const QString& given, SyncFailure eventFailure, const QString& eventLine)
{
    // Another try would meet the same refusal, silence or insecure address.
    const bool serverAnswers = eventFailure != SyncFailure::WrongPassword && eventFailure != SyncFailure::Unreachable
                            && eventFailure != SyncFailure::Insecure;
    // Other failures of the events, such as an unreadable answer, do not keep the task lists from
    // being tried.
    if (!serverAnswers || ReadTaskListLinks().isEmpty())
        return ended(eventFailure, eventLine);
    taskSession = new TaskSyncSession(settings(), given, this);
    connect(taskSession, &TaskSyncSession::finished, this,
            [this, eventFailure, eventLine](SyncFailure failure, const QString& line) {
                taskSession->deleteLater();
                taskSession = nullptr;
                // Events without failure and tasks with ServerError end as ServerError; so do
                // events with ServerError and tasks without failure.
                const bool eventsOk = eventFailure == SyncFailure::None;
                const bool tasksOk = failure == SyncFailure::None || failure == SyncFailure::Refused;
                // The events' failure is the one told, unless only the tasks failed.
                const SyncFailure worst = !eventsOk ? eventFailure : failure;
                const QString taskLine = tasksOk ? line : tr("Task lists not synchronised: %1").arg(line);
                ended(worst, eventLine + QLatin1Char('\n') + taskLine);
            });
    taskSession->start();
}

void SyncService::ended(SyncFailure failure, const QString& line)
{
    // A refusal of single changes keeps its line as it is, since the rest of the run went through
    // and the line already names what was refused.
    result = failure == SyncFailure::None || failure == SyncFailure::Refused
               ? line
               : tr("Not synchronised (%1): %2").arg(FormatDateTime(QStringLiteral("t"), Clock::now()), line);
    // Only the copy in memory is dropped; the keyring is not told to forget its own. The pause
    // keeps the timer from sending the refused password again and again.
    if (failure == SyncFailure::WrongPassword) {
        paused = true;
        password.reset();
    }
    // Comes last, so that listeners already see the new result, the pause and the missing
    // password.
    emit finished(failure, result);
}

QString SyncService::taskCollectionsProblem() const
{
    // The first thing missing is the one told, in the order the user would put it right: address,
    // its security, then the password. An empty user name needs no password.
    const SyncSettings current = settings();
    if (!current.configured())
        return tr("Type the address of your calendar server first.");
    if (const QString problem = InsecureAddressProblem(current.url); !problem.isEmpty())
        return problem;
    if (!password && !current.user.isEmpty())
        return tr("No password is kept for %1: type it and test the connection first.").arg(ServerOf(current.url));
    return {};
}

// The callback owns the connection from then on and has to delete it, after a failed discovery
// too. It gets null when nothing was asked, and is then called before this method returns.
void SyncService::discoverTaskCollections(
    const std::function<void(CalDavConnection* connection, const Discovery& discovery)>& found)
{
    if (const QString problem = taskCollectionsProblem(); !problem.isEmpty())
        return found(nullptr, {{}, {}, SyncFailure::NotSetUp, problem});
    const SyncSettings current = settings();
    const QUrl address(current.url.trimmed());
    auto* connection = new CalDavConnection(address, current.user, password.value_or(QString()), this);
    DiscoverCalendars(
        *connection, address, [connection, found](const Discovery& discovery) { found(connection, discovery); },
        DiscoveryAim::Tasks);
}

void SyncService::findTaskCollections()
{
    discoverTaskCollections([this](CalDavConnection* connection, const Discovery& discovery) {
        if (connection)
            connection->deleteLater();
        if (discovery.failure != SyncFailure::None)
            return emit taskCollectionsFound(false, discovery.problem, {});
        QList<CalendarChoice> collections;
        for (const DiscoveredCalendar& collection : discovery.calendars)
            collections << CalendarChoice{collection.url.toString(), collection.name};
        // Zero is a success here, as discovery for tasks does not fail on a home without any.
        const int count = int(collections.size());
        emit taskCollectionsFound(true,
                                  count == 1 ? tr("%n task collection found.", nullptr, count)
                                             : tr("%n task collections found.", nullptr, count),
                                  collections);
    });
}

void SyncService::createTaskCollection(const QString& name)
{
    discoverTaskCollections([this, name](CalDavConnection* connection, const Discovery& discovery) {
        if (discovery.failure != SyncFailure::None || !discovery.home.isValid()) {
            if (connection)
                connection->deleteLater();
            return emit taskCollectionCreated(
                false,
                discovery.failure != SyncFailure::None
                    ? discovery.problem
                    : tr("The server shows no calendar home to make a task collection in."),
                {});
        }
        // Without a slash at the end, resolving would replace the last part of the path:
        // "/cal/home" and "x/" give "/cal/x/", while "/cal/home/" gives "/cal/home/x/".
        QUrl home = discovery.home;
        if (!home.path().endsWith(QLatin1Char('/')))
            home.setPath(home.path() + QLatin1Char('/'));
        // A name of its own: the list's name may be taken, or hold what no path may.
        const QUrl made = home.resolved(QUrl(QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1Char('/')));
        // The connection that found the home also makes the collection, so it is deleted only when
        // this reply is in.
        connection->send("MKCALENDAR", made, DavXml::MakeTaskCollection(name), {},
                         [this, connection, made, name](const DavReply& reply) {
                             connection->deleteLater();
                             if (!reply.ok()) {
                                 // A reply may carry no words of its own; its status is then put
                                 // into words instead.
                                 const QString why = reply.problem.isEmpty() ? StatusProblem(reply.status, made)
                                                                             : reply.problem;
                                 return emit taskCollectionCreated(
                                     false, tr("The task collection could not be made: %1").arg(why), {});
                             }
                             // The new collection is only reported, with its address and name;
                             // linking a task list to it is left to the receiver.
                             emit taskCollectionCreated(true, tr("The task collection \"%1\" is made.").arg(name),
                                                        CalendarChoice{made.toString(), name});
                         });
    });
}

extern "C" Q_DECL_EXPORT SyncControl* CreateSyncControl()
{
    // Made without a parent, so whoever calls this owns the object. C linkage keeps the function's
    // name plain, so that it can be looked up in the library by that name.
    return new SyncService;
}
