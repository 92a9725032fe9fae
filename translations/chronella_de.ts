<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AlarmStore</name>
    <message>
        <location filename="../src/core/alarms/alarm_store.cpp" line="+158"/>
        <source>Saved the daily alarm at %1.</source>
        <translation>Der tägliche Alarm um %1 wurde gespeichert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saved the alarm at %1 on %2, which has already passed: it rings now as missed.</source>
        <translation>Der Alarm um %1 am %2 wurde gespeichert; dieser Zeitpunkt ist schon vorbei, daher ertönt er jetzt als verpasster Alarm.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved the alarm at %1 on %2.</source>
        <translation>Der Alarm um %1 am %2 wurde gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/core/alarms/alarm_store.h" line="+70"/>
        <source>This alarm is no longer set: it has gone off, or it was deleted elsewhere.</source>
        <translation>Dieser Alarm ist nicht mehr gestellt: Er wurde bereits ausgelöst oder anderswo gelöscht.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>You already have an alarm set for the selected date and time.</source>
        <translation>Für das gewählte Datum und die gewählte Uhrzeit ist bereits ein Alarm gestellt.</translation>
    </message>
</context>
<context>
    <name>AlarmTick</name>
    <message>
        <location filename="../src/core/alarms/alarm_tick.h" line="+33"/>
        <source>The Following Alarm has Expired:</source>
        <translation>Folgender Alarm ist abgelaufen:</translation>
    </message>
    <message>
        <location filename="../src/core/alarms/alarm_tick.cpp" line="+26"/>
        <source>The Following Alarm Expired at %1 %2:</source>
        <translation>Folgender Alarm ist abgelaufen am %1 um %2:</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <location filename="../src/core/platform/atomic_file.cpp" line="+191"/>
        <source>%1 is not a file but a device or pipe.</source>
        <translation>%1 ist keine Datei, sondern ein Gerät oder eine Pipe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file %1 is write protected.</source>
        <translation>Die Datei %1 ist schreibgeschützt.</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <location filename="../src/core/platform/autostart.cpp" line="+121"/>
        <source>The folder %1 could not be made: %2</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>The file %1 is write protected.</source>
        <translation>Die Datei %1 ist schreibgeschützt.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Chronella could not be set to start when you log in. </source>
        <translation>Chronella konnte nicht für den Start bei der Anmeldung eingerichtet werden. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chronella could not be kept from starting when you log in. </source>
        <translation>Der Start von Chronella bei der Anmeldung konnte nicht abgeschaltet werden. </translation>
    </message>
</context>
<context>
    <name>CalDavConnection</name>
    <message>
        <location filename="../src/sync/caldav_connection.cpp" line="+56"/>
        <source>The server %1 refused the user name or password.</source>
        <translation>Der Server %1 hat den Benutzernamen oder das Passwort abgelehnt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server %1 does not let this user use %2.</source>
        <translation>Der Server %1 gewährt diesem Benutzer keinen Zugriff auf %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server %1 has nothing at %2.</source>
        <translation>Auf dem Server %1 gibt es unter %2 nichts.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server %1 failed (HTTP %2); try again later.</source>
        <translation>Auf dem Server %1 ist ein Fehler aufgetreten (HTTP %2); versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The server %1 answered HTTP %2 for %3.</source>
        <translation>Der Server %1 hat auf %3 mit HTTP %2 geantwortet.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The server %1 named %2, another server; nothing was sent there, so that your password goes to no other server.</source>
        <translation>Der Server %1 hat auf %2 verwiesen, einen anderen Server; dorthin wurde nichts gesendet, damit Ihr Passwort an keinen anderen Server geht.</translation>
    </message>
    <message>
        <location line="+159"/>
        <source>The server %1 sent more than %2 MB for %3, more than a calendar answer or event may hold; nothing of it was used.</source>
        <translation>Der Server %1 hat für %3 mehr als %2 MB gesendet, mehr als eine Kalenderantwort oder ein Termin enthalten darf; nichts davon wurde verwendet.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The server %1 did not finish answering for %2 within %3; try again later.</source>
        <translation>Der Server %1 hat seine Antwort für %2 nicht innerhalb von %3 abgeschlossen; versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The connection to %1 was refused as unsafe: %2</source>
        <translation>Die Verbindung zu %1 wurde als unsicher abgelehnt: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server %1 could not be reached: %2</source>
        <translation>Der Server %1 war nicht erreichbar: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server %1 sent %2 on to %3, which is not followed: give the calendar&apos;s new address, or test the connection again to find it.</source>
        <translation>Der Server %1 hat %2 an %3 weitergeleitet; dem wird nicht gefolgt: Geben Sie die neue Adresse des Kalenders an oder testen Sie die Verbindung erneut, um sie zu finden.</translation>
    </message>
</context>
<context>
    <name>CalendarBackup</name>
    <message>
        <location filename="../src/core/files/calendar_backup.cpp" line="+51"/>
        <source>The folder %1 could not be made.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>All Calendar Events were deleted. A copy of them was saved to %1; to get them back, import that file with Import Calendar Events.</source>
        <translation>Alle Kalendertermine wurden gelöscht. Eine Kopie davon wurde unter %1 gespeichert; um sie zurückzuholen, importieren Sie diese Datei mit „Kalendertermine importieren“.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The calendar could not be backed up to %1. Nothing was deleted. %2</source>
        <translation>Der Kalender konnte nicht in %1 gesichert werden. Es wurde nichts gelöscht. %2</translation>
    </message>
</context>
<context>
    <name>CalendarDiscovery</name>
    <message>
        <location filename="../src/sync/calendar_discovery.cpp" line="+40"/>
        <source>The server %1 sent the connection on to %2, another server; it was not followed, so that your password goes to no other server. Give that address instead if you trust it.</source>
        <translation>Der Server %1 hat die Verbindung an %2 weitergeleitet, einen anderen Server; dem wurde nicht gefolgt, damit Ihr Passwort an keinen anderen Server geht. Geben Sie stattdessen diese Adresse an, wenn Sie ihr vertrauen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The server %1 sent the connection on more than %2 times; give the calendar&apos;s own address.</source>
        <translation>Der Server %1 hat die Verbindung mehr als %2-mal weitergeleitet; geben Sie die eigene Adresse des Kalenders an.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The answer of the server %1 for %2 could not be read: %3</source>
        <translation>Die Antwort des Servers %1 für %2 konnte nicht gelesen werden: %3</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>No calendar was found at %1: give the address of a calendar or of a calendar server.</source>
        <translation>Unter %1 wurde kein Kalender gefunden: Geben Sie die Adresse eines Kalenders oder eines Kalenderservers an.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The calendar home %1 holds no calendar for events.</source>
        <translation>Das Kalenderverzeichnis %1 enthält keinen Kalender für Termine.</translation>
    </message>
</context>
<context>
    <name>CalendarFileReader</name>
    <message>
        <location filename="../src/core/files/calendar_file_reader.cpp" line="+77"/>
        <source>The settings store refused %1 of the values (%2).</source>
        <translation>Der Einstellungsspeicher hat %1 der Werte abgelehnt (%2).</translation>
    </message>
    <message>
        <location line="+168"/>
        <source>%1 is not a file but a device or pipe.</source>
        <translation>%1 ist keine Datei, sondern ein Gerät oder eine Pipe.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The text is not a calendar file.</source>
        <translation>Der Text ist keine Kalenderdatei.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 could not be read to its end.</source>
        <translation>%1 konnte nicht bis zum Ende gelesen werden.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The file %1 is not a calendar file.</source>
        <translation>Die Datei %1 ist keine Kalenderdatei.</translation>
    </message>
    <message>
        <location filename="../src/core/files/calendar_file_reader.h" line="+45"/>
        <source>An error occurred trying to import the specified file.</source>
        <translation>Beim Importieren der angegebenen Datei ist ein Fehler aufgetreten.</translation>
    </message>
</context>
<context>
    <name>CalendarFileWriter</name>
    <message>
        <location filename="../src/core/files/calendar_file_writer.cpp" line="+73"/>
        <source>The Calendar Events file %1 was created successfully.</source>
        <translation>Die Datei mit den Kalenderterminen %1 wurde erstellt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An error occurred while trying to write to %1. Make sure the disk is not full or write protected.</source>
        <translation>Fehler beim Schreiben in %1. Stellen Sie sicher, dass der Datenträger nicht voll oder schreibgeschützt ist.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The calendar could not be read from the settings store (%1).</source>
        <translation>Der Kalender konnte nicht aus dem Einstellungsspeicher gelesen werden (%1).</translation>
    </message>
</context>
<context>
    <name>CalendarGrid</name>
    <message>
        <location filename="../src/ui/calendar/calendar_grid.cpp" line="+33"/>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The days of the month. Arrow keys move by day, Page Up and Page Down by month; Enter adds an event on the selected day.</source>
        <translation>Die Tage des Monats. Die Pfeiltasten wechseln den Tag, Bild auf und Bild ab den Monat; die Eingabetaste trägt am gewählten Tag einen Termin ein.</translation>
    </message>
</context>
<context>
    <name>CliArguments</name>
    <message>
        <location filename="../src/cli/cli_arguments.cpp" line="+43"/>
        <source>&apos;%1&apos; is not a date; give it as %2 or yyyy-mm-dd.</source>
        <translation>„%1“ ist kein Datum; geben Sie es als %2 oder yyyy-mm-dd an.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&apos;%1&apos; is not a time in hours and minutes; give it as %2 or HH:MM.</source>
        <translation>„%1“ ist keine Uhrzeit in Stunden und Minuten; geben Sie sie als %2 oder HH:MM an.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&apos;%1&apos; is not a time; give it as %2 or HH:MM.</source>
        <translation>„%1“ ist keine Uhrzeit; geben Sie sie als %2 oder HH:MM an.</translation>
    </message>
</context>
<context>
    <name>CliCommands</name>
    <message>
        <location filename="../src/cli/cli_commands.cpp" line="+26"/>
        <source>Usage: chronella-cli COMMAND [ARGUMENTS]
Reads and writes Chronella&apos;s calendar from a shell, also while Chronella runs.

Commands:
  events DATE [DAYS]    the events of DATE, or of DAYS days from DATE, one per line:
                        time, description, location, date text and kind
                        (once, weekly, monthly, yearly, repeating), separated by
                        tabs; with DAYS above 1 each line starts with its date.
                        All-day events come first, with the time &quot;All day&quot;; an
                        event with an end, a rule, a zone or lead-time reminders
                        shows on every date it covers, its date text is its
                        start&apos;s date, and three fields follow: the end, the
                        repeat in words and the zone (empty when it has none)
  holidays YEAR         the holidays of YEAR: date and name, by date
  alarms                the alarms: time, date (or Daily), description, sound
  next [N]              the next N things due (5 when not given) within a year:
                        date, time, kind (alarm, daily alarm, once, weekly,
                        monthly, yearly, repeating) and description, in time
                        order; today&apos;s all-day events count; end, repeat and
                        zone follow as in events
  search TEXT           the events whose description or location holds TEXT,
                        whatever its case and accents (&quot;cafe&quot; finds &quot;Café&quot;):
                        date, time, kind, description and location, in time
                        order, at any date; a repeating event&apos;s occurrences
                        from a year back to two years ahead
  add-event DATE (TIME|--all-day) DESCRIPTION [--location TEXT] [--end TIME]
            [--daily|--weekly|--monthly|--yearly] [--every N]
            [--until DATE|--count N] [--remind day,week,2weeks,month,15m,2h,1d]
            [--icon N] [--replace]
                        adds an event; one already at that time and kind is
                        replaced only with --replace. --end gives the time it
                        ends (the next day&apos;s when before TIME), with --all-day
                        its last date. --weekly alone repeats every week, past
                        ones too; --every N (every N weeks with --weekly),
                        --until DATE and --count N repeat from DATE on.
                        --remind takes the four reminders ahead and times
                        before the start in minutes (15m), hours (2h) or days
                        (1d), which ring while Chronella runs
  add-alarm (DATE|daily) TIME DESCRIPTION [--sound FILE] [--replace]
                        adds an alarm (an empty DESCRIPTION gets one made);
                        FILE is the name of one of the alarm sounds; a
                        one-off alarm for a time passed rings as missed
  delete-event DATE (TIME|--all-day) [--kind once|weekly|monthly|yearly|repeating]
                        deletes the event of that kind (once when not given);
                        an event with an end, all day, a rule, a zone or lead
                        times goes whole, with every occurrence
  export FILE [--force] saves the calendar to a calendar file (.kal); an
                        existing file is replaced only with --force
  import FILE           reads a calendar file into the calendar, replacing
                        events at the same date and time, keeping the others,
                        and says how many values it stored
</source>
        <translation>Aufruf: chronella-cli COMMAND [ARGUMENTS]
Liest und schreibt den Kalender von Chronella aus einer Shell, auch während
Chronella läuft.

