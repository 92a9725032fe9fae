#include "core/sync/server_object_patch.h"

#include "core/files/ical_content_lines.h"
#include "core/files/ical_event_mapping.h"
#include "core/files/ical_export_lines.h"
#include "core/files/ical_export_mapping.h"
#include "core/files/ical_export_zone.h"
#include "core/files/ical_mapping.h"
#include "core/files/ical_pieces.h"
#include "core/files/ical_values.h"
#include "core/platform/text_lines.h"
#include "core/sync/server_object_reading.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>
#include <functional>

namespace {

using Line = IcalContentLine;

struct Block {
    qsizetype first = 0, last = 0;
    bool override = false; // has a RECURRENCE-ID
    bool uidless = false;  // known by an identity made from the href
    bool uidLine = false;  // has a UID line, if an empty one
};

// The identity of the object's `before`-th VEVENT without a UID.
using UidlessNames = std::function<QString(int before)>;

// The VEVENTs of the identity directly inside the VCALENDAR, in order; one
// without a UID by its name. `uidlessSeen`, when given, counts those.
QList<Block> veventsOf(const QList<Line>& lines, const QString& uid, const UidlessNames& names,
                       int* uidlessSeen = nullptr)
{
    QList<Block> blocks;
    int uidless = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!BeginsComponent(lines[i], "VEVENT"))
            continue;
        Block block{i, ComponentEnd(lines, i), false, true};
        bool same = false;
        for (qsizetype j = i + 1; j < block.last; ++j) {
            if (lines[j].name == "BEGIN") {
                j = ComponentEnd(lines, j);
            } else if (lines[j].name == "UID") {
                const QString given = QString::fromUtf8(IcalLineValue(lines[j].unfolded)).trimmed();
                block.uidLine = true;
                block.uidless = given.isEmpty();
                same = !block.uidless && given == uid;
            } else if (lines[j].name == "RECURRENCE-ID") {
                block.override = true;
            }
        }
        if (block.uidless) {
            block.override = false; // read as an event of its own
            same = names(uidless++) == uid;
        }
        if (same)
            blocks << block;
        i = block.last;
    }
    if (uidlessSeen)
        *uidlessSeen = uidless;
    return blocks;
}

// The object with some of the identity's VEVENTs left out.
QByteArray textWithout(const QList<Line>& lines, const QList<Block>& blocks, const QSet<qsizetype>& leftOut)
{
    QByteArray text;
    qsizetype at = 0;
    for (qsizetype b = 0; b < blocks.size(); ++b) {
        if (!leftOut.contains(b))
            continue;
        text += LinesText(lines, at, blocks[b].first - 1);
        at = blocks[b].last + 1;
    }
    return text + LinesText(lines, at, lines.size() - 1);
}

std::optional<CalendarEvent> readEvent(const QByteArray& text, const QString& uid, const UidlessNames& names)
{
    const auto named = [&names](icalcomponent*, int before) { return names(before); };
    for (const VeventReading& reading : ReadIcalendarPieceNaming(text, named).events) {
        if (reading.event.uid == uid && reading.outcome == VeventReading::Outcome::Taken)
            return reading.event;
    }
    return std::nullopt;
}

// The groups of properties that one field of the event is written as.
enum Group { Text, Location, Timing, Repeat, Exceptions, Status, Icon, Stamp, Groups };

std::optional<Group> groupOf(const QByteArray& name)
{
    static const QHash<QByteArray, Group> groups{
        {"SUMMARY", Text},          {"DESCRIPTION", Text},     {"LOCATION", Location}, {"DTSTART", Timing},
        {"DTEND", Timing},          {"DURATION", Timing},      {"RRULE", Repeat},      {RepeatKindProperty, Repeat},
        {"EXDATE", Exceptions},     {"STATUS", Status},        {IconProperty, Icon},   {"DTSTAMP", Stamp},
    };
    const auto found = groups.constFind(name);
    return found == groups.cend() ? std::nullopt : std::optional(*found);
}

using GroupSet = std::array<bool, Groups>;

struct Changes {
    GroupSet groups{};
    bool reminders = false;
    bool any() const { return reminders || std::find(groups.begin(), groups.end(), true) != groups.end(); }
    // What RFC 5545 calls a significant revision.
    bool significant() const { return groups[Timing] || groups[Repeat] || groups[Exceptions]; }
};

bool sameMoments(QList<QDateTime> a, QList<QDateTime> b)
{
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameMoment);
}

