// The rules that bring a task list and a collection of to-dos together,
// without a server: a task as a to-do and back, the server's to-do patched
// with only what changed, and the comparison of a list edited anywhere with
// what the last synchronisation left.
#include "core/sync/task_merge.h"
#include "core/sync/task_todo.h"
#include "core/tasks/task_list_merge.h"
#include "core/tasks/task_priority.h"
#include "support/test_support.h"

#include <QTest>
#include <QTimeZone>

namespace {

// "text|date|priority|done|" as a list file writes it.
Task task(const QString& line)
{
    return ParseTaskLine(line);
}

QList<Task> tasks(const QStringList& lines)
{
    QList<Task> list;
    for (const QString& line : lines)
        list << task(line);
    return list;
}

QStringList lines(const QList<Task>& list)
{
    QStringList out;
    for (const Task& each : list)
        out << FormatTaskLine(each);
    return out;
}

QByteArray calendarWith(const QByteArray& todoLines)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\nBEGIN:VTODO\r\nUID:phone-1\r\n"
           "DTSTAMP:20261201T080000Z\r\n"
         + todoLines + "END:VTODO\r\nEND:VCALENDAR\r\n";
}

// The object's content lines, unfolded.
QStringList contentLines(const QByteArray& object)
{
    QString text = QString::fromUtf8(object);
    text.replace(QStringLiteral("\r\n "), QString());
    return text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

const QDateTime Now(QDate(2027, 1, 4), QTime(21, 30), QTimeZone::utc());

} // namespace

class TestTaskSyncRules : public QObject {
    Q_OBJECT

    std::optional<ScopedFormats> formats;

private slots:
    void init() { formats.emplace(FormatSettings::us(), 50); }
    void cleanup() { formats.reset(); }

    void priorityNumbers_data()
    {
        QTest::addColumn<QString>("priority");
        QTest::addColumn<int>("number");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("one") << "1" << 1;
        QTest::newRow("nine") << "9" << 9;
        QTest::newRow("beyond nine") << "12" << 9;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("below zero") << "-3" << 0;
        QTest::newRow("blanks around") << " 4 " << 4;
        QTest::newRow("Top") << "Top" << 1;
        QTest::newRow("High") << "High" << 3;
        QTest::newRow("high in small letters") << "high" << 3;
        QTest::newRow("Medium") << "Medium" << 5;
        QTest::newRow("Normal") << "NORMAL" << 5;
        QTest::newRow("Low") << "Low" << 9;
        QTest::newRow("a word of the user's") << "Someday" << 0;
        QTest::newRow("a number in words") << "3rd" << 0;
    }
    void priorityNumbers()
    {
        QFETCH(QString, priority);
        QFETCH(int, number);
        QCOMPARE(PriorityNumber(priority), number);
    }