Befehle:
  events DATE [DAYS]    die Termine von DATE oder von DAYS Tagen ab DATE, einer
                        je Zeile: Uhrzeit, Beschreibung, Ort, Datumstext und Art
                        (once, weekly, monthly, yearly, repeating), durch
                        Tabulatoren getrennt; bei DAYS über 1 beginnt jede Zeile
                        mit ihrem Datum. Ganztägige Termine kommen zuerst, mit
                        der Uhrzeit „Ganztägig“; ein Termin mit Ende, Regel,
                        Zeitzone oder Vorlauf-Erinnerungen erscheint an jedem
                        Datum, das er umfasst, sein Datumstext ist das Datum
                        seines Beginns, und drei Felder folgen: das Ende, die
                        Wiederholung in Worten und die Zeitzone (leer, wenn er
                        keine hat)
  holidays YEAR         die Feiertage von YEAR: Datum und Name, nach Datum
  alarms                die Alarme: Uhrzeit, Datum (oder Daily), Beschreibung,
                        Ton
  next [N]              die nächsten N fälligen Einträge (5, wenn nicht
                        angegeben) innerhalb eines Jahres: Datum, Uhrzeit, Art
                        (alarm, daily alarm, once, weekly, monthly, yearly,
                        repeating) und Beschreibung, zeitlich geordnet; die
                        ganztägigen Termine von heute zählen mit; Ende,
                        Wiederholung und Zeitzone folgen wie bei events
  search TEXT           die Termine, deren Beschreibung oder Ort TEXT enthält,
                        ohne Rücksicht auf Groß-/Kleinschreibung und Akzente
                        („cafe“ findet „Café“): Datum, Uhrzeit, Art,
                        Beschreibung und Ort, zeitlich geordnet, an jedem Datum;
                        von einem wiederkehrenden Termin die Vorkommen von einem
                        Jahr zurück bis zwei Jahre voraus
  add-event DATE (TIME|--all-day) DESCRIPTION [--location TEXT] [--end TIME]
            [--daily|--weekly|--monthly|--yearly] [--every N]
            [--until DATE|--count N] [--remind day,week,2weeks,month,15m,2h,1d]
            [--icon N] [--replace]
                        trägt einen Termin ein; ein Termin, der zu dieser Zeit
                        und in dieser Art schon besteht, wird nur mit --replace
                        ersetzt. --end gibt die Endzeit an (die des nächsten
                        Tages, wenn vor TIME), mit --all-day das letzte Datum.
                        --weekly allein wiederholt jede Woche, auch vergangene;
                        --every N (alle N Wochen mit --weekly), --until DATE
                        und --count N wiederholen ab DATE. --remind nimmt die
                        vier Erinnerungen im Voraus und Zeiten vor dem Beginn
                        in Minuten (15m), Stunden (2h) oder Tagen (1d), die
                        ertönen, während Chronella läuft
  add-alarm (DATE|daily) TIME DESCRIPTION [--sound FILE] [--replace]
                        stellt einen Alarm (für eine leere DESCRIPTION wird
                        eine erzeugt); FILE ist der Name eines der Alarmtöne;
                        ein einmaliger Alarm für eine vergangene Zeit ertönt
                        als verpasst
  delete-event DATE (TIME|--all-day) [--kind once|weekly|monthly|yearly|repeating]
                        löscht den Termin dieser Art (once, wenn nicht
                        angegeben); ein Termin mit Ende, ganztägig, mit Regel,
                        Zeitzone oder Vorlaufzeiten wird ganz gelöscht, mit
                        jedem Vorkommen
  export FILE [--force] speichert den Kalender in einer Kalenderdatei (.kal);
                        eine vorhandene Datei wird nur mit --force ersetzt
  import FILE           liest eine Kalenderdatei in den Kalender ein, ersetzt
                        Termine mit gleichem Datum und gleicher Uhrzeit, behält
                        die anderen und meldet, wie viele Werte es gespeichert
                        hat
</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>  --help                this text
  --version             the version

events, holidays, alarms, next and search take --json: one JSON array of objects
with dates as yyyy-mm-dd, times as HH:MM (24 hours), the kind, and for events
their location and uid (null when the event has none). The events with an end,
a rule, a zone or lead times (and every event search finds) also carry allDay,
start and end (ISO 8601 in the event&apos;s zone; an all-day event&apos;s end is the
date after its last), zone, repeat (in words), rrule (the iCalendar rule) and
remindMinutes.

Examples:
  chronella-cli events 2026-12-15 7
  chronella-cli next 3 --json
  chronella-cli search dentist
  chronella-cli add-event 2026-12-24 19:00 &quot;Carol service&quot; --location &quot;St Mary&apos;s&quot; --yearly
  chronella-cli add-event 2027-01-06 18:30 &quot;Evening class&quot; --end 20:00 --every 2 --weekly --count 10 --remind 15m
  chronella-cli add-event 2027-04-14 --all-day &quot;Conference&quot; --end 2027-04-16
  chronella-cli add-alarm daily 06:45 &quot;Wake up&quot; --sound Bell.wav
  chronella-cli delete-event 2026-12-24 19:00 --kind yearly
  chronella-cli sync --url https://dav.example.org/alice/calendar/ --user alice --password-file ~/.dav

DATE is a date as Chronella shows it (for example 12/24/2026) or yyyy-mm-dd;
TIME a time as Chronella shows it (for example 2:30 PM) or HH:MM, without seconds.
Tabs, line breaks and backslashes inside a field print as \t, \n and \\.
Dates follow LC_ALL, LC_TIME or LANG when set, else the locale Chronella last ran with.
Exit status: 0 done, 1 failed (the reason on standard error), 2 wrong usage.
</source>
        <translation>  --help                dieser Text
  --version             die Version

events, holidays, alarms, next und search nehmen --json: ein JSON-Array von
Objekten mit Datumsangaben als yyyy-mm-dd, Uhrzeiten als HH:MM (24 Stunden),
der Art und bei Terminen location und uid (null, wenn der Termin keine hat).
Die Termine mit Ende, Regel, Zeitzone oder Vorlaufzeiten (und jeder Termin, den
search findet) tragen außerdem allDay, start und end (ISO 8601 in der Zeitzone
des Termins; das end eines ganztägigen Termins ist das Datum nach seinem
letzten), zone, repeat (in Worten), rrule (die iCalendar-Regel) und
remindMinutes.

Beispiele:
  chronella-cli events 2026-12-15 7
  chronella-cli next 3 --json
  chronella-cli search Zahnarzt
  chronella-cli add-event 2026-12-24 19:00 &quot;Christmette&quot; --location &quot;St. Marien&quot; --yearly
  chronella-cli add-event 2027-01-06 18:30 &quot;Abendkurs&quot; --end 20:00 --every 2 --weekly --count 10 --remind 15m
  chronella-cli add-event 2027-04-14 --all-day &quot;Konferenz&quot; --end 2027-04-16
  chronella-cli add-alarm daily 06:45 &quot;Aufstehen&quot; --sound Bell.wav
  chronella-cli delete-event 2026-12-24 19:00 --kind yearly
  chronella-cli sync --url https://dav.example.org/alice/calendar/ --user alice --password-file ~/.dav

DATE ist ein Datum, wie Chronella es anzeigt (zum Beispiel 24.12.2026), oder
yyyy-mm-dd; TIME eine Uhrzeit, wie Chronella sie anzeigt (zum Beispiel 14:30),
oder HH:MM, ohne Sekunden.
Tabulatoren, Zeilenumbrüche und Backslashes in einem Feld werden als \t, \n
und \\ ausgegeben.
Datumsangaben folgen LC_ALL, LC_TIME oder LANG, wenn gesetzt, sonst dem
Gebietsschema, mit dem Chronella zuletzt lief.
Exit-Status: 0 erledigt, 1 fehlgeschlagen (der Grund auf der
Standardfehlerausgabe), 2 falscher Aufruf.
</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>export FILE [--force]</source>
        <extracomment>Only the words in capitals are translated, as chronella-cli --help has them; command words and options stay</extracomment>
        <translation>export FILE [--force]</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 already exists; add --force to replace it.</source>
        <translation>%1 existiert bereits; geben Sie --force an, um die Datei zu ersetzen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>import FILE</source>
        <extracomment>Only the words in capitals are translated, as chronella-cli --help has them; command words and options stay</extracomment>
        <translation>import FILE</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 value</source>
        <translation>1 Wert</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n values</source>
        <translation>
            <numerusform>%n Wert</numerusform>
            <numerusform>%n Werte</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imported %1 from %2.
</source>
        <translation>%1 aus %2 importiert.
</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Unknown command &apos;%1&apos;; see chronella-cli --help.
</source>
        <translation>Unbekannter Befehl „%1“; siehe chronella-cli --help.
</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Chronella&apos;s settings store could not be read: %1.
</source>
        <translation>Der Einstellungsspeicher von Chronella konnte nicht gelesen werden: %1.
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Usage: chronella-cli %1</source>
        <translation>Aufruf: chronella-cli %1</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_edit_commands.cpp" line="+164"/>
        <source>delete-event DATE (TIME|--all-day) [--kind once|weekly|monthly|yearly|repeating]</source>
        <extracomment>Only the words in capitals are translated, as chronella-cli --help has them; command words and options stay</extracomment>
        <translation>delete-event DATE (TIME|--all-day) [--kind once|weekly|monthly|yearly|repeating]</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>add-alarm (DATE|daily) TIME DESCRIPTION [--sound FILE] [--replace]</source>
        <extracomment>Only the words in capitals are translated, as chronella-cli --help has them; command words and options stay</extracomment>
        <translation>add-alarm (DATE|daily) TIME DESCRIPTION [--sound FILE] [--replace]</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_list_commands.cpp" line="+59"/>
        <source>events DATE [DAYS]</source>
        <extracomment>Only the words in capitals are translated, as chronella-cli --help has them; command words and options stay</extracomment>
        <translation>events DATE [DAYS]</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>holidays YEAR</source>
        <extracomment>Only the words in capitals are translated, as chronella-cli --help has them; command words and options stay</extracomment>
        <translation>holidays YEAR</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>next [N]</source>
        <extracomment>Only the words in capitals are translated, as chronella-cli --help has them; command words and options stay</extracomment>
        <translation>next [N]</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>search TEXT [--json]</source>
        <extracomment>Only the words in capitals are translated, as chronella-cli --help has them; command words and options stay</extracomment>
        <translation>search TEXT [--json]</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_new_event.cpp" line="+175"/>
        <source>add-event DATE (TIME|--all-day) DESCRIPTION [--location TEXT] [--end TIME] [--daily|--weekly|--monthly|--yearly] [--every N] [--until DATE|--count N] [--remind day,week,2weeks,month,15m,2h,1d] [--icon N] [--replace]</source>
        <extracomment>Only the words in capitals are translated, as chronella-cli --help has them; command words and options stay</extracomment>
        <translation>add-event DATE (TIME|--all-day) DESCRIPTION [--location TEXT] [--end TIME] [--daily|--weekly|--monthly|--yearly] [--every N] [--until DATE|--count N] [--remind day,week,2weeks,month,15m,2h,1d] [--icon N] [--replace]</translation>
    </message>
</context>
<context>
    <name>CliEditCommands</name>
    <message>
        <location filename="../src/cli/cli_edit_commands.cpp" line="-161"/>
        <source>&apos;%1&apos; is not a kind of event; give once, weekly, monthly, yearly or repeating.</source>
        <translation>„%1“ ist keine Terminart; geben Sie once, weekly, monthly, yearly oder repeating an.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>&apos;%1&apos; is not an icon number; give one from 0 to %2.</source>
        <translation>„%1“ ist keine Symbolnummer; geben Sie eine von 0 bis %2 an.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&apos;%1&apos; is not an alarm sound; give one of: %2.</source>
        <translation>„%1“ ist kein Alarmton; geben Sie einen davon an: %2.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Saved the event at %1 on %2%3.</source>
        <translation>Gespeichert: Termin um %1 am %2%3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved the all-day event on %1 to %2%3.</source>
        <translation>Gespeichert: ganztägiger Termin vom %1 bis %2%3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved the all-day event on %1%2.</source>
        <translation>Gespeichert: ganztägiger Termin am %1%2.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>An event already exists at %1 on %2.</source>
        <translation>Es gibt bereits einen Termin um %1 am %2.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>No all-day event on %1.</source>
        <translation>Kein ganztägiger Termin am %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No event at %1 on %2.</source>
        <translation>Kein Termin um %1 am %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The all-day event on %1 could not be deleted: %2.</source>
        <translation>Der ganztägige Termin am %1 konnte nicht gelöscht werden: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deleted the all-day event on %1%2.
</source>
        <translation>Gelöscht: ganztägiger Termin am %1%2.
</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>The all-day event on %1</source>
        <translation>Der ganztägige Termin am %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The event at %1 on %2</source>
        <translation>Der Termin um %1 am %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 could not be saved: %2.</source>
        <translation>%1 konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+11"/>
        <source>The event at %1 on %2 could not be deleted: %3.</source>
        <translation>Der Termin um %1 am %2 konnte nicht gelöscht werden: %3.</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+15"/>
        <source>Deleted the event at %1 on %2%3.
</source>
        <translation>Gelöscht: Termin um %1 am %2%3.
