#!/usr/bin/env bash
# The language changes what Chronella says, never what it keeps: the same
# chronella-cli commands run in English and in German (by LANGUAGE under a C
# locale, and by a German LC_MESSAGES locale) leave the same store, the same
# calendar and iCalendar files and the same --json answers, byte for byte.
# Only what each run makes anew differs, and is set aside before the
# comparison: the events' random identities (numbered; with the store names
# made from them and the order of the files' records by those names) and the
# moment an iCalendar file was written.
#   test_language_data.sh BIN_DIR DATA_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
data=$(cd "$2" && pwd)
work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT # KEEP=1 keeps the runs to look at
fail() { echo "FAIL: $*" >&2; exit 1; }

# The same session under the language settings given ("VAR=value ...").
session() {
  local name=$1
  shift
  local home=$work/$name
  mkdir -p "$home"
  # Dates and times as in every run: only the language varies.
  cli() {
    env -u LC_ALL -u LC_MESSAGES -u LANGUAGE -u LANG HOME="$home" CHRONELLA_HOME="$home/data" LC_TIME=C.UTF-8 \
      "$@" "$bin/chronella-cli" "${args[@]}"
  }
  local settings=("$@")
  run() { args=("$@"); cli "${settings[@]}" >>"$home/said.txt" 2>&1 || true; }
  answer() { local file=$1; shift; args=("$@"); cli "${settings[@]}" >"$home/$file" 2>>"$home/said.txt"; }

  run add-event 2027-03-02 18:30 "Evening class" --location "Town hall" --end 20:00 --every 2 --weekly --count 10 \
    --remind 15m,day
  run add-event 2027-04-14 --all-day "Conference" --end 2027-04-16
  run add-event 2027-05-01 09:00 "Dentist" --remind day,week,2weeks,month
  run add-event 2027-05-03 10:00 "Swimming" --weekly
  run add-event 2027-06-01 12:00 "Lunch with Sam" --monthly --icon 3
  run add-event 2027-12-24 19:00 "Carol service" --location "St Mary's" --yearly
  run add-event 2027-02-30 10:00 "No such day"
  run add-alarm 2027-03-01 07:30 ""
  run add-alarm daily 06:45 "" --sound Bell.wav
  run add-alarm 2027-03-05 08:00 "Call the garage" --sound "Rising Tone.wav"
  run delete-event 2027-05-03 10:00 --kind weekly
  run import "$data/legacy/events.kal"
  run import-ics "$data/ical/overrides.ics"
  run import-ics "$data/ical/rules-ordinals.ics"
  run export "$home/calendar.kal"
  run export-ics "$home/calendar.ics"
  answer events.json events 2027-01-01 365 --json
  answer alarms.json alarms --json
  answer holidays.json holidays 2027 --json
  answer search.json search class --json
  sqlite3 "$home/data/settings.db" .dump >"$home/store.sql"
  rm -f "$home/data/settings.db"*
}

# Identities numbered in their order of first appearance, the same in every
# file; the stamp of the iCalendar export left out.
normalise() {
  python3 - "$@" <<'PY'
import re, sys
names = {}
uid = re.compile(r'[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}@chronella')
for path in sys.argv[1:]:
    text = open(path, encoding='utf-8').read()
    text = uid.sub(lambda m: names.setdefault(m.group(0), 'uid%d' % len(names)), text)
    # A record's store name is made from its identity.
    text = re.sub(r"VALUES\((\d+),'([0-9a-z]+)','([0-9a-z]+)','u(uid\d+)\|",
                  lambda m: "VALUES(%s,'%s','%s','u%s|" % (m.group(1), m.group(4), m.group(4), m.group(4)), text)
    text = re.sub(r'^"([0-9a-z]+)"="u(uid\d+)\|', r'"\2"="u\2|', text, flags=re.M)
    text = re.sub(r'^DTSTAMP:.*$', 'DTSTAMP:(when written)', text, flags=re.M)
    if path.endswith('.ics'):
        # The events in the order of their identities.
        head, *events = re.split(r'(?m)^(?=BEGIN:VEVENT$)', text)
        last = events[-1].split('END:VEVENT\n', 1) if events else ['', '']
        if events:
            events[-1] = last[0] + 'END:VEVENT\n'
        text = head + ''.join(sorted(events)) + (last[1] if events else '')
    elif path.endswith('.kal'):
        # Each section's values in the order of their names.
        sections = re.split(r'(?m)^(?=\[)', text)
        text = ''.join(s.split('\n', 1)[0] + '\n' + ''.join(sorted(s.split('\n', 1)[1].splitlines(True)))
                       if '\n' in s else s for s in sections)
    open(path, 'w', encoding='utf-8').write(text)
PY
}

session english LANG=C.UTF-8
session german LANG=C.UTF-8 LANGUAGE=de
session german-locale LANG=de_DE.UTF-8
grep -q "Termin" "$work/german/said.txt" || fail "the German run did not speak German: $(head -3 "$work/german/said.txt")"
grep -q "Termin" "$work/german-locale/said.txt" || fail "the German locale did not speak German"
grep -q "Saved" "$work/english/said.txt" || fail "the English run did not speak English: $(head -3 "$work/english/said.txt")"

for run in english german german-locale; do
  (cd "$work/$run" && normalise store.sql calendar.kal calendar.ics events.json alarms.json holidays.json search.json)
  [ -z "$(find "$work/$run/data" -type f)" ] || fail "$run left files besides the store: $(find "$work/$run/data" -type f)"
done
grep -q "Evening class" "$work/english/store.sql" || fail "the session stored nothing"
for run in german german-locale; do
  for file in store.sql calendar.kal calendar.ics events.json alarms.json holidays.json search.json; do
    cmp -s "$work/english/$file" "$work/$run/$file" \
      || fail "$file differs between English and $run:
$(diff "$work/english/$file" "$work/$run/$file" | head -20)"
  done
done
echo "The store, the .kal and .ics files and the --json answers are the same in English and German."
