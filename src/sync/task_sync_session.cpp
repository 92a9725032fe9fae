/*
 * Synchronises each linked task list with its to-do collection on the CalDAV server, one list at a
 * time. For a list, the members' ETags are listed, new and changed to-dos are fetched in batches,
 * and PlanTaskSync() compares the list's file, the state of the last run and the server's to-dos.
 * The plan then goes to the file, to the store and last, one upload after another, to the server.
 * Control passes from step to step through the reply callbacks, and the members describing the
 * current list are reused, so two lists can't overlap. A list ends in listDone() or skipList(),
 * the whole run in succeed() or fail(), which set done and emit finished.
 */
#include "sync/task_sync_session.h"

#include "core/platform/clock.h"
#include "core/platform/date_format.h"
#include "core/store/settings_store.h"
#include "core/sync/dav_xml.h"
#include "core/sync/task_todo.h"
#include "core/sync/upload_answer.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QPointer>
#include <QUuid>

namespace {

// Hrefs asked for in one multiget: 250 changed to-dos take three requests, of 100, 100 and 50.
constexpr int FetchBatch = 100;
// How often one list may be started in a run, the first time included, so that a collection that
// keeps changing can't hold the run forever.
constexpr int MostRounds = 3;

} // namespace

TaskSyncSession::TaskSyncSession(const SyncSettings& s, const QString& password, QObject* parent,
                                 const DavLimits& limits)
    : QObject(parent), settings(s), connection(QUrl(s.url.trimmed()), s.user, password, this, limits)
{
}

TaskSyncSession::~TaskSyncSession()
{
    connection.abortAll();
}

void TaskSyncSession::start()
{
    // The links are read once, and nextLink walks through that reading. With no links, or when
    // every list is skipped before a request, finished is emitted from inside start(), so it must
    // be connected before the call.
    links = ReadTaskListLinks();
    nextLink = 0;
    nextList();
}

QUrl TaskSyncSession::collectionUrl() const
{
    return CollectionUrl(link.collection);
}

void TaskSyncSession::nextList()
{
    if (done)
        return;
    if (nextLink >= links.size())
        return succeed();
    link = links[nextLink++];
    // Rounds count per list: one list's conflicts don't use up the restarts of the next.
    round = 0;
    // The password goes to the server it was given for, and nowhere else.
    const QString problem = InsecureAddressProblem(link.collection);
    if (!problem.isEmpty())
        return skipList(problem);
    if (!SameServer(QUrl(link.collection), QUrl(settings.url.trimmed())))
        return skipList(tr("its task collection %1 is not on the calendar server %2")
                            .arg(link.collection, ServerOf(settings.url)));
    startList();
}

void TaskSyncSession::startList()
{
    ++round;
    // Cleared for each round, else one conflict would restart the list until the rounds ran out
    // even when the later rounds had none.
    again = false;
    const QString file = TaskListFile(link.list);
    // A list deleted is not a list emptied: nothing is deleted there, and it
    // is no longer synchronised.
    if (!QFileInfo::exists(file)) {
        // An empty collection in place of the old one removes the link.
        if (!LinkTaskList(link.list, {}))
            return fail(SyncFailure::Store, tr("The synchronisation state could not be saved: %1")
                                                .arg(SettingsStore::instance().lastError()));
        notes << tr("%1 is no longer synchronised: the list was deleted").arg(link.list);
        return nextList();
    }
    const TaskListRead read = ReadTaskList(file);
    // An unreadable file skips the list. Taken as empty, it would look as if every task had been
    // deleted here.
    if (!read)
        return skipList(read.failure);
    // File and state are read afresh in each round, since the round before may have written both
    // in compare() and sent().
    local = read.tasks;
    synced = ReadSyncedTasks(link.list);
    // Left over from the round before, these would give the same to-do twice.
    server.clear();
    toFetch.clear();
    // The reply comes later from the event loop, when the session may be deleted or ended; the
    // callback checks both before it touches a member.
    QPointer<TaskSyncSession> alive(this);
    connection.send("PROPFIND", collectionUrl(), DavXml::EtagProperties(), CalDavConnection::Headers::atDepth("1"),
                    [this, alive](const DavReply& reply) {
                        if (alive && !done)
                            listed(reply);
                    });
}

