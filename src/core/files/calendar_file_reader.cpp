#include "core/files/calendar_file_reader.h"

#include "core/platform/file_problem.h"
#include "core/platform/text_lines.h"
#include "core/store/settings_store.h"
#include "core/store/store_write_batch.h"
#include "core/tasks/task_text_codec.h"

#include <QFile>
#include <QList>
#include <QStringDecoder>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <functional>
#include <optional>
#include <QCoreApplication>

namespace {

const QString KeyMark = QStringLiteral("HKEY_CURRENT_USER");
const QString Header = QStringLiteral("REGEDIT4");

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
// The import's own message tells what the store refused.
class BatchedWriter {
public:
    explicit BatchedWriter(SettingsStore& s) : store(s), toldByCaller(s) {}

    void add(Value value)
    {
        if (stopped())
            return;
        pending.append(std::move(value));
        if (pending.size() >= BatchSize)
            flush();
    }

    // Set once the store refuses everything alike: the rest need not be read.
    bool stopped() const { return stopReason.has_value(); }

    CalendarImport finish()
    {
        flush();
        if (stopReason)
            return {written, AsSentence(*stopReason)};
        if (refused > 0)
            return {written, QCoreApplication::translate("CalendarFileReader", "The settings store refused %1 of the values (%2).")
                                 .arg(refused)
                                 .arg(lastRefusal)};
        return {written, QString()};
    }

private:
    static constexpr qsizetype BatchSize = 4096;

    void flush()
    {
        if (pending.isEmpty() || stopped())
            return;
        bool batchWritten = true;
        {
            StoreWriteBatch batch(store);
            for (const Value& value : pending)
                batchWritten = batchWritten && batch.write(value.key, value.name, value.text);
            batchWritten = batchWritten && batch.commit();
        }
        if (batchWritten) {
            written += pending.size();
        } else if (store.lastFailureIsStoreWide()) {
            // Value by value would only wait out the same lock (or fill the
            // same disk) once per value.
            stopReason = store.lastError();
        } else {
            // A value was refused and the batch rolled back: store the values
            // one at a time, so that all but the refused ones land.
            for (const Value& value : pending) {
                if (store.write(value.key, value.name, value.text)) {
                    ++written;
                } else {
                    ++refused;
                    lastRefusal = store.lastError();
                    if (store.lastFailureIsStoreWide()) {
                        stopReason = lastRefusal;
                        break;
                    }
                }
            }
        }
        pending.clear();
    }

    SettingsStore& store;
    CallerTellsStoreFailures toldByCaller;
    QList<Value> pending;
    qsizetype written = 0;
    qsizetype refused = 0;
    QString lastRefusal;
    std::optional<QString> stopReason;
};

// Turns lines into values of the branch.
class LineReader {
public:
    LineReader(const QString& branchPath, BatchedWriter& w)
        : branch(SettingsStore::normalisedPath(branchPath)), writer(w)
    {
    }

    // Reads the lines of a text; false once the store refuses everything
    // alike or the text is no calendar file, when the rest need not be read.
    bool readLines(QStringView text)
    {
        return ForEachLine(text, [this](QStringView line) {
            read(line);
            return !writer.stopped() && !refused;
        });
    }

