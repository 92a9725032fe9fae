/*
 * Shows the program's help in one window, with a searchable index beside the text, and opens
 * documents and web addresses through the desktop. ShowHelpTopic checks that the help file exists,
 * fetches the shared HelpWindow and hands both file and topic to showTopic. That loads the file if
 * its path differs from the last one, then either opens the single matching topic or leaves the
 * topic text in the search field as a filter. Opening from the list or the search field ends in
 * openKeyword, which highlights the row, scrolls the text and may pick out the searched word. The
 * keyword, title and page lists are filled together at loading, and the later steps look things up
 * across them.
 */
#include "ui/help/help_window.h"

#include "core/platform/dialogs.h"
#include "core/platform/help_topics.h"
#include "core/platform/paths.h"
#include "core/platform/translations.h"
#include "ui/platform/guarded.h"
#include "ui/platform/named_widgets.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// While this is empty, HelpFilePath works out the path itself, so setting an empty path undoes an
// override.
QString helpFileOverride;
std::function<void(const QUrl&)> shellOpener;

// Where a keyword's topic lies in the shown text: from its anchor to the
// next anchor; -1 as the start when the document has no such anchor.
std::pair<int, int> topicSpan(const QTextDocument* document, const QString& keyword)
{
    int start = -1;
    // Anchor names sit in the character format of text fragments, so each block is walked fragment
    // by fragment. With the anchors "a" at 0 and "b" at 120, asking for "a" sets start to 0 and
    // returns {0, 120} on reaching "b".
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QStringList anchors = it.fragment().charFormat().anchorNames();
            if (start < 0 && anchors.contains(keyword))
                start = it.fragment().position();
            else if (start >= 0 && !anchors.isEmpty() && !anchors.contains(keyword))
                return {start, it.fragment().position()};
        }
    }
    // The last topic has no anchor after it and runs to the end of the document. A missing keyword
    // also ends here, with start still -1.
    return {start, document->characterCount()};
}
} // namespace

QString HelpFilePath()
{
    if (!helpFileOverride.isEmpty())
        return helpFileOverride;
    return LocalisedFile(ProgramFolder(), QStringLiteral("Chronella"), QStringLiteral("html"), InstalledLanguage());
}

void SetHelpFilePath(const QString& path)
{
    helpFileOverride = path;
}

void SetShellOpener(std::function<void(const QUrl&)> opener)
{
    shellOpener = std::move(opener);
}

void ShowHelpTopic(const QString& topic)
{
    const QString helpFile = HelpFilePath();
    // Tested before instance() is called, so that a missing file brings up only the message and no
    // empty window.
    if (!QFileInfo::exists(helpFile)) {
        Dialogs::inform(QCoreApplication::translate("HelpWindow", "Could not find the Chronella help file!"));
        return;
    }
    HelpWindow::instance()->showTopic(helpFile, topic);
}

void ShowHelpTopic(HelpTopic topic)
{
    ShowHelpTopic(HelpTopicText(topic));
}

void OpenWithShell(const QString& target)
{
    // Accepts a local path as well as a web address typed without its scheme.
    const QUrl url = QUrl::fromUserInput(target);
    if (shellOpener)
        shellOpener(url);
    else
        QDesktopServices::openUrl(url);
}

HelpWindow* HelpWindow::instance()
{
    // Help asked for from a modal window must stay usable while that window is
    // open, so it belongs to that window then.
    static QPointer<HelpWindow> window;
    QWidget* modal = QApplication::activeModalWidget();
    // A window with another parent is replaced, not moved. deleteLater lets running handlers of
    // the old one finish, and clearing the pointer makes the next test create the new one. The new
    // window has no loadedFile, so showTopic reads the help file again for it.
    if (window && window->parentWidget() != modal) {
        window->deleteLater();
        window = nullptr;
    }
    if (!window)
        window = new HelpWindow(modal);
    return window;
}

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent), txt_Find(Named<QLineEdit>("txt_Find")), lsv_Index(Named<QListWidget>("lsv_Index")),
      txt_Help(Named<QTextBrowser>("txt_Help"))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Chronella Help"));
    // Makes it a window of its own with the ordinary window buttons; the parent still owns it.
    setWindowFlags(Qt::Window);
    txt_Find->setPlaceholderText(tr("Type a keyword"));
    txt_Help->setOpenExternalLinks(true);

    auto* indexPane = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPane);
    indexLayout->setContentsMargins(0, 0, 0, 0);
    auto* indexLabel = new QLabel(tr("Index:"));
    indexLabel->setBuddy(txt_Find);
    // Lists and text panes take no name from a label: screen readers hear these words.
    txt_Find->setAccessibleName(tr("Find in the index"));
    lsv_Index->setAccessibleName(tr("Index"));
    txt_Help->setAccessibleName(tr("Help topic"));
    indexLayout->addWidget(indexLabel);
    indexLayout->addWidget(txt_Find);
    indexLayout->addWidget(lsv_Index);

    panes = new QSplitter;
    panes->addWidget(indexPane);
    panes->addWidget(txt_Help);
    // Extra width from resizing goes to the help text, while the index keeps its size.
    panes->setStretchFactor(1, 1);
    panes->setSizes({170, 480});
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(panes);
    resize(680, 520);

    // The search field steers the list: the arrows move the highlight, Enter
    // opens the highlighted topic as Enter in the list does.
    txt_Find->installEventFilter(this);
    connect(txt_Find, &QLineEdit::textChanged, this, Guarded(this, &HelpWindow::filterIndex));
    connect(txt_Find, &QLineEdit::returnPressed, this, Guarded([this] { openItem(lsv_Index->currentItem()); }));
    connect(lsv_Index, &QListWidget::itemActivated, this, Guarded(this, &HelpWindow::openItem));
    connect(lsv_Index, &QListWidget::itemClicked, this, Guarded(this, &HelpWindow::openItem));
}

