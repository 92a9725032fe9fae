/*
 * Finds the texts that a window's controls cannot show whole. CutTexts() hands the window to a
 * Collector, whose walk() sends each visible widget to the method for its kind. That method works
 * out the width the text needs, mostly with the widget's own style, and reports through span(),
 * which also counts what the parents clip, or directly through add() or elided(). The reports
 * gather in cuts, one readable line each. Sizes are read as they stand, so the window must have
 * its final layout, fonts and texts before the call.
 */
#include "support/text_fit.h"

#include "support/widget_lookup.h"
#include "ui/platform/panel_label.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QStyledItemDelegate>
#include <QTreeView>

namespace {

// The single character, not three dots: a text ending in "..." does not count as shortened.
const QChar Ellipsis(0x2026);

// The part of the widget its parents leave in view, in its own coordinates.
QRect inView(const QWidget* widget, const QWidget* window)
{
    // Goes up parent by parent, with offset as the widget's place in the parent reached. A widget
    // 50 wide at x = 90 in a parent 100 wide: the parent's rectangle, moved by -90, ends at x = 9,
    // so 10 pixels stay in view. The window is the last parent to count.
    QRect shown = widget->rect();
    QPoint offset;
    for (const QWidget* w = widget; w != window && w->parentWidget(); w = w->parentWidget()) {
        offset += w->pos();
        shown &= w->parentWidget()->rect().translated(-offset);
    }
    return shown;
}

// The width of a text as a control draws it: "&" marks the accelerator,
// each line its own.
int textWidth(const QFontMetrics& metrics, const QString& text)
{
    return metrics.size(Qt::TextShowMnemonic, text).width();
}

// Names a control so that a reader of the report can find it, by the best name it has: `save
// (QPushButton)` by object name, `"Save" (QPushButton)` by accessible name, else `QPushButton in
// toolbar` after the nearest named parent, or the bare class.
QString controlName(const QWidget* widget)
{
    const QString className = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        return widget->objectName() + QLatin1String(" (") + className + QLatin1Char(')');
    if (!widget->accessibleName().isEmpty())
        return QLatin1Char('"') + widget->accessibleName() + QLatin1String("\" (") + className + QLatin1Char(')');
    QString path = className;
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (!up->objectName().isEmpty())
            return path + QLatin1String(" in ") + up->objectName();
    }
    return path;
}

// Serves one check of one window: the methods add to cuts and nothing clears it, so a second
// walk() would list the same texts again.
class Collector {
public:
    Collector(QWidget* window, const QString& windowName) : window(window), windowName(windowName) {}

    // The text spans [left, left + needed) of the widget's width; it is cut
    // when that span is not all in view.
    void span(const QWidget* widget, const QString& text, int left, int needed, int right)
    {
        // `right` is where the control's room ends, exclusive, hence the + 1 on QRect::right(),
        // which is the last pixel inside. With left 10, needed 50, right 100 and pixels 0 to 39 in
        // view, the text has 40 - 10 = 30 and is reported. A widget wholly out of view gives a
        // difference of zero or less, shown as 0.
        const QRect shown = inView(widget, window);
        const int from = std::max(left, shown.left());
        const int to = std::min(right, shown.right() + 1);
        if (needed > to - from)
            add(widget, text, needed, std::max(0, to - from));
    }

    void add(const QWidget* widget, const QString& text, int needed, int had)
    {
        cuts << QStringLiteral("%1: %2: \"%3\" needs %4 px, has %5")
                    .arg(windowName, controlName(widget), text)
                    .arg(needed)
                    .arg(had);
    }

    void elided(const QWidget* widget, const QString& text, const QString& shown)
    {
        // All four texts go in with one arg() call, so a "%1" inside a label's text is not taken
        // for a place to fill.
        cuts << QStringLiteral("%1: %2: \"%3\" shown as \"%4\"").arg(windowName, controlName(widget), text, shown);
    }

