<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
    <context>
        <name>AxisButtons</name>
        <message>
            <source>Min</source>
            <translation>Min</translation>
        </message>
        <message>
            <source>Max</source>
            <translation>Max</translation>
        </message>
    </context>
    <context>
        <name>CursorControl</name>
        <message>
            <source>Cursor %1</source>
            <translation>Markör %1</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Återställ</translation>
        </message>
    </context>
    <context>
        <name>CursorMath</name>
        <message>
            <source>Enter an Equation</source>
            <translation>Ange en ekvation</translation>
        </message>
        <message>
            <source>Invalid Equation</source>
            <translation>Ogiltig ekvation</translation>
        </message>
    </context>
    <context>
        <name>CursorTab</name>
        <message>
            <source>To use the x value of oscilloscope cursor 1, type %1. </source>
            <translation>Skriv %1 för att använda x-värdet för oscilloskopmarkör 1. </translation>
        </message>
        <message>
            <source>Similarly, to use the y value of the spectrum cursor 2, type %1. </source>
            <translation>Skriv på samma sätt %1 för att använda y-värdet för spektrummarkör 2. </translation>
        </message>
        <message>
            <source>The following operators can be used with cursor values or numerical constants:</source>
            <translation>Följande operatorer kan användas med markörvärden eller numeriska konstanter:</translation>
        </message>
        <message>
            <source>Addition</source>
            <translation>Addition</translation>
        </message>
        <message>
            <source>Subtraction</source>
            <translation>Subtraktion</translation>
        </message>
        <message>
            <source>Multiplication</source>
            <translation>Multiplikation</translation>
        </message>
        <message>
            <source>Division</source>
            <translation>Division</translation>
        </message>
        <message>
            <source>Exponentiation</source>
            <translation>Exponentiering</translation>
        </message>
        <message>
            <source>Modulus</source>
            <translation>Modulo</translation>
        </message>
        <message>
            <source>The following math functions may also be used:</source>
            <translation>Följande matematiska funktioner kan också användas:</translation>
        </message>
        <message>
            <source>Constants %1 and '%2 and metric prefixes %3 and %4 may also be used.</source>
            <translation>Konstanterna %1 och %2 samt SI-prefixen %3 och %4 kan också användas.</translation>
        </message>
        <message>
            <source>We would like to acknowledge %1 for their math expressions parser.</source>
            <translation>Vi vill tacka %1 för deras parser för matematiska uttryck.</translation>
        </message>
        <message>
            <source>Oscilloscope cursors</source>
            <translation>Oscilloskopmarkörer</translation>
        </message>
        <message>
            <source>Frequency cursors</source>
            <translation>Frekvensmarkörer</translation>
        </message>
        <message>
            <source>Cursor math</source>
            <translation>Markörberäkningar</translation>
        </message>
        <message>
            <source>Cursor math help</source>
            <translation>Hjälp för markörberäkningar</translation>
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
        <name>DataTab</name>
        <message>
            <source>Power monitor
output</source>
            <translation>Effektmonitor-
utgång</translation>
        </message>
        <message>
            <source>Trigger/sync
input</source>
            <translation>Trigger/synk-
ingång</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Inget</translation>
        </message>
        <message>
            <source>Butterworth
2nd order</source>
            <translation>Butterworth
2:a ordningen</translation>
        </message>
        <message>
            <source>Butterworth
4th order</source>
            <translation>Butterworth
4:e ordningen</translation>
        </message>
        <message>
            <source>Rectangular
FIR</source>
            <translation>Rektangulärt
FIR</translation>
        </message>
        <message>
            <source>High pass
2nd order</source>
            <translation>Högpass
2:a ordningen</translation>
        </message>
        <message>
            <source>QRD80</source>
            <translation>QRD80</translation>
        </message>
        <message>
            <source>No devices found</source>
            <translation>Inga enheter hittades</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Koppla från</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Anslut</translation>
        </message>
        <message>
            <source>High gain</source>
            <translation>Hög förstärkning</translation>
        </message>
        <message>
            <source>Anti-alias filter</source>
            <translation>Antivikningsfilter</translation>
        </message>
        <message>
            <source>Port S mode</source>
            <translation>Läge för port S</translation>
        </message>
        <message>
            <source>Port T mode</source>
            <translation>Läge för port T</translation>
        </message>
        <message>
            <source>Calibration wavelength
(nm)</source>
            <translation>Kalibreringsvåglängd
(nm)</translation>
        </message>
        <message>
            <source>Filtering and downsampling</source>
            <translation>Filtrering och nedsampling</translation>
        </message>
        <message>
            <source>Samplerate
