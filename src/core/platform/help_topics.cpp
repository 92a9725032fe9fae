/*
 * Links the program's windows to the help file and searches its topics. ReadHelpSections cuts the
 * HTML at its named anchors, and ReadHelpKeywords keeps just the keywords of those sections.
 * FindHelpTopics starts with the keyword matches of MatchHelpKeywords, then adds pages whose text
 * fits the expressions built from the typed words.
 */
#include "core/platform/help_topics.h"

#include <QRegularExpression>

#include <algorithm>

QString HelpTopicText(HelpTopic topic)
{
    switch (topic) {
    case HelpTopic::Contents:
        return QStringLiteral("Contents");
    case HelpTopic::AddingEvents:
        return QStringLiteral("Adding Events");
    case HelpTopic::CalendarPreferences:
        return QStringLiteral("Calendar,Preferences");
    case HelpTopic::HolidayEditor:
        return QStringLiteral("Holiday Editor");
    case HelpTopic::AlarmManager:
        return QStringLiteral("Alarm Manager");
    case HelpTopic::Synchronisation:
        return QStringLiteral("Synchronisation");
    // With no default label here, a compiler can warn when a new topic has no text.
    case HelpTopic::Count:
        break;
    }
    return QString();
}

QList<HelpTopic> AllHelpTopics()
{
    QList<HelpTopic> topics;
    // Relies on the topics being numbered from 0 without gaps and on Count staying last.
    for (int i = 0; i < static_cast<int>(HelpTopic::Count); ++i)
        topics << static_cast<HelpTopic>(i);
    return topics;
}

QList<HelpSection> ReadHelpSections(const QString& html)
{
    // An anchor is found only when name is its first attribute, in double quotes; a title counts
    // only directly after it.
    static const QRegularExpression anchor(
        QStringLiteral(R"re(<a\s+name\s*=\s*"([^"]+)"(?:\s+title\s*=\s*"([^"]+)")?)re"),
        QRegularExpression::CaseInsensitiveOption);
    QList<HelpSection> sections;
    QList<qsizetype> starts;
    for (auto it = anchor.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString title = match.captured(2);
        // The html stays empty for now, since a section's end is known only once the next anchor
        // is found.
        sections.append({match.captured(1), title.isEmpty() ? match.captured(1) : title, QString()});
        starts << match.capturedStart();
    }
    // The extra end mark gives the last section a starts[i + 1]. Anchors at 40 and 100 in a text
    // of 250 characters give lengths of 60 and 150; what precedes the first anchor belongs to no
    // section.
    starts << html.size();
    for (qsizetype i = 0; i < sections.size(); ++i)
        sections[i].html = html.mid(starts[i], starts[i + 1] - starts[i]);
    return sections;
}

QStringList ReadHelpKeywords(const QString& html)
{
    QStringList keywords;
    for (const HelpSection& section : ReadHelpSections(html))
        keywords << section.keyword;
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

QStringList FindHelpTopics(const QList<HelpPage>& pages, const QString& text)
{
    QStringList keywords;
    for (const HelpPage& page : pages)
        keywords << page.keyword;
    QStringList found = MatchHelpKeywords(keywords, text);
    QList<QRegularExpression> words;
    for (const QString& word : HelpSearchWords(text))
        words << HelpWordStart(word);
    // Without words, all_of below would be true for every page.
    if (words.isEmpty())
        return found;
    for (const HelpPage& page : pages) {
        // The line break keeps the keyword's last word from fusing with the first word of the
        // text.
        const QString searched = page.keyword + QLatin1Char('\n') + page.text;
        if (!found.contains(page.keyword)
            && std::all_of(words.begin(), words.end(),
                           [&searched](const QRegularExpression& word) { return word.match(searched).hasMatch(); }))
            found << page.keyword;
    }
    return found;
}

QStringList HelpSearchWords(const QString& text)
{
    constexpr int ShortestTextSearch = 3;
    const QString trimmed = text.trimmed();
    // The whole trimmed text is measured, not each word: "ab" gives nothing, while "a b" gives "a"
    // and "b".
    if (trimmed.size() < ShortestTextSearch)
        return {};
    return trimmed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QRegularExpression HelpWordStart(const QString& word)
{
    // Escaping makes typed characters such as "." literal, and the Unicode option lets \b treat
    // accented letters as parts of words.
    return QRegularExpression(QStringLiteral("\\b") + QRegularExpression::escape(word),
                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
}
