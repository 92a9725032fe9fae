#include "core/files/calendar_file_reader.h"

#include "core/platform/text_lines.h"
#include "core/store/settings_store.h"
#include "core/tasks/task_text_codec.h"

#include <QFile>
#include <QList>

namespace {

const QString KeyMark = QStringLiteral("HKEY_CURRENT_USER");

// Store names compare without regard to ASCII case, and only ASCII case: a
// wider folding would let a key the store holds apart pass for the branch.
bool sameAsciiFold(QChar a, QChar b)
{
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    return lower(a.unicode()) == lower(b.unicode());
}

// True when the key is the branch or lies below it at a backslash.
bool inBranch(const QString& key, const QString& branch)
{
    if (key.size() < branch.size() || (key.size() > branch.size() && key[branch.size()] != QLatin1Char('\\')))
        return false;
    for (qsizetype i = 0; i < branch.size(); ++i) {
        if (!sameAsciiFold(key[i], branch[i]))
            return false;
    }
    return true;
}

struct Value {
    QString key;
    QString name;
    QString text;
};

// Stores values in transactions of a few thousand: one sync each instead of
// one per value.
class BatchedWriter {
public:
    explicit BatchedWriter(SettingsStore& s) : store(s) {}

    void add(Value value)
    {
        pending.append(std::move(value));
        if (pending.size() >= BatchSize)
            flush();
    }

    bool finish()
    {
        flush();
        return allWritten;
    }

private:
    static constexpr qsizetype BatchSize = 4096;

    void flush()
    {
        if (pending.isEmpty())
            return;
        bool written = true;
        {
            StoreTransaction transaction(store);
            for (const Value& value : pending)
                written = written && store.write(value.key, value.name, value.text);
            written = written && transaction.commit();
        }
        if (!written) {
            // The batch was rolled back: store its values one at a time, so
            // that those before a failing one still land.
            for (const Value& value : pending)
                allWritten = store.write(value.key, value.name, value.text) && allWritten;
        }
        pending.clear();
    }

    SettingsStore& store;
    QList<Value> pending;
    bool allWritten = true;
};

} // namespace

bool ImportCalendarText(const QString& branchPath, const QString& text)
{
    SettingsStore& store = SettingsStore::instance();
    const QString branch = SettingsStore::normalisedPath(branchPath);
    BatchedWriter writer(store);
    QString current;
    bool inside = false; // no current key yet, or one outside the branch
    for (const QString& line : SplitLines(text)) {
        if (line.contains(KeyMark)) {
            current = line.mid(19);
            current.chop(1);
            // The store takes the path without empty names; the branch test
            // sees the path the store will write to.
            current = SettingsStore::normalisedPath(current);
            inside = inBranch(current, branch);
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0 || !inside)
            continue;
        const QString name = line.mid(1, qMax<qsizetype>(0, equals - 2));
        const QString value = line.mid(equals + 2, qMax<qsizetype>(0, line.size() - equals - 3));
        writer.add({current, name, value});
    }
    return writer.finish();
}

bool ReadCalendarFile(const QString& branchPath, const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    return ImportCalendarText(branchPath, DecodeTaskText(bytes).text);
}