bool ownKind(const EventRepeat& repeat)
{
    return repeat.kind == EventRepeat::Kind::Weekly || repeat.kind == EventRepeat::Kind::Monthly
        || repeat.kind == EventRepeat::Kind::Yearly;
}

Changes detailChanges(const EventDetails& was, const EventDetails& now)
{
    Changes changes;
    changes.groups[Text] = was.description != now.description;
    changes.groups[Location] = was.location != now.location;
    changes.groups[Timing] = !SameMoment(was.start, now.start) || was.allDay != now.allDay || was.days != now.days
                          || was.seconds != now.seconds || was.lengthAsDuration != now.lengthAsDuration;
    changes.groups[Status] = was.status != now.status;
    changes.groups[Icon] = was.icon != now.icon;
    changes.reminders = was.reminders != now.reminders;
    return changes;
}

Changes masterChanges(const CalendarEvent& was, const CalendarEvent& now)
{
    Changes changes = detailChanges(was, now);
    changes.groups[Repeat] = was.repeat != now.repeat;
    // The calendar's own kinds write their first date in DTSTART.
    changes.groups[Timing] = changes.groups[Timing] || (changes.groups[Repeat] && (ownKind(was.repeat) || ownKind(now.repeat)));
    changes.groups[Exceptions] = !sameMoments(was.exceptions, now.exceptions);
    if (changes.any())
        changes.groups[Stamp] = true;
    return changes;
}

// Our lines of one VEVENT, by group, and its alarms.
struct OurLines {
    std::array<QList<Line>, Groups> groups;
    QByteArray alarms;
};

// A title and notes stay a SUMMARY and a DESCRIPTION, as other programs
// write them, wherever they read back as the same text.
QList<Line> textLines(const QString& description, const QList<Line>& exported)
{
    const QString text = UnifyLineBreaks(description);
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    if (lineEnd < 0)
        return exported;
    const QString title = text.left(lineEnd);
    const QString notes = text.mid(lineEnd + 1);
    if (title.isEmpty() || title != title.trimmed() || notes.trimmed().isEmpty() || FirstLineOf(notes) == title)
        return exported;
    IcalLines lines;
    lines.addText("SUMMARY", title);
    lines.addText("DESCRIPTION", notes);
    return IcalContentLines(lines.text());
}

OurLines ourLinesOf(const QList<Line>& lines, const Block& block, const QString& description)
{
    OurLines ours;
    for (qsizetype i = block.first + 1; i < block.last; ++i) {
        if (lines[i].name == "BEGIN") {
            const qsizetype end = ComponentEnd(lines, i);
            ours.alarms += LinesText(lines, i, end);
            i = end;
        } else if (const std::optional<Group> group = groupOf(lines[i].name)) {
            ours.groups[*group] << lines[i];
        }
    }
    ours.groups[Text] = textLines(description, ours.groups[Text]);
    return ours;
}

