#include "sync/sync_session.h"

#include "core/platform/clock.h"
#include "core/platform/count_text.h"
#include "core/platform/date_format.h"
#include "core/store/settings_store.h"
#include "core/sync/dav_xml.h"
#include "core/sync/server_object_patch.h"
#include "core/sync/upload_answer.h"
#include "sync/calendar_discovery.h"

#include <utility>

namespace {

constexpr int FetchBatch = 100;
constexpr int ApplyBatch = 1000;
constexpr int InFlight = 6;
constexpr int MostRounds = 3;
constexpr int RecordBatch = 500;
constexpr qsizetype ApplyBytes = 16 << 20;

} // namespace

SyncSession::SyncSession(const SyncSettings& s, const QString& password, QObject* parent, const DavLimits& limits)
    : QObject(parent), settings(s), connection(QUrl(s.url.trimmed()), s.user, password, this, limits)
{
    deadline.setSingleShot(true);
    deadline.setInterval(limits.sessionMs);
    connect(&deadline, &QTimer::timeout, this, &SyncSession::tooLong);
}

SyncSession::~SyncSession()
{
    connection.abortAll();
}

void SyncSession::start()
{
    const QString address = settings.url.trimmed();
    if (const QString problem = InsecureAddressProblem(address); !problem.isEmpty())
        return fail(SyncFailure::Insecure, problem);
    deadline.start();
    state = ReadSyncState(address);
    // A calendar kept on another server (as an older version followed any
    // redirect) is found again on this one.
    if (!state.collection.isEmpty() && SameServer(QUrl(state.collection), QUrl(address)))
        return begin();
    QPointer<SyncSession> alive(this);
    DiscoverCalendars(connection, QUrl(address), [this, alive](const Discovery& discovery) {
        if (!alive || done)
            return;
        if (discovery.failure != SyncFailure::None)
            return fail(discovery.failure, discovery.problem);
        if (discovery.calendars.size() != 1)
            return fail(SyncFailure::NotSetUp,
                        tr("The server holds %1 calendars: choose one in the Synchronisation window.")
                            .arg(discovery.calendars.size()));
        state.collection = discovery.calendars.first().url.toString();
        state.syncCollection = discovery.calendars.first().syncCollection;
        state.token.clear();
        state.items.clear();
        begin();
    });
}

QUrl SyncSession::collectionUrl() const
{
    return CollectionUrl(state.collection);
}

void SyncSession::begin()
{
    // Changes made here while the requests run are found by the next run.
    local = FindLocalChanges(state);
    if (!local)
        return fail(SyncFailure::Store, tr("The calendar could not be read: %1")
                                            .arg(SettingsStore::instance().lastError()));
    if (!KeepRehashedItems(state, *local))
        return fail(SyncFailure::Store, tr("The synchronisation state could not be saved: %1")
                                            .arg(SettingsStore::instance().lastError()));
    changes = std::make_unique<ServerChanges>(state, *local, tally);
    // What an earlier version unrolled is fetched again whole, also where
    // the server would list only what changed.
    if (changes->holdsUnrolledEvents())
        state.token.clear();
    askChanges();
}

void SyncSession::askChanges()
{
    ++round;
    // The listing is read as it arrives, member by member; what is kept
    // without a version is fetched whatever it says.
    toFetch = std::exchange(local->refetch, {});
    deletedHrefs.clear();
    seen.clear();
    listing = std::make_unique<DavXml::MultistatusReader>(
        [this, collection = collectionUrl()](DavXml::Response&& response) { note(collection, response); });
    QPointer<SyncSession> alive(this);
    const auto piece = [this, alive](const QByteArray& bytes) {
        if (alive && !done)
            listing->add(bytes);
    };
    if (state.syncCollection) {
        connection.send("REPORT", collectionUrl(), DavXml::SyncCollection(state.token), CalDavConnection::Headers::atDepth("0"),
                        [this, alive, fromScratch = state.token.isEmpty()](const DavReply& reply) {
                            if (!alive || done)
                                return;
                            // A token the server no longer knows: list everything again.
                            if (!fromScratch && (reply.status == 403 || reply.status == 409 || reply.status == 400)) {
                                state.token.clear();
                                --round;
                                return askChanges();
                            }
                            listed(reply, true, fromScratch);
                        },
                        piece);
    } else {
        connection.send("PROPFIND", collectionUrl(), DavXml::EtagProperties(), CalDavConnection::Headers::atDepth("1"),
                        [this, alive](const DavReply& reply) {
                            if (alive && !done)
                                listed(reply, false, true);
                        },
                        piece);
    }
}

