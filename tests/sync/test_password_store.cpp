// Runs on a private session bus (dbus-run-session): first with no Secret
// Service on it, then with a keyring daemon of its own, started unlocked with
// a known password in a scratch home folder.
#include "core/sync/sync_settings.h"
#include "support/test_support.h"
#include "sync/password_store.h"
#include "sync/sync_service.h"
#include "sync/sync_session.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// Checks how a password store behaves over D-Bus as the bus goes from no Secret Service to an open
// keyring, a locked one, one unlocked again and finally one with no default collection. Qt Test
// runs the slots in declaration order, and the tests depend on it: the first needs an empty bus,
// and the daemon that startKeyring() brings up stays for the later ones, with whatever state the
// previous test left. Requests go through PasswordStore or SyncService and their answers come back
// as signals caught by spies, while the helpers talk to the daemon directly to lock, unlock or
// inspect it.
Q_DECLARE_METATYPE(std::optional<QString>)

// A secret as the Secret Service carries it: session, parameters, value, type.
struct Secret {
    QDBusObjectPath session;
    // Stays empty here, because a "plain" session transfers the value unencrypted and has no
    // parameters to pass.
    QByteArray parameters;
    QByteArray value;
    QString contentType;
};
// Lets a Secret travel inside a QVariant, which is how unlockDefaultCollection() hands it to the
// message.
Q_DECLARE_METATYPE(Secret)

QDBusArgument& operator<<(QDBusArgument& argument, const Secret& secret)
{
    // The structure markers make the four fields one D-Bus struct argument; without them they
    // would go out as four separate arguments and the call's signature would not match.
    argument.beginStructure();
    argument << secret.session << secret.parameters << secret.value << secret.contentType;
    argument.endStructure();
    return argument;
}

// Must read the fields in the order the writer puts them. Qt's D-Bus type registration needs both
// operators, even though this test only sends secrets.
const QDBusArgument& operator>>(const QDBusArgument& argument, Secret& secret)
{
    argument.beginStructure();
    argument >> secret.session >> secret.parameters >> secret.value >> secret.contentType;
    argument.endStructure();
    return argument;
}

namespace {

const QString secretsName = QStringLiteral("org.freedesktop.secrets");
const QString serverUrl = QStringLiteral("https://calendar.example.org/dav/");
// Differs from serverUrl in the host alone, so a lookup that ignored the host would wrongly find
// the password.
const QString otherUrl = QStringLiteral("https://calendar.example.com/dav/");
// Beyond ASCII, to see it come back as it went in.
const QString password = QStringLiteral("s3cret \u00fcml\u00e4ut \u20ac");
// Far below the 10000 ms the helpers wait, so a request that never gets its answer cannot pass as
// a quick refusal where the clock is checked.
constexpr int promptlyMs = 2000;

bool secretServiceOnBus()
{
    // Blocks for the bus's reply; a failed call yields false, the same as a name nobody owns.
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(secretsName).value();
}

struct Looked {
    // The defaults are also what lookUp() returns on a timeout, so "not available" alone does not
    // tell a refusal from silence; the tests of refusals measure the time as well.
    bool available = false;
    std::optional<QString> password;
};

// Asks and waits for the answer.
Looked lookUp(PasswordStore& store, const QString& url, const QString& user)
{
    // The spy has to exist before the request. wait() counts only signals that arrive while it
    // runs, so this relies on the answer coming through the event loop and not from inside
    // lookup().
    QSignalSpy looked(&store, &PasswordStore::looked);
    store.lookup(url, user);
    if (!looked.wait(10000))
        return {};
    return {looked.at(0).at(0).toBool(), looked.at(0).at(1).value<std::optional<QString>>()};
}

// Takes an answer already recorded before waiting for one, since it may have arrived while another
// spy was being waited on. It reads the first record, so a spy used twice must be cleared in
// between.
std::pair<bool, QString> answerOf(QSignalSpy& spy)
{
    if (spy.isEmpty() && !spy.wait(10000))
        return {false, QStringLiteral("no answer")};
    return {spy.at(0).at(0).toBool(), spy.at(0).at(1).toString()};
}

QDBusMessage callSecretService(const QString& method, const QVariantList& arguments,
                               const QString& interface = QStringLiteral("org.freedesktop.Secret.Service"))
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(secretsName, QStringLiteral("/org/freedesktop/secrets"), interface, method);
    call.setArguments(arguments);
    // Blocks until the reply and does not throw or assert on failure: an error comes back as a
    // message of another type, which callers have to check.
    return QDBusConnection::sessionBus().call(call);
}

