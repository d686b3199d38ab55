<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>AutoSaveViewForm</name>
    <message>
        <location filename="../../qml/SideBar/AutoSaveViewForm.qml" line="+31"/>
        <source>Not used: this template gives an empty file name. Files are still named as below.</source>
        <translation>Används inte: mallen ger ett tomt filnamn. Filerna får fortfarande namn som nedan.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not used: this template gives a name with / or .., which would leave the save location. Files are still named as below.</source>
        <translation>Används inte: mallen ger ett namn med / eller .., som skulle hamna utanför platsen. Filerna får fortfarande namn som nedan.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not used: this template gives a file name longer than 255 bytes. Files are still named as below.</source>
        <translation>Används inte: mallen ger ett filnamn längre än 255 byte. Filerna får fortfarande namn som nedan.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Filename template</source>
        <translation>Mall för filnamn</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>eg. </source>
        <translation>t.ex. </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save location</source>
        <translation>Plats</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>This folder does not exist, so auto-save cannot save here. Choose or create a folder.</source>
        <translation>Den här mappen finns inte, så automatisk sparning kan inte spara här. Välj eller skapa en mapp.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Choose auto-save directory</source>
        <translation>Välj mapp för automatisk sparning</translation>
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
        <translation>Markör %1</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
</context>
<context>
    <name>CursorMath</name>
    <message>
        <location filename="../../qml/CursorMath.qml" line="+83"/>
        <source>Enter an Equation</source>
        <translation>Ange en ekvation</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Invalid Equation</source>
        <translation>Ogiltig ekvation</translation>
    </message>
</context>
<context>
    <name>CursorTab</name>
    <message>
        <location filename="../../qml/SideBar/CursorTab.qml" line="+26"/>
        <source>To use the x value of oscilloscope cursor 1, type %1. </source>
        <translation>Skriv %1 för att använda x-värdet för oscilloskopmarkör 1. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Similarly, to use the y value of the spectrum cursor 2, type %1. </source>
        <translation>Skriv på samma sätt %1 för att använda y-värdet för spektrummarkör 2. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The following operators can be used with cursor values or numerical constants:</source>
        <translation>Följande operatorer kan användas med markörvärden eller numeriska konstanter:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exponentiation</source>
        <translation>Exponentiering</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modulus</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The following math functions may also be used:</source>
        <translation>Följande matematiska funktioner kan också användas:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Constants %1 and &apos;%2 and metric prefixes %3 and %4 may also be used.</source>
        <translation>Konstanterna %1 och %2 samt SI-prefixen %3 och %4 kan också användas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tessivane evaluates these expressions with its own expression interpreter.</source>
        <translation>Tessivane beräknar dessa uttryck med en egen uttryckstolk.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Oscilloscope cursors</source>
        <translation>Oscilloskopmarkörer</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Frequency cursors</source>
        <translation>Frekvensmarkörer</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Cursor math</source>
        <translation>Markörberäkningar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cursor math help</source>
        <translation>Hjälp för markörberäkningar</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <location filename="../../qml/DataManager.qml" line="+15"/>
        <source>Power</source>
        <translation>Effekt</translation>
    </message>
</context>
<context>
    <name>DataTab</name>
    <message>
        <location filename="../../qml/SideBar/DataTab.qml" line="+19"/>
        <source>Power monitor
output</source>
        <translation>Effektmonitor-
utgång</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trigger/sync
input</source>
        <translation>Trigger/synk-
ingång</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None</source>
        <translation>Inget</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Butterworth
2nd order</source>
        <translation>Butterworth
2:a ordningen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Butterworth
4th order</source>
        <translation>Butterworth
4:e ordningen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectangular
FIR</source>
        <translation>Rektangulärt
FIR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High pass
2nd order</source>
        <translation>Högpass
2:a ordningen</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Acquisition is running, so nothing was saved. Pause it and save again.</source>
        <translation>Insamlingen pågår, så inget sparades. Pausa den och spara igen.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: saved</source>
        <translation>%1: sparad</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>QRD80</source>
        <translation>QRD80</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Disconnect</source>
        <translation>Koppla från</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>High gain</source>
        <translation>Hög förstärkning</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Anti-alias filter</source>
        <translation>Antivikningsfilter</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Port S mode</source>
        <translation>Läge för port S</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Port T mode</source>
        <translation>Läge för port T</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Calibration wavelength
(nm)</source>
        <translation>Kalibreringsvåglängd
(nm)</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Filtering and downsampling</source>
        <translation>Filtrering och nedsampling</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Samplerate
(Hz)</source>
        <translation>Samplings­frekvens
(Hz)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downsample
factor</source>
        <translation>Nedsamplings-
faktor</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Filter type</source>
        <translation>Filtertyp</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Filter cutoff
