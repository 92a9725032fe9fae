/*
 * Finds calendar events by typed text and lists them in a panel laid over the day list. Typing and
 * store changes go through searchSoon, which restarts a single-shot timer, so a burst of
 * keystrokes ends in one runSearch; Enter searches at once. runSearch refills the tree and `found`
 * together, so a row's index is also the index of its hit, and choose relies on that to turn a row
 * back into a date. The panel neither hides itself nor moves the calendar: it emits dayChosen or
 * finished and leaves the rest to the receiver.
 */
#include "ui/calendar/event_search_panel.h"

#include "core/calendar/event_search.h"
#include "core/calendar/record_occurrences.h"
#include "core/platform/clock.h"
#include "core/platform/date_format.h"
#include "core/store/settings_store.h"
#include "ui/platform/grid_lines.h"
#include "ui/platform/guarded.h"
#include "ui/platform/named_widgets.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

namespace {

// Typing on waits this long before the calendar is searched.
constexpr int TypingPauseMs = 200;

} // namespace

// The controls are made without a parent; adding them to the panel's layout makes them its
// children, and so owned by it.
EventSearchPanel::EventSearchPanel(QWidget* parent)
    : QWidget(parent), edt_Search(Named<QLineEdit>("edt_Search")),
      btn_SearchDone(NamedButton("btn_SearchDone", tr("Done"))), lbl_Found(Named<QLabel>("lbl_Found")),
      lst_Found(Named<QTreeWidget>("lst_Found")), typingPause(new QTimer(this))
{
    setObjectName(QStringLiteral("pnl_Search"));
    // It lies over the day list, which must not show through.
    setAutoFillBackground(true);
    edt_Search->setPlaceholderText(tr("Search descriptions and locations"));
    edt_Search->setClearButtonEnabled(true);
    // The field's own clear button is read out by what it does.
    for (QWidget* clear : edt_Search->findChildren<QToolButton*>())
        clear->setAccessibleName(tr("Clear search"));
    edt_Search->setAccessibleName(tr("Search events"));
    // The filter sees the field's keys before the field does, which lets Down leave it and Escape
    // end the search.
    edt_Search->installEventFilter(this);
    btn_SearchDone->setFixedHeight(21);
    btn_SearchDone->setAccessibleDescription(tr("Back to the selected day's events"));
    lst_Found->setHeaderLabels(
        {tr("Date"), tr("Time"), tr("Description"), tr("Location")});
    lst_Found->setAccessibleName(tr("Events found"));
    lst_Found->setAccessibleDescription(tr("Enter shows the event's day"));
    ShowAsReport(lst_Found);
    lst_Found->setColumnWidth(0, 75);
    lst_Found->setColumnWidth(1, 60);
    lst_Found->setColumnWidth(2, 110);
    // Escape ends the search from any of its controls.
    for (QWidget* control : {static_cast<QWidget*>(lst_Found), static_cast<QWidget*>(btn_SearchDone)})
        control->installEventFilter(this);
    const SearchSpan span = SearchSpanAround(Clock::today());
    lbl_Found->setToolTip(tr("Events that repeat are searched from %1 to %2.")
                              .arg(FormatDateTime(QStringLiteral("ddddd"), span.from),
                                   FormatDateTime(QStringLiteral("ddddd"), span.to)));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(edt_Search, 0, 0);
    layout->addWidget(btn_SearchDone, 0, 1);
    layout->addWidget(lbl_Found, 1, 0, 1, 2);
    layout->addWidget(lst_Found, 2, 0, 1, 2);
    layout->setRowStretch(2, 1);
    setTabOrder(edt_Search, lst_Found);
    setTabOrder(lst_Found, btn_SearchDone);

    // Single shot, and restarted by each key: keys at 0, 150 and 300 ms give one search, at 500
    // ms.
    typingPause->setSingleShot(true);
    typingPause->setInterval(TypingPauseMs);
    connect(typingPause, &QTimer::timeout, this, Guarded(this, &EventSearchPanel::runSearch));
    connect(edt_Search, &QLineEdit::textChanged, this, &EventSearchPanel::searchSoon);
    connect(edt_Search, &QLineEdit::returnPressed, this, Guarded([this] {
        runSearch();
        if (lst_Found->topLevelItemCount() > 0)
            lst_Found->setFocus();
    }));
    // A double click or Enter.
    connect(lst_Found, &QTreeWidget::itemActivated, this, Guarded([this](QTreeWidgetItem* item, int) { choose(item); }));
    connect(btn_SearchDone, &QPushButton::clicked, this, &EventSearchPanel::finished);
    // An event changed anywhere is found (or not) as it is now.
    connect(&SettingsStore::instance().notifier(), &StoreNotifier::changed, this, [this] {
        // This goes through the pause too, so a run of store changes ends in one search.
        if (isVisible() && !edt_Search->text().trimmed().isEmpty())
            searchSoon();
    });
}

