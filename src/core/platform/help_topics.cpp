#include "core/platform/help_topics.h"

#include <QRegularExpression>

QStringList ReadHelpKeywords(const QString& html)
{
    static const QRegularExpression anchor(QStringLiteral(R"re(<a\s+name\s*=\s*"([^"]+)")re"),
                                           QRegularExpression::CaseInsensitiveOption);
    QStringList keywords;
    for (auto it = anchor.globalMatch(html); it.hasNext();)
        keywords << it.next().captured(1);
    return keywords;
}

QStringList MatchHelpKeywords(const QStringList& keywords, const QString& text)
{
    QStringList matches;
    for (const QString& keyword : keywords) {
        if (keyword.startsWith(text.trimmed(), Qt::CaseInsensitive))
            matches << keyword;
    }
    return matches;
}
