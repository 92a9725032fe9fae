/*
 * Checks how the login autostart entry is located, written, recognised and removed. Most tests
 * create a TestHome, put a program file in it and sometimes an entry text, then build an
 * Autostart::Entry from the entry path and the program path. On that object set() changes the file
 * and answers with an empty string or a message for the user, while startsThisProgram() says what
 * the tick box would show. Quoting of the Exec line and the choice between the program file and
 * its bin link are tested apart, as entries depend on both.
 */
#include "core/platform/autostart.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// A stand-in for the program file, at `path` below the test home.
QString makeProgram(const TestHome& home, const QString& path)
{
    // The parent folders are made first, so a nested path such as "My Apps/chronella" works in a
    // new home.
    const QString file = home.path() + "/" + path;
    QDir().mkpath(QFileInfo(file).absolutePath());
    WriteTestFile(file, "program");
    return file;
}

// The first test checks this path against Autostart::entryPath(); the others hand it to the Entry
// themselves.
QString entryFile(const TestHome& home)
{
    return home.path() + "/config/autostart/chronella.desktop";
}

// Lets a test begin with an entry that Autostart did not write, such as a hand-edited one.
void writeEntry(const TestHome& home, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(entryFile(home)).absolutePath());
    WriteTestFile(entryFile(home), text);
}

} // namespace

// Qt runs a slot once for each row that the slot of the same name ending in _data() adds. There is
// no init(): tests that need files hold a local TestHome, so rows share no files through it.
class TestAutostart : public QObject {
    Q_OBJECT

private slots:
    void entryLivesInTheConfigFolder()
    {
        TestHome home; // XDG_CONFIG_HOME is its "config"
        QCOMPARE(Autostart::entryPath(), entryFile(home));
    }

    void execArguments_data()
    {
        // Quoted, and each backslash escaped once more as the file's string
        // values are: readers take the string escapes off first.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "/usr/bin/chronella" << "/usr/bin/chronella";
        QTest::newRow("space") << "/home/ann/My Apps/chronella" << "\"/home/ann/My Apps/chronella\"";
        // In the file two backslashes stand before the quote and two before the dollar: quoting
        // adds one, and the string level doubles it.
        QTest::newRow("quote and dollar") << "/opt/a\"b$c/chronella" << "\"/opt/a\\\\\"b\\\\$c/chronella\"";
        // One backslash in the path becomes two by quoting and four by the string level.
        QTest::newRow("backslash") << "/opt/a\\b/chronella" << "\"/opt/a\\\\\\\\b/chronella\"";
        // A percent sign starts a field code in Exec, so a literal one is doubled; that alone
        // needs no quotes.
        QTest::newRow("percent") << "/opt/100%/chronella" << "/opt/100%%/chronella";
        // The tilde makes quotes necessary but takes no backslash inside them; the backtick takes
        // the escape as well.
        QTest::newRow("backtick and tilde") << "/opt/`x`~/chronella" << "\"/opt/\\\\`x\\\\`~/chronella\"";
    }
    void execArguments()
    {
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(Autostart::execArgument(path), written);
        // The way back must undo both levels and the doubled percent sign. The added tail checks
        // that unquoted and quoted arguments are split apart and that the space in "a b" does not
        // split it.
        QCOMPARE(Autostart::splitExec(written + " --x \"a b\""), (QStringList{path, "--x", "a b"}));
    }

