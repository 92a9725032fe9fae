#include "core/files/ical_pieces.h"

#include <QHash>
#include <QSet>
#include <QUuid>

#include "core/files/ical_kept_components.h"
#include "core/files/ical_values.h"

#include <algorithm>
#include <map>
#include <QCoreApplication>

namespace {

// Where the line "BEGIN:<name>" starts (at its line break), searching from
// `from`; -1 when there is none.
qsizetype lineStarting(const QByteArray& text, const char* name, qsizetype from = 0)
{
    const QByteArray line = QByteArray("\nBEGIN:") + name;
    for (qsizetype at = text.indexOf(line, from); at >= 0; at = text.indexOf(line, at + 1)) {
        const qsizetype end = at + line.size();
        if (end == text.size() || text[end] == '\r' || text[end] == '\n')
            return at;
    }
    return -1;
}

// The VEVENTs of a parsed file: those of the root, the calendars of
// several, or a lone VEVENT as some programs hand one over; the to-dos and
// journal entries beside them are counted.
struct PassedOver {
    int todos = 0;
    int journals = 0;
};
void collectVevents(icalcomponent* component, QList<icalcomponent*>& vevents, PassedOver& passed)
{
    const icalcomponent_kind kind = icalcomponent_isa(component);
    if (kind == ICAL_VEVENT_COMPONENT) {
        vevents << component;
        return;
    }
    if (kind != ICAL_VCALENDAR_COMPONENT && kind != ICAL_XROOT_COMPONENT)
        return;
    for (icalcomponent* child = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT); child;
         child = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT)) {
        const icalcomponent_kind childKind = icalcomponent_isa(child);
        if (childKind == ICAL_VEVENT_COMPONENT || childKind == ICAL_VCALENDAR_COMPONENT)
            collectVevents(child, vevents, passed);
        else if (childKind == ICAL_VTODO_COMPONENT)
            ++passed.todos;
        else if (childKind == ICAL_VJOURNAL_COMPONENT)
            ++passed.journals;
    }
}

IcalComponentPtr parsedCalendar(const QByteArray& piece, QString& refusal)
{
    IcalComponentPtr root(icalparser_parse_string(WithUnknownComponentsKept(piece).constData()));
    const icalcomponent_kind rootKind = root ? icalcomponent_isa(root.get()) : ICAL_NO_COMPONENT;
    if (rootKind != ICAL_VCALENDAR_COMPONENT && rootKind != ICAL_XROOT_COMPONENT && rootKind != ICAL_VEVENT_COMPONENT) {
        refusal = QCoreApplication::translate("IcalPieces", "It is not a complete iCalendar file: libical found no calendar from "
                                 "BEGIN:VCALENDAR to END:VCALENDAR in it.");
        return nullptr;
    }
    return root;
}

// The masters of a piece's VEVENTs with the overrides of each, by identity.
struct SeriesOfPiece {
    QList<icalcomponent*> masters;
    QHash<QString, QList<icalcomponent*>> overrides;
    QList<icalcomponent*> orphans; // overrides whose event the piece does not hold
};

QString uidOf(icalcomponent* vevent)
{
    return QString::fromUtf8(icalcomponent_get_uid(vevent)).trimmed();
}

SeriesOfPiece seriesOf(const QList<icalcomponent*>& vevents)
{
    SeriesOfPiece series;
    QSet<QString> masterUids;
    for (icalcomponent* vevent : vevents) {
        const QString uid = uidOf(vevent);
        if (icalcomponent_get_first_property(vevent, ICAL_RECURRENCEID_PROPERTY) && !uid.isEmpty()) {
            series.overrides[uid] << vevent;
        } else {
            series.masters << vevent;
            masterUids.insert(uid);
        }
    }
    for (auto it = series.overrides.begin(); it != series.overrides.end();) {
        if (masterUids.contains(it.key())) {
            ++it;
            continue;
        }
        series.orphans << *it;
        it = series.overrides.erase(it);
    }
    return series;
}

