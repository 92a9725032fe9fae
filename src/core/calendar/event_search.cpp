#include "core/calendar/event_search.h"

#include "core/calendar/event_catalog.h"
#include "core/calendar/event_records.h"
#include "core/calendar/record_occurrences.h"
#include "core/store/settings_store.h"

#include <algorithm>
#include <memory>

namespace {

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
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
    // Plain words are found in a stored record as they are.
    plainTyped = std::all_of(folded.begin(), folded.end(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7f && c != u'\\' && c != u'|' && c != u',';
    });
    if (plainTyped)
        latin1 = folded.toLatin1();
}

bool SearchText::foundIn(QStringView text) const
{
    // Plain text needs no copy: a case-blind look at it is the same.
    if (isAscii(text))
        return text.contains(folded, Qt::CaseInsensitive);
    return FoldForSearch(text).contains(folded);
}

bool SearchText::mayBeIn(QByteArrayView utf8) const
{
    // Stored text escapes these, and text beyond ASCII is only known after
    // folding: such a record is read to be sure.
    if (!plainTyped || std::any_of(utf8.begin(), utf8.end(), [](char c) { return quint8(c) >= 0x80; }))
        return true;
    return QLatin1StringView(utf8.data(), utf8.size()).contains(QLatin1StringView(latin1), Qt::CaseInsensitive);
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
    const StoreReadScope oneView;
    // Only the events whose words hold the text are made typed events.
    const bool keyedRead = ForEachStoredEvent([&](const StoredEvent& stored) {
        if (text.foundIn(stored.description) || text.foundIn(stored.location))
            look(BookEvent{TypedEvent(stored), {stored.key, stored.time}, false});
    });
    const bool recordsRead = ForEachEventRecordPassing([&](QByteArrayView utf8) { return text.mayBeIn(utf8); }, look);
    if (!keyedRead || !recordsRead)
        return std::nullopt;
    SortAsShown(hits);
    return hits;
}