</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The alarm at %1 could not be saved: %2.</source>
        <translation>Der Alarm um %1 konnte nicht gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>CliIcalCommands</name>
    <message>
        <location filename="../src/cli/cli_ical_commands.cpp" line="+16"/>
        <source>export-ics FILE [--force]</source>
        <extracomment>Only the words in capitals are translated, as chronella-cli --help has them; command words and options stay</extracomment>
        <translation>export-ics FILE [--force]</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 already exists; add --force to replace it.</source>
        <translation>%1 existiert bereits; geben Sie --force an, um die Datei zu ersetzen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>import-ics FILE</source>
        <extracomment>Only the words in capitals are translated, as chronella-cli --help has them; command words and options stay</extracomment>
        <translation>import-ics FILE</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>  export-ics FILE [--force]
                        saves the events to an iCalendar file (.ics) for other
                        calendar programs; an existing file is replaced only
                        with --force (day colours and icons stay in .kal files)
  import-ics FILE       reads the events of an iCalendar file into the calendar
                        and says what it imported, updated and removed, and
                        which events it could not take and why
</source>
        <translation>  export-ics FILE [--force]
                        speichert die Termine in einer iCalendar-Datei (.ics)
                        für andere Kalenderprogramme; eine vorhandene Datei
                        wird nur mit --force ersetzt (Tagesfarben und
                        -symbole bleiben in .kal-Dateien)
  import-ics FILE       liest die Termine einer iCalendar-Datei in den Kalender
                        ein und meldet, was importiert, aktualisiert und
                        entfernt wurde und welche Termine nicht übernommen
                        werden konnten und warum
</translation>
    </message>
</context>
<context>
    <name>CliListCommands</name>
    <message>
        <location filename="../src/cli/cli_list_commands.cpp" line="-175"/>
        <source>&apos;%1&apos; is not a number of days from 1 to 3660.</source>
        <translation>„%1“ ist keine Anzahl von Tagen zwischen 1 und 3660.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>&apos;%1&apos; is not a year.</source>
        <translation>„%1“ ist kein Jahr.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>&apos;%1&apos; is not a number of items from 1 to 10000.</source>
        <translation>„%1“ ist keine Anzahl von Einträgen zwischen 1 und 10000.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The calendar could not be read whole.</source>
        <translation>Der Kalender konnte nicht vollständig gelesen werden.</translation>
    </message>
</context>
<context>
    <name>CliMain</name>
    <message>
        <location filename="../src/cli/main.cpp" line="+48"/>
        <source>Chronella&apos;s settings store %1 cannot be opened: %2.</source>
        <translation>Der Einstellungsspeicher %1 von Chronella kann nicht geöffnet werden: %2.</translation>
    </message>
</context>
<context>
    <name>CliNewEvent</name>
    <message>
        <location filename="../src/cli/cli_new_event.cpp" line="-137"/>
        <source>%1 takes a number from 1 to %2, not &apos;%3&apos;.</source>
        <translation>%1 erwartet eine Zahl von 1 bis %2, nicht „%3“.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>--every, --until and --count need --daily, --weekly, --monthly or --yearly.</source>
        <translation>--every, --until und --count brauchen --daily, --weekly, --monthly oder --yearly.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Give --until or --count, not both.</source>
        <translation>Geben Sie --until oder --count an, nicht beides.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--until is before the date.</source>
        <translation>--until liegt vor dem Datum.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>--end is before the date.</source>
        <translation>--end liegt vor dem Datum.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--end is the start time; leave it out for an event without an end.</source>
        <translation>--end ist die Anfangszeit; lassen Sie es bei einem Termin ohne Ende weg.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>&apos;%1&apos; is not a reminder; give day, week, 2weeks or month, or a time before the start such as 15m, 2h or 1d (at most 366 days), separated by commas.</source>
        <translation>„%1“ ist keine Erinnerung; geben Sie day, week, 2weeks oder month an oder eine Zeit vor dem Beginn wie 15m, 2h oder 1d (höchstens 366 Tage), durch Kommas getrennt.</translation>
    </message>
</context>
<context>
    <name>CliSyncCommand</name>
    <message>
        <location filename="../src/cli/cli_sync_command.cpp" line="+35"/>
        <source>No password: give --password-file FILE, or keep the password in your keyring from Chronella&apos;s Synchronisation window.</source>
        <translation>Kein Passwort: Geben Sie --password-file FILE an oder legen Sie das Passwort im Fenster „Synchronisation“ von Chronella in Ihrem Schlüsselbund ab.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>sync [--url URL] [--user NAME] [--password-file FILE]</source>
        <extracomment>Only the words in capitals are translated, as chronella-cli --help has them; command words and options stay</extracomment>
        <translation>sync [--url URL] [--user NAME] [--password-file FILE]</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The server settings could not be saved: %1</source>
        <translation>Die Servereinstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No calendar server is set: give one with --url ADDRESS.</source>
        <translation>Es ist kein Kalenderserver eingestellt: Geben Sie einen mit --url ADDRESS an.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>  sync [--url URL] [--user NAME] [--password-file FILE]
                        synchronises the events, then the task lists chosen in
                        the Synchronisation window, with the calendar server once
                        and prints the results; --url and --user are also kept
                        for later runs; the password comes from FILE&apos;s first line,
                        else from the keyring where Chronella keeps it (never
                        in URL); it goes to URL&apos;s server only
</source>
        <translation>  sync [--url URL] [--user NAME] [--password-file FILE]
                        synchronisiert einmal die Termine, dann die im Fenster
                        Synchronisation gewählten Aufgabenlisten mit dem
                        Kalenderserver und gibt die Ergebnisse aus; --url und
                        --user werden auch für spätere Aufrufe behalten; das
                        Passwort kommt aus der ersten Zeile von FILE, sonst aus
                        dem Schlüsselbund, in dem Chronella es aufbewahrt (nie
                        in URL); es geht nur an den Server von URL
</translation>
    </message>
</context>
<context>
    <name>ClockFace</name>
    <message>
        <location filename="../src/ui/platform/clock_face.cpp" line="+61"/>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1:%2:%3 elapsed</source>
        <translation>%1:%2:%3 vergangen</translation>
    </message>
</context>
<context>
    <name>ClockSetter</name>
    <message>
        <location filename="../src/core/alarms/clock_setter.h" line="+28"/>
        <source>The system clock was not changed: the system keeps it in step automatically.</source>
        <translation>Die Systemuhr wurde nicht geändert: Das System hält sie automatisch synchron.</translation>
    </message>
    <message>
        <location filename="../src/core/alarms/clock_setter.cpp" line="+13"/>
        <source>The system clock was not changed: %1.</source>
        <translation>Die Systemuhr wurde nicht geändert: %1.</translation>
    </message>
</context>
<context>
    <name>DateEdit</name>
    <message>
        <location filename="../src/ui/platform/date_edit.cpp" line="+39"/>
        <source>Choose a date</source>
        <translation>Datum wählen</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
</context>
<context>
    <name>DateFormat</name>
    <message>
        <location filename="../src/core/platform/date_format.cpp" line="+394"/>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>„%1“ ist kein gültiges Datum</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>„%1“ ist keine gültige Uhrzeit</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>DavXml</name>
    <message>
        <location filename="../src/core/sync/dav_xml.cpp" line="+31"/>
        <source>the answer declares a document type of its own, which no calendar server sends</source>
        <translation>die Antwort erklärt einen eigenen Dokumenttyp, den kein Kalenderserver sendet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the answer is no WebDAV multistatus</source>
        <translation>die Antwort ist kein WebDAV-Multistatus</translation>
    </message>
</context>
<context>
    <name>DayCustomPanel</name>
    <message>
        <location filename="../src/ui/calendar/day_custom_panel.cpp" line="+19"/>
        <source>Customize Selected Date</source>
        <translation>Ausgewählten Tag anpassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Icon</source>
        <translation>Kein Symbol</translation>
    </message>
</context>
<context>
    <name>DayRewritePlan</name>
    <message>
        <location filename="../src/core/calendar/day_list_model.cpp" line="+14"/>
        <source>%1 does not contain any events. Do you want to remove the day&apos;s icon also?</source>
        <translation>%1 enthält keine Termine. Möchten Sie auch das Tagessymbol entfernen?</translation>
    </message>
</context>
<context>
    <name>DayRow</name>
    <message>
        <location filename="../src/core/calendar/day_row.h" line="+58"/>
        <source>All day</source>
        <translation>Ganztägig</translation>
    </message>
</context>
<context>
    <name>DayTitles</name>
    <message>
        <location filename="../src/core/calendar/day_titles.cpp" line="+77"/>
        <source>+%1 more</source>
        <translation>+%1 weitere</translation>
    </message>
</context>
<context>
    <name>DesktopNotice</name>
    <message>
        <location filename="../src/core/alarms/desktop_notice.cpp" line="+27"/>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dismiss</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 alarm was missed</source>
        <translation>1 Alarm wurde verpasst</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n alarms were missed</source>
        <translation>
            <numerusform>%n Alarm wurde verpasst</numerusform>
            <numerusform>%n Alarme wurden verpasst</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EventBook</name>
    <message>
        <location filename="../src/core/calendar/event_book.cpp" line="+383"/>
        <source>the event could not be stored</source>
        <translation>der Termin konnte nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>EventKeyFormats</name>
    <message>
        <location filename="../src/core/calendar/event_key_formats.cpp" line="+443"/>
        <source>The calendar&apos;s dates are stored in the formats of another locale, and Chronella could not move them to the formats of this one: %1. Until it can, it shows dates in the stored formats.</source>
        <translation>Die Datumsangaben des Kalenders sind in den Formaten eines anderen Gebietsschemas gespeichert, und Chronella konnte sie nicht in die Formate des aktuellen umstellen: %1. Bis das gelingt, zeigt es Datumsangaben in den gespeicherten Formaten.</translation>
    </message>
</context>
<context>
    <name>EventList</name>
    <message>
        <location filename="../src/ui/calendar/event_list.cpp" line="+46"/>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Day Before</source>
        <translation>Tag vorher</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Week Before</source>
        <translation>Woche vorher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Weeks Before</source>
        <translation>2 Wochen vorher</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Month Before</source>
        <translation>Monat vorher</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>repeats </source>
        <translation>wiederholt sich </translation>
    </message>
</context>
<context>
    <name>EventMoreFields</name>
    <message>
        <location filename="../src/ui/calendar/event_more_fields.cpp" line="+28"/>
        <source>first</source>
        <translation>ersten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>second</source>
        <translation>zweiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>third</source>
        <translation>dritten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>fourth</source>
        <translation>vierten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fifth</source>
        <translation>fünften</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 minutes</source>
        <translation>5 Minuten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>10 minutes</source>
        <translation>10 Minuten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>15 minutes</source>
        <translation>15 Minuten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>30 minutes</source>
        <translation>30 Minuten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 hours</source>
        <translation>2 Stunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1 week</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>All day</source>
        <translation>Ganztägig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Repeat by rule</source>
        <translation>Nach Regel wiederholen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lasts</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ends at</source>
        <translation>Endet um</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repeat every</source>
        <translation>Wiederholen alle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Repeat unit</source>
        <translation>Einheit der Wiederholung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repeat from</source>
        <translation>Wiederholen ab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repeat until</source>
        <translation>Wiederholen bis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of times</source>
        <translation>Anzahl der Wiederholungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other lead times in minutes</source>
        <translation>Weitere Vorlaufzeiten in Minuten</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+114"/>
        <source> min</source>
        <translation> Min.</translation>
    </message>
    <message>
        <location line="-109"/>
        <source>Lasts:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ends at:</source>
        <translation>Endet um:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on date</source>
        <translation>am</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>after</source>
        <translation>nach</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> times</source>
        <translation> Mal</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>From:</source>
        <translation>Ab:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every:</source>
        <translation>Alle:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>On:</source>
        <translation>Am:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Monthly:</source>
        <translation>Monatlich:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ends:</source>
        <translation>Endet:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Also remind me before it starts</source>
        <translation>Auch vor Beginn erinnern</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>e.g. 45, 90</source>
        <translation>z. B. 45, 90</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Other (minutes):</source>
        <translation>Andere (Minuten):</translation>
    </message>
    <message>
        <location line="+37"/>
        <source> days</source>
        <translation> Tage</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>on day %1</source>
        <translation>am %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on the %1 %2</source>
        <translation>am %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>on the last %1</source>
        <translation>am letzten %1</translation>
    </message>
    <message>
        <location filename="../src/ui/calendar/event_more_fields.h" line="+90"/>
        <source>The repeat cannot end before its first date. Please choose a later last date.</source>
        <translation>Die Wiederholung kann nicht vor ihrem ersten Datum enden. Bitte wählen Sie ein späteres letztes Datum.</translation>
    </message>
