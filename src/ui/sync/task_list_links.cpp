/*
 * Shows each task list beside the collection it is linked with and lets the user find, choose or
 * make one. The stored links are read anew for each fill, while the collections found stay in
 * memory in `collections`. A choice goes through link(), which stores it and refreshes the tree.
 * Requests to the server go out through the control and are answered by its signals, and
 * creatingFor carries the list's name from a creation request to its answer.
 */
#include "ui/sync/task_list_links.h"

#include "core/platform/dialogs.h"
#include "core/store/settings_store.h"
#include "core/sync/task_sync_state.h"
#include "ui/platform/guarded.h"
#include "ui/platform/named_widgets.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Column 0 of each row keeps the list's name under this role; selectedList() reads it back from
// there.
constexpr int ListRole = Qt::UserRole;

} // namespace

TaskListLinks::TaskListLinks(SyncControl* syncControl, std::function<bool()> keep, QWidget* parent)
    : QGroupBox(tr("Task lists"), parent), control(syncControl), keepTyped(std::move(keep)), tre_TaskLists(Named<QTreeWidget>("tre_TaskLists")),
      cmb_TaskCollection(Named<QComboBox>("cmb_TaskCollection")),
      btn_FindCollections(NamedButton("btn_FindCollections", tr("&Find Task Collections"))),
      btn_CreateCollection(NamedButton("btn_CreateCollection", tr("Make a Collection for the &List")))
{
    setObjectName(QStringLiteral("grp_TaskLists"));
    tre_TaskLists->setHeaderLabels({tr("Task list"), tr("Synchronised with")});
    tre_TaskLists->setRootIsDecorated(false);
    tre_TaskLists->setUniformRowHeights(true);
    tre_TaskLists->header()->setSectionResizeMode(QHeaderView::Stretch);
    tre_TaskLists->setMinimumHeight(5 * tre_TaskLists->fontMetrics().lineSpacing());
    // Keeps a long collection name or address from widening the window to its length.
    cmb_TaskCollection->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmb_TaskCollection->setAccessibleName(tr("Task collection of the selected list"));

    auto* choice = new QHBoxLayout;
    auto* caption = new QLabel(tr("Task c&ollection:"));
    caption->setBuddy(cmb_TaskCollection);
    choice->addWidget(caption);
    choice->addWidget(cmb_TaskCollection, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btn_FindCollections);
    buttons->addWidget(btn_CreateCollection);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tre_TaskLists);
    layout->addLayout(choice);
    layout->addLayout(buttons);
    // The layouts above have given the controls their common parent by now; setTabOrder() needs
    // both widgets in the same window.
    setTabOrder(tre_TaskLists, cmb_TaskCollection);
    setTabOrder(cmb_TaskCollection, btn_FindCollections);
    setTabOrder(btn_FindCollections, btn_CreateCollection);

    connect(tre_TaskLists, &QTreeWidget::currentItemChanged, this, Guarded(this, &TaskListLinks::selectionChanged));
    // activated comes only from the user's choice, not from setCurrentIndex(), so fillChoices()
    // can set the entry without storing a link again.
    connect(cmb_TaskCollection, &QComboBox::activated, this, Guarded(this, &TaskListLinks::cmb_TaskCollectionActivated));
    connect(btn_FindCollections, &QPushButton::clicked, this, Guarded(this, &TaskListLinks::btn_FindCollectionsClick));
    connect(btn_CreateCollection, &QPushButton::clicked, this, Guarded(this, &TaskListLinks::btn_CreateCollectionClick));
    connect(control, &SyncControl::taskCollectionsFound, this, Guarded(this, &TaskListLinks::collectionsFound));
    connect(control, &SyncControl::taskCollectionCreated, this, Guarded(this, &TaskListLinks::collectionCreated));
}

QWidget* TaskListLinks::firstControl() const
{
    return tre_TaskLists;
}

QWidget* TaskListLinks::lastControl() const
{
    return btn_CreateCollection;
}

void TaskListLinks::refresh()
{
    // Taken before clear(), which leaves no current row to ask.
    const QString selected = selectedList();
    QHash<QString, TaskListLink> linked;
    for (const TaskListLink& each : ReadTaskListLinks())
        linked.insert(each.list, each);
    tre_TaskLists->clear();
    for (const QString& list : TaskListNames()) {
        // A list without a stored link gets a default one, whose empty collection is shown as not
        // synchronised.
        const TaskListLink link = linked.value(list);
        auto* row = new QTreeWidgetItem(tre_TaskLists,
                                        {list, link.collection.isEmpty() ? tr("Not synchronised") : collectionName(link)});
        row->setData(0, ListRole, list);
        row->setToolTip(1, link.collection);
        if (list == selected)
            tre_TaskLists->setCurrentItem(row);
    }
    // The list selected before may be gone, or none was selected yet: the first row takes its
    // place.
    if (!tre_TaskLists->currentItem() && tre_TaskLists->topLevelItemCount() > 0)
        tre_TaskLists->setCurrentItem(tre_TaskLists->topLevelItem(0));
    // With no rows at all no item becomes current, so the box and the button are set from here.
    selectionChanged();
}