    // A calendar file starts with its header and holds a key or a value.
    bool isCalendarFile() const { return !refused && !headerExpected && sawEntry; }

private:
    void read(QStringView line)
    {
        if (headerExpected) {
            headerExpected = false;
            if (line.startsWith(QChar::ByteOrderMark))
                line = line.sliced(1);
            refused = line.trimmed() != Header;
            return;
        }
        // A value line starts with a quote, whatever its text names.
        if (!line.startsWith(QLatin1Char('"')) && line.contains(KeyMark)) {
            sawEntry = true;
            current = line.mid(19).toString();
            current.chop(1);
            // The store takes the path without empty names; the branch test
            // sees the path the store will write to.
            current = SettingsStore::normalisedPath(current);
            inside = inBranch(current, branch);
            return;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            return;
        sawEntry = true;
        if (!inside)
            return;
        QString text = line.mid(equals + 2, qMax<qsizetype>(0, line.size() - equals - 3)).toString();
        text.replace(QChar::LineSeparator, QLatin1Char('\n')); // the writer's line break
        writer.add({current, line.mid(1, qMax<qsizetype>(0, equals - 2)).toString(), std::move(text)});
    }

    QString branch;
    BatchedWriter& writer;
    QString current;
    bool inside = false; // no current key yet, or one outside the branch
    bool headerExpected = true;
    bool refused = false; // the first line is not the header
    bool sawEntry = false;
};

// Reads the file piece by piece, each piece cut after its last byte of the
// given kind, and hands on each piece up to there; the rest waits for the
// next piece. Stops when `take` says so. False when reading failed.
bool readPieces(QFile& file, qint64 pieceSize, bool (*cutAfter)(char),
                const std::function<bool(const QByteArray&)>& take)
{
    if (!file.seek(0))
        return false;
    QByteArray carried;
    while (!file.atEnd()) {
        const QByteArray piece = file.read(pieceSize);
        if (piece.isEmpty() && file.error() != QFileDevice::NoError)
            return false;
        // Only the new bytes are looked at: a long line is not scanned again
        // with every piece.
        qsizetype cut = piece.size();
        while (cut > 0 && !cutAfter(piece[cut - 1]))
            --cut;
        if (cut == 0) {
            carried += piece;
            continue;
        }
        const QByteArray whole = carried + piece.left(cut);
        carried = piece.mid(cut);
        if (!take(whole))
            return true;
    }
    if (file.error() != QFileDevice::NoError)
        return false;
    if (!carried.isEmpty())
        take(carried);
    return true;
}

// A byte below 0x80 never lies inside a UTF-8 sequence; a line ends at CR or LF.
bool isAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }
bool endsLine(char c) { return c == '\r' || c == '\n'; }

// Opens the file for reading only when it is a regular file. Opened without
// waiting, so that a pipe put in its place meanwhile cannot hang the reader.
QString openRegularFile(QFile& file, const QString& fileName)
{
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return FileProblem(fileName, errno, FileAccess::Read);
    struct stat info;
    QString refusal;
    if (::fstat(fd, &info) != 0)
        refusal = FileProblem(fileName, errno, FileAccess::Read);
    else if (S_ISDIR(info.st_mode))
        refusal = FileProblem(fileName, EISDIR, FileAccess::Read);
    else if (!S_ISREG(info.st_mode))
        refusal = QCoreApplication::translate("CalendarFileReader", "%1 is not a file but a device or pipe.").arg(fileName);
    else if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        refusal = FileProblem(fileName, EIO, FileAccess::Read);
    else
        return {};
    ::close(fd);
    return refusal;
}

} // namespace

CalendarImport ImportCalendarText(const QString& branchPath, const QString& text)
{
    BatchedWriter writer(SettingsStore::instance());
    LineReader reader(branchPath, writer);
    reader.readLines(text);
    if (!reader.isCalendarFile())
        return {0, QCoreApplication::translate("CalendarFileReader", "The text is not a calendar file.")};
    return writer.finish();
}

CalendarImport ReadCalendarFile(const QString& branchPath, const QString& fileName, qint64 pieceSize)
{
    QFile file;
    if (const QString refusal = openRegularFile(file, fileName); !refusal.isEmpty())
        return {0, refusal};
    const CalendarImport unreadable{0, QCoreApplication::translate("CalendarFileReader", "%1 could not be read to its end.").arg(fileName)};

    // Is it UTF-8 as a whole? Else it was written on an older system.
    bool utf8 = true;
    const bool checked = readPieces(file, pieceSize, isAscii, [&utf8](const QByteArray& piece) {
        utf8 = IsUtf8(piece);
        return utf8;
    });
    if (!checked)
        return unreadable;

    BatchedWriter writer(SettingsStore::instance());
    LineReader reader(branchPath, writer);
    // A CR LF cut between two pieces reads as one more, empty, line: skipped.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const bool read = readPieces(file, pieceSize, endsLine, [&](const QByteArray& piece) {
        return reader.readLines(utf8 ? QString(decoder.decode(piece)) : DecodeWindows1252(piece));
    });
    if (read && !reader.isCalendarFile())
        return {0, NotCalendarFileText(fileName)};
    CalendarImport result = writer.finish();
    if (!read && result)
        return {result.valuesWritten, unreadable.failure};
    return result;
}

QString NotCalendarFileText(const QString& fileName)
{
    return QCoreApplication::translate("CalendarFileReader", "The file %1 is not a calendar file.").arg(fileName);
}
