/*
 * Lays out a tree of named keys with text values in SQLite, and turns strings into the UTF-8 bytes
 * those tables are searched by and back again. Paths and names are folded before they are bound,
 * so a lookup has to fold the same way as the insert did. Folding lowers only ASCII letters; other
 * letters still differ by case.
 */
#include "core/store/store_sql.h"

#include <cstring>

namespace StoreSql {

// Can run again on a store that already has its tables. Row 0 is the root: its folded path is
// empty, which is also what foldedPath gives for a path of nothing but separators.
const char* const Schema = R"sql(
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

// One pass, one allocation: the calendar reads dozens of values for every paint.
QByteArray foldedPath(std::initializer_list<QStringView> parts)
{
    qsizetype size = 0;
    for (QStringView part : parts)
        size += part.size();
    // A UTF-16 unit takes at most three bytes of UTF-8.
    QByteArray out(size * 3, Qt::Uninitialized);
    char* const begin = out.data();
    char* end = begin;
    bool separatorPending = false;
    for (QStringView part : parts) {
        for (qsizetype i = 0; i < part.size(); ++i) {
            const char16_t c = part[i].unicode();
            if (c == u'\\') {
                separatorPending = end != begin;
                continue;
            }
            if (separatorPending) {
                *end++ = '\\';
                separatorPending = false;
            }
            if (c < 0x80) {
                *end++ = char(c >= u'A' && c <= u'Z' ? c + ('a' - 'A') : c);
            } else {
                const qsizetype start = i;
                // The run is converted whole, since the halves of a surrogate pair cannot be
                // encoded apart.
                while (i + 1 < part.size() && part[i + 1].unicode() >= 0x80)
                    ++i;
                const QByteArray utf8 = part.mid(start, i - start + 1).toUtf8();
                std::memcpy(end, utf8.constData(), size_t(utf8.size()));
                end += utf8.size();
            }
        }
    }
    out.truncate(end - begin);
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

void bindKept(sqlite3_stmt* st, int index, const QByteArray& bytes)
{
    sqlite3_bind_text(st, index, bytes.constData(), int(bytes.size()), SQLITE_STATIC);
}

void bindText(sqlite3_stmt* st, int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // The local array dies on return, so SQLite has to take its own copy.
    sqlite3_bind_text(st, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

QString columnText(sqlite3_stmt* st, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, column)),
                             sqlite3_column_bytes(st, column));
}

} // namespace StoreSql
