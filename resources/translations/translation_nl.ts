<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AutoSaveViewForm</name>
    <message>
        <location filename="../../qml/SideBar/AutoSaveViewForm.qml" line="+31"/>
        <source>Not used: this template gives an empty file name. Files are still named as below.</source>
        <translation>Niet gebruikt: dit sjabloon geeft een lege bestandsnaam. Bestanden krijgen nog steeds namen zoals hieronder.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not used: this template gives a name with / or .., which would leave the save location. Files are still named as below.</source>
        <translation>Niet gebruikt: dit sjabloon geeft een naam met / of .., die buiten de opslaglocatie zou komen. Bestanden krijgen nog steeds namen zoals hieronder.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not used: this template gives a file name longer than 255 bytes. Files are still named as below.</source>
        <translation>Niet gebruikt: dit sjabloon geeft een bestandsnaam van meer dan 255 bytes. Bestanden krijgen nog steeds namen zoals hieronder.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Filename template</source>
        <translation>Sjabloon voor bestandsnaam</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>eg. </source>
        <translation>bijv. </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save location</source>
        <translation>Opslaglocatie</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>This folder does not exist, so auto-save cannot save here. Choose or create a folder.</source>
        <translation>Deze map bestaat niet, dus automatisch opslaan kan hier niet. Kies of maak een map.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Choose auto-save directory</source>
        <translation>Map voor automatisch opslaan kiezen</translation>
    </message>
</context>
<context>
    <name>AxisButtons</name>
    <message>
        <location filename="../../qml/AxisButtons.qml" line="+155"/>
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
        <location filename="../../qml/CursorControl.qml" line="+13"/>
        <source>Cursor %1</source>
        <translation>Cursor %1</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
</context>
<context>
    <name>CursorMath</name>
    <message>
        <location filename="../../qml/CursorMath.qml" line="+83"/>
        <source>Enter an Equation</source>
        <translation>Formule invoeren</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Invalid Equation</source>
        <translation>Ongeldige vergelijking</translation>
    </message>
</context>
<context>
    <name>CursorTab</name>
    <message>
        <location filename="../../qml/SideBar/CursorTab.qml" line="+26"/>
        <source>To use the x value of oscilloscope cursor 1, type %1. </source>
        <translation>Typ %1 om de x-waarde van oscilloscoopcursor 1 te gebruiken. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Similarly, to use the y value of the spectrum cursor 2, type %1. </source>
        <translation>Typ zo ook %1 om de y-waarde van spectrumcursor 2 te gebruiken. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The following operators can be used with cursor values or numerical constants:</source>
        <translation>De volgende operatoren kunnen worden gebruikt met cursorwaarden of numerieke constanten:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Addition</source>
        <translation>Optellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtraction</source>
        <translation>Aftrekken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiplication</source>
        <translation>Vermenigvuldigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Division</source>
        <translation>Delen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exponentiation</source>
        <translation>Machtsverheffen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modulus</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The following math functions may also be used:</source>
        <translation>De volgende wiskundige functies kunnen ook worden gebruikt:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Constants %1 and &apos;%2 and metric prefixes %3 and %4 may also be used.</source>
        <translation>De constanten %1 en %2 en de metrische voorvoegsels %3 en %4 kunnen ook worden gebruikt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tessivane evaluates these expressions with its own expression interpreter.</source>
        <translation>Tessivane evalueert deze expressies met een eigen expressie-interpreter.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Oscilloscope cursors</source>
        <translation>Oscilloscoopcursors</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Frequency cursors</source>
        <translation>Frequentiecursors</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Cursor math</source>
        <translation>Cursorberekeningen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cursor math help</source>
        <translation>Hulp bij cursorberekeningen</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <location filename="../../qml/DataManager.qml" line="+15"/>
        <source>Power</source>
        <translation>Vermogen</translation>
    </message>
</context>
<context>
    <name>DataTab</name>
    <message>
        <location filename="../../qml/SideBar/DataTab.qml" line="+19"/>
        <source>Power monitor
output</source>
        <translation>Vermogensmonitor-