void HelpWindow::showTopic(const QString& helpFile, const QString& topic)
{
    // Only the path is compared: a file rewritten under the same path is not read again by this
    // window.
    if (helpFile != loadedFile) {
        QFile file(helpFile);
        // Returning before loadedFile is set keeps the former text and index, and the next request
        // tries the file again.
        if (!file.open(QIODevice::ReadOnly)) {
            Dialogs::inform(tr("Could not find the Chronella help file!"));
            return;
        }
        const QString html = QString::fromUtf8(file.readAll());
        // Must come before setHtml, so that relative names of pictures in the text are found
        // beside the help file.
        txt_Help->setSearchPaths({QFileInfo(helpFile).absolutePath()});
        txt_Help->setHtml(html);
        // The three lists are refilled in one pass and stay parallel: the same index in each means
        // the same section.
        keywords.clear();
        titles.clear();
        pages.clear();
        for (const HelpSection& section : ReadHelpSections(html)) {
            keywords << section.keyword;
            titles << section.title;
            pages.append({section.title, QTextDocumentFragment::fromHtml(section.html).toPlainText()});
        }
        loadedFile = helpFile;
        fitIndexToTitles();
    }
    const QStringList matches = MatchHelpKeywords(keywords, topic);
    // Setting the text would run filterIndex through textChanged, but only if the text differs.
    // Signals are held back and the filter is called once by hand, so the list is rebuilt exactly
    // once either way.
    txt_Find->blockSignals(true);
    // One match leaves the field empty, since its topic opens directly. With none or several, the
    // topic text stays in the field as the filter and the user picks from the list.
    txt_Find->setText(matches.size() == 1 ? QString() : topic);
    txt_Find->blockSignals(false);
    filterIndex(txt_Find->text());
    if (matches.size() == 1)
        openKeyword(matches.first());
    else
        txt_Find->setFocus();
    show();
    raise();
    activateWindow();
}

void HelpWindow::filterIndex(const QString& text)
{
    // Nothing found: the whole index, as a list to pick from.
    const QStringList matches = FindHelpTopics(pages, text);
    lsv_Index->clear();
    for (const QString& title : matches.isEmpty() ? titles : matches) {
        auto* item = new QListWidgetItem(title, lsv_Index);
        // The row carries its keyword, because the visible title is translated and openKeyword
        // works by keyword. The lookup takes the first equal title, so it relies on titles being
        // distinct.
        item->setData(Qt::UserRole, keywords.at(titles.indexOf(title)));
    }
    // Gives Enter in the search field a row to open. On an empty list there is no current item,
    // which openItem ignores.
    lsv_Index->setCurrentRow(0);
}

void HelpWindow::fitIndexToTitles()
{
    // The index widens to its longest title, so that no translation is cut off.
    filterIndex(QString());
    // Measured from the rows, so the list has to be filled first. If 230 is needed and the panes
    // stand at 170 and 480, they become 230 and 420: the sum stays the same.
    const int needed = lsv_Index->sizeHintForColumn(0) + 2 * lsv_Index->frameWidth()
        + lsv_Index->verticalScrollBar()->sizeHint().width();
    QList<int> sizes = panes->sizes();
    if (sizes.size() == 2 && sizes[0] < needed) {
        sizes[1] -= needed - sizes[0];
        sizes[0] = needed;
        panes->setSizes(sizes);
    }
}

void HelpWindow::openItem(const QListWidgetItem* item)
{
    if (item)
        openKeyword(item->data(Qt::UserRole).toString());
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txt_Find && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            // The list handles the key while the focus stays in the field. Returning true keeps
            // the field from acting on it too; other keys, Home and End included, still reach the
            // field.
            QCoreApplication::sendEvent(lsv_Index, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void HelpWindow::openKeyword(const QString& keyword)
{
    shownKeyword = keyword;
    // The index highlights the topic shown, so Enter there opens it again.
    for (int row = 0; row < lsv_Index->count(); ++row) {
        // A filtered list may lack the keyword; the highlight then stays where it was and the
        // topic is shown all the same.
        if (lsv_Index->item(row)->data(Qt::UserRole).toString() == keyword) {
            lsv_Index->setCurrentRow(row);
            break;
        }
    }
    // Scrolls to the topic's head first; pickOutFoundWord may then move on to the word further
    // down.
    txt_Help->scrollToAnchor(keyword);
    pickOutFoundWord(keyword);
}

void HelpWindow::pickOutFoundWord(const QString& keyword)
{
    // Only where the text search applies and the title did not find the topic.
    const QStringList words = HelpSearchWords(txt_Find->text());
    const QString title = titles.value(keywords.indexOf(keyword));
    // A title that matches the search text already explains the hit, so the view stays at the
    // topic's head.
    if (words.isEmpty() || !MatchHelpKeywords({title}, txt_Find->text()).isEmpty())
        return;
    const auto [topicStart, topicEnd] = topicSpan(txt_Help->document(), keyword);
    if (topicStart < 0)
        return;
    // Searches for the first word only, from the topic's start. The search runs on to the end of
    // the document, so a hit beyond the topic is dropped: for a topic from 300 to 500, one ending
    // at 520 belongs to a later topic.
    const QTextCursor found = txt_Help->document()->find(HelpWordStart(words.first()), topicStart);
    if (found.isNull() || found.position() > topicEnd)
        return;
    // The cursor carries the match as its selection, which is what highlights the word.
    txt_Help->setTextCursor(found);
    txt_Help->ensureCursorVisible();
}