QDBusObjectPath defaultCollection()
{
    // The result is "/" when the alias points to no collection, and an empty path when the reply
    // carries no path at all.
    return callSecretService(QStringLiteral("ReadAlias"), {QStringLiteral("default")})
        .arguments()
        .value(0)
        .value<QDBusObjectPath>();
}

QString lockDefaultCollection()
{
    // Lock takes a list of object paths, hence the list of one. The result is empty on success and
    // the daemon's error text otherwise.
    const QDBusMessage locked = callSecretService(
        QStringLiteral("Lock"), {QVariant::fromValue(QList<QDBusObjectPath>{defaultCollection()})});
    return locked.type() == QDBusMessage::ReplyMessage ? QString() : locked.errorMessage();
}

// As the user does at the desktop's prompt, through the daemon's own way of
// unlocking with the keyring's password (no prompt to answer here).
QString unlockDefaultCollection()
{
    // The algorithm's input must be sent as a D-Bus variant, so the empty string is wrapped in
    // QDBusVariant. The reply holds the algorithm's output first and the session path second,
    // which is why value(1) is read below.
    const QDBusMessage session =
        callSecretService(QStringLiteral("OpenSession"), {QStringLiteral("plain"), QVariant::fromValue(QDBusVariant(QString()))});
    if (session.type() != QDBusMessage::ReplyMessage)
        return session.errorMessage();
    // The bytes must equal what startKeyring() writes to the daemon, or the unlocking is refused.
    const Secret keyringPassword{session.arguments().value(1).value<QDBusObjectPath>(), {}, "known",
                          QStringLiteral("text/plain")};
    const QDBusMessage unlocked =
        callSecretService(QStringLiteral("UnlockWithMasterPassword"),
                          {QVariant::fromValue(defaultCollection()), QVariant::fromValue(keyringPassword)},
                          QStringLiteral("org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface"));
    return unlocked.type() == QDBusMessage::ReplyMessage ? QString() : unlocked.errorMessage();
}

} // namespace

class TestPasswordStore : public QObject {
    Q_OBJECT

private:
    // A member and not a local, because the daemon goes on using the folder after startKeyring()
    // returns and through all the later tests.
    QTemporaryDir keyringHome;

