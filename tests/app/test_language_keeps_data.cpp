// The same session at the windows, once in English and once in German,
// leaves the same data behind byte for byte: the store (as sqlite3 dumps it)
// and every file of the data folder, the task lists' .lst files among them.
// What a run makes anew (an event's random identity) is numbered first, and
// where each window was last placed is left out: German windows are wider.
#include "app/prefs_window.h"
#include "core/platform/translations.h"
#include "ui/alarms/alarms_window.h"
#include "ui/calendar/cal_prefs_window.h"
#include "ui/calendar/event_editor.h"
#include "ui/tasks/priority_box.h"
#include "ui/tasks/task_window.h"
#include "support/window_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <map>

namespace {

using Files = std::map<QString, QByteArray>;

void typeInto(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void showAndWait(QWidget* window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("%s was not shown", window->metaObject()->className());
}

// An alarm from the Quick Pick, one typed, and a daily one.
void alarmManager()
{
    auto* window = new Tfrm_Alarms;
    showAndWait(window);
    auto* pick = child<QComboBox>(window, "cmb_QuickPick");
    pick->setCurrentIndex(2);
    emit pick->activated(2);
    typeInto(child<QLineEdit>(window, "txt_AlarmDescription"), "Dentist");
    typeInto(child<QLineEdit>(window, "oph_Time"), "4:30 PM");
    QTest::mouseClick(child<QPushButton>(window, "btn_AlarmCreate"), Qt::LeftButton);
    typeInto(child<QLineEdit>(window, "txt_AlarmDescription"), "");
    typeInto(child<QLineEdit>(window, "oph_Time"), "6:45 AM");
    child<QCheckBox>(window, "CheckBox1")->setChecked(true);
    child<QComboBox>(window, "FileCombo1")->setCurrentIndex(1);
    QTest::mouseClick(child<QPushButton>(window, "btn_AlarmCreate"), Qt::LeftButton);
    window->close();
}

// An event on the last Tuesday of each month, five times, with reminders.
void eventEditor()
{
    auto* editor = new Tfrm_NewEvent(nullptr, std::nullopt);
    editor->setDateText("12/29/2026");
    editor->setTimeText("6:00 PM");
    editor->setDescription("Choir");
    editor->setLocation("Town hall");
    editor->setReminder(0, true);
    showAndWait(editor);
    child<QGroupBox>(editor, "gbx_Repeat")->setChecked(true);
    child<QComboBox>(editor, "cmb_Unit")->setCurrentIndex(2);
    auto* monthly = child<QComboBox>(editor, "cmb_MonthlyBy");
    monthly->setCurrentIndex(monthly->count() - 1);
    child<QComboBox>(editor, "cmb_Ends")->setCurrentIndex(2);
    child<QLineEdit>(child<QWidget>(editor, "spn_Count"), "qt_spinbox_lineedit")->setText("5");
    child<QCheckBox>(editor, "chk_Lead15")->setChecked(true);
    child<QPushButton>(editor, "btn_Save")->click();
}

// Weeks from Monday with their numbers; the Task Lists open on a double click.
void preferences()
{
    auto* calendar = new Tfrm_CalPrefs;
    showAndWait(calendar);
    child<QComboBox>(calendar, "cbx_WeekStart")->setCurrentIndex(2);
    child<QCheckBox>(calendar, "chk_WeekNumbers")->setChecked(true);
    child<QPushButton>(calendar, "btn_Apply")->click();
    auto* program = new Tfrm_ChnPrefs;
    showAndWait(program);
    child<QComboBox>(program, "ComboBox1")->setCurrentIndex(2);
    emit child<QComboBox>(program, "ComboBox1")->activated(2);
    child<QPushButton>(program, "btn_Close")->click();
}

// A new list (the window offers one) with two tasks of the shipped priorities.
void taskLists(ScriptedDialogs& dialogs)
{
    QVERIFY(QDir().mkpath(qEnvironmentVariable("CHRONELLA_HOME") + "/Task Folders"));
    auto* window = new Tfrm_Task;
    showAndWait(window);
    for (const auto& [text, priority] : {std::pair{"Buy bread", "High"}, {"Call Anna", "2"}}) {
        dialogs.answers << Dialogs::Answer::Yes;
        child<QPushButton>(window, "btn_New")->click();
        auto* task = child<QPlainTextEdit>(window, "txt_Task");
        task->setPlainText(text);
        auto* box = child<PriorityBox>(window, "cmb_Priority");
        box->setCurrentIndex(box->findText(priority));
        child<QPushButton>(window, "btn_Save")->click();
    }
    window->close();
}

// The data folder's files, the store as its SQL text, identities numbered.
Files dataFiles()
{
    const QString home = qEnvironmentVariable("CHRONELLA_HOME");
    Files files;
    QDirIterator it(home, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!QFileInfo(path).fileName().startsWith("settings.db"))
            files[QDir(home).relativeFilePath(path)] = ReadTestFile(path, "");
    }
    QProcess dump;
    dump.start("sqlite3", {home + "/settings.db", ".dump"});
    if (!dump.waitForFinished(10000) || dump.exitCode() != 0)
        qWarning("sqlite3 could not dump the store: %s", dump.readAllStandardError().constData());
    QStringList rows;
    // Where a window was placed follows its size, which follows its language.
    static const QRegularExpression placement(R"(placement|position|width|height|left|top|maximized|column)",
                                              QRegularExpression::CaseInsensitiveOption);
    for (const QString& row : QString::fromUtf8(dump.readAllStandardOutput()).split('\n')) {
        if (!row.startsWith("INSERT INTO store_values") || !placement.match(row.section(',', 1, 2)).hasMatch())
            rows << row;
    }
    QString store = rows.join('\n');
    static const QRegularExpression uid(R"([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}@chronella)");
    QStringList seen;
    for (auto match = uid.globalMatch(store); match.hasNext();) {
        const QString found = match.next().captured();
        if (!seen.contains(found))
            seen << found;
    }
    for (qsizetype i = 0; i < seen.size(); ++i)
        store.replace(seen[i], QStringLiteral("uid%1").arg(i));
    // An event record's name is made from its identity.
    static const QRegularExpression recordName(R"(VALUES\((\d+),'[0-9a-z]+','[0-9a-z]+','u(uid\d+)\|)");
    store.replace(recordName, QStringLiteral("VALUES(\\1,'\\2','\\2','u\\2|"));
    files["store"] = store.toUtf8();
    return files;
}

} // namespace

