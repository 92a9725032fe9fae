/*
 * Turns help topics into lookup text, collects the anchor names of a help page as keywords and
 * filters keywords by prefix. The steps share no state: the list read from the HTML can go into
 * the matcher together with a topic's text.
 */
#include "core/platform/help_topics.h"

#include <QRegularExpression>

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
    case HelpTopic::Count:
        break;
    }
    return QString();
}

QList<HelpTopic> AllHelpTopics()
{
    QList<HelpTopic> topics;
    // Relies on the topics being numbered from 0 without gaps and on Count standing last.
    for (int i = 0; i < static_cast<int>(HelpTopic::Count); ++i)
        topics << static_cast<HelpTopic>(i);
    return topics;
}

QStringList ReadHelpKeywords(const QString& html)
{
    // Finds double-quoted names only, and only where name is the first attribute of the tag.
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
        // Blank text is a prefix of each keyword, so it returns the whole list.
        if (keyword.startsWith(text.trimmed(), Qt::CaseInsensitive))
            matches << keyword;
    }
    return matches;
}
