<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>DataManager</name>
    <message>
        <source>Power</source>
        <translation>Vermogen</translation>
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
        <location line="+27"/>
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
        <location line="+9"/>
        <source>Fullscreen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Licenses</source>
        <translation>Licenties</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <location filename="../../qml/SideBar/SettingsTab.qml" line="+42"/>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Show Debug Info</source>
        <translation>Debuginformatie tonen</translation>
    </message>
    <message>
        <location line="+19"/>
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
    <name>TessivaneMain</name>
    <message>
        <source>Acquisition did not stop in time, so the change was not made. Please try again.</source>
        <translation>De acquisitie stopte niet op tijd, dus de wijziging is niet doorgevoerd. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Saving failed:</source>
        <translation>Opslaan mislukt:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
</context>
<context>
    <name>WarningsBar</name>
    <message>
        <location filename="../../qml/WarningsBar.qml" line="+125"/>
        <source>Data Loss</source>
        <translation>Dataverlies</translation>
    </message>
    <message>
        <location line="+31"/>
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
        <location line="+1"/>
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
        <location line="+3"/>
        <source>For an overview of the update and a list of changes please visit %1</source>
        <translation>Een overzicht van de update en een lijst met wijzigingen vindt u op %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Visit %1 to download the installer, or click the Download button for a direct link to the update.</source>
        <translation>Ga naar %1 om het installatieprogramma te downloaden, of klik op de knop Downloaden voor een directe link naar de update.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is available</source>
        <translation>%1 is beschikbaar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
</TS>