// A collection gone or refused leaves its list for the next run; a refused
// password or a server out of reach ends the run.
void TaskSyncSession::failWith(const DavReply& reply)
{
    // Either way this has already moved on to the next list or ended the run, so callers return
    // right after it.
    if (reply.failure == SyncFailure::WrongPassword || reply.failure == SyncFailure::Unreachable
        || reply.failure == SyncFailure::Insecure)
        return fail(reply.failure, reply.problem);
    skipList(reply.problem.isEmpty() ? StatusProblem(reply.status, collectionUrl()) : reply.problem);
}

void TaskSyncSession::listed(const DavReply& reply)
{
    if (!reply.ok())
        return failWith(reply);
    const DavXml::Multistatus read = DavXml::Parse(reply.body);
    if (!read.problem.isEmpty())
        return skipList(tr("the server's list of to-dos could not be read: %1").arg(read.problem));
    // Maps each known href to its position in synced, which stays unchanged until the list is
    // started again.
    QHash<QString, qsizetype> syncedByHref;
    for (qsizetype i = 0; i < synced.size(); ++i)
        syncedByHref.insert(HrefKey(synced[i].href), i);
    // An answer without the collection itself is of a collection gone (xandikos
    // answers so): its list is not emptied.
    bool collectionThere = false;
    // Servers may name the collection with or without the closing slash; without it, both
    // spellings give the same key.
    const auto pathKey = [](const QString& path) {
        QString key = HrefKey(path);
        while (key.endsWith(QLatin1Char('/')))
            key.chop(1);
        return key;
    };
    const QString collectionKey = pathKey(collectionUrl().path());
    QSet<QString> named; // the members the listing names, by HrefKey
    for (const DavXml::Response& response : read.responses) {
        // An href may be a bare path or a full address, so it is resolved against the collection
        // before the paths are compared.
        const bool itself = pathKey(collectionUrl().resolved(QUrl(response.href)).path()) == collectionKey;
        collectionThere = collectionThere || (itself && response.status >= 200 && response.status < 300);
        // What is skipped here doesn't reach server, and a synchronised task missing there after a
        // whole listing counts as deleted on the server.
        if (MemberUrl(collectionUrl(), response.href).isEmpty() || response.collection || response.status == 404)
            continue;
        named.insert(HrefKey(response.href));
        const auto known = syncedByHref.constFind(HrefKey(response.href));
        // With the ETag unchanged, the stored copy stands for the server's and nothing is fetched:
        // stored "a1" and listed "a1" reuses it, while "a2" fetches. A member listed without an
        // ETag can't be shown unchanged, so it is fetched too.
        if (known != syncedByHref.cend() && !response.etag.isEmpty() && synced[*known].etag == response.etag) {
            const SyncedTask& item = synced[*known];
            server << ServerTodo{item.href, item.etag, item.uid, item.task, item.object};
        } else {
            toFetch << response.href;
        }
    }
    if (!collectionThere)
        return skipList(tr("its task collection %1 is not on the server any more").arg(link.collection));
    // A listing cut short tells nothing of the to-dos it did not reach: they
    // stay as last synchronised, not deleted here.
    if (read.cutShort)
        for (const SyncedTask& item : std::as_const(synced))
            if (!named.contains(HrefKey(item.href)))
                server << ServerTodo{item.href, item.etag, item.uid, item.task, item.object};
    fetchNext();
}

