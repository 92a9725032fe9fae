/*
 * Turns a calendar event into one line of text and back. Writing puts each value that differs from
 * its default into a field, a tag letter followed by the escaped value, and joins the fields with
 * a separator; reading splits, unescapes and dispatches on the tag. A changed occurrence is a
 * whole record nested as one field's value, so its text is escaped twice. Reading is strict: an
 * unknown, repeated or malformed field rejects the whole record. The uid has to be written first,
 * because a quick lookup of the identity decodes just the first field. Zones are kept in a table
 * shared under a lock.
 */
#include "core/calendar/event_record.h"

#include "core/calendar/repeat_rule_text.h"

#include <QHash>
#include <QMutex>
#include <QStringDecoder>
#include <QTimeZone>

#include <algorithm>

namespace {

// needsEscape, unescaped and EventRecordUid spell these two characters out again as literals, so a
// change here has to be made there as well.
constexpr QChar Separator = u'|';
constexpr QChar Escape = u'\\';

// Characters a record never holds as they are: its own separator and
// escape, and what a calendar file or the store would not keep (line
// breaks, other control characters, halves of a surrogate pair).
bool isAsciiHexDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Takes the whole text and an index, not a single character, because a surrogate is judged by its
// neighbour: a high half directly followed by a low one passes as it is, while either half alone
// is escaped.
bool needsEscape(QStringView text, qsizetype i)
{
    const char16_t c = text[i].unicode();
    if (c == u'|' || c == u'\\' || c < 0x20 || c == 0x7f || c == 0x85 || c == 0x2028 || c == 0x2029)
        return true;
    if (QChar::isHighSurrogate(c))
        return i + 1 >= text.size() || !QChar::isLowSurrogate(text[i + 1].unicode());
    if (QChar::isLowSurrogate(c))
        return i == 0 || !QChar::isHighSurrogate(text[i - 1].unicode());
    return false;
}

// Finds the leading run that needs no escape and copies it in one piece, then goes on character by
// character. `a|b` becomes `a\|b`.
void appendEscaped(QString& out, QStringView text)
{
    qsizetype plain = 0; // most values have nothing to escape
    while (plain < text.size() && !needsEscape(text, plain))
        ++plain;
    out += text.first(plain);
    for (qsizetype i = plain; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!needsEscape(text, i)) {
            out += c;
        } else if (c == Separator || c == Escape) {
            out += Escape;
            out += c;
        } else if (c == u'\n') {
            out += QLatin1String("\\n");
        } else if (c == u'\r') {
            out += QLatin1String("\\r");
        } else {
            out += QLatin1String("\\u") + QString::number(c.unicode(), 16).rightJustified(4, u'0');
        }
    }
}

std::optional<QString> unescaped(QStringView text)
{
    if (!text.contains(Escape)) // most values: copied whole
        return text.toString();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != Escape) {
            out += c;
            continue;
        }
        if (++i >= text.size())
            return std::nullopt;
        const char16_t next = text[i].unicode();
        if (next == u'|' || next == u'\\') {
            out += text[i];
        } else if (next == u'n') {
            out += u'\n';
        } else if (next == u'r') {
            // Here i stands on the `u`, so the last of the four digits is at i + 4 and has to lie
            // inside the text.
            out += u'\r';
        } else if (next == u'u' && i + 4 < text.size()) {
            const QStringView digits = text.sliced(i + 1, 4);
            // Checked by hand because toUInt ignores surrounding spaces, and gives 0 on failure,
            // which would slip a null character into the value.
            if (!std::all_of(digits.begin(), digits.end(), [](QChar d) { return isAsciiHexDigit(d.unicode()); }))
                return std::nullopt;
            out += QChar(char16_t(digits.toUInt(nullptr, 16)));
            i += 4;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

// The fields of a record at its unescaped separators.
QList<QStringView> splitFields(QStringView text)
{
    // The fields are views into the caller's text, still escaped, so that text must outlive them.
    QList<QStringView> fields;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == Escape) {
            // Steps over the escaped character, so the separator in `a\|b` does not split, and in
            // `a\\|b` the second backslash does not hide the real separator after it.
            ++i;
        } else if (text[i] == Separator) {
            fields.append(text.sliced(start, i - start));
            start = i + 1;
        }
    }
    // Empty text has no fields, but a trailing separator leaves an empty last field, which
    // RecordReader::read refuses.
    if (!text.isEmpty())
        fields.append(text.sliced(start));
    return fields;
}