</context>
<context>
    <name>EventPrint</name>
    <message>
        <location filename="../src/core/print/event_print.cpp" line="+112"/>
        <source>Week of %1 thru %2</source>
        <translation>Woche vom %1 bis %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+1"/>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>EventSearchPanel</name>
    <message>
        <location filename="../src/ui/calendar/event_search_panel.cpp" line="+33"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Search descriptions and locations</source>
        <translation>Beschreibungen und Orte durchsuchen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clear search</source>
        <translation>Suche leeren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search events</source>
        <translation>Termine suchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Back to the selected day&apos;s events</source>
        <translation>Zurück zu den Terminen des gewählten Tages</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Events found</source>
        <translation>Gefundene Termine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter shows the event&apos;s day</source>
        <translation>Die Eingabetaste zeigt den Tag des Termins</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Events that repeat are searched from %1 to %2.</source>
        <translation>Wiederkehrende Termine werden vom %1 bis zum %2 durchsucht.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The calendar could not be read.</source>
        <translation>Der Kalender konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>No events found.</source>
        <translation>Keine Termine gefunden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The first %1 of %2 found; type more to narrow it.</source>
        <translation>Die ersten %1 von %2 Treffern; geben Sie mehr ein, um die Suche einzugrenzen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 event found.</source>
        <translation>1 Termin gefunden.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n events found.</source>
        <translation>
            <numerusform>%n Termin gefunden.</numerusform>
            <numerusform>%n Termine gefunden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EventStore</name>
    <message>
        <location filename="../src/core/calendar/event_store.h" line="+99"/>
        <source>You must enter a description before saving this new event.</source>
        <translation>Sie müssen eine Beschreibung eingeben, bevor Sie diesen neuen Termin speichern.</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <location filename="../src/core/platform/file_problem.cpp" line="+17"/>
        <source>The file %1 does not exist.</source>
        <translation>Die Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may not read %1.</source>
        <translation>Sie dürfen %1 nicht lesen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You may not write to %1.</source>
        <translation>Sie dürfen nicht in %1 schreiben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk is write protected.</source>
        <translation>Der Datenträger ist schreibgeschützt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is too large for the disk.</source>
        <translation>Die Datei ist zu groß für den Datenträger.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/ui/help/help_window.cpp" line="+70"/>
        <location line="+81"/>
        <source>Could not find the Chronella help file!</source>
        <translation>Die Hilfedatei von Chronella wurde nicht gefunden!</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Chronella Help</source>
        <translation>Chronella-Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type a keyword</source>
        <translation>Suchbegriff eingeben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Index:</source>
        <translation>Index:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find in the index</source>
        <translation>Im Index suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help topic</source>
        <translation>Hilfethema</translation>
    </message>
</context>
<context>
    <name>HolidayCalendarFile</name>
    <message>
        <location filename="../src/core/holidays/holiday_calendar_file.cpp" line="+36"/>
        <source>the calendar cancels it</source>
        <translation>der Kalender sagt ihn ab</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 is not a file but a device or pipe.</source>
        <translation>%1 ist keine Datei, sondern ein Gerät oder eine Pipe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is too large for a holiday calendar.</source>
        <translation>%1 ist zu groß für einen Feiertagskalender.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 could not be read to its end.</source>
        <translation>%1 konnte nicht bis zum Ende gelesen werden.</translation>
    </message>
</context>
<context>
    <name>HolidayImport</name>
    <message>
        <location filename="../src/core/holidays/holiday_import.cpp" line="+86"/>
        <source>Choose at most %1 years at a time.</source>
        <translation>Wählen Sie höchstens %1 Jahre auf einmal.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No holidays were imported from %1. %2</source>
        <translation>Aus %1 wurden keine Feiertage importiert. %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no date</source>
        <translation>kein Datum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Holidays from %1 for %2:</source>
        <translation>Feiertage aus %1 für %2:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 holiday added.</source>
        <translation>1 Feiertag hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n holidays added.</source>
        <translation>
            <numerusform>%n Feiertag hinzugefügt.</numerusform>
            <numerusform>%n Feiertage hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>outside %1</source>
        <translation>außerhalb von %1</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>already there</source>
        <translation>bereits vorhanden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the date has another holiday</source>
        <translation>das Datum hat einen anderen Feiertag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not all-day</source>
        <translation>nicht ganztägig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not readable</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Skipped, %1: %2</source>
        <translation>Übersprungen, %1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (it has &quot;%1&quot;)</source>
        <translation> (vorhanden: „%1“)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>  and %1 more</source>
        <translation>  und %1 weitere</translation>
    </message>
</context>
<context>
    <name>IcalEventMapping</name>
    <message>
        <location filename="../src/core/files/ical_event_mapping.cpp" line="+73"/>
        <source>its %1 cannot be read</source>
        <translation>sein %1 ist nicht lesbar</translation>
    </message>
    <message>
        <location line="+158"/>
        <location line="+5"/>
        <source>its start (DTSTART) cannot be read</source>
        <translation>sein Beginn (DTSTART) ist nicht lesbar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>it has no start (DTSTART)</source>
        <translation>er hat keinen Beginn (DTSTART)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>its repeat rule (RRULE) cannot be read</source>
        <translation>seine Wiederholungsregel (RRULE) ist nicht lesbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it repeats more often than daily</source>
        <translation>er wiederholt sich öfter als täglich</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its repeat rule follows another calendar (RSCALE)</source>
        <translation>seine Wiederholungsregel folgt einem anderen Kalender (RSCALE)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its repeat rule sets hours or minutes</source>
        <translation>seine Wiederholungsregel legt Stunden oder Minuten fest</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its repeat rule names a leap month</source>
        <translation>seine Wiederholungsregel nennt einen Schaltmonat</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the end of its repeat rule (UNTIL) cannot be read</source>
        <translation>das Ende seiner Wiederholungsregel (UNTIL) ist nicht lesbar</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>it repeats on dates of its own (RDATE)</source>
        <translation>er wiederholt sich an eigenen Daten (RDATE)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it repeats by more than one rule</source>
        <translation>er wiederholt sich nach mehr als einer Regel</translation>
    </message>
</context>
<context>
    <name>IcalExport</name>
    <message>
        <location filename="../src/core/files/ical_export.cpp" line="+102"/>
        <source>The iCalendar file %1 was created successfully with %2.</source>
        <translation>Die iCalendar-Datei %1 wurde erfolgreich mit %2 erstellt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 event</source>
        <translation>1 Termin</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n events</source>
        <translation>
            <numerusform>%n Termin</numerusform>
            <numerusform>%n Terminen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> 1 event whose date or time could not be read was left out.</source>
        <translation> 1 Termin, dessen Datum oder Uhrzeit nicht lesbar war, wurde ausgelassen.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source> %n events whose date or time could not be read were left out.</source>
        <translation>
            <numerusform> %n Termin, dessen Datum oder Uhrzeit nicht lesbar war, wurde ausgelassen.</numerusform>
            <numerusform> %n Termine, deren Datum oder Uhrzeit nicht lesbar war, wurden ausgelassen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IcalImport</name>
    <message>
        <location filename="../src/core/files/ical_import.cpp" line="+89"/>
        <location line="+65"/>
        <source>Nothing was imported: %1</source>
        <translation>Es wurde nichts importiert: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 is not a file but a device or pipe.</source>
        <translation>%1 ist keine Datei, sondern ein Gerät oder eine Pipe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is too large for a calendar file.</source>
        <translation>%1 ist zu groß für eine Kalenderdatei.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 could not be read to its end.</source>
        <translation>%1 konnte nicht bis zum Ende gelesen werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The iCalendar file %1 was not imported. %2</source>
        <translation>Die iCalendar-Datei %1 wurde nicht importiert. %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imported from the iCalendar file %1:</source>
        <translation>Aus der iCalendar-Datei %1 importiert:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no events (the file holds none).</source>
        <translation>keine Termine (die Datei enthält keine).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 event imported</source>
        <translation>1 Termin importiert</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n events imported</source>
        <translation>
            <numerusform>%n Termin importiert</numerusform>
            <numerusform>%n Termine importiert</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 event updated, each with all its occurrences</source>
        <translation>1 Termin aktualisiert, mit allen Vorkommen</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n events updated, each with all its occurrences</source>
        <translation>
            <numerusform>%n Termin aktualisiert, mit allen Vorkommen</numerusform>
            <numerusform>%n Termine aktualisiert, jeweils mit allen Vorkommen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 event removed: the file cancels them</source>
        <translation>1 Termin entfernt: Die Datei sagt ihn ab</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n events removed: the file cancels them</source>
        <translation>
            <numerusform>%n Termin entfernt: Die Datei sagt ihn ab</numerusform>
            <numerusform>%n Termine entfernt: Die Datei sagt sie ab</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 cancelled event not taken</source>
        <translation>1 abgesagter Termin nicht übernommen</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n cancelled events not taken</source>
        <translation>
            <numerusform>%n abgesagter Termin nicht übernommen</numerusform>
            <numerusform>%n abgesagte Termine nicht übernommen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 event not taken:</source>
        <translation>1 Termin nicht übernommen:</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n events not taken:</source>
        <translation>
            <numerusform>%n Termin nicht übernommen:</numerusform>
            <numerusform>%n Termine nicht übernommen:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no date</source>
        <translation>kein Datum</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 to-do</source>
        <translation>1 Aufgabe</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n to-dos</source>
        <translation>
            <numerusform>%n Aufgabe</numerusform>
            <numerusform>%n Aufgaben</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 journal entry</source>
        <translation>1 Journaleintrag</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n journal entries</source>
        <translation>
            <numerusform>%n Journaleintrag</numerusform>
            <numerusform>%n Journaleinträge</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>passed over, as no events: %1</source>
        <translation>übergangen, da keine Termine: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is not UTF-8: its text was read as Windows-1252.</source>
        <translation>Die Datei ist nicht in UTF-8: Ihr Text wurde als Windows-1252 gelesen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The zone &quot;%1&quot;: %2.</source>
        <translation>Die Zeitzone „%1“: %2.</translation>
    </message>
</context>
<context>
    <name>IcalPieces</name>
    <message>
        <location filename="../src/core/files/ical_pieces.cpp" line="+62"/>
        <source>It is not a complete iCalendar file: libical found no calendar from BEGIN:VCALENDAR to END:VCALENDAR in it.</source>
        <translation>Es ist keine vollständige iCalendar-Datei: libical hat darin keinen Kalender von BEGIN:VCALENDAR bis END:VCALENDAR gefunden.</translation>
    </message>
</context>
<context>
    <name>IcalZones</name>
    <message>
        <location filename="../src/core/files/ical_zones.cpp" line="+167"/>
        <source>the Windows zone name read as %1</source>
        <translation>der Windows-Zonenname, gelesen als %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>a zone without a VTIMEZONE that is not known here: its times were read as floating (the same wall time in every zone)</source>
        <translation>eine hier unbekannte Zeitzone ohne VTIMEZONE: Ihre Uhrzeiten wurden als gleitend gelesen (dieselbe Uhrzeit in jeder Zeitzone)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>read as %1, the place its VTIMEZONE names</source>
        <translation>gelesen als %1, der Ort, den ihre VTIMEZONE nennt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>read as %1, whose offsets and changes its VTIMEZONE has</source>
        <translation>gelesen als %1, deren UTC-Abstände und Umstellungen ihre VTIMEZONE enthält</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>read as the fixed offset %1</source>
        <translation>gelesen als fester UTC-Abstand %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>like no zone known here: its times were converted to UTC by its VTIMEZONE, and repeating events keep that UTC time</source>
        <translation>wie keine hier bekannte Zeitzone: Ihre Uhrzeiten wurden anhand ihrer VTIMEZONE in UTC umgerechnet, und wiederkehrende Termine behalten diese UTC-Zeit</translation>
    </message>
</context>
<context>
    <name>IconPicker</name>
    <message>
        <location filename="../src/ui/calendar/icon_picker.cpp" line="+51"/>
        <source>Day icons</source>
        <translation>Tagessymbole</translation>
    </message>
</context>
<context>
    <name>ListFileIo</name>
    <message>
        <location filename="../src/core/tasks/list_file_io.cpp" line="+10"/>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot create file %1</source>
        <translation>Datei %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <location filename="../src/app/main.cpp" line="+60"/>
        <source>Chronella is already running but does not answer.</source>
        <translation>Chronella läuft bereits, antwortet aber nicht.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Chronella could not open its settings store &quot;%1&quot; (%2). It runs on, but nothing you change can be saved until this is mended.</source>
        <translation>Chronella konnte seinen Einstellungsspeicher „%1“ nicht öffnen (%2). Es läuft weiter, aber Änderungen können erst gespeichert werden, wenn dies behoben ist.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Chronella can read its settings but cannot save changes: </source>
        <translation>Chronella kann seine Einstellungen lesen, aber keine Änderungen speichern: </translation>
    </message>
</context>
<context>
    <name>MonthView</name>
    <message>
        <location filename="../src/ui/calendar/month_view.cpp" line="+36"/>
        <source>Previous year</source>
        <translation>Voriges Jahr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous month</source>
        <translation>Voriger Monat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next year</source>
        <translation>Nächstes Jahr</translation>
    </message>
</context>
<context>
    <name>NamedWidgets</name>
    <message>
        <location filename="../src/ui/platform/named_widgets.h" line="+39"/>
        <source>Cancel &amp;Menu</source>
        <translation>&amp;Menü schließen</translation>
    </message>
