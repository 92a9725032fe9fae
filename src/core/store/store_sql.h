#pragma once

// What the store's source files share about its SQLite tables: the schema,
// the prepared statements' slots, and the folding and binding of names.

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <initializer_list>
#include <sqlite3.h>

namespace StoreSql {

enum Slot {
    FindKey, InsertKey, DeleteKeys, ReadValue, UpsertValue, DeleteValue, ValueNames, EachValue, ValuesBelow, SubkeysNamed, SubkeyValues,
    SubkeyNames, HasSubkeys, HasValues, ReadByPath, DataVersion, SlotCount
};

extern const char* const Schema;

// Names are looked up by their ASCII-lowercase form ("folded"), compared
// byte for byte: much faster than case-insensitive comparison in the index.
//
// The folded UTF-8 form of a path made of the given parts, as the key column
// holds it: separators single, none at either end.
QByteArray foldedPath(std::initializer_list<QStringView> parts);
QByteArray foldedName(QStringView name);

void bindBytes(sqlite3_stmt* st, int index, const QByteArray& bytes);
// Without a copy: the bytes must stay as they are until the statement is reset.
void bindKept(sqlite3_stmt* st, int index, const QByteArray& bytes);
void bindText(sqlite3_stmt* st, int index, const QString& text);
QString columnText(sqlite3_stmt* st, int column);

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

} // namespace StoreSql