// Digits only, with an optional minus: what the writer writes, nothing else.
std::optional<qint64> readInteger(QStringView text)
{
    const QStringView digits = text.startsWith(u'-') ? text.sliced(1) : text;
    // Any 18 digits fit a qint64, so the conversion below cannot overflow. A minus alone leaves no
    // digits and fails here.
    if (digits.isEmpty() || digits.size() > 18)
        return std::nullopt;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    return text.toLongLong();
}

// Both bounds are included, and they are checked on the 64-bit value before it is narrowed to int.
std::optional<int> readNumber(QStringView text, qint64 least, qint64 most)
{
    const std::optional<qint64> number = readInteger(text);
    if (!number || *number < least || *number > most)
        return std::nullopt;
    return int(*number);
}

QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

// The sign is written apart from the padded digits, so the year -44 gives `-0044` and not `0-44`.
QString dateText(const QDate& date)
{
    const int year = date.year();
    const QString digits = QString::number(std::abs(year)).rightJustified(4, u'0');
    return (year < 0 ? QStringLiteral("-") : QString()) + digits + u'-' + twoDigits(date.month()) + u'-'
         + twoDigits(date.day());
}

// Works from the end, since the year may have a minus or more than four digits: the last six
// characters are `-MM-DD`. In `2024-02-29` the month's dash is at 10 - 6 = 4 and the day's at 7.
std::optional<QDate> readDate(QStringView text)
{
    const qsizetype monthDash = text.size() - 6;
    if (monthDash < 4 || text[monthDash] != u'-' || text[monthDash + 3] != u'-')
        return std::nullopt;
    const std::optional<int> year = readNumber(text.first(monthDash), -999999, 999999);
    const std::optional<int> month = readNumber(text.sliced(monthDash + 1, 2), 1, 12);
    const std::optional<int> day = readNumber(text.sliced(monthDash + 4, 2), 1, 31);
    // QDate has no year 0: the year before 1 is -1.
    if (!year || !month || !day || *year == 0 || text.sliced(monthDash + 1, 2).startsWith(u'-'))
        return std::nullopt;
    const QDate date(*year, *month, *day);
    // The ranges above let through a day its month does not have, such as 2023-02-30; QDate's own
    // check refuses it.
    return date.isValid() ? std::optional(date) : std::nullopt;
}

// The sign is taken off first so the divisions work on a positive number: -12600 gives 12600 /
// 3600 = 3 and 210 % 60 = 30, so `-03:30`. Seconds follow when there are any.
QString offsetText(int seconds)
{
    const int magnitude = std::abs(seconds);
    QString text = (seconds < 0 ? QStringLiteral("-") : QStringLiteral("+")) + twoDigits(magnitude / 3600) + u':'
                 + twoDigits(magnitude / 60 % 60);
    if (magnitude % 60)
        text += u':' + twoDigits(magnitude % 60);
    return text;
}

// A zone from its id, each made once: making one reads the zone's rules.
std::optional<QTimeZone> zoneOf(QStringView id)
{
    static QMutex guard;
    static QHash<QString, QTimeZone> zones;
    // Held until the result has been copied out, since an insertion by another thread could move
    // the entry that found points to.
    const QMutexLocker lock(&guard);
    const QString key = id.toString();
    auto found = zones.constFind(key);
    if (found == zones.cend()) {
        const QTimeZone zone(key.toUtf8());
        // An id that names no zone is not remembered, so each such request tries again.
        if (!zone.isValid())
            return std::nullopt;
        found = zones.insert(key, zone);
    }
    return *found;
}

// The suffix tells the kinds of time apart: none for local time, `Z` for UTC, `+05:30` for an
// offset, and a space with the id for a zone, as in `2024-03-10T09:30 America/New_York`. An
// invalid moment gives empty text.
QString momentText(const QDateTime& moment)
{
    if (!moment.isValid())
        return {};
    const QTime time = moment.time();
    QString text = dateText(moment.date()) + u'T' + twoDigits(time.hour()) + u':' + twoDigits(time.minute());
    // Seconds are written even when they are 0 if there are milliseconds, because the reader looks
    // for a fraction only after seconds: `09:30:00.250`.
    if (time.second() || time.msec())
        text += u':' + twoDigits(time.second());
    if (time.msec())
        text += u'.' + QString::number(time.msec()).rightJustified(3, u'0');
    switch (moment.timeSpec()) {
    case Qt::LocalTime:
        break;
    case Qt::UTC:
        text += u'Z';
        break;
    case Qt::OffsetFromUTC:
        text += offsetText(moment.offsetFromUtc());
        break;
    case Qt::TimeZone:
        text += u' ' + QString::fromUtf8(moment.timeZone().id());
        break;
    }
    return text;
}

