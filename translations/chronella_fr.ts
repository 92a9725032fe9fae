<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AlarmStore</name>
    <message>
        <location filename="../src/core/alarms/alarm_store.cpp" line="+158"/>
        <source>Saved the daily alarm at %1.</source>
        <translation>Alarme quotidienne de %1 enregistrée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saved the alarm at %1 on %2, which has already passed: it rings now as missed.</source>
        <translation>Alarme du %2 à %1 enregistrée, mais cette heure est déjà passée&#xa0;: elle sonne maintenant comme manquée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved the alarm at %1 on %2.</source>
        <translation>Alarme du %2 à %1 enregistrée.</translation>
    </message>
    <message>
        <location filename="../src/core/alarms/alarm_store.h" line="+70"/>
        <source>This alarm is no longer set: it has gone off, or it was deleted elsewhere.</source>
        <translation>Cette alarme n&apos;est plus programmée&#xa0;: elle a déjà sonné, ou elle a été supprimée ailleurs.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>You already have an alarm set for the selected date and time.</source>
        <translation>Vous avez déjà une alarme programmée à la date et à l&apos;heure choisies.</translation>
    </message>
</context>
<context>
    <name>AlarmTick</name>
    <message>
        <location filename="../src/core/alarms/alarm_tick.h" line="+33"/>
        <source>The Following Alarm has Expired:</source>
        <translation>L&apos;alarme suivante a expiré&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/core/alarms/alarm_tick.cpp" line="+26"/>
        <source>The Following Alarm Expired at %1 %2:</source>
        <translation>L&apos;alarme suivante a expiré le %1 à %2&#xa0;:</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <location filename="../src/core/platform/atomic_file.cpp" line="+191"/>
        <source>%1 is not a file but a device or pipe.</source>
        <translation>%1 n&apos;est pas un fichier, mais un périphérique ou un tube.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file %1 is write protected.</source>
        <translation>Le fichier %1 est protégé en écriture.</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <location filename="../src/core/platform/autostart.cpp" line="+121"/>
        <source>The folder %1 could not be made: %2</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>The file %1 is write protected.</source>
        <translation>Le fichier %1 est protégé en écriture.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Chronella could not be set to start when you log in. </source>
        <translation>Chronella n&apos;a pas pu être configuré pour démarrer à l&apos;ouverture de session. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chronella could not be kept from starting when you log in. </source>
        <translation>Le démarrage de Chronella à l&apos;ouverture de session n&apos;a pas pu être désactivé. </translation>
    </message>
</context>
<context>
    <name>CalDavConnection</name>
    <message>
        <location filename="../src/sync/caldav_connection.cpp" line="+56"/>
        <source>The server %1 refused the user name or password.</source>
        <translation>Le serveur %1 a refusé le nom d&apos;utilisateur ou le mot de passe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server %1 does not let this user use %2.</source>
        <translation>Le serveur %1 n&apos;autorise pas cet utilisateur à accéder à %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server %1 has nothing at %2.</source>
        <translation>Le serveur %1 n&apos;a rien à l&apos;adresse %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server %1 failed (HTTP %2); try again later.</source>
        <translation>Le serveur %1 a échoué (HTTP %2)&#xa0;; réessayez plus tard.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The server %1 answered HTTP %2 for %3.</source>
        <translation>Le serveur %1 a répondu HTTP %2 pour %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The server %1 named %2, another server; nothing was sent there, so that your password goes to no other server.</source>
        <translation>Le serveur %1 a indiqué %2, un autre serveur&#xa0;; rien n&apos;y a été envoyé, afin que votre mot de passe ne parte vers aucun autre serveur.</translation>
    </message>
    <message>
        <location line="+159"/>
        <source>The server %1 sent more than %2 MB for %3, more than a calendar answer or event may hold; nothing of it was used.</source>
        <translation>Le serveur %1 a envoyé plus de %2 Mo pour %3, plus que ne peut en contenir une réponse de calendrier ou un événement&#xa0;; rien n&apos;en a été utilisé.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The server %1 did not finish answering for %2 within %3; try again later.</source>
        <translation>Le serveur %1 n&apos;a pas terminé sa réponse pour %2 en moins de %3&#xa0;; réessayez plus tard.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The connection to %1 was refused as unsafe: %2</source>
        <translation>La connexion à %1 a été refusée, car elle n&apos;est pas sûre&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server %1 could not be reached: %2</source>
        <translation>Le serveur %1 est injoignable&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server %1 sent %2 on to %3, which is not followed: give the calendar&apos;s new address, or test the connection again to find it.</source>
        <translation>Le serveur %1 a redirigé %2 vers %3, ce qui n&apos;est pas suivi&#xa0;: indiquez la nouvelle adresse du calendrier, ou testez de nouveau la connexion pour la trouver.</translation>
    </message>
</context>
<context>
    <name>CalendarBackup</name>
    <message>
        <location filename="../src/core/files/calendar_backup.cpp" line="+51"/>
        <source>The folder %1 could not be made.</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>All Calendar Events were deleted. A copy of them was saved to %1; to get them back, import that file with Import Calendar Events.</source>
        <translation>Tous les événements du calendrier ont été supprimés. Une copie en a été enregistrée dans %1&#xa0;; pour les récupérer, importez ce fichier avec Importer des événements de calendrier.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The calendar could not be backed up to %1. Nothing was deleted. %2</source>
        <translation>Le calendrier n&apos;a pas pu être sauvegardé dans %1. Rien n&apos;a été supprimé. %2</translation>
    </message>
</context>
<context>
    <name>CalendarDiscovery</name>
    <message>
        <location filename="../src/sync/calendar_discovery.cpp" line="+40"/>
        <source>The server %1 sent the connection on to %2, another server; it was not followed, so that your password goes to no other server. Give that address instead if you trust it.</source>
        <translation>Le serveur %1 a redirigé la connexion vers %2, un autre serveur&#xa0;; elle n&apos;a pas été suivie, afin que votre mot de passe ne parte vers aucun autre serveur. Indiquez plutôt cette adresse si vous lui faites confiance.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The server %1 sent the connection on more than %2 times; give the calendar&apos;s own address.</source>
        <translation>Le serveur %1 a redirigé la connexion plus de %2 fois&#xa0;; indiquez l&apos;adresse du calendrier lui-même.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The answer of the server %1 for %2 could not be read: %3</source>
        <translation>La réponse du serveur %1 pour %2 n&apos;a pas pu être lue&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>No calendar was found at %1: give the address of a calendar or of a calendar server.</source>
        <translation>Aucun calendrier n&apos;a été trouvé à l&apos;adresse %1&#xa0;: indiquez l&apos;adresse d&apos;un calendrier ou d&apos;un serveur de calendriers.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The calendar home %1 holds no calendar for events.</source>
        <translation>Le dossier de calendriers %1 ne contient aucun calendrier d&apos;événements.</translation>
    </message>
</context>
<context>
    <name>CalendarFileReader</name>
    <message>
        <location filename="../src/core/files/calendar_file_reader.cpp" line="+77"/>
        <source>The settings store refused %1 of the values (%2).</source>
        <translation>La base de réglages a refusé %1 des valeurs (%2).</translation>
    </message>
    <message>
        <location line="+168"/>
        <source>%1 is not a file but a device or pipe.</source>
        <translation>%1 n&apos;est pas un fichier, mais un périphérique ou un tube.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The text is not a calendar file.</source>
        <translation>Ce texte n&apos;est pas un fichier de calendrier.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 could not be read to its end.</source>
        <translation>%1 n&apos;a pas pu être lu jusqu&apos;au bout.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The file %1 is not a calendar file.</source>
        <translation>Le fichier %1 n&apos;est pas un fichier de calendrier.</translation>
    </message>
    <message>
        <location filename="../src/core/files/calendar_file_reader.h" line="+45"/>
        <source>An error occurred trying to import the specified file.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;importation du fichier indiqué.</translation>
    </message>
</context>
<context>
    <name>CalendarFileWriter</name>
    <message>
        <location filename="../src/core/files/calendar_file_writer.cpp" line="+73"/>
        <source>The Calendar Events file %1 was created successfully.</source>
        <translation>Le fichier des événements du calendrier %1 a bien été créé.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An error occurred while trying to write to %1. Make sure the disk is not full or write protected.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;écriture dans %1. Vérifiez que le disque n&apos;est ni plein ni protégé en écriture.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The calendar could not be read from the settings store (%1).</source>
        <translation>Le calendrier n&apos;a pas pu être lu dans la base de réglages (%1).</translation>
    </message>
</context>
<context>
    <name>CalendarGrid</name>
    <message>
        <location filename="../src/ui/calendar/calendar_grid.cpp" line="+33"/>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The days of the month. Arrow keys move by day, Page Up and Page Down by month; Enter adds an event on the selected day.</source>
        <translation>Les jours du mois. Les flèches changent de jour, Page précédente et Page suivante de mois&#xa0;; Entrée ajoute un événement au jour sélectionné.</translation>
    </message>
</context>
<context>
    <name>CliArguments</name>
    <message>
        <location filename="../src/cli/cli_arguments.cpp" line="+43"/>
        <source>&apos;%1&apos; is not a date; give it as %2 or yyyy-mm-dd.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une date&#xa0;; donnez-la sous la forme %2 ou yyyy-mm-dd.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&apos;%1&apos; is not a time in hours and minutes; give it as %2 or HH:MM.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une heure en heures et minutes&#xa0;; donnez-la sous la forme %2 ou HH:MM.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&apos;%1&apos; is not a time; give it as %2 or HH:MM.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une heure&#xa0;; donnez-la sous la forme %2 ou HH:MM.</translation>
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
        <translation>Utilisation&#xa0;: chronella-cli COMMANDE [ARGUMENTS]
Lit et écrit le calendrier de Chronella depuis un terminal, même pendant que
Chronella tourne.

Commandes&#xa0;:
  events DATE [JOURS]   les événements de DATE, ou de JOURS jours à partir de
                        DATE, un par ligne&#xa0;: heure, description, lieu, texte
                        de la date et type (once, weekly, monthly, yearly,
                        repeating), séparés par des tabulations&#xa0;; avec JOURS
                        supérieur à 1, chaque ligne commence par sa date.
                        Les événements de toute la journée viennent en premier,
                        avec l&apos;heure «&#xa0;Toute la journée&#xa0;»&#xa0;; un événement qui a
                        une fin, une règle, un fuseau ou des rappels avant son
                        début apparaît à chaque date qu&apos;il couvre, son texte de
                        date est la date de son début, et trois champs suivent&#xa0;:
                        la fin, la répétition en toutes lettres et le fuseau
                        (vide s&apos;il n&apos;en a pas)
  holidays ANNÉE        les jours fériés d&apos;ANNÉE&#xa0;: date et nom, par date
  alarms                les alarmes&#xa0;: heure, date (ou Daily), description, son
  next [N]              les N prochaines échéances (5 si N n&apos;est pas donné) dans
                        l&apos;année&#xa0;: date, heure, type (alarm, daily alarm, once,
                        weekly, monthly, yearly, repeating) et description, dans
                        l&apos;ordre chronologique&#xa0;; les événements de toute la
                        journée d&apos;aujourd&apos;hui comptent&#xa0;; fin, répétition et
                        fuseau suivent comme pour events
  search TEXTE          les événements dont la description ou le lieu contient
                        TEXTE, quels que soient majuscules et accents («&#xa0;cafe&#xa0;»
                        trouve «&#xa0;Café&#xa0;»)&#xa0;: date, heure, type, description et
                        lieu, dans l&apos;ordre chronologique, à toute date&#xa0;; pour
                        un événement récurrent, ses occurrences d&apos;un an en
                        arrière à deux ans en avant
  add-event DATE (HEURE|--all-day) DESCRIPTION [--location TEXTE] [--end HEURE]
            [--daily|--weekly|--monthly|--yearly] [--every N]
            [--until DATE|--count N] [--remind day,week,2weeks,month,15m,2h,1d]
            [--icon N] [--replace]
                        ajoute un événement&#xa0;; un événement déjà présent à cette
                        heure et de ce type n&apos;est remplacé qu&apos;avec --replace.
                        --end donne l&apos;heure de fin (celle du lendemain si elle
                        précède HEURE), avec --all-day sa dernière date.
                        --weekly seul répète chaque semaine, y compris les
                        semaines passées&#xa0;; --every N (toutes les N semaines
                        avec --weekly), --until DATE et --count N répètent à
                        partir de DATE. --remind prend les quatre rappels
                        anticipés et des délais avant le début en minutes
                        (15m), heures (2h) ou jours (1d), qui sonnent tant que
                        Chronella tourne
  add-alarm (DATE|daily) HEURE DESCRIPTION [--sound FICHIER] [--replace]
                        ajoute une alarme (une DESCRIPTION vide est remplacée
                        par une description toute faite)&#xa0;; FICHIER est le nom
                        de l&apos;un des sons d&apos;alarme&#xa0;; une alarme unique dont
                        l&apos;heure est passée sonne comme manquée
  delete-event DATE (HEURE|--all-day) [--kind once|weekly|monthly|yearly|repeating]
                        supprime l&apos;événement de ce type (once s&apos;il n&apos;est pas
                        donné)&#xa0;; un événement qui a une fin, de toute la
                        journée, avec une règle, un fuseau ou des délais de
                        rappel est supprimé en entier, avec toutes ses
                        occurrences
  export FICHIER [--force]
                        enregistre le calendrier dans un fichier de calendrier
                        (.kal)&#xa0;; un fichier existant n&apos;est remplacé qu&apos;avec
                        --force
  import FICHIER        lit un fichier de calendrier dans le calendrier, en
                        remplaçant les événements aux mêmes date et heure et en
                        gardant les autres, et indique combien de valeurs il a
                        enregistrées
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
        <translation>  --help                ce texte
  --version             la version

