<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AutoSaveViewForm</name>
    <message>
        <location filename="../../qml/SideBar/AutoSaveViewForm.qml" line="+31"/>
        <source>Not used: this template gives an empty file name. Files are still named as below.</source>
        <translation>No se usa: esta plantilla da un nombre de archivo vacío. Los archivos se siguen nombrando como abajo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not used: this template gives a name with / or .., which would leave the save location. Files are still named as below.</source>
        <translation>No se usa: esta plantilla da un nombre con / o .., que saldría de la ubicación. Los archivos se siguen nombrando como abajo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not used: this template gives a file name longer than 255 bytes. Files are still named as below.</source>
        <translation>No se usa: esta plantilla da un nombre de archivo de más de 255 bytes. Los archivos se siguen nombrando como abajo.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Filename template</source>
        <translation>Plantilla de nombre</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>eg. </source>
        <translation>p. ej. </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>This folder does not exist, so auto-save cannot save here. Choose or create a folder.</source>
        <translation>Esta carpeta no existe, así que el guardado automático no puede guardar aquí. Elija o cree una carpeta.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Choose auto-save directory</source>
        <translation>Elegir carpeta de guardado automático</translation>
    </message>
</context>
<context>
    <name>AxisButtons</name>
    <message>
        <location filename="../../qml/AxisButtons.qml" line="+155"/>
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
        <location filename="../../qml/CursorControl.qml" line="+13"/>
        <source>Cursor %1</source>
        <translation>Cursor %1</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
</context>
<context>
    <name>CursorMath</name>
    <message>
        <location filename="../../qml/CursorMath.qml" line="+83"/>
        <source>Enter an Equation</source>
        <translation>Introducir ecuación</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Invalid Equation</source>
        <translation>Ecuación no válida</translation>
    </message>
</context>
<context>
    <name>CursorTab</name>
    <message>
        <location filename="../../qml/SideBar/CursorTab.qml" line="+26"/>
        <source>To use the x value of oscilloscope cursor 1, type %1. </source>
        <translation>Para usar el valor x del cursor 1 del osciloscopio, escriba %1. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Similarly, to use the y value of the spectrum cursor 2, type %1. </source>
        <translation>Del mismo modo, para usar el valor y del cursor 2 del espectro, escriba %1. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The following operators can be used with cursor values or numerical constants:</source>
        <translation>Los siguientes operadores se pueden usar con valores de cursor o constantes numéricas:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exponentiation</source>
        <translation>Potenciación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modulus</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The following math functions may also be used:</source>
        <translation>También se pueden usar las siguientes funciones matemáticas:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Constants %1 and &apos;%2 and metric prefixes %3 and %4 may also be used.</source>
        <translation>También se pueden usar las constantes %1 y %2 y los prefijos métricos %3 y %4.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tessivane evaluates these expressions with its own expression interpreter.</source>
        <translation>Tessivane evalúa estas expresiones con su propio intérprete de expresiones.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Oscilloscope cursors</source>
        <translation>Cursores del osciloscopio</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Frequency cursors</source>
        <translation>Cursores de frecuencia</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Cursor math</source>
        <translation>Matemáticas de cursores</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cursor math help</source>
        <translation>Ayuda de matemáticas de cursores</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <location filename="../../qml/DataManager.qml" line="+15"/>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
</context>
<context>
    <name>DataTab</name>
    <message>
        <location filename="../../qml/SideBar/DataTab.qml" line="+19"/>
        <source>Power monitor
output</source>
        <translation>Salida de monitor
de potencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trigger/sync
input</source>
        <translation>Entrada de
disparo/sincronización</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Butterworth
2nd order</source>
        <translation>Butterworth
2.º orden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Butterworth
4th order</source>
        <translation>Butterworth
4.º orden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectangular
FIR</source>
        <translation>FIR
rectangular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High pass
2nd order</source>
        <translation>Paso alto
2.º orden</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Acquisition is running, so nothing was saved. Pause it and save again.</source>
        <translation>La adquisición está en marcha, así que no se guardó nada. Páusela y vuelva a guardar.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: saved</source>
        <translation>%1: guardado</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>QRD80</source>
        <translation>QRD80</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Disconnect</source>
        <translation>Desco­nectar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>High gain</source>
        <translation>Ganancia alta</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Anti-alias filter</source>
        <translation>Filtro antialiasing</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Port S mode</source>
        <translation>Modo del puerto S</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Port T mode</source>
        <translation>Modo del puerto T</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Calibration wavelength
(nm)</source>
        <translation>Longitud de onda de calibración
(nm)</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Filtering and downsampling</source>
        <translation>Filtrado y submuestreo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Samplerate
(Hz)</source>
        <translation>Frecuencia de muestreo
(Hz)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downsample
factor</source>
        <translation>Factor de
submuestreo</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Filter type</source>
        <translation>Tipo de filtro</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Filter cutoff
(Hz)</source>
        <translation>Frecuencia de corte
(Hz)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Port A</source>
        <translation>Puerto A</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port B</source>
        <translation>Puerto B</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port S</source>
        <translation>Puerto S</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Port T</source>
        <translation>Puerto T</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Direct input buffer</source>
        <translation>Búfer de entrada directa</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Size