(Hz)</source>
        <translation>Gränsfrekvens
(Hz)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Port A</source>
        <translation>Port A</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port B</source>
        <translation>Port B</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port S</source>
        <translation>Port S</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Port T</source>
        <translation>Port T</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Direct input buffer</source>
        <translation>Direkt indatabuffert</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Size
(seconds)</source>
        <translation>Storlek
(sekunder)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size
(samples)</source>
        <translation>Storlek
(sampel)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Fill</source>
        <translation>Fyllnad</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save trig/sync</source>
        <translation>Spara trig/synk</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pause to enable saving</source>
        <translation>Pausa för att kunna spara</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Choose save location</source>
        <translation>Välj var filen ska sparas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Numpy binary (*.npy)</source>
        <translation>NumPy-binär (*.npy)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MATLAB binary (*.mat)</source>
        <translation>MATLAB-binär (*.mat)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text file (*.txt)</source>
        <translation>Textfil (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw binary (*.raw)</source>
        <translation>Rå binärdata (*.raw)</translation>
    </message>
</context>
<context>
    <name>DetectorChooser</name>
    <message>
        <location filename="../../qml/SideBar/DetectorChooser.qml" line="+72"/>
        <source>No devices found</source>
        <translation>Inga enheter hittades</translation>
    </message>
</context>
<context>
    <name>InfoTab</name>
    <message>
        <location filename="../../qml/SideBar/InfoTab.qml" line="+15"/>
        <source>LGPL License for Qt</source>
        <translation>LGPL-licens för Qt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GPL License for FFTW</source>
        <translation>GPL-licens för FFTW</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LGPL License for libusb</source>
        <translation>LGPL-licens för libusb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SIL Open Font License for Font Awesome</source>
        <translation>SIL Open Font License för Font Awesome</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>To view our products and documentation please visit %1</source>
        <translation>Våra produkter och dokumentation finns på %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>If you notice any bugs or if you would like to recommend a feature that would be useful for your application, please email us at %1</source>
        <translation>Om du hittar fel eller vill föreslå en funktion som skulle vara användbar för din tillämpning, mejla oss på %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>View licenses</source>
        <translation>Visa licenser</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>General settings</source>
        <translation>Allmänna inställningar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fullscreen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Licenses</source>
        <translation>Licenser</translation>
    </message>
</context>
<context>
    <name>LazyFileDialog</name>
    <message>
        <location filename="../../qml/LazyFileDialog.qml" line="+170"/>
        <source>Replace file?</source>
        <translation>Ersätta filen?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replace files?</source>
        <translation>Ersätta filerna?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These files already exist. Do you want to replace them?</source>
        <translation>Dessa filer finns redan. Vill du ersätta dem?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 finns redan. Vill du ersätta den?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace</source>
        <translation>Ersätt</translation>
    </message>
</context>
<context>
    <name>OscTab</name>
    <message>
        <location filename="../../qml/SideBar/OscTab.qml" line="+22"/>
        <source>Photodiode</source>
        <translation>Fotodiod</translation>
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
        <translation>Signal</translation>
    </message>
    <message>
        <location line="+167"/>
        <location line="+10"/>
        <location line="+147"/>
        <source>Source</source>
        <translation>Källa</translation>
    </message>
    <message>
        <location line="-127"/>
        <location line="+37"/>
        <source>Sweep memory</source>
        <translation>Svepminne</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Sweep size
(seconds)</source>
        <translation>Svepstorlek
(sekunder)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sweep size
(samples)</source>
        <translation>Svepstorlek
(sampel)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Total memory
(bytes)</source>
        <translation>Totalt minne
(byte)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save sweeps</source>
        <translation>Spara svep</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sweep fill</source>
        <translation>Svepfyllnad</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Plotting mode: </source>
        <translation>Ritläge: </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lines</source>
        <translation>Linjer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Points</source>
        <translation>Punkter</translation>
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
        <translation>Stigande</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Falling</source>
        <translation>Fallande</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Enable trigger</source>
        <translation>Aktivera trigger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trig delay:</source>
        <translation>Fördröjn.:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trig value:</source>
        <translation>Nivå:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Arm time
(seconds)</source>
        <translation>Armeringstid
(sekunder)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Arm time
(Samples)</source>
        <translation>Armeringstid
(sampel)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Trigger now</source>
        <translation>Trigga nu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hide trigger
cursor</source>
        <translation>Dölj
triggermarkör</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Choose save location</source>
        <translation>Välj var filen sparas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Numpy binary (*.npy)</source>
        <translation>NumPy-binärfil (*.npy)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MATLAB binary (*.mat)</source>
        <translation>MATLAB-binärfil (*.mat)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text file (*.txt)</source>
        <translation>Textfil (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw binary (*.raw)</source>
        <translation>Rå binärfil (*.raw)</translation>
    </message>
</context>
<context>
    <name>OscilloscopeView</name>
    <message>
        <location filename="../../qml/OscilloscopeView.qml" line="+387"/>
        <source>Time</source>
        <translation>Tid</translation>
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
        <translation>Varning: %1 är inställd som
effektmonitorutgång</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The %1 port is configured as a power monitor output.  For trigger/sync functionality to work reconfigure the port for trigger/sync input.</source>
        <translation>Porten %1 är inställd som effektmonitorutgång.  För att trigger/synk ska fungera, ställ in porten som trigger/synk-ingång.</translation>
    </message>
</context>
<context>
    <name>PortControls</name>
    <message>
        <location filename="../../qml/SideBar/PortControls.qml" line="+14"/>
        <source>Digital in</source>
        <translation>Digital ingång</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Digital out</source>
        <translation>Digital utgång</translation>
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
        <translation>Port</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port mode</source>
        <translation>Portläge</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Drive</source>
        <translation>Utgångsnivå</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Port value</source>
        <translation>Portvärde</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Read</source>
        <translation>Läs</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Period (s)</source>
        <translation>Period (s)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Frequency
(Hz)</source>
        <translation>Frekvens
(Hz)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Duty cycle
(%)</source>
        <translation>Arbetscykel
(%)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>On time
(seconds)</source>
        <translation>Tillslagstid
(sekunder)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Pulse Duration
(seconds)</source>
        <translation>Pulslängd
(sekunder)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Pulse now</source>
        <translation>Pulsa nu</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <location filename="../../qml/SideBar/SettingsTab.qml" line="+43"/>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Show Debug Info</source>
        <translation>Visa felsökningsinformation</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Numeric Precision</source>
        <translation>Numerisk precision</translation>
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
        <translation>Frekvens</translation>
    </message>
</context>
<context>
    <name>SpectrumTab</name>
    <message>
        <location filename="../../qml/SideBar/SpectrumTab.qml" line="+27"/>
        <source>Lines</source>
        <translation>Linjer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Points</source>
        <translation>Punkter</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Fourier transform general settings</source>
        <translation>Allmänna inställningar för fouriertransformen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Resolution BW
(Hz)</source>
        <translation>Upplösnings­bandbredd
(Hz)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FFT size
(seconds)</source>
        <translation>FFT-storlek
(sekunder)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FFT size
(samples)</source>
        <translation>FFT-storlek
(sampel)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Averages per
spectrum</source>
        <translation>Medelvärden per
spektrum</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Number of spectrums
 in waterfall plot</source>
        <translation>Antal spektrum
 i vattenfallet</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Spectrum memory
(s)</source>
        <translation>Spektrumminne
(s)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Spectrum memory
(bytes)</source>
        <translation>Spektrumminne
(byte)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Spectrum memory max</source>
        <translation>Största spektrumminne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bytes</source>
        <translation>byte</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save all spectrums</source>
        <translation>Spara alla spektrum</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Spectrums fill: %1 / %2</source>
        <translation>Fyllda spektrum: %1 / %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Display</source>
        <translation>Visning</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Spectrum persist</source>
        <translation>Spektrumets efterlysning</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Units</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Plotting mode</source>
        <translation>Ritläge</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Waterfall plot</source>
        <translation>Vattenfallsdiagram</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Waterfall saturation</source>
        <translation>Vattenfallets mättnad</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Choose save location</source>
        <translation>Välj var filen ska sparas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Numpy binary (*.npy)</source>
        <translation>NumPy-binär (*.npy)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MATLAB binary (*.mat)</source>
        <translation>MATLAB-binär (*.mat)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text file (*.txt)</source>
        <translation>Textfil (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw binary (*.raw)</source>
        <translation>Rå binärdata (*.raw)</translation>
    </message>
</context>
<context>
    <name>TessivaneMain</name>
    <message>
        <location filename="../../qml/TessivaneMain.qml" line="+76"/>
        <source>Acquisition did not stop in time, so the change was not made. Please try again.</source>
        <translation>Insamlingen stoppades inte i tid, så ändringen gjordes inte. Försök igen.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Saving failed:</source>
        <translation>Det gick inte att spara:</translation>
    </message>
    <message>
        <location line="+297"/>
        <source>Nothing was saved to %1: no sweep is complete yet.</source>
        <translation>Inget sparades i %1: inget svep är klart än.</translation>
    </message>
    <message>
        <location line="-285"/>
        <source>%1 was not saved: an earlier save was still waiting to be written. Please save again.</source>
        <translation>%1 sparades inte: en tidigare sparning väntade fortfarande på att skrivas. Spara igen.</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>A buffer could not be changed: %1. It keeps its previous size and type.</source>
        <translation>En buffert kunde inte ändras: %1. Den behåller sin tidigare storlek och typ.</translation>
    </message>
    <message>
        <location line="+299"/>
        <source>Auto-save failed and has been switched off. Switch it on again once the cause is mended.</source>
        <translation>Automatisk sparning misslyckades och har stängts av. Slå på den igen när orsaken är åtgärdad.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Nothing was saved to %1: no spectrum is complete yet.</source>
        <translation>Inget sparades i %1: inget spektrum är klart än.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
</context>
<context>
    <name>USBWarning</name>
    <message>
        <location filename="../../qml/SideBar/USBWarning.qml" line="+41"/>
        <source>Warning: connected as USB 2.0</source>
        <translation>Varning: ansluten som USB 2.0</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Either the USB cable that you are using or the computer&apos;s USB port is not USB 3 compatible. The QRD80&apos;s setting can be configured, but digital data collection is disabled.</source>
        <translation>Antingen USB-kabeln du använder eller datorns USB-port är inte USB 3-kompatibel. QRD80:s inställningar kan konfigureras, men insamling av digitala data är avstängd.</translation>
    </message>
</context>
<context>
    <name>WarningsBar</name>
    <message>
        <location filename="../../qml/WarningsBar.qml" line="+132"/>
        <source>Data Loss</source>
        <translation>Förlust</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Data Loss Warning</source>
        <translation>Varning för dataförlust</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Dataloss Warning</source>
        <translation>Rensa varningen för dataförlust</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data loss has been detected. So far, %1 packets of 10,240 samples have been lost.</source>
        <translation>Dataförlust har upptäckts. Hittills har %1 paket med 10 240 sampel gått förlorade.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is often caused by not having enough processing power to handle the incoming data.</source>
        <translation>Detta beror ofta på att det inte finns tillräckligt med processorkraft för att hantera inkommande data.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To fix this problem we recommend the adjusting the following settings in Tessivane:</source>
        <translation>För att åtgärda problemet rekommenderar vi att du justerar följande inställningar i Tessivane:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reduce the data processed in the oscilloscope. This is done by decreasing the x-axis range or by increasing downsampling.</source>
        <translation>Minska den data som oscilloskopet bearbetar genom att minska x-axelns intervall eller öka nedsamplingen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reduce the data processed in the spectroscope. This is done by increasing the resolution bandwidth or by increasing downsampling.</source>
        <translation>Minska den data som spektrumet bearbetar genom att öka upplösningsbandbredden eller nedsamplingen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn off the digital filters or reduce the filter order. For high downsampling rates, we recommend using a finite impulse response filter as it is computationally less demanding.</source>
        <translation>Stäng av de digitala filtren eller sänk filterordningen. Vid hög nedsampling rekommenderar vi ett FIR-filter eftersom det kräver mindre beräkningar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If data loss persists, ensure that you are using the USB 3.0 cable supplied with your device and avoid using USB hubs or splitters.</source>
        <translation>Om dataförlusten kvarstår, använd den medföljande USB 3.0-kabeln och undvik USB-hubbar och förgreningar.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>USB 2.0 Warning</source>
        <translation>USB 2.0-varning</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The connection from the PC to the instrument is USB 2.0.</source>
        <translation>Anslutningen mellan datorn och instrumentet är USB 2.0.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In USB 2.0 mode the device settings can be controlled, but data cannot be streamed.</source>
        <translation>I USB 2.0-läge kan enhetens inställningar styras, men data kan inte strömmas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This may be caused by using a cable that is only rated for USB 2.0 communication, or by using a USB port on your computer that does not support USB 3.1 Gen 1 or greater.</source>
        <translation>Det kan bero på en kabel som bara klarar USB 2.0, eller på en USB-port i datorn som inte stöder USB 3.1 Gen 1 eller senare.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>QRD80 Firmware</source>
        <translation>QRD80-firmware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version %1 of the QRD80 detector firmware is now available.</source>
        <translation>Version %1 av QRD80-detektorns firmware är nu tillgänglig.</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>WarningsUpdateDialog</name>
    <message>
        <location filename="../../qml/WarningsUpdateDialog.qml" line="+15"/>
        <source>Version %1 of Tessivane is now available.</source>
        <translation>Version %1 av Tessivane är nu tillgänglig.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>For an overview of the update and a list of changes please visit %1</source>
        <translation>En översikt över uppdateringen och en lista över ändringar finns på %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Visit %1 to download the installer, or click the Download button for a direct link to the update.</source>
        <translation>Besök %1 för att ladda ner installationsprogrammet, eller klicka på knappen Ladda ner för en direktlänk till uppdateringen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is available</source>
        <translation>%1 är tillgänglig</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Download</source>
        <translation>Ladda ner</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
</TS>