    void launchPathPrefersTheBinLink()
    {
        TestHome home;
        const QString installed = makeProgram(home, "usr/lib/chronella/chronella");
        QCOMPARE(Autostart::launchPath(installed), installed); // no link yet
        QDir().mkpath(home.path() + "/usr/bin");
        const QString link = home.path() + "/usr/bin/chronella";
        // The target is relative to usr/bin and leads to usr/lib/chronella/chronella, so the link
        // has to be resolved before it is compared with the program.
        QVERIFY(QFile::link("../lib/chronella/chronella", link));
        QCOMPARE(Autostart::launchPath(installed), link);

        // A link to another copy is not this program's.
        const QString other = makeProgram(home, "opt/lib/chronella/chronella");
        QDir().mkpath(home.path() + "/opt/bin");
        // The link sits where the opt copy's own would, but leads to the usr copy. Starting it
        // would run the wrong program, so the plain path is kept.
        QVERIFY(QFile::link(installed, home.path() + "/opt/bin/chronella"));
        QCOMPARE(Autostart::launchPath(other), other);

        // A program run from a build folder has no such link beside it and keeps its own path.
        const QString built = makeProgram(home, "build/bin/chronella");
        QCOMPARE(Autostart::launchPath(built), built);
    }

    void whatTheBoxShows_data()
    {
        QTest::addColumn<QByteArray>("entry"); // %1: this program's path; empty: no file
        QTest::addColumn<bool>("ticked");
        QTest::newRow("no file") << QByteArray() << false;
        QTest::newRow("ours") << QByteArray("[Desktop Entry]\nType=Application\nName=Chronella\nExec=\"%1\"\n"
                                            "X-GNOME-Autostart-enabled=true\n")
                              << true;
        QTest::newRow("another program's") << QByteArray("[Desktop Entry]\nType=Application\nExec=/usr/bin/true\n")
                                           << false;
        // The "-copy" file exists, so this row fails to match by its full path and not for want of
        // a file; comparing beginnings would wrongly tick it.
        QTest::newRow("another copy's") << QByteArray("[Desktop Entry]\nExec=\"%1-copy\"\n") << false;
        // Comments, translated keys, spaces around the equals sign and further arguments do not
        // matter: the first argument of Exec in the main group decides, and the Exec of the later
        // group is ignored.
        QTest::newRow("hand-edited, still ours")
            << QByteArray("# mine\n[Desktop Entry]\nName[de]=Chronella\nExec = \"%1\" \\\\InDesign\n"
                          "X-GNOME-Autostart-Delay=10\n[Desktop Action x]\nExec=/usr/bin/true\n")
            << true;
        // Here and in the next row Exec does name this program, but the switch set by hand
        // outweighs it.
        QTest::newRow("switched off by hand") << QByteArray("[Desktop Entry]\nExec=\"%1\"\nX-GNOME-Autostart-enabled=false\n")
                                              << false;
        QTest::newRow("hidden by hand") << QByteArray("[Desktop Entry]\nExec=\"%1\"\nHidden=true\n") << false;
        QTest::newRow("Exec only in another group") << QByteArray("[Other]\nExec=\"%1\"\n") << false;
        QTest::newRow("empty Exec") << QByteArray("[Desktop Entry]\nExec=\n") << false;
    }
    void whatTheBoxShows()
    {
        QFETCH(QByteArray, entry);
        QFETCH(bool, ticked);
        TestHome home;
        // The space in the folder name means the quotes around %1 in the rows are really needed.
        const QString program = makeProgram(home, "My Apps/chronella");
        makeProgram(home, "My Apps/chronella-copy");
        if (!entry.isEmpty())
            writeEntry(home, QString::fromUtf8(entry).replace("%1", program).toUtf8());
        // One object serves for all the steps below, though the file changes under it, so its
        // answers must follow the file as it is now.
        const Autostart::Entry autostart(entryFile(home), program);
        QCOMPARE(autostart.startsThisProgram(), ticked);

        // Ticking always gives our own entry; unticking removes only ours.
        QCOMPARE(autostart.set(true), QString());
        QVERIFY(autostart.startsThisProgram());
        QCOMPARE(autostart.set(false), QString());
        QVERIFY(!QFile::exists(entryFile(home)));
        // The first text is put back, since ticking replaced it. Unticking must leave it alone,
        // even where it names this program but was switched off by hand.
        if (!entry.isEmpty() && !ticked) {
            writeEntry(home, QString::fromUtf8(entry).replace("%1", program).toUtf8());
            QCOMPARE(autostart.set(false), QString());
            QVERIFY(QFile::exists(entryFile(home)));
        }
    }