(seconds)</source>
        <translation>Tamaño
(segundos)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size
(samples)</source>
        <translation>Tamaño
(muestras)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Fill</source>
        <translation>Llenado</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save trig/sync</source>
        <translation>Guardar disparo/sinc.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pause to enable saving</source>
        <translation>Pause para poder guardar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Choose save location</source>
        <translation>Elija dónde guardar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Numpy binary (*.npy)</source>
        <translation>Binario NumPy (*.npy)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MATLAB binary (*.mat)</source>
        <translation>Binario MATLAB (*.mat)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text file (*.txt)</source>
        <translation>Archivo de texto (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw binary (*.raw)</source>
        <translation>Binario sin formato (*.raw)</translation>
    </message>
</context>
<context>
    <name>DetectorChooser</name>
    <message>
        <location filename="../../qml/SideBar/DetectorChooser.qml" line="+72"/>
        <source>No devices found</source>
        <translation>No se encontraron dispositivos</translation>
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
        <location line="+30"/>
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
        <location line="+7"/>
        <source>Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Licenses</source>
        <translation>Licencias</translation>
    </message>
</context>
<context>
    <name>LazyFileDialog</name>
    <message>
        <location filename="../../qml/LazyFileDialog.qml" line="+170"/>
        <source>Replace file?</source>
        <translation>¿Reemplazar el archivo?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replace files?</source>
        <translation>¿Reemplazar los archivos?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These files already exist. Do you want to replace them?</source>
        <translation>Estos archivos ya existen. ¿Desea reemplazarlos?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
</context>
<context>
    <name>OscTab</name>
    <message>
        <location filename="../../qml/SideBar/OscTab.qml" line="+22"/>
        <source>Photodiode</source>
        <translation>Fotodiodo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+5"/>
        <source>Trig</source>
        <translation>Trig</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Signal</source>
        <translation>Señal</translation>
    </message>
    <message>
        <location line="+167"/>
        <location line="+10"/>
        <location line="+147"/>
        <source>Source</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <location line="-127"/>
        <location line="+37"/>
        <source>Sweep memory</source>
        <translation>Memoria de barridos</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Sweep size
(seconds)</source>
        <translation>Tamaño de barrido
(segundos)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sweep size
(samples)</source>
        <translation>Tamaño de barrido
(muestras)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Total memory
(bytes)</source>
        <translation>Memoria total
(bytes)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save sweeps</source>
        <translation>Guardar barridos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sweep fill</source>
        <translation>Barridos llenos</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Plotting mode: </source>
        <translation>Modo de trazado: </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lines</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Trigger</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Slope edge</source>
        <translation>Flanco</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rising</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Falling</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Enable trigger</source>
        <translation>Activar disparo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trig delay:</source>
        <translation>Retardo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trig value:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Arm time
(seconds)</source>
        <translation>Tiempo de armado
(segundos)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Arm time
(Samples)</source>
        <translation>Tiempo de armado
(muestras)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Trigger now</source>
        <translation>Disparar ahora</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hide trigger
cursor</source>
        <translation>Ocultar cursor
de disparo</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Choose save location</source>
        <translation>Elegir ubicación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Numpy binary (*.npy)</source>
        <translation>Binario de NumPy (*.npy)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MATLAB binary (*.mat)</source>
        <translation>Binario de MATLAB (*.mat)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text file (*.txt)</source>
        <translation>Archivo de texto (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw binary (*.raw)</source>
        <translation>Binario sin formato (*.raw)</translation>
    </message>
</context>
<context>
    <name>OscilloscopeView</name>
    <message>
        <location filename="../../qml/OscilloscopeView.qml" line="+387"/>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>s</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>PMonitorWarning</name>
    <message>
        <location filename="../../qml/SideBar/PMonitorWarning.qml" line="+53"/>
        <source>Warning: %1 is configured as
power monitor output</source>
        <translation>Advertencia: %1 está configurado como
salida de monitor de potencia</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The %1 port is configured as a power monitor output.  For trigger/sync functionality to work reconfigure the port for trigger/sync input.</source>
        <translation>El puerto %1 está configurado como salida de monitor de potencia.  Para que funcione el disparo/sincronización, configure el puerto como entrada de disparo/sincronización.</translation>
    </message>
</context>
<context>
    <name>PortControls</name>
    <message>
        <location filename="../../qml/SideBar/PortControls.qml" line="+14"/>
        <source>Digital in</source>
        <translation>Entrada digital</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Digital out</source>
        <translation>Salida digital</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PWM</source>
        <translation>PWM</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pulse</source>
        <translation>Pulso</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port mode</source>
        <translation>Modo del puerto</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Drive</source>
        <translation>Nivel de salida</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Port value</source>
        <translation>Valor del puerto</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Period (s)</source>
        <translation>Periodo (s)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Frequency
(Hz)</source>
        <translation>Frecuencia
(Hz)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Duty cycle
(%)</source>
        <translation>Ciclo de trabajo
(%)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>On time
(seconds)</source>
        <translation>Tiempo activo
(segundos)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Pulse Duration
(seconds)</source>
        <translation>Duración del pulso
(segundos)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Pulse now</source>
        <translation>Pulso ahora</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <location filename="../../qml/SideBar/SettingsTab.qml" line="+43"/>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Show Debug Info</source>
        <translation>Mostrar información de depuración</translation>
    </message>
    <message>
        <location line="+23"/>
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
    <name>SpectroshaderView</name>
    <message>
        <location filename="../../qml/SpectroshaderView.qml" line="+313"/>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
</context>
<context>
    <name>SpectrumTab</name>
    <message>
        <location filename="../../qml/SideBar/SpectrumTab.qml" line="+27"/>
        <source>Lines</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Fourier transform general settings</source>
        <translation>Ajustes generales de la transformada de Fourier</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Resolution BW
(Hz)</source>
        <translation>Ancho de banda de resolución
(Hz)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FFT size
(seconds)</source>
        <translation>Tamaño de la FFT
(segundos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FFT size
(samples)</source>
        <translation>Tamaño de la FFT
(muestras)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Averages per
spectrum</source>
        <translation>Promedios por
espectro</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Number of spectrums
 in waterfall plot</source>
        <translation>Número de espectros
 en la cascada</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Spectrum memory
(s)</source>
        <translation>Memoria de espectros
(s)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Spectrum memory
(bytes)</source>
        <translation>Memoria de espectros
(bytes)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Spectrum memory max</source>
        <translation>Memoria de espectros máxima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save all spectrums</source>
        <translation>Guardar todos los espectros</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Spectrums fill: %1 / %2</source>
        <translation>Espectros llenos: %1 / %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Display</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Spectrum persist</source>
        <translation>Persistencia del espectro</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Plotting mode</source>
        <translation>Modo de trazado</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Waterfall plot</source>
        <translation>Cascada</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Waterfall saturation</source>
        <translation>Saturación de la cascada</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Choose save location</source>
        <translation>Elija dónde guardar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Numpy binary (*.npy)</source>
        <translation>Binario NumPy (*.npy)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MATLAB binary (*.mat)</source>
        <translation>Binario MATLAB (*.mat)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text file (*.txt)</source>
        <translation>Archivo de texto (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw binary (*.raw)</source>
        <translation>Binario sin formato (*.raw)</translation>
    </message>
</context>
<context>
    <name>TessivaneMain</name>
    <message>
        <location filename="../../qml/TessivaneMain.qml" line="+76"/>
        <source>Acquisition did not stop in time, so the change was not made. Please try again.</source>
        <translation>La adquisición no se detuvo a tiempo, por lo que no se realizó el cambio. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Saving failed:</source>
        <translation>Error al guardar:</translation>
    </message>
    <message>
        <location line="+297"/>
        <source>Nothing was saved to %1: no sweep is complete yet.</source>
        <translation>No se guardó nada en %1: aún no hay ningún barrido completo.</translation>
    </message>
    <message>
        <location line="-285"/>
        <source>%1 was not saved: an earlier save was still waiting to be written. Please save again.</source>
        <translation>%1 no se guardó: un guardado anterior aún esperaba a escribirse. Vuelva a guardar.</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>A buffer could not be changed: %1. It keeps its previous size and type.</source>
        <translation>No se pudo cambiar un búfer: %1. Conserva su tamaño y su tipo anteriores.</translation>
    </message>
    <message>
        <location line="+299"/>
        <source>Auto-save failed and has been switched off. Switch it on again once the cause is mended.</source>
        <translation>El guardado automático falló y se ha desactivado. Vuelva a activarlo cuando haya resuelto la causa.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Nothing was saved to %1: no spectrum is complete yet.</source>
        <translation>No se guardó nada en %1: aún no hay ningún espectro completo.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>USBWarning</name>
    <message>
        <location filename="../../qml/SideBar/USBWarning.qml" line="+41"/>
        <source>Warning: connected as USB 2.0</source>
        <translation>Advertencia: conectado como USB 2.0</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Either the USB cable that you are using or the computer&apos;s USB port is not USB 3 compatible. The QRD80&apos;s setting can be configured, but digital data collection is disabled.</source>
        <translation>El cable USB que está usando o el puerto USB del ordenador no es compatible con USB 3. La configuración del QRD80 se puede ajustar, pero la adquisición de datos digitales está desactivada.</translation>
    </message>
</context>
<context>
    <name>WarningsBar</name>
    <message>
        <location filename="../../qml/WarningsBar.qml" line="+132"/>
        <source>Data Loss</source>
        <translation>Pérdida</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Update</source>
        <translation>Actualizar</translation>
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
        <location line="+4"/>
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
        <location line="+5"/>
        <source>For an overview of the update and a list of changes please visit %1</source>
        <translation>Para ver un resumen de la actualización y una lista de cambios, visite %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Visit %1 to download the installer, or click the Download button for a direct link to the update.</source>
        <translation>Visite %1 para descargar el instalador o pulse el botón Descargar para obtener un enlace directo a la actualización.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is available</source>
        <translation>%1 está disponible</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