// One member of the listing: fetched when new or changed, deleted when gone.
void SyncSession::note(const QUrl& collection, const DavXml::Response& response)
{
    // Only the collection's own members: what lies elsewhere is not ours to write to.
    const QUrl member = MemberUrl(collection, response.href);
    if (member.isEmpty() || response.collection)
        return;
    if (response.status == 404) {
        deletedHrefs << response.href;
        return;
    }
    const ServerChanges::KnownResource known = changes->known(member.toString());
    // Only the known ones count: the rest have no item here to delete.
    if (!known.key.isEmpty())
        seen.insert(known.key);
    if (known.etag.isEmpty() || known.etag != response.etag)
        toFetch << response.href;
}

void SyncSession::listed(const DavReply& reply, bool bySyncReport, bool everyMember)
{
    const std::unique_ptr<DavXml::MultistatusReader> reader = std::move(listing);
    if (!reply.ok())
        return failWith(reply);
    const DavXml::Multistatus read = reader->finish();
    if (!read.problem.isEmpty())
        return fail(SyncFailure::ServerError,
                    tr("The server's list of changes could not be read: %1").arg(read.problem));
    // Only a listing of every member tells what is gone by what it leaves
    // out; one cut short would delete here what the server merely did not list.
    if (everyMember && !read.cutShort) {
        state.items.forEach([this](const QString&, const SyncedItem& item) {
            // Once for the single events of an unrolled one.
            if (const QString key = HrefKey(item.href); !seen.contains(key)) {
                deletedHrefs << item.href;
                seen.insert(key);
            }
        });
    }
    seen.clear();
    toFetch.removeDuplicates();
    newToken = bySyncReport ? std::optional(read.syncToken) : std::nullopt;
    fetchNext();
}

void SyncSession::fetchNext()
{
    if (toFetch.isEmpty()) {
        if (applyFetched(true))
            upload();
        return;
    }
    const QStringList batch = toFetch.mid(0, FetchBatch);
    toFetch.remove(0, batch.size());
    QPointer<SyncSession> alive(this);
    connection.send("REPORT", collectionUrl(), DavXml::CalendarMultiget(batch), CalDavConnection::Headers::atDepth("1"),
                    [this, alive](const DavReply& reply) {
                        if (!alive || done)
                            return;
                        if (!reply.ok())
                            return failWith(reply);
                        const DavXml::Multistatus got = DavXml::Parse(reply.body);
                        if (!got.problem.isEmpty())
                            return fail(SyncFailure::ServerError,
                                        tr("The server's events could not be read: %1").arg(got.problem));
                        for (const DavXml::Response& response : got.responses) {
                            if (MemberUrl(collectionUrl(), response.href).isEmpty())
                                continue;
                            if (response.status == 404)
                                deletedHrefs << response.href;
                            else if (response.status >= 200 && response.status < 300 && !response.calendarData.isEmpty()) {
                                fetched << FetchedResource{response.href, response.etag, response.calendarData};
                                fetchedBytes += response.calendarData.size();
                            } else { // not given this time: the token stays, so the next run asks again
                                newToken.reset();
                            }
                        }
                        // Applied by count, or sooner when the events are big.
                        if ((fetched.size() >= ApplyBatch || fetchedBytes >= ApplyBytes) && !applyFetched(false))
                            return;
                        fetchNext();
                    });
}

bool SyncSession::applyFetched(bool last)
{
    const QString* token = last && newToken && *newToken != state.token ? &*newToken : nullptr;
    const QStringList deletions = last ? deletedHrefs : QStringList();
    if (fetched.isEmpty() && deletions.isEmpty() && !token)
        return true; // nothing changed there: nothing is written here
    QString problem;
    const bool applied = changes->apply(fetched, deletions, token, &problem);
    fetched.clear();
    fetchedBytes = 0;
    if (last)
        deletedHrefs.clear();
    if (!applied)
        fail(SyncFailure::Store, tr("The server's changes could not be saved: %1").arg(problem));
    return applied;
}

// Turns the local changes into a queue, including those that applying the server's changes left in
// the lists.
void SyncSession::upload()
{
    operations.clear();
    nextOperation = 0;
    for (const QString& uid : std::as_const(local->added))
        operations << Operation{Operation::Kind::Create, uid};
    for (const QString& uid : std::as_const(local->changed))
        operations << Operation{Operation::Kind::Update, uid};
    for (const QString& uid : std::as_const(local->deleted))
        operations << Operation{Operation::Kind::Delete, uid};
    // Emptied so that whatever stands in the lists at the end of the round came from settling
    // refusals and needs another round.
    local->added.clear();
    local->changed.clear();
    local->deleted.clear();
    sendNext();
}

