/*
 * Checks the functions that scan, create, rename, delete and move task folders and lists, working
 * on real files below a temporary home. A test that touches the disk sets up its TestHome first,
 * because the task root lies below that path, and then builds a tree from short entry strings.
 * Scanning the tree back into indented lines lets one comparison cover the whole result. Moves and
 * deletes take two steps: a plan that holds either a refusal or a question and changes nothing,
 * then a call that carries the plan out. ScriptedDialogs shows that these functions ask the user
 * nothing themselves.
 */
#include "core/platform/paths.h"
#include "core/platform/shell_file_operation.h"
#include "core/tasks/task_folders.h"
#include "support/shouting_translator.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <unistd.h>

namespace {

// Makes entries below the task root: "name/" a folder, "a -> b" a symbolic
// link to b, anything else a file holding its own name.
void makeEntries(const QStringList& entries)
{
    const QDir root(TaskRootFolder());
    // Creates the root itself, which TestHome alone does not. A failing check in here leaves only
    // this helper; the calling test is marked as failed but runs on.
    QVERIFY(root.mkpath("."));
    for (const QString& entry : entries) {
        // Tested first, so "Archive.lst/" becomes a folder in spite of its ending. Folders bring
        // their missing parents with them, but a file needs its folder listed before it.
        if (entry.endsWith('/')) {
            QVERIFY(root.mkpath(entry));
        } else if (entry.contains(" -> ")) {
            const QStringList sides = entry.split(" -> ");
            // The target is stored as written and need not exist. A relative one counts from the
            // folder of the link, so "Loop -> ." points at the folder that holds it.
            QVERIFY(QFile::link(sides[1], root.filePath(sides[0])));
        } else {
            QFile file(root.filePath(entry));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The relative name as content marks each file: after a rename or move it still tells
            // where the file started, and a replaced file would give itself away.
            file.write(entry.toUtf8());
        }
    }
}

// The marker for a file that cannot be opened keeps it apart from an empty one when the bytes are
// compared.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QString underRoot(const QString& relative)
{
    return TaskRootFolder() + '/' + relative;
}

// The tree as lines: folders end in "/", two blanks per level.
void dumpTree(const TaskNode& node, int depth, QStringList& lines)
{
    // Writes a folder's line before those of its children, so a list two folders down comes out as
    // "Home/", "  Garden/", "    Seeds". The node passed in gets no line of its own.
    for (const TaskNode& child : node.children) {
        lines << QString(depth * 2, ' ') + child.text + (child.kind == TaskNodeKind::Folder ? "/" : "");
        dumpTree(child, depth + 1, lines);
    }
}

// Scans the disk anew on each call, so comparing a result from before an operation with one from
// after it shows whether the visible tree changed. What the scan leaves out, such as files without
// the list ending, has to be checked separately.
QStringList scannedTree()
{
    TaskNode top{TopNodeText, TaskNodeKind::Folder, {}};
    ScanTaskFolder(TaskRootFolder(), top);
    QStringList lines;
    dumpTree(top, 0, lines);
    return lines;
}

// Turns a missing path into visible text, so that a failed comparison prints it instead of reading
// an empty optional.
QString orNone(const std::optional<QString>& path)
{
    return path.value_or("<none>");
}

// Looks at the path alone; a failure message in the outcome is dropped, and tests that care about
// it compare it themselves.
QString orNone(const TaskNodeRename& renamed)
{
    return orNone(renamed.newPath);
}

// Moves as the window does once the user agreed: the new path, or none.
std::optional<QString> agreedMove(const QString& source, const QString& target)
{
    // An empty optional means there is nothing to move, while a plan with a refusal must not be
    // carried out. Both end as no path here, so tests of refusals look at the plan directly.
    const std::optional<ShellFilePlan> plan = PlanTaskNodeMove(source, target);
    if (!plan || !plan->refusal.isEmpty() || !CarryOutShellFileOperation(*plan))
        return std::nullopt;
    // Worked out from the two paths after the move has succeeded: "Work/Plans.lst" into "Home"
    // gives "Home/Plans.lst".
    return MovedTaskNodePath(source, target);
}

// exists() follows links and is false for one whose target is gone, so the link itself is asked
// for as well.
bool entryExists(const QString& path)
{
    return QFileInfo(path).exists() || QFileInfo(path).isSymLink();
}

} // namespace

