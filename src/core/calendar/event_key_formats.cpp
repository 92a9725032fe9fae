#include "core/calendar/event_key_formats.h"

#include "core/calendar/event_book.h"
#include "core/calendar/event_store.h"
#include "core/platform/date_format.h"
#include "core/store/preferences.h"
#include "core/store/settings_store.h"
#include "core/store/store_keys.h"
#include "core/store/store_sql.h"
#include "core/store/store_write_batch.h"

#include <QHash>
#include <QSet>
#include <QCoreApplication>

namespace {

// Beside "Events", not in it: the calendar's own readers, files and
// deletions see only events.
const QString FormatsKey = StoreKeys::SettingsRoot + QStringLiteral("Event Key Formats");
const QString KeyBranch = StoreKeys::EventsBranch.mid(1); // the store takes it without the leading backslash
// Typed events, named by identity and ISO dates: no locale's formats in them.
const QString TypedRecordsKey = QStringLiteral("Records");
const QString DescriptionsSubkey = QStringLiteral("Events");

QString folded(const QString& name) { return name.toCaseFolded(); }

// The recorded formats, one value each; lists one name a line.
struct FormatValue {
    const char* name;
    QString EventKeyFormats::*text = nullptr;
    QChar EventKeyFormats::*character = nullptr;
    QStringList EventKeyFormats::*names = nullptr;
};
const FormatValue FormatValues[] = {
    {"Short Date", &EventKeyFormats::shortDate},
    {"Date Separator", nullptr, &EventKeyFormats::dateSeparator},
    {"Day Names", nullptr, nullptr, &EventKeyFormats::dayNames},
    {"Long Day Names", nullptr, nullptr, &EventKeyFormats::longDayNames},
    {"Month Names", nullptr, nullptr, &EventKeyFormats::monthNames},
    {"Long Month Names", nullptr, nullptr, &EventKeyFormats::longMonthNames},
    {"Short Time", &EventKeyFormats::shortTime},
    {"Long Time", &EventKeyFormats::longTime},
    {"Time Separator", nullptr, &EventKeyFormats::timeSeparator},
    {"AM", &EventKeyFormats::amText},
    {"PM", &EventKeyFormats::pmText},
};

QString formatText(const EventKeyFormats& formats, const FormatValue& value)
{
    if (value.text)
        return formats.*value.text;
    if (value.character)
        return QString(formats.*value.character);
    return (formats.*value.names).join(QLatin1Char('\n'));
}

// The store keeps no empty value (a 24-hour clock's AM and PM texts): the
// short date, never empty, tells that the formats were recorded.
std::optional<EventKeyFormats> recordedFormats(SettingsStore& store)
{
    EventKeyFormats formats;
    for (const FormatValue& value : FormatValues) {
        const std::optional<QString> text = store.read(FormatsKey, QString::fromLatin1(value.name));
        if (!text && value.text == &EventKeyFormats::shortDate)
            return std::nullopt;
        const QString stored = text.value_or(QString());
        if (value.text)
            formats.*value.text = stored;
        else if (value.character)
            formats.*value.character = stored.isEmpty() ? QChar() : stored.at(0);
        else
            formats.*value.names = stored.isEmpty() ? QStringList() : stored.split(QLatin1Char('\n'));
    }
    return formats;
}

// Old key and time names to new ones. A name the old formats did not write
// (typed by hand, or already in the new formats) has no translation.
class KeyTranslator {
public:
    KeyTranslator(const FormatSettings& oldFormats, const FormatSettings& newFormats) : from(oldFormats), to(newFormats)
    {
        for (int weekday = 1; weekday <= 7; ++weekday) // 2024-01-01 was a Monday
            add(EventType::Weekday, QDate(2024, 1, weekday));
        for (int day = 1; day <= 31; ++day)
            add(EventType::MonthDay, QDate(2024, 1, day));
        for (QDate date(2024, 1, 1); date.year() == 2024; date = date.addDays(1)) // a leap year
            add(EventType::YearDay, date);
    }

    std::optional<QString> key(const QString& name) const
    {
        if (const auto found = dayNames.constFind(folded(name)); found != dayNames.cend())
            return *found;
        // Only a date that renders back to the name: a short date parses leniently.
        const std::optional<QDate> date = TryParseShortDate(name, twoDigitYearWindow(), from);
        if (!date || folded(FormatDateTime(EventType::Day, *date, from)) != folded(name))
            return std::nullopt;
        return FormatDateTime(EventType::Day, *date, to);
    }

