#pragma once

#include <QString>
#include <QStringList>

// The variables that choose the language of the program's texts.
struct LanguageEnvironment {
    QString language;   // LANGUAGE: a colon list, tried in order
    QString lcAll;      // LC_ALL
    QString lcMessages; // LC_MESSAGES
    QString lang;       // LANG

    static LanguageEnvironment current();
};

// The one rule for the language of everything the user reads (the texts of
// the windows and of chronella-cli, and the help), chosen as gettext
// chooses, so that Chronella speaks as every other program of the session:
// the first of LC_ALL, LC_MESSAGES and LANG that is set names the locale;
// unless that locale is "C" or "POSIX" (or nothing is set), LANGUAGE (when
// set) comes first and alone. "LC_ALL=C chronella-cli ..." thus stays English
// for scripts whatever LANGUAGE the desktop sets; "C.UTF-8" is a locale of its
// own and leaves LANGUAGE in force. Each name is tried whole without its
// encoding and modifier ("de_AT.UTF-8@euro" is "de_AT"), then by its language
// ("de"). English, the texts' own language, ends the search. Gives one of
// `available` ("de"), or an empty text for the English texts.
QString ChooseUiLanguage(const LanguageEnvironment& environment, const QStringList& available);

// The file "<stem>.<language>.<suffix>" in `folder` for the language chosen
// ("de_AT", then "de"), when there is one; otherwise the English
// "<stem>.<suffix>", also for an empty language.
QString LocalisedFile(const QString& folder, const QString& stem, const QString& suffix, const QString& language);
