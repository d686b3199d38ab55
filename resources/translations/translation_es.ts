<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AxisButtons</name>
    <message>
        <location filename="../../qml/AxisButtons.qml" line="+146"/>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
</context>
<context>
    <name>InfoTab</name>
    <message>
        <source>Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
</context>
</TS>
