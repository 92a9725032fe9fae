#include "core/store/settings_store.h"

#include "core/platform/dialogs.h"
#include "core/platform/paths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <sqlite3.h>

namespace {

enum Slot {
    FindKey, InsertKey, DeleteKeys, ReadValue, UpsertValue, DeleteValue, ValueNames,
    SubkeyNames, HasSubkeys, HasValues, ReadByPath, DataVersion, SlotCount
};

const char* const schema = R"sql(
CREATE TABLE IF NOT EXISTS store_keys(
  id INTEGER PRIMARY KEY,
  parent INTEGER REFERENCES store_keys(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  folded TEXT NOT NULL UNIQUE);
CREATE INDEX IF NOT EXISTS store_keys_by_parent ON store_keys(parent);
CREATE TABLE IF NOT EXISTS store_values(
  key INTEGER NOT NULL REFERENCES store_keys(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  folded TEXT NOT NULL,
  data TEXT NOT NULL,
  UNIQUE(key, folded));
INSERT OR IGNORE INTO store_keys(id, parent, name, folded) VALUES(0, NULL, '', '');
)sql";

const char* const readByPathSql =
    "SELECT v.data FROM store_keys k JOIN store_values v ON v.key = k.id "
    "WHERE k.folded = ?1 AND v.folded = ?2";

std::unique_ptr<SettingsStore> processStore;

// Names are looked up by their ASCII-lowercase form ("folded"), compared
// byte for byte: much faster than case-insensitive comparison in the index.
//
// The folded UTF-8 form of a path made of the given parts, as the key column
// holds it: separators single, none at either end. One pass, one allocation:
// the calendar reads dozens of values for every paint.
QByteArray foldedPath(std::initializer_list<QStringView> parts)
{
    QByteArray out;
    qsizetype size = 0;
    for (QStringView part : parts)
        size += part.size();
    out.reserve(size);
    bool separatorPending = false;
    for (QStringView part : parts) {
        for (qsizetype i = 0; i < part.size(); ++i) {
            const char16_t c = part[i].unicode();
            if (c == u'\\') {
                separatorPending = !out.isEmpty();
                continue;
            }
            if (separatorPending) {
                out += '\\';
                separatorPending = false;
            }
            if (c < 0x80) {
                out += char(c >= u'A' && c <= u'Z' ? c + ('a' - 'A') : c);
            } else {
                const qsizetype start = i;
                while (i + 1 < part.size() && part[i + 1].unicode() >= 0x80)
                    ++i;
                out += part.mid(start, i - start + 1).toUtf8();
            }
        }
    }
    return out;
}

QByteArray foldedName(QStringView name)
{
    QByteArray out = name.toUtf8();
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = char(c + ('a' - 'A'));
    }
    return out;
}

void bindBytes(sqlite3_stmt* st, int index, const QByteArray& bytes)
{
    sqlite3_bind_text(st, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
}

void bindText(sqlite3_stmt* st, int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(st, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

QString columnText(sqlite3_stmt* st, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, column)),
                             sqlite3_column_bytes(st, column));
}

// Resets a statement when the caller is done with it, whatever way it leaves.
struct Reset {
    sqlite3_stmt* st;
    ~Reset()
    {
        if (st) {
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
        }
    }
};

} // namespace

SettingsStore::SettingsStore(const QString& filePath) : path(filePath)
{
    const QString cause = readOnlyCause();
    if (cause.isEmpty()) {
        if (!open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, filePath))
            return;
        if (sqlite3_db_readonly(db, "main") == 1)
            readOnlyReason = QStringLiteral("the settings file cannot be written");
    } else {
        readOnlyReason = cause;
    }
    if (isReadOnly()) {
        // WAL needs its side files: read through them when they can be made or
        // are there, else read the file as it stands.
        closeDatabase();
        const QString uri = QUrl::fromLocalFile(filePath).toString(QUrl::FullyEncoded);
        if (!open(SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, uri + QStringLiteral("?mode=ro"))
            || !isOurs()) {
            closeDatabase();
            // Read as it stands only when no saved change waits in the side
            // file: reading past it would show old settings as current.
            if (QFileInfo(filePath + QStringLiteral("-wal")).size() > 0) {
                error = QStringLiteral("saved changes wait in \"%1-wal\", which cannot be read").arg(filePath);
                return;
            }
            if (!open(SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, uri + QStringLiteral("?immutable=1")))
                return;
        }
    }
    // A file of another layout (or another program's database) is left untouched.
    if (!isOurs()) {
        closeDatabase();
        return;
    }
    if (!isReadOnly() && !prepareForWriting()) {
        closeDatabase();
        return;
    }
    checkOutsideChanges(); // the version every later check compares with
}

