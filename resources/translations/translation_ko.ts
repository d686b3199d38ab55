<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AxisButtons</name>
    <message>
        <location filename="../../qml/AxisButtons.qml" line="+147"/>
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
    <name>CursorControl</name>
    <message>
        <location filename="../../qml/CursorControl.qml" line="+12"/>
        <source>Cursor %1</source>
        <translation>커서 %1</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
</context>
<context>
    <name>CursorMath</name>
    <message>
        <location filename="../../qml/CursorMath.qml" line="+30"/>
        <source>Enter an Equation</source>
        <translation>수식을 입력하세요</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Invalid Equation</source>
        <translation>잘못된 수식</translation>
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