// Each zone a line names by TZID.
void noteZones(const QByteArray& unfolded, QSet<QByteArray>& zones)
{
    static const QRegularExpression tzid(QStringLiteral(R"re(;TZID=(?:"([^"]*)"|([^;:]*)))re"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QString text = QString::fromUtf8(unfolded.left(unfolded.size() - IcalLineValue(unfolded).size()));
    for (const QRegularExpressionMatch& match : tzid.globalMatch(text))
        zones.insert((match.captured(1).isEmpty() ? match.captured(2) : match.captured(1)).toUtf8());
}

class Patcher {
public:
    Patcher(const QList<Line>& server, const QByteArray& now, bool ours, QSet<QByteArray>& named)
        : lines(server), stamp(now), oursObject(ours), zones(named)
    {
    }

    // The server's VEVENT with our groups in place of the changed ones.
    QByteArray patched(const Block& block, const OurLines& ours, const Changes& changes, const EventDetails& was)
    {
        QByteArray out = lines[block.first].raw;
        GroupSet written{};
        bool alarmsWritten = false;
        const auto write = [&](Group group) {
            if (written[group])
                return;
            written[group] = true;
            for (const Line& line : ours.groups[group]) {
                out += line.raw;
                noteZones(line.unfolded, zones);
            }
        };
        // Properties come before the components inside.
        const auto writeRest = [&] {
            for (int group = 0; group < Groups; ++group) {
                if (changes.groups[group])
                    write(Group(group));
            }
        };
        bool inProperties = true;
        for (qsizetype i = block.first + 1; i < block.last; ++i) {
            const Line& line = lines[i];
            if (line.name == "BEGIN") {
                if (inProperties)
                    writeRest();
                inProperties = false;
                const qsizetype end = ComponentEnd(lines, i);
                const QByteArray component = LinesText(lines, i, end);
                if (changes.reminders && BeginsComponent(line, "VALARM") && isReminder(component, was)) {
                    if (!alarmsWritten)
                        out += ours.alarms;
                    alarmsWritten = true;
                } else {
                    out += component;
                }
                i = end;
                continue;
            }
            const std::optional<Group> group = groupOf(line.name);
            if (group && changes.groups[*group])
                write(*group);
            else if (line.name == "LAST-MODIFIED")
                out += "LAST-MODIFIED:" + stamp + "\r\n";
            else if (line.name == "SEQUENCE" && changes.significant())
                out += "SEQUENCE:" + QByteArray::number(IcalLineValue(line.unfolded).trimmed().toInt() + 1) + "\r\n";
            else
                out += line.raw;
        }
        if (inProperties)
            writeRest();
        if (changes.reminders && !alarmsWritten)
            out += ours.alarms;
        return out + lines[block.last].raw;
    }

private:
    bool isReminder(const QByteArray& component, const EventDetails& was) const
    {
        icalcomponent* alarm = icalcomponent_new_from_string(component.constData());
        const bool reminder = alarm && AlarmIsReminder(alarm, was, oursObject);
        if (alarm)
            icalcomponent_free(alarm);
        return reminder;
    }

    const QList<Line>& lines;
    QByteArray stamp;
    bool oursObject;
    QSet<QByteArray>& zones;
};

// Leaves out of `zones` those the object has a VTIMEZONE for.
void removeDefinedZones(const QList<Line>& lines, QSet<QByteArray>& zones)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!BeginsComponent(lines[i], "VTIMEZONE"))
            continue;
        const qsizetype end = ComponentEnd(lines, i);
        for (qsizetype k = i + 1; k < end; ++k) {
            if (lines[k].name == "TZID")
                zones.remove(IcalLineValue(lines[k].unfolded).trimmed());
        }
        i = end;
    }
}

// A server's VEVENT of a changed occurrence, by the occurrence it names.
struct Occurrence {
    QDateTime original; // invalid: not read (it stays as it is)
    bool cancelled = false;
};

} // namespace

