// The store's keys and values: find, create, delete, read, write and list.
#include "core/store/settings_store.h"
#include "core/store/store_sql.h"

#include <vector>

using namespace StoreSql;

namespace {

// Joins key and value in one statement, so a read by path needs no findKey() first. A missing key
// and a missing value look alike here: no row.
const char* const readByPathSql =
    "SELECT v.data FROM store_keys k JOIN store_values v ON v.key = k.id "
    "WHERE k.folded = ?1 AND v.folded = ?2";

} // namespace

// Runs one write: inside the caller's transaction when there is one (refused
// once that has failed), else in a transaction of its own.
template <typename Write>
bool SettingsStore::writing(Write&& write)
{
    // Outside a transaction the code further down opens one and calls this function again; that
    // second call takes this branch.
    if (writeDepth > 0) {
        // The depth alone does not prove that a transaction runs. Without writeBegun the write
        // would run outside one, where each statement commits on its own.
        if (!writeBegun || transactionFailed)
            return false;
        const bool ok = write();
        // A success counts as a change even when no row differs, as when a missing value is
        // deleted. A later failure does not clear the flag.
        changedInTransaction = changedInTransaction || ok;
        // Any refused step fails the whole transaction, said once.
        if (!ok && !transactionFailed) {
            // Set before the report, so a further write tried in this transaction while the
            // failure is being told is already refused.
            transactionFailed = true;
            reportFailure();
        }
        return ok;
    }
    // When the begin or the write fails, commit() is skipped and the destructor ends the
    // transaction without keeping anything.
    StoreTransaction transaction(*this);
    return writing(write) && transaction.commit();
}

// Drops empty names and keeps the case: "\A\\B\" becomes "A\B", and a path of backslashes alone
// becomes empty, which createKey() takes as the root.
QString SettingsStore::normalisedPath(const QString& keyPath)
{
    // Nearly every path is normal already: one scan tells.
    QChar previous = QLatin1Char('\\'); // a leading backslash is an empty name
    for (const QChar c : keyPath) {
        if (c == QLatin1Char('\\') && previous == QLatin1Char('\\'))
            return keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('\\'));
        previous = c;
    }
    // The loop sees doubled and leading backslashes but not a single one at the end. The test for
    // empty is needed because previous starts as a backslash and an empty path leaves it so.
    if (previous == QLatin1Char('\\') && !keyPath.isEmpty())
        return keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('\\'));
    return keyPath;
}

// Finds the key by its whole folded path in one step, without walking down from the root. A failed
// read also gives nothing; readFailure() tells the two apart.
std::optional<SettingsStore::KeyId> SettingsStore::findKey(const QString& keyPath)
{
    beginTurnRead();
    sqlite3_stmt* st = readStatement(FindKey, "SELECT id FROM store_keys WHERE folded = ?1");
    if (!st)
        return std::nullopt;
    Reset reset{st};
    bindBytes(st, 1, foldedPath({keyPath}));
    // The id is copied into the result before Reset's destructor runs, so the row is still there
    // when it is read.
    if (stepRead(sqlite3_step(st)))
        return sqlite3_column_int64(st, 0);
    return std::nullopt;
}

// Walks the path from the root and makes each missing key below the one before it, all in one
// write, so a failure half way leaves no partial branch.
std::optional<SettingsStore::KeyId> SettingsStore::createKey(const QString& keyPath)
{
    const QString wanted = normalisedPath(keyPath);
    // An existing key is returned without a write, so opening it needs no write lock. The walk
    // below looks again inside the write, which covers a key that another process made in the
    // meantime.
    if (auto existing = findKey(wanted))
        return existing;
    std::optional<KeyId> created;
    const bool written = writing([&] {
        KeyId parent = RootKey;
        QString prefix;
        // For "A\B\C" the prefix grows from "A" to "A\B" to "A\B\C", and each round's id is the
        // next round's parent. An empty path runs no round and gives RootKey. The folded prefix
        // must equal what foldedPath() gives for the same path, or findKey() would miss the key.
        for (const QString& name : wanted.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
            prefix = prefix.isEmpty() ? name : prefix + QLatin1Char('\\') + name;
            const auto key = findOrInsertKey(parent, name, foldedName(prefix));
            if (!key)
                return false;
            parent = key->id;
        }
        created = parent;
        return true;
    });
    // Only a committed key exists: an id from a rolled-back insert is no key.
    return written ? created : std::nullopt;
}

