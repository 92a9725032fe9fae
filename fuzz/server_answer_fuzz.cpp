// Feeds arbitrary bytes to what a synchronisation reads of a calendar
// server: as a multistatus (discovery, listing, multiget, upload answer),
// read whole and as it arrives in pieces, and as calendar-data applied to
// the calendar and its sync state. Checks that nothing crashes or hangs,
// that both readings of a readable listing agree, and that what the server
// sent is applied without the store refusing it, as no change made here.
#include "fuzz_home.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "core/sync/dav_xml.h"
#include "core/sync/local_changes.h"
#include "core/sync/server_changes.h"
#include "core/sync/sync_settings.h"
#include "core/sync/upload_answer.h"

#include <QUrl>

#include <cstdio>
#include <cstdlib>

namespace {

const QUrl Collection(QStringLiteral("http://localhost:5232/alice/cal/"));

void fail(const char* what)
{
    std::fprintf(stderr, "server answer: %s\n", what);
    std::abort();
}

bool sameResponse(const DavXml::Response& one, const DavXml::Response& other)
{
    return one.href == other.href && one.status == other.status && one.etag == other.etag
        && one.calendarData == other.calendarData && one.collection == other.collection
        && one.calendar == other.calendar && one.holdsEvents == other.holdsEvents
        && one.displayName == other.displayName && one.principal == other.principal
        && one.calendarHome == other.calendarHome && one.syncCollection == other.syncCollection
        && one.syncToken == other.syncToken && one.condition == other.condition
        && one.description == other.description;
}

// The listing as it arrives, in pieces of a size the bytes choose, as the
// session reads it.
DavXml::Multistatus readInPieces(const QByteArray& bytes, QList<DavXml::Response>& each)
{
    DavXml::MultistatusReader reader([&each](DavXml::Response&& response) { each << std::move(response); });
    const qsizetype piece = 1 + bytes.size() % 61;
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        reader.add(bytes.mid(at, piece));
    return reader.finish();
}

// What discovery and the session make of the addresses a server names.
void followAddresses(const DavXml::Response& response)
{
    for (const QString& href : {response.href, response.principal, response.calendarHome}) {
        const QUrl resolved = Collection.resolved(QUrl(href));
        SameServer(resolved, Collection);
        InsecureAddressProblem(resolved.toString(QUrl::FullyEncoded));
        const QUrl member = MemberUrl(Collection, href);
        if (!member.isEmpty() && !SameServer(member, Collection))
            fail("a member on another server");
        HrefKey(href);
    }
}

// Applies the resources as a first synchronisation into an empty calendar
// would, then again over what the first made (the same resources listed
// again); the store must take both, and what was received is no change
// here to send back.
void applyResources(const QList<FetchedResource>& fetched, const QStringList& deleted)
{
    StoreKey root;
    if (!root.openKey(StoreKeys::SettingsRoot, true))
        fail("the settings root could not be made");
    root.deleteKey(StoreKeys::SettingsRoot + QStringLiteral("Events"));
    root.deleteKey(StoreKeys::SettingsRoot + StoreKeys::Sync);

    SyncState state;
    state.address = Collection.toString();
    state.collection = Collection.toString();
    for (int run = 0; run < 2; ++run) {
        std::optional<LocalChanges> local = FindLocalChanges(state);
        if (!local)
            fail("the calendar could not be read");
        SyncCounts counts;
        ServerChanges changes(state, *local, counts);
        const QString token = QStringLiteral("token");
        QString problem;
        if (!changes.apply(fetched, deleted, &token, &problem))
            fail(qPrintable(QStringLiteral("the store refused the server's events: ") + problem));
        for (const FetchedResource& resource : fetched)
            changes.known(resource.href);
    }
    const std::optional<LocalChanges> after = FindLocalChanges(state);
    if (!after)
        fail("the calendar could not be read after the server's events");
    if (!after->added.isEmpty() || !after->changed.isEmpty() || !after->deleted.isEmpty())
        fail("an event received from the server would be sent back");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartInFuzzHome(argc, argv);
    if (!SettingsStore::instance().isOpen())
        fail("the store did not open");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const DavXml::Multistatus whole = DavXml::Parse(bytes);
    QList<DavXml::Response> each;
    const DavXml::Multistatus streamed = readInPieces(bytes, each);
    // Only where both read it: Qt's reader misses some faults of form (a
    // "]]>" in text) when the bytes come cut inside them.
    if (whole.problem.isEmpty() && streamed.problem.isEmpty()) {
        if (whole.responses.size() != each.size() || whole.syncToken != streamed.syncToken)
            fail("the listing read whole and read as it arrives differ");
        for (qsizetype i = 0; i < each.size(); ++i) {
            if (!sameResponse(whole.responses[i], each[i]))
                fail("a response read whole and read as it arrives differ");
        }
    }
    DavXml::ErrorCondition(bytes);
    const int status = 100 + int(size % 500);
    ReadUploadAnswer(status, QStringLiteral("\"1\""), bytes, size % 2 == 0);

    QList<FetchedResource> fetched;
    QStringList deleted;
    for (const DavXml::Response& response : whole.responses) {
        followAddresses(response);
        if (MemberUrl(Collection, response.href).isEmpty())
            continue;
        if (response.status == 404)
            deleted << response.href;
        else if (!response.calendarData.isEmpty())
            fetched << FetchedResource{response.href, response.etag, response.calendarData};
    }
    // No multistatus: the bytes as the body of one resource fetched alone
    // (as a conflict's GET answer is).
    if (!whole.problem.isEmpty())
        fetched << FetchedResource{QStringLiteral("/alice/cal/one.ics"), QStringLiteral("\"1\""), bytes};
    applyResources(fetched, deleted);
    return 0;
}