</context>
<context>
    <name>OpenTaskList</name>
    <message>
        <location filename="../src/core/tasks/open_task_list.cpp" line="+294"/>
        <source>The task list %1 could not be read, so it cannot be saved.</source>
        <translation>Die Aufgabenliste %1 konnte nicht gelesen werden und kann daher nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>PasswordStore</name>
    <message>
        <location filename="../src/sync/password_store.cpp" line="+167"/>
        <location line="+25"/>
        <source>The desktop&apos;s keyring is locked.</source>
        <translation>Der Schlüsselbund des Desktops ist gesperrt.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>The desktop&apos;s keyring has no default collection to keep the password in.</source>
        <translation>Der Schlüsselbund des Desktops hat keine Standardsammlung, in der das Passwort abgelegt werden kann.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Chronella calendar server %1 (%2)</source>
        <translation>Chronella-Kalenderserver %1 (%2)</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The Secret Service did not answer.</source>
        <translation>Der Secret Service hat nicht geantwortet.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>No Secret Service (desktop keyring) is running.</source>
        <translation>Es läuft kein Secret Service (Schlüsselbund des Desktops).</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <location filename="../src/core/platform/paths.cpp" line="+37"/>
        <source>Chronella could not create its data folder &quot;%1&quot;. Check that you may write there.</source>
        <translation>Chronella konnte seinen Datenordner „%1“ nicht anlegen. Prüfen Sie, ob Sie dort schreiben dürfen.</translation>
    </message>
</context>
<context>
    <name>PrinterCanvas</name>
    <message>
        <location filename="../src/print/printer_canvas.cpp" line="+97"/>
        <source>the printer &quot;%1&quot; did not take the job</source>
        <translation>der Drucker „%1“ hat den Auftrag nicht angenommen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 could not be written</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the printer reported an error</source>
        <translation>der Drucker hat einen Fehler gemeldet</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No printer is set up. The list was saved as %1.</source>
        <translation>Es ist kein Drucker eingerichtet. Die Liste wurde als %1 gespeichert.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The list could not be printed: %1.</source>
        <translation>Die Liste konnte nicht gedruckt werden: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a new page could not be started</source>
        <translation>eine neue Seite konnte nicht begonnen werden</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/sync/password_store.cpp" line="-263"/>
        <source>The Secret Service failed without saying why.</source>
        <translation>Der Secret Service ist ohne Angabe eines Grundes fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Secret Service failed: %1</source>
        <translation>Der Secret Service ist fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>QuickPickEntries</name>
    <message>
        <location filename="../src/core/alarms/alarm_store.cpp" line="-45"/>
        <source>In 5 minutes</source>
        <translation>In 5 Minuten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>In 10 minutes</source>
        <translation>In 10 Minuten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In 15 minutes</source>
        <translation>In 15 Minuten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>In 20 minutes</source>
        <translation>In 20 Minuten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In 30 minutes</source>
        <translation>In 30 Minuten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>In 45 minutes</source>
        <translation>In 45 Minuten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In 1 hour</source>
        <translation>In 1 Stunde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>In 2 hours</source>
        <translation>In 2 Stunden</translation>
    </message>
</context>
<context>
    <name>RecordOccurrences</name>
    <message>
        <location filename="../src/core/calendar/record_occurrences.cpp" line="+54"/>
        <source>All day</source>
        <translation>Ganztägig</translation>
    </message>
</context>
<context>
    <name>Reminder</name>
    <message>
        <location filename="../src/core/alarms/reminder_scan.cpp" line="+18"/>
        <source>%1 Reminder</source>
        <translation>Erinnerung %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Reminder - </source>
        <translation>Erinnerung - </translation>
    </message>
</context>
<context>
    <name>ReminderKinds</name>
    <message>
        <location filename="../src/core/calendar/event_store.h" line="-73"/>
        <source>Day Before</source>
        <translation>einen Tag vorher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Week Before</source>
        <translation>eine Woche vorher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Weeks Before</source>
        <translation>2 Wochen vorher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month Before</source>
        <translation>einen Monat vorher</translation>
    </message>
</context>
<context>
    <name>ReminderScan</name>
    <message>
        <location filename="../src/core/alarms/reminder_scan.cpp" line="+113"/>
        <source>At the Start</source>
        <translation>zu Beginn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 Week Before</source>
        <translation>1 Woche vorher</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n Weeks Before</source>
        <translation>
            <numerusform>%n Woche vorher</numerusform>
            <numerusform>%n Wochen vorher</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 Day Before</source>
        <translation>1 Tag vorher</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n Days Before</source>
        <translation>
            <numerusform>%n Tag vorher</numerusform>
            <numerusform>%n Tage vorher</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 Hour Before</source>
        <translation>1 Stunde vorher</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n Hours Before</source>
        <translation>
            <numerusform>%n Stunde vorher</numerusform>
            <numerusform>%n Stunden vorher</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Minute Before</source>
        <translation>1 Minute vorher</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n Minutes Before</source>
        <translation>
            <numerusform>%n Minute vorher</numerusform>
            <numerusform>%n Minuten vorher</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepeatDescription</name>
    <message>
        <location filename="../src/core/calendar/repeat_description.cpp" line="+39"/>
        <location line="+4"/>
        <source>%1th</source>
        <extracomment>The ending of a number above 5 by its last digits: 21st, 22nd, 23rd, 11th, 24th</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%1st</source>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1nd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1rd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>1st</source>
        <extracomment>Ordinal numbers: the 1st Monday, the 2nd last day, the 1st and last of them</extracomment>
        <translation>1.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2nd</source>
        <translation>2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd</source>
        <translation>3.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>4th</source>
        <translation>4.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5th</source>
        <translation>5.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1, %2</source>
        <extracomment>All but the last two of a list: &quot;Monday, Tuesday&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 and %2</source>
        <extracomment>The last two of a list: &quot;Monday, Tuesday and Friday&quot;</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the last %1</source>
        <extracomment>%1 a weekday: the last Friday of the month (or of the year)</extracomment>
        <translation>letzten %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the %1 %2</source>
        <extracomment>%1 an ordinal number, %2 a weekday: the 2nd Tuesday</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the %1 last %2</source>
        <extracomment>%1 an ordinal number, %2 a weekday: the 2nd last Friday</extracomment>
        <translation>%1 letzten %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>day %1</source>
        <translation>am %1.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>days %1</source>
        <translation>an den Tagen %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the last day</source>
        <translation>am letzten Tag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the %1 last day</source>
        <translation>am %1 letzten Tag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>week %1</source>
        <translation>Woche %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>weeks %1</source>
        <translation>den Wochen %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the last week</source>
        <translation>der letzten Woche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the %1 last week</source>
        <translation>der %1 letzten Woche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>day of the year %1</source>
        <translation>am %1. Tag des Jahres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>days of the year %1</source>
        <translation>an den Tagen %1 des Jahres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the last day of the year</source>
        <translation>am letzten Tag des Jahres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the %1 last day of the year</source>
        <translation>am %1 letzten Tag des Jahres</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>last</source>
        <extracomment>Of the days a rule gives in each period: the last of them</extracomment>
        <translation>letzte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 last</source>
        <extracomment>%1 an ordinal number; of the days a rule gives in each period: the 2nd last of them</extracomment>
        <translation>%1 letzte</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>every day</source>
        <translation>jeden Tag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>every week</source>
        <translation>jede Woche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>every month</source>
        <translation>jeden Monat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>every year</source>
        <translation>jedes Jahr</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>every %n days</source>
        <translation>
            <numerusform>alle %n Tage</numerusform>
            <numerusform>alle %n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>every %n weeks</source>
        <translation>
            <numerusform>alle %n Wochen</numerusform>
            <numerusform>alle %n Wochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>every %n months</source>
        <translation>
            <numerusform>alle %n Monate</numerusform>
            <numerusform>alle %n Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>every %n years</source>
        <translation>
            <numerusform>alle %n Jahre</numerusform>
            <numerusform>alle %n Jahre</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 in %2</source>
        <comment>months</comment>
        <extracomment>%2 one or more months: every year in January and July</extracomment>
        <translation>%1 im %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 in %2</source>
        <comment>weeks of the year</comment>
        <extracomment>%2 weeks of the year: every year in weeks 1 and 21, the last week</extracomment>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 on %2</source>
        <comment>days of the year</comment>
        <extracomment>%2 days of the year: every year on day of the year 100</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 on %2</source>
        <comment>days of the month</comment>
        <extracomment>%2 days of the month: every month on days 1 and 15, the last day</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 on %2</source>
        <comment>weekdays</comment>
        <extracomment>%2 one or more weekdays: every week on Monday and Friday, every month on the 2nd Tuesday</extracomment>
        <translation>%1 am %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+6"/>
        <source>%1 on day %2</source>
        <extracomment>%2 a day of the month: every month on day 6</extracomment>
        <translation>%1 am %2.</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>%1 on %2</source>
        <comment>day and month</comment>
        <extracomment>%2 a day and month as the locale writes them: every year on January 6</extracomment>
        <translation>%1 am %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1, the %2 of them</source>
        <extracomment>%2 positions among the days a rule gives in each period: every month on Monday and Friday, the last of them</extracomment>
        <translation>%1, davon jeweils der %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, once</source>
        <translation>%1, einmal</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1, %n times</source>
        <translation>
            <numerusform>%1, %n Mal</numerusform>
            <numerusform>%1, %n Mal</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, until %2</source>
        <extracomment>%2 the last date: every week on Monday, until 6/30/2027</extracomment>
        <translation>%1, bis %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>every %1</source>
        <extracomment>%1 a weekday: every Wednesday</extracomment>
        <translation>jeden %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>every year on %1</source>
        <extracomment>%1 a day and month as the locale writes them: every year on January 6</extracomment>
        <translation>jedes Jahr am %1</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>every month on day %1</source>
        <translation>jeden Monat am %1.</translation>
    </message>
</context>
<context>
    <name>RepeatRuleText</name>
    <message>
        <location filename="../src/core/calendar/repeat_rule_text.cpp" line="+154"/>
        <source>&quot;%1&quot; is no part of a repeat rule</source>
        <translation>„%1“ gehört nicht zu einer Wiederholungsregel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the repeat rule gives %1 twice</source>
        <translation>die Wiederholungsregel gibt %1 zweimal an</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the repeat rule&apos;s %1 &quot;%2&quot; is not valid</source>
        <translation>der Wert „%2“ für %1 in der Wiederholungsregel ist ungültig</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the event repeats %1, more often than daily</source>
        <translation>der Termin wiederholt sich öfter als täglich (%1)</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>the repeat rule sets its own times (%1), which this calendar cannot hold</source>
        <translation>die Wiederholungsregel legt eigene Uhrzeiten fest (%1), die dieser Kalender nicht speichern kann</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the repeat rule&apos;s part %1 is not known here</source>
        <translation>der Teil %1 der Wiederholungsregel ist hier unbekannt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the repeat rule gives no FREQ</source>
        <translation>die Wiederholungsregel gibt kein FREQ an</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the repeat rule gives both COUNT and UNTIL</source>
        <translation>die Wiederholungsregel gibt sowohl COUNT als auch UNTIL an</translation>
    </message>
</context>
<context>
    <name>SeriesQuestion</name>
    <message>
        <location filename="../src/ui/calendar/event_editor.cpp" line="+312"/>
        <source>move</source>
        <translation>verschieben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>change</source>
        <translation>ändern</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>copy</source>
        <translation>kopieren</translation>
    </message>
    <message>
        <location filename="../src/ui/calendar/events_menus.cpp" line="+244"/>
        <source>delete</source>
        <translation>löschen</translation>
    </message>
    <message>
        <location filename="../src/ui/calendar/series_question.cpp" line="+16"/>
        <source>&quot;%1&quot; repeats. Which of its occurrences do you want to %2?</source>
        <extracomment>%1 is the event&apos;s description, %2 one of the verbs &quot;move&quot;, &quot;change&quot;, &quot;copy&quot; or &quot;delete&quot; of this context.</extracomment>
        <translation>„%1“ wiederholt sich. Welche Vorkommen möchten Sie %2?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Only this one</source>
        <translation>Nur diesen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This and later ones</source>
        <translation>Diesen und alle späteren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All of them</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <location filename="../src/core/store/store_open.cpp" line="+80"/>
        <source>the settings file cannot be written</source>
        <translation>die Einstellungsdatei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>saved changes wait in &quot;%1-wal&quot;, which cannot be read</source>
        <translation>gespeicherte Änderungen liegen in „%1-wal“, die nicht gelesen werden kann</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>the settings file &quot;%1&quot; is read-only</source>
        <translation>die Einstellungsdatei „%1“ ist schreibgeschützt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>in den Ordner „%1“ kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>the file is not a Chronella settings store</source>
        <translation>die Datei ist kein Einstellungsspeicher von Chronella</translation>
    </message>
    <message>
        <location filename="../src/core/store/store_transactions.cpp" line="+140"/>
        <source>the settings store is not open</source>
        <translation>der Einstellungsspeicher ist nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>ShellFileOperation</name>
    <message numerus="yes">
        <location filename="../src/core/platform/shell_file_operation.cpp" line="+44"/>
        <source>Are you sure you want to delete these %n items?</source>
        <translation>
            <numerusform>Möchten Sie %n Element wirklich löschen?</numerusform>
            <numerusform>Möchten Sie diese %n Elemente wirklich löschen?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you want to delete the folder &quot;%1&quot; and everything in it?</source>
        <translation>Möchten Sie den Ordner „%1“ mit seinem gesamten Inhalt wirklich löschen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Möchten Sie „%1“ wirklich löschen?</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Are you sure you want to move these %n items into &quot;%1&quot;?</source>
        <translation>
            <numerusform>Möchten Sie %n Element wirklich nach „%1“ verschieben?</numerusform>
            <numerusform>Möchten Sie diese %n Elemente wirklich nach „%1“ verschieben?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you want to move &quot;%1&quot; into &quot;%2&quot;?</source>
        <translation>Möchten Sie „%1“ wirklich nach „%2“ verschieben?</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Cannot delete &quot;%1&quot;: it does not exist.</source>
        <translation>„%1“ kann nicht gelöscht werden: Es existiert nicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot move &quot;%1&quot;: it does not exist.</source>
        <translation>„%1“ kann nicht verschoben werden: Es existiert nicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot move &quot;%1&quot;: the folder &quot;%2&quot; does not exist.</source>
        <translation>„%1“ kann nicht verschoben werden: Der Ordner „%2“ existiert nicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot move &quot;%1&quot;: the destination folder is inside it.</source>
        <translation>„%1“ kann nicht verschoben werden: Der Zielordner liegt darin.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot move &quot;%1&quot;: &quot;%2&quot; already holds an item of that name.</source>
        <translation>„%1“ kann nicht verschoben werden: „%2“ enthält bereits ein Element dieses Namens.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>some of it is still there</source>
        <translation>ein Teil davon ist noch vorhanden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot delete &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht gelöscht werden: %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot move &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht verschoben werden: %2.</translation>
    </message>
