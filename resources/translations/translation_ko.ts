<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AxisButtons</name>
    <message>
        <location filename="../../qml/AxisButtons.qml" line="+146"/>
        <source>Min</source>
        <translation>최소</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Max</source>
        <translation>최대</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <source>Power</source>
        <translation>파워</translation>
    </message>
</context>
<context>
    <name>InfoTab</name>
    <message>
        <source>Fullscreen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
</context>
</TS>
