<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>AxisButtons</name>
    <message>
        <location filename="../../qml/AxisButtons.qml" line="+147"/>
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
    <name>CursorControl</name>
    <message>
        <location filename="../../qml/CursorControl.qml" line="+12"/>
        <source>Cursor %1</source>
        <translation>Markör %1</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
</context>
<context>
    <name>CursorMath</name>
    <message>
        <location filename="../../qml/CursorMath.qml" line="+30"/>
        <source>Enter an Equation</source>
        <translation>Ange en ekvation</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Invalid Equation</source>
        <translation>Ogiltig ekvation</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <source>Power</source>
        <translation>Effekt</translation>
    </message>
</context>
<context>
    <name>InfoTab</name>
    <message>
        <source>Fullscreen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
</context>
</TS>
