#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Every topic a window of the program opens help at. Windows name their topic
// here, so the help file can be checked against all of them.
enum class HelpTopic {
    Contents,
    AddingEvents,
    CalendarPreferences,
    HolidayEditor,
    AlarmManager,
    Synchronisation,
    Count // not a topic: the number of them
};

// The text looked up among the help file's keywords.
QString HelpTopicText(HelpTopic topic);
// Every topic, in the order above.
QList<HelpTopic> AllHelpTopics();

// The keywords of the help file: the names of its anchors, in file order.
QStringList ReadHelpKeywords(const QString& html);

// A keyword's topic: the help file from its anchor up to the next anchor.
// The windows ask for topics by keyword in every language; the index shows
// the title, which a translated file gives in the anchor's title attribute.
struct HelpSection {
    QString keyword;
    QString title;
    QString html;
};
QList<HelpSection> ReadHelpSections(const QString& html);

// A topic as the search sees it: its keyword and its text without markup.
struct HelpPage {
    QString keyword;
    QString text;
};

// What the help window's search lists: the keywords that begin with the
// text, then, in file order, the topics whose keyword or text has a word
// beginning with each word typed. Texts under three letters, which nearly
// every topic has, look at the keywords only.
QStringList FindHelpTopics(const QList<HelpPage>& pages, const QString& text);
// The words the search looks for in the topics' text: none for a text under
// three letters.
QStringList HelpSearchWords(const QString& text);
// What the search looks for of each word typed: a word beginning with it, in any case.
QRegularExpression HelpWordStart(const QString& word);

// The keywords that begin with the text, ignoring case (a partial keyword
// lookup). Exactly one match opens its topic; otherwise the index is shown.
QStringList MatchHelpKeywords(const QStringList& keywords, const QString& text);