</context>
<context>
    <name>SnoozeEntries</name>
    <message>
        <location filename="../src/core/alarms/snooze_state.cpp" line="+9"/>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 minutes</source>
        <translation>2 Minuten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3 minutes</source>
        <translation>3 Minuten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 minutes</source>
        <translation>4 Minuten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>5 minutes</source>
        <translation>5 Minuten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>10 minutes</source>
        <translation>10 Minuten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>15 minutes</source>
        <translation>15 Minuten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>20 minutes</source>
        <translation>20 Minuten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>30 minutes</source>
        <translation>30 Minuten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>45 minutes</source>
        <translation>45 Minuten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
</context>
<context>
    <name>SnoozeState</name>
    <message>
        <location line="+21"/>
        <source>Snoozing for %1.</source>
        <translation>Schlummert für %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This alarm is snoozing. Do you want to just hide this alarm?
<byte value="xd"/>
<byte value="xd"/>Clicking the &quot;No&quot; button will disable the snooze timer and cancel this alarm.</source>
        <translation>Dieser Alarm schlummert. Möchten Sie ihn nur ausblenden?
<byte value="xd"/>
<byte value="xd"/>Ein Klick auf „Nein“ beendet das Schlummern und bricht diesen Alarm ab.</translation>
    </message>
    <message>
        <location filename="../src/core/alarms/snooze_state.h" line="+18"/>
        <source>Snooze time is over!</source>
        <translation>Die Schlummerzeit ist vorbei!</translation>
    </message>
</context>
<context>
    <name>SpokenDay</name>
    <message>
        <location filename="../src/core/calendar/spoken_day.cpp" line="+10"/>
        <source>, week %1</source>
        <translation>, Kalenderwoche %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, 1 event</source>
        <translation>, 1 Termin</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>, %n events</source>
        <translation>
            <numerusform>, %n Termin</numerusform>
            <numerusform>, %n Termine</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, holiday: </source>
        <translation>, Feiertag: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, today</source>
        <translation>, heute</translation>
    </message>
</context>
<context>
    <name>StoreOpen</name>
    <message>
        <location filename="../src/core/store/store_open.cpp" line="-154"/>
        <source>the settings store is not open</source>
        <translation>der Einstellungsspeicher ist nicht geöffnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>another program holds the settings store locked</source>
        <translation>ein anderes Programm hält den Einstellungsspeicher gesperrt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the settings store is read-only</source>
        <translation>der Einstellungsspeicher ist schreibgeschützt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the settings file is damaged</source>
        <translation>die Einstellungsdatei ist beschädigt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a disk error (%1)</source>
        <translation>ein Datenträgerfehler (%1)</translation>
    </message>
