<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <location filename="../../qml/SideBar/InfoTab.qml" line="+15"/>
        <source>LGPL License for Qt</source>
        <translation>Licencia LGPL de Qt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GPL License for FFTW</source>
        <translation>Licencia GPL de FFTW</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LGPL License for libusb</source>
        <translation>Licencia LGPL de libusb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SIL Open Font License for Font Awesome</source>
        <translation>Licencia SIL Open Font de Font Awesome</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>To view our products and documentation please visit %1</source>
        <translation>Para ver nuestros productos y la documentación, visite %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>If you notice any bugs or if you would like to recommend a feature that would be useful for your application, please email us at %1</source>
        <translation>Si detecta algún error o desea proponer una función útil para su aplicación, escríbanos a %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>View licenses</source>
        <translation>Ver licencias</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>General settings</source>
        <translation>Ajustes generales</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Licenses</source>
        <translation>Licencias</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <location filename="../../qml/SideBar/SettingsTab.qml" line="+42"/>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Show Debug Info</source>
        <translation>Mostrar información de depuración</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Numeric Precision</source>
        <translation>Precisión numérica</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Single</source>
        <translation>Simple</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Double</source>
        <translation>Doble</translation>
    </message>
</context>
<context>
    <name>TessivaneMain</name>
    <message>
        <source>Acquisition did not stop in time, so the change was not made. Please try again.</source>
        <translation>La adquisición no se detuvo a tiempo, por lo que no se realizó el cambio. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Saving failed:</source>
        <translation>Error al guardar:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>WarningsBar</name>
    <message>
        <location filename="../../qml/WarningsBar.qml" line="+125"/>
        <source>Data Loss</source>
        <translation>Pérdida de datos</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Data Loss Warning</source>
        <translation>Aviso de pérdida de datos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Dataloss Warning</source>
        <translation>Borrar el aviso de pérdida de datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data loss has been detected. So far, %1 packets of 10,240 samples have been lost.</source>
        <translation>Se ha detectado una pérdida de datos. Hasta ahora se han perdido %1 paquetes de 10.240 muestras.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is often caused by not having enough processing power to handle the incoming data.</source>
        <translation>A menudo se debe a que no hay suficiente capacidad de proceso para tratar los datos entrantes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To fix this problem we recommend the adjusting the following settings in Tessivane:</source>
        <translation>Para solucionar este problema, recomendamos ajustar los siguientes parámetros en Tessivane:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reduce the data processed in the oscilloscope. This is done by decreasing the x-axis range or by increasing downsampling.</source>
        <translation>Reduzca los datos procesados en el osciloscopio disminuyendo el intervalo del eje x o aumentando el submuestreo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reduce the data processed in the spectroscope. This is done by increasing the resolution bandwidth or by increasing downsampling.</source>
        <translation>Reduzca los datos procesados en el espectro aumentando el ancho de banda de resolución o el submuestreo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn off the digital filters or reduce the filter order. For high downsampling rates, we recommend using a finite impulse response filter as it is computationally less demanding.</source>
        <translation>Desactive los filtros digitales o reduzca su orden. Con submuestreos altos recomendamos un filtro de respuesta al impulso finita, que requiere menos cálculo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If data loss persists, ensure that you are using the USB 3.0 cable supplied with your device and avoid using USB hubs or splitters.</source>
        <translation>Si la pérdida de datos continúa, use el cable USB 3.0 suministrado con el dispositivo y evite concentradores o divisores USB.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>USB 2.0 Warning</source>
        <translation>Aviso de USB 2.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The connection from the PC to the instrument is USB 2.0.</source>
        <translation>La conexión entre el PC y el instrumento es USB 2.0.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In USB 2.0 mode the device settings can be controlled, but data cannot be streamed.</source>
        <translation>En modo USB 2.0 se pueden controlar los ajustes del dispositivo, pero no se pueden transmitir datos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This may be caused by using a cable that is only rated for USB 2.0 communication, or by using a USB port on your computer that does not support USB 3.1 Gen 1 or greater.</source>
        <translation>Puede deberse a un cable apto solo para USB 2.0 o a un puerto USB del ordenador que no admite USB 3.1 Gen 1 o superior.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>QRD80 Firmware</source>
        <translation>Firmware del QRD80</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version %1 of the QRD80 detector firmware is now available.</source>
        <translation>La versión %1 del firmware del detector QRD80 ya está disponible.</translation>
    </message>
</context>
<context>
    <name>WarningsDialog</name>
    <message>
        <location filename="../../qml/WarningsDialog.qml" line="+10"/>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WarningsUpdateDialog</name>
    <message>
        <location filename="../../qml/WarningsUpdateDialog.qml" line="+15"/>
        <source>Version %1 of Tessivane is now available.</source>
        <translation>La versión %1 de Tessivane ya está disponible.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>For an overview of the update and a list of changes please visit %1</source>
        <translation>Para ver un resumen de la actualización y una lista de cambios, visite %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Visit %1 to download the installer, or click the Download button for a direct link to the update.</source>
        <translation>Visite %1 para descargar el instalador o pulse el botón Descargar para obtener un enlace directo a la actualización.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is available</source>
        <translation>%1 está disponible</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