bool SettingsStore::open(int flags, const QString& name)
{
    if (sqlite3_open_v2(name.toUtf8().constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        fail("open");
        sqlite3_close(db);
        db = nullptr;
        return false;
    }
    // A lock held by another instance is waited for, on open as on every write.
    sqlite3_busy_timeout(db, 5000);
    // FULL: a change reported as saved survives a power cut as well as a kill.
    if (exec("PRAGMA synchronous=FULL") && exec("PRAGMA foreign_keys=ON")
        && exec("PRAGMA cache_size=-32768") && exec("PRAGMA mmap_size=268435456"))
        return true;
    closeDatabase();
    return false;
}

// Why the store can only be read, judged before SQLite tries: an existing
// file or its folder that the user may not write.
QString SettingsStore::readOnlyCause() const
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (file.exists() && !file.isWritable())
        return QStringLiteral("the settings file \"%1\" is read-only").arg(path);
    if (file.exists() && !folder.isWritable())
        return QStringLiteral("the folder \"%1\" cannot be written").arg(folder.filePath());
    return {};
}

// Ours when every table in it is one of ours with our columns: an empty file,
// a half-made store (a first start killed while creating it) or a whole one.
bool SettingsStore::isOurs()
{
    sqlite3_stmt* probe = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &probe, nullptr)
        != SQLITE_OK)
        return fail("open");
    QStringList tables;
    int step;
    while ((step = sqlite3_step(probe)) == SQLITE_ROW)
        tables << columnText(probe, 0);
    sqlite3_finalize(probe);
    if (step != SQLITE_DONE)
        return fail("open");
    const auto hasColumns = [this](const char* sql) {
        sqlite3_stmt* st = nullptr;
        const bool ok = sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK;
        sqlite3_finalize(st);
        return ok;
    };
    bool ours = true;
    for (const QString& table : tables) {
        if (table.startsWith(QLatin1String("sqlite_")))
            continue; // SQLite's own (statistics after an analysis, say)
        if (table == QLatin1String("store_keys"))
            ours = ours && hasColumns("SELECT id, parent, name, folded FROM store_keys");
        else if (table == QLatin1String("store_values"))
            ours = ours && hasColumns("SELECT key, name, folded, data FROM store_values");
        else
            ours = false;
    }
    if (!ours)
        error = QStringLiteral("the file is not a Chronella settings store");
    return ours;
}

bool SettingsStore::schemaComplete()
{
    sqlite3_stmt* probe = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT (SELECT count(*) FROM sqlite_master WHERE name IN "
                           "('store_keys', 'store_values', 'store_keys_by_parent')) = 3 "
                           "AND EXISTS(SELECT 1 FROM store_keys WHERE id = 0)",
                           -1, &probe, nullptr)
        != SQLITE_OK)
        return false;
    const bool complete = sqlite3_step(probe) == SQLITE_ROW && sqlite3_column_int(probe, 0) == 1;
    sqlite3_finalize(probe);
    return complete;
}

