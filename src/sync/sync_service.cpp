#include "sync/sync_service.h"

#include "core/platform/clock.h"
#include "core/platform/date_format.h"
#include "core/store/settings_store.h"
#include "sync/calendar_discovery.h"
#include "sync/password_store.h"
#include "sync/sync_session.h"

namespace {

// The first automatic run waits until the program has settled after start.
constexpr int FirstRunDelay = 5000;

} // namespace

SyncService::SyncService(QObject* parent) : SyncControl(parent), passwords(new PasswordStore(this))
{
    keyring = PasswordStore::serviceReachable();
    // A keyring that cannot keep it: the password stays in memory for this run.
    connect(passwords, &PasswordStore::stored, this, [this](bool ok) { keyring = keyring && ok; });
    connect(&timer, &QTimer::timeout, this, &SyncService::automaticRun);
    followInterval();
    if (settings().configured() && settings().intervalMinutes > 0)
        QTimer::singleShot(FirstRunDelay, this, &SyncService::automaticRun);
}

SyncService::~SyncService() = default;

SyncSettings SyncService::settings() const
{
    return ReadSyncSettings();
}

bool SyncService::setSettings(const SyncSettings& wanted, QString* problem)
{
    const SyncSettings before = settings();
    if (!WriteSyncSettings(wanted)) {
        if (problem)
            *problem = SettingsStore::instance().lastError();
        return false;
    }
    // Another server or user: the password at hand is not its password.
    if (ServerOf(before.url) != ServerOf(wanted.url) || before.user != wanted.user)
        password.reset();
    paused = false;
    followInterval();
    return true;
}

void SyncService::followInterval()
{
    const SyncSettings current = settings();
    if (current.configured() && current.intervalMinutes > 0)
        timer.start(current.intervalMinutes * 60 * 1000);
    else
        timer.stop();
}

void SyncService::setPassword(const QString& given)
{
    password = given;
    askedForPassword = false;
    paused = false;
    if (keyring) {
        const SyncSettings current = settings();
        passwords->store(ServerOf(current.url), current.user, given);
    }
}

void SyncService::testConnection(const QString& url, const QString& user, const QString& given)
{
    if (const QString problem = InsecureAddressProblem(url); !problem.isEmpty()) {
        emit connectionTested(false, problem, {});
        return;
    }
    // An empty box tests with the password at hand, as the window shows it kept.
    auto* connection = new CalDavConnection(QUrl(url.trimmed()), user, given.isEmpty() ? password.value_or(QString()) : given, this);
    DiscoverCalendars(*connection, QUrl(url.trimmed()), [this, connection](const Discovery& discovery) {
        connection->deleteLater();
        if (discovery.failure != SyncFailure::None) {
            emit connectionTested(false, discovery.problem, {});
            return;
        }
        QList<CalendarChoice> calendars;
        for (const DiscoveredCalendar& calendar : discovery.calendars)
            calendars << CalendarChoice{calendar.url.toString(), calendar.name};
        const QString message = calendars.size() == 1
                                  ? QStringLiteral("Connected: the calendar is found.")
                                  : QStringLiteral("Connected: %1 calendars found; choose one.").arg(calendars.size());
        emit connectionTested(true, message, calendars);
    });
}

void SyncService::synchroniseNow()
{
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
    if (busy())
        return;
    const SyncSettings current = settings();
    if (!current.configured()) {
        result = QStringLiteral("Nothing is synchronised: no calendar server is set.");
        emit finished(SyncFailure::NotSetUp, result);
        return;
    }
    if (password || current.user.isEmpty())
        return runWith(password.value_or(QString()));
    if (!keyring)
        return needPassword(asked);
    // One answer, for this lookup only.
    auto* waiting = new QObject(this);
    connect(passwords, &PasswordStore::looked, waiting,
            [this, waiting, asked](bool available, const std::optional<QString>& found) {
                waiting->deleteLater();
                keyring = available;
                if (found) {
                    password = *found;
                    return runWith(*found);
                }
                needPassword(asked);
            });
    passwords->lookup(ServerOf(current.url), current.user);
}

// Asked for by the user, the run says why it did not start; the password is
// asked for once per run (or again when the user asks).
void SyncService::needPassword(bool asked)
{
    if (asked) {
        result = QStringLiteral("Not synchronised: no password is kept for %1; type it in the Synchronisation window.")
                     .arg(ServerOf(settings().url));
        emit finished(SyncFailure::NoPassword, result);
    }
    if (asked || !askedForPassword) {
        askedForPassword = true;
        emit passwordNeeded();
    }
}

void SyncService::runWith(const QString& given)
{
    session = new SyncSession(settings(), given, this);
    connect(session, &SyncSession::finished, this, [this](SyncFailure failure, const QString& line) {
        session->deleteLater();
        session = nullptr;
        result = failure == SyncFailure::None
                   ? line
                   : QStringLiteral("Not synchronised (%1): %2").arg(FormatDateTime(QStringLiteral("t"), Clock::now()), line);
        if (failure == SyncFailure::WrongPassword) {
            paused = true;
            password.reset();
        }
        emit finished(failure, result);
    });
    emit started();
    session->start();
}

extern "C" Q_DECL_EXPORT SyncControl* CreateSyncControl()
{
    return new SyncService;
}