uitgang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trigger/sync
input</source>
        <translation>Trigger/sync-
ingang</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Butterworth
2nd order</source>
        <translation>Butterworth
2e orde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Butterworth
4th order</source>
        <translation>Butterworth
4e orde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectangular
FIR</source>
        <translation>Rechthoekig
FIR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High pass
2nd order</source>
        <translation>Hoogdoorlaat
2e orde</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Acquisition is running, so nothing was saved. Pause it and save again.</source>
        <translation>De acquisitie loopt, dus er is niets opgeslagen. Pauzeer haar en sla opnieuw op.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: saved</source>
        <translation>%1: opgeslagen</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>QRD80</source>
        <translation>QRD80</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Disconnect</source>
        <translation>Verbreken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>High gain</source>
        <translation>Hoge versterking</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Anti-alias filter</source>
        <translation>Anti-aliasingfilter</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Port S mode</source>
        <translation>Modus poort S</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Port T mode</source>
        <translation>Modus poort T</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Calibration wavelength
(nm)</source>
        <translation>Kalibratiegolflengte
(nm)</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Filtering and downsampling</source>
        <translation>Filtering en downsampling</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Samplerate
(Hz)</source>
        <translation>Samplefrequentie
(Hz)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downsample
factor</source>
        <translation>Downsample-
factor</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Filter type</source>
        <translation>Filtertype</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Filter cutoff
(Hz)</source>
        <translation>Afsnijfrequentie
(Hz)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Port A</source>
        <translation>Poort A</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port B</source>
        <translation>Poort B</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port S</source>
        <translation>Poort S</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Port T</source>
        <translation>Poort T</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Direct input buffer</source>
        <translation>Directe invoerbuffer</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Size
(seconds)</source>
        <translation>Grootte
(seconden)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size
(samples)</source>
        <translation>Grootte
