/*
 * Works out which translations to try from the environment and finds the matching file.
 * MessageLanguages gives an ordered list without duplicates, which LocalisedFile tries from the
 * front, so the order decides which translation wins.
 */
#include "core/platform/message_languages.h"

#include <QFileInfo>

namespace {

// "de_AT.UTF-8@euro" -> "de_AT": the codeset and modifier do not choose a translation.
QString localeName(const QString& entry)
{
    QString name = entry.trimmed();
    for (const QChar end : {QLatin1Char('@'), QLatin1Char('.')}) {
        const qsizetype at = name.indexOf(end);
        if (at >= 0)
            name.truncate(at);
    }
    return name;
}

bool isEnglish(const QString& name)
{
    // The underscore keeps other language codes that merely begin with "en" from counting as
    // English.
    return name == QLatin1String("C") || name == QLatin1String("POSIX") || name == QLatin1String("en")
        || name.startsWith(QLatin1String("en_"));
}

} // namespace

QStringList MessageLanguages(const QProcessEnvironment& environment)
{
    QStringList entries = environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString locale = environment.value(QString::fromLatin1(variable));
        // A variable set to an empty text counts as unset, so the next one is asked.
        if (!locale.isEmpty()) {
            entries << locale;
            break;
        }
    }
    QStringList languages;
    for (const QString& entry : entries) {
        const QString name = localeName(entry);
        // Stops rather than skips: "de:en:fr" gives only "de", as French ranks below English.
        if (isEnglish(name))
            break;
        if (name.isEmpty())
            continue;
        const QString language = name.section(QLatin1Char('_'), 0, 0);
        for (const QString& wanted : {name, language}) {
            // "de_AT:de_CH" gives "de_AT", "de", "de_CH"; the second "de" is dropped.
            if (!languages.contains(wanted))
                languages << wanted;
        }
    }
    return languages;
}

QString LocalisedFile(const QString& folder, const QString& stem, const QString& suffix, const QStringList& languages)
{
    const QString base = folder + QLatin1Char('/') + stem + QLatin1Char('.');
    for (const QString& language : languages) {
        const QString file = base + language + QLatin1Char('.') + suffix;
        if (QFileInfo::exists(file))
            return file;
    }
    // This name is returned without checking that the file exists.
    return base + suffix;
}