(Hz)</source>
            <translation>Samplingsfrekvens
(Hz)</translation>
        </message>
        <message>
            <source>Downsample
factor</source>
            <translation>Nedsamplings-
faktor</translation>
        </message>
        <message>
            <source>Filter type</source>
            <translation>Filtertyp</translation>
        </message>
        <message>
            <source>Filter cutoff
(Hz)</source>
            <translation>Gränsfrekvens
(Hz)</translation>
        </message>
        <message>
            <source>Port A</source>
            <translation>Port A</translation>
        </message>
        <message>
            <source>Port B</source>
            <translation>Port B</translation>
        </message>
        <message>
            <source>Port S</source>
            <translation>Port S</translation>
        </message>
        <message>
            <source>Port T</source>
            <translation>Port T</translation>
        </message>
        <message>
            <source>Direct input buffer</source>
            <translation>Direkt indatabuffert</translation>
        </message>
        <message>
            <source>Size
(seconds)</source>
            <translation>Storlek
(sekunder)</translation>
        </message>
        <message>
            <source>Size
(samples)</source>
            <translation>Storlek
(sampel)</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Fyllnad</translation>
        </message>
        <message>
            <source>Save trig/sync</source>
            <translation>Spara trig/synk</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Spara</translation>
        </message>
        <message>
            <source>Pause to enable saving</source>
            <translation>Pausa för att kunna spara</translation>
        </message>
        <message>
            <source>Choose save location</source>
            <translation>Välj var filen ska sparas</translation>
        </message>
        <message>
            <source>Numpy binary (*.npy)</source>
            <translation>NumPy-binär (*.npy)</translation>
        </message>
        <message>
            <source>MATLAB binary (*.mat)</source>
            <translation>MATLAB-binär (*.mat)</translation>
        </message>
        <message>
            <source>Text file (*.txt)</source>
            <translation>Textfil (*.txt)</translation>
        </message>
        <message>
            <source>Raw binary (*.raw)</source>
            <translation>Rå binärdata (*.raw)</translation>
        </message>
    </context>
    <context>
        <name>InfoTab</name>
        <message>
            <source>LGPL License for Qt</source>
            <translation>LGPL-licens för Qt</translation>
        </message>
        <message>
            <source>GPL License for FFTW</source>
            <translation>GPL-licens för FFTW</translation>
        </message>
        <message>
            <source>LGPL License for libusb</source>
            <translation>LGPL-licens för libusb</translation>
        </message>
        <message>
            <source>SIL Open Font License for Font Awesome</source>
            <translation>SIL Open Font License för Font Awesome</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>To view our products and documentation please visit %1</source>
            <translation>Våra produkter och dokumentation finns på %1</translation>
        </message>
        <message>
            <source>If you notice any bugs or if you would like to recommend a feature that would be useful for your application, please email us at %1</source>
            <translation>Om du hittar fel eller vill föreslå en funktion som skulle vara användbar för din tillämpning, mejla oss på %1</translation>
        </message>
        <message>
            <source>View licenses</source>
            <translation>Visa licenser</translation>
        </message>
        <message>
            <source>General settings</source>
            <translation>Allmänna inställningar</translation>
        </message>
        <message>
            <source>Fullscreen</source>
            <translation>Helskärm</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Språk</translation>
        </message>
        <message>
            <source>Licenses</source>
            <translation>Licenser</translation>
        </message>
    </context>
    <context>
        <name>PMonitorWarning</name>
        <message>
            <source>Warning: %1 is configured as
power monitor output</source>
            <translation>Varning: %1 är inställd som
effektmonitorutgång</translation>
        </message>
        <message>
            <source>The %1 port is configured as a power monitor output.  For trigger/sync functionality to work reconfigure the port for trigger/sync input.</source>
            <translation>Porten %1 är inställd som effektmonitorutgång.  För att trigger/synk ska fungera, ställ in porten som trigger/synk-ingång.</translation>
        </message>
    </context>
    <context>
        <name>PortControls</name>
        <message>
            <source>Digital in</source>
            <translation>Digital ingång</translation>
        </message>
        <message>
            <source>Digital out</source>
            <translation>Digital utgång</translation>
        </message>
        <message>
            <source>PWM</source>
            <translation>PWM</translation>
        </message>
        <message>
            <source>Pulse</source>
            <translation>Puls</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Port</translation>
        </message>
        <message>
            <source>Port mode</source>
            <translation>Portläge</translation>
        </message>
        <message>
            <source>Drive</source>
            <translation>Utgångsnivå</translation>
        </message>
        <message>
            <source>Port value</source>
            <translation>Portvärde</translation>
        </message>
        <message>
            <source>High</source>
            <translation>Hög</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Låg</translation>
        </message>
        <message>
            <source>Read</source>
            <translation>Läs</translation>
        </message>
        <message>
            <source>Period (s)</source>
            <translation>Period (s)</translation>
        </message>
        <message>
            <source>Frequency