    // The same few times recur throughout a calendar: each is worked out once.
    std::optional<QString> time(const QString& name) const
    {
        auto found = times.constFind(name);
        if (found == times.cend()) {
            const std::optional<QTime> clock = clockOf(name);
            found = times.insert(name, clock ? std::optional<QString>(FormatDateTime(
                                                   QStringLiteral("t"), QDateTime(QDate(2024, 1, 1), *clock), to))
                                             : std::nullopt);
        }
        return *found;
    }

    std::optional<QTime> clockOf(const QString& name) const { return TryParseShortTime(name, false, from); }
    const FormatSettings& target() const { return to; }

private:
    void add(const QString& type, const QDate& date)
    {
        dayNames.insert(folded(FormatDateTime(type, date, from)), FormatDateTime(type, date, to));
    }

    FormatSettings from;
    FormatSettings to;
    QHash<QString, QString> dayNames; // weekday, month-day and year-day names, folded
    mutable QHash<QString, std::optional<QString>> times;
};

using Values = QList<std::pair<QString, QString>>;

// One key below "Events" as read: its own values (a day's colour and icon)
// and each subkey's, by their paths below it.
struct BranchKey {
    QString name;
    Values own;
    QList<std::pair<QString, Values>> below;
};

void collectSubpaths(const QString& path, const QString& relative, QStringList& out)
{
    StoreKey key;
    if (!key.openKey(path, false))
        return;
    for (const QString& sub : key.subkeyNames()) {
        const QString subpath = relative.isEmpty() ? sub : relative + QLatin1Char('\\') + sub;
        out << subpath;
        collectSubpaths(path + QLatin1Char('\\') + sub, subpath, out);
    }
}

// The subkeys an event's values live in, by their folded paths: their
// names are known without asking the store for them.
QHash<QByteArray, QString> knownSubpaths()
{
    QHash<QByteArray, QString> known;
    QStringList subpaths{DescriptionsSubkey, QStringLiteral("Locations"), QStringLiteral("Icons"), UidsSubkey};
    for (const QString& kind : ReminderKinds)
        subpaths << QStringLiteral("Reminders\\") + kind;
    for (const QString& subpath : subpaths)
        known.insert(StoreSql::foldedPath({subpath}), subpath);
    return known;
}

QList<BranchKey> readBranch(SettingsStore& store)
{
    const QHash<QByteArray, QString> known = knownSubpaths();
    QList<BranchKey> keys;
    StoreKey branch(store);
    if (!branch.openKey(KeyBranch, false))
        return keys;
    for (const QString& name : branch.subkeyNames()) {
        if (folded(name) == folded(TypedRecordsKey))
            continue;
        BranchKey key{name, {}, {}};
        const QString path = KeyBranch + QLatin1Char('\\') + name;
        StoreKey own(store);
        if (own.openKey(path, false)) {
            for (const QString& value : own.valueNames())
                key.own.append({value, own.readValue(value)});
        }
        const QByteArray prefix = StoreSql::foldedPath({path}) + '\\';
        QHash<QByteArray, QString> names = known;
        bool asked = false;
        for (const auto& [foldedPath, values] : store.valuesBelow(path).asKeyValueRange()) {
            const QByteArray relative = foldedPath.mid(prefix.size());
            if (!names.contains(relative) && !asked) {
                // A subkey of its own (made by hand, say): its name as the store keeps it.
                QStringList subpaths;
                collectSubpaths(path, QString(), subpaths);
                for (const QString& subpath : subpaths)
                    names.insert(StoreSql::foldedPath({subpath}), subpath);
                asked = true;
            }
            key.below.append({names.value(relative, QString::fromUtf8(relative)), values});
        }
        keys.append(key);
    }
    return keys;
}

// Where the moved values go, and which names there are taken: the events'
// (by their descriptions) and the days' own values, of the keys that stay
// and of those already moved. An event's other values follow its name,
// which is its own.
class MoveTarget {
public:
    explicit MoveTarget(StoreWriteBatch& writes) : batch(writes) {}

    void holdStaying(const BranchKey& key)
    {
        for (const auto& [name, text] : key.own)
            taken.insert(place(key.name, QString(), name));
        for (const auto& [subpath, values] : key.below) {
            if (folded(subpath) != folded(DescriptionsSubkey))
                continue;
            for (const auto& [name, text] : values)
                taken.insert(place(key.name, subpath, name));
        }
    }

