#pragma once

#include <QObject>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

// Tells the windows that the store changed: after each committed write of
// this process, and when a check finds another process's commit.
class StoreNotifier : public QObject {
    Q_OBJECT
signals:
    void changed();
    // Only another process's commit, found by a check, just before changed().
    void changedOutside();
};

// The hierarchical key/value store of text values that holds every setting,
// event, holiday and alarm: one SQLite file with one connection per process.
// Key and value names compare without regard to ASCII case and keep the case
// they were created with; paths use the backslash as separator, and a leading
// backslash means the same as none. Subkeys enumerate by name, values in the
// order they were created. The empty value name is the key's default value.
//
// Reads outside a transaction share one read transaction until the program
// next waits for events or writes (a window's redraw reads dozens of values:
// one lock, one consistent view). Every write runs in a write transaction of its own
// (or the caller's StoreTransaction) and is durable, power cut included, once
// it has committed.
//
// The connection and its transactions belong to the thread that opened the
// store: a debug build stops with a message when another thread uses it
// (a worker hands what it made to the opening thread, which writes it).
class SettingsStore {
public:
    using KeyId = long long;
    static constexpr KeyId RootKey = 0;

    explicit SettingsStore(const QString& filePath);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The process's store "settings.db" in the user's data folder, opened on
    // first use, with failed writes reported to the user (ReportStoreFailures).
    static SettingsStore& instance();
    // Closes the process's store; the next instance() opens it again (tests
    // point CHRONELLA_HOME elsewhere in between).
    static void closeInstance();

    bool isOpen() const { return db != nullptr; }
    // Open for reading only (a read-only file or folder); the reason says why.
    bool isReadOnly() const { return !readOnlyReason.isEmpty(); }
    QString whyReadOnly() const { return readOnlyReason; }
    QString filePath() const { return path; }
    // Why the last operation failed, in words for the user.
    QString lastError() const { return error; }
    // True when the last failure refuses every write alike, not one value:
    // the lock of another program held past the busy time-out, a read-only,
    // full, damaged or closed store.
    bool lastFailureIsStoreWide() const { return storeWideFailure; }
    // Why the latest read failed (busy, damaged file, disk error); empty while
    // every read succeeded. A failed read gives what a missing value gives,
    // so callers that must not mistake the one for the other ask here.
    QString readFailure() const { return readError; }
    void clearReadFailure() { readError.clear(); }

    // Called with the reason whenever a write fails (full disk, refused
    // permission, the write lock held by another instance past the time-out).
    void setWriteFailureHandler(std::function<void(const QString&)> handler);
    // Called with the reason whenever a read fails.
    void setReadFailureHandler(std::function<void(const QString&)> handler);
    // True while a BackgroundStoreWrites scope is open.
    bool writingInBackground() const { return backgroundDepth > 0; }
    // True while a CallerTellsStoreFailures scope is open.
    bool failuresToldByCaller() const { return callerTellsDepth > 0; }
    // How long a write waits for another instance's write lock.
    void setBusyTimeout(int milliseconds);

    StoreNotifier& notifier() { return changes; }
    // True (and changed() emitted) when another process committed since the
    // last check.
    bool checkOutsideChanges();
    // Counts the changes this process knows of: its own commits and the
    // other processes' that checkOutsideChanges() found. The same count
    // means the same store, as far as this process can tell.
    quint64 changeCount() const { return changesKnown; }
    // Gives back the memory of the pages kept from earlier reads and writes
    // (up to the cache's size): a long run of big transactions, such as a
    // synchronisation, then holds one transaction's pages at a time.
    void releaseMemory();

    std::optional<KeyId> findKey(const QString& keyPath);
    std::optional<KeyId> createKey(const QString& keyPath);
    bool deleteKey(const QString& keyPath);

    std::optional<QString> readValue(KeyId key, const QString& name);
    bool writeValue(KeyId key, const QString& name, const QString& text);
    bool deleteValue(KeyId key, const QString& name);
    QStringList valueNames(KeyId key);
    // Every value of the key with its UTF-8 text, one at a time and in no
    // set order (sorting would hold them all): a key of a hundred thousand
    // values is never held whole.
    void forEachValue(KeyId key, const std::function<void(const QString& name, QByteArrayView text)>& visit);
    // Every value of every key below the path (not the key's own), by the
    // key's folded path (StoreSql::foldedPath), each key's in enumeration
    // order: one query for a branch that key by key would take thousands.
    QHash<QByteArray, QList<std::pair<QString, QString>>> valuesBelow(const QString& keyPath);
    // Every value of the subkeys named `first` or `second` of the key's
    // subkeys ("Events\*\Events" and "Events\*\Locations"), as UTF-8 with
    // the name of the key between, in no set order: two queries, only the
    // wanted keys' ids and their parents' names held while it runs.
    void forEachValueOfSubkeys(
        KeyId key, const QString& first, const QString& second,
        const std::function<void(QByteArrayView keyName, QByteArrayView name, QByteArrayView text)>& visit);
    QStringList subkeyNames(KeyId key);
    bool hasSubkeys(KeyId key);
    bool hasValues(KeyId key);

    // One-statement read of a value by key path and name.
    std::optional<QString> read(const QString& keyPath, const QString& name);
    // The same for the path root + subpath, without joining them first.
    std::optional<QString> read(QStringView root, QStringView subpath, QStringView name);
    // Creates the key when missing and writes (or, for empty text, deletes) the
    // value, as one durable step.
    bool write(const QString& keyPath, const QString& name, const QString& text);

