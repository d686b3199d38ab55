<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>InfoTab</name>
    <message>
        <source>Fullscreen</source>
        <translation>Volledig scherm (naast het programma)</translation>
    </message>
</context>
<context>
    <name>DefaultFileDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren (naast het programma)</translation>
    </message>
</context>
</TS>