    bool isTaken(const QString& key, const QString& subpath, const QString& name) const
    {
        return taken.contains(place(key, subpath, name));
    }

    // A description or a day's value goes where nothing is yet: the first
    // one there keeps its place.
    bool claim(const QString& key, const QString& subpath, const QString& name, const QString& text)
    {
        const QString at = place(key, subpath, name);
        if (taken.contains(at))
            return true;
        taken.insert(at);
        return write(key, subpath, name, text);
    }

    bool write(const QString& key, const QString& subpath, const QString& name, const QString& text)
    {
        QString path = KeyBranch + QLatin1Char('\\') + key;
        if (!subpath.isEmpty())
            path += QLatin1Char('\\') + subpath;
        return batch.write(path, name, text);
    }

private:
    static QString place(const QString& key, const QString& subpath, const QString& name)
    {
        return folded(key) + QLatin1Char('\\') + folded(subpath) + QLatin1Char('|') + folded(name);
    }

    StoreWriteBatch& batch;
    QSet<QString> taken;
};

// A name for an event whose new name another event took: the same minute,
// written so that it still reads as that time in the new formats (a name
// that read as no time gets a number).
QString freeName(const MoveTarget& target, const QString& key, const QString& oldName, const KeyTranslator& keys)
{
    QStringList candidates;
    if (const std::optional<QTime> clock = keys.clockOf(oldName)) {
        const QDateTime minute(QDate(2024, 1, 1), QTime(clock->hour(), clock->minute()));
        candidates << FormatDateTime(QStringLiteral("tt"), minute, keys.target());
        const std::optional<QTime> oldReadsNow = TryParseShortTime(oldName, false, keys.target());
        if (oldReadsNow && oldReadsNow->hour() == clock->hour() && oldReadsNow->minute() == clock->minute())
            candidates << oldName;
        for (int second = 1; second < 60; ++second)
            candidates << FormatDateTime(QStringLiteral("tt"), minute.addSecs(second), keys.target());
    } else {
        for (int n = 2; n < 100; ++n)
            candidates << QStringLiteral("%1 (%2)").arg(oldName).arg(n);
    }
    for (const QString& candidate : candidates) {
        if (!target.isTaken(key, DescriptionsSubkey, candidate))
            return candidate;
    }
    return candidates.last();
}

struct KeyMove {
    const BranchKey* key;
    QString newName;
};

// An event that had to take another name of its minute becomes what the
// calendar keeps for a second event at a taken minute: a typed record, at
// that very minute. One the book cannot read (a name that reads as no time)
// stays where it is.
bool makeRecord(const EventPlace& place)
{
    std::optional<BookEvent> moved = BookEventAt(place);
    if (!moved)
        return true;
    const QTime clock = moved->event.start.time();
    moved->event.start.setTime(QTime(clock.hour(), clock.minute()));
    return bool(SaveBookEvent(moved->event, place));
}

} // namespace

EventKeyFormats EventKeyFormats::of(const FormatSettings& s)
{
    return {s.shortDateFormat, s.dateSeparator, s.shortDayNames, s.longDayNames, s.shortMonthNames, s.longMonthNames,
            s.shortTimeFormat, s.longTimeFormat, s.timeSeparator, s.amText, s.pmText};
}

FormatSettings EventKeyFormats::over(FormatSettings s) const
{
    s.shortDateFormat = shortDate;
    s.dateSeparator = dateSeparator;
    s.shortDayNames = dayNames;
    s.longDayNames = longDayNames;
    s.shortMonthNames = monthNames;
    s.longMonthNames = longMonthNames;
    s.shortTimeFormat = shortTime;
    s.longTimeFormat = longTime;
    s.timeSeparator = timeSeparator;
    s.amText = amText;
    s.pmText = pmText;
    return s;
}

std::optional<EventKeyFormats> StoredEventKeyFormats()
{
    if (std::optional<EventKeyFormats> recorded = recordedFormats(SettingsStore::instance()))
        return recorded;
    const QString locale = Prefs::recordedLocale();
    if (locale.isEmpty())
        return std::nullopt;
    return EventKeyFormats::of(FormatSettings::fromLocale(QLocale(locale)));
}

