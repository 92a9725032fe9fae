#pragma once

#include "core/sync/sync_control.h"
#include "sync/calendar_discovery.h"

#include <QPointer>
#include <QTimer>

#include <functional>
#include <optional>

class PasswordStore;
class SyncSession;
class TaskSyncSession;

// The program's synchronisation: runs every "Synchronise every" minutes and
// when asked, one at a time, with the password from the desktop's Secret
// Service or, without one, as given this run. A refused password stops the
// automatic runs until the user acts; the same failure is told once.
class SyncService : public SyncControl {
    Q_OBJECT
public:
    explicit SyncService(QObject* parent = nullptr);
    ~SyncService() override;

    SyncSettings settings() const override;
    bool setSettings(const SyncSettings& settings, QString* problem) override;
    PasswordPlace passwordPlace() const override { return place; }
    void askKeyring() override;
    bool hasPassword() const override { return password.has_value(); }
    void setPassword(const QString& password) override;
    void testConnection(const QString& url, const QString& user, const QString& password) override;
    void synchroniseNow() override;
    bool busy() const override;
    QString lastResult() const override { return result; }
    bool automaticPaused() const override { return paused; }
    void findTaskCollections() override;
    void createTaskCollection(const QString& name) override;

private:
    void automaticRun();
    // Runs with the password at hand, else finds it first.
    void run(bool asked);
    void runWith(const QString& password);
    // After the events: the task lists linked to collections, if any.
    void runTasks(const QString& password, SyncFailure eventFailure, const QString& eventLine);
    void ended(SyncFailure failure, const QString& line);
    // Why the task collections cannot be asked for now, or empty.
    QString taskCollectionsProblem() const;
    // The calendar home's task collections, found on a connection of their
    // own (none when they may not be asked for: the failure says why).
    void discoverTaskCollections(const std::function<void(CalDavConnection* connection, const Discovery& discovery)>& found);
    void needPassword(bool asked);
    void followInterval();
    void lookUp();
    void keyringLooked(bool available, const std::optional<QString>& found);
    void placeIs(PasswordPlace now);

    QTimer timer;
    PasswordStore* passwords;
    std::optional<QString> password;
    PasswordPlace place = PasswordPlace::Unknown;
    QList<std::pair<QString, QString>> lookups; // server and user of each lookup not answered yet
    bool askedForPassword = false;
    bool paused = false;
    QString result;
    QPointer<SyncSession> session;
    QPointer<TaskSyncSession> taskSession;
};