</context>
<context>
    <name>StoreTransactions</name>
    <message>
        <location filename="../src/core/store/store_transactions.cpp" line="+98"/>
        <source>Chronella could not save your changes to its settings store (%1).</source>
        <translation>Chronella konnte Ihre Änderungen nicht in seinem Einstellungsspeicher speichern (%1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Chronella could not read its settings store (%1). What it shows may be incomplete.</source>
        <translation>Chronella konnte seinen Einstellungsspeicher nicht lesen (%1). Was es anzeigt, ist möglicherweise unvollständig.</translation>
    </message>
</context>
<context>
    <name>SyncModule</name>
    <message>
        <location filename="../src/ui/platform/sync_module.cpp" line="+45"/>
        <source>Calendar synchronisation could not be started.</source>
        <translation>Die Kalendersynchronisation konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calendar synchronisation is not available (%1).</source>
        <translation>Die Kalendersynchronisation ist nicht verfügbar (%1).</translation>
    </message>
</context>
<context>
    <name>SyncService</name>
    <message>
        <location filename="../src/sync/sync_service.cpp" line="+144"/>
        <source>Connected: the calendar is found.</source>
        <translation>Verbunden: Der Kalender wurde gefunden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connected: %1 calendars found; choose one.</source>
        <translation>Verbunden: %1 Kalender gefunden; wählen Sie einen aus.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Nothing is synchronised: no calendar server is set.</source>
        <translation>Nichts synchronisiert: Es ist kein Kalenderserver eingerichtet.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Not synchronised: no password is kept for %1; type it in the Synchronisation window.</source>
        <translation>Nicht synchronisiert: Für %1 ist kein Passwort gespeichert; geben Sie es im Fenster „Synchronisation“ ein.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Task lists not synchronised: %1</source>
        <translation>Aufgabenlisten nicht synchronisiert: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Not synchronised (%1): %2</source>
        <translation>Nicht synchronisiert (%1): %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Type the address of your calendar server first.</source>
        <translation>Geben Sie zuerst die Adresse Ihres Kalenderservers ein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No password is kept for %1: type it and test the connection first.</source>
        <translation>Für %1 ist kein Passwort gespeichert: Geben Sie es ein und testen Sie zuerst die Verbindung.</translation>
    </message>
    <message numerus="yes">
        <location line="+29"/>
        <source>%n task collection found.</source>
        <translation>
            <numerusform>%n Aufgabensammlung gefunden.</numerusform>
            <numerusform>%n Aufgabensammlungen gefunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n task collections found.</source>
        <translation>
            <numerusform>%n Aufgabensammlung gefunden.</numerusform>
            <numerusform>%n Aufgabensammlungen gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The server shows no calendar home to make a task collection in.</source>
        <translation>Der Server nennt keinen Kalenderbereich, in dem eine Aufgabensammlung angelegt werden kann.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The task collection could not be made: %1</source>
        <translation>Die Aufgabensammlung konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The task collection &quot;%1&quot; is made.</source>
        <translation>Die Aufgabensammlung „%1“ ist angelegt.</translation>
    </message>
</context>
<context>
    <name>SyncSession</name>
    <message>
        <location filename="../src/sync/sync_session.cpp" line="+57"/>
        <source>The server holds %1 calendars: choose one in the Synchronisation window.</source>
        <translation>Der Server enthält %1 Kalender: Wählen Sie im Fenster „Synchronisation“ einen aus.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The calendar could not be read: %1</source>
        <translation>Der Kalender konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+184"/>
        <location line="+112"/>
        <source>The synchronisation state could not be saved: %1</source>
        <translation>Der Synchronisationsstand konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <location line="-220"/>
        <source>The server&apos;s list of changes could not be read: %1</source>
        <translation>Die Änderungsliste des Servers konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The server&apos;s events could not be read: %1</source>
        <translation>Die Termine des Servers konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+187"/>
        <source>The server&apos;s changes could not be saved: %1</source>
        <translation>Die Änderungen des Servers konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>the server took it but shows no version of it</source>
        <translation>der Server hat ihn angenommen, zeigt aber keine Fassung davon</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>The synchronisation with %1 was stopped after %2: the server answers too slowly. What arrived is kept; the next run goes on from there.</source>
        <translation>Die Synchronisation mit %1 wurde nach %2 abgebrochen: Der Server antwortet zu langsam. Was angekommen ist, bleibt erhalten; der nächste Durchlauf macht dort weiter.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Synchronised %1: %2 sent, %3 received, %4</source>
        <translation>Synchronisiert um %1: %2 gesendet, %3 empfangen, %4</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 conflict</source>
        <translation>1 Konflikt</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n conflicts</source>
        <translation>
            <numerusform>%n Konflikt</numerusform>
            <numerusform>%n Konflikte</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 not taken (unreadable, or of a kind the calendar cannot keep)</source>
        <translation>, %1 nicht übernommen (unlesbar oder von einer Art, die der Kalender nicht aufnehmen kann)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 not sent (the server refused: %2)</source>
        <translation>, %1 nicht gesendet (vom Server abgelehnt: %2)</translation>
    </message>
</context>
<context>
    <name>SyncSettings</name>
    <message>
        <location filename="../src/core/sync/sync_settings.cpp" line="+91"/>
        <source>%1 is not a server address such as https://example.org/dav/.</source>
        <translation>%1 ist keine Serveradresse wie https://example.org/dav/.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The address %1 holds a user name or password, which would be kept readable: remove them from it and give the user name and password in their own boxes (chronella-cli: --user NAME --password-file FILE).</source>
        <translation>Die Adresse %1 enthält einen Benutzernamen oder ein Passwort, die so lesbar gespeichert würden: Entfernen Sie sie daraus und tragen Sie Benutzername und Passwort in ihre eigenen Felder ein (chronella-cli: --user NAME --password-file FILE).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not an http:// or https:// address.</source>
        <translation>%1 ist keine http://- oder https://-Adresse.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Plain http:// to %1 would send your password and calendar readable by anyone on the network between; use https://.</source>
        <translation>Einfaches http:// zu %1 würde Ihr Passwort und Ihren Kalender für jeden im Netz dazwischen lesbar übertragen; verwenden Sie https://.</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <location filename="../src/ui/platform/system_printer.cpp" line="+14"/>
        <source>The list could not be printed: printing is not available (%1).</source>
        <translation>Die Liste konnte nicht gedruckt werden: Drucken ist nicht verfügbar (%1).</translation>
    </message>
</context>
<context>
    <name>TClass_Chronella</name>
    <message>
        <location filename="../src/app/main_form.cpp" line="+91"/>
        <source>&amp;About Chronella</source>
        <translation>Über &amp;Chronella</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Events Calendar</source>
        <translation>&amp;Terminkalender</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New Event...</source>
        <translation>&amp;Neuer Termin...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Upcoming</source>
        <translation>&amp;Demnächst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;ynchronise Now</source>
        <translation>&amp;Jetzt synchronisieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A&amp;larm Manager</source>
        <translation>&amp;Alarmverwaltung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Task Lists</source>
        <translation>Aufgaben&amp;listen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>TaskFolders</name>
    <message>
        <location filename="../src/core/tasks/task_folders.h" line="+22"/>
        <source>Unable to rename the selected list.</source>
        <translation>Die ausgewählte Liste kann nicht umbenannt werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to rename the selected folder.</source>
        <translation>Der ausgewählte Ordner kann nicht umbenannt werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You may not delete this folder.</source>
        <translation>Diesen Ordner dürfen Sie nicht löschen.</translation>
    </message>
</context>
<context>
    <name>TaskListLinks</name>
    <message>
        <location filename="../src/ui/sync/task_list_links.cpp" line="+24"/>
        <source>Task lists</source>
        <translation>Aufgabenlisten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Find Task Collections</source>
        <translation>Aufgabensammlungen s&amp;uchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make a Collection for the &amp;List</source>
        <translation>Sammlung für die &amp;Liste anlegen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Task list</source>
        <translation>Aufgabenliste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Synchronised with</source>
        <translation>Synchronisiert mit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Task collection of the selected list</source>
        <translation>Aufgabensammlung der gewählten Liste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Task c&amp;ollection:</source>
        <translation>Auf&amp;gabensammlung:</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+45"/>
        <source>Not synchronised</source>
        <translation>Nicht synchronisiert</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The task list %1 could not be linked: %2</source>
        <translation>Die Aufgabenliste %1 konnte nicht verknüpft werden: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Looking for task collections...</source>
        <translation>Aufgabensammlungen werden gesucht...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Making a task collection for %1...</source>
        <translation>Aufgabensammlung für %1 wird angelegt...</translation>
    </message>
</context>
<context>
    <name>TaskListView</name>
    <message>
        <location filename="../src/ui/tasks/task_list_view.cpp" line="+23"/>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
</context>
<context>
    <name>TaskPanel</name>
    <message>
        <location filename="../src/ui/tasks/task_panel.cpp" line="+38"/>
        <source>&lt;-Back</source>
        <translation>&lt;-Zurück</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Priority:</source>
        <translation>&amp;Priorität:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Task:</source>
        <translation>&amp;Aufgabe:</translation>
    </message>
</context>
<context>
    <name>TaskPrint</name>
    <message>
        <location filename="../src/core/print/task_print.cpp" line="+40"/>
        <location line="+1"/>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
</context>
<context>
    <name>TaskRowsModel</name>
    <message>
        <location filename="../src/ui/tasks/task_rows_model.cpp" line="+115"/>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
</context>
<context>
    <name>TaskSyncSession</name>
    <message>
        <location filename="../src/sync/task_sync_session.cpp" line="+59"/>
        <source>its task collection %1 is not on the calendar server %2</source>
        <translation>ihre Aufgabensammlung %1 ist nicht auf dem Kalenderserver %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+146"/>
        <location line="+71"/>
        <source>The synchronisation state could not be saved: %1</source>
        <translation>Der Synchronisationsstand konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <location line="-215"/>
        <source>%1 is no longer synchronised: the list was deleted</source>
        <translation>%1 wird nicht mehr synchronisiert: Die Liste wurde gelöscht</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>the server&apos;s list of to-dos could not be read: %1</source>
        <translation>die Aufgabenübersicht des Servers konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>its task collection %1 is not on the server any more</source>
        <translation>ihre Aufgabensammlung %1 ist nicht mehr auf dem Server</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>the server&apos;s to-dos could not be read: %1</source>
        <translation>die Aufgaben des Servers konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>it changed while it was being synchronised</source>
        <translation>sie wurde während der Synchronisation geändert</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>Task lists: %1 sent, %2 received, %n conflict</source>
        <translation>
            <numerusform>Aufgabenlisten: %1 gesendet, %2 empfangen, %n Konflikt</numerusform>
            <numerusform>Aufgabenlisten: %1 gesendet, %2 empfangen, %n Konflikte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Task lists: %1 sent, %2 received, %n conflicts</source>
        <translation>
            <numerusform>Aufgabenlisten: %1 gesendet, %2 empfangen, %n Konflikt</numerusform>
            <numerusform>Aufgabenlisten: %1 gesendet, %2 empfangen, %n Konflikte</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>; not synchronised: %1</source>
        <translation>; nicht synchronisiert: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; %1 not sent (the server refused: %2)</source>
        <translation>; %1 nicht gesendet (vom Server abgelehnt: %2)</translation>
    </message>
</context>
<context>
    <name>Tfrm_About</name>
    <message>
        <location filename="../src/ui/help/about_box.cpp" line="+35"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>personal organizer</source>
        <translation>persönlicher Organizer</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>On the Web:</source>
        <translation>Im Web:</translation>
    </message>
</context>
<context>
    <name>Tfrm_Alarm</name>
    <message>
        <location filename="../src/ui/alarms/alarm_window.cpp" line="+36"/>
        <source>&lt;- Snooze</source>
        <translation>&lt;- Schlummern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silence</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Snooze time</source>
        <translation>Schlummerzeit</translation>
    </message>
</context>
<context>
    <name>Tfrm_Alarms</name>
    <message>
        <location filename="../src/ui/alarms/alarms_window.cpp" line="+64"/>
        <source>Create Alarm</source>
        <translation>Alarm erstellen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+288"/>
        <location line="+8"/>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location line="-295"/>
        <source>Daily Alarm</source>
        <translation>Täglicher Alarm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+69"/>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Zones</source>
        <translation>Zeitzonen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Task Lists</source>
        <translation>Aufgabenlisten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alarm Manager</source>
        <translation>Alarmverwaltung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Quick Pick:</source>
        <translation>Schnellwahl:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm Sound:</source>
        <translation>Alarmton:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quick Pick</source>
        <translation>Schnellwahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choosing a time from now creates an alarm at once</source>
        <translation>Die Wahl einer Zeit ab jetzt erstellt sofort einen Alarm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sounds</source>
        <translation>Töne</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alarm Sound</source>
        <translation>Alarmton</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Active &amp;Alarms:</source>
        <translation>Aktive &amp;Alarme:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>Tfrm_CalPrefs</name>
    <message>
        <location filename="../src/ui/calendar/cal_prefs_window.cpp" line="+47"/>
        <location line="+1"/>
        <source>Color...</source>
        <translation>Farbe...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Holidays</source>
        <translation>Feiertage anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calendar Preferences</source>
        <translation>Kalendereinstellungen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Weekday Background Color:</source>
        <translation>Hintergrundfarbe Wochentage:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Weekend Background Color:</source>
        <translation>Hintergrundfarbe Wochenende:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day Numbers Color:</source>
        <translation>Farbe der Tageszahlen:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Holiday Numbers Color:</source>
        <translation>Farbe der Feiertagszahlen:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The locale&apos;s (%1)</source>
        <translation>Wie im Gebietsschema (%1)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Week starts on:</source>
        <translation>&amp;Woche beginnt am:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Show week &amp;numbers</source>
        <translation>&amp;Kalenderwochen anzeigen</translation>
    </message>
</context>
<context>
    <name>Tfrm_ChnPrefs</name>
    <message>
        <location filename="../src/app/prefs_window.cpp" line="+29"/>
        <source>Start Chronella when I log in</source>
        <translation>Chronella bei der Anmeldung starten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show alarms and reminders as desktop notifications</source>
        <translation>Alarme und Erinnerungen als Desktop-Benachrichtigungen anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Chronella Preferences</source>
        <translation>Chronella-Einstellungen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Events Calendar</source>
        <translation>Terminkalender</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alarm Manager</source>
        <translation>Alarmverwaltung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Task Lists</source>
        <translation>Aufgabenlisten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tray Icon</source>
        <translation>Symbol im Infobereich</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Window to open when double clicking Tray Icon:</source>
        <translation>Fenster beim Doppelklick auf das Symbol im Infobereich:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Startup Windows</source>
        <translation>Fenster beim Start</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Windows to open when &quot;Chronella&quot; launches:</source>
        <translation>Beim Start von „Chronella“ zu öffnende Fenster:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Window to open when double clicking the tray icon</source>
        <translation>Fenster beim Doppelklick auf das Symbol im Infobereich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows to open when Chronella launches</source>
        <translation>Beim Start von Chronella zu öffnende Fenster</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time &amp;server:</source>
        <translation>&amp;Zeitserver:</translation>
    </message>
</context>
<context>
    <name>Tfrm_EventPrint</name>
    <message>
        <location filename="../src/ui/calendar/event_print_window.cpp" line="+58"/>
        <source>Events</source>
        <translation>Termine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Include Holidays</source>
        <translation>Feiertage einbeziehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print Event Options</source>
        <translation>Druckoptionen für Termine</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This Day Only</source>
        <translation>Nur dieser Tag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This Week Only</source>
        <translation>Nur diese Woche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This Month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This Month as a Grid</source>
        <translation>Dieser Monat als Raster</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>The month could not be printed. </source>
        <translation>Der Monat konnte nicht gedruckt werden. </translation>
    </message>
</context>
<context>
    <name>Tfrm_Events</name>
    <message>
        <location filename="../src/ui/calendar/events_ical.cpp" line="+19"/>
        <source>Enter name for new iCalendar File</source>
        <translation>Namen der neuen iCalendar-Datei eingeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iCalendar File (*.ics)</source>
        <translation>iCalendar-Datei (*.ics)</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../src/ui/calendar/events_menus.cpp" line="+120"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>iCalendar Files (*.ics)</source>
        <translation>iCalendar-Dateien (*.ics)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Importing %1...</source>
        <translation>%1 wird importiert...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import iCalendar File</source>
        <translation>iCalendar-Datei importieren</translation>
    </message>
    <message>
        <location filename="../src/ui/calendar/events_menus.cpp" line="-304"/>
        <source>&amp;Calendar</source>
        <translation>&amp;Kalender</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Calendar Preferences</source>
        <translation>&amp;Kalendereinstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Holiday Editor</source>
        <translation>&amp;Feiertagseditor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find Events...</source>
        <translation>Termine &amp;suchen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Print List of Events...</source>
        <translation>Terminliste &amp;drucken...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save Calendar Events</source>
        <translation>Kalendertermine s&amp;peichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Import Calendar Events...</source>
        <translation>Kalendertermine &amp;importieren...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export iCalendar File...</source>
        <translation>iCalendar-Datei &amp;exportieren...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Imp&amp;ort iCalendar File...</source>
        <translation>iCalendar-Datei imp&amp;ortieren...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Delete All Calendar Events</source>
        <translation>&amp;Alle Kalendertermine löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit Chronella</source>
        <translation>&amp;Chronella beenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Alarm Manager</source>
        <translation>&amp;Alarmverwaltung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Task Lists</source>
        <translation>Aufgaben&amp;listen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Upcoming</source>
        <translation>&amp;Demnächst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Synchronisation...</source>
        <translation>&amp;Synchronisation...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Float Events Calendar Window</source>
        <translation>Terminkalender im &amp;Vordergrund halten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chronella &amp;Help</source>
        <translation>Chronella-&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About Chronella</source>
        <translation>Über &amp;Chronella</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>&amp;New Event...</source>
        <translation>&amp;Neuer Termin...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remove Day&apos;s Icon</source>
        <translation>Tagessymbol &amp;entfernen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Create &amp;Alarm to remind me of this event...</source>
        <translation>&amp;Alarm zur Erinnerung an diesen Termin erstellen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>Bearb&amp;eiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Move &amp;To</source>
        <translation>&amp;Verschieben nach</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy To</source>
        <translation>&amp;Kopieren nach</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Holiday - </source>
        <translation>Feiertag - </translation>
    </message>
    <message>
        <location line="+145"/>
        <source>%1 already exists. Do you want to overwrite it?</source>
        <translation>%1 existiert bereits. Möchten Sie die Datei überschreiben?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter name for new Calendar Events File</source>
        <translation>Namen der neuen Kalendertermin-Datei eingeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calendar File (*.kal)</source>
        <translation>Kalenderdatei (*.kal)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This will overwrite any matching Calendar events.
<byte value="xd"/>
<byte value="xd"/>To continue, click Yes below, and select the Calendar file you wish to import.</source>
        <translation>Dabei werden alle übereinstimmenden Kalendertermine überschrieben.
<byte value="xd"/>
<byte value="xd"/>Klicken Sie zum Fortfahren unten auf „Ja“ und wählen Sie die Kalenderdatei aus, die Sie importieren möchten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calendar Files (*.kal)</source>
        <translation>Kalenderdateien (*.kal)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Delete all Calendar Events? Click Yes to confirm.</source>
        <translation>Alle Kalendertermine löschen? Klicken Sie zur Bestätigung auf „Ja“.</translation>
    </message>
    <message>
        <location filename="../src/ui/calendar/events_window.cpp" line="+64"/>
        <source>Previous day</source>
        <translation>Vorheriger Tag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next day</source>
        <translation>Nächster Tag</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+254"/>
        <source>Custom</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <location line="-254"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Events Calendar</source>
        <translation>Terminkalender</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Events of the selected day</source>
        <translation>Termine des ausgewählten Tages</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter edits the selected event; the list&apos;s menu creates an alarm for it</source>
        <translation>Die Eingabetaste bearbeitet den ausgewählten Termin; das Menü der Liste erstellt einen Alarm dafür</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+258"/>
        <source>&lt;-Back</source>
        <translation>&lt;-Zurück</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>The events of %1 were changed elsewhere meanwhile. The list shows them as they are now; please make your change again.</source>
        <translation>Die Termine von %1 wurden inzwischen an anderer Stelle geändert. Die Liste zeigt sie so, wie sie jetzt sind; bitte nehmen Sie Ihre Änderung erneut vor.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Nothing selected to edit!</source>
        <translation>Nichts zum Bearbeiten ausgewählt!</translation>
    </message>
</context>
<context>
    <name>Tfrm_Holidays</name>
    <message>
        <location filename="../src/ui/holidays/holidays_window.cpp" line="+38"/>
        <source>Previous year</source>
        <translation>Vorheriges Jahr</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next year</source>
        <translation>Nächstes Jahr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import...</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Holiday Editor</source>
        <translation>Feiertagseditor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Holiday</source>
        <translation>Feiertag</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <source>Every Year</source>
        <translation>Jedes Jahr</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Holidays of the year</source>
        <translation>Feiertage des Jahres</translation>
    </message>
</context>
<context>
    <name>Tfrm_ImportHolidays</name>
    <message>
        <location filename="../src/ui/holidays/import_holidays_dialog.cpp" line="+36"/>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import Holidays</source>
        <translation>Feiertage importieren</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;iCalendar file:</source>
        <translation>&amp;iCalendar-Datei:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;From year:</source>
        <translation>&amp;Von Jahr:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;To year:</source>
        <translation>&amp;Bis Jahr:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>iCalendar file</source>
        <translation>iCalendar-Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>From year</source>
        <translation>Von Jahr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To year</source>
        <translation>Bis Jahr</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>iCalendar Files (*.ics)</source>
        <translation>iCalendar-Dateien (*.ics)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>You must choose an iCalendar file first!</source>
        <translation>Sie müssen zuerst eine iCalendar-Datei auswählen!</translation>
    </message>
</context>
<context>
    <name>Tfrm_MissedAlarms</name>
    <message>
        <location filename="../src/ui/alarms/missed_alarms_window.cpp" line="+37"/>
        <source>Dismiss All</source>
        <translation>Alle verwerfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Missed Alarms</source>
        <translation>Verpasste Alarme</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missed alarms</source>
        <translation>Verpasste Alarme</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>1 alarm came due while Chronella could not ring. Double-click one, or press Enter, to open it.</source>
        <translation>1 Alarm wurde fällig, während Chronella nicht klingeln konnte. Doppelklicken Sie darauf oder drücken Sie die Eingabetaste, um ihn zu öffnen.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n alarms came due while Chronella could not ring. Double-click one, or press Enter, to open it.</source>
        <translation>
            <numerusform>%n Alarm wurde fällig, während Chronella nicht klingeln konnte. Doppelklicken Sie darauf oder drücken Sie die Eingabetaste, um ihn zu öffnen.</numerusform>
            <numerusform>%n Alarme wurden fällig, während Chronella nicht klingeln konnte. Doppelklicken Sie auf einen oder drücken Sie die Eingabetaste, um ihn zu öffnen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tfrm_NewEvent</name>
    <message>
        <location filename="../src/ui/calendar/event_editor.cpp" line="-281"/>
        <source>Day Before</source>
        <translation>Einen Tag vorher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Week Before</source>
        <translation>Eine Woche vorher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Weeks Before</source>
        <translation>2 Wochen vorher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month Before</source>
        <translation>Einen Monat vorher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Event</source>
        <translation>Termin</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Frequency</source>
        <translation>Häufigkeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This Day Only</source>
        <translation>Nur an diesem Tag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Location:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Icon:</source>
        <translation>Symbol:</translation>
    </message>
    <message>
        <location line="+233"/>
        <source>You already have an event for this date and time. Do you want to replace it?</source>
        <translation>Sie haben bereits einen Termin zu diesem Datum und dieser Uhrzeit. Möchten Sie ihn ersetzen?</translation>
    </message>
</context>
<context>
    <name>Tfrm_NewHoliday</name>
    <message>
        <location filename="../src/ui/holidays/new_holiday_dialog.cpp" line="+22"/>
        <source>&amp;Every year</source>
        <translation>&amp;Jedes Jahr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add New Holiday</source>
        <translation>Neuen Feiertag hinzufügen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Holiday:</source>
        <translation>Feiertag:</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>You must enter a description first!</source>
        <translation>Sie müssen zuerst eine Beschreibung eingeben!</translation>
    </message>
</context>
<context>
    <name>Tfrm_Reminder</name>
    <message>
        <location filename="../src/ui/alarms/reminder_window.cpp" line="+46"/>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The reminder&apos;s month</source>
        <translation>Der Monat der Erinnerung</translation>
    </message>
</context>
<context>
    <name>Tfrm_Sync</name>
    <message>
        <location filename="../src/ui/sync/sync_window.cpp" line="+28"/>
        <source>Automatic synchronisation waits until the password is corrected.</source>
        <translation>Die automatische Synchronisation wartet, bis das Passwort berichtigt ist.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No keyring can keep it: the password is kept in memory until Chronella ends.</source>
        <translation>Kein Schlüsselbund kann es aufnehmen: Das Passwort bleibt bis zum Ende von Chronella im Speicher.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Test Connection</source>
        <translation>Verbindung &amp;testen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Synchronise Now</source>
        <translation>&amp;Jetzt synchronisieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Synchronisation</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose one of the calendars found</source>
        <translation>Einen der gefundenen Kalender auswählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> minutes</source>
        <translation> Minuten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only when asked</source>
        <translation>Nur auf Anforderung</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Last synchronisation</source>
        <translation>Letzte Synchronisation</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Server &amp;address:</source>
        <translation>&amp;Serveradresse:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Calendar:</source>
        <translation>&amp;Kalender:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Synchronise &amp;every:</source>
        <translation>Synchronisieren &amp;alle:</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+137"/>
        <source>Synchronising...</source>
        <translation>Wird synchronisiert...</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Type the address of your calendar server first.</source>
        <translation>Geben Sie zuerst die Adresse Ihres Kalenderservers ein.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The synchronisation settings could not be saved: %1</source>
        <translation>Die Synchronisationseinstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A password is kept; type to replace it</source>
        <translation>Ein Passwort ist gespeichert; zum Ersetzen tippen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No password is kept</source>
        <translation>Kein Passwort gespeichert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Asking your desktop&apos;s keyring...</source>
        <translation>Schlüsselbund der Arbeitsumgebung wird gefragt...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The password is kept in your desktop&apos;s keyring.</source>
        <translation>Das Passwort wird im Schlüsselbund Ihrer Arbeitsumgebung aufbewahrt.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Testing the connection...</source>
        <translation>Verbindung wird getestet...</translation>
    </message>
</context>
<context>
    <name>Tfrm_Task</name>
    <message>
        <location filename="../src/ui/tasks/task_window.cpp" line="+43"/>
        <source>You currently do not have a Task List selected.
<byte value="xd"/> Would you like to create a new Task List?</source>
        <translation>Zurzeit ist keine Aufgabenliste ausgewählt.
<byte value="xd"/> Möchten Sie eine neue Aufgabenliste anlegen?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Previous task list</source>
        <translation>Vorherige Aufgabenliste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next task list</source>
        <translation>Nächste Aufgabenliste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Task Lists</source>
        <translation>Aufgabenlisten</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Task folders</source>
        <translation>Aufgabenordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folders and their task lists; Enter opens the selected list</source>
        <translation>Ordner und ihre Aufgabenlisten; die Eingabetaste öffnet die ausgewählte Liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The tasks of the open list; Enter edits the selected task</source>
        <translation>Die Aufgaben der geöffneten Liste; die Eingabetaste bearbeitet die ausgewählte Aufgabe</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Close the Task Lists and lose the changes to %1?</source>
        <translation>Die Aufgabenlisten schließen und die Änderungen an %1 verwerfen?</translation>
    </message>
    <message>
        <location filename="../src/ui/tasks/task_window_tree.cpp" line="+27"/>
        <source>This Folder may not be renamed.</source>
        <translation>Dieser Ordner darf nicht umbenannt werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No list selected!</source>
        <translation>Keine Liste ausgewählt!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You may not drop an item here.</source>
        <translation>Hier können Sie nichts ablegen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Folder</source>
        <translation>&amp;Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+8"/>
        <location line="+25"/>
        <location line="+11"/>
        <source>&amp;Edit</source>
        <translation>Bearb&amp;eiten</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+8"/>
        <location line="+24"/>
        <location line="+12"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;List</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Print List</source>
        <translation>Liste &amp;drucken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Events Calendar</source>
        <translation>&amp;Terminkalender</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Alarm Manager</source>
        <translation>&amp;Alarmverwaltung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Float Task List Window</source>
        <translation>Aufgabenlisten im &amp;Vordergrund halten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chronella &amp;Help</source>
        <translation>Chronella-&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About Chronella</source>
        <translation>Über &amp;Chronella</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New &amp;Folder</source>
        <translation>Neuer &amp;Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Task &amp;List</source>
        <translation>Neue Aufgabenl&amp;iste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New &amp;Task...</source>
        <translation>Neue &amp;Aufgabe...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Create &amp;Alarm to remind me of this task...</source>
        <translation>&amp;Alarm zur Erinnerung an diese Aufgabe erstellen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;New Task...</source>
        <translation>&amp;Neue Aufgabe...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Move &amp;To</source>
        <translation>&amp;Verschieben nach</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy To</source>
        <translation>&amp;Kopieren nach</translation>
    </message>
</context>
<context>
    <name>Tfrm_Upcoming</name>
    <message>
        <location filename="../src/ui/calendar/upcoming_window.cpp" line="+38"/>
        <source>&amp;Show in Calendar</source>
        <translation>&amp;Im Kalender zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Upcoming</source>
        <translation>Demnächst</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upcoming events and alarms</source>
        <translation>Anstehende Termine und Alarme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter shows the selected day in the Events Calendar</source>
        <translation>Die Eingabetaste zeigt den ausgewählten Tag im Terminkalender</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Nothing is due from now to %1.</source>
        <translation>Von jetzt bis %1 steht nichts an.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The first %1 &amp;things due from now on:</source>
        <translation>Die nächsten %1 &amp;anstehenden Einträge:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Due from now to %1:</source>
        <translation>&amp;Anstehend von jetzt bis %1:</translation>
    </message>
</context>
<context>
    <name>Tfrm_Zones</name>
    <message>
        <location filename="../src/ui/alarms/zones_window.cpp" line="+39"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Time Zones</source>
        <translation>Zeitzonen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Current Time</source>
        <translation>Aktuelle Uhrzeit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time zones</source>
        <translation>Zeitzonen</translation>
    </message>
</context>
<context>
    <name>TimeClient</name>
    <message>
        <location filename="../src/core/alarms/time_client.cpp" line="+144"/>
        <source>No time server is set.</source>
        <translation>Es ist kein Zeitserver eingestellt.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+48"/>
        <source>The time server &quot;%1&quot; could not be found.</source>
        <translation>Der Zeitserver „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+47"/>
        <location line="+45"/>
        <source>The time server &quot;%1&quot; could not be reached: %2.</source>
        <translation>Der Zeitserver „%1“ ist nicht erreichbar: %2.</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>The time server &quot;%1&quot; refused the connection.</source>
        <translation>Der Zeitserver „%1“ hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>The time server &quot;%1&quot; closed the connection without sending the time.</source>
        <translation>Der Zeitserver „%1“ hat die Verbindung getrennt, ohne die Uhrzeit zu senden.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The time server &quot;%1&quot; sent no time within %2 ms.</source>
        <translation>Der Zeitserver „%1“ hat innerhalb von %2 ms keine Uhrzeit gesendet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No connection to the time server &quot;%1&quot; within %2 ms.</source>
        <translation>Innerhalb von %2 ms keine Verbindung zum Zeitserver „%1“.</translation>
    </message>
</context>
<context>
    <name>TimeServer</name>
    <message>
        <location filename="../src/core/alarms/time_server.h" line="+16"/>
        <source>This feature will synchronize your system clock with the U.S. Naval Observatory network time server. Do you want to continue?</source>
        <translation>Diese Funktion synchronisiert Ihre Systemuhr mit dem Netzwerk-Zeitserver des U.S. Naval Observatory. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to connect to server. Try again later.</source>
        <translation>Keine Verbindung zum Server möglich. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The time server&apos;s answer could not be read.</source>
        <translation>Die Antwort des Zeitservers war nicht lesbar.</translation>
    </message>
    <message>
        <location filename="../src/core/alarms/time_server.cpp" line="+32"/>
        <source>This feature will synchronize your system clock with the network time server %1?</source>
        <translation>Möchten Sie Ihre Systemuhr mit dem Netzwerk-Zeitserver %1 synchronisieren?</translation>
    </message>
</context>
<context>
    <name>TimedateClockSetter</name>
    <message>
        <location filename="../src/ui/platform/timedate_clock_setter.cpp" line="+29"/>
        <source>the system&apos;s date and time service (%1) is not available</source>
        <translation>der Datums- und Uhrzeitdienst des Systems (%1) ist nicht verfügbar</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>there is no system bus to reach the system&apos;s date and time service</source>
        <translation>es gibt keinen Systembus, über den der Datums- und Uhrzeitdienst des Systems erreichbar wäre</translation>
    </message>
</context>
<context>
    <name>TraySync</name>
    <message>
        <location filename="../src/app/tray_sync.cpp" line="+57"/>
        <source>Your calendar is not synchronised automatically. %1</source>
        <translation>Ihr Kalender wird nicht automatisch synchronisiert. %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Synchronising...</source>
        <translation>Wird synchronisiert...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Calendar synchronisation</source>
        <translation>Kalendersynchronisation</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The password for your calendar server:</source>
        <translation>Das Passwort für Ihren Kalenderserver:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The password for %1 on your calendar server:</source>
        <translation>Das Passwort für %1 auf Ihrem Kalenderserver:</translation>
    </message>
</context>
<context>
    <name>UpcomingKindWord</name>
    <message>
        <location filename="../src/core/calendar/upcoming.cpp" line="+128"/>
        <source>alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>daily alarm</source>
        <translation>täglicher Alarm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>once</source>
        <translation>einmalig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>weekly</source>
        <translation>wöchentlich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>monthly</source>
        <translation>monatlich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>yearly</source>
        <translation>jährlich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>repeating</source>
        <translation>wiederkehrend</translation>
    </message>
</context>
<context>
    <name>UploadAnswer</name>
    <message>
        <location filename="../src/core/sync/upload_answer.cpp" line="+26"/>
        <source>an answer without a status</source>
        <translation>eine Antwort ohne Status</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>its answer could not be read: %1</source>
        <translation>seine Antwort war nicht lesbar: %1</translation>
    </message>
</context>
</TS>