events, holidays, alarms, next et search acceptent --json&#xa0;: un tableau JSON
d&apos;objets, avec les dates en yyyy-mm-dd, les heures en HH:MM (sur 24 heures), le
type et, pour les événements, leur lieu et leur uid (null si l&apos;événement n&apos;en a
pas). Les événements qui ont une fin, une règle, un fuseau ou des délais de
rappel (et tous ceux que trouve search) portent aussi allDay, start et end
(ISO 8601 dans le fuseau de l&apos;événement&#xa0;; la fin d&apos;un événement de toute la
journée est la date qui suit son dernier jour), zone, repeat (en toutes
lettres), rrule (la règle iCalendar) et remindMinutes.

Exemples&#xa0;:
  chronella-cli events 2026-12-15 7
  chronella-cli next 3 --json
  chronella-cli search dentiste
  chronella-cli add-event 2026-12-24 19:00 &quot;Chants de Noël&quot; --location &quot;Saint-Pierre&quot; --yearly
  chronella-cli add-event 2027-01-06 18:30 &quot;Cours du soir&quot; --end 20:00 --every 2 --weekly --count 10 --remind 15m
  chronella-cli add-event 2027-04-14 --all-day &quot;Conférence&quot; --end 2027-04-16
  chronella-cli add-alarm daily 06:45 &quot;Réveil&quot; --sound Bell.wav
  chronella-cli delete-event 2026-12-24 19:00 --kind yearly
  chronella-cli sync --url https://dav.example.org/alice/calendar/ --user alice --password-file ~/.dav

DATE est une date telle que Chronella l&apos;affiche (par exemple 24/12/2026) ou
yyyy-mm-dd&#xa0;; HEURE, une heure telle que Chronella l&apos;affiche (par exemple 14:30)
ou HH:MM, sans les secondes.
Dans un champ, les tabulations, sauts de ligne et barres obliques inverses
s&apos;écrivent \t, \n et \\.
Les dates suivent LC_ALL, LC_TIME ou LANG s&apos;ils sont définis, sinon les
paramètres régionaux avec lesquels Chronella a tourné en dernier.
Code de sortie&#xa0;: 0 réussite, 1 échec (la raison sur la sortie d&apos;erreur),
2 mauvaise utilisation.
</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>export FILE [--force]</source>
        <extracomment>Only the words in capitals are translated, as chronella-cli --help has them; command words and options stay</extracomment>
        <translation>export FICHIER [--force]</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 already exists; add --force to replace it.</source>
        <translation>%1 existe déjà&#xa0;; ajoutez --force pour le remplacer.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>import FILE</source>
        <extracomment>Only the words in capitals are translated, as chronella-cli --help has them; command words and options stay</extracomment>
        <translation>import FICHIER</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 value</source>
        <translation>1 valeur</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n values</source>
        <translation>
            <numerusform>%n valeur</numerusform>
            <numerusform>%n valeurs</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imported %1 from %2.
</source>
        <translation>Importé depuis %2&#xa0;: %1.
</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Unknown command &apos;%1&apos;; see chronella-cli --help.
</source>
        <translation>Commande inconnue «&#xa0;%1&#xa0;»&#xa0;; voir chronella-cli --help.
</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Chronella&apos;s settings store could not be read: %1.
</source>
        <translation>La base de réglages de Chronella n&apos;a pas pu être lue&#xa0;: %1.
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Usage: chronella-cli %1</source>
        <translation>Utilisation&#xa0;: chronella-cli %1</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_edit_commands.cpp" line="+164"/>
        <source>delete-event DATE (TIME|--all-day) [--kind once|weekly|monthly|yearly|repeating]</source>
        <extracomment>Only the words in capitals are translated, as chronella-cli --help has them; command words and options stay</extracomment>
        <translation>delete-event DATE (HEURE|--all-day) [--kind once|weekly|monthly|yearly|repeating]</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>add-alarm (DATE|daily) TIME DESCRIPTION [--sound FILE] [--replace]</source>
        <extracomment>Only the words in capitals are translated, as chronella-cli --help has them; command words and options stay</extracomment>
        <translation>add-alarm (DATE|daily) HEURE DESCRIPTION [--sound FICHIER] [--replace]</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_list_commands.cpp" line="+59"/>
        <source>events DATE [DAYS]</source>
        <extracomment>Only the words in capitals are translated, as chronella-cli --help has them; command words and options stay</extracomment>
        <translation>events DATE [JOURS]</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>holidays YEAR</source>
        <extracomment>Only the words in capitals are translated, as chronella-cli --help has them; command words and options stay</extracomment>
        <translation>holidays ANNÉE</translation>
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
        <translation>search TEXTE [--json]</translation>
    </message>
    <message>
        <location filename="../src/cli/cli_new_event.cpp" line="+175"/>
        <source>add-event DATE (TIME|--all-day) DESCRIPTION [--location TEXT] [--end TIME] [--daily|--weekly|--monthly|--yearly] [--every N] [--until DATE|--count N] [--remind day,week,2weeks,month,15m,2h,1d] [--icon N] [--replace]</source>
        <extracomment>Only the words in capitals are translated, as chronella-cli --help has them; command words and options stay</extracomment>
        <translation>add-event DATE (HEURE|--all-day) DESCRIPTION [--location TEXTE] [--end HEURE] [--daily|--weekly|--monthly|--yearly] [--every N] [--until DATE|--count N] [--remind day,week,2weeks,month,15m,2h,1d] [--icon N] [--replace]</translation>
    </message>
</context>
<context>
    <name>CliEditCommands</name>
    <message>
        <location filename="../src/cli/cli_edit_commands.cpp" line="-161"/>
        <source>&apos;%1&apos; is not a kind of event; give once, weekly, monthly, yearly or repeating.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un type d&apos;événement&#xa0;; indiquez once, weekly, monthly, yearly ou repeating.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>&apos;%1&apos; is not an icon number; give one from 0 to %2.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un numéro d&apos;icône&#xa0;; indiquez un nombre de 0 à %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&apos;%1&apos; is not an alarm sound; give one of: %2.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un son d&apos;alarme&#xa0;; indiquez l&apos;un de ceux-ci&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Saved the event at %1 on %2%3.</source>
        <translation>Événement enregistré&#xa0;: %2 à %1%3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved the all-day event on %1 to %2%3.</source>
        <translation>Événement de toute la journée enregistré&#xa0;: du %1 au %2%3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved the all-day event on %1%2.</source>
        <translation>Événement de toute la journée enregistré&#xa0;: %1%2.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>An event already exists at %1 on %2.</source>
        <translation>Un événement existe déjà le %2 à %1.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>No all-day event on %1.</source>
        <translation>Aucun événement de toute la journée le %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No event at %1 on %2.</source>
        <translation>Aucun événement le %2 à %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The all-day event on %1 could not be deleted: %2.</source>
        <translation>L&apos;événement de toute la journée du %1 n&apos;a pas pu être supprimé&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deleted the all-day event on %1%2.
</source>
        <translation>Événement de toute la journée supprimé&#xa0;: %1%2.
</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>The all-day event on %1</source>
        <translation>L&apos;événement de toute la journée du %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The event at %1 on %2</source>
        <translation>L&apos;événement du %2 à %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 could not be saved: %2.</source>
        <translation>%1 n&apos;a pas pu être enregistré&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+11"/>
        <source>The event at %1 on %2 could not be deleted: %3.</source>
        <translation>L&apos;événement du %2 à %1 n&apos;a pas pu être supprimé&#xa0;: %3.</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+15"/>
        <source>Deleted the event at %1 on %2%3.
</source>
        <translation>Événement supprimé&#xa0;: %2 à %1%3.
</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The alarm at %1 could not be saved: %2.</source>
        <translation>L&apos;alarme de %1 n&apos;a pas pu être enregistrée&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>CliIcalCommands</name>
    <message>
        <location filename="../src/cli/cli_ical_commands.cpp" line="+16"/>
        <source>export-ics FILE [--force]</source>
        <extracomment>Only the words in capitals are translated, as chronella-cli --help has them; command words and options stay</extracomment>
        <translation>export-ics FICHIER [--force]</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 already exists; add --force to replace it.</source>
        <translation>%1 existe déjà&#xa0;; ajoutez --force pour le remplacer.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>import-ics FILE</source>
        <extracomment>Only the words in capitals are translated, as chronella-cli --help has them; command words and options stay</extracomment>
        <translation>import-ics FICHIER</translation>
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
        <translation>  export-ics FICHIER [--force]
                        enregistre les événements dans un fichier iCalendar
                        (.ics) pour d&apos;autres agendas&#xa0;; un fichier existant
                        n&apos;est remplacé qu&apos;avec --force (les couleurs et les
                        icônes des jours restent dans les fichiers .kal)
  import-ics FICHIER    lit les événements d&apos;un fichier iCalendar dans le
                        calendrier et indique ce qu&apos;il a importé, mis à jour et
                        supprimé, et quels événements il n&apos;a pas pu prendre et
                        pourquoi
</translation>
    </message>
</context>
<context>
    <name>CliListCommands</name>
    <message>
        <location filename="../src/cli/cli_list_commands.cpp" line="-175"/>
        <source>&apos;%1&apos; is not a number of days from 1 to 3660.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre de jours de 1 à 3660.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>&apos;%1&apos; is not a year.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une année.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>&apos;%1&apos; is not a number of items from 1 to 10000.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre d&apos;éléments de 1 à 10000.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The calendar could not be read whole.</source>
        <translation>Le calendrier n&apos;a pas pu être lu en entier.</translation>
    </message>
</context>
<context>
    <name>CliMain</name>
    <message>
        <location filename="../src/cli/main.cpp" line="+48"/>
        <source>Chronella&apos;s settings store %1 cannot be opened: %2.</source>
        <translation>La base de réglages de Chronella %1 ne peut pas être ouverte&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>CliNewEvent</name>
    <message>
        <location filename="../src/cli/cli_new_event.cpp" line="-137"/>
        <source>%1 takes a number from 1 to %2, not &apos;%3&apos;.</source>
        <translation>%1 prend un nombre de 1 à %2, pas «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>--every, --until and --count need --daily, --weekly, --monthly or --yearly.</source>
        <translation>--every, --until et --count demandent --daily, --weekly, --monthly ou --yearly.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Give --until or --count, not both.</source>
        <translation>Indiquez --until ou --count, pas les deux.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--until is before the date.</source>
        <translation>--until précède la date.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>--end is before the date.</source>
        <translation>--end précède la date.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--end is the start time; leave it out for an event without an end.</source>
        <translation>--end est l&apos;heure de début&#xa0;; omettez-le pour un événement sans fin.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>&apos;%1&apos; is not a reminder; give day, week, 2weeks or month, or a time before the start such as 15m, 2h or 1d (at most 366 days), separated by commas.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un rappel&#xa0;; indiquez day, week, 2weeks ou month, ou un délai avant le début tel que 15m, 2h ou 1d (366 jours au plus), séparés par des virgules.</translation>
    </message>