void TaskSyncSession::fetchNext()
{
    // Reached at once when nothing changed, otherwise after the last batch; only then is server
    // complete enough to compare.
    if (toFetch.isEmpty())
        return compare();
    const QStringList batch = toFetch.mid(0, FetchBatch);
    // Taken out before the request, so each href is asked for once in a round even if the server
    // leaves it out of its answer; otherwise the fetching might not end.
    toFetch.remove(0, batch.size());
    QPointer<TaskSyncSession> alive(this);
    connection.send("REPORT", collectionUrl(), DavXml::CalendarMultiget(batch), CalDavConnection::Headers::atDepth("1"),
                    [this, alive, batch](const DavReply& reply) {
                        if (!alive || done)
                            return;
                        if (!reply.ok())
                            return failWith(reply);
                        const DavXml::Multistatus got = DavXml::Parse(reply.body);
                        if (!got.problem.isEmpty())
                            return skipList(tr("the server's to-dos could not be read: %1").arg(got.problem));
                        QHash<QString, QString> syncedHref; // the state's spelling of each href
                        for (const SyncedTask& item : std::as_const(synced))
                            syncedHref.insert(HrefKey(item.href), item.href);
                        QSet<QString> given; // read, or gone (404)
                        for (const DavXml::Response& response : got.responses) {
                            if (MemberUrl(collectionUrl(), response.href).isEmpty())
                                continue;
                            // Gone between the listing and this request: marked as given but not
                            // added to server, so the loop below doesn't bring it back and it
                            // counts as deleted there.
                            if (response.status == 404)
                                given.insert(HrefKey(response.href));
                            if (response.status < 200 || response.status >= 300)
                                continue;
                            // Events of a collection that keeps both are not the list's.
                            const std::optional<Todo> todo = ReadTodo(response.calendarData);
                            if (!todo)
                                continue;
                            given.insert(HrefKey(response.href));
                            const QString href = syncedHref.value(HrefKey(response.href), response.href);
                            // The state knows a task by its identity: a to-do without
                            // one, or with another's, is known by its resource.
                            const bool taken = std::any_of(server.cbegin(), server.cend(), [&](const ServerTodo& other) {
                                return other.uid == todo->uid;
                            });
                            server << ServerTodo{href, response.etag, todo->uid.isEmpty() || taken ? href : todo->uid,
                                                 todo->task, response.calendarData};
                        }
                        // A to-do synchronised before that the server did not give
                        // (refused, unreadable, left out) is not deleted there: it
                        // stays as last synchronised, and the next run asks again.
                        QSet<QString> asked;
                        for (const QString& href : batch)
                            asked.insert(HrefKey(href));
                        for (const SyncedTask& item : std::as_const(synced))
                            if (asked.contains(HrefKey(item.href)) && !given.contains(HrefKey(item.href)))
                                server << ServerTodo{item.href, item.etag, item.uid, item.task, item.object};
                        fetchNext();
                    });
}

void TaskSyncSession::compare()
{
    // The three sides are the file, the last common state and the server; the function passed in
    // supplies new UUIDs without braces.
    plan = PlanTaskSync(local, synced, server, [] { return QUuid::createUuid().toString(QUuid::WithoutBraces); });
    const QString file = TaskListFile(link.list);
    if (plan.listChanged) {
        // Written by the user (or another program) since it was read: the
        // next run compares that.
        const TaskListRead now = ReadTaskList(file);
        if (!now || now.tasks != local)
            return skipList(tr("it changed while it was being synchronised"));
        // The file is written before the state. The other way round, a failed write would leave
        // tasks recorded as synchronised that the list doesn't have.
        if (const Outcome written = WriteTaskList(file, plan.tasks); !written)
            return skipList(written.failure);
    }
    {
        const CallerTellsStoreFailures toldByCaller(SettingsStore::instance());
        if (!WriteSyncedTasks(link.list, plan.settled, plan.forgotten))
            return fail(SyncFailure::Store, tr("The synchronisation state could not be saved: %1")
                                                .arg(SettingsStore::instance().lastError()));
    }
    // Added up over all lists and rounds, and only once file and state are both written.
    tally.received += plan.received;
    tally.conflicts += plan.conflicts;
    nextUpload = 0;
    sendNext();
}

void TaskSyncSession::sendNext()
{
    if (done)
        return;
    if (nextUpload >= plan.uploads.size())
        return listDone();
    // Copied, because the callback needs it after this call returns. The index moves on before the
    // request, so an upload is tried once per round whatever its outcome.
    const TaskSyncPlan::Upload upload = plan.uploads[nextUpload++];
    using Kind = TaskSyncPlan::Upload::Kind;
    // An upload without an href has no resource on the server yet, so its address is made from the
    // UID.
    const QUrl url = upload.href.isEmpty()
                       ? ResourceUrl(collectionUrl(), upload.uid)
                       : MemberUrl(collectionUrl(), upload.href);
    if (url.isEmpty())
        return sendNext();
    CalDavConnection::Headers headers;
    QByteArray body;
    const QDateTime now = Clock::now();
    switch (upload.kind) {
    case Kind::Create:
        // The PUT succeeds only if nothing is at that address yet, so another to-do there isn't
        // overwritten.
        headers.ifNoneMatch = true;
        body = NewTodoObject(upload.uid, upload.to, now);
        break;
    case Kind::Update:
        // The ETag of the version compared: if the server's has changed since, it answers 412 and
        // the list is compared again instead of overwriting it.
        headers.ifMatch = upload.etag.toUtf8();
        body = PatchedTodoObject(upload.object, upload.uid, upload.from, upload.to, now).value_or(QByteArray());
        break;
    case Kind::Delete:
        headers.ifMatch = upload.etag.toUtf8();
        break;
    }
    if (upload.kind != Kind::Delete) {
        if (body.isEmpty())
            return sendNext(); // nothing readable to patch: the next run fetches it again
        headers.contentType = "text/calendar; charset=utf-8";
    }
    QPointer<TaskSyncSession> alive(this);
    // The body is kept for sent(), which stores it as the object of the new state.
    connection.send(upload.kind == Kind::Delete ? "DELETE" : "PUT", url, body, headers,
                    [this, alive, upload, url, body](const DavReply& reply) {
                        if (alive && !done)
                            sent(upload, url, body, reply);
                    });
}

