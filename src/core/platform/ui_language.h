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

// The translation to load, chosen as gettext chooses: the first of LC_ALL,
// LC_MESSAGES and LANG that is set names the locale; unless that locale is
// "C" or "POSIX", LANGUAGE (when set) comes first and alone. Each name is
// tried whole without its encoding and modifier ("de_AT.UTF-8@euro" is
// "de_AT"), then by its language ("de"). English, the texts' own language,
// and a C locale choose no translation. Gives one of `available` ("de"), or
// an empty text for the English texts.
QString ChooseUiLanguage(const LanguageEnvironment& environment, const QStringList& available);
