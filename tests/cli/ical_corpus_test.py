#!/usr/bin/python3
"""Imports each calendar of tests/data/ical with chronella-cli into a fresh data
folder and checks, day by day over two years and in two zones, that
`chronella-cli events --json` lists exactly what python3-recurring-ical-events
(an independent expander) makes of the file: the same occurrences on the same
local days at the same local start times, all-day ones as all-day.

    ical_corpus_test.py CHRONELLA_CLI DATA_FOLDER [--round-trip] [FILE ...]

With --round-trip, each calendar is then exported, read into another fresh
folder and listed again: the same list.

Runs with Debian's python3 (/usr/bin/python3), whose packages the check needs.
"""
import datetime
import json
import os
import subprocess
import sys
import tempfile
import zoneinfo

import icalendar
import recurring_ical_events

FIRST = datetime.date(2027, 1, 1)
DAYS = 731  # to 2028-12-31
ZONES = ("Europe/Berlin", "America/New_York")


class Case:
    """Files imported one after the other; the last one is what the calendar
    then holds. `not_taken`: the events the import names as not taken (and
    that the expander's list therefore lacks), as (summary, date)."""

    def __init__(self, files, not_taken=(), report=()):
        self.files = files
        self.not_taken = not_taken
        self.report = report  # words the import's report says


CASES = {
    "web-utc-until.ics": Case(["web-utc-until.ics"]),
    "web-x-wr-timezone.ics": Case(["web-x-wr-timezone.ics"]),
    "mail-client-vtimezone.ics": Case(["mail-client-vtimezone.ics"]),
    "exchange-windows-zones.ics": Case(
        ["exchange-windows-zones.ics"],
        report=["Eastern Standard Time", "America/New_York", "W. Europe Standard Time"]),
    "phone-export.ics": Case(["phone-export.ics"]),
    "holidays.ics": Case(["holidays.ics"]),
    "rules-ordinals.ics": Case(["rules-ordinals.ics"]),
    "overrides.ics": Case(["overrides.ics"]),
    "overrides-updated.ics": Case(["overrides.ics", "overrides-updated.ics"]),
    "multi-day.ics": Case(["multi-day.ics"]),
    "dst-gap.ics": Case(["dst-gap.ics"]),
    "latin1.ics": Case(["latin1.ics"], report=["Windows-1252"]),
    "custom-vtimezones.ics": Case(
        ["custom-vtimezones.ics"],
        report=["Europe/Berlin", "America/New_York", "fixed offset", "converted to UTC", "Nowhere/Unknown"]),
    "mixed-components.ics": Case(
        ["mixed-components.ics"],
        not_taken=[("Hourly reading", "2027-03-05"), ("Irregular clinic", "2027-04-01")],
        report=["2 to-dos", "1 journal entry"]),
}


def read_calendar(path):
    data = open(path, "rb").read()
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError:
        text = data.decode("cp1252", errors="replace")
    return icalendar.Calendar.from_ical(text)


def covered_days(start, end, zone):
    """The local dates an occurrence shows on, with its local start time
    ("HH:MM"; None for all day)."""
    if not isinstance(start, datetime.datetime):
        last = end - datetime.timedelta(days=1) if end > start else start
        return [start + datetime.timedelta(days=n) for n in range((last - start).days + 1)], None
    if start.tzinfo is not None:
        start = start.astimezone(zone)
        end = end.astimezone(zone)
    last = (end - datetime.timedelta(seconds=1)).date() if end > start else start.date()
    first = start.date()
    return [first + datetime.timedelta(days=n) for n in range((last - first).days + 1)], start.strftime("%H:%M")


