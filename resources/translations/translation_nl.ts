<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AxisButtons</name>
    <message>
        <location filename="../../qml/AxisButtons.qml" line="+146"/>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Max</source>
        <translation>Max</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <source>Power</source>
        <translation>Vermogen</translation>
    </message>
</context>
<context>
    <name>InfoTab</name>
    <message>
        <source>Fullscreen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
</context>
</TS>
