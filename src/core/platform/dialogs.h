#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Every message box, file dialog and colour dialog of the program goes through
// this service, so the rules that ask the user stay testable without windows.
// The desktop program installs the real one; tests install a scripted one.
class Dialogs {
public:
    enum class Icon { Information, Question, Warning, Error };
    enum class Buttons { Ok, YesNo };
    enum class Answer { Ok, Yes, No };

    virtual ~Dialogs() = default;

    // A modal message box captioned "Chronella".
    virtual Answer message(const QString& text, Icon icon, Buttons buttons) = 0;

    // The colour dialog, starting at the colour number given. customColors holds
    // the entries of its custom-colour list ("ColorA=FFFFFF"), and gets the
    // dialog's sixteen entries back when the user confirms. Empty when cancelled.
    virtual std::optional<int> chooseColor(int initial, QStringList& customColors) = 0;

    // File dialogs; an empty text when cancelled. The filter is in Qt's form,
    // "Calendar Files (*.kal)"; its first extension is the default one.
    virtual QString openFileName(const QString& title, const QString& filter) = 0;
    virtual QString saveFileName(const QString& title, const QString& filter) = 0;

    // A password, typed unseen, with the text saying what it is for. Empty
    // optional when cancelled.
    virtual std::optional<QString> askPassword(const QString& text) = 0;

    // The installed service. Installing does not take ownership.
    static Dialogs& instance();
    static void install(Dialogs* dialogs);

    // Shorthands for the common boxes.
    static void inform(const QString& text);
    static void warn(const QString& text);
    static bool askYesNo(const QString& text);
};
