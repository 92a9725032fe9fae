#pragma once

#include "core/platform/help_topics.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <functional>

class QUrl;

class QLineEdit;
class QListWidget;
class QSplitter;
class QTextBrowser;

// Opens the help file beside the program at a topic: exactly one keyword
// beginning with the text opens its topic, otherwise the index is shown
// filtered by the text (the topics' titles and text searched). Without the
// file, a message says so.
void ShowHelpTopic(const QString& topic);
void ShowHelpTopic(HelpTopic topic);

// The help file beside the program unless another was set: the one in the
// language of the windows' texts ("Chronella.de.html" when German is loaded),
// else the English "Chronella.html".
QString HelpFilePath();
void SetHelpFilePath(const QString& path);

// Opens a document or web address with the desktop's default handler.
void OpenWithShell(const QString& target);
// Replaces the desktop's handler (tests keep the browser shut); empty restores it.
void SetShellOpener(std::function<void(const QUrl&)> opener);

// The help window: a keyword index beside the help text. One for the program.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    static HelpWindow* instance();
    // Loads the file when it changed and shows the topic or the filtered index.
    void showTopic(const QString& helpFile, const QString& topic);

    // The keyword of the topic shown, which the text is scrolled to.
    QString currentKeyword() const { return shownKeyword; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit HelpWindow(QWidget* parent = nullptr);
    void filterIndex(const QString& text);
    void fitIndexToTitles();
    void openItem(const QListWidgetItem* item);
    void openKeyword(const QString& keyword);
    void pickOutFoundWord(const QString& keyword);

    QLineEdit* txt_Find;
    QListWidget* lsv_Index;
    QTextBrowser* txt_Help;
    QSplitter* panes;
    QString loadedFile;
    QStringList keywords; // what windows ask for, in every language
    QStringList titles; // what the index shows, beside the keywords
    QList<HelpPage> pages; // what the search looks through, by title
    QString shownKeyword;
};