void SyncSession::sendNext()
{
    if (done)
        return;
    while (connection.inFlight() < InFlight && nextOperation < operations.size()) {
        const Operation operation = operations[nextOperation++];
        const SyncedItem item = state.items.value(operation.uid);
        if (operation.kind == Operation::Kind::Create)
            send(operation, ResourceUrl(collectionUrl(), operation.uid),
                 IcalendarObjectOf(local->events.value(operation.uid), Clock::now()));
        else if (operation.kind == Operation::Kind::Update)
            sendPatched(operation, MemberUrl(collectionUrl(), item.href), item.etag.toUtf8());
        else
            send(operation, MemberUrl(collectionUrl(), item.href), {}, item.etag.toUtf8());
    }
    if (connection.inFlight() > 0 || settling > 0 || nextOperation < operations.size())
        return;
    if (!flushRecords())
        return fail(SyncFailure::Store, tr("The synchronisation state could not be saved: %1")
                                            .arg(SettingsStore::instance().lastError()));
    // Conflicts leave copies to send; sync-collection lists our own uploads
    // once, so that the next run starts from after them.
    const bool more = !local->added.isEmpty() || !local->changed.isEmpty() || !local->deleted.isEmpty();
    const bool uploaded = !operations.isEmpty();
    if (round < MostRounds && (more || (uploaded && state.syncCollection)))
        return askChanges();
    succeed();
}

// PUT (new: If-None-Match, else If-Match the version) or DELETE (no body).
void SyncSession::send(const Operation& operation, const QUrl& url, const QByteArray& body, const QByteArray& etag)
{
    CalDavConnection::Headers headers;
    headers.ifMatch = etag;
    headers.ifNoneMatch = operation.kind == Operation::Kind::Create;
    const bool deletion = operation.kind == Operation::Kind::Delete;
    if (!deletion)
        headers.contentType = "text/calendar; charset=utf-8";
    QPointer<SyncSession> alive(this);
    connection.send(deletion ? "DELETE" : "PUT", url, body, headers, [this, alive, operation, url](const DavReply& reply) {
        if (alive && !done)
            sent(operation, url, reply);
    });
}

// A changed event goes back as the object the server holds with our
// changes patched in (server_object_patch.h), so what other programs wrote
// there stays. Should the object have changed since, the PUT's If-Match
// fails and the change is settled as a conflict.
void SyncSession::sendPatched(const Operation& operation, const QUrl& url, const QByteArray& etag)
{
    QPointer<SyncSession> alive(this);
    connection.send("GET", url, {}, {}, [this, alive, operation, url, etag](const DavReply& reply) {
        if (!alive || done)
            return;
        if (reply.status == 404)
            return settleWith(operation, url, reply);
        if (!reply.ok())
            return failWith(reply);
        const CalendarEvent& event = local->events.value(operation.uid);
        const QDateTime now = Clock::now();
        send(operation, url,
             PatchServerObject(reply.body, url.toString(), event, now).value_or(IcalendarObjectOf(event, now)), etag);
        sendNext();
    });
}

void SyncSession::sent(const Operation& operation, const QUrl& url, const DavReply& reply)
{
    const bool deletion = operation.kind == Operation::Kind::Delete;
    const UploadAnswer answer = ReadUploadAnswer(reply.status, reply.etag, reply.body, deletion);
    switch (answer.outcome) {
    case UploadAnswer::Outcome::Conflict:
        settleConflict(operation, url);
        break;
    case UploadAnswer::Outcome::Refused:
        tally.refuse(answer.reason); // no deletion there
        break;
    case UploadAnswer::Outcome::Stored:
        // Without its version the next run could not tell it from a change there.
        if (!deletion && answer.etag.isEmpty())
            return fetchVersion(operation, url);
        if (!recordSent(operation, url, answer.etag))
            return;
        break;
    case UploadAnswer::Outcome::Failed:
        flushRecords();
        return failWith(reply);
    }
    sendNext();
}

// A server that stored the upload without saying its version is asked for it.
void SyncSession::fetchVersion(const Operation& operation, const QUrl& url)
{
    QPointer<SyncSession> alive(this);
    connection.send("PROPFIND", url, DavXml::EtagProperties(), CalDavConnection::Headers::atDepth("0"),
                    [this, alive, operation, url](const DavReply& reply) {
                        if (!alive || done)
                            return;
                        if (reply.status == 0 || reply.failure == SyncFailure::WrongPassword)
                            return failWith(reply);
                        QString etag;
                        if (reply.status == 207) {
                            for (const DavXml::Response& response : DavXml::Parse(reply.body).responses) {
                                if (response.status >= 200 && response.status < 300 && !response.etag.isEmpty())
                                    etag = response.etag;
                            }
                        }
                        if (etag.isEmpty())
                            tally.refuse(tr("the server took it but shows no version of it"));
                        else if (!recordSent(operation, url, etag))
                            return;
                        sendNext();
                    });
}

