/*
 * Checks the sorting of tasks by text, date and priority through three functions that must agree:
 * SortTasks reorders a list, CompareTasks orders a pair, and TaskSortOrder gives the sorted
 * positions. The table-driven test fills one column of otherwise blank tasks, sorts them and reads
 * the same column back. Two further tests look at positions instead, which show what a comparison
 * of values cannot: whether equal tasks were swapped.
 */
#include "core/tasks/task_sort.h"
#include "support/test_support.h"

#include <QTest>

namespace {

// The other fields stay blank, so a row's result depends on the chosen column alone. The field is
// picked by the same condition as in valuesOf; the two must change together.
QList<Task> tasksWith(const QStringList& values, TaskSortColumn column)
{
    QList<Task> tasks;
    for (const QString& value : values) {
        Task task{"", "", "", false};
        (column == TaskSortColumn::Task ? task.text : column == TaskSortColumn::Date ? task.date : task.priority) =
            value;
        tasks << task;
    }
    return tasks;
}

QStringList valuesOf(const QList<Task>& tasks, TaskSortColumn column)
{
    QStringList values;
    for (const Task& task : tasks)
        values << (column == TaskSortColumn::Task ? task.text : column == TaskSortColumn::Date ? task.date
                                                                                                : task.priority);
    return values;
}

} // namespace

Q_DECLARE_METATYPE(TaskSortColumn)

class TestTaskSort : public QObject {
    Q_OBJECT

private slots:
    void orders_data()
    {
        QTest::addColumn<TaskSortColumn>("column");
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("sorted");

        // Capitals come before small letters (B is 0x42, Z 0x5A, a 0x61), and "é" comes last
        // because its first UTF-8 byte is 0xC3. The empty text is a prefix of every other and
        // sorts first.
        const QStringList texts{"b", "B", "a", "", "é", "Z", "ab", "a"};
        QTest::newRow("texts by bytes") << TaskSortColumn::Task << false << texts
                                        << QStringList{"", "B", "Z", "a", "a", "ab", "b", "é"};
        QTest::newRow("texts by bytes, reversed") << TaskSortColumn::Task << true << texts
                                                  << QStringList{"é", "b", "ab", "a", "a", "Z", "B", ""};
        // Priorities are plain text without a rank: "10" precedes "2" because '1' is less than
        // '2', and "High" precedes "Low" by its first letter.
        QTest::newRow("priorities by bytes") << TaskSortColumn::Priority << false
                                             << QStringList{"Top", "High", "2", "10", "Low"}
                                             << QStringList{"10", "2", "High", "Low", "Top"};
        // Beyond the basic plane: UTF-8 byte order is code point order, unlike UTF-16 units.
        QTest::newRow("code point order") << TaskSortColumn::Task << false
                                          << QStringList{"\U0001F600", "\uFF21"}
                                          << QStringList{"\uFF21", "\U0001F600"};

        // The date column runs from latest to earliest when not reversed, so here `reverse` means
        // earliest first. The repeated date must survive as two entries.
        const QStringList dates{"1/2/2027", "12/15/2026", "3/1/2026", "12/15/2026"};
        QTest::newRow("dates latest first") << TaskSortColumn::Date << false << dates
                                            << QStringList{"1/2/2027", "12/15/2026", "12/15/2026", "3/1/2026"};
        QTest::newRow("dates reversed") << TaskSortColumn::Date << true << dates
                                        << QStringList{"3/1/2026", "12/15/2026", "12/15/2026", "1/2/2027"};

        // Reversing turns only the readable dates round. "soon", "" and "13/45/2026", which has no
        // such month or day, stay at the end in their input order both times.
        const QStringList unreadable{"soon", "1/2/2027", "", "3/1/2026", "13/45/2026", "12/15/2026"};
        QTest::newRow("unreadable dates last") << TaskSortColumn::Date << false << unreadable
            << QStringList{"1/2/2027", "12/15/2026", "3/1/2026", "soon", "", "13/45/2026"};
        QTest::newRow("unreadable dates last, reversed") << TaskSortColumn::Date << true << unreadable
            << QStringList{"3/1/2026", "12/15/2026", "1/2/2027", "soon", "", "13/45/2026"};
    }
    void orders()
    {
        QFETCH(TaskSortColumn, column);
        QFETCH(bool, reverse);
        QFETCH(QStringList, values);
        QFETCH(QStringList, sorted);
        TestHome home; // US short dates
        QList<Task> tasks = tasksWith(values, column);
        SortTasks(tasks, column, reverse);
        QCOMPARE(valuesOf(tasks, column), sorted);

        // The pairwise order agrees with the sort.
        for (qsizetype i = 1; i < tasks.size(); ++i)
            QVERIFY(CompareTasks(tasks[i - 1], tasks[i], column, reverse) <= 0);
    }

    // The tasks differ only in their last field, which must not affect the order. Reversing has to
    // keep ties too: turning a sorted list round would give 2, 1, 0 and fail.
    void equalTasksKeepTheirOrder()
    {
        TestHome home;
        const QList<Task> tasks{{"Same", "12/15/2026", "High", false},
                                {"Same", "12/15/2026", "High", true},
                                {"Same", "12/15/2026", "High", false}};
        for (const TaskSortColumn column : {TaskSortColumn::Task, TaskSortColumn::Date, TaskSortColumn::Priority})
            for (const bool reverse : {false, true})
                QCOMPARE(TaskSortOrder(tasks, column, reverse), (QList<qsizetype>{0, 1, 2}));
    }

    void sortOrderIsPositions()
    {
        TestHome home;
        const QList<Task> tasks = tasksWith({"c", "a", "b"}, TaskSortColumn::Task);
        // Each entry is an index into the unsorted list, in sorted order: "a" is at 1, "b" at 2,
        // "c" at 0. The rank of each task would be 2, 0, 1 instead.
        QCOMPARE(TaskSortOrder(tasks, TaskSortColumn::Task, false), (QList<qsizetype>{1, 2, 0}));
        QCOMPARE(TaskSortOrder(tasks, TaskSortColumn::Task, true), (QList<qsizetype>{0, 2, 1}));
    }
};

QTEST_GUILESS_MAIN(TestTaskSort)
#include "test_task_sort.moc"