QString TaskListLinks::selectedList() const
{
    const QTreeWidgetItem* row = tre_TaskLists->currentItem();
    return row ? row->data(0, ListRole).toString() : QString();
}

// As the server names it now, else as it did when linked, else its address.
QString TaskListLinks::collectionName(const TaskListLink& link) const
{
    // A collection found without a name is passed over, so the name stored with the link still
    // gets its turn.
    for (const CalendarChoice& collection : collections)
        if (collection.url == link.collection && !collection.name.isEmpty())
            return collection.name;
    return link.name.isEmpty() ? link.collection : link.name;
}

void TaskListLinks::selectionChanged()
{
    fillChoices();
    const bool any = !selectedList().isEmpty();
    cmb_TaskCollection->setEnabled(any);
    // Off while the control is busy or an earlier creation waits for its answer, because
    // creatingFor holds one list at a time.
    btn_CreateCollection->setEnabled(any && !control->busy() && creatingFor.isEmpty());
}

// "Not synchronised", the collections found, and the list's own when it was
// not among them.
void TaskListLinks::fillChoices()
{
    const QString list = selectedList();
    TaskListLink linked;
    // The last link read for the list wins, as it does in the hash of refresh().
    for (const TaskListLink& each : ReadTaskListLinks())
        if (each.list == list)
            linked = each;
    const QString current = linked.collection;
    cmb_TaskCollection->clear();
    // The first entry carries an empty address, so choosing it hands link() an empty url.
    cmb_TaskCollection->addItem(tr("Not synchronised"), QString());
    for (const CalendarChoice& collection : std::as_const(collections))
        cmb_TaskCollection->addItem(collection.name.isEmpty() ? collection.url : collection.name, collection.url);
    // Without this entry a list linked earlier would look unlinked until its collection is found
    // again.
    if (!current.isEmpty() && cmb_TaskCollection->findData(current) < 0)
        cmb_TaskCollection->addItem(collectionName(linked), current);
    // A linked collection is among the entries by now. For an unlinked list a result of -1 becomes
    // 0, the first entry, instead of leaving the box blank.
    cmb_TaskCollection->setCurrentIndex(std::max(0, cmb_TaskCollection->findData(current)));
}

void TaskListLinks::link(const QString& list, const QString& url)
{
    const CallerTellsStoreFailures toldByCaller(SettingsStore::instance());
    // Stays empty when the url is not among the collections found, as with the first entry of the
    // box.
    QString name;
    for (const CalendarChoice& collection : std::as_const(collections))
        if (collection.url == url)
            name = collection.name;
    if (!LinkTaskList(list, url, name))
        Dialogs::warn(tr("The task list %1 could not be linked: %2").arg(list, SettingsStore::instance().lastError()));
    // Needed after a failure too: the box already shows the new choice and must return to what is
    // stored.
    refresh();
}

void TaskListLinks::cmb_TaskCollectionActivated(int index)
{
    const QString list = selectedList();
    if (index >= 0 && !list.isEmpty())
        link(list, cmb_TaskCollection->itemData(index).toString());
}

void TaskListLinks::btn_FindCollectionsClick()
{
    if (!keepTyped())
        return;
    // Told before the request goes out, so that this message comes before the one of the answer.
    emit tell(tr("Looking for task collections..."));
    control->findTaskCollections();
}

void TaskListLinks::btn_CreateCollectionClick()
{
    const QString list = selectedList();
    // The list is checked first, so that nothing typed is kept when there is no list to make a
    // collection for.
    if (list.isEmpty() || !keepTyped())
        return;
    // Remembered because the user may select another row before the answer comes; the call after
    // it turns the button off.
    creatingFor = list;
    selectionChanged();
    emit tell(tr("Making a task collection for %1...").arg(list));
    // Only the part after the last slash names the collection: "Home/Shopping" gives "Shopping",
    // and a name without a slash is used whole.
    control->createTaskCollection(list.section(QLatin1Char('/'), -1));
}

void TaskListLinks::collectionsFound(bool ok, const QString& message, const QList<CalendarChoice>& found)
{
    // A failed search leaves the collections found before in place.
    if (ok)
        collections = found;
    // Kept by the names found, so that the window shows them when opened again.
    const CallerTellsStoreFailures toldByCaller(SettingsStore::instance());
    for (const TaskListLink& each : ReadTaskListLinks())
        if (const QString name = collectionName(each); name != each.collection && name != each.name)
            LinkTaskList(each.list, each.collection, name);
    emit tell(message);
    refresh();
}

void TaskListLinks::collectionCreated(bool ok, const QString& message, const CalendarChoice& collection)
{
    const QString list = creatingFor;
    // Cleared before link(), whose refresh reads creatingFor to decide whether the button may be
    // used again.
    creatingFor.clear();
    emit tell(message);
    if (ok && !list.isEmpty()) {
        // Added before link(), which looks up the name to store in this list.
        collections << collection;
        link(list, collection.url);
    }
    // After a failure link() has not run, so the button's state is worked out again here.
    selectionChanged();
}