    void priorityTexts_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << "" << "";
        QTest::newRow("a number from elsewhere") << 2 << "" << "2";
        QTest::newRow("the kept word") << 3 << "High" << "High";
        QTest::newRow("the kept word, changed elsewhere") << 1 << "High" << "1";
        QTest::newRow("a word that means none") << 0 << "Someday" << "Someday";
        QTest::newRow("a word that means none, given one elsewhere") << 5 << "Someday" << "5";
        QTest::newRow("out of range") << 12 << "" << "9";
    }
    void priorityTexts()
    {
        QFETCH(int, number);
        QFETCH(QString, kept);
        QFETCH(QString, text);
        QCOMPARE(PriorityText(number, kept), text);
    }

    // To-dos as other clients write them.
    void todosRead_data()
    {
        QTest::addColumn<QByteArray>("todo");
        QTest::addColumn<QString>("line");
        QTest::newRow("summary only") << QByteArray("SUMMARY:Buy milk\r\n") << "Buy milk|||0|";
        QTest::newRow("due date") << QByteArray("SUMMARY:Tax\r\nDUE;VALUE=DATE:20270115\r\n") << "Tax|1/15/2027||0|";
        QTest::newRow("due with a time and zone")
            << QByteArray("SUMMARY:Call\r\nDUE;TZID=Europe/Berlin:20270201T233000\r\n") << "Call|2/1/2027||0|";
        QTest::newRow("completed") << QByteArray("SUMMARY:Done\r\nSTATUS:COMPLETED\r\nCOMPLETED:20270101T100000Z\r\n")
                                   << "Done|||1|";
        QTest::newRow("completed without a status") << QByteArray("SUMMARY:Done\r\nCOMPLETED:20270101T100000Z\r\n")
                                                    << "Done|||1|";
        QTest::newRow("in process") << QByteArray("SUMMARY:Half\r\nSTATUS:IN-PROCESS\r\nPERCENT-COMPLETE:50\r\n")
                                    << "Half|||0|";
        QTest::newRow("a priority from elsewhere") << QByteArray("SUMMARY:Urgent\r\nPRIORITY:1\r\n") << "Urgent||1|0|";
        QTest::newRow("our word") << QByteArray("SUMMARY:A\r\nPRIORITY:3\r\nX-CHRONELLA-PRIORITY:High\r\n") << "A||High|0|";
        QTest::newRow("our word, changed elsewhere")
            << QByteArray("SUMMARY:A\r\nPRIORITY:9\r\nX-CHRONELLA-PRIORITY:High\r\n") << "A||9|0|";
        QTest::newRow("a date text of ours") << QByteArray("SUMMARY:A\r\nX-CHRONELLA-DATE:next week\r\n") << "A|next week||0|";
        QTest::newRow("a line break and a bar") << QByteArray("SUMMARY:Milk\\nEggs | bread\r\n") << "Milk Eggs ¦ bread|||0|";
    }
    void todosRead()
    {
        QFETCH(QByteArray, todo);
        QFETCH(QString, line);
        const std::optional<Todo> read = ReadTodo(calendarWith(todo));
        QVERIFY(read);
        QCOMPARE(read->uid, "phone-1");
        QCOMPARE(FormatTaskLine(read->task), line);
    }

    void anEventIsNoTodo()
    {
        QVERIFY(!ReadTodo("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:e\r\nDTSTART:20270101T100000Z\r\n"
                          "SUMMARY:Meeting\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"));
        QVERIFY(!ReadTodo("not a calendar"));
    }

    // What we write reads back as the same task.
    void newTodosReadBack_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("has");
        QTest::newRow("plain") << "Buy milk|||0|" << QStringList{"SUMMARY:Buy milk", "STATUS:NEEDS-ACTION"};
        QTest::newRow("all fields") << "Tax|1/15/2027|Top|1|"
                                    << QStringList{"DUE;VALUE=DATE:20270115", "PRIORITY:1", "X-CHRONELLA-PRIORITY:Top",
                                                   "STATUS:COMPLETED", "COMPLETED:20270104T213000Z"};
        QTest::newRow("a word of the user's") << "A||Someday|0|" << QStringList{"X-CHRONELLA-PRIORITY:Someday"};
        QTest::newRow("a date that is no date") << "A|soon||0|" << QStringList{"X-CHRONELLA-DATE:soon"};
        QTest::newRow("text to escape") << "Milk, eggs; bread|||0|" << QStringList{"SUMMARY:Milk\\, eggs\\; bread"};
    }
    void newTodosReadBack()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, has);
        const QByteArray object = NewTodoObject("ours-1", task(line), Now);
        const QStringList written = contentLines(object);
        for (const QString& expected : has)
            QVERIFY2(written.contains(expected), qPrintable(written.join('\n')));
        QVERIFY(written.contains("UID:ours-1"));
        const std::optional<Todo> read = ReadTodo(object);
        QVERIFY(read);
        QCOMPARE(read->uid, "ours-1");
        QCOMPARE(FormatTaskLine(read->task), line);
    }

    // A change goes back as the server's own to-do with only the changed
    // field written: what another client wrote stays.
    void patchesKeepTheRest_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("has");
        QTest::addColumn<QStringList>("hasNot");
        // The server's to-do reads as "Call mum|2/1/2027|3|0|".
        QTest::newRow("ticked") << "Call mum|2/1/2027|3|1|"
                                << QStringList{"STATUS:COMPLETED", "COMPLETED:20270104T213000Z", "PERCENT-COMPLETE:100"}
                                << QStringList{"STATUS:IN-PROCESS", "PERCENT-COMPLETE:40"};
        QTest::newRow("text") << "Call mother|2/1/2027|3|0|" << QStringList{"SUMMARY:Call mother", "STATUS:IN-PROCESS"}
                              << QStringList{"SUMMARY:Call mum"};
        QTest::newRow("date, time and zone kept") << "Call mum|2/3/2027|3|0|"
                                                  << QStringList{"DUE;TZID=Europe/Berlin:20270203T183000"}
                                                  << QStringList{"DUE;TZID=Europe/Berlin:20270201T183000"};
        QTest::newRow("date taken away") << "Call mum||3|0|" << QStringList{} << QStringList{"DUE;TZID=Europe/Berlin:20270201T183000"};
        QTest::newRow("priority word") << "Call mum|2/1/2027|Top|0|"
                                       << QStringList{"PRIORITY:1", "X-CHRONELLA-PRIORITY:Top"} << QStringList{"PRIORITY:3"};
    }
    void patchesKeepTheRest()
    {
        QFETCH(QString, to);
        QFETCH(QStringList, has);
        QFETCH(QStringList, hasNot);
        const QByteArray server = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\n"
                                  "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nBEGIN:STANDARD\r\nDTSTART:19701025T030000\r\n"
                                  "TZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n"
                                  "BEGIN:VTODO\r\nUID:phone-1\r\nDTSTAMP:20261201T080000Z\r\nSUMMARY:Call mum\r\n"
                                  "DESCRIPTION:About the holidays\r\nCATEGORIES:Family,Phone\r\n"
                                  "DUE;TZID=Europe/Berlin:20270201T183000\r\nPRIORITY:3\r\nSTATUS:IN-PROCESS\r\n"
                                  "PERCENT-COMPLETE:40\r\nX-PHONE-LIST;X-COLOUR=red:Errands\r\n"
                                  "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Reminder\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n"
                                  "END:VTODO\r\nEND:VCALENDAR\r\n";
        const std::optional<Todo> before = ReadTodo(server);
        QVERIFY(before);
        QCOMPARE(FormatTaskLine(before->task), "Call mum|2/1/2027|3|0|");
        // Its own UID stays, whatever identity it is known by here.
        const std::optional<QByteArray> patched = PatchedTodoObject(server, "known-here", before->task, task(to), Now);
        QVERIFY(patched);
        const QStringList written = contentLines(*patched);
        for (const char* kept : {"UID:phone-1", "DESCRIPTION:About the holidays", "CATEGORIES:Family", "CATEGORIES:Phone",
                                    "X-PHONE-LIST;X-COLOUR=red:Errands", "TRIGGER:-PT15M", "TZID:Europe/Berlin",
                                    "PRODID:-//Phone//EN", "DTSTAMP:20270104T213000Z", "LAST-MODIFIED:20270104T213000Z"})
            QVERIFY2(written.contains(kept), qPrintable(QStringLiteral("%1 missing from\n%2").arg(kept, written.join('\n'))));
        for (const QString& expected : has)
            QVERIFY2(written.contains(expected), qPrintable(written.join('\n')));
        for (const QString& gone : hasNot)
            QVERIFY2(!written.contains(gone), qPrintable(written.join('\n')));
        QCOMPARE(FormatTaskLine(ReadTodo(*patched)->task), to);
    }

    void matching_data()
    {
        QTest::addColumn<QStringList>("local");
        QTest::addColumn<QStringList>("synced");
        QTest::addColumn<QStringList>("serverNow"); // "-": gone from the server
        QTest::addColumn<QList<qsizetype>>("match");
        QTest::newRow("unchanged, in another order")
            << QStringList{"B|||0|", "A|||0|"} << QStringList{"A|||0|", "B|||0|"} << QStringList{"A|||0|", "B|||0|"}
            << QList<qsizetype>{1, 0};
        QTest::newRow("ticked here") << QStringList{"A|||1|"} << QStringList{"A|||0|"} << QStringList{"A|||0|"}
                                     << QList<qsizetype>{0};
        QTest::newRow("text edited, the only one of its kind")
            << QStringList{"A|||0|", "Buy oat milk|1/5/2027|2|0|"} << QStringList{"A|||0|", "Buy milk|1/5/2027|2|0|"}
            << QStringList{"A|||0|", "Buy milk|1/5/2027|2|0|"} << QList<qsizetype>{0, 1};
        QTest::newRow("text edited among look-alikes: new, not guessed")
            << QStringList{"C|||0|", "X|||0|"} << QStringList{"A|||0|", "B|||0|"} << QStringList{"A|||0|", "B|||0|"}
            << QList<qsizetype>{-1, -1};
        QTest::newRow("a new task and a deleted one") << QStringList{"New|||0|"} << QStringList{"Old|1/5/2027||0|"}
                                                      << QStringList{"Old|1/5/2027||0|"} << QList<qsizetype>{-1};
        QTest::newRow("twice the same task, synced once") << QStringList{"A|||0|", "A|||0|"} << QStringList{"A|||0|"}
                                                          << QStringList{"A|||0|"} << QList<qsizetype>{0, -1};
        QTest::newRow("as the server has it now (a run cut short)")
            << QStringList{"Milk|||1|", "Milk|||0|"} << QStringList{"Milk|||0|", "Milk|||0|"}
            << QStringList{"Milk|||0|", "Milk|||1|"} << QList<qsizetype>{1, 0};
        QTest::newRow("the same text first, before alike fields")
            << QStringList{"A|1/9/2027||0|", "B|||0|"} << QStringList{"Z|||0|", "A|||0|"} << QStringList{"-", "-"}
            << QList<qsizetype>{1, 0};
    }
    void matching()
    {
        QFETCH(QStringList, local);
        QFETCH(QStringList, synced);
        QFETCH(QStringList, serverNow);
        QFETCH(QList<qsizetype>, match);
        QList<std::optional<Task>> now;
        for (const QString& line : serverNow)
            now << (line == "-" ? std::nullopt : std::optional(task(line)));
        QCOMPARE(MatchTasks(tasks(local), tasks(synced), now), match);
    }

    void merging_data()
    {
        QTest::addColumn<QString>("synced");
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("merged"); // "conflict"
        QTest::newRow("ticked there, text edited here") << "A|||0|" << "A and B|||0|" << "A|||1|" << "A and B|||1|";
        QTest::newRow("both ticked") << "A|||0|" << "A|||1|" << "A|||1|" << "A|||1|";
        QTest::newRow("dated here, prioritised there") << "A|||0|" << "A|1/2/2027||0|" << "A||1|0|" << "A|1/2/2027|1|0|";
        QTest::newRow("the text both ways") << "A|||0|" << "B|||0|" << "C|||0|" << "conflict";
        QTest::newRow("ticked here, unticked there after a tick") << "A|||1|" << "A|||1|" << "A|||0|" << "A|||0|";
        QTest::newRow("two dates") << "A|1/1/2027||0|" << "A|1/2/2027||0|" << "A|1/3/2027||0|" << "conflict";
    }
    void merging()
    {
        QFETCH(QString, synced);
        QFETCH(QString, local);
        QFETCH(QString, server);
        QFETCH(QString, merged);
        const TaskMerge merge = MergeTask(task(synced), task(local), task(server));
        QCOMPARE(merge.conflict ? QStringLiteral("conflict") : FormatTaskLine(merge.task), merged);
    }

    // A run's decisions: the list to write, what is sent, what is kept.
    void plans_data()
    {
        // synced and server: "uid=line"; uploads: "kind uid line".
        QTest::addColumn<QStringList>("local");
        QTest::addColumn<QStringList>("synced");
        QTest::addColumn<QStringList>("server");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QStringList>("uploads");
        QTest::addColumn<QStringList>("settled");
        QTest::addColumn<QStringList>("forgotten");
        QTest::addColumn<int>("conflicts");
        QTest::newRow("nothing changed") << QStringList{"A|||0|"} << QStringList{"a=A|||0|"} << QStringList{"a=A|||0|"}
                                         << QStringList{"A|||0|"} << QStringList{} << QStringList{"a"} << QStringList{} << 0;
        QTest::newRow("new here") << QStringList{"A|||0|", "N|||0|"} << QStringList{"a=A|||0|"} << QStringList{"a=A|||0|"}
                                  << QStringList{"A|||0|", "N|||0|"} << QStringList{"create new-1 N|||0|"}
                                  << QStringList{"a"} << QStringList{} << 0;
        QTest::newRow("new there") << QStringList{"A|||0|"} << QStringList{"a=A|||0|"}
                                   << QStringList{"a=A|||0|", "p=Phone|1/2/2027|1|0|"}
                                   << QStringList{"A|||0|", "Phone|1/2/2027|1|0|"} << QStringList{}
                                   << QStringList{"a", "p"} << QStringList{} << 0;
        QTest::newRow("ticked there") << QStringList{"A|||0|"} << QStringList{"a=A|||0|"} << QStringList{"a=A|||1|"}
                                      << QStringList{"A|||1|"} << QStringList{} << QStringList{"a"} << QStringList{} << 0;
        QTest::newRow("ticked here") << QStringList{"A|||1|"} << QStringList{"a=A|||0|"} << QStringList{"a=A|||0|"}
                                     << QStringList{"A|||1|"} << QStringList{"update a A|||1|"} << QStringList{}
                                     << QStringList{} << 0;
        QTest::newRow("deleted here") << QStringList{} << QStringList{"a=A|||0|"} << QStringList{"a=A|||0|"}
                                      << QStringList{} << QStringList{"delete a"} << QStringList{} << QStringList{} << 0;
        QTest::newRow("deleted there") << QStringList{"B|||0|", "A|||0|"} << QStringList{"a=A|||0|", "b=B|||0|"}
                                       << QStringList{"b=B|||0|"} << QStringList{"B|||0|"} << QStringList{}
                                       << QStringList{"b"} << QStringList{"a"} << 0;
        QTest::newRow("deleted on both sides") << QStringList{} << QStringList{"a=A|||0|"} << QStringList{}
                                               << QStringList{} << QStringList{} << QStringList{} << QStringList{"a"} << 0;
        QTest::newRow("deleted here, changed there: theirs comes back")
            << QStringList{} << QStringList{"a=A|||0|"} << QStringList{"a=A|||1|"} << QStringList{"A|||1|"}
            << QStringList{} << QStringList{"a"} << QStringList{} << 0;
        QTest::newRow("deleted there, changed here: ours goes back")
            << QStringList{"A|||1|"} << QStringList{"a=A|||0|"} << QStringList{} << QStringList{"A|||1|"}
            << QStringList{"create a A|||1|"} << QStringList{} << QStringList{} << 0;
        QTest::newRow("both changed other fields: merged, sent")
            << QStringList{"A|1/2/2027||0|"} << QStringList{"a=A|||0|"} << QStringList{"a=A|||1|"}
            << QStringList{"A|1/2/2027||1|"} << QStringList{"update a A|1/2/2027||1|"} << QStringList{} << QStringList{} << 0;
        QTest::newRow("both changed the text: both kept")
            << QStringList{"Mine|||0|"} << QStringList{"a=A|||0|"} << QStringList{"a=Theirs|||0|"}
            << QStringList{"Theirs|||0|", "Mine (conflicting copy)|||0|"}
            << QStringList{"create new-1 Mine (conflicting copy)|||0|"} << QStringList{"a"} << QStringList{} << 1;
        QTest::newRow("a list first linked to a collection holding the same")
            << QStringList{"A|||0|", "B|||0|"} << QStringList{} << QStringList{"b=B|||0|", "c=C|||0|"}
            << QStringList{"A|||0|", "B|||0|", "C|||0|"} << QStringList{"create new-1 A|||0|"} << QStringList{"b", "c"}
            << QStringList{} << 0;
    }
    void plans()
    {
        QFETCH(QStringList, local);
        QFETCH(QStringList, synced);
        QFETCH(QStringList, server);
        QFETCH(QStringList, list);
        QFETCH(QStringList, uploads);
        QFETCH(QStringList, settled);
        QFETCH(QStringList, forgotten);
        QFETCH(int, conflicts);
        QList<SyncedTask> before;
        for (const QString& item : synced)
            before << SyncedTask{item.section('=', 0, 0), item.section('=', 0, 0) + ".ics", "1", task(item.section('=', 1)), {}};
        QList<ServerTodo> now;
        for (const QString& item : server) {
            const QString uid = item.section('=', 0, 0);
            const Task there = task(item.section('=', 1));
            const bool same = std::any_of(before.begin(), before.end(), [&](const SyncedTask& s) { return s.uid == uid && s.task == there; });
            now << ServerTodo{uid + ".ics", same ? "1" : "2", uid, there, {}};
        }
        int made = 0;
        const TaskSyncPlan plan = PlanTaskSync(tasks(local), before, now, [&] { return QStringLiteral("new-%1").arg(++made); });
        QCOMPARE(lines(plan.tasks), list);
        QCOMPARE(plan.listChanged, list != local);
        QStringList sent;
        for (const TaskSyncPlan::Upload& upload : plan.uploads) {
            using Kind = TaskSyncPlan::Upload::Kind;
            const QString kind = upload.kind == Kind::Create ? "create" : upload.kind == Kind::Update ? "update" : "delete";
            sent << (upload.kind == Kind::Delete ? QStringList{kind, upload.uid} : QStringList{kind, upload.uid, FormatTaskLine(upload.to)}).join(' ');
            if (upload.kind != Kind::Create)
                QCOMPARE(upload.href, upload.uid + ".ics");
        }
        QCOMPARE(sent, uploads);
        QStringList kept;
        for (const SyncedTask& item : plan.settled)
            kept << item.uid;
        QCOMPARE(kept, settled);
        QCOMPARE(plan.forgotten, forgotten);
        QCOMPARE(plan.conflicts, conflicts);
    }
    // The open list saved after a synchronisation wrote its file.
    void listMerges_data()
    {
        QTest::addColumn<QStringList>("base");
        QTest::addColumn<QStringList>("ours");
        QTest::addColumn<QStringList>("theirs");
        QTest::addColumn<QStringList>("merged");
        QTest::newRow("they added") << QStringList{"A|||0|"} << QStringList{"A|||0|"} << QStringList{"A|||0|", "B|||0|"}
                                    << QStringList{"A|||0|", "B|||0|"};
        QTest::newRow("both added the same") << QStringList{"A|||0|"} << QStringList{"B|||0|", "A|||0|"}
                                             << QStringList{"A|||0|", "B|||0|"} << QStringList{"B|||0|", "A|||0|"};
        QTest::newRow("they removed one") << QStringList{"A|||0|", "B|||0|"} << QStringList{"A|||0|", "B|||0|"}
                                          << QStringList{"A|||0|"} << QStringList{"A|||0|"};
        QTest::newRow("they removed one we changed") << QStringList{"A|||0|", "B|||0|"} << QStringList{"A|||0|", "B|||1|"}
                                                     << QStringList{"A|||0|"} << QStringList{"A|||0|", "B|||1|"};
        QTest::newRow("they ticked one, we another")
            << QStringList{"A|||0|", "B|||0|"} << QStringList{"A|||1|", "B|||0|"} << QStringList{"A|||0|", "B|||1|"}
            << QStringList{"A|||1|", "B|||1|"};
        QTest::newRow("both changed one") << QStringList{"A|||0|"} << QStringList{"A1|||0|"} << QStringList{"A2|||0|"}
                                          << QStringList{"A1|||0|", "A2|||0|"};
        QTest::newRow("one of two alike removed") << QStringList{"A|||0|", "A|||0|"} << QStringList{"A|||0|", "A|||0|"}
                                                  << QStringList{"A|||0|"} << QStringList{"A|||0|"};
    }
    void listMerges()
    {
        QFETCH(QStringList, base);
        QFETCH(QStringList, ours);
        QFETCH(QStringList, theirs);
        QFETCH(QStringList, merged);
        QCOMPARE(lines(MergeListChanges(tasks(base), tasks(ours), tasks(theirs))), merged);
    }
};

QTEST_GUILESS_MAIN(TestTaskSyncRules)
#include "test_task_sync_rules.moc"
