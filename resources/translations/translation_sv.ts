<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>DataManager</name>
    <message>
        <source>Power</source>
        <translation>Effekt</translation>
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
        <location line="+27"/>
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
        <location line="+9"/>
        <source>Fullscreen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Licenses</source>
        <translation>Licenser</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <location filename="../../qml/SideBar/SettingsTab.qml" line="+42"/>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Show Debug Info</source>
        <translation>Visa felsökningsinformation</translation>
    </message>
    <message>
        <location line="+19"/>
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
    <name>WarningsBar</name>
    <message>
        <location filename="../../qml/WarningsBar.qml" line="+125"/>
        <source>Data Loss</source>
        <translation>Dataförlust</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Update</source>
        <translation>Uppdatering</translation>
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
        <location line="+1"/>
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
        <location line="+3"/>
        <source>For an overview of the update and a list of changes please visit %1</source>
        <translation>En översikt över uppdateringen och en lista över ändringar finns på %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Visit %1 to download the installer, or click the Download button for a direct link to the update.</source>
        <translation>Besök %1 för att ladda ner installationsprogrammet, eller klicka på knappen Ladda ner för en direktlänk till uppdateringen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is available</source>
        <translation>%1 är tillgänglig</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Download</source>
        <translation>Ladda ner</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
</TS>