(Hz)</source>
            <translation>Frekvens
(Hz)</translation>
        </message>
        <message>
            <source>Duty cycle
(%)</source>
            <translation>Arbetscykel
(%)</translation>
        </message>
        <message>
            <source>On time
(seconds)</source>
            <translation>Tillslagstid
(sekunder)</translation>
        </message>
        <message>
            <source>Pulse Duration
(seconds)</source>
            <translation>Pulslängd
(sekunder)</translation>
        </message>
        <message>
            <source>Pulse now</source>
            <translation>Pulsa nu</translation>
        </message>
    </context>
    <context>
        <name>SettingsTab</name>
        <message>
            <source>Settings</source>
            <translation>Inställningar</translation>
        </message>
        <message>
            <source>Show Debug Info</source>
            <translation>Visa felsökningsinformation</translation>
        </message>
        <message>
            <source>Numeric Precision</source>
            <translation>Numerisk precision</translation>
        </message>
        <message>
            <source>Single</source>
            <translation>Enkel</translation>
        </message>
        <message>
            <source>Double</source>
            <translation>Dubbel</translation>
        </message>
    </context>
    <context>
        <name>SpectrumTab</name>
        <message>
            <source>Lines</source>
            <translation>Linjer</translation>
        </message>
        <message>
            <source>Points</source>
            <translation>Punkter</translation>
        </message>
        <message>
            <source>Fourier transform general settings</source>
            <translation>Allmänna inställningar för fouriertransformen</translation>
        </message>
        <message>
            <source>Resolution BW
(Hz)</source>
            <translation>Upplösningsbandbredd
(Hz)</translation>
        </message>
        <message>
            <source>FFT size
(seconds)</source>
            <translation>FFT-storlek
(sekunder)</translation>
        </message>
        <message>
            <source>FFT size
(samples)</source>
            <translation>FFT-storlek
(sampel)</translation>
        </message>
        <message>
            <source>Averages per
spectrum</source>
            <translation>Medelvärden per
spektrum</translation>
        </message>
        <message>
            <source>Number of spectrums
 in waterfall plot</source>
            <translation>Antal spektrum
 i vattenfallet</translation>
        </message>
        <message>
            <source>Spectrum memory
(s)</source>
            <translation>Spektrumminne
(s)</translation>
        </message>
        <message>
            <source>Spectrum memory
(bytes)</source>
            <translation>Spektrumminne
