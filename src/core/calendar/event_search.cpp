#include "core/calendar/event_search.h"

#include "core/calendar/event_store.h"
#include "core/calendar/event_records.h"
#include "core/calendar/record_occurrences.h"
#include "core/store/settings_store.h"
#include "core/store/store_keys.h"

#include <QSet>

#include <algorithm>
#include <memory>

namespace {

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

bool isAsciiBytes(QByteArrayView utf8)
{
    return std::all_of(utf8.begin(), utf8.end(), [](char c) { return quint8(c) < 0x80; });
}

char lowered(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

// True when ASCII text holds the lower-case ASCII needle, whatever the
// text's case: the look every stored record gets, so it is kept plain.
bool asciiContains(QByteArrayView text, QByteArrayView needle)
{
    const qsizetype last = text.size() - needle.size();
    const char first = needle.front();
    for (qsizetype i = 0; i <= last; ++i) {
        if (lowered(text[i]) != first)
            continue;
        qsizetype j = 1;
        while (j < needle.size() && lowered(text[i + j]) == needle[j])
            ++j;
        if (j == needle.size())
            return true;
    }
    return false;
}

// The calendar's own events (in the key layout) whose description or
// location holds the text, found by those values alone: one pass, and
// only the events found are read whole.
QList<EventPlace> keyedPlacesHolding(const SearchText& text)
{
    SettingsStore& store = SettingsStore::instance();
    const std::optional<SettingsStore::KeyId> branch = store.findKey(StoreKeys::EventsBranch);
    if (!branch)
        return {};
    QList<EventPlace> places;
    QSet<QString> seen;
    store.forEachValueOfSubkeys(*branch, QStringLiteral("Events"), QStringLiteral("Locations"),
                                [&](QByteArrayView key, QByteArrayView time, QByteArrayView words) {
        if (!text.foundInUtf8(words))
            return;
        EventPlace place{QString::fromUtf8(key), QString::fromUtf8(time)};
        const QString identity = place.key.toCaseFolded() + u'\n' + place.time.toCaseFolded();
        if (!IsRecordsKey(place.key) && !seen.contains(identity)) {
            seen.insert(identity);
            places.append(std::move(place));
        }
    });
    return places;
}

} // namespace

QString FoldForSearch(QStringView text)
{
    // Most text is plain ASCII: nothing to take apart.
    if (isAscii(text))
        return text.toString().toLower();
    // Compatibility decomposition splits "é" into "e" and its accent and
    // writes ligatures and wide forms as their plain letters.
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    QString bare;
    bare.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            bare += c;
    }
    return bare.toCaseFolded();
}

SearchText::SearchText(QStringView typed) : folded(FoldForSearch(typed.trimmed()))
{
    if (isAscii(folded))
        ascii = folded.toLatin1();
    escapedInRecords = std::any_of(folded.begin(), folded.end(), [](QChar c) {
        return c.unicode() < 0x20 || c == u'\\' || c == u'|' || c == u',';
    });
}

bool SearchText::foundIn(QStringView text) const
{
    // Plain text needs no copy: a case-blind look at it is the same.
    if (isAscii(text))
        return text.contains(folded, Qt::CaseInsensitive);
    return FoldForSearch(text).contains(folded);
}

bool SearchText::foundInUtf8(QByteArrayView utf8) const
{
    if (!isAsciiBytes(utf8))
        return foundIn(QString::fromUtf8(utf8));
    return !ascii.isEmpty() && asciiContains(utf8, ascii);
}

bool SearchText::mayBeInRecord(QByteArrayView utf8) const
{
    // A record escapes these, and text beyond ASCII is only known after
    // folding: such a record is read to be sure.
    return escapedInRecords || !isAsciiBytes(utf8) || foundInUtf8(utf8);
}

bool SearchText::foundIn(const EventDetails& details) const
{
    return foundIn(details.description) || foundIn(details.location);
}

SearchSpan SearchSpanAround(const QDate& today)
{
    return {today.addYears(-1), today.addYears(2)};
}

std::optional<QList<BookOccurrence>> FindEvents(const QString& typed, const SearchSpan& span)
{
    const SearchText text(typed);
    QList<BookOccurrence> hits;
    if (text.isEmpty())
        return hits;
    const auto look = [&](const BookEvent& stored) {
        const CalendarEvent& event = stored.event;
        if (!event.repeat.repeats()) {
            if (text.foundIn(event))
                hits.append({EventOccurrence{event.start, event, false}, std::make_shared<const BookEvent>(stored)});
            return;
        }
        // A changed occurrence may carry words its series does not.
        const bool anyMayHold = text.foundIn(event)
                             || std::any_of(event.changes.begin(), event.changes.end(),
                                            [&](const ChangedOccurrence& change) { return text.foundIn(change.details); });
        if (!anyMayHold)
            return;
        const BookEventPtr shared = std::make_shared<const BookEvent>(stored);
        for (EventOccurrence& occurrence : OccurrencesBetween(event, span.from, span.to)) {
            if (text.foundIn(occurrence.details))
                hits.append({std::move(occurrence), shared});
        }
    };
    SettingsStore& store = SettingsStore::instance();
    const StoreReadScope oneView(store);
    store.clearReadFailure();
    for (const EventPlace& place : keyedPlacesHolding(text)) {
        if (const std::optional<BookEvent> event = BookEventAt(place))
            look(*event);
    }
    const bool keyedRead = store.readFailure().isEmpty();
    const bool recordsRead =
        ForEachEventRecordPassing([&](QByteArrayView utf8) { return text.mayBeInRecord(utf8); }, look);
    if (!keyedRead || !recordsRead)
        return std::nullopt;
    SortAsShown(hits);
    return hits;
}
