<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AxisButtons</name>
    <message>
        <location filename="../../qml/AxisButtons.qml" line="+147"/>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Max</source>
        <translation>最大</translation>
    </message>
</context>
<context>
    <name>CursorControl</name>
    <message>
        <location filename="../../qml/CursorControl.qml" line="+12"/>
        <source>Cursor %1</source>
        <translation>光标 %1</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>CursorMath</name>
    <message>
        <location filename="../../qml/CursorMath.qml" line="+30"/>
        <source>Enter an Equation</source>
        <translation>输入公式</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Invalid Equation</source>
        <translation>无效公式</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
</context>
<context>
    <name>InfoTab</name>
    <message>
        <source>Fullscreen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
</TS>