// Inside a write: the key of the folded path, made below its parent with
// the given name when missing (not looked for when known to be missing).
// Nothing when the store refused.
std::optional<SettingsStore::FoundKey> SettingsStore::findOrInsertKey(KeyId parent, QStringView name,
                                                                      const QByteArray& folded, bool knownMissing)
{
    // Shares the FindKey slot with findKey(), so the two SQL texts must stay the same.
    sqlite3_stmt* find = statement(FindKey, "SELECT id FROM store_keys WHERE folded = ?1");
    sqlite3_stmt* insert = statement(InsertKey, "INSERT INTO store_keys(parent, name, folded) VALUES(?1, ?2, ?3)");
    if (!find || !insert)
        return std::nullopt;
    // A caller passing knownMissing vouches for it, as nothing else checks before the insert. The
    // block ends the look-up's use of its statement before the insert starts.
    if (!knownMissing) {
        Reset reset{find};
        bindBytes(find, 1, folded);
        if (sqlite3_step(find) == SQLITE_ROW)
            return FoundKey{sqlite3_column_int64(find, 0), false};
    }
    Reset reset{insert};
    sqlite3_bind_int64(insert, 1, parent);
    bindBytes(insert, 2, name.toUtf8());
    bindBytes(insert, 3, folded);
    if (sqlite3_step(insert) != SQLITE_DONE) {
        writeFailed();
        return std::nullopt;
    }
    // The row id is the connection's latest, so it must be taken before anything else is inserted.
    return FoundKey{sqlite3_last_insert_rowid(db), true};
}

// findOrInsertKey as a write: a transaction of its own, or a step of the
// caller's that a refusal fails.
std::optional<SettingsStore::FoundKey> SettingsStore::keyBelow(KeyId parent, QStringView name,
                                                               const QByteArray& folded, bool knownMissing)
{
    std::optional<FoundKey> key;
    writing([&] {
        key = findOrInsertKey(parent, name, folded, knownMissing);
        return key.has_value();
    });
    return key;
}

bool SettingsStore::deleteKey(const QString& keyPath)
{
    const QByteArray target = foldedPath({keyPath});
    if (target.isEmpty())
        return false; // the root itself is never deleted
    // Deleting a key that does not exist succeeds: the statement finishes without touching a row.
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
        return sqlite3_step(st) == SQLITE_DONE || writeFailed();
    });
}

// Nothing means no such value or a failed read; a value stored with empty text comes back as an
// empty string.
std::optional<QString> SettingsStore::readValue(KeyId key, const QString& name)
{
    beginTurnRead();
    sqlite3_stmt* st = readStatement(ReadValue, "SELECT data FROM store_values WHERE key = ?1 AND folded = ?2");
    if (!st)
        return std::nullopt;
    Reset reset{st};
    sqlite3_bind_int64(st, 1, key);
    bindBytes(st, 2, foldedName(name));
    if (stepRead(sqlite3_step(st)))
        return columnText(st, 0);
    return std::nullopt;
}