// Opening an existing, complete store writes nothing, so another instance
// holding the write lock cannot keep this one from starting.
bool SettingsStore::prepareForWriting()
{
    sqlite3_stmt* mode = nullptr;
    bool wal = false;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &mode, nullptr) == SQLITE_OK
        && sqlite3_step(mode) == SQLITE_ROW)
        wal = columnText(mode, 0).compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
    sqlite3_finalize(mode);
    // WAL: readers never wait for a writer, and another instance shares the file.
    if (!wal && !exec("PRAGMA journal_mode=WAL"))
        return false;
    if (schemaComplete())
        return true;
    // All of it or nothing, so a kill during the first start leaves no half-made store.
    if (!exec("BEGIN IMMEDIATE"))
        return false;
    if (!exec(schema)) {
        execKeepingError("ROLLBACK");
        return false;
    }
    return exec("COMMIT");
}

// Reads outside any transaction share one read until the program next waits
// for events; without an event loop, until the next write.
void SettingsStore::beginTurnRead()
{
    if (readOpen || writeDepth > 0 || !db || !exec("BEGIN"))
        return;
    readOpen = turnRead = true;
    if (QCoreApplication::instance())
        QTimer::singleShot(0, &turnGuard, [this] { endTurnRead(); });
}

void SettingsStore::beginRead()
{
    if (readOpen || writeDepth > 0 || !db)
        return;
    readOpen = exec("BEGIN");
}

void SettingsStore::endRead()
{
    if (!readOpen)
        return;
    readOpen = false;
    turnRead = false;
    exec("COMMIT");
}

void SettingsStore::endTurnRead()
{
    if (turnRead && readDepth == 0 && writeDepth == 0)
        endRead();
    turnRead = false;
}

void SettingsStore::closeDatabase()
{
    endRead();
    for (sqlite3_stmt*& st : statements) {
        sqlite3_finalize(st);
        st = nullptr;
    }
    sqlite3_close(db);
    db = nullptr;
}

SettingsStore::~SettingsStore()
{
    closeDatabase();
}

SettingsStore& SettingsStore::instance()
{
    if (!processStore) {
        PrepareUserDataFolder();
        processStore = std::make_unique<SettingsStore>(UserDataFolder() + QStringLiteral("/settings.db"));
        ReportStoreFailures(*processStore);
    }
    return *processStore;
}

void SettingsStore::closeInstance()
{
    processStore.reset();
}

void SettingsStore::setWriteFailureHandler(std::function<void(const QString&)> handler)
{
    onWriteFailure = std::move(handler);
}

void SettingsStore::setBusyTimeout(int milliseconds)
{
    if (db)
        sqlite3_busy_timeout(db, milliseconds);
}

bool SettingsStore::checkOutsideChanges()
{
    if (!db || writeDepth > 0 || readDepth > 0)
        return false;
    // The turn's read would show the old snapshot.
    endRead();
    sqlite3_stmt* st = statement(DataVersion, "PRAGMA data_version");
    if (!st)
        return false;
    Reset reset{st};
    if (sqlite3_step(st) != SQLITE_ROW)
        return false;
    const long long version = sqlite3_column_int64(st, 0);
    const bool changed = dataVersion >= 0 && version != dataVersion;
    dataVersion = version;
    if (changed)
        emit changes.changed();
    return changed;
}

bool SettingsStore::exec(const char* sql)
{
    if (!db)
        return false;
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    error = QString::fromUtf8(message ? message : sqlite3_errmsg(db));
    sqlite3_free(message);
    return false;
}

// For clean-up after a failure: the first error is the one worth showing.
void SettingsStore::execKeepingError(const char* sql)
{
    if (db)
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

sqlite3_stmt* SettingsStore::statement(int slot, const char* sql)
{
    if (!db)
        return nullptr;
    if (!statements[slot] && sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT,
                                                &statements[slot], nullptr) != SQLITE_OK) {
        fail("prepare");
        return nullptr;
    }
    return statements[slot];
}

bool SettingsStore::fail(const char* what)
{
    error = QStringLiteral("%1: %2").arg(QLatin1String(what),
                                         db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("no store"));
    return false;
}

bool SettingsStore::writeFailed(const char* what)
{
    fail(what);
    if (!transactionFailed) {
        transactionFailed = true;
        reportFailure();
    }
    return false;
}

void SettingsStore::reportFailure()
{
    if (onWriteFailure)
        onWriteFailure(error);
}