void EventSearchPanel::start()
{
    // Shown and raised before it takes the focus, since a hidden field cannot receive keys. The
    // earlier text stays but is selected, so the next key replaces it.
    show();
    raise();
    edt_Search->setFocus();
    edt_Search->selectAll();
}

void EventSearchPanel::searchSoon()
{
    typingPause->start();
}

void EventSearchPanel::runSearch()
{
    // Enter can arrive while the pause still runs; without this the same search would run again
    // when it ends.
    typingPause->stop();
    const QString typed = edt_Search->text();
    const SearchSpan span = SearchSpanAround(Clock::today());
    const std::optional<QList<BookOccurrence>> hits = FindEvents(typed, span);
    // Rows and hits are emptied together, before the early returns, so no row is left without its
    // hit.
    lst_Found->clear();
    found.clear();
    if (SearchText(typed).isEmpty()) {
        lbl_Found->clear();
        return;
    }
    // No value means the search failed, while an empty list means nothing matched; the two get
    // different headings.
    if (!hits) {
        lbl_Found->setText(tr("The calendar could not be read."));
        return;
    }
    // Only the rows are capped; `hits` keeps the full number for the heading. With 1500 hits, 1000
    // are listed and the heading reads "The first 1000 of 1500 found".
    found = hits->mid(0, MostRows);
    QList<QTreeWidgetItem*> rows;
    for (const BookOccurrence& hit : std::as_const(found)) {
        const EventDetails& details = hit.occurrence.details;
        rows << new QTreeWidgetItem(QStringList{FormatDateTime(QStringLiteral("ddddd"), hit.occurrence.firstLocalDate()),
                                                ListedTimeText(details), details.description, details.location});
    }
    lst_Found->addTopLevelItems(rows);
    // The list runs from a year back: the first from today on is the one at hand.
    if (!rows.isEmpty()) {
        const QDate today = Clock::today();
        // The last day is compared, not the first, so an event that began yesterday and ends
        // tomorrow still counts. If all have ended, the last row is taken.
        const auto next = std::find_if(found.cbegin(), found.cend(), [&](const BookOccurrence& hit) {
            return hit.occurrence.lastLocalDate() >= today;
        });
        QTreeWidgetItem* current = rows[next == found.cend() ? rows.size() - 1 : next - found.cbegin()];
        lst_Found->setCurrentItem(current);
        lst_Found->scrollToItem(current, QAbstractItemView::PositionAtTop);
    }
    if (hits->isEmpty())
        lbl_Found->setText(tr("No events found."));
    else if (hits->size() > MostRows)
        lbl_Found->setText(tr("The first %1 of %2 found; type more to narrow it.")
                               .arg(MostRows).arg(hits->size()));
    else if (hits->size() == 1)
        lbl_Found->setText(tr("1 event found."));
    else
        lbl_Found->setText(tr("%n events found.", nullptr, int(hits->size())));
}

void EventSearchPanel::choose(QTreeWidgetItem* item)
{
    // A null item and a row without a hit both end here, so `found` is never read out of range.
    const int row = item ? lst_Found->indexOfTopLevelItem(item) : -1;
    if (row < 0 || row >= found.size())
        return;
    const EventOccurrence& occurrence = found[row].occurrence;
    emit dayChosen(occurrence.firstLocalDate(), occurrence.details.description);
}

bool EventSearchPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            emit finished();
            return true;
        }
        // Down from the field goes to what was found.
        if (watched == edt_Search && key == Qt::Key_Down && lst_Found->topLevelItemCount() > 0) {
            // While the pause runs, the rows still belong to the earlier text, so they are renewed
            // before the focus moves to them.
            if (typingPause->isActive())
                runSearch();
            lst_Found->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