// The stretches of the text, from the first VEVENT of an identity to its
// last, of each identity with changed occurrences (RECURRENCE-ID), joined
// where they overlap, in order: a piece must not cut through one. `lower`:
// the text in lower case (names are case-blind; values are read from
// `text`).
QList<std::pair<qsizetype, qsizetype>> seriesSpans(const QByteArray& text, const QByteArray& lower, qsizetype from)
{
    struct Span {
        qsizetype first = -1;
        qsizetype last = -1;
        bool changed = false;
    };
    QHash<QByteArray, Span> byUid;
    for (qsizetype at = lower.indexOf("\nbegin:vevent", from); at >= 0; at = lower.indexOf("\nbegin:vevent", at + 1)) {
        const qsizetype end = lower.indexOf("\nend:vevent", at);
        if (end < 0)
            break;
        // Searched within the VEVENT alone.
        const QByteArrayView vevent = QByteArrayView(lower).sliced(at, end - at);
        const qsizetype uidAt = vevent.indexOf(QByteArrayView("\nuid"));
        const qsizetype uidLine = uidAt < 0 ? -1 : at + uidAt;
        QByteArray uid;
        if (uidLine >= 0) {
            const qsizetype value = text.indexOf(':', uidLine);
            qsizetype lineEnd = text.indexOf('\n', uidLine + 1);
            // A folded value goes on in the lines that open with a blank.
            while (lineEnd >= 0 && lineEnd + 1 < text.size() && (text[lineEnd + 1] == ' ' || text[lineEnd + 1] == '\t'))
                lineEnd = text.indexOf('\n', lineEnd + 1);
            if (value >= 0 && value < lineEnd)
                uid = text.mid(value + 1, lineEnd - value - 1).replace("\r\n ", "").replace("\n ", "").trimmed();
        }
        Span& span = byUid[uid];
        if (span.first < 0)
            span.first = at;
        span.last = end;
        span.changed = span.changed || vevent.contains(QByteArrayView("\nrecurrence-id"));
        at = end;
    }
    QList<std::pair<qsizetype, qsizetype>> spans;
    for (const Span& span : std::as_const(byUid)) {
        if (span.changed)
            spans.append({span.first, span.last});
    }
    std::sort(spans.begin(), spans.end());
    QList<std::pair<qsizetype, qsizetype>> joined;
    for (const auto& span : spans) {
        if (!joined.isEmpty() && span.first <= joined.last().second)
            joined.last().second = std::max(joined.last().second, span.second);
        else
            joined.append(span);
    }
    return joined;
}

// An identity made from the VEVENT's content but its DTSTAMP.
QString contentIdentity(icalcomponent* vevent, int)
{
    const IcalComponentPtr copy(icalcomponent_new_clone(vevent));
    while (icalproperty* stamp = icalcomponent_get_first_property(copy.get(), ICAL_DTSTAMP_PROPERTY)) {
        icalcomponent_remove_property(copy.get(), stamp);
        icalproperty_free(stamp);
    }
    char* text = icalcomponent_as_ical_string_r(copy.get());
    // Our own namespace: these identities are never taken for another's.
    static const QUuid Namespace = QUuid::fromString(QStringLiteral("{5b0c4d6e-1f0a-4c43-9a57-6c1e2f8d3b21}"));
    const QString uid = QUuid::createUuidV5(Namespace, QByteArray(text ? text : "")).toString(QUuid::WithoutBraces);
    icalmemory_free_buffer(text);
    return uid + QStringLiteral("@chronella");
}

} // namespace

