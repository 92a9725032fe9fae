/*
 * Chooses, loads and swaps the translations of the running application. InstallTranslations()
 * lists the languages in a folder, lets ChooseUiLanguage() pick one and records the translators
 * and the language in two function-local statics. EnglishTexts takes those same translators out of
 * the application for its lifetime and puts them back afterwards.
 */
#include "core/platform/translations.h"

#include "core/platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString Prefix = QStringLiteral("chronella_");
const QString Suffix = QStringLiteral(".qm");

// The translators installed, kept for the life of the application; a second
// install replaces them.
QList<QTranslator*>& installed()
{
    static QList<QTranslator*> translators;
    return translators;
}

QString& installedLanguage()
{
    static QString language;
    return language;
}

} // namespace

QString TranslationsFolder()
{
    return ProgramFolder() + QStringLiteral("/translations");
}

QStringList AvailableTranslations(const QString& folder)
{
    QStringList languages;
    // Cuts the language out by length: "chronella_de_AT.qm" has 18 characters, less 10 for the
    // prefix and 3 for the suffix, which leaves "de_AT".
    for (const QString& file : QDir(folder).entryList({Prefix + QLatin1Char('*') + Suffix}, QDir::Files, QDir::Name))
        languages << file.mid(Prefix.size(), file.size() - Prefix.size() - Suffix.size());
    return languages;
}

QString InstallTranslations(const LanguageEnvironment& environment, const QString& folder)
{
    for (QTranslator* translator : std::as_const(installed())) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    installed().clear();
    // Cleared before the choice, so that the early return for English does not leave the previous
    // language on record.
    installedLanguage().clear();
    const QString language = ChooseUiLanguage(environment, AvailableTranslations(folder));
    if (language.isEmpty())
        return {};
    const auto install = [](const QString& file, const QString& from) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        // A translator enters the list only once it is loaded and installed, so a missing file is
        // simply passed over. load() also tries shorter names itself: "qtbase_de_AT" can find
        // "qtbase_de.qm".
        if (translator->load(file, from) && QCoreApplication::installTranslator(translator))
            installed().append(translator);
        else
            delete translator;
    };
    install(Prefix + language, folder);
    // Qt's own texts: the buttons of message boxes, the file and colour dialogs.
    install(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // One of the two translators is enough for the language to count as installed.
    if (!installed().isEmpty())
        installedLanguage() = language;
    return installedLanguage();
}

QString InstalledLanguage()
{
    return installedLanguage();
}

EnglishTexts::EnglishTexts()
{
    // The translators are taken out but stay in the list, from which the destructor installs them
    // again. InstalledLanguage() keeps its answer meanwhile.
    for (QTranslator* translator : std::as_const(installed()))
        QCoreApplication::removeTranslator(translator);
}

EnglishTexts::~EnglishTexts()
{
    // In the order first installed, so that the program's texts come first again.
    for (QTranslator* translator : std::as_const(installed()))
        QCoreApplication::installTranslator(translator);
}