(byte)</translation>
        </message>
        <message>
            <source>Spectrum memory max</source>
            <translation>Största spektrumminne</translation>
        </message>
        <message>
            <source>bytes</source>
            <translation>byte</translation>
        </message>
        <message>
            <source>Save all spectrums</source>
            <translation>Spara alla spektrum</translation>
        </message>
        <message>
            <source>Spectrums fill: %1 / %2</source>
            <translation>Fyllda spektrum: %1 / %2</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Visning</translation>
        </message>
        <message>
            <source>Spectrum persist</source>
            <translation>Spektrumets efterlysning</translation>
        </message>
        <message>
            <source>Units</source>
            <translation>Enheter</translation>
        </message>
        <message>
            <source>Plotting mode</source>
            <translation>Ritläge</translation>
        </message>
        <message>
            <source>Waterfall plot</source>
            <translation>Vattenfallsdiagram</translation>
        </message>
        <message>
            <source>Waterfall saturation</source>
            <translation>Vattenfallets mättnad</translation>
        </message>
        <message>
            <source>Choose save location</source>
            <translation>Välj var filen ska sparas</translation>
        </message>
        <message>
            <source>Numpy binary (*.npy)</source>
            <translation>NumPy-binär (*.npy)</translation>
        </message>
        <message>
            <source>MATLAB binary (*.mat)</source>
            <translation>MATLAB-binär (*.mat)</translation>
        </message>
        <message>
            <source>Text file (*.txt)</source>
            <translation>Textfil (*.txt)</translation>
        </message>
        <message>
            <source>Raw binary (*.raw)</source>
            <translation>Rå binärdata (*.raw)</translation>
        </message>
    </context>
    <context>
        <name>TessivaneMain</name>
        <message>
            <source>Acquisition did not stop in time, so the change was not made. Please try again.</source>
            <translation>Insamlingen stoppades inte i tid, så ändringen gjordes inte. Försök igen.</translation>
        </message>
        <message>
            <source>Saving failed:</source>
            <translation>Det gick inte att spara:</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Varning</translation>
        </message>
    </context>
    <context>
        <name>USBWarning</name>
        <message>
            <source>Warning: connected as USB 2.0</source>
            <translation>Varning: ansluten som USB 2.0</translation>
        </message>
        <message>
            <source>Either the USB cable that you are using or the computer's USB port is not USB 3 compatible. The QRD80's setting can be configured, but digital data collection is disabled.</source>
            <translation>Antingen USB-kabeln du använder eller datorns USB-port är inte USB 3-kompatibel. QRD80:s inställningar kan konfigureras, men insamling av digitala data är avstängd.</translation>
        </message>
    </context>
    <context>
        <name>WarningsBar</name>
        <message>
            <source>Data Loss</source>
            <translation>Dataförlust</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Uppdatering</translation>
        </message>
        <message>
            <source>Firmware</source>
            <translation>Firmware</translation>
        </message>
        <message>
            <source>Data Loss Warning</source>
            <translation>Varning för dataförlust</translation>
        </message>
        <message>
            <source>Clear Dataloss Warning</source>
            <translation>Rensa varningen för dataförlust</translation>
        </message>
        <message>
            <source>Data loss has been detected. So far, %1 packets of 10,240 samples have been lost.</source>
            <translation>Dataförlust har upptäckts. Hittills har %1 paket med 10 240 sampel gått förlorade.</translation>
        </message>
        <message>
            <source>This is often caused by not having enough processing power to handle the incoming data.</source>
            <translation>Detta beror ofta på att det inte finns tillräckligt med processorkraft för att hantera inkommande data.</translation>
        </message>
        <message>
            <source>To fix this problem we recommend the adjusting the following settings in Tessivane:</source>
            <translation>För att åtgärda problemet rekommenderar vi att du justerar följande inställningar i Tessivane:</translation>
        </message>
        <message>
            <source>Reduce the data processed in the oscilloscope. This is done by decreasing the x-axis range or by increasing downsampling.</source>
            <translation>Minska den data som oscilloskopet bearbetar genom att minska x-axelns intervall eller öka nedsamplingen.</translation>
        </message>
        <message>
            <source>Reduce the data processed in the spectroscope. This is done by increasing the resolution bandwidth or by increasing downsampling.</source>
            <translation>Minska den data som spektrumet bearbetar genom att öka upplösningsbandbredden eller nedsamplingen.</translation>
        </message>
        <message>
            <source>Turn off the digital filters or reduce the filter order. For high downsampling rates, we recommend using a finite impulse response filter as it is computationally less demanding.</source>
            <translation>Stäng av de digitala filtren eller sänk filterordningen. Vid hög nedsampling rekommenderar vi ett FIR-filter eftersom det kräver mindre beräkningar.</translation>
        </message>
        <message>
            <source>If data loss persists, ensure that you are using the USB 3.0 cable supplied with your device and avoid using USB hubs or splitters.</source>
            <translation>Om dataförlusten kvarstår, använd den medföljande USB 3.0-kabeln och undvik USB-hubbar och förgreningar.</translation>
        </message>
        <message>
            <source>USB 2.0 Warning</source>
            <translation>USB 2.0-varning</translation>
        </message>
        <message>
            <source>The connection from the PC to the instrument is USB 2.0.</source>
            <translation>Anslutningen mellan datorn och instrumentet är USB 2.0.</translation>
        </message>
        <message>
            <source>In USB 2.0 mode the device settings can be controlled, but data cannot be streamed.</source>
            <translation>I USB 2.0-läge kan enhetens inställningar styras, men data kan inte strömmas.</translation>
        </message>
        <message>
            <source>This may be caused by using a cable that is only rated for USB 2.0 communication, or by using a USB port on your computer that does not support USB 3.1 Gen 1 or greater.</source>
            <translation>Det kan bero på en kabel som bara klarar USB 2.0, eller på en USB-port i datorn som inte stöder USB 3.1 Gen 1 eller senare.</translation>
        </message>
        <message>
            <source>QRD80 Firmware</source>
            <translation>QRD80-firmware</translation>
        </message>
        <message>
            <source>Version %1 of the QRD80 detector firmware is now available.</source>
            <translation>Version %1 av QRD80-detektorns firmware är nu tillgänglig.</translation>
        </message>
    </context>
    <context>
        <name>WarningsDialog</name>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Avbryt</translation>
        </message>
    </context>
    <context>
        <name>WarningsUpdateDialog</name>
        <message>
            <source>Version %1 of Tessivane is now available.</source>
            <translation>Version %1 av Tessivane är nu tillgänglig.</translation>
        </message>
        <message>
            <source>For an overview of the update and a list of changes please visit %1</source>
            <translation>En översikt över uppdateringen och en lista över ändringar finns på %1</translation>
        </message>
        <message>
            <source>Visit %1 to download the installer, or click the Download button for a direct link to the update.</source>
            <translation>Besök %1 för att ladda ner installationsprogrammet, eller klicka på knappen Ladda ner för en direktlänk till uppdateringen.</translation>
        </message>
        <message>
            <source>%1 is available</source>
            <translation>%1 är tillgänglig</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>Ladda ner</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Stäng</translation>
        </message>
    </context>
    <context>
        <name>OscilloscopeView</name>
        <message>
            <source>Time</source>
            <translation>Tid</translation>
        </message>
        <message>
            <source>s</source>
            <translation>s</translation>
        </message>
    </context>
    <context>
        <name>SpectroshaderView</name>
        <message>
            <source>Frequency</source>
            <translation>Frekvens</translation>
        </message>
    </context>
    <context>
        <name>AutoSaveViewForm</name>
        <message>
            <source>Filename template</source>
            <translation>Mall för filnamn</translation>
        </message>
        <message>
            <source>eg. </source>
            <translation>t.ex. </translation>
        </message>
        <message>
            <source>Save location</source>
            <translation>Plats</translation>
        </message>
        <message>
            <source>Choose auto-save directory</source>
            <translation>Välj mapp för automatisk sparning</translation>
        </message>
    </context>
    <context>
        <name>OscTab</name>
        <message>
            <source>Photodiode</source>
            <translation>Fotodiod</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>Sync</translation>
        </message>
        <message>
            <source>Trig</source>
            <translation>Trig</translation>
        </message>
        <message>
            <source>Signal</source>
            <translation>Signal</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>Källa</translation>
        </message>
        <message>
            <source>Sweep memory</source>
            <translation>Svepminne</translation>
        </message>
        <message>
            <source>Sweep size
