#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The languages the user reads messages in, most wanted first, as gettext
// orders them: each of LANGUAGE's colon-separated entries, then the locale of
// the first of LC_ALL, LC_MESSAGES and LANG that is set. An entry such as
// "de_AT.UTF-8@euro" gives "de_AT" and then "de". English, "C" and "POSIX"
// end the list: English is the program's own language and needs no file.
QStringList MessageLanguages(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// The file of the first language with one in the folder, named
// "<stem>.<language>.<suffix>"; otherwise the English "<stem>.<suffix>".
QString LocalisedFile(const QString& folder, const QString& stem, const QString& suffix,
                      const QStringList& languages);