bool SettingsStore::beginWrite()
{
    transactionFailed = false;
    writeBegun = false;
    changedInTransaction = false;
    // A read (the turn's or a read scope's) cannot become a write safely: it
    // ends, and begins again once the write is over.
    endRead();
    if (!db) {
        error = QStringLiteral("the settings store is not open");
    } else if (isReadOnly()) {
        error = readOnlyReason;
    } else if (exec("BEGIN IMMEDIATE")) {
        writeBegun = true;
        return true;
    }
    transactionFailed = true;
    reportFailure();
    return false;
}

bool SettingsStore::finishWrite(bool keep)
{
    bool committed = false;
    if (writeBegun) {
        if (keep && !transactionFailed) {
            committed = exec("COMMIT");
            if (!committed)
                reportFailure();
        }
        // A failed COMMIT may have rolled back already (a full disk does).
        if (!committed && !sqlite3_get_autocommit(db))
            execKeepingError("ROLLBACK");
    }
    writeBegun = false;
    if (readDepth > 0)
        readOpen = exec("BEGIN");
    if (committed && changedInTransaction)
        emit changes.changed();
    changedInTransaction = false;
    return committed;
}

// Runs one write: inside the caller's transaction when there is one (refused
// once that has failed), else in a transaction of its own.
template <typename Write>
bool SettingsStore::writing(Write&& write)
{
    if (writeDepth > 0) {
        if (!writeBegun || transactionFailed)
            return false;
        const bool ok = write();
        changedInTransaction = changedInTransaction || ok;
        // Any refused step fails the whole transaction, said once.
        if (!ok && !transactionFailed) {
            transactionFailed = true;
            reportFailure();
        }
        return ok;
    }
    StoreTransaction transaction(*this);
    return writing(write) && transaction.commit();
}

QString SettingsStore::normalisedPath(const QString& keyPath)
{
    if (!keyPath.startsWith(QLatin1Char('\\')) && !keyPath.endsWith(QLatin1Char('\\'))
        && !keyPath.contains(QLatin1String("\\\\")))
        return keyPath;
    return keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('\\'));
}

std::optional<SettingsStore::KeyId> SettingsStore::findKey(const QString& keyPath)
{
    beginTurnRead();
    sqlite3_stmt* st = statement(FindKey, "SELECT id FROM store_keys WHERE folded = ?1");
    if (!st)
        return std::nullopt;
    Reset reset{st};
    bindBytes(st, 1, foldedPath({keyPath}));
    if (sqlite3_step(st) == SQLITE_ROW)
        return sqlite3_column_int64(st, 0);
    return std::nullopt;
}

std::optional<SettingsStore::KeyId> SettingsStore::createKey(const QString& keyPath)
{
    const QString wanted = normalisedPath(keyPath);
    if (auto existing = findKey(wanted))
        return existing;
    std::optional<KeyId> created;
    const bool written = writing([&] {
        sqlite3_stmt* find = statement(FindKey, "SELECT id FROM store_keys WHERE folded = ?1");
        sqlite3_stmt* insert = statement(InsertKey, "INSERT INTO store_keys(parent, name, folded) VALUES(?1, ?2, ?3)");
        if (!find || !insert)
            return false;
        KeyId parent = RootKey;
        QString prefix;
        for (const QString& name : wanted.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
            prefix = prefix.isEmpty() ? name : prefix + QLatin1Char('\\') + name;
            {
                Reset reset{find};
                bindBytes(find, 1, foldedName(prefix));
                if (sqlite3_step(find) == SQLITE_ROW) {
                    parent = sqlite3_column_int64(find, 0);
                    continue;
                }
            }
            Reset reset{insert};
            sqlite3_bind_int64(insert, 1, parent);
            bindText(insert, 2, name);
            bindBytes(insert, 3, foldedName(prefix));
            if (sqlite3_step(insert) != SQLITE_DONE)
                return writeFailed("create key");
            parent = sqlite3_last_insert_rowid(db);
        }
        created = parent;
        return true;
    });
    // Only a committed key exists: an id from a rolled-back insert is no key.
    return written ? created : std::nullopt;
}

