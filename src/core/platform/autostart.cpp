/*
 * Makes the program start at login, or stops that, through a desktop entry file in the user's
 * autostart folder. An Entry holds only two paths and reads the file afresh each time it is asked,
 * so changes made by other programs are seen. Turning it on makes the folder and replaces the file
 * atomically; turning it off first checks that the file starts this very program. Writing quotes
 * the command in two layers, and reading takes them off in the reverse order, so the two sides
 * must be changed together.
 */
#include "core/platform/autostart.h"

#include "core/platform/file_problem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace Autostart {

namespace {

const QString EntryGroup = QStringLiteral("[Desktop Entry]");

// The characters that make an Exec argument need quotes.
const QString Reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");

// The values of the [Desktop Entry] group; keys of other groups, comments
// and translations do not count.
struct EntryValues {
    QString exec;
    // These defaults hold when the file lacks the keys: an entry counts as active unless it says
    // otherwise.
    bool hidden = false;
    bool enabled = true;
};

// Undoes the escapes of a string value. An unknown escape such as "\q" keeps its backslash, and so
// does a backslash at the very end.
QString unescapeString(const QString& value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != QLatin1Char('\\') || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        const QChar next = value[++i];
        switch (next.unicode()) {
        case 's': text += QLatin1Char(' '); break;
        case 'n': text += QLatin1Char('\n'); break;
        case 't': text += QLatin1Char('\t'); break;
        case 'r': text += QLatin1Char('\r'); break;
        case '\\': text += QLatin1Char('\\'); break;
        default: text += QLatin1Char('\\'); text += next; break;
        }
    }
    return text;
}

QString escapeString(const QString& text)
{
    QString value;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': value += QStringLiteral("\\\\"); break;
        case '\n': value += QStringLiteral("\\n"); break;
        case '\t': value += QStringLiteral("\\t"); break;
        case '\r': value += QStringLiteral("\\r"); break;
        default: value += c; break;
        }
    }
    return value;
}

// No value means the file could not be opened; an empty file gives the defaults with an empty
// command. Of a key that occurs twice, the later one counts.
std::optional<EntryValues> readEntry(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    EntryValues values;
    bool inEntry = false;
    for (const QByteArray& rawLine : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // Every group header decides anew, so the keys of an action group after the main one
            // are passed over.
            inEntry = line == EntryGroup;
            continue;
        }
        // Only the first equals sign divides the line, so a command may contain others.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inEntry || equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        // Keys are compared whole, which is what keeps a translated key like "Name[de]" from
        // matching. The two switches react only to the exact words "true" and "false" and
        // otherwise keep the meaning of a missing key.
        if (key == QLatin1String("Exec"))
            values.exec = value;
        else if (key == QLatin1String("Hidden"))
            values.hidden = value == QLatin1String("true");
        else if (key == QLatin1String("X-GNOME-Autostart-enabled"))
            values.enabled = value != QLatin1String("false");
    }
    return values;
}

// The file a command names: an absolute path as it is, a bare name through PATH.
QString canonicalProgram(const QString& command)
{
    if (command.isEmpty())
        return {};
    // An empty result means there is no such program: the search finds nothing for a name outside
    // PATH, and a missing file has no canonical path.
    const QString path = command.contains(QLatin1Char('/')) ? command : QStandardPaths::findExecutable(command);
    return path.isEmpty() ? QString() : QFileInfo(path).canonicalFilePath();
}

// Creates the folder and any missing parents, private to the user as the
// desktop's own config folders are; empty when it is there, else why not.
QString makeFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (info.isDir())
        return {};
    const QString parent = info.absolutePath();
    // mkdir makes one level only, so the parents come first. The recursion ends at a folder that
    // exists or at the root, which is its own parent.
    if (parent != folder)
        if (QString problem = makeFolder(parent); !problem.isEmpty())
            return problem;
    // EEXIST is no failure, as another process may have made the folder since the check above.
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
        return QCoreApplication::translate("Autostart", "The folder %1 could not be made: %2").arg(folder, AsSentence(SystemErrorText(errno)));
    return {};
}

} // namespace

QString entryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/autostart/chronella.desktop");
}

// Prefers a link in the bin folder two levels up to the program's own path: for /usr/lib/app/prog
// that is /usr/bin/prog. It is used only when it is a symbolic link to this same program.
QString launchPath(const QString& programFile)
{
    const QFileInfo program(programFile);
    const QString link = QFileInfo(program.absolutePath() + QStringLiteral("/../../bin/") + program.fileName())
                             .absoluteFilePath();
    const QFileInfo linkInfo(QDir::cleanPath(link));
    // Files that do not exist have empty canonical paths, which would compare as equal; the last
    // condition rules that out.
    if (linkInfo.isSymLink() && linkInfo.canonicalFilePath() == program.canonicalFilePath()
        && !program.canonicalFilePath().isEmpty())
        return linkInfo.absoluteFilePath();
    return program.absoluteFilePath();
}