QList<QByteArray> SplitIcalendarText(const QByteArray& text, qsizetype pieceSize)
{
    const qsizetype firstEvent = text.size() >= 2 * pieceSize ? lineStarting(text, "VEVENT") : -1;
    if (firstEvent < 0)
        return {text};
    const qsizetype calendar = text.indexOf("BEGIN:VCALENDAR");
    if (calendar < 0 || calendar > firstEvent || lineStarting(text, "VCALENDAR", calendar + 1) >= 0
        || lineStarting(text, "VTIMEZONE", firstEvent) >= 0)
        return {text};
    // The calendar's own zone, named after its events, is for all of them.
    const QByteArray lower = text.toLower();
    if (lower.indexOf("\nx-wr-timezone", firstEvent) >= 0)
        return {text};
    const QList<std::pair<qsizetype, qsizetype>> series = seriesSpans(text, lower, firstEvent);
    // The first VEVENT at or after `at` that no series stretches over.
    qsizetype span = 0;
    const auto cutAt = [&](qsizetype at) {
        for (qsizetype cut = lineStarting(text, "VEVENT", at); cut >= 0; cut = lineStarting(text, "VEVENT", cut + 1)) {
            while (span < series.size() && series[span].second < cut)
                ++span;
            if (span == series.size() || cut <= series[span].first)
                return cut;
            cut = series[span].second; // on from the end of the series
        }
        return qsizetype(-1);
    };
    const QByteArray head = text.left(firstEvent + 1);
    QList<QByteArray> pieces;
    qsizetype from = firstEvent + 1;
    for (qsizetype cut = cutAt(from + pieceSize); cut >= 0; cut = cutAt(from + pieceSize)) {
        pieces << head + text.mid(from, cut + 1 - from) + "END:VCALENDAR\r\n";
        from = cut + 1;
    }
    pieces << head + text.mid(from);
    return pieces;
}

ReadPiece ReadIcalendarPiece(const QByteArray& piece)
{
    return ReadIcalendarPieceNaming(piece, contentIdentity);
}

ReadPiece ReadIcalendarPieceNaming(const QByteArray& piece, const UidlessIdentity& identity)
{
    ReadPiece read;
    const IcalComponentPtr root = parsedCalendar(piece, read.refusal);
    if (!root)
        return read;
    QList<icalcomponent*> vevents;
    PassedOver passed;
    collectVevents(root.get(), vevents, passed);
    read.todos = passed.todos;
    read.journals = passed.journals;
    const SeriesOfPiece series = seriesOf(vevents);

    // The zones of each calendar of the piece (a file may hold several).
    std::map<icalcomponent*, IcalZones> zones;
    const auto zonesOf = [&](icalcomponent* vevent) -> IcalZones& {
        icalcomponent* parent = icalcomponent_get_parent(vevent);
        if (parent && icalcomponent_isa(parent) != ICAL_VCALENDAR_COMPONENT)
            parent = nullptr;
        return zones.try_emplace(parent, parent).first->second;
    };
    // Our own files say what their marks mean.
    const auto ours = [](icalcomponent* vevent) {
        icalcomponent* calendar = icalcomponent_get_parent(vevent);
        icalproperty* product = calendar ? icalcomponent_get_first_property(calendar, ICAL_PRODID_PROPERTY) : nullptr;
        return product && IcalText(icalproperty_get_prodid(product)).startsWith(QStringLiteral("-//Chronella//"));
    };
    read.events.reserve(series.masters.size() + series.orphans.size());
    int uidless = 0;
    for (icalcomponent* master : series.masters) {
        const QString uid = uidOf(master);
        read.events << ReadVevent(master, series.overrides.value(uid), zonesOf(master), ours(master),
                                  uid.isEmpty() ? identity(master, uidless++) : QString());
    }
    for (icalcomponent* orphan : series.orphans) {
        VeventReading alone = ReadVevent(orphan, {}, zonesOf(orphan), ours(orphan), {});
        icalproperty* id = icalcomponent_get_first_property(orphan, ICAL_RECURRENCEID_PROPERTY);
        alone.event.uid += QLatin1Char('/') + IcalText(icalproperty_get_value_as_string(id));
        read.events << alone;
    }
    for (const auto& [calendar, calendarZones] : zones) {
        Q_UNUSED(calendar);
        read.zoneNotes.insert(calendarZones.notes());
    }
    return read;
}
