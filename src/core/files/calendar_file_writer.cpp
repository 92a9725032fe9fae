#include "core/files/calendar_file_writer.h"

#include "core/platform/atomic_file.h"
#include "core/platform/text_lines.h"
#include "core/store/settings_store.h"
#include "core/tasks/task_text_codec.h"
#include <QCoreApplication>

namespace {

const QString LineEnd = QStringLiteral("\r\n");

// A text keeps its line breaks as the Unicode line separator: any reader of
// the format keeps the value on its line, and ours reads it back as a break.
QString valueText(const QString& text)
{
    return UnifyLineBreaks(text).replace(QLatin1Char('\n'), QChar::LineSeparator);
}

// The path needs its leading backslash: the reader drops 19 characters, the 18 of this opening and
// that backslash.
QString keyLine(const QString& path)
{
    // A line break in a name would split its line, and the reader would take
    // the rest for a line of its own.
    return QStringLiteral("[HKEY_CURRENT_USER") + BlankLineBreaks(path) + QLatin1Char(']') + LineEnd;
}

void appendKey(QString& text, const QString& path)
{
    StoreKey key;
    if (!key.openKey(path, false))
        return;
    for (const QString& name : key.valueNames()) {
        text += QLatin1Char('"') + BlankLineBreaks(name) + QStringLiteral("\"=\"")
              + valueText(key.readValue(name)) + QLatin1Char('"') + LineEnd;
    }
    for (const QString& subkey : key.subkeyNames()) {
        const QString subkeyPath = path + QLatin1Char('\\') + subkey;
        text += keyLine(subkeyPath);
        appendKey(text, subkeyPath);
    }
}

} // namespace

std::optional<QString> CalendarFileText(const QString& branchPath, QString* failure)
{
    SettingsStore& store = SettingsStore::instance();
    const CallerTellsStoreFailures toldByCaller(store); // in the save's own warning
    // Leaves only failures of this reading to be found below.
    store.clearReadFailure();
    if (store.isOpen()) {
        StoreReadScope reads(store); // one consistent view of the whole branch
        QString text = QStringLiteral("REGEDIT4") + LineEnd + LineEnd + keyLine(branchPath);
        appendKey(text, branchPath);
        if (store.readFailure().isEmpty())
            return text;
    }
    if (failure) {
        const QString reason = store.isOpen() ? store.readFailure() : store.lastError();
        *failure = CalendarUnreadText(reason);
    }
    return std::nullopt;
}

FileWriteResult WriteCalendarFile(const QString& branchPath, const QString& fileName)
{
    FileWriteResult result;
    const std::optional<QString> text = CalendarFileText(branchPath, &result.failure);
    // Without a text the file is not touched, so an existing one stays as it was.
    return text ? WriteFileAtomically(fileName, EncodeTaskText(*text)) : result;
}

QString CalendarSavedText(const QString& fileName)
{
    return QCoreApplication::translate("CalendarFileWriter", "The Calendar Events file %1 was created successfully.").arg(fileName);
}

QString CalendarWriteFailedText(const QString& fileName, const QString& why)
{
    const QString warning = QCoreApplication::translate("CalendarFileWriter", "An error occurred while trying to write to %1. "
                                                                              "Make sure the disk is not full or write protected.")
                                .arg(fileName);
    return why.isEmpty() ? warning : warning + QLatin1Char(' ') + why;
}

QString CalendarUnreadText(const QString& storeReason)
{
    return QCoreApplication::translate("CalendarFileWriter", "The calendar could not be read from the settings store (%1).").arg(storeReason);
}