// Qt Test runs each private slot as a test and calls a slot of the same name ending in _data
// beforehand to fill its table. Tests that use the disk make their own home, so they do not depend
// on the order they run in.
class TestTaskFolders : public QObject {
    Q_OBJECT

private slots:
    // ---- the tree ----

    void scanRules()
    {
        TestHome home;
        // The result is a failure text, and an empty one means the folder is ready.
        QCOMPARE(PrepareUserDataFolder(), QString());
        QCOMPARE(TaskRootFolder(), home.path() + "/Task Folders");
        makeEntries({"zeta.lst", "Beta.lst", "beta.lst", "alpha.lst", "notes.txt", "Upper.LST", ".lst",
                     ".hidden.lst", "lst", "Work/", "Work/Plans.lst", "Work/Old.LST", "Home/Garden/",
                     "Home/Garden/Seeds.lst", ".config/", ".config/Secret.lst", "Archive.lst/",
                     "Archive.lst/Inside.lst", "Mirror -> Work", "Linked.lst -> alpha.lst",
                     "Loop -> .", "Dangling.lst -> nowhere.lst"});
        // Only names with a lower-case ".lst" and something before it count as lists, so
        // "Upper.LST", ".lst" and "lst" drop out. Hidden entries and links are left out too;
        // following "Loop" would never end. Folders keep their full name, lists lose the ending,
        // and both are sorted together.
        QCOMPARE(scannedTree(), (QStringList{"alpha", "Archive.lst/", "  Inside", "Beta", "beta", "Home/",
                                             "  Garden/", "    Seeds", "Work/", "  Plans", "zeta"}));
    }