    static QString normalisedPath(const QString& keyPath);

private:
    friend class StoreTransaction;
    friend class StoreReadScope;
    friend class BackgroundStoreWrites;
    friend class CallerTellsStoreFailures;
    friend class StoreWriteBatch;
    void openFile();
    bool open(int flags, const QString& uri);
    void makePrivate() const;
    bool isOurs();
    bool schemaComplete();
    bool prepareForWriting();
    QString readOnlyCause() const;
    void beginTurnRead();
    void beginRead();
    void endRead();
    void endTurnRead();
    bool beginWrite();
    bool finishWrite(bool keep);
    template <typename Write> bool writing(Write&& write);
    struct FoundKey {
        KeyId id;
        bool made; // by this call, in the running write
    };
    std::optional<FoundKey> findOrInsertKey(KeyId parent, QStringView name, const QByteArray& folded,
                                            bool knownMissing = false);
    std::optional<FoundKey> keyBelow(KeyId parent, QStringView name, const QByteArray& folded, bool knownMissing);
    void closeDatabase();
    bool exec(const char* sql);
    void execKeepingError(const char* sql);
    sqlite3_stmt* statement(int slot, const char* sql);
    sqlite3_stmt* readStatement(int slot, const char* sql);
    bool fail();
    bool writeFailed();
    bool readFailed();
    bool stepRead(int step);
    void reportFailure();

    sqlite3* db = nullptr;
    Qt::HANDLE openingThread = nullptr;
    QString path;
    QString error;
    QString readError;
    QString readOnlyReason;
    QString openFailure; // why the file could not be opened, when it could not
    bool storeWideFailure = false;
    int backgroundDepth = 0; // nested BackgroundStoreWrites
    int callerTellsDepth = 0; // nested CallerTellsStoreFailures
    int writeDepth = 0;      // nested StoreTransactions
    int readDepth = 0;       // nested StoreReadScopes
    bool readOpen = false;   // a read transaction is open
    bool turnRead = false;   // ...and it is the event-loop turn's
    bool writeBegun = false; // BEGIN IMMEDIATE succeeded
    bool transactionFailed = false;
    bool changedInTransaction = false;
    long long dataVersion = -1;
    quint64 changesKnown = 0;
    QObject turnGuard; // cancels a pending end of the turn's read with the store
    StoreNotifier changes;
    std::function<void(const QString&)> onWriteFailure;
    std::function<void(const QString&)> onReadFailure;
    sqlite3_stmt* statements[16] = {};
};

// Runs several store writes as one transaction: faster, one sync, and a crash
// in the middle leaves the store as it was before. Scopes nest; the outermost
// one commits. Without commit() the writes are rolled back. When the
// transaction cannot begin (another instance holds the write lock past the
// time-out, a read-only store) none of its writes runs and commit() is false;
// after a failed write the rest are refused and commit() rolls back.
class StoreTransaction {
public:
    explicit StoreTransaction(SettingsStore& store = SettingsStore::instance());
    ~StoreTransaction();
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;
    bool commit();

private:
    SettingsStore& store;
    bool done = false;
};

// Lets a run of reads share one read transaction: one lock instead of one per
// read, and a consistent view up to the next write. Inside a write transaction
// it joins it; a write transaction opened inside it ends the read first,
// begins for real, and a fresh read follows it.
class StoreReadScope {
public:
    explicit StoreReadScope(SettingsStore& store = SettingsStore::instance());
    ~StoreReadScope();
    StoreReadScope(const StoreReadScope&) = delete;
    StoreReadScope& operator=(const StoreReadScope&) = delete;

private:
    SettingsStore& store;
};

// A store handle: the open/read/write/enumerate operations on one open key.
class StoreKey {
public:
    explicit StoreKey(SettingsStore& store = SettingsStore::instance());

    bool openKey(const QString& keyPath, bool create);
    void closeKey();
    bool isOpen() const { return key.has_value(); }

    QString readValue(const QString& name) const;
    bool valueExists(const QString& name) const;
    bool writeValue(const QString& name, const QString& text);
    bool deleteValue(const QString& name);
    QStringList valueNames() const;
    QStringList subkeyNames() const;
    bool hasSubkeys() const;
    bool hasValues() const;
    bool deleteKey(const QString& keyPath);

private:
    SettingsStore& store;
    std::optional<SettingsStore::KeyId> key;
};

// Marks the writes made while it lives as the program's own (window places,
// the background tick), not something the user just asked for: their
// failures are folded into one warning in thirty seconds.
class BackgroundStoreWrites {
public:
    explicit BackgroundStoreWrites(SettingsStore& store = SettingsStore::instance());
    ~BackgroundStoreWrites();
    BackgroundStoreWrites(const BackgroundStoreWrites&) = delete;
    BackgroundStoreWrites& operator=(const BackgroundStoreWrites&) = delete;

private:
    SettingsStore& store;
};

// Marks the reads and writes made while it lives as ones whose failures the
// caller tells the user in a message of its own, with the reason: the
// store's own warning would say the same again.
class CallerTellsStoreFailures {
public:
    explicit CallerTellsStoreFailures(SettingsStore& store = SettingsStore::instance());
    ~CallerTellsStoreFailures();
    CallerTellsStoreFailures(const CallerTellsStoreFailures&) = delete;
    CallerTellsStoreFailures& operator=(const CallerTellsStoreFailures&) = delete;

private:
    SettingsStore& store;
};

// Decides when the user is warned that a write or read failed, after the
// failing step has unwound: a failure of what the user asked for always
// (once for the failures of one step); failures of background writes at most
// once in thirty seconds; a read failure once for each reason.
void ReportStoreFailures(SettingsStore& store);
// How the warning is shown: the desktop program installs a warning box;
// without one it goes to the log, as on the command line. Empty: none again.
void ShowStoreWarningsWith(std::function<void(const QString&)> show);
QString StoreFailureText(const QString& reason);
QString StoreReadFailureText(const QString& reason);