</context>
<context>
    <name>CliSyncCommand</name>
    <message>
        <location filename="../src/cli/cli_sync_command.cpp" line="+35"/>
        <source>No password: give --password-file FILE, or keep the password in your keyring from Chronella&apos;s Synchronisation window.</source>
        <translation>Pas de mot de passe&#xa0;: indiquez --password-file FICHIER, ou gardez le mot de passe dans votre trousseau depuis la fenêtre Synchronisation de Chronella.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>sync [--url URL] [--user NAME] [--password-file FILE]</source>
        <extracomment>Only the words in capitals are translated, as chronella-cli --help has them; command words and options stay</extracomment>
        <translation>sync [--url URL] [--user NOM] [--password-file FICHIER]</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The server settings could not be saved: %1</source>
        <translation>Les réglages du serveur n&apos;ont pas pu être enregistrés&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No calendar server is set: give one with --url ADDRESS.</source>
        <translation>Aucun serveur de calendrier n&apos;est défini&#xa0;: indiquez-en un avec --url ADRESSE.</translation>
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
        <translation>  sync [--url URL] [--user NOM] [--password-file FICHIER]
                        synchronise une fois les événements, puis les listes de
                        tâches choisies dans la fenêtre Synchronisation, avec le
                        serveur de calendrier et affiche les résultats&#xa0;; --url
                        et --user sont aussi gardés pour les fois suivantes&#xa0;; le
                        mot de passe vient de la première ligne de FICHIER, sinon
                        du trousseau où Chronella le garde (jamais de l&apos;URL)&#xa0;; il
                        ne part que vers le serveur de l&apos;URL
</translation>
    </message>
</context>
<context>
    <name>ClockFace</name>
    <message>
        <location filename="../src/ui/platform/clock_face.cpp" line="+61"/>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1:%2:%3 elapsed</source>
        <translation>Écoulé&#xa0;: %1:%2:%3</translation>
    </message>
</context>
<context>
    <name>ClockSetter</name>
    <message>
        <location filename="../src/core/alarms/clock_setter.h" line="+28"/>
        <source>The system clock was not changed: the system keeps it in step automatically.</source>
        <translation>L&apos;horloge système n&apos;a pas été modifiée&#xa0;: le système la tient à l&apos;heure automatiquement.</translation>
    </message>
    <message>
        <location filename="../src/core/alarms/clock_setter.cpp" line="+13"/>
        <source>The system clock was not changed: %1.</source>
        <translation>L&apos;horloge système n&apos;a pas été modifiée&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>DateEdit</name>
    <message>
        <location filename="../src/ui/platform/date_edit.cpp" line="+39"/>
        <source>Choose a date</source>
        <translation>Choisir une date</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
</context>
<context>
    <name>DateFormat</name>
    <message>
        <location filename="../src/core/platform/date_format.cpp" line="+394"/>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une date valide</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une heure valide</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>DavXml</name>
    <message>
        <location filename="../src/core/sync/dav_xml.cpp" line="+31"/>
        <source>the answer declares a document type of its own, which no calendar server sends</source>
        <translation>la réponse déclare son propre type de document, ce qu&apos;aucun serveur de calendrier n&apos;envoie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the answer is no WebDAV multistatus</source>
        <translation>la réponse n&apos;est pas un multistatus WebDAV</translation>
    </message>
</context>
<context>
    <name>DayCustomPanel</name>
    <message>
        <location filename="../src/ui/calendar/day_custom_panel.cpp" line="+19"/>
        <source>Customize Selected Date</source>
        <translation>Personnaliser la date sélectionnée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Icon</source>
        <translation>Effacer l&apos;icône</translation>
    </message>
</context>
<context>
    <name>DayRewritePlan</name>
    <message>
        <location filename="../src/core/calendar/day_list_model.cpp" line="+14"/>
        <source>%1 does not contain any events. Do you want to remove the day&apos;s icon also?</source>
        <translation>%1 ne contient aucun événement. Voulez-vous aussi retirer l&apos;icône du jour&#xa0;?</translation>
    </message>
</context>
<context>
    <name>DayRow</name>
    <message>
        <location filename="../src/core/calendar/day_row.h" line="+58"/>
        <source>All day</source>
        <translation>Toute la journée</translation>
    </message>
</context>
<context>
    <name>DayTitles</name>
    <message>
        <location filename="../src/core/calendar/day_titles.cpp" line="+77"/>
        <source>+%1 more</source>
        <translation>+%1 autres</translation>
    </message>
</context>
<context>
    <name>DesktopNotice</name>
    <message>
        <location filename="../src/core/alarms/desktop_notice.cpp" line="+27"/>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snooze</source>
        <translation>Reporter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 alarm was missed</source>
        <translation>1 alarme manquée</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n alarms were missed</source>
        <translation>
            <numerusform>%n alarme manquée</numerusform>
            <numerusform>%n alarmes manquées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EventBook</name>
    <message>
        <location filename="../src/core/calendar/event_book.cpp" line="+383"/>
        <source>the event could not be stored</source>
        <translation>l&apos;événement n&apos;a pas pu être enregistré</translation>
    </message>
</context>
<context>
    <name>EventKeyFormats</name>
    <message>
        <location filename="../src/core/calendar/event_key_formats.cpp" line="+443"/>
        <source>The calendar&apos;s dates are stored in the formats of another locale, and Chronella could not move them to the formats of this one: %1. Until it can, it shows dates in the stored formats.</source>
        <translation>Les dates du calendrier sont enregistrées dans les formats d&apos;autres paramètres régionaux, et Chronella n&apos;a pas pu les convertir aux formats des paramètres actuels&#xa0;: %1. En attendant, il affiche les dates dans les formats enregistrés.</translation>
    </message>
</context>
<context>
    <name>EventList</name>
    <message>
        <location filename="../src/ui/calendar/event_list.cpp" line="+46"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Day Before</source>
        <translation>La veille</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Week Before</source>
        <translation>Une semaine avant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Weeks Before</source>
        <translation>2 semaines avant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Month Before</source>
        <translation>Un mois avant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>repeats </source>
        <translation>se répète </translation>
    </message>
</context>
<context>
    <name>EventMoreFields</name>
    <message>
        <location filename="../src/ui/calendar/event_more_fields.cpp" line="+28"/>
        <source>first</source>
        <translation>premier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>second</source>
        <translation>deuxième</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>third</source>
        <translation>troisième</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>fourth</source>
        <translation>quatrième</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fifth</source>
        <translation>cinquième</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 minutes</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>10 minutes</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>15 minutes</source>
        <translation>15 minutes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>30 minutes</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 hours</source>
        <translation>2 heures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1 week</source>
        <translation>1 semaine</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>All day</source>
        <translation>Toute la journée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Repeat by rule</source>
        <translation>Répéter selon une règle</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lasts</source>
        <translation>Durée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ends at</source>
        <translation>Se termine à</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repeat every</source>
        <translation>Répéter tous les</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Repeat unit</source>
        <translation>Unité de répétition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repeat from</source>
        <translation>Répéter à partir du</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repeat until</source>
        <translation>Répéter jusqu&apos;au</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of times</source>
        <translation>Nombre de fois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other lead times in minutes</source>
        <translation>Autres délais en minutes</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+114"/>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <location line="-109"/>
        <source>Lasts:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ends at:</source>
        <translation>Se termine à&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>weeks</source>
        <translation>semaines</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>months</source>
        <translation>mois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>years</source>
        <translation>ans</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on date</source>
        <translation>le</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>after</source>
        <translation>après</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> times</source>
        <translation> fois</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>From:</source>
        <translation>À partir du&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every:</source>
        <translation>Tous les&#xa0;:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>On:</source>
        <translation>Jours&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Monthly:</source>
        <translation>Mensuel&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ends:</source>
        <translation>Fin&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Also remind me before it starts</source>
        <translation>Me rappeler aussi avant le début</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>e.g. 45, 90</source>
        <translation>ex.&#xa0;: 45, 90</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Other (minutes):</source>
        <translation>Autre (minutes)&#xa0;:</translation>
    </message>
    <message>
        <location line="+37"/>
        <source> days</source>
        <translation> jours</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>on day %1</source>
        <translation>le %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on the %1 %2</source>
        <translation>le %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>on the last %1</source>
        <translation>le dernier %1</translation>
    </message>
    <message>
        <location filename="../src/ui/calendar/event_more_fields.h" line="+90"/>
        <source>The repeat cannot end before its first date. Please choose a later last date.</source>
        <translation>La répétition ne peut pas se terminer avant sa première date. Choisissez une dernière date plus tardive.</translation>
    </message>
</context>
<context>
    <name>EventPrint</name>
    <message>
        <location filename="../src/core/print/event_print.cpp" line="+112"/>
        <source>Week of %1 thru %2</source>
        <translation>Semaine du %1 au %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+1"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>EventSearchPanel</name>
    <message>
        <location filename="../src/ui/calendar/event_search_panel.cpp" line="+33"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Search descriptions and locations</source>
        <translation>Rechercher dans les descriptions et les lieux</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search events</source>
        <translation>Rechercher des événements</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Back to the selected day&apos;s events</source>
        <translation>Retour aux événements du jour sélectionné</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Events found</source>
        <translation>Événements trouvés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter shows the event&apos;s day</source>
        <translation>Entrée affiche le jour de l&apos;événement</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Events that repeat are searched from %1 to %2.</source>
        <translation>Les événements récurrents sont recherchés du %1 au %2.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The calendar could not be read.</source>
        <translation>Le calendrier n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>No events found.</source>
        <translation>Aucun événement trouvé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The first %1 of %2 found; type more to narrow it.</source>
        <translation>Les %1 premiers des %2 trouvés&#xa0;; tapez davantage pour affiner.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 event found.</source>
        <translation>1 événement trouvé.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n events found.</source>
        <translation>
            <numerusform>%n événement trouvé.</numerusform>
            <numerusform>%n événements trouvés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EventStore</name>
    <message>
        <location filename="../src/core/calendar/event_store.h" line="+99"/>
        <source>You must enter a description before saving this new event.</source>
        <translation>Vous devez saisir une description avant d&apos;enregistrer ce nouvel événement.</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <location filename="../src/core/platform/file_problem.cpp" line="+17"/>
        <source>The file %1 does not exist.</source>
        <translation>Le fichier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may not read %1.</source>
        <translation>Vous n&apos;avez pas le droit de lire %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You may not write to %1.</source>
        <translation>Vous n&apos;avez pas le droit d&apos;écrire dans %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk is write protected.</source>
        <translation>Le disque est protégé en écriture.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is too large for the disk.</source>
        <translation>Le fichier est trop volumineux pour le disque.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/ui/help/help_window.cpp" line="+70"/>
        <location line="+81"/>
        <source>Could not find the Chronella help file!</source>
        <translation>Le fichier d&apos;aide de Chronella est introuvable&#xa0;!</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Chronella Help</source>
        <translation>Aide de Chronella</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type a keyword</source>
        <translation>Tapez un mot-clé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Index:</source>
        <translation>Index&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find in the index</source>
        <translation>Rechercher dans l&apos;index</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help topic</source>
        <translation>Rubrique d&apos;aide</translation>
    </message>
</context>
<context>
    <name>HolidayCalendarFile</name>
    <message>
        <location filename="../src/core/holidays/holiday_calendar_file.cpp" line="+36"/>
        <source>the calendar cancels it</source>
        <translation>le calendrier l&apos;annule</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 is not a file but a device or pipe.</source>
        <translation>%1 n&apos;est pas un fichier, mais un périphérique ou un tube.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is too large for a holiday calendar.</source>
        <translation>%1 est trop volumineux pour un calendrier de jours fériés.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 could not be read to its end.</source>
        <translation>%1 n&apos;a pas pu être lu jusqu&apos;au bout.</translation>
    </message>