def expected(path, zone_name, not_taken):
    zone = zoneinfo.ZoneInfo(zone_name)
    calendar = read_calendar(path)
    skipped = {summary for summary, _ in not_taken}
    entries = []
    for vevent in recurring_ical_events.of(calendar).between((2026, 12, 1), (2029, 2, 1)):
        summary = str(vevent.get("SUMMARY", ""))
        if str(vevent.get("STATUS", "")).upper() == "CANCELLED" or summary in skipped:
            continue
        days, time = covered_days(vevent["DTSTART"].dt, vevent["DTEND"].dt, zone)
        for day in days:
            if FIRST <= day < FIRST + datetime.timedelta(days=DAYS):
                entries.append((day.isoformat(), time, summary))
    return sorted(entries, key=lambda e: (e[0], e[1] or "", e[2]))


def run(cli, home, zone, *arguments):
    environment = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
    environment.update(CHRONELLA_HOME=home, TZ=zone, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen")
    return subprocess.run([cli, *arguments], env=environment, capture_output=True, text=True, timeout=120)


def listed(cli, home, zone):
    result = run(cli, home, zone, "events", FIRST.isoformat(), str(DAYS), "--json")
    if result.returncode != 0:
        raise AssertionError("events failed: " + result.stderr)
    entries = []
    for item in json.loads(result.stdout):
        all_day = item.get("allDay", item.get("time") is None)
        time = None if all_day else item["time"]
        entries.append((item["date"], time, item["description"].split("\n")[0]))
    return sorted(entries, key=lambda e: (e[0], e[1] or "", e[2]))


def difference(want, got):
    lines = []
    missing = [e for e in want if e not in got]
    extra = [e for e in got if e not in want]
    for entry in missing[:15]:
        lines.append("  missing: %s" % (entry,))
    for entry in extra[:15]:
        lines.append("  extra:   %s" % (entry,))
    if len(missing) > 15 or len(extra) > 15:
        lines.append("  (%d missing, %d extra in all)" % (len(missing), len(extra)))
    return lines


def check(cli, folder, name, case, zone, round_trip):
    """The problems with one file in one zone (none when it passed)."""
    problems = []
    with tempfile.TemporaryDirectory() as home, tempfile.TemporaryDirectory() as again:
        report = ""
        for file in case.files:
            result = run(cli, home, zone, "import-ics", os.path.join(folder, file))
            if result.returncode != 0:
                return ["import-ics %s failed: %s" % (file, result.stderr.strip())]
            report = result.stdout
        for word in case.report:
            if word not in report:
                problems.append("the report does not say %r:\n%s" % (word, report))
        for summary, date in case.not_taken:
            day = datetime.date.fromisoformat(date)
            written = (date, "%d/%d/%d" % (day.month, day.day, day.year))  # as the C locale's short date
            if summary not in report or not any(form in report for form in written):
                problems.append("the report does not name %s of %s as not taken:\n%s" % (summary, date, report))
        want = expected(os.path.join(folder, case.files[-1]), zone, case.not_taken)
        got = listed(cli, home, zone)
        if got != want:
            problems.append("events lists otherwise than the expander:")
            problems += difference(want, got)
            return problems
        if not round_trip:
            return problems

        exported = os.path.join(again, "exported.ics")
        result = run(cli, home, zone, "export-ics", exported, "--force")
        if result.returncode != 0:
            return problems + ["export-ics failed: " + result.stderr.strip()]
        result = run(cli, again, zone, "import-ics", exported)
        if result.returncode != 0:
            return problems + ["import-ics of the export failed: " + result.stderr.strip()]
        back = listed(cli, again, zone)
        if back != got:
            problems.append("exported and imported again, events lists otherwise:")
            problems += difference(got, back)
    return problems


def main():
    cli, folder = sys.argv[1], sys.argv[2]
    round_trip = "--round-trip" in sys.argv[3:]
    names = [name for name in sys.argv[3:] if name != "--round-trip"] or sorted(CASES)
    passed = failed = 0
    for name in names:
        for zone in ZONES:
            problems = check(cli, folder, name, CASES[name], zone, round_trip)
            if problems:
                failed += 1
                print("FAIL %s in %s" % (name, zone))
                print("\n".join("  " + p for p in problems))
            else:
                passed += 1
                print("PASS %s in %s" % (name, zone))
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