void TaskSyncSession::sent(const TaskSyncPlan::Upload& upload, const QUrl& url, const QByteArray& body,
                           const DavReply& reply)
{
    const bool deletion = upload.kind == TaskSyncPlan::Upload::Kind::Delete;
    const UploadAnswer answer = ReadUploadAnswer(reply.status, reply.etag, reply.body, deletion);
    switch (answer.outcome) {
    case UploadAnswer::Outcome::Conflict:
        // Only noted here: the remaining uploads still go out, and listDone() restarts the list
        // once for all conflicts.
        again = true; // the list starts over with the server's version
        break;
    case UploadAnswer::Outcome::Refused:
        // Nothing is recorded, so the change still differs from the state and is found again by
        // the next run.
        tally.refuse(answer.reason);
        break;
    case UploadAnswer::Outcome::Stored: {
        ++tally.sent;
        // Without its version the next run fetches it once and finds it the same.
        const CallerTellsStoreFailures toldByCaller(SettingsStore::instance());
        // Recorded after each upload rather than at the end, so a run broken off later doesn't
        // forget what the server already took. A deletion forgets the UID; a PUT stores the
        // encoded path, the new ETag, the task and the object sent.
        const bool kept = deletion ? WriteSyncedTasks(link.list, {}, {upload.uid})
                                   : WriteSyncedTasks(link.list, {{upload.uid, url.path(QUrl::FullyEncoded),
                                                                   answer.etag, upload.to, body}});
        if (!kept)
            return fail(SyncFailure::Store, tr("The synchronisation state could not be saved: %1")
                                                .arg(SettingsStore::instance().lastError()));
        break;
    }
    case UploadAnswer::Outcome::Failed:
        return failWith(reply);
    }
    sendNext();
}

void TaskSyncSession::listDone()
{
    // With a conflict in every round, rounds 1 and 2 start the list again, and after round 3 the
    // test 3 < 3 fails and the rest waits for the next run.
    if (again && round < MostRounds)
        return startList();
    nextList();
}

void TaskSyncSession::skipList(const QString& problem)
{
    // The problem is kept for the result line and the other lists still get their turn.
    problems << tr("%1 (%2)").arg(link.list, problem);
    nextList();
}

void TaskSyncSession::fail(SyncFailure failure, const QString& problem)
{
    if (done)
        return;
    // Set before the requests are aborted, so that a reply arriving because of the abort is
    // ignored by its callback.
    done = true;
    connection.abortAll();
    emit finished(failure, problem);
}

void TaskSyncSession::succeed()
{
    if (done)
        return;
    done = true;
    const int conflicts = tally.conflicts;
    // tr() fills in %n from the count and arg() the other two; the separate texts give "1
    // conflict" but "2 conflicts" even without a translation.
    QString line = (conflicts == 1 ? tr("Task lists: %1 sent, %2 received, %n conflict", nullptr, conflicts)
                                   : tr("Task lists: %1 sent, %2 received, %n conflicts", nullptr, conflicts))
                       .arg(tally.sent)
                       .arg(tally.received);
    for (const QString& note : std::as_const(notes))
        line += QStringLiteral("; ") + note;
    if (!problems.isEmpty())
        line += tr("; not synchronised: %1").arg(problems.join(QStringLiteral("; ")));
    if (tally.refused > 0)
        line += tr("; %1 not sent (the server refused: %2)").arg(tally.refused).arg(tally.refusals.join(QStringLiteral("; ")));
    // One skipped list or refused upload makes the result Refused, though the line still tells
    // what was sent and received elsewhere. A list unlinked because it was deleted is only a note
    // and leaves the result None. The signal comes last, so no member is used after a receiver has
    // reacted.
    emit finished(tally.refused > 0 || !problems.isEmpty() ? SyncFailure::Refused : SyncFailure::None, line);
}
