#!/usr/bin/python3
"""Expands calendar events with recurring_ical_events, for comparing with
Chronella's own expansion.

Reads JSON on stdin: {"from": "YYYY-MM-DD", "to": "YYYY-MM-DD",
"zones": [zone names], "events": {name: iCalendar text}}. Writes JSON:
{name: [{"start": ..., "end": ..., "summary": ..., "dates": {zone:
[first local date, last local date]}}]} for every occurrence that starts
within a week of the dates. Dates are written "YYYY-MM-DD", floating times
"YYYY-MM-DDTHH:MM:SS", others in UTC with a "Z".
"""

import datetime
import json
import sys
import zoneinfo

import icalendar
import recurring_ical_events


def text(moment):
    if not isinstance(moment, datetime.datetime):
        return moment.isoformat()
    if moment.tzinfo is None:
        return moment.strftime("%Y-%m-%dT%H:%M:%S")
    return moment.astimezone(datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")


def local_dates(start, end, zone):
    """The first and last date an occurrence shows on, seen from the zone."""
    if not isinstance(start, datetime.datetime):
        last = end - datetime.timedelta(days=1) if end > start else start
        return start, last
    if start.tzinfo is not None:
        start = start.astimezone(zone)
        end = end.astimezone(zone)
    last = end - datetime.timedelta(microseconds=1) if end > start else start
    return start.date(), last.date()


def main():
    request = json.load(sys.stdin)
    first = datetime.date.fromisoformat(request["from"]) - datetime.timedelta(days=7)
    last = datetime.date.fromisoformat(request["to"]) + datetime.timedelta(days=7)
    zones = {name: zoneinfo.ZoneInfo(name) for name in request["zones"]}
    answer = {}
    for name, ics in request["events"].items():
        calendar = icalendar.Calendar.from_ical(ics)
        # icalendar drops a property it cannot read and carries on: a test
        # that compared against that would compare against nothing.
        for component in calendar.walk():
            if component.errors:
                sys.exit(f"{name}: {component.errors}")
        occurrences = []
        for event in recurring_ical_events.of(calendar).between(first, last):
            start = event["DTSTART"].dt
            end = event["DTEND"].dt if "DTEND" in event else start + event["DURATION"].dt
            dates = {zone_name: [day.isoformat() for day in local_dates(start, end, zone)]
                     for zone_name, zone in zones.items()}
            occurrences.append({"start": text(start), "end": text(end),
                                "summary": str(event.get("SUMMARY", "")), "dates": dates})
        answer[name] = occurrences
    json.dump(answer, sys.stdout, indent=1)


if __name__ == "__main__":
    main()