</context>
<context>
    <name>HolidayImport</name>
    <message>
        <location filename="../src/core/holidays/holiday_import.cpp" line="+86"/>
        <source>Choose at most %1 years at a time.</source>
        <translation>Choisissez au plus %1 années à la fois.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No holidays were imported from %1. %2</source>
        <translation>Aucun jour férié n&apos;a été importé depuis %1. %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no date</source>
        <translation>sans date</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Holidays from %1 for %2:</source>
        <translation>Jours fériés de %1 (%2)&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 holiday added.</source>
        <translation>1 jour férié ajouté.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n holidays added.</source>
        <translation>
            <numerusform>%n jour férié ajouté.</numerusform>
            <numerusform>%n jours fériés ajoutés.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>outside %1</source>
        <translation>hors des années %1</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>already there</source>
        <translation>déjà présent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the date has another holiday</source>
        <translation>la date a un autre jour férié</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not all-day</source>
        <translation>pas sur toute la journée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not readable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Skipped, %1: %2</source>
        <translation>Non importés, %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (it has &quot;%1&quot;)</source>
        <translation> (elle a «&#xa0;%1&#xa0;»)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>  and %1 more</source>
        <translation>  et %1 de plus</translation>
    </message>
</context>
<context>
    <name>IcalEventMapping</name>
    <message>
        <location filename="../src/core/files/ical_event_mapping.cpp" line="+73"/>
        <source>its %1 cannot be read</source>
        <translation>sa propriété %1 est illisible</translation>
    </message>
    <message>
        <location line="+158"/>
        <location line="+5"/>
        <source>its start (DTSTART) cannot be read</source>
        <translation>son début (DTSTART) est illisible</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>it has no start (DTSTART)</source>
        <translation>il n&apos;a pas de début (DTSTART)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>its repeat rule (RRULE) cannot be read</source>
        <translation>sa règle de répétition (RRULE) est illisible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it repeats more often than daily</source>
        <translation>il se répète plus d&apos;une fois par jour</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its repeat rule follows another calendar (RSCALE)</source>
        <translation>sa règle de répétition suit un autre calendrier (RSCALE)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its repeat rule sets hours or minutes</source>
        <translation>sa règle de répétition fixe des heures ou des minutes</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its repeat rule names a leap month</source>
        <translation>sa règle de répétition nomme un mois intercalaire</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the end of its repeat rule (UNTIL) cannot be read</source>
        <translation>la fin de sa règle de répétition (UNTIL) est illisible</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>it repeats on dates of its own (RDATE)</source>
        <translation>il se répète à des dates qui lui sont propres (RDATE)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it repeats by more than one rule</source>
        <translation>il se répète selon plus d&apos;une règle</translation>
    </message>
</context>
<context>
    <name>IcalExport</name>
    <message>
        <location filename="../src/core/files/ical_export.cpp" line="+102"/>
        <source>The iCalendar file %1 was created successfully with %2.</source>
        <translation>Le fichier iCalendar %1 a bien été créé, avec %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 event</source>
        <translation>1 événement</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n events</source>
        <translation>
            <numerusform>%n événement</numerusform>
            <numerusform>%n événements</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> 1 event whose date or time could not be read was left out.</source>
        <translation> 1 événement dont la date ou l&apos;heure est illisible a été laissé de côté.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source> %n events whose date or time could not be read were left out.</source>
        <translation>
            <numerusform> %n événement dont la date ou l&apos;heure est illisible a été laissé de côté.</numerusform>
            <numerusform> %n événements dont la date ou l&apos;heure est illisible ont été laissés de côté.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IcalImport</name>
    <message>
        <location filename="../src/core/files/ical_import.cpp" line="+89"/>
        <location line="+65"/>
        <source>Nothing was imported: %1</source>
        <translation>Rien n&apos;a été importé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 is not a file but a device or pipe.</source>
        <translation>%1 n&apos;est pas un fichier, mais un périphérique ou un tube.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is too large for a calendar file.</source>
        <translation>%1 est trop volumineux pour un fichier de calendrier.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 could not be read to its end.</source>
        <translation>%1 n&apos;a pas pu être lu jusqu&apos;au bout.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The iCalendar file %1 was not imported. %2</source>
        <translation>Le fichier iCalendar %1 n&apos;a pas été importé. %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imported from the iCalendar file %1:</source>
        <translation>Import du fichier iCalendar %1&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no events (the file holds none).</source>
        <translation>aucun événement (le fichier n&apos;en contient pas).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 event imported</source>
        <translation>1 événement importé</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n events imported</source>
        <translation>
            <numerusform>%n événement importé</numerusform>
            <numerusform>%n événements importés</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 event updated, each with all its occurrences</source>
        <translation>1 événement mis à jour, avec toutes ses occurrences</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n events updated, each with all its occurrences</source>
        <translation>
            <numerusform>%n événement mis à jour, avec toutes ses occurrences</numerusform>
            <numerusform>%n événements mis à jour, chacun avec toutes ses occurrences</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 event removed: the file cancels them</source>
        <translation>1 événement supprimé&#xa0;: le fichier l&apos;annule</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n events removed: the file cancels them</source>
        <translation>
            <numerusform>%n événement supprimé&#xa0;: le fichier l&apos;annule</numerusform>
            <numerusform>%n événements supprimés&#xa0;: le fichier les annule</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 cancelled event not taken</source>
        <translation>1 événement annulé non repris</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n cancelled events not taken</source>
        <translation>
            <numerusform>%n événement annulé non repris</numerusform>
            <numerusform>%n événements annulés non repris</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 event not taken:</source>
        <translation>1 événement non repris&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n events not taken:</source>
        <translation>
            <numerusform>%n événement non repris&#xa0;:</numerusform>
            <numerusform>%n événements non repris&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no date</source>
        <translation>sans date</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 to-do</source>
        <translation>1 tâche</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n to-dos</source>
        <translation>
            <numerusform>%n tâche</numerusform>
            <numerusform>%n tâches</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 journal entry</source>
        <translation>1 entrée de journal</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n journal entries</source>
        <translation>
            <numerusform>%n entrée de journal</numerusform>
            <numerusform>%n entrées de journal</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>passed over, as no events: %1</source>
        <translation>non repris, car ce ne sont pas des événements&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is not UTF-8: its text was read as Windows-1252.</source>
        <translation>Le fichier n&apos;est pas en UTF-8&#xa0;: son texte a été lu comme du Windows-1252.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The zone &quot;%1&quot;: %2.</source>
        <translation>Le fuseau «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>IcalPieces</name>
    <message>
        <location filename="../src/core/files/ical_pieces.cpp" line="+62"/>
        <source>It is not a complete iCalendar file: libical found no calendar from BEGIN:VCALENDAR to END:VCALENDAR in it.</source>
        <translation>Ce n&apos;est pas un fichier iCalendar complet&#xa0;: libical n&apos;y a trouvé aucun calendrier de BEGIN:VCALENDAR à END:VCALENDAR.</translation>
    </message>
</context>
<context>
    <name>IcalZones</name>
    <message>
        <location filename="../src/core/files/ical_zones.cpp" line="+167"/>
        <source>the Windows zone name read as %1</source>
        <translation>nom de fuseau Windows, lu comme %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>a zone without a VTIMEZONE that is not known here: its times were read as floating (the same wall time in every zone)</source>
        <translation>fuseau inconnu ici et sans VTIMEZONE&#xa0;: ses heures ont été lues comme flottantes (la même heure affichée dans tous les fuseaux)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>read as %1, the place its VTIMEZONE names</source>
        <translation>lu comme %1, le lieu que nomme son VTIMEZONE</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>read as %1, whose offsets and changes its VTIMEZONE has</source>
        <translation>lu comme %1, dont son VTIMEZONE a les décalages et les changements d&apos;heure</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>read as the fixed offset %1</source>
        <translation>lu comme le décalage fixe %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>like no zone known here: its times were converted to UTC by its VTIMEZONE, and repeating events keep that UTC time</source>
        <translation>ne ressemble à aucun fuseau connu ici&#xa0;: ses heures ont été converties en UTC d&apos;après son VTIMEZONE, et les événements récurrents gardent cette heure UTC</translation>
    </message>
</context>
<context>
    <name>IconPicker</name>
    <message>
        <location filename="../src/ui/calendar/icon_picker.cpp" line="+51"/>
        <source>Day icons</source>
        <translation>Icônes du jour</translation>
    </message>
</context>
<context>
    <name>ListFileIo</name>
    <message>
        <location filename="../src/core/tasks/list_file_io.cpp" line="+10"/>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <location filename="../src/app/main.cpp" line="+60"/>
        <source>Chronella is already running but does not answer.</source>
        <translation>Chronella est déjà lancé, mais ne répond pas.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Chronella could not open its settings store &quot;%1&quot; (%2). It runs on, but nothing you change can be saved until this is mended.</source>
        <translation>Chronella n&apos;a pas pu ouvrir sa base de réglages «&#xa0;%1&#xa0;» (%2). Il continue de fonctionner, mais aucune modification ne pourra être enregistrée tant que ce problème n&apos;est pas réglé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Chronella can read its settings but cannot save changes: </source>
        <translation>Chronella peut lire ses réglages, mais ne peut pas enregistrer les modifications&#xa0;: </translation>
    </message>
</context>
<context>
    <name>MonthView</name>
    <message>
        <location filename="../src/ui/calendar/month_view.cpp" line="+36"/>
        <source>Previous year</source>
        <translation>Année précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next year</source>
        <translation>Année suivante</translation>
    </message>
</context>
<context>
    <name>NamedWidgets</name>
    <message>
        <location filename="../src/ui/platform/named_widgets.h" line="+39"/>
        <source>Cancel &amp;Menu</source>
        <translation>Ann&amp;uler</translation>
    </message>
</context>
<context>
    <name>OpenTaskList</name>
    <message>
        <location filename="../src/core/tasks/open_task_list.cpp" line="+294"/>
        <source>The task list %1 could not be read, so it cannot be saved.</source>
        <translation>La liste de tâches %1 n&apos;a pas pu être lue&#xa0;; elle ne peut donc pas être enregistrée.</translation>
    </message>
</context>
<context>
    <name>PasswordStore</name>
    <message>
        <location filename="../src/sync/password_store.cpp" line="+167"/>
        <location line="+25"/>
        <source>The desktop&apos;s keyring is locked.</source>
        <translation>Le trousseau du bureau est verrouillé.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>The desktop&apos;s keyring has no default collection to keep the password in.</source>
        <translation>Le trousseau du bureau n&apos;a pas de collection par défaut où garder le mot de passe.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Chronella calendar server %1 (%2)</source>
        <translation>Serveur de calendrier Chronella %1 (%2)</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The Secret Service did not answer.</source>
        <translation>Le Secret Service n&apos;a pas répondu.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>No Secret Service (desktop keyring) is running.</source>
        <translation>Aucun Secret Service (trousseau du bureau) n&apos;est en cours d&apos;exécution.</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <location filename="../src/core/platform/paths.cpp" line="+37"/>
        <source>Chronella could not create its data folder &quot;%1&quot;. Check that you may write there.</source>
        <translation>Chronella n&apos;a pas pu créer son dossier de données «&#xa0;%1&#xa0;». Vérifiez que vous avez le droit d&apos;y écrire.</translation>
    </message>
</context>
<context>
    <name>PrinterCanvas</name>
    <message>
        <location filename="../src/print/printer_canvas.cpp" line="+97"/>
        <source>the printer &quot;%1&quot; did not take the job</source>
        <translation>l&apos;imprimante «&#xa0;%1&#xa0;» n&apos;a pas accepté la tâche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 could not be written</source>
        <translation>%1 n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the printer reported an error</source>
        <translation>l&apos;imprimante a signalé une erreur</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No printer is set up. The list was saved as %1.</source>
        <translation>Aucune imprimante n&apos;est configurée. La liste a été enregistrée sous %1.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The list could not be printed: %1.</source>
        <translation>La liste n&apos;a pas pu être imprimée&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a new page could not be started</source>
        <translation>une nouvelle page n&apos;a pas pu être commencée</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/sync/password_store.cpp" line="-263"/>
        <source>The Secret Service failed without saying why.</source>
        <translation>Le Secret Service a échoué sans en donner la raison.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Secret Service failed: %1</source>
        <translation>Le Secret Service a échoué&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>QuickPickEntries</name>
    <message>
        <location filename="../src/core/alarms/alarm_store.cpp" line="-45"/>
        <source>In 5 minutes</source>
        <translation>Dans 5 minutes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>In 10 minutes</source>
        <translation>Dans 10 minutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In 15 minutes</source>
        <translation>Dans 15 minutes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>In 20 minutes</source>
        <translation>Dans 20 minutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In 30 minutes</source>
        <translation>Dans 30 minutes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>In 45 minutes</source>
        <translation>Dans 45 minutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In 1 hour</source>
        <translation>Dans 1 heure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>In 2 hours</source>
        <translation>Dans 2 heures</translation>
    </message>
</context>
<context>
    <name>RecordOccurrences</name>
    <message>
        <location filename="../src/core/calendar/record_occurrences.cpp" line="+54"/>
        <source>All day</source>
        <translation>Toute la journée</translation>
    </message>
</context>
<context>
    <name>Reminder</name>
    <message>
        <location filename="../src/core/alarms/reminder_scan.cpp" line="+18"/>
        <source>%1 Reminder</source>
        <translation>Rappel %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Reminder - </source>
        <translation>Rappel - </translation>
    </message>
</context>
<context>
    <name>ReminderKinds</name>
    <message>
        <location filename="../src/core/calendar/event_store.h" line="-73"/>
        <source>Day Before</source>
        <translation>la veille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Week Before</source>
        <translation>une semaine avant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Weeks Before</source>
        <translation>2 semaines avant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month Before</source>
        <translation>un mois avant</translation>
    </message>
</context>
<context>
    <name>ReminderScan</name>
    <message>
        <location filename="../src/core/alarms/reminder_scan.cpp" line="+113"/>
        <source>At the Start</source>
        <translation>au début</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 Week Before</source>
        <translation>1 semaine avant</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n Weeks Before</source>
        <translation>
            <numerusform>%n semaine avant</numerusform>
            <numerusform>%n semaines avant</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 Day Before</source>
        <translation>1 jour avant</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n Days Before</source>
        <translation>
            <numerusform>%n jour avant</numerusform>
            <numerusform>%n jours avant</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 Hour Before</source>
        <translation>1 heure avant</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n Hours Before</source>
        <translation>
            <numerusform>%n heure avant</numerusform>
            <numerusform>%n heures avant</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Minute Before</source>
        <translation>1 minute avant</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n Minutes Before</source>
        <translation>
            <numerusform>%n minute avant</numerusform>
            <numerusform>%n minutes avant</numerusform>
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
        <translation>%1e</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%1st</source>
        <translation>%1er</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1nd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1rd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>1st</source>
        <extracomment>Ordinal numbers: the 1st Monday, the 2nd last day, the 1st and last of them</extracomment>
        <translation>1er</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2nd</source>
        <translation>2e</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3rd</source>
        <translation>3e</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>4th</source>
        <translation>4e</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5th</source>
        <translation>5e</translation>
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
        <translation>%1 et %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the last %1</source>
        <extracomment>%1 a weekday: the last Friday of the month (or of the year)</extracomment>
        <translation>le dernier %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the %1 %2</source>
        <extracomment>%1 an ordinal number, %2 a weekday: the 2nd Tuesday</extracomment>
        <translation>le %1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the %1 last %2</source>
        <extracomment>%1 an ordinal number, %2 a weekday: the 2nd last Friday</extracomment>
        <translation>le %1 %2 en partant de la fin</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>day %1</source>
        <translation>le %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>days %1</source>
        <translation>les %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the last day</source>
        <translation>le dernier jour</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the %1 last day</source>
        <translation>le %1 jour en partant de la fin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>week %1</source>
        <translation>semaine %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>weeks %1</source>
        <translation>semaines %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the last week</source>
        <translation>la dernière semaine</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the %1 last week</source>
        <translation>la %1 semaine en partant de la fin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>day of the year %1</source>
        <translation>le %1e jour de l&apos;année</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>days of the year %1</source>
        <translation>les jours %1 de l&apos;année</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the last day of the year</source>
        <translation>le dernier jour de l&apos;année</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the %1 last day of the year</source>
        <translation>le %1 jour de l&apos;année en partant de la fin</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>last</source>
        <extracomment>Of the days a rule gives in each period: the last of them</extracomment>
        <translation>dernier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 last</source>
        <extracomment>%1 an ordinal number; of the days a rule gives in each period: the 2nd last of them</extracomment>
        <translation>%1 en partant de la fin</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>every day</source>
        <translation>tous les jours</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>every week</source>
        <translation>toutes les semaines</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>every month</source>
        <translation>tous les mois</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>every year</source>
        <translation>tous les ans</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>every %n days</source>
        <translation>
            <numerusform>tous les %n jours</numerusform>
            <numerusform>tous les %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>every %n weeks</source>
        <translation>
            <numerusform>toutes les %n semaines</numerusform>
            <numerusform>toutes les %n semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>every %n months</source>
        <translation>
            <numerusform>tous les %n mois</numerusform>
            <numerusform>tous les %n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>every %n years</source>
        <translation>
            <numerusform>tous les %n ans</numerusform>
            <numerusform>tous les %n ans</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 in %2</source>
        <comment>months</comment>
        <extracomment>%2 one or more months: every year in January and July</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 in %2</source>
        <comment>weeks of the year</comment>
        <extracomment>%2 weeks of the year: every year in weeks 1 and 21, the last week</extracomment>
        <translation>%1, %2</translation>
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
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+6"/>
        <source>%1 on day %2</source>
        <extracomment>%2 a day of the month: every month on day 6</extracomment>
        <translation>%1, le %2</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>%1 on %2</source>
        <comment>day and month</comment>
        <extracomment>%2 a day and month as the locale writes them: every year on January 6</extracomment>
        <translation>%1, le %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1, the %2 of them</source>
        <extracomment>%2 positions among the days a rule gives in each period: every month on Monday and Friday, the last of them</extracomment>
        <translation>%1, à chaque fois le %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, once</source>
        <translation>%1, une fois</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1, %n times</source>
        <translation>
            <numerusform>%1, %n fois</numerusform>
            <numerusform>%1, %n fois</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, until %2</source>
        <extracomment>%2 the last date: every week on Monday, until 6/30/2027</extracomment>
        <translation>%1, jusqu&apos;au %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>every %1</source>
        <extracomment>%1 a weekday: every Wednesday</extracomment>
        <translation>chaque %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>every year on %1</source>
        <extracomment>%1 a day and month as the locale writes them: every year on January 6</extracomment>
        <translation>tous les ans, le %1</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>every month on day %1</source>
        <translation>tous les mois le %1</translation>
    </message>
</context>
<context>
    <name>RepeatRuleText</name>
    <message>
        <location filename="../src/core/calendar/repeat_rule_text.cpp" line="+154"/>
        <source>&quot;%1&quot; is no part of a repeat rule</source>
        <translation>«&#xa0;%1&#xa0;» ne fait pas partie d&apos;une règle de répétition</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the repeat rule gives %1 twice</source>
        <translation>la règle de répétition donne %1 deux fois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the repeat rule&apos;s %1 &quot;%2&quot; is not valid</source>
        <translation>la partie %1 «&#xa0;%2&#xa0;» de la règle de répétition n&apos;est pas valide</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the event repeats %1, more often than daily</source>
        <translation>l&apos;événement se répète selon la fréquence %1, plus d&apos;une fois par jour</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>the repeat rule sets its own times (%1), which this calendar cannot hold</source>
        <translation>la règle de répétition fixe ses propres heures (%1), ce que ce calendrier ne peut pas enregistrer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the repeat rule&apos;s part %1 is not known here</source>
        <translation>la partie %1 de la règle de répétition est inconnue ici</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the repeat rule gives no FREQ</source>
        <translation>la règle de répétition ne donne pas de FREQ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the repeat rule gives both COUNT and UNTIL</source>
        <translation>la règle de répétition donne à la fois COUNT et UNTIL</translation>
    </message>
</context>
<context>
    <name>SeriesQuestion</name>
    <message>
        <location filename="../src/ui/calendar/event_editor.cpp" line="+312"/>
        <source>move</source>
        <translation>déplacer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>change</source>
        <translation>modifier</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>copy</source>
        <translation>copier</translation>
    </message>
    <message>
        <location filename="../src/ui/calendar/events_menus.cpp" line="+244"/>
        <source>delete</source>
        <translation>supprimer</translation>
    </message>
    <message>
        <location filename="../src/ui/calendar/series_question.cpp" line="+16"/>
        <source>&quot;%1&quot; repeats. Which of its occurrences do you want to %2?</source>
        <extracomment>%1 is the event&apos;s description, %2 one of the verbs &quot;move&quot;, &quot;change&quot;, &quot;copy&quot; or &quot;delete&quot; of this context.</extracomment>
        <translation>«&#xa0;%1&#xa0;» se répète. Quelles occurrences voulez-vous %2&#xa0;?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Only this one</source>
        <translation>Celle-ci seulement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This and later ones</source>
        <translation>Celle-ci et les suivantes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All of them</source>
        <translation>Toutes</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <location filename="../src/core/store/store_open.cpp" line="+80"/>
        <source>the settings file cannot be written</source>
        <translation>le fichier de réglages n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>saved changes wait in &quot;%1-wal&quot;, which cannot be read</source>
        <translation>des modifications enregistrées attendent dans «&#xa0;%1-wal&#xa0;», qui est illisible</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>the settings file &quot;%1&quot; is read-only</source>
        <translation>le fichier de réglages «&#xa0;%1&#xa0;» est en lecture seule</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>le dossier «&#xa0;%1&#xa0;» n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>the file is not a Chronella settings store</source>
        <translation>le fichier n&apos;est pas une base de réglages Chronella</translation>
    </message>
    <message>
        <location filename="../src/core/store/store_transactions.cpp" line="+140"/>
        <source>the settings store is not open</source>
        <translation>la base de réglages n&apos;est pas ouverte</translation>
    </message>
</context>
<context>
    <name>ShellFileOperation</name>
    <message numerus="yes">
        <location filename="../src/core/platform/shell_file_operation.cpp" line="+44"/>
        <source>Are you sure you want to delete these %n items?</source>
        <translation>
            <numerusform>Voulez-vous vraiment supprimer %n élément&#xa0;?</numerusform>
            <numerusform>Voulez-vous vraiment supprimer ces %n éléments&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you want to delete the folder &quot;%1&quot; and everything in it?</source>
        <translation>Voulez-vous vraiment supprimer le dossier «&#xa0;%1&#xa0;» et tout son contenu&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Are you sure you want to move these %n items into &quot;%1&quot;?</source>
        <translation>
            <numerusform>Voulez-vous vraiment déplacer %n élément dans «&#xa0;%1&#xa0;»&#xa0;?</numerusform>
            <numerusform>Voulez-vous vraiment déplacer ces %n éléments dans «&#xa0;%1&#xa0;»&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you want to move &quot;%1&quot; into &quot;%2&quot;?</source>
        <translation>Voulez-vous vraiment déplacer «&#xa0;%1&#xa0;» dans «&#xa0;%2&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Cannot delete &quot;%1&quot;: it does not exist.</source>
        <translation>Impossible de supprimer «&#xa0;%1&#xa0;»&#xa0;: il n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot move &quot;%1&quot;: it does not exist.</source>
        <translation>Impossible de déplacer «&#xa0;%1&#xa0;»&#xa0;: il n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot move &quot;%1&quot;: the folder &quot;%2&quot; does not exist.</source>
        <translation>Impossible de déplacer «&#xa0;%1&#xa0;»&#xa0;: le dossier «&#xa0;%2&#xa0;» n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot move &quot;%1&quot;: the destination folder is inside it.</source>
        <translation>Impossible de déplacer «&#xa0;%1&#xa0;»&#xa0;: le dossier de destination se trouve à l&apos;intérieur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot move &quot;%1&quot;: &quot;%2&quot; already holds an item of that name.</source>
        <translation>Impossible de déplacer «&#xa0;%1&#xa0;»&#xa0;: «&#xa0;%2&#xa0;» contient déjà un élément de ce nom.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>some of it is still there</source>
        <translation>une partie subsiste encore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot delete &quot;%1&quot;: %2.</source>
        <translation>Impossible de supprimer «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot move &quot;%1&quot;: %2.</source>
        <translation>Impossible de déplacer «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>SnoozeEntries</name>
    <message>
        <location filename="../src/core/alarms/snooze_state.cpp" line="+9"/>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 minutes</source>
        <translation>2 minutes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3 minutes</source>
        <translation>3 minutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 minutes</source>
        <translation>4 minutes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>5 minutes</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>10 minutes</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>15 minutes</source>
        <translation>15 minutes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>20 minutes</source>
        <translation>20 minutes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>30 minutes</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>45 minutes</source>
        <translation>45 minutes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
</context>
<context>
    <name>SnoozeState</name>
    <message>
        <location line="+21"/>
        <source>Snoozing for %1.</source>
        <translation>Alarme reportée de %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This alarm is snoozing. Do you want to just hide this alarm?
<byte value="xd"/>
<byte value="xd"/>Clicking the &quot;No&quot; button will disable the snooze timer and cancel this alarm.</source>
        <translation>Cette alarme est reportée. Voulez-vous seulement la masquer&#xa0;?
<byte value="xd"/>
<byte value="xd"/>Si vous cliquez sur le bouton «&#xa0;Non&#xa0;», le report sera désactivé et cette alarme annulée.</translation>
    </message>
    <message>
        <location filename="../src/core/alarms/snooze_state.h" line="+18"/>
        <source>Snooze time is over!</source>
        <translation>Le report est terminé&#xa0;!</translation>
    </message>
</context>
<context>
    <name>SpokenDay</name>
    <message>
        <location filename="../src/core/calendar/spoken_day.cpp" line="+10"/>
        <source>, week %1</source>
        <translation>, semaine %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, 1 event</source>
        <translation>, 1 événement</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>, %n events</source>
        <translation>
            <numerusform>, %n événement</numerusform>
            <numerusform>, %n événements</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, holiday: </source>
        <translation>, jour férié&#xa0;: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, today</source>
        <translation>, aujourd&apos;hui</translation>
    </message>
</context>
<context>
    <name>StoreOpen</name>
    <message>
        <location filename="../src/core/store/store_open.cpp" line="-154"/>
        <source>the settings store is not open</source>
        <translation>la base des réglages n&apos;est pas ouverte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>another program holds the settings store locked</source>
        <translation>un autre programme verrouille la base des réglages</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the settings store is read-only</source>
        <translation>la base des réglages est en lecture seule</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the settings file is damaged</source>
        <translation>le fichier des réglages est endommagé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a disk error (%1)</source>
        <translation>une erreur de disque (%1)</translation>
    </message>
</context>
<context>
    <name>StoreTransactions</name>
    <message>
        <location filename="../src/core/store/store_transactions.cpp" line="+98"/>
        <source>Chronella could not save your changes to its settings store (%1).</source>
        <translation>Chronella n&apos;a pas pu enregistrer vos modifications dans sa base des réglages (%1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Chronella could not read its settings store (%1). What it shows may be incomplete.</source>
        <translation>Chronella n&apos;a pas pu lire sa base des réglages (%1). Ce qui est affiché est peut-être incomplet.</translation>
    </message>
</context>
<context>
    <name>SyncModule</name>
    <message>
        <location filename="../src/ui/platform/sync_module.cpp" line="+45"/>
        <source>Calendar synchronisation could not be started.</source>
        <translation>La synchronisation du calendrier n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calendar synchronisation is not available (%1).</source>
        <translation>La synchronisation du calendrier n&apos;est pas disponible (%1).</translation>
    </message>
</context>
<context>
    <name>SyncService</name>
    <message>
        <location filename="../src/sync/sync_service.cpp" line="+144"/>
        <source>Connected: the calendar is found.</source>
        <translation>Connecté&#xa0;: le calendrier a été trouvé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connected: %1 calendars found; choose one.</source>
        <translation>Connecté&#xa0;: %1 calendriers trouvés&#xa0;; choisissez-en un.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Nothing is synchronised: no calendar server is set.</source>
        <translation>Rien n&apos;est synchronisé&#xa0;: aucun serveur de calendrier n&apos;est défini.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Not synchronised: no password is kept for %1; type it in the Synchronisation window.</source>
        <translation>Non synchronisé&#xa0;: aucun mot de passe n&apos;est conservé pour %1&#xa0;; saisissez-le dans la fenêtre Synchronisation.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Task lists not synchronised: %1</source>
        <translation>Listes de tâches non synchronisées&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Not synchronised (%1): %2</source>
        <translation>Non synchronisé (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Type the address of your calendar server first.</source>
        <translation>Saisissez d&apos;abord l&apos;adresse de votre serveur de calendrier.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No password is kept for %1: type it and test the connection first.</source>
        <translation>Aucun mot de passe n&apos;est conservé pour %1&#xa0;: saisissez-le et testez d&apos;abord la connexion.</translation>
    </message>
    <message numerus="yes">
        <location line="+29"/>
        <source>%n task collection found.</source>
        <translation>
            <numerusform>%n collection de tâches trouvée.</numerusform>
            <numerusform>%n collections de tâches trouvées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n task collections found.</source>
        <translation>
            <numerusform>%n collection de tâches trouvée.</numerusform>
            <numerusform>%n collections de tâches trouvées.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The server shows no calendar home to make a task collection in.</source>
        <translation>Le serveur n&apos;indique aucun espace de calendriers où créer une collection de tâches.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The task collection could not be made: %1</source>
        <translation>La collection de tâches n&apos;a pas pu être créée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The task collection &quot;%1&quot; is made.</source>
        <translation>La collection de tâches «&#xa0;%1&#xa0;» est créée.</translation>
    </message>
</context>
<context>
    <name>SyncSession</name>
    <message>
        <location filename="../src/sync/sync_session.cpp" line="+57"/>
        <source>The server holds %1 calendars: choose one in the Synchronisation window.</source>
        <translation>Le serveur contient %1 calendriers&#xa0;: choisissez-en un dans la fenêtre Synchronisation.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The calendar could not be read: %1</source>
        <translation>Le calendrier n&apos;a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+184"/>
        <location line="+112"/>
        <source>The synchronisation state could not be saved: %1</source>
        <translation>L&apos;état de la synchronisation n&apos;a pas pu être enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-220"/>
        <source>The server&apos;s list of changes could not be read: %1</source>
        <translation>La liste des modifications du serveur n&apos;a pas pu être lue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The server&apos;s events could not be read: %1</source>
        <translation>Les événements du serveur n&apos;ont pas pu être lus&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+187"/>
        <source>The server&apos;s changes could not be saved: %1</source>
        <translation>Les modifications du serveur n&apos;ont pas pu être enregistrées&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>the server took it but shows no version of it</source>
        <translation>le serveur l&apos;a accepté mais n&apos;en indique aucune version</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>The synchronisation with %1 was stopped after %2: the server answers too slowly. What arrived is kept; the next run goes on from there.</source>
        <translation>La synchronisation avec %1 a été interrompue au bout de %2&#xa0;: le serveur répond trop lentement. Ce qui est arrivé est conservé&#xa0;; la prochaine synchronisation reprendra à partir de là.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Synchronised %1: %2 sent, %3 received, %4</source>
        <translation>Synchronisé à %1&#xa0;: %2 envoyé(s), %3 reçu(s), %4</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 conflict</source>
        <translation>1 conflit</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n conflicts</source>
        <translation>
            <numerusform>%n conflit</numerusform>
            <numerusform>%n conflits</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 not taken (unreadable, or of a kind the calendar cannot keep)</source>
        <translation>, %1 ignoré(s) (illisible(s) ou d&apos;un type que le calendrier ne peut pas conserver)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 not sent (the server refused: %2)</source>
        <translation>, %1 non envoyé(s) (refus du serveur&#xa0;: %2)</translation>
    </message>
</context>
<context>
    <name>SyncSettings</name>
    <message>
        <location filename="../src/core/sync/sync_settings.cpp" line="+91"/>
        <source>%1 is not a server address such as https://example.org/dav/.</source>
        <translation>%1 n&apos;est pas une adresse de serveur comme https://example.org/dav/.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The address %1 holds a user name or password, which would be kept readable: remove them from it and give the user name and password in their own boxes (chronella-cli: --user NAME --password-file FILE).</source>
        <translation>L&apos;adresse %1 contient un nom d&apos;utilisateur ou un mot de passe, qui seraient conservés en clair&#xa0;: retirez-les de l&apos;adresse et indiquez le nom d&apos;utilisateur et le mot de passe dans leurs propres champs (chronella-cli&#xa0;: --user NAME --password-file FILE).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not an http:// or https:// address.</source>
        <translation>%1 n&apos;est pas une adresse http:// ou https://.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Plain http:// to %1 would send your password and calendar readable by anyone on the network between; use https://.</source>
        <translation>En simple http://, votre mot de passe et votre calendrier seraient envoyés à %1 lisibles par quiconque sur le réseau intermédiaire&#xa0;; utilisez https://.</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <location filename="../src/ui/platform/system_printer.cpp" line="+14"/>
        <source>The list could not be printed: printing is not available (%1).</source>
        <translation>La liste n&apos;a pas pu être imprimée&#xa0;: l&apos;impression n&apos;est pas disponible (%1).</translation>
    </message>
</context>
<context>
    <name>TClass_Chronella</name>
    <message>
        <location filename="../src/app/main_form.cpp" line="+91"/>
        <source>&amp;About Chronella</source>
        <translation>À pr&amp;opos de Chronella</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Preferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Events Calendar</source>
        <translation>&amp;Calendrier des événements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New Event...</source>
        <translation>&amp;Nouvel événement...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Upcoming</source>
        <translation>À &amp;venir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;ynchronise Now</source>
        <translation>&amp;Synchroniser maintenant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A&amp;larm Manager</source>
        <translation>&amp;Gestionnaire d&apos;alarmes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Task Lists</source>
        <translation>&amp;Listes de tâches</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>TaskFolders</name>
    <message>
        <location filename="../src/core/tasks/task_folders.h" line="+22"/>
        <source>Unable to rename the selected list.</source>
        <translation>Impossible de renommer la liste sélectionnée.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to rename the selected folder.</source>
        <translation>Impossible de renommer le dossier sélectionné.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You may not delete this folder.</source>
        <translation>Vous ne pouvez pas supprimer ce dossier.</translation>
    </message>
</context>
<context>
    <name>TaskListLinks</name>
    <message>
        <location filename="../src/ui/sync/task_list_links.cpp" line="+24"/>
        <source>Task lists</source>
        <translation>Listes de tâches</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Find Task Collections</source>
        <translation>&amp;Rechercher les collections de tâches</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make a Collection for the &amp;List</source>
        <translation>Créer une collection pour la &amp;liste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Task list</source>
        <translation>Liste de tâches</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Synchronised with</source>
        <translation>Synchronisée avec</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Task collection of the selected list</source>
        <translation>Collection de tâches de la liste sélectionnée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Task c&amp;ollection:</source>
        <translation>C&amp;ollection de tâches&#xa0;:</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+45"/>
        <source>Not synchronised</source>
        <translation>Non synchronisée</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The task list %1 could not be linked: %2</source>
        <translation>La liste de tâches %1 n&apos;a pas pu être liée&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Looking for task collections...</source>
        <translation>Recherche des collections de tâches...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Making a task collection for %1...</source>
        <translation>Création d&apos;une collection de tâches pour %1...</translation>
    </message>
</context>
<context>
    <name>TaskListView</name>
    <message>
        <location filename="../src/ui/tasks/task_list_view.cpp" line="+23"/>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
</context>
<context>
    <name>TaskPanel</name>
    <message>
        <location filename="../src/ui/tasks/task_panel.cpp" line="+38"/>
        <source>&lt;-Back</source>
        <translation>&lt;-Retour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Date:</source>
        <translation>&amp;Date&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Priority:</source>
        <translation>&amp;Priorité&#xa0;:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Task:</source>
        <translation>&amp;Tâche&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TaskPrint</name>
    <message>
        <location filename="../src/core/print/task_print.cpp" line="+40"/>
        <location line="+1"/>
        <source>Task</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
</context>
<context>
    <name>TaskRowsModel</name>
    <message>
        <location filename="../src/ui/tasks/task_rows_model.cpp" line="+115"/>
        <source>Task</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
</context>
<context>
    <name>TaskSyncSession</name>
    <message>
        <location filename="../src/sync/task_sync_session.cpp" line="+59"/>
        <source>its task collection %1 is not on the calendar server %2</source>
        <translation>sa collection de tâches %1 n&apos;est pas sur le serveur de calendrier %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+146"/>
        <location line="+71"/>
        <source>The synchronisation state could not be saved: %1</source>
        <translation>L&apos;état de la synchronisation n&apos;a pas pu être enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-215"/>
        <source>%1 is no longer synchronised: the list was deleted</source>
        <translation>%1 n&apos;est plus synchronisée&#xa0;: la liste a été supprimée</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>the server&apos;s list of to-dos could not be read: %1</source>
        <translation>la liste des tâches du serveur n&apos;a pas pu être lue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>its task collection %1 is not on the server any more</source>
        <translation>sa collection de tâches %1 n&apos;est plus sur le serveur</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>the server&apos;s to-dos could not be read: %1</source>
        <translation>les tâches du serveur n&apos;ont pas pu être lues&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>it changed while it was being synchronised</source>
        <translation>elle a changé pendant sa synchronisation</translation>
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
            <numerusform>Listes de tâches&#xa0;: %1 envoyée(s), %2 reçue(s), %n conflit</numerusform>
            <numerusform>Listes de tâches&#xa0;: %1 envoyée(s), %2 reçue(s), %n conflits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Task lists: %1 sent, %2 received, %n conflicts</source>
        <translation>
            <numerusform>Listes de tâches&#xa0;: %1 envoyée(s), %2 reçue(s), %n conflit</numerusform>
            <numerusform>Listes de tâches&#xa0;: %1 envoyée(s), %2 reçue(s), %n conflits</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>; not synchronised: %1</source>
        <translation>&#xa0;; listes non synchronisées&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; %1 not sent (the server refused: %2)</source>
        <translation>&#xa0;; %1 non envoyée(s) (refus du serveur&#xa0;: %2)</translation>
    </message>
</context>
<context>
    <name>Tfrm_About</name>
    <message>
        <location filename="../src/ui/help/about_box.cpp" line="+35"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Version: </source>
        <translation>Version&#xa0;: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>personal organizer</source>
        <translation>agenda personnel</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>On the Web:</source>
        <translation>Sur le Web&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Tfrm_Alarm</name>
    <message>
        <location filename="../src/ui/alarms/alarm_window.cpp" line="+36"/>
        <source>&lt;- Snooze</source>
        <translation>&lt;- Reporter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silence</source>
        <translation>Silence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Snooze time</source>
        <translation>Durée du report</translation>
    </message>
</context>
<context>
    <name>Tfrm_Alarms</name>
    <message>
        <location filename="../src/ui/alarms/alarms_window.cpp" line="+64"/>
        <source>Create Alarm</source>
        <translation>Créer une alarme</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+288"/>
        <location line="+8"/>
        <source>Play</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <location line="-295"/>
        <source>Daily Alarm</source>
        <translation>Alarme quotidienne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+69"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Zones</source>
        <translation>Fuseaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Task Lists</source>
        <translation>Listes de tâches</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alarm Manager</source>
        <translation>Gestionnaire d&apos;alarmes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Quick Pick:</source>
        <translation>Choix rapide&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time:</source>
        <translation>Heure&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm Sound:</source>
        <translation>Son de l&apos;alarme&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quick Pick</source>
        <translation>Choix rapide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choosing a time from now creates an alarm at once</source>
        <translation>Choisir un délai à partir de maintenant crée aussitôt une alarme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alarm Sound</source>
        <translation>Son de l&apos;alarme</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Active &amp;Alarms:</source>
        <translation>&amp;Alarmes actives&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>Daily</source>
        <translation>Chaque jour</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>Tfrm_CalPrefs</name>
    <message>
        <location filename="../src/ui/calendar/cal_prefs_window.cpp" line="+47"/>
        <location line="+1"/>
        <source>Color...</source>
        <translation>Couleur...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Holidays</source>
        <translation>Afficher les jours fériés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calendar Preferences</source>
        <translation>Préférences du calendrier</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Weekday Background Color:</source>
        <translation>Couleur de fond des jours de semaine&#xa0;:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Weekend Background Color:</source>
        <translation>Couleur de fond du week-end&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day Numbers Color:</source>
        <translation>Couleur des numéros de jour&#xa0;:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Holiday Numbers Color:</source>
        <translation>Couleur des jours fériés&#xa0;:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The locale&apos;s (%1)</source>
        <translation>Selon la région (%1)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Week starts on:</source>
        <translation>La &amp;semaine commence le&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Show week &amp;numbers</source>
        <translation>Afficher les &amp;numéros de semaine</translation>
    </message>
</context>
<context>
    <name>Tfrm_ChnPrefs</name>
    <message>
        <location filename="../src/app/prefs_window.cpp" line="+29"/>
        <source>Start Chronella when I log in</source>
        <translation>Démarrer Chronella à l&apos;ouverture de session</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show alarms and reminders as desktop notifications</source>
        <translation>Afficher les alarmes et les rappels en notifications du bureau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Chronella Preferences</source>
        <translation>Préférences de Chronella</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Events Calendar</source>
        <translation>Calendrier des événements</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alarm Manager</source>
        <translation>Gestionnaire d&apos;alarmes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Task Lists</source>
        <translation>Listes de tâches</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Windows</source>
        <translation>Fenêtres</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tray Icon</source>
        <translation>Icône de la zone de notification</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Window to open when double clicking Tray Icon:</source>
        <translation>Fenêtre à ouvrir par un double clic sur l&apos;icône&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Startup Windows</source>
        <translation>Fenêtres au démarrage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Windows to open when &quot;Chronella&quot; launches:</source>
        <translation>Fenêtres à ouvrir au lancement de «&#xa0;Chronella&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Window to open when double clicking the tray icon</source>
        <translation>Fenêtre à ouvrir par un double clic sur l&apos;icône de la zone de notification</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows to open when Chronella launches</source>
        <translation>Fenêtres à ouvrir au lancement de Chronella</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time &amp;server:</source>
        <translation>&amp;Serveur de temps&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Tfrm_EventPrint</name>
    <message>
        <location filename="../src/ui/calendar/event_print_window.cpp" line="+58"/>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Include Holidays</source>
        <translation>Inclure les jours fériés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print Event Options</source>
        <translation>Options d&apos;impression des événements</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This Day Only</source>
        <translation>Ce jour seulement</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This Week Only</source>
        <translation>Cette semaine seulement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This Month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This Month as a Grid</source>
        <translation>Ce mois-ci en grille</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>The month could not be printed. </source>
        <translation>Le mois n&apos;a pas pu être imprimé. </translation>
    </message>
</context>
<context>
    <name>Tfrm_Events</name>
    <message>
        <location filename="../src/ui/calendar/events_ical.cpp" line="+19"/>
        <source>Enter name for new iCalendar File</source>
        <translation>Saisissez le nom du nouveau fichier iCalendar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iCalendar File (*.ics)</source>
        <translation>Fichier iCalendar (*.ics)</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../src/ui/calendar/events_menus.cpp" line="+120"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>iCalendar Files (*.ics)</source>
        <translation>Fichiers iCalendar (*.ics)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Importing %1...</source>
        <translation>Importation de %1...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import iCalendar File</source>
        <translation>Importer un fichier iCalendar</translation>
    </message>
    <message>
        <location filename="../src/ui/calendar/events_menus.cpp" line="-304"/>
        <source>&amp;Calendar</source>
        <translation>&amp;Calendrier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Calendar Preferences</source>
        <translation>&amp;Préférences du calendrier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Holiday Editor</source>
        <translation>Éditeur de &amp;jours fériés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find Events...</source>
        <translation>&amp;Rechercher des événements...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Print List of Events...</source>
        <translation>&amp;Imprimer la liste des événements...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save Calendar Events</source>
        <translation>&amp;Enregistrer les événements du calendrier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Import Calendar Events...</source>
        <translation>I&amp;mporter des événements de calendrier...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export iCalendar File...</source>
        <translation>E&amp;xporter un fichier iCalendar...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Imp&amp;ort iCalendar File...</source>
        <translation>Importer un &amp;fichier iCalendar...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Delete All Calendar Events</source>
        <translation>&amp;Supprimer tous les événements du calendrier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit Chronella</source>
        <translation>Quitter &amp;Chronella</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Alarm Manager</source>
        <translation>&amp;Gestionnaire d&apos;alarmes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Task Lists</source>
        <translation>&amp;Listes de tâches</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Upcoming</source>
        <translation>À &amp;venir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Synchronisation...</source>
        <translation>&amp;Synchronisation...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Preferences...</source>
        <translation>&amp;Préférences...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Float Events Calendar Window</source>
        <translation>Garder le &amp;calendrier au premier plan</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chronella &amp;Help</source>
        <translation>&amp;Aide de Chronella</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About Chronella</source>
        <translation>À &amp;propos de Chronella</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>&amp;New Event...</source>
        <translation>&amp;Nouvel événement...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remove Day&apos;s Icon</source>
        <translation>&amp;Retirer l&apos;icône du jour</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Create &amp;Alarm to remind me of this event...</source>
        <translation>Créer une alarme pour me &amp;rappeler cet événement...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Move &amp;To</source>
        <translation>&amp;Déplacer vers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy To</source>
        <translation>&amp;Copier vers</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Holiday - </source>
        <translation>Jour férié - </translation>
    </message>
    <message>
        <location line="+145"/>
        <source>%1 already exists. Do you want to overwrite it?</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter name for new Calendar Events File</source>
        <translation>Saisissez le nom du nouveau fichier d&apos;événements du calendrier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calendar File (*.kal)</source>
        <translation>Fichier de calendrier (*.kal)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This will overwrite any matching Calendar events.
<byte value="xd"/>
<byte value="xd"/>To continue, click Yes below, and select the Calendar file you wish to import.</source>
        <translation>Les événements du calendrier correspondants seront remplacés.
<byte value="xd"/>
<byte value="xd"/>Pour continuer, cliquez sur Oui ci-dessous, puis choisissez le fichier de calendrier à importer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calendar Files (*.kal)</source>
        <translation>Fichiers de calendrier (*.kal)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Delete all Calendar Events? Click Yes to confirm.</source>
        <translation>Supprimer tous les événements du calendrier&#xa0;? Cliquez sur Oui pour confirmer.</translation>
    </message>
    <message>
        <location filename="../src/ui/calendar/events_window.cpp" line="+64"/>
        <source>Previous day</source>
        <translation>Jour précédent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next day</source>
        <translation>Jour suivant</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+254"/>
        <source>Custom</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <location line="-254"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Events Calendar</source>
        <translation>Calendrier des événements</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Events of the selected day</source>
        <translation>Événements du jour sélectionné</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter edits the selected event; the list&apos;s menu creates an alarm for it</source>
        <translation>Entrée modifie l&apos;événement sélectionné&#xa0;; le menu de la liste crée une alarme pour celui-ci</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+258"/>
        <source>&lt;-Back</source>
        <translation>&lt;-Retour</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>The events of %1 were changed elsewhere meanwhile. The list shows them as they are now; please make your change again.</source>
        <translation>Les événements du %1 ont été modifiés ailleurs entre-temps. La liste les montre tels qu&apos;ils sont maintenant&#xa0;; veuillez refaire votre modification.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Nothing selected to edit!</source>
        <translation>Aucun élément sélectionné à modifier&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Tfrm_Holidays</name>
    <message>
        <location filename="../src/ui/holidays/holidays_window.cpp" line="+38"/>
        <source>Previous year</source>
        <translation>Année précédente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next year</source>
        <translation>Année suivante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Holiday Editor</source>
        <translation>Éditeur de jours fériés</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Holiday</source>
        <translation>Jour férié</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <source>Every Year</source>
        <translation>Chaque année</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Holidays of the year</source>
        <translation>Jours fériés de l&apos;année</translation>
    </message>
</context>
<context>
    <name>Tfrm_ImportHolidays</name>
    <message>
        <location filename="../src/ui/holidays/import_holidays_dialog.cpp" line="+36"/>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import Holidays</source>
        <translation>Importer des jours fériés</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;iCalendar file:</source>
        <translation>Fichier &amp;iCalendar&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;From year:</source>
        <translation>&amp;De l&apos;année&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;To year:</source>
        <translation>À l&apos;&amp;année&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>iCalendar file</source>
        <translation>Fichier iCalendar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>From year</source>
        <translation>De l&apos;année</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To year</source>
        <translation>À l&apos;année</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>iCalendar Files (*.ics)</source>
        <translation>Fichiers iCalendar (*.ics)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>You must choose an iCalendar file first!</source>
        <translation>Vous devez d&apos;abord choisir un fichier iCalendar&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Tfrm_MissedAlarms</name>
    <message>
        <location filename="../src/ui/alarms/missed_alarms_window.cpp" line="+37"/>
        <source>Dismiss All</source>
        <translation>Tout ignorer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Missed Alarms</source>
        <translation>Alarmes manquées</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missed alarms</source>
        <translation>Alarmes manquées</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>1 alarm came due while Chronella could not ring. Double-click one, or press Enter, to open it.</source>
        <translation>1 alarme est arrivée à échéance pendant que Chronella ne pouvait pas sonner. Double-cliquez dessus, ou appuyez sur Entrée, pour l&apos;ouvrir.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n alarms came due while Chronella could not ring. Double-click one, or press Enter, to open it.</source>
        <translation>
            <numerusform>%n alarme est arrivée à échéance pendant que Chronella ne pouvait pas sonner. Double-cliquez dessus, ou appuyez sur Entrée, pour l&apos;ouvrir.</numerusform>
            <numerusform>%n alarmes sont arrivées à échéance pendant que Chronella ne pouvait pas sonner. Double-cliquez sur l&apos;une d&apos;elles, ou appuyez sur Entrée, pour l&apos;ouvrir.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tfrm_NewEvent</name>
    <message>
        <location filename="../src/ui/calendar/event_editor.cpp" line="-281"/>
        <source>Day Before</source>
        <translation>La veille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Week Before</source>
        <translation>Une semaine avant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Weeks Before</source>
        <translation>2 semaines avant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month Before</source>
        <translation>Un mois avant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This Day Only</source>
        <translation>Ce jour seulement</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yearly</source>
        <translation>Annuel</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time:</source>
        <translation>Heure&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Location:</source>
        <translation>Lieu&#xa0;:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Icon:</source>
        <translation>Icône&#xa0;:</translation>
    </message>
    <message>
        <location line="+233"/>
        <source>You already have an event for this date and time. Do you want to replace it?</source>
        <translation>Vous avez déjà un événement à cette date et à cette heure. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Tfrm_NewHoliday</name>
    <message>
        <location filename="../src/ui/holidays/new_holiday_dialog.cpp" line="+22"/>
        <source>&amp;Every year</source>
        <translation>&amp;Chaque année</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add New Holiday</source>
        <translation>Ajouter un jour férié</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Holiday:</source>
        <translation>Jour férié&#xa0;:</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>You must enter a description first!</source>
        <translation>Vous devez d&apos;abord saisir une description&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Tfrm_Reminder</name>
    <message>
        <location filename="../src/ui/alarms/reminder_window.cpp" line="+46"/>
        <source>Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The reminder&apos;s month</source>
        <translation>Le mois du rappel</translation>
    </message>
</context>
<context>
    <name>Tfrm_Sync</name>
    <message>
        <location filename="../src/ui/sync/sync_window.cpp" line="+28"/>
        <source>Automatic synchronisation waits until the password is corrected.</source>
        <translation>La synchronisation automatique attend que le mot de passe soit corrigé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No keyring can keep it: the password is kept in memory until Chronella ends.</source>
        <translation>Aucun trousseau ne peut le conserver&#xa0;: le mot de passe reste en mémoire jusqu&apos;à la fermeture de Chronella.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Test Connection</source>
        <translation>T&amp;ester la connexion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Synchronise Now</source>
        <translation>&amp;Synchroniser maintenant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Synchronisation</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose one of the calendars found</source>
        <translation>Choisissez l&apos;un des calendriers trouvés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> minutes</source>
        <translation> minutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only when asked</source>
        <translation>Seulement sur demande</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Last synchronisation</source>
        <translation>Dernière synchronisation</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Server &amp;address:</source>
        <translation>&amp;Adresse du serveur&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Calendar:</source>
        <translation>&amp;Calendrier&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;User name:</source>
        <translation>&amp;Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Synchronise &amp;every:</source>
        <translation>Synchroniser &amp;toutes les&#xa0;:</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+137"/>
        <source>Synchronising...</source>
        <translation>Synchronisation en cours...</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Type the address of your calendar server first.</source>
        <translation>Saisissez d&apos;abord l&apos;adresse de votre serveur de calendrier.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The synchronisation settings could not be saved: %1</source>
        <translation>Les réglages de synchronisation n&apos;ont pas pu être enregistrés&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A password is kept; type to replace it</source>
        <translation>Mot de passe conservé&#xa0;; tapez-en un autre pour le remplacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No password is kept</source>
        <translation>Aucun mot de passe conservé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Asking your desktop&apos;s keyring...</source>
        <translation>Interrogation du trousseau de votre bureau...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The password is kept in your desktop&apos;s keyring.</source>
        <translation>Le mot de passe est conservé dans le trousseau de votre bureau.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Testing the connection...</source>
        <translation>Test de la connexion...</translation>
    </message>
</context>
<context>
    <name>Tfrm_Task</name>
    <message>
        <location filename="../src/ui/tasks/task_window.cpp" line="+43"/>
        <source>You currently do not have a Task List selected.
<byte value="xd"/> Would you like to create a new Task List?</source>
        <translation>Aucune liste de tâches n&apos;est sélectionnée.
<byte value="xd"/> Voulez-vous créer une nouvelle liste de tâches&#xa0;?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Previous task list</source>
        <translation>Liste de tâches précédente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next task list</source>
        <translation>Liste de tâches suivante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Task Lists</source>
        <translation>Listes de tâches</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Task folders</source>
        <translation>Dossiers de tâches</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folders and their task lists; Enter opens the selected list</source>
        <translation>Les dossiers et leurs listes de tâches&#xa0;; Entrée ouvre la liste sélectionnée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tasks</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The tasks of the open list; Enter edits the selected task</source>
        <translation>Les tâches de la liste ouverte&#xa0;; Entrée modifie la tâche sélectionnée</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Close the Task Lists and lose the changes to %1?</source>
        <translation>Fermer les listes de tâches et perdre les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/ui/tasks/task_window_tree.cpp" line="+27"/>
        <source>This Folder may not be renamed.</source>
        <translation>Ce dossier ne peut pas être renommé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No list selected!</source>
        <translation>Aucune liste sélectionnée&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You may not drop an item here.</source>
        <translation>Vous ne pouvez pas déposer d&apos;élément ici.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Folder</source>
        <translation>&amp;Dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+8"/>
        <location line="+25"/>
        <location line="+11"/>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+8"/>
        <location line="+24"/>
        <location line="+12"/>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;List</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Print List</source>
        <translation>&amp;Imprimer la liste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Events Calendar</source>
        <translation>&amp;Calendrier des événements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Alarm Manager</source>
        <translation>&amp;Gestionnaire d&apos;alarmes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Float Task List Window</source>
        <translation>Garder la liste de tâches au premier &amp;plan</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chronella &amp;Help</source>
        <translation>&amp;Aide de Chronella</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About Chronella</source>
        <translation>À &amp;propos de Chronella</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New &amp;Folder</source>
        <translation>Nouveau &amp;dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Task &amp;List</source>
        <translation>Nouvelle &amp;liste de tâches</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New &amp;Task...</source>
        <translation>Nouvelle &amp;tâche...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Create &amp;Alarm to remind me of this task...</source>
        <translation>Créer une alarme pour me &amp;rappeler cette tâche...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;New Task...</source>
        <translation>&amp;Nouvelle tâche...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Move &amp;To</source>
        <translation>&amp;Déplacer vers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy To</source>
        <translation>&amp;Copier vers</translation>
    </message>
</context>
<context>
    <name>Tfrm_Upcoming</name>
    <message>
        <location filename="../src/ui/calendar/upcoming_window.cpp" line="+38"/>
        <source>&amp;Show in Calendar</source>
        <translation>&amp;Afficher dans le calendrier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Upcoming</source>
        <translation>À venir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upcoming events and alarms</source>
        <translation>Événements et alarmes à venir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter shows the selected day in the Events Calendar</source>
        <translation>Entrée affiche le jour sélectionné dans le calendrier des événements</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Nothing is due from now to %1.</source>
        <translation>Rien n&apos;est prévu jusqu&apos;au %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The first %1 &amp;things due from now on:</source>
        <translation>Les %1 &amp;prochaines échéances&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Due from now to %1:</source>
        <translation>À &amp;venir jusqu&apos;au %1&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Tfrm_Zones</name>
    <message>
        <location filename="../src/ui/alarms/zones_window.cpp" line="+39"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Time Zones</source>
        <translation>Fuseaux horaires</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zone</source>
        <translation>Fuseau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Current Time</source>
        <translation>Heure actuelle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time zones</source>
        <translation>Fuseaux horaires</translation>
    </message>
</context>
<context>
    <name>TimeClient</name>
    <message>
        <location filename="../src/core/alarms/time_client.cpp" line="+144"/>
        <source>No time server is set.</source>
        <translation>Aucun serveur de temps n&apos;est défini.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+48"/>
        <source>The time server &quot;%1&quot; could not be found.</source>
        <translation>Le serveur de temps «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+47"/>
        <location line="+45"/>
        <source>The time server &quot;%1&quot; could not be reached: %2.</source>
        <translation>Le serveur de temps «&#xa0;%1&#xa0;» n&apos;a pas pu être joint&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>The time server &quot;%1&quot; refused the connection.</source>
        <translation>Le serveur de temps «&#xa0;%1&#xa0;» a refusé la connexion.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>The time server &quot;%1&quot; closed the connection without sending the time.</source>
        <translation>Le serveur de temps «&#xa0;%1&#xa0;» a fermé la connexion sans envoyer l&apos;heure.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The time server &quot;%1&quot; sent no time within %2 ms.</source>
        <translation>Le serveur de temps «&#xa0;%1&#xa0;» n&apos;a pas envoyé l&apos;heure en %2 ms.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No connection to the time server &quot;%1&quot; within %2 ms.</source>
        <translation>Aucune connexion au serveur de temps «&#xa0;%1&#xa0;» en %2 ms.</translation>
    </message>
</context>
<context>
    <name>TimeServer</name>
    <message>
        <location filename="../src/core/alarms/time_server.h" line="+16"/>
        <source>This feature will synchronize your system clock with the U.S. Naval Observatory network time server. Do you want to continue?</source>
        <translation>Cette fonction va synchroniser l&apos;horloge de votre système avec le serveur de temps de l&apos;U.S. Naval Observatory. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to connect to server. Try again later.</source>
        <translation>Impossible de se connecter au serveur. Réessayez plus tard.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The time server&apos;s answer could not be read.</source>
        <translation>La réponse du serveur de temps n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <location filename="../src/core/alarms/time_server.cpp" line="+32"/>
        <source>This feature will synchronize your system clock with the network time server %1?</source>
        <translation>Voulez-vous synchroniser l&apos;horloge de votre système avec le serveur de temps %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TimedateClockSetter</name>
    <message>
        <location filename="../src/ui/platform/timedate_clock_setter.cpp" line="+29"/>
        <source>the system&apos;s date and time service (%1) is not available</source>
        <translation>le service de date et d&apos;heure du système (%1) n&apos;est pas disponible</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>there is no system bus to reach the system&apos;s date and time service</source>
        <translation>aucun bus système ne permet de joindre le service de date et d&apos;heure du système</translation>
    </message>
</context>
<context>
    <name>TraySync</name>
    <message>
        <location filename="../src/app/tray_sync.cpp" line="+57"/>
        <source>Your calendar is not synchronised automatically. %1</source>
        <translation>Votre calendrier n&apos;est pas synchronisé automatiquement. %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Synchronising...</source>
        <translation>Synchronisation en cours...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Calendar synchronisation</source>
        <translation>Synchronisation du calendrier</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The password for your calendar server:</source>
        <translation>Le mot de passe de votre serveur de calendrier&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The password for %1 on your calendar server:</source>
        <translation>Le mot de passe de %1 sur votre serveur de calendrier&#xa0;:</translation>
    </message>
</context>
<context>
    <name>UpcomingKindWord</name>
    <message>
        <location filename="../src/core/calendar/upcoming.cpp" line="+128"/>
        <source>alarm</source>
        <translation>alarme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>daily alarm</source>
        <translation>alarme quotidienne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>once</source>
        <translation>unique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>weekly</source>
        <translation>hebdomadaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>monthly</source>
        <translation>mensuel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>yearly</source>
        <translation>annuel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>repeating</source>
        <translation>récurrent</translation>
    </message>
</context>
<context>
    <name>UploadAnswer</name>
    <message>
        <location filename="../src/core/sync/upload_answer.cpp" line="+26"/>
        <source>an answer without a status</source>
        <translation>une réponse sans statut</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>its answer could not be read: %1</source>
        <translation>sa réponse n&apos;a pas pu être lue&#xa0;: %1</translation>
    </message>
</context>
</TS>