bool SyncSession::recordSent(const Operation& operation, const QUrl& url, const QString& etag)
{
    ++tally.sent;
    if (operation.kind == Operation::Kind::Delete) {
        state.items.remove(operation.uid);
        records << std::pair(operation.uid, std::nullopt);
    } else {
        const SyncedItem item{url.path(QUrl::FullyEncoded), etag, local->hashOf(operation.uid), {}};
        changes->noteSent(operation.uid, item);
        records << std::pair(operation.uid, std::optional(item));
    }
    if (records.size() < RecordBatch || flushRecords())
        return true;
    fail(SyncFailure::Store, tr("The synchronisation state could not be saved: %1")
                                 .arg(SettingsStore::instance().lastError()));
    return false;
}

// The server refused a change because its version changed meanwhile: its
// version is fetched and settled like any server change (a conflict when
// ours differs; for a delete, the server's version comes back).
void SyncSession::settleConflict(const Operation& operation, const QUrl& url)
{
    ++settling;
    QPointer<SyncSession> alive(this);
    connection.send("GET", url, {}, {}, [this, alive, operation, url](const DavReply& reply) {
        if (!alive || done)
            return;
        --settling;
        settleWith(operation, url, reply);
    });
}

void SyncSession::settleWith(const Operation& operation, const QUrl& url, const DavReply& reply)
{
    if (!flushRecords())
        return fail(SyncFailure::Store, SettingsStore::instance().lastError());
    QString problem;
    bool applied = true;
    if (reply.ok()) {
        applied = changes->apply({{url.path(QUrl::FullyEncoded), reply.etag, reply.body}}, {}, nullptr, &problem);
    } else if (reply.status == 404) {
        // Deleted there meanwhile: ours goes again as new.
        applied = changes->apply({}, {url.path(QUrl::FullyEncoded)}, nullptr, &problem);
        if (operation.kind != Operation::Kind::Delete)
            local->added.insert(operation.uid);
    } else {
        return failWith(reply);
    }
    if (!applied)
        return fail(SyncFailure::Store, tr("The server's changes could not be saved: %1").arg(problem));
    sendNext();
}

// Writes the waiting records in one transaction; an entry without an item removes that uid. With
// nothing waiting it succeeds without opening a transaction.
bool SyncSession::flushRecords()
{
    if (records.isEmpty())
        return true;
    SettingsStore& store = SettingsStore::instance();
    const CallerTellsStoreFailures toldByCaller(store);
    StoreTransaction transaction(store);
    SyncStateWriter stateWriter(state);
    bool ok = true;
    for (const auto& [uid, item] : std::as_const(records))
        ok = ok && (item ? stateWriter.put(uid, *item) : stateWriter.remove(uid));
    records.clear();
    // The commit comes last and is reached only if every record and the writer's finish succeeded.
    // The queue is already empty by then, so a failed flush is not tried again.
    return stateWriter.finish() && ok && transaction.commit();
}

// A reply that is no success: its own failure, else the server's.
void SyncSession::failWith(const DavReply& reply)
{
    fail(reply.failure == SyncFailure::None ? SyncFailure::ServerError : reply.failure, reply.problem);
}

// What is applied and sent stays; the next run goes on from there.
void SyncSession::tooLong()
{
    if (done)
        return;
    flushRecords();
    fail(SyncFailure::Unreachable,
         tr("The synchronisation with %1 was stopped after %2: the server answers too slowly. What "
                        "arrived is kept; the next run goes on from there.")
             .arg(QUrl(settings.url.trimmed()).host(), DurationText(deadline.interval())));
}

void SyncSession::fail(SyncFailure failure, const QString& problem)
{
    if (done)
        return;
    // Set before aborting, so that a handler called by the abort sees the run as ended and
    // finished() is emitted only once.
    done = true;
    connection.abortAll();
    emit finished(failure, problem);
}

void SyncSession::succeed()
{
    if (done)
        return;
    done = true;
    QString line = tr("Synchronised %1: %2 sent, %3 received, %4")
                       .arg(FormatDateTime(QStringLiteral("t"), Clock::now()))
                       .arg(tally.sent)
                       .arg(tally.received)
                       .arg(CountOf(tally.conflicts, tr("1 conflict"), tr("%n conflicts", nullptr, tally.conflicts)));
    if (tally.skipped > 0)
        line += tr(", %1 not taken (unreadable, or of a kind the calendar cannot keep)").arg(tally.skipped);
    if (tally.refused > 0)
        line += tr(", %1 not sent (the server refused: %2)")
                    .arg(tally.refused)
                    .arg(tally.refusals.join(QStringLiteral("; ")));
    emit finished(tally.refused > 0 ? SyncFailure::Refused : SyncFailure::None, line);
}