// Stores empty text as a value; only write() turns it into a deletion. On a conflict only the data
// changes, so writing "COLOR" over "Color" keeps the name "Color".
bool SettingsStore::writeValue(KeyId key, const QString& name, const QString& text)
{
    // Made outside the lambda, so the bound bytes outlive the statement's use and its reset.
    const QByteArray utf8Name = name.toUtf8(), folded = foldedName(name), data = text.toUtf8();
    return writing([&] {
        // Replacing keeps the value's row, and so its place in the enumeration.
        sqlite3_stmt* st = statement(UpsertValue,
            "INSERT INTO store_values(key, name, folded, data) VALUES(?1, ?2, ?3, ?4) "
            "ON CONFLICT(key, folded) DO UPDATE SET data = excluded.data");
        if (!st)
            return false;
        Reset reset{st};
        sqlite3_bind_int64(st, 1, key);
        bindKept(st, 2, utf8Name);
        bindKept(st, 3, folded);
        bindKept(st, 4, data);
        return sqlite3_step(st) == SQLITE_DONE || writeFailed();
    });
}

// Succeeds as well when the value was not there, since the statement then finishes with no row
// deleted.
bool SettingsStore::deleteValue(KeyId key, const QString& name)
{
    const QByteArray folded = foldedName(name);
    return writing([&] {
        sqlite3_stmt* st = statement(DeleteValue, "DELETE FROM store_values WHERE key = ?1 AND folded = ?2");
        if (!st)
            return false;
        Reset reset{st};
        sqlite3_bind_int64(st, 1, key);
        bindKept(st, 2, folded);
        return sqlite3_step(st) == SQLITE_DONE || writeFailed();
    });
}
// Collects the names before returning, so a caller may write or delete values while it goes
// through the list.
QStringList SettingsStore::valueNames(KeyId key)
{
    beginTurnRead();
    QStringList names;
    sqlite3_stmt* st = readStatement(ValueNames, "SELECT name FROM store_values WHERE key = ?1 ORDER BY rowid");
    if (!st)
        return names;
    Reset reset{st};
    sqlite3_bind_int64(st, 1, key);
    while (stepRead(sqlite3_step(st)))
        names << columnText(st, 0);
    return names;
}

// The visitor runs while the statement stands on a row. The text view points into SQLite's memory
// and ends with the next step, so a visitor that keeps it must copy it. Calling forEachValue()
// again from inside would use the same statement slot.
void SettingsStore::forEachValue(KeyId key, const std::function<void(const QString&, QByteArrayView)>& visit)
{
    beginTurnRead();
    sqlite3_stmt* st = readStatement(EachValue, "SELECT name, data FROM store_values WHERE key = ?1");
    if (!st)
        return;
    Reset reset{st};
    sqlite3_bind_int64(st, 1, key);
    while (stepRead(sqlite3_step(st)))
        visit(columnText(st, 0),
              QByteArrayView(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), sqlite3_column_bytes(st, 1)));
}