class TestLanguageKeepsData : public QObject {
    Q_OBJECT

    QByteArray language;

    // The session in a fresh data folder under LANGUAGE `wanted`.
    Files session(const QByteArray& wanted)
    {
        qputenv("LANGUAGE", wanted);
        InstallTranslations();
        std::optional<WindowTestEnvironment> env;
        env.emplace();
        alarmManager();
        eventEditor();
        preferences();
        taskLists(env->dialogs);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const Files files = dataFiles();
        env.reset();
        return files;
    }

private slots:
    void initTestCase() { language = qgetenv("LANGUAGE"); }

    void cleanupTestCase()
    {
        qputenv("LANGUAGE", language);
        InstallTranslations();
    }

    void sameDataInEnglishAndGerman()
    {
        const Files english = session("");
        QVERIFY(InstalledLanguage().isEmpty());
        const Files german = session("de");
        QCOMPARE(InstalledLanguage(), QString("de"));
        QVERIFY2(english.at("store").contains("Choir") && english.at("store").contains("Daily Alarm set"),
                 english.at("store").constData());
        QCOMPARE(english.at("Task Folders/New List.lst"),
                 QByteArray("Buy bread|12/15/2026|High|0|\r\nCall Anna|12/15/2026|2|0|\r\n"));

        const auto names = [](const Files& files) {
            QStringList all;
            for (const auto& [name, bytes] : files)
                all << name;
            return all;
        };
        QCOMPARE(names(german), names(english));
        for (const auto& [name, bytes] : english) {
            if (german.at(name) == bytes)
                continue;
            const QStringList ours = QString::fromUtf8(bytes).split('\n');
            const QStringList theirs = QString::fromUtf8(german.at(name)).split('\n');
            QStringList differing;
            for (qsizetype i = 0; i < std::max(ours.size(), theirs.size()); ++i) {
                if (ours.value(i) != theirs.value(i))
                    differing << "en: " + ours.value(i) << "de: " + theirs.value(i);
            }
            QFAIL(qPrintable(name + " differs:\n" + differing.join('\n')));
        }
    }
};

QTEST_MAIN(TestLanguageKeepsData)
#include "test_language_keeps_data.moc"