// Reads what momentText writes, taking the date, the time and the suffix off the front in turn.
// Anything left over that is no known suffix fails the whole moment.
std::optional<QDateTime> readMoment(QStringView text)
{
    // The first T ends the date, which has no letters; a later one may belong to a zone's id.
    const qsizetype t = text.indexOf(u'T');
    if (t < 0)
        return std::nullopt;
    const std::optional<QDate> date = readDate(text.first(t));
    QStringView rest = text.sliced(t + 1);
    if (!date || rest.size() < 5 || rest[2] != u':')
        return std::nullopt;
    const std::optional<int> hour = readNumber(rest.first(2), 0, 23);
    const std::optional<int> minute = readNumber(rest.sliced(3, 2), 0, 59);
    // The range alone would let `-0` through as 0, so the minus is refused separately.
    if (!hour || !minute || rest.first(2).startsWith(u'-') || rest.sliced(3, 2).startsWith(u'-'))
        return std::nullopt;
    int second = 0;
    int msec = 0;
    // From here on, rest holds just what has not been read yet: seconds, fraction and suffix, each
    // of them optional.
    rest = rest.sliced(5);
    if (rest.startsWith(u':')) {
        const std::optional<int> read = rest.size() >= 3 ? readNumber(rest.sliced(1, 2), 0, 59) : std::nullopt;
        if (!read || rest[1] == u'-')
            return std::nullopt;
        second = *read;
        rest = rest.sliced(3);
        if (rest.startsWith(u'.')) {
            const std::optional<int> thousandths = rest.size() >= 4 ? readNumber(rest.sliced(1, 3), 0, 999) : std::nullopt;
            if (!thousandths || rest[1] == u'-')
                return std::nullopt;
            msec = *thousandths;
            rest = rest.sliced(4);
        }
    }
    const QTime time(*hour, *minute, second, msec);
    if (rest.isEmpty())
        return QDateTime(*date, time);
    if (rest == u"Z")
        return QDateTime(*date, time, Qt::UTC);
    if (rest.startsWith(u' ')) {
        const std::optional<QTimeZone> zone = zoneOf(rest.sliced(1));
        // An unknown zone fails the moment instead of falling back to local time, which would
        // shift the event unnoticed.
        return zone ? std::optional(QDateTime(*date, time, *zone)) : std::nullopt;
    }
    // Six characters are `+05:30`, nine are `+05:30:15`.
    if ((rest.startsWith(u'+') || rest.startsWith(u'-')) && (rest.size() == 6 || rest.size() == 9)) {
        const std::optional<int> hours = readNumber(rest.sliced(1, 2), 0, 23);
        const std::optional<int> minutes = readNumber(rest.sliced(4, 2), 0, 59);
        const std::optional<int> seconds = rest.size() == 9 ? readNumber(rest.sliced(7, 2), 0, 59) : std::optional(0);
        if (!hours || !minutes || !seconds || rest[3] != u':' || (rest.size() == 9 && rest[6] != u':'))
            return std::nullopt;
        // The sign applies to the sum, not just to the hours: `-03:30` is -(10800 + 1800) = -12600
        // seconds.
        const int offset = (*hours * 3600 + *minutes * 60 + *seconds) * (rest.startsWith(u'-') ? -1 : 1);
        return QDateTime(*date, time, Qt::OffsetFromUTC, offset);
    }
    return std::nullopt;
}

// A start: an all-day event's date, else its moment.
QString startText(const EventDetails& details)
{
    // An invalid start goes to momentText even for an all-day event, as that gives empty text
    // where dateText would write a date of zeros.
    return details.allDay && details.start.isValid() ? dateText(details.start.date()) : momentText(details.start);
}