bool SettingsStore::deleteKey(const QString& keyPath)
{
    const QByteArray target = foldedPath({keyPath});
    if (target.isEmpty())
        return false; // the root itself is never deleted
    return writing([&] {
        // The key and every key whose path continues it with a backslash; their
        // values go with them.
        sqlite3_stmt* st = statement(DeleteKeys,
            "DELETE FROM store_keys WHERE folded = ?1 "
            "OR (folded > ?1 || '\\' AND folded < ?1 || ']')");
        if (!st)
            return false;
        Reset reset{st};
        bindBytes(st, 1, target);
        return sqlite3_step(st) == SQLITE_DONE || writeFailed("delete key");
    });
}

std::optional<QString> SettingsStore::readValue(KeyId key, const QString& name)
{
    beginTurnRead();
    sqlite3_stmt* st = statement(ReadValue, "SELECT data FROM store_values WHERE key = ?1 AND folded = ?2");
    if (!st)
        return std::nullopt;
    Reset reset{st};
    sqlite3_bind_int64(st, 1, key);
    bindBytes(st, 2, foldedName(name));
    if (sqlite3_step(st) == SQLITE_ROW)
        return columnText(st, 0);
    return std::nullopt;
}

bool SettingsStore::writeValue(KeyId key, const QString& name, const QString& text)
{
    return writing([&] {
        // Replacing keeps the value's row, and so its place in the enumeration.
        sqlite3_stmt* st = statement(UpsertValue,
            "INSERT INTO store_values(key, name, folded, data) VALUES(?1, ?2, ?3, ?4) "
            "ON CONFLICT(key, folded) DO UPDATE SET data = excluded.data");
        if (!st)
            return false;
        Reset reset{st};
        sqlite3_bind_int64(st, 1, key);
        bindText(st, 2, name);
        bindBytes(st, 3, foldedName(name));
        bindText(st, 4, text);
        return sqlite3_step(st) == SQLITE_DONE || writeFailed("write value");
    });
}

bool SettingsStore::deleteValue(KeyId key, const QString& name)
{
    return writing([&] {
        sqlite3_stmt* st = statement(DeleteValue, "DELETE FROM store_values WHERE key = ?1 AND folded = ?2");
        if (!st)
            return false;
        Reset reset{st};
        sqlite3_bind_int64(st, 1, key);
        bindBytes(st, 2, foldedName(name));
        return sqlite3_step(st) == SQLITE_DONE || writeFailed("delete value");
    });
}
QStringList SettingsStore::valueNames(KeyId key)
{
    beginTurnRead();
    QStringList names;
    sqlite3_stmt* st = statement(ValueNames, "SELECT name FROM store_values WHERE key = ?1 ORDER BY rowid");
    if (!st)
        return names;
    Reset reset{st};
    sqlite3_bind_int64(st, 1, key);
    while (sqlite3_step(st) == SQLITE_ROW)
        names << columnText(st, 0);
    return names;
}

QStringList SettingsStore::subkeyNames(KeyId key)
{
    beginTurnRead();
    QStringList names;
    sqlite3_stmt* st = statement(SubkeyNames,
        "SELECT name FROM store_keys WHERE parent = ?1 ORDER BY folded");
    if (!st)
        return names;
    Reset reset{st};
    sqlite3_bind_int64(st, 1, key);
    while (sqlite3_step(st) == SQLITE_ROW)
        names << columnText(st, 0);
    return names;
}

bool SettingsStore::hasSubkeys(KeyId key)
{
    beginTurnRead();
    sqlite3_stmt* st = statement(HasSubkeys, "SELECT 1 FROM store_keys WHERE parent = ?1 LIMIT 1");
    if (!st)
        return false;
    Reset reset{st};
    sqlite3_bind_int64(st, 1, key);
    return sqlite3_step(st) == SQLITE_ROW;
}

