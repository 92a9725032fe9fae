#pragma once

#include "core/platform/help_topics.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <functional>

class QUrl;

class QLineEdit;
class QListWidget;
class QTextBrowser;

// Opens the help file "Chronella.html" beside the program at a topic: exactly
// one keyword beginning with the text opens its topic, otherwise the keyword
// index is shown filtered by the text (the topics' text searched as well).
// Without the file, a message says so.
void ShowHelpTopic(const QString& topic);
void ShowHelpTopic(HelpTopic topic);

// The help file: "Chronella.html" beside the program unless another was set.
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

    // The topic shown, which the text is scrolled to.
    QString currentKeyword() const { return shownKeyword; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit HelpWindow(QWidget* parent = nullptr);
    void filterIndex(const QString& text);
    void openKeyword(const QString& keyword);
    void pickOutFoundWord(const QString& keyword);

    QLineEdit* txt_Find;
    QListWidget* lsv_Index;
    QTextBrowser* txt_Help;
    QString loadedFile;
    QStringList keywords;
    QList<HelpPage> pages; // what the search looks through
    QString shownKeyword;
};
