#pragma once

#include "core/files/ical_export.h"
#include "core/sync/dav_xml.h"
#include "core/sync/server_changes.h"
#include "core/sync/sync_control.h"
#include "sync/caldav_connection.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <memory>
#include <optional>

// One synchronisation of the calendar's events with a calendar collection
// on a CalDAV server, on the event loop:
// 1. the collection: known from the last run, else found from the address;
// 2. what changed there: REPORT sync-collection from the last token (RFC
//    6578) when the calendar offers it, else PROPFIND Depth 1 of every ETag;
//    a listing of every member (no token, or by ETags) that the server gave
//    whole also tells what was deleted there, by what it leaves out;
// 3. the changed resources fetched by calendar-multiget, 100 at a time, and
//    applied (ServerChanges) a thousand per store transaction; the token
//    moves with the last of them, so an interrupted run starts over from the
//    old one and loses nothing (as does one the server did not give whole);
// 4. what changed here sent: PUT with If-None-Match: * (new); for a changed
//    one the server's object fetched, patched with only what changed here
//    and PUT with If-Match; DELETE with If-Match; a 412 (the server changed
//    meanwhile) fetches the server's version and settles it as a conflict;
//    an upload the server refuses (also inside a 207) stays a change here,
//    told with the server's reason; one stored without its ETag is asked
//    for it;
// 5. with sync-collection, the listing once more, so that the next run does
//    not see our own uploads as changes.
class SyncSession : public QObject {
    Q_OBJECT
public:
    SyncSession(const SyncSettings& settings, const QString& password, QObject* parent = nullptr,
                const DavLimits& limits = {});
    ~SyncSession() override;

    // Deleting the session ends the requests running; what is applied stays,
    // the rest waits for the next run.
    void start();
    const SyncCounts& counts() const { return tally; }
    int requests() const { return connection.requestsSent(); }

signals:
    // The result line, or why it failed.
    void finished(SyncFailure failure, const QString& result);

private:
    struct Operation {
        enum class Kind { Create, Update, Delete } kind;
        QString uid;
    };

    void begin();
    void askChanges();
    void note(const QUrl& collection, const DavXml::Response& response);
    void listed(const DavReply& reply, bool bySyncReport, bool everyMember);
    void fetchNext();
    bool applyFetched(bool last);
    void upload();
    void sendNext();
    void send(const Operation& operation, const QUrl& url, const QByteArray& body, const QByteArray& etag = {});
    void sendPatched(const Operation& operation, const QUrl& url, const QByteArray& etag);
    void sent(const Operation& operation, const QUrl& url, const DavReply& reply);
    void fetchVersion(const Operation& operation, const QUrl& url);
    bool recordSent(const Operation& operation, const QUrl& url, const QString& etag);
    void settleConflict(const Operation& operation, const QUrl& url);
    void settleWith(const Operation& operation, const QUrl& url, const DavReply& reply);
    bool flushRecords();
    QUrl collectionUrl() const;
    void fail(SyncFailure failure, const QString& problem);
    void failWith(const DavReply& reply);
    void succeed();

    void tooLong();

    SyncSettings settings;
    CalDavConnection connection;
    QTimer deadline; // a run that never ends would hold back every later one
    SyncState state;
    std::optional<LocalChanges> local;
    std::unique_ptr<ServerChanges> changes;
    SyncCounts tally;
    int round = 0;
    bool done = false;

    std::unique_ptr<DavXml::MultistatusReader> listing; // the answer being read
    QSet<QString> seen; // the listing's known members, by HrefKey
    QStringList toFetch;
    QStringList deletedHrefs;
    std::optional<QString> newToken;
    QList<FetchedResource> fetched;
    qsizetype fetchedBytes = 0;

    QList<Operation> operations;
    qsizetype nextOperation = 0;
    int settling = 0; // 412s being fetched and settled
    QList<std::pair<QString, std::optional<SyncedItem>>> records; // uploads not yet in the store
};
