/*
 * Reads a holiday calendar from disk into a list of events, or into a refusal that says why it
 * could not. The path is checked first, then the whole file is read, brought to UTF-8, split into
 * pieces and parsed piece by piece on the calling thread. Each VEVENT reading becomes one holiday
 * event, in the order the pieces give them. A calendar without events is not refused; its list is
 * just empty.
 */
#include "core/holidays/holiday_calendar_file.h"

#include "core/files/ical_pieces.h"
#include "core/platform/file_problem.h"
#include "core/tasks/task_text_codec.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <QCoreApplication>

namespace {

// A holiday calendar of a century is well below this.
constexpr qint64 LargestHolidayFile = qint64(64) << 20;

HolidayCalendarFile refusedCalendar(const QString& why)
{
    return {why, {}};
}

// As libical reads it: UTF-8 without a byte order mark; other bytes are
// Windows-1252, as older calendars were written.
QByteArray holidayCalendarText(const QByteArray& text)
{
    const QByteArray mark("\xEF\xBB\xBF");
    const QByteArray unmarked = text.startsWith(mark) ? text.mid(mark.size()) : text;
    // A lone byte E9, for example, is not UTF-8, so it is read as "é" and becomes C3 A9.
    return IsUtf8(unmarked) ? unmarked : DecodeWindows1252(unmarked).toUtf8();
}

HolidayCalendarEvent holidayEvent(VeventReading& read)
{
    // Moves the event out of `read`, which must not be used for it afterwards.
    HolidayCalendarEvent event{read.summary, read.date, read.reason, std::move(read.event)};
    if (read.outcome == VeventReading::Outcome::Cancelled)
        event.unread = QCoreApplication::translate("HolidayCalendarFile", "the calendar cancels it");
    return event;
}

} // namespace

HolidayCalendarFile ReadHolidayCalendarFile(const QString& fileName)
{
    const QFileInfo info(fileName);
    // Asked first, since a missing path would also fail isFile() below and be called a device or
    // pipe.
    if (!info.exists())
        return refusedCalendar(FileProblem(fileName, ENOENT, FileAccess::Read));
    if (info.isDir())
        return refusedCalendar(FileProblem(fileName, EISDIR, FileAccess::Read));
    // Must come before the file is opened: reading a pipe can wait without end.
    if (!info.isFile())
        return refusedCalendar(QCoreApplication::translate("HolidayCalendarFile", "%1 is not a file but a device or pipe.").arg(fileName));
    if (info.size() > LargestHolidayFile)
        return refusedCalendar(QCoreApplication::translate("HolidayCalendarFile", "%1 is too large for a holiday calendar.").arg(fileName));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return refusedCalendar(FileProblem(fileName, file.error() == QFileDevice::PermissionsError ? EACCES : EIO,
                                   FileAccess::Read));
    const QByteArray text = file.readAll();
    // readAll() returns what it got even when it fails midway, so only error() tells.
    if (file.error() != QFileDevice::NoError)
        return refusedCalendar(QCoreApplication::translate("HolidayCalendarFile", "%1 could not be read to its end.").arg(fileName));

    HolidayCalendarFile calendar;
    for (const QByteArray& piece : SplitIcalendarText(holidayCalendarText(text))) {
        ReadPiece read = ReadIcalendarPiece(piece);
        // One refused piece refuses the file: events of earlier pieces are dropped.
        if (!read.refusal.isEmpty())
            return refusedCalendar(read.refusal);
        for (VeventReading& event : read.events)
            calendar.events << holidayEvent(event);
    }
    return calendar;
}
