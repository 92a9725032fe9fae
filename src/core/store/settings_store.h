#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

enum class StoreScope { User, Machine };

// The hierarchical key/value store of text values that holds every setting,
// event, holiday and alarm: one SQLite file with one connection per process.
// Key and value names compare without regard to ASCII case and keep the case
// they were created with; paths use the backslash as separator, and a leading
// backslash means the same as none. Subkeys enumerate by name, values in the
// order they were created. The empty value name is the key's default value.
//
// Reads outside a transaction share one read transaction until the program
// next waits for events (a window's redraw reads dozens of values: one lock,
// one consistent view). Every write ends it first, so a write is durable when
// it returns.
class SettingsStore {
public:
    using KeyId = long long;
    static constexpr KeyId RootKey = 0;

    explicit SettingsStore(const QString& filePath);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The process's store "settings.db" in the user's data folder, opened on first use.
    static SettingsStore& instance();
    // Closes the process's store; the next instance() opens it again (tests
    // point CHRONELLA_HOME elsewhere in between).
    static void closeInstance();

    bool isOpen() const { return db != nullptr; }
    QString filePath() const { return path; }
    QString lastError() const { return error; }

    // Called with the reason whenever a write fails (full disk, refused permission).
    void setWriteFailureHandler(std::function<void(const QString&)> handler);

    std::optional<KeyId> findKey(const QString& keyPath);
    std::optional<KeyId> createKey(const QString& keyPath);
    bool deleteKey(const QString& keyPath);

    std::optional<QString> readValue(KeyId key, const QString& name);
    bool writeValue(KeyId key, const QString& name, const QString& text);
    bool deleteValue(KeyId key, const QString& name);
    QStringList valueNames(KeyId key);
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
    bool isOurs();
    void beginTurnRead();
    void endTurnRead();
    void closeDatabase();
    bool exec(const char* sql);
    sqlite3_stmt* statement(int slot, const char* sql);
    bool fail(const char* what);
    bool writeFailed(const char* what);

    sqlite3* db = nullptr;
    QString path;
    QString error;
    int transactionDepth = 0;
    bool turnRead = false;
    QObject turnGuard; // cancels a pending end of the turn's read with the store
    bool transactionFailed = false;
    std::function<void(const QString&)> onWriteFailure;
    sqlite3_stmt* statements[16] = {};
};

// Runs several store writes as one transaction: faster, and a crash in the
// middle leaves the store as it was before. Scopes nest; the outermost one
// commits. Without commit() the writes are rolled back.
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
// read, and a consistent view. For code that only reads; inside a transaction
// it simply joins it.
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
    explicit StoreKey(StoreScope scope = StoreScope::User, SettingsStore& store = SettingsStore::instance());

    void setScope(StoreScope newScope);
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
    StoreScope scope;
    std::optional<SettingsStore::KeyId> key;
};