EventKeyMove MoveEventKeysToCurrentFormats()
{
    SettingsStore& store = SettingsStore::instance();
    EventKeyMove outcome;
    if (!store.isOpen())
        return outcome;
    const FormatSettings current = FormatSettings::current();
    const EventKeyFormats wanted = EventKeyFormats::of(current);
    const bool recorded = recordedFormats(store).has_value();
    const EventKeyFormats stored = StoredEventKeyFormats().value_or(wanted);
    if (recorded && stored == wanted)
        return outcome;

    const CallerTellsStoreFailures toldByCaller(store); // the failure is the outcome's
    if (stored == wanted) {
        // Only the record is missing: a store that cannot take it loses nothing.
        if (store.isReadOnly())
            return outcome;
        StoreTransaction transaction(store);
        for (const FormatValue& value : FormatValues)
            store.write(FormatsKey, QString::fromLatin1(value.name), formatText(wanted, value));
        transaction.commit();
        return outcome;
    }

    const KeyTranslator keys(stored.over(current), current);
    StoreTransaction transaction(store);
    store.clearReadFailure();
    const QList<BranchKey> branch = readBranch(store);
    bool written = store.readFailure().isEmpty();

    // Keys the stored formats did not write, or that keep every name, stay.
    QList<KeyMove> moves;
    QList<const BranchKey*> staying;
    for (const BranchKey& key : branch) {
        const std::optional<QString> newName = keys.key(key.name);
        bool renames = newName && folded(*newName) != folded(key.name);
        for (const auto& [subpath, values] : key.below) {
            for (const auto& [name, text] : values) {
                const std::optional<QString> time = keys.time(name);
                renames = renames || (newName && time && folded(*time) != folded(name));
            }
        }
        if (renames)
            moves.append({&key, *newName});
        else
            staying.append(&key);
    }

    StoreKey remover(store);
    for (const KeyMove& move : moves)
        written = written && remover.deleteKey(KeyBranch + QLatin1Char('\\') + move.key->name);
    QList<EventPlace> renamed;
    {
        // Created after the deletions: a batch must see no key deleted while it lives.
        StoreWriteBatch batch(store);
        MoveTarget target(batch);
        for (const BranchKey* key : staying)
            target.holdStaying(*key);
        for (const KeyMove& move : moves) {
            const BranchKey& key = *move.key;
            // Each event's new time name first, from its description: all of
            // its values follow it.
            QHash<QString, QString> eventNames;
            for (const auto& [subpath, values] : key.below) {
                if (folded(subpath) != folded(DescriptionsSubkey))
                    continue;
                for (const auto& [name, text] : values) {
                    QString newName = keys.time(name).value_or(name);
                    if (target.isTaken(move.newName, DescriptionsSubkey, newName)) {
                        newName = freeName(target, move.newName, name, keys);
                        renamed.append({move.newName, newName});
                    }
                    eventNames.insert(folded(name), newName);
                    written = written && target.claim(move.newName, subpath, newName, text);
                    ++outcome.moved;
                }
            }
            for (const auto& [name, text] : key.own)
                written = written && target.claim(move.newName, QString(), name, text);
            for (const auto& [subpath, values] : key.below) {
                if (folded(subpath) == folded(DescriptionsSubkey))
                    continue;
                for (const auto& [name, text] : values) {
                    QString newName = eventNames.value(folded(name));
                    if (newName.isEmpty()) {
                        // A value of no event: it moves where it joins none either.
                        newName = keys.time(name).value_or(name);
                        if (target.isTaken(move.newName, DescriptionsSubkey, newName))
                            newName = name;
                    }
                    written = written && target.write(move.newName, subpath, newName, text);
                }
            }
        }
        for (const FormatValue& value : FormatValues)
            written = written && batch.write(FormatsKey, QString::fromLatin1(value.name), formatText(wanted, value));
        written = batch.commit() && written;
    }
    for (const EventPlace& place : renamed)
        written = written && makeRecord(place);
    outcome.renamed = int(renamed.size());
    if (written && transaction.commit())
        return outcome;

    const QString reason = store.lastError().isEmpty() ? store.readFailure() : store.lastError();
    FormatSettings::setCurrent(stored.over(current));
    EventKeyMove failed;
    failed.failure = QCoreApplication::translate("EventKeyFormats", "The calendar's dates are stored in the formats of another locale, and "
                                    "Chronella could not move them to the formats of this one: %1. Until it can, "
                                    "it shows dates in the stored formats.")
                         .arg(reason);
    return failed;
}
