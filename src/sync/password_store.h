#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// Keeps the calendar server's password in the desktop's Secret Service
// (the keyring), under the server's address and the user name. Requests run
// one after another in the order asked, each answered by its own signal.
// It never prompts: a keyring that is locked, or that would have to be
// created first, counts as no Secret Service, and the caller keeps the
// password for this run instead.
class PasswordStore : public QObject {
    Q_OBJECT
public:
    explicit PasswordStore(QObject* parent = nullptr);
    ~PasswordStore() override;
    Q_DISABLE_COPY_MOVE(PasswordStore)

    // Answers with looked().
    void lookup(const QString& url, const QString& user);
    // Answers with stored(); replaces a password kept before for the pair.
    void store(const QString& url, const QString& user, const QString& password);
    // Answers with forgotten(); nothing kept is no failure.
    void forget(const QString& url, const QString& user);

    // True when a Secret Service owns its name on the session bus or the bus
    // can start one, and this thread's event loop runs the callbacks. Asks
    // the bus only, so it answers at once.
    static bool serviceReachable();

signals:
    // serviceAvailable false: no session bus, no Secret Service, or the
    // password lies in a locked keyring; password is then empty. Otherwise
    // the password, or nothing when none is kept for the pair.
    void looked(bool serviceAvailable, const std::optional<QString>& password);
    // problem tells why not, in words for the user.
    void stored(bool ok, const QString& problem);
    void forgotten(bool ok, const QString& problem);

private:
    struct Request;
    struct Pending;
    void enqueue(std::unique_ptr<Request> request);
    void runNext();
    void finish(bool ok, const QString& problem, const std::optional<QString>& password = {});

    // The glib side (callbacks, the cancellable) lives in the .cpp only.
    std::unique_ptr<Pending> pending;
};
