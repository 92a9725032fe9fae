// Synchronising the benchmark calendar (10,000 events) with a Radicale server
// on loopback: the first upload, and a run that finds nothing changed.
// Radicale checks each upload against the whole calendar, so the first upload
// takes it tens of minutes (a run stops after an hour, and the next goes on);
// CHRONELLA_BENCH_SYNC_EVENTS sets a smaller count. BM_DownloadCpu fills
// Radicale's folder directly and times a first download of it.
// The CPU time is this process's own: the server runs in another.
// BM_FindLocalChanges needs no server. BM_HugeCalendarMemory and
// BM_OversizeAnswerMemory run a scripted server in this process and report
// the process's peak memory: run each alone (--benchmark_filter=...) for a
// figure of its own.
#include "bench_data.h"

#include "core/files/ical_export.h"
#include "core/platform/clock.h"
#include "core/sync/local_changes.h"
#include "core/sync/sync_settings.h"
#include "support/fake_dav_server.h"
#include "support/radicale_server.h"
#include "support/xandikos_server.h"
#include "sync/sync_session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <time.h>
#include <sys/resource.h>

#include <QFile>

#include <list>
#include <memory>

namespace {

struct Synchronised {
    std::unique_ptr<BenchStore> store;
    std::unique_ptr<RadicaleServer> server;
    SyncSettings settings;
};

int eventCount()
{
    bool ok = false;
    const int wanted = qEnvironmentVariableIntValue("CHRONELLA_BENCH_SYNC_EVENTS", &ok);
    return ok && wanted > 0 ? wanted : 10000;
}

// The process's peak memory in MB since it began, or since the last
// restartPeakMemory().
double peakMemoryMB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// Gives back what the heap keeps free and starts the peak afresh from what
// the process holds now (Linux resets it on "5" to clear_refs).
bool restartPeakMemory()
{
    malloc_trim(0);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// One run: its result line and how many requests it made.
std::pair<QString, int> synchronise(const SyncSettings& settings, const DavLimits& limits = {})
{
    SyncSession session(settings, QStringLiteral("secret"), nullptr, limits);
    QEventLoop loop;
    QString line;
    QObject::connect(&session, &SyncSession::finished, &loop, [&](SyncFailure failure, const QString& text) {
        line = failure == SyncFailure::None ? text : QStringLiteral("failed: ") + text;
        loop.quit();
    });
    session.start();
    if (line.isEmpty())
        loop.exec();
    return {line, session.requests()};
}

Synchronised& calendar()
{
    static Synchronised made;
    if (!made.server) {
        made.store = std::make_unique<BenchStore>(eventCount());
        made.server = std::make_unique<RadicaleServer>();
        if (!made.server->start())
            qFatal("Radicale did not start: %s", qPrintable(made.server->problem()));
        made.settings.url = made.server->createCalendar(QStringLiteral("bench")).toString();
        made.settings.user = made.server->user();
    }
    return made;
}

void BM_FirstUpload(benchmark::State& state)
{
    Synchronised& bench = calendar();
    for (auto _ : state) {
        const auto [line, requests] = synchronise(bench.settings);
        state.SetLabel(line.toStdString());
        state.counters["requests"] = requests;
    }
    state.counters["events"] = eventCount();
}
BENCHMARK(BM_FirstUpload)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_NoChangeSync(benchmark::State& state)
{
    Synchronised& bench = calendar();
    synchronise(bench.settings); // the upload, when the first benchmark did not run
    for (auto _ : state) {
        const auto [line, requests] = synchronise(bench.settings);
        state.SetLabel(line.toStdString());
        state.counters["requests"] = requests;
    }
}
BENCHMARK(BM_NoChangeSync)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);

// Event number i of a calendar another client wrote: in turn timed in a
// zone of summer time with its VTIMEZONE and a reminder, all day, weekly
// with an exception, and in UTC with attendees.
QByteArray otherClientsEvent(int i)
{
    const QDate day = QDate(2026, 1, 1).addDays(i / 3);
    const QByteArray date = day.toString(QStringLiteral("yyyyMMdd")).toUtf8();
    const QByteArray hour = QByteArray::number(8 + i % 9).rightJustified(2, '0');
    const QByteArray uid = "UID:" + QByteArray::number(i) + "-b7f3e2a4-91c5-4d3e-8a6f-2c1d9e0b4f7a@other.example\r\n";
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//Client 1.0//EN\r\n";
    switch (i % 4) {
    case 0:
        text += "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nBEGIN:DAYLIGHT\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\n"
                "TZNAME:CEST\r\nDTSTART:19700329T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nEND:DAYLIGHT\r\n"
                "BEGIN:STANDARD\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nTZNAME:CET\r\nDTSTART:19701025T030000\r\n"
                "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\nBEGIN:VEVENT\r\n"
              + uid + "DTSTAMP:20251201T101500Z\r\nCREATED:20251201T101500Z\r\nLAST-MODIFIED:20251201T101500Z\r\n"
                "DTSTART;TZID=Europe/Berlin:" + date + "T" + hour + "0000\r\nDTEND;TZID=Europe/Berlin:" + date + "T"
              + hour + "4500\r\nSUMMARY:Review with the design team\r\nLOCATION:Room 4.12\r\n"
                "DESCRIPTION:Bring the printed drafts\\, and the notes of last week.\r\nSEQUENCE:0\r\n"
                "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Reminder\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\nEND:VEVENT\r\n";
        break;
    case 1:
        text += "BEGIN:VEVENT\r\n" + uid + "DTSTAMP:20251201T101500Z\r\nDTSTART;VALUE=DATE:" + date
              + "\r\nDTEND;VALUE=DATE:" + day.addDays(1).toString(QStringLiteral("yyyyMMdd")).toUtf8()
              + "\r\nSUMMARY:Anna's birthday\r\nTRANSP:TRANSPARENT\r\nEND:VEVENT\r\n";
        break;
    case 2:
        text += "BEGIN:VEVENT\r\n" + uid + "DTSTAMP:20251201T101500Z\r\nDTSTART:" + date + "T" + hour
              + "3000Z\r\nDURATION:PT30M\r\nRRULE:FREQ=WEEKLY;COUNT=20\r\nEXDATE:"
              + day.addDays(14).toString(QStringLiteral("yyyyMMdd")).toUtf8() + "T" + hour
              + "3000Z\r\nSUMMARY:Weekly call\r\nEND:VEVENT\r\n";
        break;
    default:
        text += "BEGIN:VEVENT\r\n" + uid + "DTSTAMP:20251201T101500Z\r\nDTSTART:" + date + "T" + hour
              + "0000Z\r\nDTEND:" + date + "T" + hour + "3000Z\r\nSUMMARY:Lunch\r\nCATEGORIES:Private\r\n"
                "ORGANIZER;CN=Bob:mailto:bob@other.example\r\nATTENDEE;CN=Bob;PARTSTAT=ACCEPTED:mailto:bob@other."
                "example\r\nATTENDEE;CN=Alice;PARTSTAT=NEEDS-ACTION;RSVP=TRUE:mailto:alice@other.example\r\n"
                "X-OTHER-CLIENT-COLOUR:#3366cc\r\nEND:VEVENT\r\n";
    }
    return text + "END:VCALENDAR\r\n";
}

double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// A calendar server on loopback with an empty calendar for each of three
// runs: Radicale (which answers each request on a connection of its own and
// stores one upload at a time) or xandikos (which keeps connections alive).
struct EmptyCalendars {
    std::unique_ptr<RadicaleServer> radicale;
    std::list<XandikosServer> xandikos; // one calendar each
    QList<QUrl> calendars;
    QString problem;

