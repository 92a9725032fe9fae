#include "core/store/settings_store.h"

#include "core/platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <memory>
#include <sqlite3.h>

namespace {

enum Slot {
    FindKey, InsertKey, DeleteKeys, ReadValue, UpsertValue, DeleteValue, ValueNames,
    SubkeyNames, HasSubkeys, HasValues, ReadByPath, SlotCount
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
    if (sqlite3_open_v2(filePath.toUtf8().constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK) {
        fail("open");
        sqlite3_close(db);
        db = nullptr;
        return;
    }
    sqlite3_busy_timeout(db, 5000);
    // A file of another layout (or another program's database) is left untouched.
    if (!isOurs()) {
        closeDatabase();
        return;
    }
    // WAL with synchronous NORMAL: a committed write survives the process being
    // killed; another instance shares the file through SQLite's locking.
    if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=NORMAL")
        || !exec("PRAGMA foreign_keys=ON") || !exec("PRAGMA cache_size=-32768")
        || !exec("PRAGMA mmap_size=268435456") || !exec(schema))
        closeDatabase();
}

bool SettingsStore::isOurs()
{
    sqlite3_stmt* probe = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &probe, nullptr) != SQLITE_OK)
        return fail("open");
    const bool read = sqlite3_step(probe) == SQLITE_ROW;
    const bool empty = read && sqlite3_column_int(probe, 0) == 0;
    sqlite3_finalize(probe);
    if (!read)
        return fail("open");
    if (empty || statement(ReadByPath, readByPathSql))
        return true;
    error = QStringLiteral("the file is not a Chronella settings store (%1)").arg(error);
    return false;
}

void SettingsStore::beginTurnRead()
{
    if (!db || transactionDepth > 0 || turnRead)
        return;
    if (!exec("BEGIN"))
        return;
    turnRead = true;
    // Ends when the program next waits for events; without an event loop, at
    // the next write.
    if (QCoreApplication::instance())
        QTimer::singleShot(0, &turnGuard, [this] { endTurnRead(); });
}

void SettingsStore::endTurnRead()
{
    if (!turnRead)
        return;
    turnRead = false;
    exec("COMMIT");
}

void SettingsStore::closeDatabase()
{
    endTurnRead();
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
    if (transactionDepth > 0)
        transactionFailed = true;
    if (onWriteFailure)
        onWriteFailure(error);
    return false;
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
    endTurnRead();
    sqlite3_stmt* find = statement(FindKey, "SELECT id FROM store_keys WHERE folded = ?1");
    sqlite3_stmt* insert = statement(InsertKey, "INSERT INTO store_keys(parent, name, folded) VALUES(?1, ?2, ?3)");
    if (!find || !insert)
        return std::nullopt;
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
        if (sqlite3_step(insert) != SQLITE_DONE) {
            writeFailed("create key");
            return std::nullopt;
        }
        parent = sqlite3_last_insert_rowid(db);
    }
    return parent;
}

bool SettingsStore::deleteKey(const QString& keyPath)
{
    endTurnRead();
    const QByteArray target = foldedPath({keyPath});
    if (target.isEmpty())
        return false; // the root itself is never deleted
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
    endTurnRead();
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
}

bool SettingsStore::deleteValue(KeyId key, const QString& name)
{
    endTurnRead();
    sqlite3_stmt* st = statement(DeleteValue, "DELETE FROM store_values WHERE key = ?1 AND folded = ?2");
    if (!st)
        return false;
    Reset reset{st};
    sqlite3_bind_int64(st, 1, key);
    bindBytes(st, 2, foldedName(name));
    return sqlite3_step(st) == SQLITE_DONE || writeFailed("delete value");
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
    if (!db)
        return false;
    StoreTransaction transaction(*this);
    const auto key = createKey(keyPath);
    if (!key)
        return false;
    const bool written = text.isEmpty() ? deleteValue(*key, name) : writeValue(*key, name, text);
    return written && transaction.commit();
}

StoreTransaction::StoreTransaction(SettingsStore& s) : store(s)
{
    if (store.transactionDepth == 0)
        store.endTurnRead();
    if (store.transactionDepth++ == 0) {
        store.transactionFailed = false;
        if (!store.exec("BEGIN IMMEDIATE"))
            store.transactionFailed = true;
    }
}

StoreTransaction::~StoreTransaction()
{
    if (!done) {
        store.transactionFailed = true;
        if (--store.transactionDepth == 0)
            store.exec("ROLLBACK");
    }
}

bool StoreTransaction::commit()
{
    if (done)
        return false;
    done = true;
    if (--store.transactionDepth > 0)
        return !store.transactionFailed;
    if (store.transactionFailed) {
        store.exec("ROLLBACK");
        return false;
    }
    if (!store.exec("COMMIT")) {
        store.exec("ROLLBACK");
        if (store.onWriteFailure)
            store.onWriteFailure(store.error);
        return false;
    }
    return true;
}

StoreReadScope::StoreReadScope(SettingsStore& s) : store(s)
{
    if (store.transactionDepth == 0)
        store.endTurnRead();
    if (store.transactionDepth++ == 0)
        store.exec("BEGIN");
}

StoreReadScope::~StoreReadScope()
{
    if (--store.transactionDepth == 0)
        store.exec("COMMIT");
}

StoreKey::StoreKey(StoreScope s, SettingsStore& st) : store(st), scope(s) {}

void StoreKey::setScope(StoreScope newScope)
{
    scope = newScope;
    key.reset();
}

bool StoreKey::openKey(const QString& keyPath, bool create)
{
    // The machine scope is the system's own branch: there is nothing of ours in it.
    if (scope == StoreScope::Machine)
        key.reset();
    else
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
    return scope == StoreScope::User && store.deleteKey(keyPath);
}
