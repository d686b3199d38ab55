<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AxisButtons</name>
    <message>
        <location filename="../../qml/AxisButtons.qml" line="+147"/>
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
    <name>CursorControl</name>
    <message>
        <location filename="../../qml/CursorControl.qml" line="+12"/>
        <source>Cursor %1</source>
        <translation>Cursor %1</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>CursorMath</name>
    <message>
        <location filename="../../qml/CursorMath.qml" line="+30"/>
        <source>Enter an Equation</source>
        <translation>Introduzca una ecuación</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Invalid Equation</source>
        <translation>Ecuación no válida</translation>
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