(samples)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Fill</source>
        <translation>Vulling</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save trig/sync</source>
        <translation>Trig/sync opslaan</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pause to enable saving</source>
        <translation>Pauzeer om op te slaan</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Choose save location</source>
        <translation>Kies een opslaglocatie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Numpy binary (*.npy)</source>
        <translation>NumPy-binair (*.npy)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MATLAB binary (*.mat)</source>
        <translation>MATLAB-binair (*.mat)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text file (*.txt)</source>
        <translation>Tekstbestand (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw binary (*.raw)</source>
        <translation>Ruwe binaire data (*.raw)</translation>
    </message>
</context>
<context>
    <name>DetectorChooser</name>
    <message>
        <location filename="../../qml/SideBar/DetectorChooser.qml" line="+72"/>
        <source>No devices found</source>
        <translation>Geen apparaten gevonden</translation>
    </message>
</context>
<context>
    <name>InfoTab</name>
    <message>
        <location filename="../../qml/SideBar/InfoTab.qml" line="+15"/>
        <source>LGPL License for Qt</source>
        <translation>LGPL-licentie voor Qt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GPL License for FFTW</source>
        <translation>GPL-licentie voor FFTW</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LGPL License for libusb</source>
        <translation>LGPL-licentie voor libusb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SIL Open Font License for Font Awesome</source>
        <translation>SIL Open Font License voor Font Awesome</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>To view our products and documentation please visit %1</source>
        <translation>Onze producten en documentatie vindt u op %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>If you notice any bugs or if you would like to recommend a feature that would be useful for your application, please email us at %1</source>
        <translation>Als u fouten opmerkt of een functie wilt voorstellen die nuttig is voor uw toepassing, mail ons dan op %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>View licenses</source>
        <translation>Licenties bekijken</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>General settings</source>
        <translation>Algemene instellingen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fullscreen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Licenses</source>
        <translation>Licenties</translation>
    </message>
</context>
<context>
    <name>LazyFileDialog</name>
    <message>
        <location filename="../../qml/LazyFileDialog.qml" line="+170"/>
        <source>Replace file?</source>
        <translation>Bestand vervangen?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replace files?</source>
        <translation>Bestanden vervangen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These files already exist. Do you want to replace them?</source>
        <translation>Deze bestanden bestaan al. Wilt u ze vervangen?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 bestaat al. Wilt u het vervangen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
</context>
<context>
    <name>OscTab</name>
    <message>
        <location filename="../../qml/SideBar/OscTab.qml" line="+22"/>
        <source>Photodiode</source>
        <translation>Fotodiode</translation>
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
        <translation>Signaal</translation>
    </message>
    <message>
        <location line="+167"/>
        <location line="+10"/>
        <location line="+147"/>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <location line="-127"/>
        <location line="+37"/>
        <source>Sweep memory</source>
        <translation>Sweepgeheugen</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Sweep size
(seconds)</source>
        <translation>Sweepgrootte
(seconden)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sweep size
(samples)</source>
        <translation>Sweepgrootte
(samples)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Total memory
(bytes)</source>
        <translation>Totaal geheugen
(bytes)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save sweeps</source>
        <translation>Sweeps opslaan</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sweep fill</source>
        <translation>Sweepvulling</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Plotting mode: </source>
        <translation>Tekenmodus: </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lines</source>
        <translation>Lijnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Slope edge</source>
        <translation>Flank</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rising</source>
        <translation>Stijgend</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Falling</source>
        <translation>Dalend</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Enable trigger</source>
        <translation>Trigger inschakelen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trig delay:</source>
        <translation>Vertraging:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trig value:</source>
        <translation>Niveau:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Arm time
(seconds)</source>
        <translation>Wapentijd
(seconden)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Arm time
(Samples)</source>
        <translation>Wapentijd
(samples)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Trigger now</source>
        <translation>Nu triggeren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hide trigger
cursor</source>
        <translation>Triggercursor
verbergen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Choose save location</source>
        <translation>Opslaglocatie kiezen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Numpy binary (*.npy)</source>
        <translation>NumPy-binair (*.npy)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MATLAB binary (*.mat)</source>
        <translation>MATLAB-binair (*.mat)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text file (*.txt)</source>
        <translation>Tekstbestand (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw binary (*.raw)</source>
        <translation>Ruwe binaire data (*.raw)</translation>
    </message>
</context>
<context>
    <name>OscilloscopeView</name>
    <message>
        <location filename="../../qml/OscilloscopeView.qml" line="+387"/>
        <source>Time</source>
        <translation>Tijd</translation>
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
        <translation>Waarschuwing: %1 is ingesteld als
vermogensmonitoruitgang</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The %1 port is configured as a power monitor output.  For trigger/sync functionality to work reconfigure the port for trigger/sync input.</source>
        <translation>De poort %1 is ingesteld als vermogensmonitoruitgang.  Stel de poort in als trigger/sync-ingang om trigger/sync te laten werken.</translation>
    </message>
</context>
<context>
    <name>PortControls</name>
    <message>
        <location filename="../../qml/SideBar/PortControls.qml" line="+14"/>
        <source>Digital in</source>
        <translation>Digitale ingang</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Digital out</source>
        <translation>Digitale uitgang</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PWM</source>
        <translation>PWM</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pulse</source>
        <translation>Puls</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port mode</source>
        <translation>Poortmodus</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Drive</source>
        <translation>Uitgangsniveau</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Port value</source>
        <translation>Poortwaarde</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Read</source>
        <translation>Lezen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Period (s)</source>
        <translation>Periode (s)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Frequency
(Hz)</source>
        <translation>Frequentie
(Hz)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Duty cycle
(%)</source>
        <translation>Duty cycle
(%)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>On time
(seconds)</source>
        <translation>Aan-tijd
(seconden)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Pulse Duration
(seconds)</source>
        <translation>Pulsduur
(seconden)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Pulse now</source>
        <translation>Nu pulsen</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <location filename="../../qml/SideBar/SettingsTab.qml" line="+43"/>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Show Debug Info</source>
        <translation>Debuginformatie tonen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Numeric Precision</source>
        <translation>Numerieke precisie</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Single</source>
        <translation>Enkel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Double</source>
        <translation>Dubbel</translation>
    </message>
</context>
<context>
    <name>SpectroshaderView</name>
    <message>
        <location filename="../../qml/SpectroshaderView.qml" line="+313"/>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
</context>
<context>
    <name>SpectrumTab</name>
    <message>
        <location filename="../../qml/SideBar/SpectrumTab.qml" line="+27"/>
        <source>Lines</source>
        <translation>Lijnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Fourier transform general settings</source>
        <translation>Algemene instellingen van de fouriertransformatie</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Resolution BW
(Hz)</source>
        <translation>Resolutie­bandbreedte
(Hz)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FFT size
(seconds)</source>
        <translation>FFT-grootte
(seconden)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FFT size
(samples)</source>
        <translation>FFT-grootte
(samples)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Averages per
spectrum</source>
        <translation>Middelingen per
spectrum</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Number of spectrums
 in waterfall plot</source>
        <translation>Aantal spectra
 in de waterval</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Spectrum memory
(s)</source>
        <translation>Spectrumgeheugen
(s)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Spectrum memory
(bytes)</source>
        <translation>Spectrumgeheugen
(bytes)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Spectrum memory max</source>
        <translation>Spectrumgeheugen maximaal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save all spectrums</source>
        <translation>Alle spectra opslaan</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Spectrums fill: %1 / %2</source>
        <translation>Gevulde spectra: %1 / %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Display</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Spectrum persist</source>
        <translation>Nagloei van het spectrum</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Units</source>
        <translation>Eenheden</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Plotting mode</source>
        <translation>Tekenwijze</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Waterfall plot</source>
        <translation>Watervaldiagram</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Waterfall saturation</source>
        <translation>Verzadiging van de waterval</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Choose save location</source>
        <translation>Kies een opslaglocatie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Numpy binary (*.npy)</source>
        <translation>NumPy-binair (*.npy)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MATLAB binary (*.mat)</source>
        <translation>MATLAB-binair (*.mat)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text file (*.txt)</source>
        <translation>Tekstbestand (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw binary (*.raw)</source>
        <translation>Ruwe binaire data (*.raw)</translation>
    </message>
</context>
<context>
    <name>TessivaneMain</name>
    <message>
        <location filename="../../qml/TessivaneMain.qml" line="+76"/>
        <source>Acquisition did not stop in time, so the change was not made. Please try again.</source>
        <translation>De acquisitie stopte niet op tijd, dus de wijziging is niet doorgevoerd. Probeer het opnieuw.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Saving failed:</source>
        <translation>Opslaan mislukt:</translation>
    </message>
    <message>
        <location line="+297"/>
        <source>Nothing was saved to %1: no sweep is complete yet.</source>
        <translation>Er is niets opgeslagen in %1: er is nog geen sweep volledig.</translation>
    </message>
    <message>
        <location line="-285"/>
        <source>%1 was not saved: an earlier save was still waiting to be written. Please save again.</source>
        <translation>%1 is niet opgeslagen: een eerdere opslag wachtte nog om geschreven te worden. Sla opnieuw op.</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>A buffer could not be changed: %1. It keeps its previous size and type.</source>
        <translation>Een buffer kon niet worden gewijzigd: %1. Hij behoudt zijn vorige grootte en type.</translation>
    </message>
    <message>
        <location line="+299"/>
        <source>Auto-save failed and has been switched off. Switch it on again once the cause is mended.</source>
        <translation>Automatisch opslaan is mislukt en uitgeschakeld. Schakel het weer in zodra de oorzaak is verholpen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Nothing was saved to %1: no spectrum is complete yet.</source>
        <translation>Er is niets opgeslagen in %1: er is nog geen spectrum volledig.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
</context>
<context>
    <name>USBWarning</name>
    <message>
        <location filename="../../qml/SideBar/USBWarning.qml" line="+41"/>
        <source>Warning: connected as USB 2.0</source>
        <translation>Waarschuwing: verbonden via USB 2.0</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Either the USB cable that you are using or the computer&apos;s USB port is not USB 3 compatible. The QRD80&apos;s setting can be configured, but digital data collection is disabled.</source>
        <translation>De USB-kabel die u gebruikt of de USB-poort van de computer is niet compatibel met USB 3. De instellingen van de QRD80 kunnen worden aangepast, maar het verzamelen van digitale gegevens is uitgeschakeld.</translation>
    </message>
</context>
<context>
    <name>WarningsBar</name>
    <message>
        <location filename="../../qml/WarningsBar.qml" line="+132"/>
        <source>Data Loss</source>
        <translation>Verlies</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Data Loss Warning</source>
        <translation>Waarschuwing: dataverlies</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Dataloss Warning</source>
        <translation>Waarschuwing voor dataverlies wissen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data loss has been detected. So far, %1 packets of 10,240 samples have been lost.</source>
        <translation>Er is dataverlies vastgesteld. Tot nu toe zijn %1 pakketten van 10.240 samples verloren gegaan.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is often caused by not having enough processing power to handle the incoming data.</source>
        <translation>Dit komt vaak doordat er onvoldoende rekenkracht is om de binnenkomende data te verwerken.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To fix this problem we recommend the adjusting the following settings in Tessivane:</source>
        <translation>Om dit probleem op te lossen raden we aan de volgende instellingen in Tessivane aan te passen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reduce the data processed in the oscilloscope. This is done by decreasing the x-axis range or by increasing downsampling.</source>
        <translation>Verminder de data die de oscilloscoop verwerkt door het bereik van de x-as te verkleinen of de downsampling te verhogen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reduce the data processed in the spectroscope. This is done by increasing the resolution bandwidth or by increasing downsampling.</source>
        <translation>Verminder de data die het spectrum verwerkt door de resolutiebandbreedte of de downsampling te verhogen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn off the digital filters or reduce the filter order. For high downsampling rates, we recommend using a finite impulse response filter as it is computationally less demanding.</source>
        <translation>Schakel de digitale filters uit of verlaag de filterorde. Bij sterke downsampling raden we een FIR-filter aan, omdat dat minder rekenkracht vraagt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If data loss persists, ensure that you are using the USB 3.0 cable supplied with your device and avoid using USB hubs or splitters.</source>
        <translation>Als het dataverlies aanhoudt, gebruik dan de meegeleverde USB 3.0-kabel en vermijd USB-hubs of -splitters.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>USB 2.0 Warning</source>
        <translation>USB 2.0-waarschuwing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The connection from the PC to the instrument is USB 2.0.</source>
        <translation>De verbinding tussen de pc en het instrument is USB 2.0.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In USB 2.0 mode the device settings can be controlled, but data cannot be streamed.</source>
        <translation>In USB 2.0-modus kunnen de apparaatinstellingen worden bediend, maar kan er geen data worden gestreamd.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This may be caused by using a cable that is only rated for USB 2.0 communication, or by using a USB port on your computer that does not support USB 3.1 Gen 1 or greater.</source>
        <translation>Dit kan komen door een kabel die alleen geschikt is voor USB 2.0, of door een USB-poort van de computer die USB 3.1 Gen 1 of hoger niet ondersteunt.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>QRD80 Firmware</source>
        <translation>QRD80-firmware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version %1 of the QRD80 detector firmware is now available.</source>
        <translation>Versie %1 van de QRD80-detectorfirmware is nu beschikbaar.</translation>
    </message>
</context>
<context>
    <name>WarningsDialog</name>
    <message>
        <location filename="../../qml/WarningsDialog.qml" line="+10"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>WarningsUpdateDialog</name>
    <message>
        <location filename="../../qml/WarningsUpdateDialog.qml" line="+15"/>
        <source>Version %1 of Tessivane is now available.</source>
        <translation>Versie %1 van Tessivane is nu beschikbaar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>For an overview of the update and a list of changes please visit %1</source>
        <translation>Een overzicht van de update en een lijst met wijzigingen vindt u op %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Visit %1 to download the installer, or click the Download button for a direct link to the update.</source>
        <translation>Ga naar %1 om het installatieprogramma te downloaden, of klik op de knop Downloaden voor een directe link naar de update.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is available</source>
        <translation>%1 is beschikbaar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
</TS>