    void entryAsWritten()
    {
        TestHome home;
        const QString program = makeProgram(home, "usr/lib/chronella/chronella");
        QDir().mkpath(home.path() + "/usr/bin");
        QVERIFY(QFile::link(program, home.path() + "/usr/bin/chronella"));
        const Autostart::Entry autostart(entryFile(home), program);
        QCOMPARE(autostart.set(true), QString());
        // TryExec: once the program is removed, the desktop skips the entry.
        QCOMPARE(ReadTestFile(entryFile(home)), QString("[Desktop Entry]\nType=Application\nName=Chronella\n"
                                                        "TryExec=%1/usr/bin/chronella\n"
                                                        "Exec=%1/usr/bin/chronella\n"
                                                        "X-GNOME-Autostart-enabled=true\n")
                                                    .arg(home.path())
                                                    .toUtf8());
        // The folder it had to make is the user's alone.
        QCOMPARE(QFileInfo(home.path() + "/config/autostart").permissions() & 0x7077, QFile::Permissions(0x7000));
        // Exec names the link while the object was given the real file, so the two must be
        // recognised as one program.
        QVERIFY(autostart.startsThisProgram());
    }

    void failuresAreToldAndChangeNothing_data()
    {
        QTest::addColumn<bool>("ours");      // the file there starts this program
        QTest::addColumn<bool>("start");     // ticking or unticking
        QTest::addColumn<QString>("locked"); // "folder" read-only, or "file" protected
        QTest::addColumn<QString>("message");
        const QString tick = "Chronella could not be set to start when you log in. ";
        const QString untick = "Chronella could not be kept from starting when you log in. ";
        // Ticking starts from another program's entry and unticking from our own, because only
        // then does the call have something to write or remove.
        QTest::newRow("tick, read-only folder") << false << true << "folder"
                                                << tick + "You may not write to %1.";
        QTest::newRow("untick, read-only folder") << true << false << "folder"
                                                  << untick + "You may not write to %1.";
        QTest::newRow("tick, protected file") << false << true << "file"
                                              << tick + "The file %1 is write protected.";
        QTest::newRow("untick, protected file") << true << false << "file"
                                                << untick + "The file %1 is write protected.";
    }
    void failuresAreToldAndChangeNothing()
    {
        QFETCH(bool, ours);
        QFETCH(bool, start);
        QFETCH(QString, locked);
        QFETCH(QString, message);
        TestHome home;
        // Root is not held back by permission bits, so the locks below would have no effect for
        // it.
        if (RanAsOrdinaryUser())
            return;
        const QString program = makeProgram(home, "bin/chronella");
        const QByteArray before = ours ? QString("[Desktop Entry]\nExec=%1\n").arg(program).toUtf8()
                                       : QByteArray("[Desktop Entry]\nExec=/usr/bin/true\n");
        writeEntry(home, before);
        const QString folder = QFileInfo(entryFile(home)).absolutePath();
        // Without the write bit the entry can still be read, but nothing in the folder can be
        // added, renamed or removed.
        if (locked == "folder")
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        else
            QVERIFY(QFile::setPermissions(entryFile(home), QFile::ReadOwner));

        const Autostart::Entry autostart(entryFile(home), program);
        // The message names the entry file in all four rows, even where the folder is what is
        // locked.
        QCOMPARE(autostart.set(start), message.arg(entryFile(home)));
        QCOMPARE(ReadTestFile(entryFile(home)), before);
        QCOMPARE(autostart.startsThisProgram(), ours);
        // The write bit is given back because files in the folder could not be removed without it.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

// A QCoreApplication is enough here, so the tests need no display. The moc file is included
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestAutostart)
#include "test_autostart.moc"