// Quotes one argument for the Exec key and then escapes the result as a string value. From /x$y
// the first step makes "/x\$y" with its quotes, and the second doubles the backslash for the file.
QString execArgument(const QString& argument)
{
    QString quoted = argument;
    // A single percent sign starts a field code in Exec, so a literal one is doubled; this alone
    // needs no quotes.
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // An empty argument is quoted too, as it would otherwise vanish between the spaces.
    const bool needsQuotes = argument.isEmpty() || std::any_of(argument.begin(), argument.end(), [](QChar c) {
                                 return Reserved.contains(c);
                             });
    if (needsQuotes) {
        QString inner;
        for (const QChar c : quoted) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
                inner += QLatin1Char('\\');
            inner += c;
        }
        quoted = QLatin1Char('"') + inner + QLatin1Char('"');
    }
    // Backslashes are escaped once more as the file's string values are.
    return escapeString(quoted);
}

// Takes the layers off in the order opposite to execArgument: first the string escapes, then the
// quotes, and the doubled percent signs last. A quote that is not closed runs to the end of the
// text.
QStringList splitExec(const QString& value)
{
    const QString text = unescapeString(value);
    QStringList arguments;
    QString current;
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Only inside quotes does a backslash take the next character literally; outside it is
            // an ordinary character.
            if (c == QLatin1Char('\\') && i + 1 < text.size()) {
                current += text[++i];
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                current += c;
            }
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')) {
            if (inArgument)
                arguments << current;
            current.clear();
            inArgument = false;
        } else {
            // Set before the quote is looked at, so that a pair of quotes with nothing in them
            // still counts as an argument.
            inArgument = true;
            if (c == QLatin1Char('"'))
                quoted = true;
            else
                current += c;
        }
    }
    if (inArgument)
        arguments << current;
    // Field codes such as %U are left in place as they stand.
    for (QString& argument : arguments)
        argument.replace(QStringLiteral("%%"), QStringLiteral("%"));
    return arguments;
}

Entry::Entry() : Entry(entryPath(), QCoreApplication::applicationFilePath()) {}

Entry::Entry(const QString& entry, const QString& program) : entryFile(entry), programFile(program) {}

// An entry that is missing, hidden or switched off counts as not starting the program. Only the
// command's first argument is compared, with links resolved on both sides, so the bin link from
// launchPath matches too.
bool Entry::startsThisProgram() const
{
    const std::optional<EntryValues> values = readEntry(entryFile);
    if (!values || values->hidden || !values->enabled)
        return false;
    const QStringList arguments = splitExec(values->exec);
    const QString program = QFileInfo(programFile).canonicalFilePath();
    // Without the check for an empty program path, two files that do not exist would pass for the
    // same one.
    return !arguments.isEmpty() && !program.isEmpty() && canonicalProgram(arguments.first()) == program;
}

QByteArray Entry::contents() const
{
    // TryExec is a plain string and gets no quotes, while Exec takes a quoted argument. Filling
    // both in with one arg call keeps a percent sign in the path from being read as a place
    // marker.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Chronella\n"
                          "TryExec=%1\n"
                          "Exec=%2\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(escapeString(launchPath(programFile)), execArgument(launchPath(programFile)))
        .toUtf8();
}

FileWriteResult Entry::enable() const
{
    // The folder must exist before the write, which puts its temporary file there and does not
    // create the folder.
    const QString folder = QFileInfo(entryFile).absolutePath();
    if (QString problem = makeFolder(folder); !problem.isEmpty())
        return {problem};
    return WriteFileAtomically(entryFile, contents());
}

FileWriteResult Entry::disable() const
{
    // An entry that starts another program, or none, is left alone, and this counts as success.
    if (!startsThisProgram())
        return {};
    // A file its owner protected stays, as a save would leave it.
    if (IsWriteProtected(entryFile))
        return {QCoreApplication::translate("Autostart", "The file %1 is write protected.").arg(entryFile)};
    // A file that disappeared since it was read is as good as removed.
    if (::unlink(QFile::encodeName(entryFile).constData()) != 0 && errno != ENOENT)
        return {FileProblem(entryFile, errno, FileAccess::Write)};
    return {};
}

QString Entry::set(bool start) const
{
    const FileWriteResult result = start ? enable() : disable();
    if (result)
        return {};
    // The first sentence ends in a space because the reason follows it directly.
    return (start ? QCoreApplication::translate("Autostart", "Chronella could not be set to start when you log in. ")
                  : QCoreApplication::translate("Autostart", "Chronella could not be kept from starting when you log in. "))
           + result.failure;
}

} // namespace Autostart
