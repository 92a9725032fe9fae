#pragma once

// khal with a folder of its own, kept in step with one calendar by
// vdirsyncer: a second, independent client on the same calendar as the
// data folders of a test, and the open data folder's occurrences written as
// khal lists them, to compare.
#include "core/calendar/event_book.h"
#include "core/files/ical_values.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <optional>


inline const QDate From(2026, 12, 1);
inline const QDate To(2027, 12, 31);
// khal shows an event without an end (as RFC 5545 has it, one that ends as
// it starts) with a length of its own choosing: its end is not compared.
inline const QString AnyEnd = QStringLiteral("*");
inline const QString LineFormat = QStringLiteral("{start-date}|{start-time}|{end-date}|{end-time}|{title}|{location}");

// khal with its folder, kept in step with the calendar by vdirsyncer; both
// with configurations and caches of their own in a temporary folder.
class SecondClient {
public:
    explicit SecondClient(const QUrl& calendar)
    {
        QDir(folder.path()).mkpath("vdir");
        QDir(folder.path()).mkpath("status");
        write("vdirsyncer.conf", QString("[general]\nstatus_path = \"%1/status/\"\n"
                                         "[pair cal]\na = \"local\"\nb = \"remote\"\ncollections = null\n"
                                         "[storage local]\ntype = \"filesystem\"\npath = \"%2\"\nfileext = \".ics\"\n"
                                         "[storage remote]\ntype = \"caldav\"\nurl = \"%3\"\n"
                                         "username = \"alice\"\npassword = \"secret\"\n")
                                     .arg(folder.path(), vdir(), calendar.toString()));
        write("khal.conf", QString("[calendars]\n[[cal]]\npath = %1\ntype = calendar\n"
                                   "[locale]\ntimeformat = %H:%M\ndateformat = %Y-%m-%d\nlongdateformat = %Y-%m-%d\n"
                                   "datetimeformat = %Y-%m-%d %H:%M\nlongdatetimeformat = %Y-%m-%d %H:%M\n"
                                   "local_timezone = Asia/Tokyo\ndefault_timezone = Asia/Tokyo\n"
                                   "[default]\ndefault_calendar = cal\n")
                               .arg(vdir()));
    }

    QString vdir() const { return folder.filePath("vdir"); }

    // Empty, or what went wrong.
    QString sync()
    {
        if (!discovered) {
            if (const QString problem = run("vdirsyncer", {"-c", folder.filePath("vdirsyncer.conf"), "discover"}).second;
                !problem.isEmpty())
                return problem;
            discovered = true;
        }
        return run("vdirsyncer", {"-c", folder.filePath("vdirsyncer.conf"), "sync"}).second;
    }
    std::pair<QString, QString> khal(const QStringList& arguments)
    {
        return run("khal", QStringList{"-c", folder.filePath("khal.conf")} + arguments);
    }
    // Every occurrence khal lists, one line each (an event of several days
    // once), sorted.
    QStringList occurrences()
    {
        const auto [out, problem] =
            khal({"list", "--format", LineFormat, "--day-format", "", From.toString(Qt::ISODate), To.toString(Qt::ISODate)});
        if (!problem.isEmpty())
            return {problem};
        QStringList lines = out.split('\n', Qt::SkipEmptyParts);
        lines.removeDuplicates();
        lines.sort();
        return lines;
    }
    // The file of the folder whose text holds `text`.
    QString fileWith(const QByteArray& text) const
    {
        for (const QFileInfo& file : QDir(vdir()).entryInfoList({"*.ics"}, QDir::Files)) {
            QFile f(file.filePath());
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains(text))
                return file.filePath();
        }
        return {};
    }
    // Edits a file as another program would, in place.
    static bool replaceIn(const QString& path, const QByteArray& from, const QByteArray& to)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QByteArray text = file.readAll();
        file.close();
        if (!text.contains(from))
            return false;
        text.replace(from, to);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
    }
    QMap<QString, QByteArray> files() const
    {
        QMap<QString, QByteArray> texts;
        for (const QFileInfo& file : QDir(vdir()).entryInfoList({"*.ics"}, QDir::Files)) {
            QFile f(file.filePath());
            if (f.open(QIODevice::ReadOnly))
                texts.insert(file.fileName(), f.readAll());
        }
        return texts;
    }

private:
    void write(const QString& name, const QString& text)
    {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
    }
    // Its output, and what went wrong (empty when nothing did).
    std::pair<QString, QString> run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"PYTHONPATH", "PYTHONHOME"})
            environment.remove(name);
        environment.insert("XDG_DATA_HOME", folder.filePath("data"));
        environment.insert("XDG_CONFIG_HOME", folder.filePath("config"));
        environment.insert("XDG_CACHE_HOME", folder.filePath("cache"));
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        if (!process.waitForFinished(60000))
            return {{}, program + " did not finish"};
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return {out, QString("%1 %2 failed: %3").arg(program, arguments.join(' '),
                                                         QString::fromUtf8(process.readAllStandardError()))};
        return {out, {}};
    }

    QTemporaryDir folder;
    bool discovered = false;
};

// Every occurrence of the open data folder in khal's form, one line each.
inline QStringList ourOccurrences()
{
    const std::optional<QList<BookOccurrence>> found = BookOccurrencesBetween(From, To);
    if (!found)
        return {"unreadable store"};
    QStringList lines;
    for (const BookOccurrence& occurrence : *found) {
        const EventDetails& details = occurrence.occurrence.details;
        const QDateTime start = details.start.toLocalTime();
        const QDateTime end = details.end().toLocalTime();
        const bool endless = !details.allDay && details.seconds == 0;
        lines << QStringList{details.allDay ? details.startDate().toString(Qt::ISODate) : start.date().toString(Qt::ISODate),
                             details.allDay ? QString() : start.toString("HH:mm"),
                             details.allDay ? details.lastDate().toString(Qt::ISODate)
                             : endless      ? AnyEnd
                                            : end.date().toString(Qt::ISODate),
                             details.allDay ? QString() : endless ? AnyEnd : end.toString("HH:mm"),
                             FirstLineOf(details.description), details.location}
                     .join('|');
    }
    lines.removeDuplicates();
    lines.sort();
    return lines;
}

// khal's lines with the end of each event that has none here written as
// ours are (khal gives such an event a length of its own), sorted.
inline QStringList WithEndsAsOurs(QStringList theirs, const QStringList& ours)
{
    for (QString& line : theirs) {
        QStringList endless = line.split('|');
        if (endless.size() == 6)
            endless[2] = endless[3] = AnyEnd;
        if (ours.contains(endless.join('|')))
            line = endless.join('|');
    }
    theirs.sort();
    return theirs;
}
