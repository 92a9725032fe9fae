#pragma once

#include <QString>
#include <QStringList>

// The keywords of the help file: the names of its anchors, in file order.
QStringList ReadHelpKeywords(const QString& html);

// The keywords that begin with the text, ignoring case (a partial keyword
// lookup). Exactly one match opens its topic; otherwise the index is shown.
QStringList MatchHelpKeywords(const QStringList& keywords, const QString& text);