std::optional<QByteArray> PatchServerObject(const QByteArray& serverObject, const QString& href,
                                            const CalendarEvent& ours, const QDateTime& now)
{
    const QList<Line> lines = IcalContentLines(serverObject);
    // An event without a UID is known by the identity made from the href;
    // one an earlier version named afresh is known by ours while it is the
    // object's only one without a UID (the state knows ours at this href).
    UidlessNames names = [&href](int before) { return UidlessEventUid(href, before); };
    int uidless = 0;
    QList<Block> blocks = veventsOf(lines, ours.uid, names, &uidless);
    if (blocks.isEmpty() && uidless == 1) {
        names = [&ours](int) { return ours.uid; };
        blocks = veventsOf(lines, ours.uid, names);
    }
    QSet<qsizetype> overrides;
    qsizetype master = -1;
    for (qsizetype b = 0; b < blocks.size(); ++b) {
        if (blocks[b].override)
            overrides.insert(b);
        else if (master < 0)
            master = b;
    }
    const std::optional<CalendarEvent> base = readEvent(serverObject, ours.uid, names);
    const std::optional<CalendarEvent> alone = readEvent(textWithout(lines, blocks, overrides), ours.uid, names);
    if (master < 0 || !base || !alone)
        return std::nullopt;

    // Which occurrence each of the server's overrides names, read as the
    // synchronisation reads it: the master with that override alone.
    QHash<qsizetype, Occurrence> occurrences;
    for (qsizetype b : std::as_const(overrides)) {
        QSet<qsizetype> others = overrides;
        others.remove(b);
        const std::optional<CalendarEvent> one = readEvent(textWithout(lines, blocks, others), ours.uid, names);
        if (one && one->changes.size() == 1) {
            occurrences.insert(b, {one->changes.first().original, false});
        } else if (one) {
            for (const QDateTime& excluded : one->exceptions) {
                if (!alone->exceptions.contains(excluded))
                    occurrences.insert(b, {excluded, true});
            }
        }
    }

    // An exception a cancelled override of theirs says stays said by it.
    CalendarEvent shaped = ours;
    for (const Occurrence& occurrence : std::as_const(occurrences)) {
        if (occurrence.cancelled)
            shaped.exceptions.removeIf([&](const QDateTime& at) { return at == occurrence.original; });
    }
    const QByteArray stamp = IcalUtcText(now);
    IcalLines exported;
    QSet<QByteArray> exportZones;
    AddVevents(exported, shaped, stamp, exportZones);
    const QList<Line> ourLines = IcalContentLines(exported.text());
    const QList<Block> ourBlocks = veventsOf(ourLines, ours.uid, names); // the master, then shaped.changes in order
    if (ourBlocks.size() != shaped.changes.size() + 1)
        return std::nullopt;

    bool oursObject = false;
    for (const Line& line : lines) {
        if (line.name == "PRODID")
            oursObject = IcalLineValue(line.unfolded).startsWith("-//Chronella//");
    }
    QSet<QByteArray> named;
    Patcher patcher(lines, stamp, oursObject, named);
    const auto changeAt = [](const CalendarEvent& event, const QDateTime& original) -> const ChangedOccurrence* {
        for (const ChangedOccurrence& change : event.changes) {
            if (change.original == original)
                return &change;
        }
        return nullptr;
    };

    QByteArray out;
    const auto writeOurs = [&](const Block& block) {
        out += LinesText(ourLines, block.first, block.last);
        for (qsizetype k = block.first; k <= block.last; ++k)
            noteZones(ourLines[k].unfolded, named);
    };
    qsizetype zonesAt = -1;
    QSet<qsizetype> matched; // of shaped.changes
    qsizetype b = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (zonesAt < 0 && BeginsComponent(lines[i], "VEVENT"))
            zonesAt = out.size();
        if (b >= blocks.size() || i != blocks[b].first) {
            out += lines[i].raw;
            continue;
        }
        const Block& block = blocks[b];
        if (b == master) {
            const Changes changes = masterChanges(*alone, shaped);
            if (!changes.any()) {
                out += LinesText(lines, block.first, block.last);
            } else {
                QByteArray patched =
                    patcher.patched(block, ourLinesOf(ourLines, ourBlocks[0], shaped.description), changes, *alone);
                // RFC 5545 wants one; it is the identity the event is known
                // by here, so the object reads back as the same event.
                if (!block.uidLine) {
                    IcalLines uid;
                    uid.addText("UID", ours.uid);
                    patched.insert(lines[block.first].raw.size(), uid.text());
                }
                out += patched;
            }
        } else if (!occurrences.contains(b)) {
            out += LinesText(lines, block.first, block.last); // not read here: theirs as it is
        } else {
            const Occurrence occurrence = occurrences.value(b);
            const ChangedOccurrence* mine = changeAt(shaped, occurrence.original);
            const ChangedOccurrence* theirs = changeAt(*base, occurrence.original);
            if (mine) {
                const qsizetype index = mine - shaped.changes.constData();
                matched.insert(index);
                const Block& ourBlock = ourBlocks[index + 1];
                if (!theirs) { // a cancelled occurrence shown again
                    writeOurs(ourBlock);
                } else {
                    Changes changes = detailChanges(theirs->details, mine->details);
                    changes.groups[Stamp] = changes.any();
                    out += changes.any() ? patcher.patched(block, ourLinesOf(ourLines, ourBlock, mine->details.description),
                                                           changes, theirs->details)
                                         : LinesText(lines, block.first, block.last);
                }
            } else if (occurrence.cancelled && ours.exceptions.contains(occurrence.original)) {
                out += LinesText(lines, block.first, block.last);
            }
            // Otherwise undone here: it goes.
        }
        i = block.last;
        // The occurrences changed here that the server has no VEVENT for
        // follow the identity's last one.
        if (++b == blocks.size()) {
            for (qsizetype c = 0; c < shaped.changes.size(); ++c) {
                if (matched.contains(c))
                    continue;
                writeOurs(ourBlocks[c + 1]);
            }
        }
    }

    // Our zones the object does not define: ours, of current rules.
    removeDefinedZones(lines, named);
    QList<QByteArray> missing(named.cbegin(), named.cend());
    std::sort(missing.begin(), missing.end());
    QByteArray zones;
    for (const QByteArray& id : std::as_const(missing))
        zones += VtimezoneText(QTimeZone(id), now.toUTC().date().year());
    out.insert(qMax<qsizetype>(0, zonesAt), zones);
    return out;
}
