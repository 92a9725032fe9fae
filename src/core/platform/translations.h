#pragma once

#include "core/platform/ui_language.h"

#include <QString>
#include <QStringList>

// Where the translations of the program's texts are: translations/ beside
// the program, one chronella_<language>.qm each.
QString TranslationsFolder();

// The languages of the chronella_<language>.qm files in `folder`.
QStringList AvailableTranslations(const QString& folder);

// Loads into the running application the translation that the environment
// chooses (ChooseUiLanguage) from `folder`, with Qt's own translation of its
// standard buttons and dialogs for that language. English loads nothing.
// Gives the language loaded ("de"), or an empty text.
QString InstallTranslations(const LanguageEnvironment& environment = LanguageEnvironment::current(),
                            const QString& folder = TranslationsFolder());

// The language InstallTranslations loaded last ("de"), empty for English:
// what else the user reads in their language (the help) follows it, so that
// it always agrees with the windows.
QString InstalledLanguage();

// The program's English texts for as long as it exists, whatever translation
// is loaded: for what is written for other programs (chronella-cli's --json)
// rather than read by the user.
class EnglishTexts {
public:
    EnglishTexts();
    ~EnglishTexts();
    EnglishTexts(const EnglishTexts&) = delete;
    EnglishTexts& operator=(const EnglishTexts&) = delete;
};
