<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TestUiLanguage</name>
    <message>
        <source>Hello</source>
        <translation>Hallo</translation>
    </message>
</context>
<context>
    <name>SnoozeEntries</name>
    <message>
        <source>5 minutes</source>
        <translation>5 Minuten</translation>
    </message>
</context>
<context>
    <name>Tfrm_Alarms</name>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
</context>
</TS>
