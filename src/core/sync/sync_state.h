#pragma once

#include "core/calendar/calendar_event.h"
#include "core/calendar/event_store.h"
#include "core/store/store_write_batch.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>

// What the last synchronisation left: for each event's identity the
// server's resource and version it matches, and how the event looked then,
// so that a change on either side shows. Kept under "Sync\Items" in the
// store beside the server settings.
struct SyncedItem {
    QString href;     // the resource on the server
    QString etag;     // its version when last seen
    QByteArray hash;  // EventHash of the event as last synced
    // Kept by earlier versions, which unrolled a repeating server event into
    // single events: for each of them the server event's identity. Such a
    // server event is fetched again and kept whole; they go.
    // (Also the event's own identity for a server event that could not be
    // read: it is not fetched again until it changes there.)
    QString master;
};

// Every item by event identity, each held as the one UTF-8 text it is
// stored as, not as four strings: about 200 bytes an item.
class SyncedItems {
public:
    qsizetype size() const { return texts.size(); }
    bool contains(const QString& uid) const { return texts.contains(uid); }
    std::optional<SyncedItem> find(const QString& uid) const;
    SyncedItem value(const QString& uid) const { return find(uid).value_or(SyncedItem()); }
    void insert(const QString& uid, const SyncedItem& item);
    // As kept in the store.
    void insertText(const QString& uid, QByteArrayView text) { texts.insert(uid, text.toByteArray()); }
    void remove(const QString& uid) { texts.remove(uid); }
    void clear() { texts.clear(); }
    void forEach(const std::function<void(const QString& uid, const SyncedItem& item)>& visit) const;

    // An item's fields as views into its kept text, nothing copied: valid
    // until the items change.
    struct View {
        QByteArrayView href, etag, hash, master;
        SyncedItem item() const;
    };
    std::optional<View> view(const QString& uid) const;
    void forEachView(const std::function<void(const QString& uid, const View& item)>& visit) const;

    static QByteArray textOf(const SyncedItem& item);
    static View viewOf(QByteArrayView text);

private:
    QHash<QString, QByteArray> texts;
};

struct SyncState {
    QString address;    // the server address in the settings it was found from
    QString collection; // the calendar there; empty until found
    bool syncCollection = false; // the calendar offers REPORT sync-collection
    QString token;      // sync-collection's token; empty before the first run
    SyncedItems items;
};

// A change of the event that a synchronisation carries, as a short hash:
// of its store record's text (event_record.h), whichever way it is stored.
QByteArray EventHash(const CalendarEvent& event);
// The hash earlier versions kept for an event of the calendar's key layout
// (at the place); an event that still hashes so has not changed since.
QByteArray LegacyEventHash(const EventPlace& place, const CalendarEvent& event);

// The state kept for the address; an empty one when it was kept for
// another (the user chose a new calendar: everything is new to it).
SyncState ReadSyncState(const QString& address);

// Writes items, removes others and moves the token, in one write batch
// (within the caller's transaction when there is one). False when the store
// refused; then nothing of it is kept.
class SyncStateWriter {
public:
    explicit SyncStateWriter(const SyncState& state);
    bool put(const QString& uid, const SyncedItem& item);
    bool remove(const QString& uid);
    bool setToken(const QString& token);
    bool finish();

private:
    bool start();
    const SyncState& state;
    std::optional<StoreWriteBatch> batch;
};