    explicit EmptyCalendars(bool onXandikos)
    {
        if (!onXandikos) {
            radicale = std::make_unique<RadicaleServer>();
            if (!radicale->start())
                problem = radicale->problem();
        }
        for (int i = 0; i < 3 && problem.isEmpty(); ++i) {
            if (radicale) {
                calendars << radicale->createCalendar(QStringLiteral("calendar%1").arg(i));
            } else if (XandikosServer& server = xandikos.emplace_back(); server.start()) {
                calendars << server.calendarUrl();
            } else {
                problem = server.problem();
            }
        }
    }
};

// Runs vdirsyncer with its configuration; its output when it failed.
QString vdirsyncer(const QString& config, const QStringList& arguments, double* seconds = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer timer;
    timer.start();
    // On the event loop, which reads what the servers log: a full pipe
    // would stop them.
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    process.start(QStringLiteral("vdirsyncer"), QStringList{QStringLiteral("-c"), config} + arguments);
    loop.exec();
    if (process.state() != QProcess::NotRunning || process.error() == QProcess::FailedToStart)
        return QStringLiteral("vdirsyncer did not run: ") + process.errorString();
    if (seconds)
        *seconds = timer.elapsed() / 1000.0;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString::fromUtf8(process.readAll()).right(2000);
    return {};
}

// The first upload of a calendar of `events` events, ours against
// vdirsyncer's of the same objects (one file each in its folder) to an
// empty calendar on the same server: ratio is ours over vdirsyncer's. Ours
// also one request at a time, for what sending several at once gains.
void BM_FirstUploadRatio(benchmark::State& state)
{
    const int count = int(state.range(0));
    for (auto _ : state) {
        EmptyCalendars server(state.range(1));
        if (!server.problem.isEmpty())
            return state.SkipWithError(qPrintable(server.problem));
        BenchStore store(count);
        // The events as they are sent, for vdirsyncer to send.
        QTemporaryDir folder;
        const QString events = folder.filePath(QStringLiteral("events"));
        QDir().mkpath(events);
        const std::optional<LocalChanges> local = FindLocalChanges(SyncState());
        if (!local)
            return state.SkipWithError("the calendar could not be read");
        for (const CalendarEvent& event : local->events) {
            QFile file(events + QLatin1Char('/') + event.uid + QStringLiteral(".ics"));
            if (!file.open(QIODevice::WriteOnly) || file.write(IcalendarObjectOf(event, Clock::now())) < 0)
                return state.SkipWithError("the events could not be written for vdirsyncer");
        }
        const QString config = folder.filePath(QStringLiteral("vdirsyncer.conf"));
        QFile configFile(config);
        if (!configFile.open(QIODevice::WriteOnly))
            return state.SkipWithError("vdirsyncer's configuration could not be written");
        configFile.write(QStringLiteral("[general]\nstatus_path = \"%1\"\n[pair cal]\na = \"local\"\nb = \"remote\"\n"
                                        "collections = null\n[storage local]\ntype = \"filesystem\"\npath = \"%2\"\n"
                                        "fileext = \".ics\"\n[storage remote]\ntype = \"caldav\"\nurl = \"%3\"\n"
                                        "username = \"alice\"\npassword = \"secret\"\n")
                             .arg(folder.filePath(QStringLiteral("status")), events, server.calendars[2].toString())
                             .toUtf8());
        configFile.close();
        if (const QString problem = vdirsyncer(config, {QStringLiteral("discover")}); !problem.isEmpty())
            return state.SkipWithError(qPrintable(problem));

        // Each to a calendar of its own, to which every event is new.
        const auto upload = [](const QUrl& calendar, const DavLimits& limits, QString* line) {
            SyncSettings settings;
            settings.url = calendar.toString();
            settings.user = QStringLiteral("alice");
            QElapsedTimer timer;
            timer.start();
            int requests = 0;
            std::tie(*line, requests) = synchronise(settings, limits);
            *line += QStringLiteral(" (%1 requests)").arg(requests);
            return timer.elapsed() / 1000.0;
        };
        QString line, alone;
        const double ours = upload(server.calendars[0], {}, &line);
        DavLimits oneAtATime;
        oneAtATime.atOnce = 1;
        const double ourAlone = upload(server.calendars[1], oneAtATime, &alone);
        if (!line.startsWith(QStringLiteral("Synchronised")) || !alone.startsWith(QStringLiteral("Synchronised")))
            return state.SkipWithError(qPrintable(line + QLatin1Char(' ') + alone));
        double theirs = 0;
        if (const QString problem = vdirsyncer(config, {QStringLiteral("sync")}, &theirs); !problem.isEmpty())
            return state.SkipWithError(qPrintable(problem));
        state.SetIterationTime(ours);
        state.SetLabel(line.toStdString());
        state.counters["ours_s"] = ours;
        state.counters["ours_one_at_a_time_s"] = ourAlone;
        state.counters["vdirsyncer_s"] = theirs;
        state.counters["ratio"] = ours / theirs;
    }
}
BENCHMARK(BM_FirstUploadRatio)
    ->ArgNames({"events", "xandikos"})
    ->Args({500, 0})
    ->Args({500, 1})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseManualTime();

// A calendar another client filled on Radicale (put straight into its
// folder), downloaded by a first run into an empty calendar: the CPU this
// process spends per event downloaded, from the listing to the events in
// the store (the server is another process).
void BM_DownloadCpu(benchmark::State& state)
{
    const int count = int(state.range(0));
    RadicaleServer server;
    if (!server.start())
        return state.SkipWithError(qPrintable(server.problem()));
    SyncSettings settings;
    settings.url = server.createCalendar(QStringLiteral("download")).toString();
    settings.user = server.user();
    const QString folder = server.calendarFolder(QStringLiteral("download"));
    for (int i = 0; i < count; ++i) {
        QFile file(folder + QStringLiteral("/e%1.ics").arg(i));
        if (!file.open(QIODevice::WriteOnly) || file.write(otherClientsEvent(i)) < 0)
            return state.SkipWithError("the calendar could not be filled");
    }
    double cpuMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BenchStore store(0);
        state.ResumeTiming();
        const double before = processCpuMs();
        const auto [line, requests] = synchronise(settings);
        cpuMs += processCpuMs() - before;
        state.SetLabel(line.toStdString());
        state.counters["requests"] = requests;
    }
    state.counters["cpu_ms_per_event"] = cpuMs / double(state.iterations()) / count;
}
BENCHMARK(BM_DownloadCpu)
    ->Arg(2000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The walk over the calendar that finds what changed here since the last
// run, over 20,000 events that all match their state.
void BM_FindLocalChanges(benchmark::State& state)
{
    BenchStore store(20000);
    SyncState synced;
    const std::optional<LocalChanges> first = FindLocalChanges(synced); // gives every event its identity
    for (const auto& [uid, hash] : first->hashes.asKeyValueRange())
        synced.items.insert(uid, SyncedItem{uid + QStringLiteral(".ics"), QStringLiteral("\"1\""), hash, {}});
    for (auto _ : state) {
        const std::optional<LocalChanges> local = FindLocalChanges(synced);
        if (!local || !local->added.isEmpty() || !local->changed.isEmpty())
            state.SkipWithError("the walk found changes where there are none");
    }
}
BENCHMARK(BM_FindLocalChanges)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A calendar of `hrefs` members that a scripted server lists in one answer
// and, with `events`, gives as small events 100 at a time (else it gives
// none of them): what the server sends against what the run holds at most.
// With the events, the calendar here grows to 100,000 events, and what the
// run holds of it (its state, the events found here) counts too. With
// `second`, a first run is made untimed and the second one measured, which
// finds every member known and unchanged: its peak counts from what the
// process held before it (restartPeakMemory).
void BM_HugeCalendarMemory(benchmark::State& state)
{
    const int count = int(state.range(0));
    const auto href = [](int i) { return QStringLiteral("/cal/e%1.ics").arg(i, 6, 10, QLatin1Char('0')); };
    FakeDavServer server([&](const FakeDavServer::Request& request) {
        if (request.verb == "PROPFIND" && request.headers.value("depth") == "0")
            return FakeDavServer::multistatus(DavResponse(QStringLiteral("/cal/"), CalendarProperties()));
        if (request.verb == "PROPFIND") {
            // The listing, made as it is sent.
            FakeDavServer::Answer answer = FakeDavServer::multistatus({});
            const QByteArray end = "</d:multistatus>";
            const QByteArray head = answer.body.left(answer.body.indexOf(end));
            answer.body.clear();
            auto next = std::make_shared<int>(-1);
            answer.pieces = [=]() -> QByteArray {
                const int at = (*next)++;
                if (at < 0)
                    return head;
                if (at >= count)
                    return at == count ? end : QByteArray();
                QByteArray piece;
                for (int i = at; i < std::min(count, at + 1000); ++i)
                    piece += DavResponse(href(i), "<d:getetag>\"1\"</d:getetag>");
                *next = at + 1000;
                return piece;
            };
            return answer;
        }
        QByteArray responses;
        if (!state.range(1))
            return FakeDavServer::multistatus(responses);
        for (qsizetype at = request.body.indexOf("/cal/e"); at >= 0; at = request.body.indexOf("/cal/e", at + 1)) {
            const int i = request.body.mid(at + 6, 6).toInt();
            const QDateTime start = QDateTime(QDate(2020, 1, 1).addDays(i / 600), QTime(8, 0)).addSecs(60 * (i % 600));
            responses += DavResponse(href(i), "<d:getetag>\"1\"</d:getetag><c:calendar-data>BEGIN:VCALENDAR\r\n"
                                              "VERSION:2.0\r\nPRODID:-//Bench//EN\r\nBEGIN:VEVENT\r\nUID:e"
                                              + QByteArray::number(i) + "\r\nDTSTAMP:20261201T000000Z\r\nDTSTART:"
                                              + start.toString("yyyyMMdd'T'HHmmss").toUtf8()
                                              + "\r\nSUMMARY:Event\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n</c:calendar-data>");
        }
        return FakeDavServer::multistatus(responses);
    });
    server.forgetRequests();
    SyncSettings settings;
    settings.url = server.url(QStringLiteral("/cal/")).toString();
    settings.user = QStringLiteral("alice");
    const bool second = state.range(2);
    for (auto _ : state) {
        state.PauseTiming();
        BenchStore store(0);
        if (second && (!synchronise(settings).first.startsWith(QStringLiteral("Synchronised")) || !restartPeakMemory()))
            state.SkipWithError("the first run failed, or the peak memory could not be restarted");
        if (second)
            state.counters["before_MB"] = peakMemoryMB(); // what the first run left
        state.ResumeTiming();
        const auto [line, requests] = synchronise(settings);
        state.SetLabel(line.toStdString());
        state.counters["requests"] = requests;
    }
    state.counters["peak_rss_MB"] = peakMemoryMB();
}
// A server that answers the calendar's listing with 200 MB: refused at
// 16 MB, so that the run never holds more.
void BM_OversizeAnswerMemory(benchmark::State& state)
{
    FakeDavServer server([](const FakeDavServer::Request& request) {
        if (request.headers.value("depth") == "0")
            return FakeDavServer::multistatus(DavResponse(QStringLiteral("/cal/"), CalendarProperties()));
        FakeDavServer::Answer answer = FakeDavServer::multistatus({});
        answer.body.chop(int(qstrlen("</d:multistatus>")));
        auto left = std::make_shared<int>(200);
        answer.pieces = [=]() -> QByteArray {
            if (*left < 0)
                return {};
            return --*left < 0 ? QByteArray("</d:multistatus>") : QByteArray(1 << 20, ' ');
        };
        return answer;
    });
    for (auto _ : state) {
        BenchStore store(0);
        SyncSettings settings;
        settings.url = server.url(QStringLiteral("/cal/")).toString();
        const auto [line, requests] = synchronise(settings);
        state.SetLabel(line.toStdString());
    }
    state.counters["peak_rss_MB"] = peakMemoryMB();
}
BENCHMARK(BM_OversizeAnswerMemory)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

BENCHMARK(BM_HugeCalendarMemory)
    ->ArgNames({"hrefs", "events", "second"})
    ->Args({100000, 0, 0})
    ->Args({100000, 1, 0})
    ->Args({100000, 1, 1})->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
