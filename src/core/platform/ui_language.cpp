/*
 * Picks the language of the user's texts from the locale variables, and the matching variant of a
 * file. ChooseUiLanguage() works only on the values it is given, so that current() is the one
 * place here that reads the environment.
 */
#include "core/platform/ui_language.h"

#include <QFileInfo>

namespace {

bool isCLocale(const QString& name)
{
    return name == QLatin1String("C") || name == QLatin1String("POSIX");
}

// "de_AT.UTF-8@euro": "de_AT".
QString withoutEncoding(const QString& name)
{
    return name.section(u'@', 0, 0).section(u'.', 0, 0);
}

} // namespace

LanguageEnvironment LanguageEnvironment::current()
{
    return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
            qEnvironmentVariable("LANG")};
}

QString ChooseUiLanguage(const LanguageEnvironment& environment, const QStringList& available)
{
    QString locale;
    for (const QString& variable : {environment.lcAll, environment.lcMessages, environment.lang}) {
        if (!variable.isEmpty()) {
            locale = variable;
            break;
        }
    }
    // Tested on the full name, before the encoding is cut off: "C" ends the matter here, while
    // "C.UTF-8" goes on and lets LANGUAGE decide.
    if (locale.isEmpty() || isCLocale(locale))
        return {};
    const QStringList names = environment.language.isEmpty()
        ? QStringList{locale}
        : environment.language.split(u':', Qt::SkipEmptyParts);
    for (const QString& name : names) {
        const QString whole = withoutEncoding(name);
        const QString language = whole.section(u'_', 0, 0);
        // English needs no translation file, so it ends the search even when it is not in the
        // available list: with "fr:en:de" and only "de" available the result is English, not
        // German.
        if (whole.isEmpty() || isCLocale(whole) || language == QLatin1String("en"))
            return {};
        for (const QString& candidate : {whole, language}) {
            if (available.contains(candidate))
                return candidate;
        }
    }
    return {};
}

QString LocalisedFile(const QString& folder, const QString& stem, const QString& suffix, const QString& language)
{
    const QString base = folder + QLatin1Char('/') + stem + QLatin1Char('.');
    if (!language.isEmpty()) {
        // For "de_AT" this tries "stem.de_AT.suffix", then "stem.de.suffix". The plain name below
        // is returned without checking that it exists.
        for (const QString& name : {language, language.section(u'_', 0, 0)}) {
            const QString file = base + name + QLatin1Char('.') + suffix;
            if (QFileInfo::exists(file))
                return file;
        }
    }
    return base + suffix;
}