    void label(QLabel* label)
    {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return;
        // A PanelLabel shortens its text itself, so comparing what it shows with what it was given
        // is enough, and no measuring follows.
        if (auto* panel = qobject_cast<PanelLabel*>(label)) {
            if (panel->shownText() != panel->text())
                elided(panel, panel->text(), panel->shownText());
            return;
        }
        // Rich text is reduced to the words a user sees, since tags would count as words and
        // widths below. A label set to plain text shows its tags as they are and keeps them here.
        const QString plain = Qt::mightBeRichText(label->text()) && label->textFormat() != Qt::PlainText
            ? [&] { QTextDocument document; document.setHtml(label->text()); return document.toPlainText(); }()
            : label->text();
        // An ellipsis already in the text means it was shortened before it reached the label,
        // which no measurement would show.
        if (plain.contains(Ellipsis))
            elided(label, label->text(), plain);
        const QRect contents = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                              -label->margin());
        if (label->wordWrap()) {
            // Wrapped: every line must fit under the next, and no word be wider than the label.
            const int height = label->heightForWidth(label->width());
            if (height > label->height())
                add(label, plain, height, label->height()); // pixels of height
            // The parents may clip the label as well. Only the height the label really has is
            // asked for: with 60 needed, 40 given and 30 in view, the first check reports 60
            // against 40 and this one 40 against 30.
            const QRect shown = inView(label, window);
            if (shown.height() < std::min(height, label->height()))
                add(label, plain, std::min(height, label->height()), shown.height());
            // Wrapping breaks between words, so a word wider than the label is cut even when the
            // height is enough.
            for (const QString& word : plain.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
                const int width = label->fontMetrics().horizontalAdvance(word);
                if (width > contents.width())
                    add(label, word, width, contents.width());
            }
            return;
        }
        // The size hint covers the text with its margins and frame. Alignment decides where that
        // block starts: 120 pixels centred in 200 start at 40. One too wide would start below 0
        // and is set to 0, so that span() measures it against the full width.
        const QSize needed = label->sizeHint();
        const int left = label->alignment() & Qt::AlignRight ? label->width() - needed.width()
            : label->alignment() & Qt::AlignHCenter          ? (label->width() - needed.width()) / 2
                                                             : 0;
        span(label, plain, std::max(0, left), needed.width(), label->width());
        // span() looks at widths alone, so lines lost at the bottom are caught here. A label of
        // one line is let off, as its hint may exceed its height by mere spacing.
        if (needed.height() > label->height() && plain.contains(QLatin1Char('\n')))
            add(label, plain, needed.height(), label->height()); // lines below the label's foot
    }

    void pushButton(QPushButton* button)
    {
        if (button->text().isEmpty())
            return;
        // The style needs an option that describes the button as it is drawn; the button's own
        // initStyleOption() is protected, so the option is filled by hand. Flat, menu and
        // auto-default can each change the contents rectangle.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        if (button->isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (button->menu())
            option.features |= QStyleOptionButton::HasMenu;
        if (button->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        int needed = textWidth(button->fontMetrics(), button->text());
        // The icon's width and a gap of 4 pixels between icon and text.
        if (!button->icon().isNull())
            needed += button->iconSize().width() + 4;
        if (button->menu())
            needed += button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
        // The text is centred in the contents: with contents from 6, 80 wide, and 60 needed, it
        // starts at 6 + 10 = 16. A text too wide starts at the contents' left edge and so runs
        // past their right.
        const int left = contents.left() + std::max(0, (contents.width() - needed) / 2);
        span(button, withoutMnemonic(button->text()), left, needed, contents.right() + 1);
    }

    // Check boxes and radio buttons differ only in the sub-element that places the text beside the
    // indicator. The text starts at its left edge and may run to the button's right edge.
    void indicatorButton(QAbstractButton* button, QStyle::SubElement element)
    {
        if (button->text().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect contents = button->style()->subElementRect(element, &option, button);
        int needed = textWidth(button->fontMetrics(), button->text());
        if (!button->icon().isNull())
            needed += button->iconSize().width() + 4;
        span(button, withoutMnemonic(button->text()), contents.left(), needed, button->width());
    }

    void toolButton(QToolButton* button)
    {
        // Nothing to measure when no text is drawn. A button that follows the style and has an
        // icon is taken to show just the icon.
        if (button->text().isEmpty() || button->toolButtonStyle() == Qt::ToolButtonIconOnly
            || (button->toolButtonStyle() == Qt::ToolButtonFollowStyle && !button->icon().isNull()))
            return;
        // The size hint already includes icon, text and frame, so the whole button is measured
        // from 0.
        span(button, withoutMnemonic(button->text()), 0, button->sizeHint().width(), button->width());
    }

    void groupBox(QGroupBox* box)
    {
        if (box->title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.midLineWidth = 0;
        option.textAlignment = Qt::Alignment(box->alignment());
        // The style places the title according to the parts named here; a check box, when there is
        // one, moves the title to the right.
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (box->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (box->isFlat())
            option.features |= QStyleOptionFrame::Flat;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        // Only the title's left edge comes from the style. Its width is measured anew, and its
        // room reaches to the box's right edge.
        span(box, withoutMnemonic(box->title()), label.left(), textWidth(box->fontMetrics(), box->title()),
             box->width());
    }

    void tabBar(QTabBar* bar)
    {
        // The padding the style puts round a tab's text; a tab must hold both.
        const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i))
                continue;
            const QRect tab = bar->tabRect(i);
            int needed = textWidth(bar->fontMetrics(), bar->tabText(i)) + space;
            if (!bar->tabIcon(i).isNull())
                needed += bar->iconSize().width() + 4;
            // Tabs are placed in the bar's coordinates, so one that runs past the bar is reported
            // as well: from 300, needing 80, in a bar 320 wide, it has 20.
            span(bar, withoutMnemonic(bar->tabText(i)), tab.left(), needed, tab.right() + 1);
        }
    }

    void menuBar(QMenuBar* bar)
    {
        for (QAction* action : bar->actions()) {
            if (!action->isVisible() || action->isSeparator())
                continue;
            // right() is the last pixel inside: in a bar 100 wide, an item ending at pixel 99
            // still fits.
            const QRect item = bar->actionGeometry(action);
            // Items that do not fit move into the bar's extension, out of sight.
            if (item.isEmpty() || item.right() >= bar->width())
                add(bar, withoutMnemonic(action->text()), item.width(), std::max(0, bar->width() - item.left()));
        }
    }

    // A menu takes the width of its widest item, up to the screen's.
    void menu(QMenu* menu)
    {
        const int screen = menu->screen()->availableGeometry().width();
        if (menu->sizeHint().width() > screen)
            add(menu, menu->title(), menu->sizeHint().width(), screen);
    }

    void header(QHeaderView* header)
    {
        if (!header->model() || !header->isVisibleTo(window))
            return;
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const int mark = header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
        QFont font = header->font();
        font.setBold(header->highlightSections()); // the current section's may show bold
        const QFontMetrics metrics(header->highlightSections() ? font : header->font());
        for (int logical = 0; logical < header->count(); ++logical) {
            if (header->isSectionHidden(logical) || header->sectionSize(logical) == 0) // hidden by its size too
                continue;
            const QString text = header->model()->headerData(logical, header->orientation()).toString();
            if (text.isEmpty())
                continue;
            // A margin on both sides, and for the sorted column the arrow with a margin of its
            // own: a text of 60 with margin 4 and mark 12 needs 68, or 84 when sorted.
            int needed = metrics.horizontalAdvance(text) + 2 * margin;
            if (header->isSortIndicatorShown() && header->sortIndicatorSection() == logical)
                needed += mark + margin;
            // A column the list's edge crosses is whole when scrolled to:
            // its heading must fit the column, wherever the view ends.
            if (header->sectionViewportPosition(logical) >= header->width())
                continue;
            if (needed > header->sectionSize(logical))
                add(header, text, needed, header->sectionSize(logical));
        }
    }

    // The rows in view of a list: a cell's text must fit its column, unless
    // the list's edge crosses the column (it is whole when scrolled to).
    void cells(QTreeView* view)
    {
        const QAbstractItemModel* model = view->model();
        if (!model || !view->isVisibleTo(window))
            return;
        const int width = view->viewport()->width();
        // Starts at the row in the viewport's top corner and follows the rows as shown, children
        // of open branches included. An empty list gives an invalid index at once.
        for (QModelIndex row = view->indexAt(QPoint(1, 1)); row.isValid(); row = view->indexBelow(row)) {
            if (view->visualRect(row).top() >= view->viewport()->height())
                break;
            for (int column = 0; column < model->columnCount(row.parent()); ++column) {
                const QModelIndex cell = row.siblingAtColumn(column);
                const QRect rect = view->visualRect(cell);
                const QString text = cell.data().toString();
                if (view->isColumnHidden(column) || rect.isEmpty() || rect.right() >= width || text.isEmpty())
                    continue;
                // The delegate's own measure: text, icon, check mark and margins.
                QStyleOptionViewItem option;
                option.initFrom(view);
                option.rect = rect;
                option.font = view->font();
                // A view without an icon size of its own returns an invalid one, which would spoil
                // the delegate's sum.
                option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(16, 16);
                option.showDecorationSelected = true;
                const int needed = view->itemDelegateForIndex(cell)->sizeHint(option, cell).width();
                if (needed > rect.width())
                    add(view, text, needed, rect.width());
            }
        }
    }

    void comboBox(QComboBox* box)
    {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        option.frame = box->hasFrame();
        option.iconSize = box->iconSize();
        option.subControls = QStyle::SC_All;
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        // Every entry is checked, not just the current one, as each may be chosen and then has to
        // fit the closed box's field. Entries have no accelerators, so their plain width counts.
        for (int i = 0; i < box->count(); ++i) {
            const QString text = box->itemText(i);
            if (text.isEmpty())
                continue;
            int needed = box->fontMetrics().horizontalAdvance(text);
            if (!box->itemIcon(i).isNull())
                needed += box->iconSize().width() + 4;
            span(box, text, field.left(), needed, field.right() + 1);
        }
    }

    void walk()
    {
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            // isVisibleTo() asks whether the widget would show if the window did, so the window
            // itself need not be on screen. Child dialogs and other windows inside this one are
            // left out, with all they contain.
            if (!widget->isVisibleTo(window) || widget->window() != window)
                continue;
            // The first cast that holds decides, and a subclass goes the way of its base class. A
            // kind not named here passes without a check, so a new sort of control needs a branch
            // of its own.
            if (auto* l = qobject_cast<QLabel*>(widget))
                label(l);
            else if (auto* b = qobject_cast<QPushButton*>(widget))
                pushButton(b);
            else if (auto* c = qobject_cast<QCheckBox*>(widget))
                indicatorButton(c, QStyle::SE_CheckBoxContents);
            else if (auto* r = qobject_cast<QRadioButton*>(widget))
                indicatorButton(r, QStyle::SE_RadioButtonContents);
            else if (auto* t = qobject_cast<QToolButton*>(widget))
                toolButton(t);
            else if (auto* g = qobject_cast<QGroupBox*>(widget))
                groupBox(g);
            else if (auto* bar = qobject_cast<QTabBar*>(widget))
                tabBar(bar);
            else if (auto* mb = qobject_cast<QMenuBar*>(widget))
                menuBar(mb);
            else if (auto* h = qobject_cast<QHeaderView*>(widget))
                header(h);
            else if (auto* combo = qobject_cast<QComboBox*>(widget))
                comboBox(combo);
            else if (auto* view = qobject_cast<QTreeView*>(widget))
                cells(view);
        }
        // Menus are windows of their own, shown when opened.
        for (QMenu* m : window->findChildren<QMenu*>())
            menu(m);
    }

    // The reports in the order found; one text may give several, such as a wrapped label both too
    // low and clipped.
    QStringList cuts;

private:
    // Not owned; it has to outlive the collector.
    QWidget* window;
    QString windowName;
};

} // namespace

// An empty list means that no cut text was found among the kinds of control walk() knows.
// windowName only opens each line, to tell windows apart when a test joins several results.
QStringList CutTexts(QWidget* window, const QString& windowName)
{
    Collector collector(window, windowName);
    collector.walk();
    return collector.cuts;
}