(seconds)</source>
            <translation>Svepstorlek
(sekunder)</translation>
        </message>
        <message>
            <source>Sweep size
(samples)</source>
            <translation>Svepstorlek
(sampel)</translation>
        </message>
        <message>
            <source>Total memory
(bytes)</source>
            <translation>Totalt minne
(byte)</translation>
        </message>
        <message>
            <source>Save sweeps</source>
            <translation>Spara svep</translation>
        </message>
        <message>
            <source>Sweep fill</source>
            <translation>Svepfyllnad</translation>
        </message>
        <message>
            <source>Plotting mode: </source>
            <translation>Ritläge: </translation>
        </message>
        <message>
            <source>Lines</source>
            <translation>Linjer</translation>
        </message>
        <message>
            <source>Points</source>
            <translation>Punkter</translation>
        </message>
        <message>
            <source>Trigger</source>
            <translation>Trigger</translation>
        </message>
        <message>
            <source>Slope edge</source>
            <translation>Flank</translation>
        </message>
        <message>
            <source>Rising</source>
            <translation>Stigande</translation>
        </message>
        <message>
            <source>Falling</source>
            <translation>Fallande</translation>
        </message>
        <message>
            <source>Enable trigger</source>
            <translation>Aktivera trigger</translation>
        </message>
        <message>
            <source>Trig delay:</source>
            <translation>Triggerfördröjning:</translation>
        </message>
        <message>
            <source>Trig value:</source>
            <translation>Triggervärde:</translation>
        </message>
        <message>
            <source>Arm time
(seconds)</source>
            <translation>Armeringstid
(sekunder)</translation>
        </message>
        <message>
            <source>Arm time
(Samples)</source>
            <translation>Armeringstid
(sampel)</translation>
        </message>
        <message>
            <source>Trigger now</source>
            <translation>Trigga nu</translation>
        </message>
        <message>
            <source>Hide trigger
cursor</source>
            <translation>Dölj
triggermarkör</translation>
        </message>
        <message>
            <source>Choose save location</source>
            <translation>Välj var filen sparas</translation>
        </message>
        <message>
            <source>Numpy binary (*.npy)</source>
            <translation>NumPy-binärfil (*.npy)</translation>
        </message>
        <message>
            <source>MATLAB binary (*.mat)</source>
            <translation>MATLAB-binärfil (*.mat)</translation>
        </message>
        <message>
            <source>Text file (*.txt)</source>
            <translation>Textfil (*.txt)</translation>
        </message>
        <message>
            <source>Raw binary (*.raw)</source>
            <translation>Rå binärfil (*.raw)</translation>
        </message>
    </context>
</TS>