    void scanLeavesOutFoldersTheUserCannotWrite()
    {
        TestHome home;
        if (RanAsOrdinaryUser())
            return;
        PrepareUserDataFolder();
        makeEntries({"Locked/", "Locked/Inside.lst", "Open/"});
        // Reading and entering stay allowed, so the scan could list the folder; it is the missing
        // write permission alone that must keep it out, together with its content.
        QVERIFY(QFile::setPermissions(underRoot("Locked"), QFile::ReadOwner | QFile::ExeOwner));
        QCOMPARE(scannedTree(), QStringList{"Open/"});
        // Given back because an ordinary user cannot delete entries from a folder without write
        // permission.
        QFile::setPermissions(underRoot("Locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void scanOfMissingRootAddsNothing()
    {
        TestHome home;
        // The root is deliberately not created here: a folder that does not exist gives an empty
        // tree.
        QCOMPARE(scannedTree(), QStringList{});
    }

    void diskPaths()
    {
        TestHome home;
        // The first part is the text of the top node, which stands for the task root. Only the
        // last part of a list's path gets ".lst"; the parts before it are folders.
        QCOMPARE(TaskNodeDiskPath({"Task Folders"}, TaskNodeKind::Folder), home.path() + "/Task Folders");
        QCOMPARE(TaskNodeDiskPath({"Task Folders", "Home"}, TaskNodeKind::Folder),
                 home.path() + "/Task Folders/Home");
        QCOMPARE(TaskNodeDiskPath({"Task Folders", "Home", "Shopping"}, TaskNodeKind::List),
                 home.path() + "/Task Folders/Home/Shopping.lst");
    }

    void siblingOrder()
    {
        QStringList texts{"zeta", "Beta", "alpha", "beta", "Alpha", "New List(1)", "New List", "10", "9"};
        // Texts compare without regard to case first, and case only decides between equals, so
        // "Alpha" stands right before "alpha". Digits are compared as characters, which puts "10"
        // before "9". Without the tie-break the order of such pairs would be left to std::sort.
        std::sort(texts.begin(), texts.end(), TaskNodeTextLess);
        QCOMPARE(texts, (QStringList{"10", "9", "Alpha", "alpha", "Beta", "beta", "New List", "New List(1)",
                                     "zeta"}));
    }

    // ---- new folders and lists ----

    void numbering_data()
    {
        QTest::addColumn<bool>("list");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("name");
        // The bare name is tried first, then (1), (2) and so on, and the first free one wins. A
        // gap is therefore filled: with only "New Folder(1)" there, the next folder is "New
        // Folder".
        QTest::newRow("folder, first") << false << QStringList{} << "New Folder";
        QTest::newRow("folder, one there") << false << QStringList{"New Folder/"} << "New Folder(1)";
        QTest::newRow("folder, two there") << false << QStringList{"New Folder/", "New Folder(1)/"}
                                           << "New Folder(2)";
        QTest::newRow("folder, only the numbered one") << false << QStringList{"New Folder(1)/"} << "New Folder";
        // Any entry of that name blocks it, not just one of the same kind.
        QTest::newRow("folder, a file holds the name") << false << QStringList{"New Folder"} << "New Folder(1)";
        QTest::newRow("list, first") << true << QStringList{} << "New List";
        QTest::newRow("list, two there") << true << QStringList{"New List.lst", "New List(1).lst"}
                                         << "New List(2)";
        QTest::newRow("list, only the numbered one") << true << QStringList{"New List(1).lst"} << "New List";
        // A list is stored as "New List.lst", so a folder called "New List" is not in its way,
        // while the folder "New List.lst" in the next row is.
        QTest::newRow("list, a folder of the bare name") << true << QStringList{"New List/"} << "New List";
        QTest::newRow("list, a folder of the file name") << true << QStringList{"New List.lst/"}
                                                         << "New List(1)";
    }
    void numbering()
    {
        QFETCH(bool, list);
        QFETCH(QStringList, existing);
        QFETCH(QString, name);
        TestHome home;
        ScriptedDialogs dialogs;
        makeEntries({"Home/"});
        // Changes the fetched copy in place, moving the entries into "Home", the folder the new
        // item is created in.
        for (QString& entry : existing)
            entry.prepend("Home/");
        makeEntries(existing);

        const QString parent = underRoot("Home");
        QCOMPARE(list ? NewTaskList(parent).name : NewTaskFolder(parent), name);
        // A new list is not an empty file: it starts with one blank line ending in CR LF.
        if (list)
            QCOMPARE(contents(parent + '/' + name + ".lst"), QByteArray("\r\n"));
        else
            QVERIFY(QFileInfo(parent + '/' + name).isDir());
        QVERIFY(dialogs.asked.isEmpty());
    }

    void newUnderMissingRoot()
    {
        TestHome home;
        ScriptedDialogs dialogs;
        // The missing parent is not created along the way. A folder reports failure by an empty
        // name alone, a list adds a message.
        QCOMPARE(NewTaskFolder(TaskRootFolder()), QString());
        QVERIFY(dialogs.asked.isEmpty());
        const NewTaskListOutcome list = NewTaskList(TaskRootFolder());
        QCOMPARE(list.name, QString());
        QCOMPARE(list.failure, "Cannot create file " + TaskRootFolder() + "/New List.lst");
        QVERIFY(dialogs.asked.isEmpty()); // the window tells it
    }

    // ---- rename ----

    void renameList()
    {
        TestHome home;
        ScriptedDialogs dialogs;
        makeEntries({"Home/", "Home/Shopping.lst"});
        const QString old = underRoot("Home/Shopping.lst");
        // The new name comes without the ending, which is added for lists. Characters such as "&"
        // go into the file name unchanged.
        QCOMPARE(orNone(RenameTaskNode(old, TaskNodeKind::List, "Groceries & more")),
                 underRoot("Home/Groceries & more.lst"));
        QVERIFY(!entryExists(old));
        // The content is still the old name, which shows that the same file was renamed and not a
        // new one made.
        QCOMPARE(contents(underRoot("Home/Groceries & more.lst")), QByteArray("Home/Shopping.lst"));

        QCOMPARE(orNone(RenameTaskNode(underRoot("Home"), TaskNodeKind::Folder, "House")),
                 underRoot("House"));
        QVERIFY(QFileInfo(underRoot("House/Groceries & more.lst")).isFile());

        // Ending an edit without a change is no failure.
        QCOMPARE(orNone(RenameTaskNode(underRoot("House"), TaskNodeKind::Folder, "House")),
                 underRoot("House"));
        QVERIFY(dialogs.asked.isEmpty());
    }

    void renameNeverReplaces_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("list");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("message");
        // A plain POSIX rename would silently replace an existing file, so the new name has to be
        // found taken beforehand.
        QTest::newRow("onto a list") << "A.lst" << true << "B" << "Unable to rename the selected list.";
        // The list's new name "Empty" becomes "Empty.lst" on disk, and that is a folder here.
        QTest::newRow("onto a folder of that file name") << "A.lst" << true << "Empty"
                                                          << "Unable to rename the selected list.";
        // POSIX lets a folder replace an empty one without an error, so this case would lose
        // "Empty.lst" unnoticed. Folder names are used as given, hence the ending in the new name.
        QTest::newRow("folder onto an empty folder") << "Full" << false << "Empty.lst"
                                                     << "Unable to rename the selected folder.";
        QTest::newRow("folder onto a file") << "Full" << false << "B.lst"
                                            << "Unable to rename the selected folder.";
    }
    void renameNeverReplaces()
    {
        QFETCH(QString, source);
        QFETCH(bool, list);
        QFETCH(QString, newName);
        QFETCH(QString, message);
        TestHome home;
        ScriptedDialogs dialogs;
        makeEntries({"A.lst", "B.lst", "Empty.lst/", "Full/", "Full/C.lst"});
        const QStringList before = scannedTree();

        const TaskNodeRename renamed =
            RenameTaskNode(underRoot(source), list ? TaskNodeKind::List : TaskNodeKind::Folder, newName);
        QVERIFY(!renamed.newPath);
        QCOMPARE(renamed.failure, message);
        QCOMPARE(scannedTree(), before);
        // The tree shows names only, so the bytes have to prove that neither file took the place
        // of the other.
        QCOMPARE(contents(underRoot("A.lst")), QByteArray("A.lst"));
        QCOMPARE(contents(underRoot("B.lst")), QByteArray("B.lst"));
        QVERIFY(QFileInfo(underRoot("Empty.lst")).isDir());
    }

    void refusedNames_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::newRow("empty") << "";
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("hidden") << ".Private";
        // "Sub" exists in the root, so for the folder "Work" a rename to this name would work and
        // move it. A new name must stay a single path part.
        QTest::newRow("slash") << "Sub/Name";
        QTest::newRow("climbing out") << "../../Escaped";
        QTest::newRow("just a slash") << "/";
    }
    void refusedNames()
    {
        QFETCH(QString, newName);
        TestHome home;
        ScriptedDialogs dialogs;
        makeEntries({"Sub/", "Work/", "Work/Plans.lst"});
        // The whole home is listed because a name may lead out of the task root: "../../Escaped"
        // for the list in "Work" would end up directly in the home, where the scanned tree cannot
        // show it.
        const QStringList before = QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        QCOMPARE(RenameTaskNode(underRoot("Work/Plans.lst"), TaskNodeKind::List, newName).failure,
                 QString("Unable to rename the selected list."));
        QCOMPARE(RenameTaskNode(underRoot("Work"), TaskNodeKind::Folder, newName).failure,
                 QString("Unable to rename the selected folder."));
        QCOMPARE(scannedTree(), (QStringList{"Sub/", "Work/", "  Plans"}));
        QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    }

    void topFolderIsNeverRenamed()
    {
        TestHome home;
        ScriptedDialogs dialogs;
        PrepareUserDataFolder();
        const TaskNodeRename renamed = RenameTaskNode(TaskRootFolder(), TaskNodeKind::Folder, "Other");
        // Neither a new path nor a failure: the outcome counts as true because there is nothing to
        // report, so callers must look at newPath before using it.
        QVERIFY(!renamed.newPath);
        QVERIFY(renamed); // refused without a word
        QVERIFY(QFileInfo(TaskRootFolder()).isDir());
    }

    // ---- delete ----

    void deleteFolder()
    {
        TestHome home;
        ScriptedDialogs dialogs;
        makeEntries({"Work/", "Work/Plans.lst", "Work/Deep/", "Work/Deep/Ideas.lst"});
        const QString work = underRoot("Work");

        const ShellFilePlan plan = PlanTaskFolderDelete(work);
        QCOMPARE(plan.refusal, QString());
        // The question names the folder by its last part only, and it is left in the plan for the
        // caller to put to the user.
        QCOMPARE(plan.question, QString("Are you sure you want to delete the folder \"Work\" and everything in it?"));
        QVERIFY(QFileInfo(work + "/Deep/Ideas.lst").isFile()); // planning changes nothing

        // Carrying out takes consent for granted and asks nothing, so callers must have put the
        // question first.
        QVERIFY(CarryOutShellFileOperation(plan));
        QVERIFY(dialogs.asked.isEmpty());
        QVERIFY(!entryExists(work));
        QCOMPARE(scannedTree(), QStringList{});
    }

    void deleteFolderNeverFollowsLinks()
    {
        TestHome home;
        ScriptedDialogs dialogs;
        // This folder lies beside the task root, so only the link inside "Work" leads to it.
        QDir(home.path()).mkpath("Elsewhere");
        QFile keep(home.path() + "/Elsewhere/keep.lst");
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.close();
        makeEntries({"Work/", "Work/Outside -> " + home.path() + "/Elsewhere"});

        // Deleting "Work" has to remove the link as an entry; walking through it would delete
        // keep.lst as well.
        QVERIFY(CarryOutShellFileOperation(PlanTaskFolderDelete(underRoot("Work"))));
        QVERIFY(QFile::exists(home.path() + "/Elsewhere/keep.lst"));
    }

    void topFolderIsNeverDeleted()
    {
        TestHome home;
        ScriptedDialogs dialogs;
        makeEntries({"Plans.lst"});
        // Both spellings mean the same folder, and comparing the plain strings would miss the one
        // with the slash at its end.
        for (const QString& top : {TaskRootFolder(), TaskRootFolder() + "/"}) {
            const ShellFilePlan plan = PlanTaskFolderDelete(top);
            QCOMPARE(plan.refusal, QString("You may not delete this folder."));
            // Marks this refusal as a notice; the refusals of moves tested further down do not
            // carry the mark.
            QVERIFY(plan.refusalIsNotice);
            QCOMPARE(plan.question, QString());
        }
        QVERIFY(QFile::exists(underRoot("Plans.lst")));
    }

    void deleteList()
    {
        TestHome home;
        ScriptedDialogs dialogs;
        makeEntries({"Plans.lst", "Other.lst"});
        const ShellFilePlan plan = PlanTaskListDelete(underRoot("Plans.lst"));
        // Unlike the tree, the question shows the file name with its ending.
        QCOMPARE(plan.question, QString("Are you sure you want to delete \"Plans.lst\"?"));
        QVERIFY(QFile::exists(underRoot("Plans.lst")));

        QVERIFY(CarryOutShellFileOperation(plan));
        QCOMPARE(scannedTree(), QStringList{"Other"});
        QVERIFY(dialogs.asked.isEmpty());
    }

    // ---- moving nodes ----

    void moveNode()
    {
        TestHome home;
        ScriptedDialogs dialogs;
        makeEntries({"Home/", "Work/", "Work/Plans.lst", "Work/Deep/", "Work/Deep/Ideas.lst"});

        QCOMPARE(PlanTaskNodeMove(underRoot("Work/Plans.lst"), underRoot("Home"))->question,
                 QString("Are you sure you want to move \"Plans.lst\" into \"Home\"?"));
        QCOMPARE(orNone(agreedMove(underRoot("Work/Plans.lst"), underRoot("Home"))), underRoot("Home/Plans.lst"));
        // "Plans.lst" has already left "Work", so the folder takes only "Deep" and its list along.
        // The folder's old path is no longer valid after this.
        QCOMPARE(orNone(agreedMove(underRoot("Work"), underRoot("Home"))), underRoot("Home/Work"));
        QCOMPARE(scannedTree(), (QStringList{"Home/", "  Plans", "  Work/", "    Deep/", "      Ideas"}));
        QVERIFY(dialogs.asked.isEmpty());
    }

    void refusedMoves_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        // A list dropped on the folder it is already in meets its own name there and is refused
        // like any other duplicate.
        QTest::newRow("already there") << "Work/Plans.lst" << "Work"
                                       << "Cannot move \"Plans.lst\": \"Work\" already holds an item of that name.";
        QTest::newRow("a list of that name") << "Plans.lst" << "Work"
                                             << "Cannot move \"Plans.lst\": \"Work\" already holds an item of that name.";
        // "Work/Deep" is empty while "Deep" holds a list. A plain rename could replace the empty
        // folder, so being empty must not make it free to take.
        QTest::newRow("an empty folder of that name") << "Deep" << "Work"
                                                      << "Cannot move \"Deep\": \"Work\" already holds an item of that name.";
        QTest::newRow("into itself") << "Work" << "Work/Deep"
                                     << "Cannot move \"Work\": the destination folder is inside it.";
        // No entry of this name is made, as if the file had vanished after the tree was shown.
        QTest::newRow("gone meanwhile") << "Gone.lst" << "Work" << "Cannot move \"Gone.lst\": it does not exist.";
    }
    void refusedMoves()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QString, message);
        TestHome home;
        ScriptedDialogs dialogs;
        makeEntries({"Plans.lst", "Deep/", "Deep/Mine.lst", "Work/", "Work/Plans.lst", "Work/Deep/"});
        const QStringList before = scannedTree();
        const std::optional<ShellFilePlan> plan = PlanTaskNodeMove(underRoot(source), underRoot(target));
        // A refused move still gives a plan, since the plan carries the message; no plan at all
        // means there is nothing to say.
        QVERIFY(plan);
        QCOMPARE(plan->refusal, message);
        {
            // Each refusal is one whole sentence for the translator.
            ShoutingTranslator translator;
            // Planned again inside the block, because the text of the first plan was fixed before
            // the translator was there.
            QCOMPARE(PlanTaskNodeMove(underRoot(source), underRoot(target))->refusal, Shouted(message));
        }
        QVERIFY(!plan->refusalIsNotice);
        QCOMPARE(plan->question, QString()); // refused before anything is asked
        QCOMPARE(scannedTree(), before);
        QCOMPARE(contents(underRoot("Plans.lst")), QByteArray("Plans.lst"));
        QCOMPARE(contents(underRoot("Work/Plans.lst")), QByteArray("Work/Plans.lst"));
    }

    void moveOntoItselfDoesNothing()
    {
        TestHome home;
        ScriptedDialogs dialogs;
        makeEntries({"Work/"});
        // Dropping a folder on itself is neither an error nor a question, which sets it apart from
        // a move into one of its own subfolders.
        QVERIFY(!PlanTaskNodeMove(underRoot("Work"), underRoot("Work")));
    }

    // ---- the file operation itself ----

    void shellOperationSucceedsOnlyWhenDone()
    {
        TestHome home;
        ScriptedDialogs dialogs;
        // "A" and "B.lst" are what would be deleted if the first name were split at its semicolon.
        makeEntries({"A;B.lst", "A", "B.lst", "Keep.lst"});

        // ";" belongs to the name, it separates nothing.
        QVERIFY(CarryOutShellFileOperation(PlanShellFileOperation(ShellOperation::Delete, {underRoot("A;B.lst")})));
        QCOMPARE(scannedTree(), (QStringList{"B", "Keep"}));
        // Checked on disk, since a file without the list ending does not appear in the scanned
        // tree.
        QVERIFY(QFile::exists(underRoot("A")));

        // Several items, one question; a missing one refuses the whole operation.
        const ShellFilePlan missing =
            PlanShellFileOperation(ShellOperation::Delete, {underRoot("B.lst"), underRoot("Missing.lst")});
        QCOMPARE(missing.refusal, QString("Cannot delete \"Missing.lst\": it does not exist."));
        {
            ShoutingTranslator translator;
            QCOMPARE(PlanShellFileOperation(ShellOperation::Delete, {underRoot("Missing.lst")}).refusal,
                     Shouted(missing.refusal));
        }
        QCOMPARE(missing.question, QString());
        // "B.lst" comes first in the refused operation, so it would be gone if items were checked
        // one at a time while deleting.
        QVERIFY(QFile::exists(underRoot("B.lst")));

        // With more than one item the question gives their number instead of a name.
        const ShellFilePlan two = PlanShellFileOperation(ShellOperation::Delete, {underRoot("B.lst"), underRoot("A")});
        QCOMPARE(two.question, QString("Are you sure you want to delete these 2 items?"));
        QVERIFY(CarryOutShellFileOperation(two));
        QCOMPARE(scannedTree(), QStringList{"Keep"});

        // No sources give a plan with neither refusal nor question, so callers cannot take an
        // empty refusal to mean that there is something to ask.
        const ShellFilePlan none = PlanShellFileOperation(ShellOperation::Delete, {});
        QVERIFY(none.refusal.isEmpty() && none.question.isEmpty());
        QCOMPARE(PlanShellFileOperation(ShellOperation::Move, {underRoot("Keep.lst")}, underRoot("No Folder")).refusal,
                 QString("Cannot move \"Keep.lst\": the folder \"No Folder\" does not exist."));
        QVERIFY(dialogs.asked.isEmpty());

        // What went wrong on the way is each source's own failure.
        makeEntries({"Gone.lst", "Into/"});
        const ShellFilePlan vanishing = PlanShellFileOperation(ShellOperation::Move, {underRoot("Gone.lst")}, underRoot("Into"));
        QCOMPARE(vanishing.refusal, QString());
        // Removed between planning and carrying out: the plan was valid when made, so the failure
        // can only show in the outcome.
        QVERIFY(QFile::remove(underRoot("Gone.lst")));
        const Outcomes moved = CarryOutShellFileOperation(vanishing);
        QCOMPARE(moved.failures.size(), 1);
        QVERIFY2(moved.failures[0].startsWith("Cannot move \"Gone.lst\": "), qPrintable(moved.failures[0]));
    }

    // ---- the open list's path ----

    void rebasedPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the list itself") << "/r/Home/Shopping.lst" << "/r/Work/Shopping.lst";
        QTest::newRow("inside the folder") << "/r/Home/Garden/Seeds.lst" << "/r/House/Garden/Seeds.lst";
        // "/r/Homework" starts with the characters of "/r/Home" but goes on with "w" and not "/",
        // so it lies outside the renamed folder. A bare comparison of beginnings would turn it
        // into "/r/Housework".
        QTest::newRow("a sibling with the same start") << "/r/Homework/Maths.lst" << "/r/Homework/Maths.lst";
        QTest::newRow("elsewhere") << "/r/Work/Plans.lst" << "/r/Work/Plans.lst";
        QTest::newRow("no open list") << "" << "";
    }
    void rebasedPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        // Covers both uses: for the list itself the old path is the whole path, otherwise it is a
        // folder above it. Only strings are worked on, so nothing under "/r" has to exist.
        const QString moved = path.endsWith("Shopping.lst")
                                  ? RebasedPath(path, "/r/Home/Shopping.lst", "/r/Work/Shopping.lst")
                                  : RebasedPath(path, "/r/Home", "/r/House");
        QCOMPARE(moved, expected);
    }
};

QTEST_GUILESS_MAIN(TestTaskFolders)
#include "test_task_folders.moc"
