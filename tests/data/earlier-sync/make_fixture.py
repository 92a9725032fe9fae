#!/usr/bin/python3
"""Makes the fixture of a data folder synchronised by an earlier version.

Run once with that version's chronella-cli (one that unrolled repeating
server events and moved a second event at a taken minute):
    make_fixture.py OLD_CHRONELLA_CLI OUT_FOLDER
A phone's events go to a xandikos calendar on loopback, the earlier version
synchronises with it, and OUT_FOLDER receives its store (settings.sql, the
dump of settings.db, with the calendar's address as "http://SERVER/") and
what the server then held (server/*.ics)."""
import os, socket, subprocess, sys, tempfile, time, urllib.request

cli, out = sys.argv[1], sys.argv[2]
work = tempfile.mkdtemp()
with socket.socket() as s:
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
server = subprocess.Popen(["/usr/bin/xandikos", "--directory", work + "/dav", "--defaults",
                           "--listen-address", "127.0.0.1", "--port", str(port)],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
base = "http://127.0.0.1:%d" % port
calendar = base + "/user/calendars/calendar/"

def request(method, url, body=None):
    r = urllib.request.Request(url, data=body, method=method,
                               headers={"Content-Type": "text/calendar; charset=utf-8"} if body else {})
    with urllib.request.urlopen(r) as answer:
        return answer.read()

for _ in range(100):
    try:
        request("GET", calendar)
        break
    except Exception:
        time.sleep(0.1)

head = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other Phone//Calendar 9//EN\r\n"
def event(uid, lines):
    return (head + "BEGIN:VEVENT\r\nUID:%s\r\nDTSTAMP:20261201T080000Z\r\n%sEND:VEVENT\r\nEND:VCALENDAR\r\n"
            % (uid, lines)).encode()
phone = {
    # A series with an end, an exception and a moved occurrence: unrolled.
    "series.ics": (head + "BEGIN:VEVENT\r\nUID:series@phone\r\nDTSTAMP:20261201T080000Z\r\n"
                   "DTSTART:20270104T090000\r\nDTEND:20270104T100000\r\nRRULE:FREQ=WEEKLY;COUNT=4\r\n"
                   "EXDATE:20270111T090000\r\nSUMMARY:Course\r\nCATEGORIES:Learning\r\nEND:VEVENT\r\n"
                   "BEGIN:VEVENT\r\nUID:series@phone\r\nDTSTAMP:20261201T080000Z\r\n"
                   "RECURRENCE-ID:20270118T090000\r\nDTSTART:20270118T110000\r\nDTEND:20270118T120000\r\n"
                   "SUMMARY:Course\\, later\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n").encode(),
    "holiday.ics": event("holiday@phone", "DTSTART;VALUE=DATE:20270120\r\nDTEND;VALUE=DATE:20270121\r\nSUMMARY:Holiday\r\n"),
    "trip.ics": event("trip@phone", "DTSTART;VALUE=DATE:20270201\r\nDTEND;VALUE=DATE:20270204\r\nSUMMARY:Trip\r\n"),
    # Two at one minute: the second was moved a minute.
    "first.ics": event("first@phone", "DTSTART:20270112T100000\r\nSUMMARY:First at ten\r\n"),
    "second.ics": event("second@phone", "DTSTART:20270112T100000\r\nSUMMARY:Second at ten\r\n"),
}
for name, text in phone.items():
    request("PUT", calendar + name, text)

env = dict(os.environ, CHRONELLA_HOME=work + "/home", TZ="Asia/Tokyo", LC_ALL="C.UTF-8")
with open(work + "/password", "w") as f:
    f.write("secret\n")
subprocess.run([cli, "add-event", "1/6/2027", "8:00 AM", "Made here"], env=env, check=True)
subprocess.run([cli, "sync", "--url", calendar, "--user", "alice", "--password-file", work + "/password"],
               env=env, check=True)

os.makedirs(out + "/server", exist_ok=True)
dump = subprocess.run(["sqlite3", work + "/home/settings.db", ".dump"], check=True, capture_output=True).stdout
with open(out + "/settings.sql", "wb") as f:
    f.write(dump.replace(base.encode() + b"/", b"http://SERVER/"))
listing = request("PROPFIND", calendar).decode()
import re
for href in sorted(set(re.findall(r"/user/calendars/calendar/([^<>/]+\.ics)", listing))):
    with open(out + "/server/" + href, "wb") as f:
        f.write(request("GET", calendar + href))
server.terminate()
