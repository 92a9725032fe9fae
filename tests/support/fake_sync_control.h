#pragma once

#include "core/sync/sync_control.h"
#include "ui/platform/sync_module.h"

#include <QStringList>

// The program's SyncControl for a test, for as long as it exists: keeps what
// it is told in `calls` and sends its signals when the test says so.
class FakeSyncControl : public SyncControl {
public:
    FakeSyncControl() { SetProgramSyncControl(this); }
    ~FakeSyncControl() override { SetProgramSyncControl(nullptr); }

    SyncSettings stored;
    PasswordPlace place = PasswordPlace::Keyring;
    int keyringAsked = 0;
    bool passwordKept = false;
    bool running = false;
    bool paused = false;
    QString last;
    QString refusal; // not empty: setSettings refuses with it
    // "settings URL|user|minutes", "password TEXT", "test URL|user|password", "synchronise",
    // "find task collections", "create task collection NAME"
    QStringList calls;

    SyncSettings settings() const override { return stored; }
    bool setSettings(const SyncSettings& settings, QString* problem) override
    {
        calls << QStringLiteral("settings %1|%2|%3").arg(settings.url, settings.user).arg(settings.intervalMinutes);
        if (!refusal.isEmpty()) {
            *problem = refusal;
            return false;
        }
        stored = settings;
        return true;
    }
    PasswordPlace passwordPlace() const override { return place; }
    void askKeyring() override { ++keyringAsked; }
    bool hasPassword() const override { return passwordKept; }
    void setPassword(const QString& password) override
    {
        calls << QStringLiteral("password ") + password;
        passwordKept = true;
        place = PasswordPlace::Unknown; // until the test answers for the keyring
    }
    void keyringAnswers(PasswordPlace answer)
    {
        place = answer;
        emit passwordPlaceChanged();
    }
    void testConnection(const QString& url, const QString& user, const QString& password) override
    {
        calls << QStringLiteral("test %1|%2|%3").arg(url, user, password);
    }
    void synchroniseNow() override { calls << QStringLiteral("synchronise"); }
    bool busy() const override { return running; }
    QString lastResult() const override { return last; }
    bool automaticPaused() const override { return paused; }
    void findTaskCollections() override { calls << QStringLiteral("find task collections"); }
    void createTaskCollection(const QString& name) override { calls << QStringLiteral("create task collection ") + name; }

    void start()
    {
        running = true;
        emit started();
    }
    void finish(SyncFailure failure, const QString& result)
    {
        running = false;
        last = result;
        emit finished(failure, result);
    }
};