// In the first query m is a direct subkey of the key and k a wanted subkey below it. The visitor
// gets m's name with each value of k; the views are good only during the call.
void SettingsStore::forEachValueOfSubkeys(
    KeyId key, const QString& first, const QString& second,
    const std::function<void(QByteArrayView keyName, QByteArrayView name, QByteArrayView text)>& visit)
{
    beginTurnRead();
    // Two plain passes instead of one join: the subkeys wanted, then every
    // value in table order. A lookup for each value would seek the index
    // and the table again for each, three times as slow on a big calendar.
    sqlite3_stmt* st = readStatement(SubkeysNamed,
        "SELECT k.id, m.id, m.name FROM store_keys m JOIN store_keys k ON k.parent = m.id "
        "WHERE m.parent = ?1 AND k.name COLLATE NOCASE IN (?2, ?3)"); // folds as foldedName does
    if (!st)
        return;
    // By subkey id, the index of its parent's name; -1 for the others. Ids
    // are row numbers, so a plain array is the quickest look-up per value.
    std::vector<int> parentOf;
    // Rows (5, 3, "A"), (6, 3, "A") and (9, 8, "B") give the names A and B; entries 5 and 6 of
    // parentOf hold 0, entry 9 holds 1 and the rest -1.
    QList<QByteArray> parentNames;
    {
        Reset reset{st};
        sqlite3_bind_int64(st, 1, key);
        const QByteArray firstName = first.toUtf8(), secondName = second.toUtf8();
        bindKept(st, 2, firstName);
        bindKept(st, 3, secondName);
        KeyId lastParent = -1;
        while (stepRead(sqlite3_step(st))) {
            const KeyId subkey = sqlite3_column_int64(st, 0), parent = sqlite3_column_int64(st, 1);
            // Compares with the previous row only. Should a parent come back later, its name is
            // stored twice, which costs memory but still gives the right name.
            if (parent != lastParent) {
                parentNames.append(QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)),
                                              sqlite3_column_bytes(st, 2)));
                lastParent = parent;
            }
            if (subkey >= KeyId(parentOf.size()))
                parentOf.resize(subkey + 1, -1);
            parentOf[subkey] = int(parentNames.size() - 1);
        }
    }
    // Without a wanted subkey the pass over the whole value table is spared.
    if (parentNames.isEmpty())
        return;
    st = readStatement(SubkeyValues, "SELECT key, name, data FROM store_values");
    if (!st)
        return;
    Reset reset{st};
    const auto bytes = [st](int column) {
        return QByteArrayView(reinterpret_cast<const char*>(sqlite3_column_text(st, column)), sqlite3_column_bytes(st, column));
    };
    while (stepRead(sqlite3_step(st))) {
        const KeyId valueKey = sqlite3_column_int64(st, 0);
        // The bounds matter: the table holds values of keys beyond the highest wanted id, for
        // which parentOf has no entry.
        if (valueKey >= 0 && valueKey < KeyId(parentOf.size()) && parentOf[valueKey] >= 0)
            visit(parentNames[parentOf[valueKey]], bytes(1), bytes(2));
    }
}

QHash<QByteArray, QList<std::pair<QString, QString>>> SettingsStore::valuesBelow(const QString& keyPath)
{
    beginTurnRead();
    QHash<QByteArray, QList<std::pair<QString, QString>>> found;
    // The folded paths below "a\b" sort between "a\b\" and "a\b]", the
    // character after the backslash.
    const QByteArray folded = foldedPath({keyPath});
    // For "a\b" the key "a\b\c" falls between the bounds, while "a\b" itself and "a\bc" fall
    // outside.
    const QByteArray from = folded + '\\', to = folded + ']';
    // Ordering by key keeps each key's rows together, which the loop relies on; the row id then
    // gives the order of creation.
    sqlite3_stmt* st = readStatement(ValuesBelow,
        "SELECT k.folded, v.name, v.data FROM store_keys k JOIN store_values v ON v.key = k.id "
        "WHERE k.folded > ?1 AND k.folded < ?2 ORDER BY v.key, v.rowid");
    if (!st)
        return found;
    Reset reset{st};
    bindKept(st, 1, from);
    bindKept(st, 2, to);
    // The rows come key by key: each key's list is looked up once.
    QByteArray currentKey;
    QList<std::pair<QString, QString>>* current = nullptr;
    while (stepRead(sqlite3_step(st))) {
        const QByteArrayView key(static_cast<const char*>(sqlite3_column_blob(st, 0)), sqlite3_column_bytes(st, 0));
        // The null test catches the first row. The key is copied because its view ends with the
        // next step, and the list pointer is renewed with each insertion into the hash, which may
        // move the lists.
        if (!current || key != currentKey) {
            currentKey = key.toByteArray();
            current = &found[currentKey];
        }
        current->emplaceBack(columnText(st, 1), columnText(st, 2));
    }
    return found;
}

// Siblings share their parent's prefix, so ordering by folded path orders them by name without
// regard to case.
QStringList SettingsStore::subkeyNames(KeyId key)
{
    beginTurnRead();
    QStringList names;
    sqlite3_stmt* st = readStatement(SubkeyNames,
        "SELECT name FROM store_keys WHERE parent = ?1 ORDER BY folded");
    if (!st)
        return names;
    Reset reset{st};
    sqlite3_bind_int64(st, 1, key);
    while (stepRead(sqlite3_step(st)))
        names << columnText(st, 0);
    return names;
}