struct Start {
    QDateTime start;
    bool allDay = false;
};
// The form of the text decides: without a T it is a date, so an all-day start held as local
// midnight.
std::optional<Start> readStart(QStringView text)
{
    if (!text.contains(u'T')) {
        const std::optional<QDate> date = readDate(text);
        return date ? std::optional(Start{QDateTime(*date, QTime(0, 0)), true}) : std::nullopt;
    }
    const std::optional<QDateTime> moment = readMoment(text);
    return moment ? std::optional(Start{*moment, false}) : std::nullopt;
}

// The items are joined without any escaping of their own, so no item's text may contain a comma.
template <typename Item, typename Write>
QString listText(const QList<Item>& items, Write&& write)
{
    QStringList texts;
    for (const Item& item : items)
        texts << write(item);
    return texts.join(u',');
}

// One bad item fails the whole list. Empty text splits into one empty part, which the readers used
// here refuse, so an empty list has to be left out of the record rather than written empty.
template <typename Item, typename Read>
std::optional<QList<Item>> readList(QStringView text, Read&& read)
{
    QList<Item> items;
    for (QStringView part : text.split(u',')) {
        const std::optional<Item> item = read(part);
        if (!item)
            return std::nullopt;
        items.append(*item);
    }
    return items;
}

// A tag's place plus one is its value in the enum, in both directions, so the order here must
// follow the enum. A new tag also needs the bound in the reader's `at < 3` raised, and `at < 4`
// for the repeat tags.
const char16_t StatusTags[] = {u'T', u'C', u'X'}; // Tentative, Confirmed, Cancelled
const char16_t RepeatTags[] = {u'W', u'M', u'Y', u'R'}; // Weekly, Monthly, Yearly, Rule

class RecordWriter {
public:
    // A field is at least its tag, so empty text reliably means that this is the first one and
    // needs no separator.
    void field(char16_t tag, QStringView value)
    {
        if (!text.isEmpty())
            text += Separator;
        text += QChar(tag);
        appendEscaped(text, value);
    }
    QString text;
};

// Leaves out values equal to the defaults; the reader then keeps what a new EventDetails holds, so
// these conditions and those defaults must agree. In a changed occurrence a missing field likewise
// means the default, not the event's own value.
void writeDetails(RecordWriter& out, const EventDetails& details)
{
    if (!details.description.isEmpty())
        out.field(u'd', details.description);
    if (!details.location.isEmpty())
        out.field(u'l', details.location);
    if (details.icon != 0)
        out.field(u'i', QString::number(details.icon));
    if (details.start.isValid())
        out.field(u's', startText(details));
    if (details.days != 1)
        out.field(u'D', QString::number(details.days));
    if (details.seconds != 0)
        out.field(u'n', QString::number(details.seconds));
    // A field without a value: its presence is the flag.
    if (details.lengthAsDuration)
        out.field(u'P', {});
    const EventReminders& reminders = details.reminders;
    // One bit for each reminder: a day before and a month before give 1 + 8 = 9. No reminders
    // means no field, which is why the reader's range starts at 1.
    const int flags = (reminders.dayBefore ? 1 : 0) | (reminders.weekBefore ? 2 : 0)
                    | (reminders.twoWeeksBefore ? 4 : 0) | (reminders.monthBefore ? 8 : 0);
    if (flags)
        out.field(u'r', QString::number(flags));
    if (!reminders.leadMinutes.isEmpty())
        out.field(u'm', listText(reminders.leadMinutes, [](int minutes) { return QString::number(minutes); }));
    if (details.status != EventStatus::Unset)
        out.field(u't', QString(QChar(StatusTags[int(details.status) - 1])));
    if (!details.carried.isEmpty()) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The decoding happens in this conversion to QString, so hasError says nothing useful
        // before it. Being stateless, the decoder counts a sequence cut off at the end as an error
        // instead of waiting for the rest.
        const QString lines = utf8(details.carried);
        if (!utf8.hasError())
            out.field(u'c', lines);
        else
            out.field(u'C', QString::fromLatin1(details.carried.toBase64()));
    }
}

// Reads the fields of a record into the details or, for the fields that
// only an event has, into the event (none for a changed occurrence).
class RecordReader {
public:
    // Either event or original is given, never both, and that decides which extra tags are
    // accepted. For an event, into and event are the same object. Nothing is owned, so the targets
    // must outlive the reader.
    RecordReader(EventDetails& into, CalendarEvent* event, QDateTime* original)
        : details(into), whole(event), originalStart(original)
    {
    }

