#pragma once

#include "core/sync/sync_settings.h"

#include <QList>
#include <QObject>
#include <QString>

// A calendar found on a server, to pick one from.
struct CalendarChoice {
    QString url;
    QString name;
};

// How a synchronisation ended. Failures of the same kind are told once, not
// at every automatic run.
enum class SyncFailure {
    None,
    NotSetUp,      // no server address
    NoPassword,    // none kept and none given this run
    Insecure,      // plain http:// to another machine, or a TLS error
    WrongPassword, // the server refused the user name or password
    Unreachable,   // no answer, refused connection, network down
    ServerError,   // the server failed (5xx) or answered what we cannot read
    Store,         // the calendar's store refused to read or write
    Refused,       // synchronised, but the server would not keep some changes made here
};

// What the windows and the tray ask of calendar synchronisation. It lives in
// a module of its own, loaded when first needed, since it brings the network
// and the Secret Service with it.
class SyncControl : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual SyncSettings settings() const = 0;
    // Stored; the timer follows the new interval. False with the store's reason.
    virtual bool setSettings(const SyncSettings& settings, QString* problem) = 0;

    // Where the password is kept, as the desktop's Secret Service (the
    // keyring) last answered: Unknown until it has answered, Memory (for
    // this run only) when it cannot keep one.
    enum class PasswordPlace { Unknown, Keyring, Memory };
    Q_ENUM(PasswordPlace)
    virtual PasswordPlace passwordPlace() const = 0;
    // Asks the keyring again, which may have been unlocked meanwhile: for
    // the password it keeps, or to keep the one at hand. Answers with
    // passwordPlaceChanged.
    virtual void askKeyring() = 0;
    virtual bool hasPassword() const = 0;
    // Kept in the Secret Service when there is one, else for this run.
    virtual void setPassword(const QString& password) = 0;

    // Checks the address, user and password (the given ones, not the stored
    // ones) and lists the calendars found there; answers with connectionTested.
    virtual void testConnection(const QString& url, const QString& user, const QString& password) = 0;
    // Starts a synchronisation now, also when automatic ones are paused.
    virtual void synchroniseNow() = 0;
    virtual bool busy() const = 0;
    // "Synchronised 14:02: 3 sent, 5 received, 1 conflict", or why the last run failed.
    virtual QString lastResult() const = 0;
    // True after a refused password: automatic runs wait until the user acts.
    virtual bool automaticPaused() const = 0;

    // The collections for to-dos in the calendar home of the server kept in
    // the settings, asked with the password at hand; answers with
    // taskCollectionsFound.
    virtual void findTaskCollections() = 0;
    // Makes a collection for to-dos only in that calendar home, named
    // `name` (MKCALENDAR); answers with taskCollectionCreated.
    virtual void createTaskCollection(const QString& name) = 0;

signals:
    void started();
    void finished(SyncFailure failure, const QString& result);
    void connectionTested(bool ok, const QString& message, const QList<CalendarChoice>& calendars);
    void taskCollectionsFound(bool ok, const QString& message, const QList<CalendarChoice>& collections);
    void taskCollectionCreated(bool ok, const QString& message, const CalendarChoice& collection);
    // An automatic run needs the password and nothing keeps one: ask once.
    void passwordNeeded();
    // The keyring answered: passwordPlace() and hasPassword() may say otherwise now.
    void passwordPlaceChanged();
};