bool SettingsStore::hasValues(KeyId key)
{
    beginTurnRead();
    sqlite3_stmt* st = statement(HasValues, "SELECT 1 FROM store_values WHERE key = ?1 LIMIT 1");
    if (!st)
        return false;
    Reset reset{st};
    sqlite3_bind_int64(st, 1, key);
    return sqlite3_step(st) == SQLITE_ROW;
}

std::optional<QString> SettingsStore::read(const QString& keyPath, const QString& name)
{
    return read(QStringView(), keyPath, name);
}

std::optional<QString> SettingsStore::read(QStringView root, QStringView subpath, QStringView name)
{
    beginTurnRead();
    const QByteArray key = foldedPath({root, subpath});
    const QByteArray value = foldedName(name);
    sqlite3_stmt* st = statement(ReadByPath, readByPathSql);
    if (!st)
        return std::nullopt;
    Reset reset{st};
    bindBytes(st, 1, key);
    bindBytes(st, 2, value);
    if (sqlite3_step(st) == SQLITE_ROW)
        return columnText(st, 0);
    return std::nullopt;
}

bool SettingsStore::write(const QString& keyPath, const QString& name, const QString& text)
{
    StoreTransaction transaction(*this);
    const auto key = createKey(keyPath);
    if (!key)
        return false;
    const bool written = text.isEmpty() ? deleteValue(*key, name) : writeValue(*key, name, text);
    return written && transaction.commit();
}

StoreTransaction::StoreTransaction(SettingsStore& s) : store(s)
{
    if (store.writeDepth++ == 0)
        store.beginWrite();
}

StoreTransaction::~StoreTransaction()
{
    if (done)
        return;
    store.transactionFailed = true;
    if (--store.writeDepth == 0)
        store.finishWrite(false);
}

bool StoreTransaction::commit()
{
    if (done)
        return false;
    done = true;
    if (--store.writeDepth > 0)
        return store.writeBegun && !store.transactionFailed;
    return store.finishWrite(true);
}

StoreReadScope::StoreReadScope(SettingsStore& s) : store(s)
{
    ++store.readDepth;
    store.turnRead = false; // the scope ends this read, not the turn
    store.beginRead();
}

StoreReadScope::~StoreReadScope()
{
    if (--store.readDepth == 0 && store.writeDepth == 0)
        store.endRead();
}

StoreKey::StoreKey(SettingsStore& st) : store(st) {}

bool StoreKey::openKey(const QString& keyPath, bool create)
{
    key = create ? store.createKey(keyPath) : store.findKey(keyPath);
    return key.has_value();
}

void StoreKey::closeKey()
{
    key.reset();
}

QString StoreKey::readValue(const QString& name) const
{
    return key ? store.readValue(*key, name).value_or(QString()) : QString();
}

bool StoreKey::valueExists(const QString& name) const
{
    return key && store.readValue(*key, name).has_value();
}

bool StoreKey::writeValue(const QString& name, const QString& text)
{
    return key && store.writeValue(*key, name, text);
}

bool StoreKey::deleteValue(const QString& name)
{
    return key && store.deleteValue(*key, name);
}

QStringList StoreKey::valueNames() const
{
    return key ? store.valueNames(*key) : QStringList();
}

QStringList StoreKey::subkeyNames() const
{
    return key ? store.subkeyNames(*key) : QStringList();
}

bool StoreKey::hasSubkeys() const
{
    return key && store.hasSubkeys(*key);
}

bool StoreKey::hasValues() const
{
    return key && store.hasValues(*key);
}

bool StoreKey::deleteKey(const QString& keyPath)
{
    return store.deleteKey(keyPath);
}

QString StoreFailureText(const QString& reason)
{
    return QStringLiteral("Chronella could not save your changes to its settings store (%1).").arg(reason);
}

void ReportStoreFailures(SettingsStore& store)
{
    store.setWriteFailureHandler([lastShown = QDateTime()](const QString& reason) mutable {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        if (lastShown.isValid() && lastShown.secsTo(now) < 30)
            return;
        lastShown = now;
        // Shown after the failed write has unwound, never inside its transaction.
        QTimer::singleShot(0, [reason] {
            Dialogs::warn(StoreFailureText(reason));
        });
    });
}
