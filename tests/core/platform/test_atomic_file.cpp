// Atomic saves beside the user's own files: every kind of save replaces its
// file whole and removes nothing but what an interrupted save of that same
// file left behind.
#include "core/files/calendar_file_writer.h"
#include "core/files/ical_export.h"
#include "core/platform/atomic_file.h"
#include "core/platform/autostart.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "core/tasks/task_file.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Save = std::function<bool(const QString& file)>;

// Files a user may keep beside an export, some named just as the side files
// of older versions were, all old enough to pass for left over.
const QStringList LookAlikes{".chronella-backup", ".chronella-old.db", ".chronella-2026q4", ".chronella-AbC123",
                             ".chronella-", ".chronella-save-", "chronella-AbC123"};

void makeOld(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
}

QStringList folderNames(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
}

} // namespace

class TestAtomicFile : public QObject {
    Q_OBJECT

    TestHome* home = nullptr;
    ScriptedDialogs* dialogs = nullptr;

    QString folder() const { return home->path() + "/Exports"; }

private slots:
    void init()
    {
        home = new TestHome;
        dialogs = new ScriptedDialogs;
        QVERIFY(QDir().mkpath(folder()));
    }
    void cleanup()
    {
        delete dialogs;
        delete home;
    }

    void lookAlikeFilesSurviveEverySave_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Save>("save");
        QTest::newRow("calendar file") << "calendar.kal" << Save([](const QString& file) {
            return bool(WriteCalendarFile(StoreKeys::EventsBranch, file));
        });
        QTest::newRow("iCalendar file") << "calendar.ics" << Save([](const QString& file) {
            return bool(WriteIcalendarFile(file).written);
        });
        QTest::newRow("task list") << "Work.lst" << Save([](const QString& file) {
            return bool(WriteTaskList(file, {{"Milk", "12/15/2026", "High", false}}));
        });
        QTest::newRow("autostart entry") << "chronella.desktop" << Save([](const QString& file) {
            return bool(Autostart::Entry(file, QCoreApplication::applicationFilePath()).enable());
        });
        QTest::newRow("any bytes") << "print.pdf" << Save([](const QString& file) {
            return bool(WriteFileAtomically(file, "%PDF-1.4 ..."));
        });
    }
    void lookAlikeFilesSurviveEverySave()
    {
        QFETCH(QString, name);
        QFETCH(Save, save);
        WriteSetting("Events\\12/16/2026\\Events", "9:00 AM", "Dentist");
        const QString target = folder() + "/" + name;
        QStringList kept = LookAlikes;
        // Another file's leftover is that save's to remove, not this one's.
        kept << SaveSideFilePrefix(folder() + "/other.kal") + "AbC123";
        for (const QString& lookAlike : kept) {
            WriteTestFile(folder() + "/" + lookAlike, lookAlike.toUtf8());
            makeOld(folder() + "/" + lookAlike);
        }
        QVERIFY(save(target)); // a new file
        QVERIFY(save(target)); // replacing it
        QVERIFY(QFile::exists(target));
        kept << name;
        kept.sort();
        QCOMPARE(folderNames(folder()), kept);
        for (const QString& lookAlike : LookAlikes)
            QCOMPARE(ReadTestFile(folder() + "/" + lookAlike), lookAlike.toUtf8());
        QVERIFY(dialogs->asked.isEmpty());
    }

    // A save killed between naming its side file and the rename leaves it;
    // the next save of the same file removes it, but not one that a save in
    // progress may still be writing.
    void aLeftSideFileGoesWithTheNextSaveOfItsFile()
    {
        const QString target = folder() + "/calendar.kal";
        const QString left = folder() + "/" + SaveSideFilePrefix(target) + "AbC123";
        const QString fresh = folder() + "/" + SaveSideFilePrefix(target) + "DeF456";
        WriteTestFile(left, "half");
        makeOld(left);
        WriteTestFile(fresh, "busy");
        QVERIFY(WriteFileAtomically(target, "whole"));
        QCOMPARE(folderNames(folder()), (QStringList{SaveSideFilePrefix(target) + "DeF456", "calendar.kal"}));
        QCOMPARE(ReadTestFile(target), QByteArray("whole"));
    }

    // The side file's name is hidden, ties it to its file and fits beside
    // a file whose name is as long as names may be.
    void theSideFileNameIsTiedToItsFile()
    {
        const QString prefix = SaveSideFilePrefix(folder() + "/calendar.kal");
        QVERIFY(prefix.startsWith(".chronella-save-"));
        QVERIFY(prefix != SaveSideFilePrefix(folder() + "/calendar.ics"));
        QCOMPARE(prefix, SaveSideFilePrefix(home->path() + "/calendar.kal"));
        QVERIFY(SaveSideFilePrefix(folder() + "/" + QString(255, 'n')).size() + 6 <= 255);
    }

    // Without /proc an unnamed file cannot be given a name: the save writes
    // a named side file instead, with the same care for the files beside it.
    // (A child process in a mount namespace of its own, without /proc.)
    void withoutUnnamedFilesASideFileIsWritten()
    {
        if (RanWithMountRights())
            return;
        const QString target = folder() + "/calendar.kal";
        const QString left = folder() + "/" + SaveSideFilePrefix(target) + "AbC123";
        WriteTestFile(left, "half");
        makeOld(left);
        for (const QString& lookAlike : LookAlikes) {
            WriteTestFile(folder() + "/" + lookAlike, lookAlike.toUtf8());
            makeOld(folder() + "/" + lookAlike);
        }
        WriteTestFile(target, "old");
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // An empty /proc: no way to link an unnamed file to a name.
            if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                || ::mount("tmpfs", "/proc", "tmpfs", 0, nullptr) != 0)
                ::_exit(2);
            ::_exit(::access("/proc/self", F_OK) == 0 ? 3 : WriteFileAtomically(target, "new") ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QVERIFY2(WEXITSTATUS(status) != 2, "no mount namespace with an empty /proc could be made");
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(ReadTestFile(target), QByteArray("new"));
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0600));
        QStringList kept = LookAlikes;
        kept << "calendar.kal";
        kept.sort();
        QCOMPARE(folderNames(folder()), kept);
    }

    // A save on a full disk says so and leaves the old file as it was.
    void aFullDiskIsToldAndKeepsTheOldFile()
    {
        if (RanWithMountRights())
            return;
        TinyDisk disk(64);
        QVERIFY2(disk.isMounted(), "no small file system could be mounted");
        const QString target = disk.path() + "/calendar.kal";
        WriteTestFile(target, "old");
        disk.fill();
        WriteSetting("Events\\12/16/2026\\Events", "9:00 AM", QString(100000, 'x'));
        const FileWriteResult written = WriteCalendarFile(StoreKeys::EventsBranch, target);
        QCOMPARE(written.failure, QString("The disk is full."));
        QCOMPARE(ReadTestFile(target), QByteArray("old"));
        QCOMPARE(folderNames(disk.path()), (QStringList{"calendar.kal", "filler"}));
    }

    void replacingKeepsTheModeAndLeavesNothingBeside()
    {
        const QString target = folder() + "/calendar.kal";
        QVERIFY(WriteFileAtomically(target, "first"));
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QVERIFY(WriteFileAtomically(target, "second"));
        QCOMPARE(ReadTestFile(target), QByteArray("second"));
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0640));
        QCOMPARE(folderNames(folder()), QStringList{"calendar.kal"});
    }
};

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "test_atomic_file.moc"