    // Accepts the fields in any order. On false the target may be partly filled, so the caller has
    // to discard it.
    bool read(QStringView text)
    {
        for (QStringView field : splitFields(text)) {
            if (field.isEmpty())
                return false;
            const char16_t tag = field[0].unicode();
            // Every field once, but as many changed occurrences as there are.
            if (tag != u'o') {
                if (seen.contains(tag))
                    return false;
                seen.append(tag);
            }
            const std::optional<QString> value = unescaped(field.sliced(1));
            if (!value || !readField(tag, *value))
                return false;
        }
        return true;
    }

    // Says whether a field was present, even with an empty value. It does not work for `o`, which
    // is never noted as seen.
    bool has(char16_t tag) const { return seen.contains(tag); }
    QString ruleText;

private:
    // Handles the tags that events and changed occurrences share and passes the rest on to the
    // reader for the one at hand. Some cases store a value before checking it, relying on false to
    // make the caller drop the result.
    bool readField(char16_t tag, const QString& value)
    {
        switch (tag) {
        case u'd':
            details.description = value;
            return true;
        case u'l':
            details.location = value;
            return true;
        case u'i':
            return assign(details.icon, readNumber(value, INT_MIN, INT_MAX));
        case u's': {
            const std::optional<Start> start = readStart(value);
            if (!start)
                return false;
            details.start = start->start;
            details.allDay = start->allDay;
            return true;
        }
        case u'D':
            return assign(details.days, readNumber(value, INT_MIN, INT_MAX));
        case u'n': {
            const std::optional<qint64> seconds = readInteger(value);
            details.seconds = seconds.value_or(0);
            return seconds.has_value();
        }
        case u'P':
            details.lengthAsDuration = true;
            return value.isEmpty();
        case u'r': {
            const std::optional<int> flags = readNumber(value, 1, 15);
            if (!flags)
                return false;
            details.reminders.dayBefore = *flags & 1;
            details.reminders.weekBefore = *flags & 2;
            details.reminders.twoWeeksBefore = *flags & 4;
            details.reminders.monthBefore = *flags & 8;
            return true;
        }
        case u'm': {
            auto minutes = readList<int>(value, [](QStringView part) { return readNumber(part, INT_MIN, INT_MAX); });
            details.reminders.leadMinutes = minutes.value_or(QList<int>());
            return minutes.has_value();
        }
        case u't': {
            // An empty value is looked up as a space, which matches no tag, so at becomes 3 and
            // the field is refused below.
            const int at = int(std::find(std::begin(StatusTags), std::end(StatusTags), (value.isEmpty() ? u' ' : value[0].unicode()))
                               - std::begin(StatusTags));
            details.status = EventStatus(at + 1);
            return value.size() == 1 && at < 3;
        }
        case u'c':
            details.carried = value.toUtf8();
            return true;
        case u'C': {
            const auto decoded = QByteArray::fromBase64Encoding(value.toLatin1(),
                                                                QByteArray::AbortOnBase64DecodingErrors);
            details.carried = *decoded;
            return bool(decoded);
        }
        default:
            break;
        }
        // A tag of the other kind is refused: `O` in an event, or `u` in a changed occurrence.
        return whole ? readEventField(tag, value) : readOccurrenceField(tag, value);
    }

    bool readEventField(char16_t tag, const QString& value)
    {
        switch (tag) {
        case u'u':
            whole->uid = value;
            return true;
        case u'k': {
            const int at = int(std::find(std::begin(RepeatTags), std::end(RepeatTags), (value.isEmpty() ? u' ' : value[0].unicode()))
                               - std::begin(RepeatTags));
            whole->repeat.kind = EventRepeat::Kind(at + 1);
            return value.size() == 1 && at < 4;
        }
        case u'q':
            // Read once the start is known, which says how UNTIL is written.
            ruleText = value;
            return true;
        case u'x': {
            auto exceptions = readList<QDateTime>(value, [](QStringView part) -> std::optional<QDateTime> {
                const std::optional<Start> start = readStart(part);
                return start ? std::optional(start->start) : std::nullopt;
            });
            whole->exceptions = exceptions.value_or(QList<QDateTime>());
            return exceptions.has_value();
        }
        case u'o': {
            ChangedOccurrence change;
            // Value has lost its outer escaping by now, and the inner reader removes the second
            // layer. Without an event to fill it refuses `o`, so nesting ends at one level.
            RecordReader inner(change.details, nullptr, &change.original);
            // Without `O` nothing would say which occurrence the change replaces.
            if (!inner.read(value) || !inner.has(u'O'))
                return false;
            whole->changes.append(change);
            return true;
        }
        default:
            return false;
        }
    }

