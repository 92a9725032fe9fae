#!/usr/bin/python3
# A second client of a task collection, as a phone's would be (python3-caldav):
#   todo_client.py URL USER PASSWORD add UID SUMMARY   a to-do due 20 Jan 2027, priority 1,
#                                                      with a category and a property of its own
#   todo_client.py URL USER PASSWORD complete UID      ticks it
#   todo_client.py URL USER PASSWORD rename UID TEXT   gives it another summary
#   todo_client.py URL USER PASSWORD delete UID
#   todo_client.py URL USER PASSWORD show UID          its calendar data
#   todo_client.py URL USER PASSWORD list              "summary|STATUS" of each to-do, sorted
#   todo_client.py URL USER PASSWORD uid SUMMARY       the UID of the to-do with that summary
import sys

import caldav
import icalendar

url, user, password, command, *args = sys.argv[1:]
client = caldav.DAVClient(url=url, username=user or None, password=password or None)
calendar = client.calendar(url=url)

if command == "add":
    uid, summary = args
    calendar.save_todo(
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\nBEGIN:VTODO\r\n"
        f"UID:{uid}\r\nDTSTAMP:20270101T090000Z\r\nSUMMARY:{summary}\r\n"
        "DUE;VALUE=DATE:20270120\r\nPRIORITY:1\r\nCATEGORIES:Errands\r\nX-PHONE-COLOUR:red\r\n"
        "END:VTODO\r\nEND:VCALENDAR\r\n")
elif command == "complete":
    calendar.todo_by_uid(args[0]).complete()
elif command == "rename":
    todo = calendar.todo_by_uid(args[0])
    whole = icalendar.Calendar.from_ical(todo.data)
    for component in whole.walk("VTODO"):
        component["SUMMARY"] = args[1]
    todo.data = whole.to_ical().decode()
    todo.save()
elif command == "delete":
    calendar.todo_by_uid(args[0]).delete()
elif command == "show":
    print(calendar.todo_by_uid(args[0]).data)
elif command == "list":
    lines = []
    for todo in calendar.todos(include_completed=True):
        for component in icalendar.Calendar.from_ical(todo.data).walk("VTODO"):
            lines.append(f"{component.get('SUMMARY')}|{component.get('STATUS', '')}")
    print("\n".join(sorted(lines)))
elif command == "uid":
    for todo in calendar.todos(include_completed=True):
        for component in icalendar.Calendar.from_ical(todo.data).walk("VTODO"):
            if str(component.get("SUMMARY")) == args[0]:
                print(component.get("UID"))
else:
    sys.exit(f"unknown command {command}")