// Stops at the first row instead of counting. A failed read gives false too, so false alone does
// not prove that there are none.
bool SettingsStore::hasSubkeys(KeyId key)
{
    beginTurnRead();
    sqlite3_stmt* st = readStatement(HasSubkeys, "SELECT 1 FROM store_keys WHERE parent = ?1 LIMIT 1");
    if (!st)
        return false;
    Reset reset{st};
    sqlite3_bind_int64(st, 1, key);
    return stepRead(sqlite3_step(st));
}

bool SettingsStore::hasValues(KeyId key)
{
    beginTurnRead();
    sqlite3_stmt* st = readStatement(HasValues, "SELECT 1 FROM store_values WHERE key = ?1 LIMIT 1");
    if (!st)
        return false;
    Reset reset{st};
    sqlite3_bind_int64(st, 1, key);
    return stepRead(sqlite3_step(st));
}

std::optional<QString> SettingsStore::read(const QString& keyPath, const QString& name)
{
    return read(QStringView(), keyPath, name);
}

// Both overloads end here and share one cached statement. Nothing is created for a missing key.
std::optional<QString> SettingsStore::read(QStringView root, QStringView subpath, QStringView name)
{
    beginTurnRead();
    const QByteArray key = foldedPath({root, subpath});
    const QByteArray value = foldedName(name);
    sqlite3_stmt* st = readStatement(ReadByPath, readByPathSql);
    if (!st)
        return std::nullopt;
    Reset reset{st};
    bindBytes(st, 1, key);
    bindBytes(st, 2, value);
    if (stepRead(sqlite3_step(st)))
        return columnText(st, 0);
    return std::nullopt;
}

// The transaction opens first, so createKey() and the value's write join it as steps; returning
// early rolls back keys just made. Empty text still creates a missing key before deleting the
// value.
bool SettingsStore::write(const QString& keyPath, const QString& name, const QString& text)
{
    StoreTransaction transaction(*this);
    const auto key = createKey(keyPath);
    if (!key)
        return false;
    const bool written = text.isEmpty() ? deleteValue(*key, name) : writeValue(*key, name, text);
    return written && transaction.commit();
}

// Keeps a reference, so the store must outlive the handle, which starts closed.
StoreKey::StoreKey(SettingsStore& st) : store(st) {}

// Replaces the key held before, even on failure: the handle is then closed, not left on the old
// key.
bool StoreKey::openKey(const QString& keyPath, bool create)
{
    key = create ? store.createKey(keyPath) : store.findKey(keyPath);
    return key.has_value();
}

// Only forgets the id; the store is not touched.
void StoreKey::closeKey()
{
    key.reset();
}

// A closed handle, a missing value and a failed read all give the empty text; valueExists() tells
// a missing value from an empty one.
QString StoreKey::readValue(const QString& name) const
{
    return key ? store.readValue(*key, name).value_or(QString()) : QString();
}

bool StoreKey::valueExists(const QString& name) const
{
    return key && store.readValue(*key, name).has_value();
}

// Unlike SettingsStore::write(), empty text is stored and not taken as a deletion. A closed handle
// refuses.
bool StoreKey::writeValue(const QString& name, const QString& text)
{
    return key && store.writeValue(*key, name, text);
}

bool StoreKey::deleteValue(const QString& name)
{
    return key && store.deleteValue(*key, name);
}

// A closed handle gives an empty list, the same as a key without values.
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

// False on a closed handle as well, so check isOpen() before taking it to mean an empty key.
bool StoreKey::hasValues() const
{
    return key && store.hasValues(*key);
}

// Takes a full path, not one below the open key, and works on a closed handle. The handle keeps
// its id even when the deleted key was its own.
bool StoreKey::deleteKey(const QString& keyPath)
{
    return store.deleteKey(keyPath);
}