    bool readOccurrenceField(char16_t tag, const QString& value)
    {
        if (tag != u'O')
            return false;
        const std::optional<Start> start = readStart(value);
        if (start)
            *originalStart = start->start;
        return start.has_value();
    }

    // Leaves the field as it was when there is no value.
    static bool assign(int& field, std::optional<int> value)
    {
        field = value.value_or(field);
        return value.has_value();
    }

    EventDetails& details;
    CalendarEvent* whole;
    QDateTime* originalStart;
    QList<char16_t> seen;
};

} // namespace

// Writes the uid before anything else because EventRecordUid looks no further than the first
// field; ReadEventRecord itself does not depend on the order.
QString EventRecordText(const CalendarEvent& event)
{
    RecordWriter out;
    if (!event.uid.isEmpty())
        out.field(u'u', event.uid);
    writeDetails(out, event);
    if (event.repeat.repeats())
        out.field(u'k', QString(QChar(RepeatTags[int(event.repeat.kind) - 1])));
    // Written for this kind alone, as ReadEventRecord refuses a rule without its kind and the kind
    // without its rule.
    if (event.repeat.kind == EventRepeat::Kind::Rule)
        out.field(u'q', RepeatRuleText(event.repeat.rule, event.start, event.allDay));
    if (!event.exceptions.isEmpty()) {
        out.field(u'x', listText(event.exceptions, [&](const QDateTime& moment) {
                      return event.allDay ? dateText(moment.date()) : momentText(moment);
                  }));
    }
    for (const ChangedOccurrence& change : event.changes) {
        RecordWriter inner;
        writeDetails(inner, change.details);
        inner.field(u'O', change.details.allDay || event.allDay ? dateText(change.original.date())
                                                                : momentText(change.original));
        // Field escapes the finished inner record once more. A description `a|b` is `da\|b` in the
        // inner record and `oda\\\|b` in the outer one, so its separators never split the event's
        // fields.
        out.field(u'o', inner.text);
    }
    // Never the empty text, which the store takes for no value.
    if (out.text.isEmpty())
        out.field(u'd', {});
    // In that case the record is a lone `d`, which reads back as an empty description.
    return out.text;
}

// Gives the complete event or nothing, so a caller never gets one that is partly read.
std::optional<CalendarEvent> ReadEventRecord(QStringView text)
{
    CalendarEvent event;
    RecordReader reader(event, &event, nullptr);
    if (!reader.read(text))
        return std::nullopt;
    // A rule goes with its kind, and only with it.
    if (reader.has(u'q') != (event.repeat.kind == EventRepeat::Kind::Rule))
        return std::nullopt;
    if (reader.has(u'q')) {
        const RepeatRuleRead rule = ReadRepeatRule(reader.ruleText, event.start, event.allDay);
        if (!rule.rule)
            return std::nullopt;
        event.repeat.rule = *rule.rule;
    }
    return event;
}

// Gives the uid without reading the rest, which may even be malformed. A record that does not
// begin with a uid, or whose uid has a bad escape, gives empty text.
QString EventRecordUid(QByteArrayView utf8)
{
    if (!utf8.startsWith('u'))
        return {};
    // The identity is the first field: only it is decoded. A separator or
    // an escape is one byte in UTF-8, never part of another character.
    qsizetype end = 1;
    // An escape takes the byte after it along: in `uab\|c|dTrip` the loop jumps from 3 to 5 and
    // stops at 6, so the bytes 1 to 5, `ab\|c`, give the uid `ab|c`.
    while (end < utf8.size() && utf8[end] != '|')
        end += utf8[end] == '\\' ? 2 : 1;
    // With an escape as the last byte, end lands one past the size; the minimum keeps the slice
    // inside the data, and unescaped then refuses the dangling escape.
    return unescaped(QString::fromUtf8(utf8.sliced(1, std::min(end, utf8.size()) - 1))).value_or(QString());
}