    // gnome-keyring with only its secrets part, on this bus; --unlock makes
    // the login keyring from the password it reads.
    void startKeyring()
    {
        // A daemon from an earlier test is reused as it stands, locked or without its default
        // collection; nothing is reset here.
        if (secretServiceOnBus())
            return;
        // A failing QVERIFY returns from this function only, so each caller checks
        // currentTestFailed() before going on.
        QVERIFY(keyringHome.isValid());
        const QString runtime = keyringHome.filePath(QStringLiteral("run"));
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // These variables keep the daemon's files and sockets in the scratch folder, away from the
        // keyring of whoever runs the test.
        environment.insert(QStringLiteral("HOME"), keyringHome.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), keyringHome.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), keyringHome.filePath(QStringLiteral("config")));
        QProcess daemon;
        daemon.setProcessEnvironment(environment);
        daemon.start(QStringLiteral("gnome-keyring-daemon"), {QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
        QVERIFY2(daemon.waitForStarted(), qPrintable(daemon.errorString()));
        daemon.write("known");
        // Closing the channel marks the end of the password. No newline is written, so the
        // password is exactly these five characters.
        daemon.closeWriteChannel();
        // The started process puts the daemon in the background and exits, so the local QProcess
        // can be destroyed without ending the daemon.
        QVERIFY(daemon.waitForFinished(10000));
        QCOMPARE(daemon.exitCode(), 0);
        // It takes its name on the bus a moment after the starter returns.
        QTRY_VERIFY_WITH_TIMEOUT(secretServiceOnBus(), 10000);
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<std::optional<QString>>();
        // Has to run before a Secret is put into a message, as Qt cannot marshal an unregistered
        // type.
        qDBusRegisterMetaType<Secret>();
    }

    // Before any keyring runs on this bus.
    void withoutSecretServiceAnswersAtOnce()
    {
        QVERIFY2(!secretServiceOnBus(), "a Secret Service runs on the test's bus already");
        QVERIFY(!PasswordStore::serviceReachable());
        PasswordStore store;
        QElapsedTimer clock;
        clock.start();
        const Looked looked = lookUp(store, serverUrl, QStringLiteral("alice"));
        QVERIFY(!looked.available);
        QVERIFY(!looked.password);

        QSignalSpy stored(&store, &PasswordStore::stored);
        QSignalSpy forgotten(&store, &PasswordStore::forgotten);
        // Both requests go out before either answer is awaited, so the refusals must also work for
        // requests that queue up.
        store.store(serverUrl, QStringLiteral("alice"), password);
        store.forget(serverUrl, QStringLiteral("alice"));
        const auto [storedOk, storedProblem] = answerOf(stored);
        QVERIFY(!storedOk);
        QVERIFY(storedProblem.contains(QLatin1String("Secret Service")));
        QVERIFY(!answerOf(forgotten).first);
        // The limit covers the lookup, the store and the forget together, not each one.
        QVERIFY2(clock.elapsed() < promptlyMs, qPrintable(QString::number(clock.elapsed())));
    }

    void keepsFindsAndForgetsThePassword()
    {
        startKeyring();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(PasswordStore::serviceReachable());
        PasswordStore store;
        QSignalSpy stored(&store, &PasswordStore::stored);
        store.store(serverUrl, QStringLiteral("alice"), password);
        QCOMPARE(answerOf(stored), std::make_pair(true, QString()));

        Looked looked = lookUp(store, serverUrl, QStringLiteral("alice"));
        QVERIFY(looked.available);
        QCOMPARE(looked.password, std::optional<QString>(password));

        // The pair is the key: another user or another server finds nothing.
        looked = lookUp(store, serverUrl, QStringLiteral("bob"));
        // Available with no password means the keyring was asked and has nothing, unlike the
        // refusals, where available is false.
        QVERIFY(looked.available);
        QVERIFY(!looked.password);
        looked = lookUp(store, otherUrl, QStringLiteral("alice"));
        QVERIFY(looked.available);
        QVERIFY(!looked.password);

        // A new password replaces the old; requests asked together are
        // answered in order.
        stored.clear();
        QSignalSpy lookedSpy(&store, &PasswordStore::looked);
        store.store(serverUrl, QStringLiteral("alice"), QStringLiteral("changed"));
        store.lookup(serverUrl, QStringLiteral("alice"));
        QVERIFY(lookedSpy.wait(10000));
        // Only the lookup was waited for, so finding the store's answer already recorded shows
        // that it came first.
        QCOMPARE(stored.size(), 1);
        QCOMPARE(lookedSpy.at(0).at(1).value<std::optional<QString>>(), std::optional<QString>(QStringLiteral("changed")));

        QSignalSpy forgotten(&store, &PasswordStore::forgotten);
        store.forget(serverUrl, QStringLiteral("alice"));
        QCOMPARE(answerOf(forgotten), std::make_pair(true, QString()));
        looked = lookUp(store, serverUrl, QStringLiteral("alice"));
        QVERIFY(looked.available);
        QVERIFY(!looked.password);

        // Forgetting what is not kept is no failure.
        forgotten.clear();
        store.forget(serverUrl, QStringLiteral("alice"));
        QCOMPARE(answerOf(forgotten), std::make_pair(true, QString()));
    }

    // A locked keyring would need a prompt to open: it counts as none.
    void lockedKeyringCountsAsNoSecretService()
    {
        startKeyring();
        if (QTest::currentTestFailed())
            return;
        PasswordStore store;
        QSignalSpy stored(&store, &PasswordStore::stored);
        // Stored while the keyring is still open, so the lookup below comes back empty because of
        // the lock and not because nothing was kept.
        store.store(serverUrl, QStringLiteral("alice"), password);
        QCOMPARE(answerOf(stored).first, true);

        const QDBusMessage alias = callSecretService(QStringLiteral("ReadAlias"), {QStringLiteral("default")});
        QCOMPARE(alias.type(), QDBusMessage::ReplyMessage);
        const auto collection = alias.arguments().value(0).value<QDBusObjectPath>();
        const QDBusMessage locked =
            callSecretService(QStringLiteral("Lock"), {QVariant::fromValue(QList<QDBusObjectPath>{collection})});
        QVERIFY2(locked.type() == QDBusMessage::ReplyMessage, qPrintable(locked.errorMessage()));

        QElapsedTimer clock;
        clock.start();
        const Looked looked = lookUp(store, serverUrl, QStringLiteral("alice"));
        QVERIFY(!looked.available);
        QVERIFY(!looked.password);
        stored.clear();
        store.store(serverUrl, QStringLiteral("alice"), QStringLiteral("other"));
        const auto [ok, problem] = answerOf(stored);
        QVERIFY(!ok);
        QVERIFY(problem.contains(QLatin1String("locked")));
        QVERIFY2(clock.elapsed() < promptlyMs, qPrintable(QString::number(clock.elapsed())));
    }

    // The program's password handling over a keyring that is locked, then
    // unlocked while Chronella runs: the password is said to be in the
    // keyring only once the keyring has kept it, and it is kept there, for
    // the command line to find, as soon as the keyring can, without a restart.
    void aKeyringUnlockedLaterKeepsThePassword()
    {
        startKeyring();
        if (QTest::currentTestFailed())
            return;
        const TestHome home;
        QVERIFY(WriteSyncSettings({serverUrl, QStringLiteral("alice"), 0}));
        // The test before leaves the keyring locked already; locking again keeps this one from
        // depending on that.
        QVERIFY2(lockDefaultCollection().isEmpty(), qPrintable(lockDefaultCollection()));

        SyncService service;
        QSignalSpy answered(&service, &SyncControl::passwordPlaceChanged);
        service.setPassword(QStringLiteral("typed while locked"));
        // Read before the event loop runs again, so the keyring has not answered yet and neither
        // place may be claimed.
        QCOMPARE(service.passwordPlace(), SyncControl::PasswordPlace::Unknown);
        QTRY_COMPARE_WITH_TIMEOUT(service.passwordPlace(), SyncControl::PasswordPlace::Memory, 10000);
        // A separate store that shares no memory with the service, so what it finds must come from
        // the keyring. It looks under ServerOf(serverUrl), the form of the address the service
        // files the password under.
        PasswordStore commandLine;
        QVERIFY(!lookUp(commandLine, ServerOf(serverUrl), QStringLiteral("alice")).password);

        const QString unlockProblem = unlockDefaultCollection();
        QVERIFY2(unlockProblem.isEmpty(), qPrintable(unlockProblem));
        // setPassword() is not called again: the service has to hand over the password it held in
        // memory.
        service.askKeyring(); // as opening the Synchronisation window or the next run does
        QTRY_COMPARE_WITH_TIMEOUT(service.passwordPlace(), SyncControl::PasswordPlace::Keyring, 10000);
        QCOMPARE(lookUp(commandLine, ServerOf(serverUrl), QStringLiteral("alice")).password,
                 std::optional<QString>(QStringLiteral("typed while locked")));
        // One change to Memory and one to Keyring make at least two.
        QVERIFY(answered.size() >= 2);
    }

    // With no default keyring, keeping a password would prompt to make one.
    void noDefaultKeyringCountsAsNoSecretService()
    {
        startKeyring();
        if (QTest::currentTestFailed())
            return;
        const QDBusMessage alias = callSecretService(QStringLiteral("ReadAlias"), {QStringLiteral("default")});
        const auto collection = alias.arguments().value(0).value<QDBusObjectPath>();
        // "/" means there is no default collection, so there is nothing to delete.
        if (collection.path() != QLatin1String("/")) {
            // Delete belongs to the collection's own object, so callSecretService(), which always
            // addresses the service's path, cannot be used. The collection is not made again
            // afterwards, so a test that needs it must come before this one.
            QDBusMessage removal = QDBusMessage::createMethodCall(
                secretsName, collection.path(), QStringLiteral("org.freedesktop.Secret.Collection"),
                QStringLiteral("Delete"));
            const QDBusMessage removed = QDBusConnection::sessionBus().call(removal);
            QVERIFY2(removed.type() == QDBusMessage::ReplyMessage, qPrintable(removed.errorMessage()));
        }

        PasswordStore store;
        QElapsedTimer clock;
        clock.start();
        const Looked looked = lookUp(store, serverUrl, QStringLiteral("alice"));
        QVERIFY(!looked.available);
        QSignalSpy stored(&store, &PasswordStore::stored);
        store.store(serverUrl, QStringLiteral("alice"), password);
        const auto [ok, problem] = answerOf(stored);
        QVERIFY(!ok);
        // The wording tells this refusal apart from the one for a locked keyring.
        QVERIFY2(problem.contains(QLatin1String("no default")), qPrintable(problem));
        QVERIFY2(clock.elapsed() < promptlyMs, qPrintable(QString::number(clock.elapsed())));
    }
};

// Makes a QCoreApplication, which gives the spies and D-Bus their event loop without needing a
// display.
QTEST_GUILESS_MAIN(TestPasswordStore)

#include "test_password_store.moc"
