<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AutoSaveViewForm</name>
    <message>
        <location filename="../../qml/SideBar/AutoSaveViewForm.qml" line="+31"/>
        <source>Not used: this template gives an empty file name. Files are still named as below.</source>
        <translation>Non utilisé : ce modèle donne un nom de fichier vide. Les fichiers restent nommés comme ci-dessous.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not used: this template gives a name with / or .., which would leave the save location. Files are still named as below.</source>
        <translation>Non utilisé : ce modèle donne un nom contenant / ou .., qui sortirait de l’emplacement. Les fichiers restent nommés comme ci-dessous.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not used: this template gives a file name longer than 255 bytes. Files are still named as below.</source>
        <translation>Non utilisé : ce modèle donne un nom de fichier de plus de 255 octets. Les fichiers restent nommés comme ci-dessous.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Filename template</source>
        <translation>Modèle de nom de fichier</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>eg. </source>
        <translation>p. ex. </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>This folder does not exist, so auto-save cannot save here. Choose or create a folder.</source>
        <translation>Ce dossier n&apos;existe pas : l&apos;enregistrement automatique ne peut pas y enregistrer. Choisissez ou créez un dossier.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Choose auto-save directory</source>
        <translation>Choisir le dossier d&apos;enregistrement automatique</translation>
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
        <translation>Curseur %1</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Reset</source>
        <translation>Réinit.</translation>
    </message>
</context>
<context>
    <name>CursorMath</name>
    <message>
        <location filename="../../qml/CursorMath.qml" line="+83"/>
        <source>Enter an Equation</source>
        <translation>Saisir une équation</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Invalid Equation</source>
        <translation>Équation non valide</translation>
    </message>
</context>
<context>
    <name>CursorTab</name>
    <message>
        <location filename="../../qml/SideBar/CursorTab.qml" line="+26"/>
        <source>To use the x value of oscilloscope cursor 1, type %1. </source>
        <translation>Pour utiliser la valeur x du curseur 1 de l&apos;oscilloscope, tapez %1. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Similarly, to use the y value of the spectrum cursor 2, type %1. </source>
        <translation>De même, pour utiliser la valeur y du curseur 2 du spectre, tapez %1. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The following operators can be used with cursor values or numerical constants:</source>
        <translation>Les opérateurs suivants peuvent être utilisés avec les valeurs des curseurs ou des constantes numériques :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exponentiation</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modulus</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The following math functions may also be used:</source>
        <translation>Les fonctions mathématiques suivantes peuvent aussi être utilisées :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Constants %1 and &apos;%2 and metric prefixes %3 and %4 may also be used.</source>
        <translation>Les constantes %1 et %2 et les préfixes métriques %3 et %4 peuvent aussi être utilisés.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tessivane evaluates these expressions with its own expression interpreter.</source>
        <translation>Tessivane évalue ces expressions avec son propre interpréteur d&apos;expressions.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Oscilloscope cursors</source>
        <translation>Curseurs de l&apos;oscilloscope</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Frequency cursors</source>
        <translation>Curseurs de fréquence</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Cursor math</source>
        <translation>Calculs sur les curseurs</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cursor math help</source>
        <translation>Aide des calculs sur les curseurs</translation>
    </message>
</context>
<context>
    <name>DataManager</name>
    <message>
        <location filename="../../qml/DataManager.qml" line="+15"/>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
</context>
<context>
    <name>DataTab</name>
    <message>
        <location filename="../../qml/SideBar/DataTab.qml" line="+19"/>
        <source>Power monitor
output</source>
        <translation>Sortie moniteur
de puissance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trigger/sync
input</source>
        <translation>Entrée de
déclenchement/synchro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Butterworth
2nd order</source>
        <translation>Butterworth
2e ordre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Butterworth
4th order</source>
        <translation>Butterworth
4e ordre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectangular
FIR</source>
        <translation>RIF
rectangulaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High pass
2nd order</source>
        <translation>Passe-haut
2e ordre</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Acquisition is running, so nothing was saved. Pause it and save again.</source>
        <translation>L’acquisition est en cours, rien n’a donc été enregistré. Mettez-la en pause et enregistrez à nouveau.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: saved</source>
        <translation>%1 : enregistré</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>QRD80</source>
        <translation>QRD80</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Disconnect</source>
        <translation>Décon­necter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>High gain</source>
        <translation>Gain élevé</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Anti-alias filter</source>
        <translation>Filtre anti-repliement</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Port S mode</source>
        <translation>Mode du port S</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Port T mode</source>
        <translation>Mode du port T</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Calibration wavelength
(nm)</source>
        <translation>Longueur d&apos;onde d&apos;étalonnage
(nm)</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Filtering and downsampling</source>
        <translation>Filtrage et sous-échantillonnage</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Samplerate
(Hz)</source>
        <translation>Fréquence d&apos;échantil­lonnage
(Hz)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downsample
factor</source>
        <translation>Facteur de
sous-échantillonnage</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Filter type</source>
        <translation>Type de filtre</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Filter cutoff
(Hz)</source>
        <translation>Fréquence de coupure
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
        <translation>Tampon d&apos;entrée directe</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Size
(seconds)</source>
        <translation>Taille
(secondes)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size
(samples)</source>
        <translation>Taille
(échantillons)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save trig/sync</source>
        <translation>Enregistrer décl./synchro</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pause to enable saving</source>
        <translation>Mettez en pause pour enregistrer</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Choose save location</source>
        <translation>Choisissez l&apos;emplacement d&apos;enregistrement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Numpy binary (*.npy)</source>
        <translation>Binaire NumPy (*.npy)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MATLAB binary (*.mat)</source>
        <translation>Binaire MATLAB (*.mat)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text file (*.txt)</source>
        <translation>Fichier texte (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw binary (*.raw)</source>
        <translation>Binaire brut (*.raw)</translation>
    </message>
</context>
<context>
    <name>DetectorChooser</name>
    <message>
        <location filename="../../qml/SideBar/DetectorChooser.qml" line="+72"/>
        <source>No devices found</source>
        <translation>Aucun appareil trouvé</translation>
    </message>
</context>
<context>
    <name>InfoTab</name>
    <message>
        <location filename="../../qml/SideBar/InfoTab.qml" line="+15"/>
        <source>LGPL License for Qt</source>
        <translation>Licence LGPL de Qt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GPL License for FFTW</source>
        <translation>Licence GPL de FFTW</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LGPL License for libusb</source>
        <translation>Licence LGPL de libusb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SIL Open Font License for Font Awesome</source>
        <translation>Licence SIL Open Font de Font Awesome</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Info</source>
        <translation>Informations</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>To view our products and documentation please visit %1</source>
        <translation>Pour découvrir nos produits et leur documentation, consultez %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>If you notice any bugs or if you would like to recommend a feature that would be useful for your application, please email us at %1</source>
        <translation>Si vous remarquez un bogue ou souhaitez proposer une fonction utile pour votre application, écrivez-nous à %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>View licenses</source>
        <translation>Voir les licences</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>General settings</source>
        <translation>Paramètres généraux</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Language</source>
        <translation>La langue</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Licenses</source>
        <translation>Licences</translation>
    </message>
</context>
<context>
    <name>LazyFileDialog</name>
    <message>
        <location filename="../../qml/LazyFileDialog.qml" line="+170"/>
        <source>Replace file?</source>
        <translation>Remplacer le fichier&#xa0;?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replace files?</source>
        <translation>Remplacer les fichiers ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These files already exist. Do you want to replace them?</source>
        <translation>Ces fichiers existent déjà. Voulez-vous les remplacer ?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
</context>
<context>
    <name>OscTab</name>
    <message>
        <location filename="../../qml/SideBar/OscTab.qml" line="+22"/>
        <source>Photodiode</source>
        <translation>Photodiode</translation>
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
        <translation>Source</translation>
    </message>
    <message>
        <location line="-127"/>
        <location line="+37"/>
        <source>Sweep memory</source>
        <translation>Mémoire de balayages</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Sweep size
(seconds)</source>
        <translation>Taille du balayage
(secondes)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sweep size
(samples)</source>
        <translation>Taille du balayage
(échantillons)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Total memory
(bytes)</source>
        <translation>Mémoire totale
(octets)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save sweeps</source>
        <translation>Enregistrer les balayages</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sweep fill</source>
        <translation>Remplissage des balayages</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Plotting mode: </source>
        <translation>Mode de tracé : </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Trigger</source>
        <translation>Déclenchement</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Slope edge</source>
        <translation>Front</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rising</source>
        <translation>Montant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Falling</source>
        <translation>Descendant</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Enable trigger</source>
        <translation>Déclenchement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trig delay:</source>
        <translation>Retard :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trig value:</source>
        <translation>Niveau :</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Arm time
(seconds)</source>
        <translation>Temps d&apos;armement
(secondes)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Arm time
(Samples)</source>
        <translation>Temps d&apos;armement
(échantillons)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Trigger now</source>
        <translation>Déclencher maintenant</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hide trigger
cursor</source>
        <translation>Masquer le curseur
de déclenchement</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Choose save location</source>
        <translation>Choisir l&apos;emplacement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Numpy binary (*.npy)</source>
        <translation>Binaire NumPy (*.npy)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MATLAB binary (*.mat)</source>
        <translation>Binaire MATLAB (*.mat)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text file (*.txt)</source>
        <translation>Fichier texte (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw binary (*.raw)</source>
        <translation>Binaire brut (*.raw)</translation>
    </message>
</context>
<context>
    <name>OscilloscopeView</name>
    <message>
        <location filename="../../qml/OscilloscopeView.qml" line="+387"/>
        <source>Time</source>
        <translation>Temps</translation>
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
        <translation>Attention : %1 est configuré comme
sortie de moniteur de puissance</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The %1 port is configured as a power monitor output.  For trigger/sync functionality to work reconfigure the port for trigger/sync input.</source>
        <translation>Le port %1 est configuré comme sortie de moniteur de puissance.  Pour que le déclenchement/la synchronisation fonctionne, configurez le port en entrée de déclenchement/synchronisation.</translation>
    </message>
</context>
<context>
    <name>PortControls</name>
    <message>
        <location filename="../../qml/SideBar/PortControls.qml" line="+14"/>
        <source>Digital in</source>
        <translation>Entrée numérique</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Digital out</source>
        <translation>Sortie numérique</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PWM</source>
        <translation>MLI</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pulse</source>
        <translation>Impulsion</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Port mode</source>
        <translation>Mode du port</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Drive</source>
        <translation>Niveau de sortie</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Port value</source>
        <translation>Valeur du port</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>High</source>
        <translation>Haut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Period (s)</source>
        <translation>Période (s)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Frequency
(Hz)</source>
        <translation>Fréquence
(Hz)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Duty cycle
(%)</source>
        <translation>Rapport cyclique
(%)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>On time
(seconds)</source>
        <translation>Durée active
(secondes)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Pulse Duration
(seconds)</source>
        <translation>Durée de l&apos;impulsion
(secondes)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Pulse now</source>
        <translation>Impulsion maintenant</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <location filename="../../qml/SideBar/SettingsTab.qml" line="+43"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Show Debug Info</source>
        <translation>Afficher les informations de débogage</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Numeric Precision</source>
        <translation>Précision numérique</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Single</source>
        <translation>Simple</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Double</source>
        <translation>Double</translation>
    </message>
</context>
<context>
    <name>SpectroshaderView</name>
    <message>
        <location filename="../../qml/SpectroshaderView.qml" line="+313"/>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
</context>
<context>
    <name>SpectrumTab</name>
    <message>
        <location filename="../../qml/SideBar/SpectrumTab.qml" line="+27"/>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Fourier transform general settings</source>
        <translation>Réglages généraux de la transformée de Fourier</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Resolution BW
(Hz)</source>
        <translation>Bande passante de résolution
(Hz)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FFT size
(seconds)</source>
        <translation>Taille de la FFT
(secondes)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FFT size
(samples)</source>
        <translation>Taille de la FFT
(échantillons)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Averages per
spectrum</source>
        <translation>Moyennes par
spectre</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Number of spectrums
 in waterfall plot</source>
        <translation>Nombre de spectres
 dans la cascade</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Spectrum memory
(s)</source>
        <translation>Mémoire des spectres
(s)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Spectrum memory
(bytes)</source>
        <translation>Mémoire des spectres
(octets)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Spectrum memory max</source>
        <translation>Mémoire des spectres maximale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bytes</source>
        <translation>octets</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save all spectrums</source>
        <translation>Enregistrer tous les spectres</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Spectrums fill: %1 / %2</source>
        <translation>Spectres remplis : %1 / %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Spectrum persist</source>
        <translation>Persistance du spectre</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Plotting mode</source>
        <translation>Mode de tracé</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Waterfall plot</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Waterfall saturation</source>
        <translation>Saturation de la cascade</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Choose save location</source>
        <translation>Choisissez l&apos;emplacement d&apos;enregistrement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Numpy binary (*.npy)</source>
        <translation>Binaire NumPy (*.npy)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MATLAB binary (*.mat)</source>
        <translation>Binaire MATLAB (*.mat)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text file (*.txt)</source>
        <translation>Fichier texte (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw binary (*.raw)</source>
        <translation>Binaire brut (*.raw)</translation>
    </message>
</context>
<context>
    <name>TessivaneMain</name>
    <message>
        <location filename="../../qml/TessivaneMain.qml" line="+76"/>
        <source>Acquisition did not stop in time, so the change was not made. Please try again.</source>
        <translation>L’acquisition ne s’est pas arrêtée à temps : la modification n’a pas été effectuée. Veuillez réessayer.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Saving failed:</source>
        <translation>Échec de l’enregistrement :</translation>
    </message>
    <message>
        <location line="+297"/>
        <source>Nothing was saved to %1: no sweep is complete yet.</source>
        <translation>Rien n’a été enregistré dans %1 : aucun balayage n’est encore complet.</translation>
    </message>
    <message>
        <location line="-285"/>
        <source>%1 was not saved: an earlier save was still waiting to be written. Please save again.</source>
        <translation>%1 n’a pas été enregistré : un enregistrement précédent attendait encore d’être écrit. Veuillez enregistrer à nouveau.</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>A buffer could not be changed: %1. It keeps its previous size and type.</source>
        <translation>Un tampon n’a pas pu être modifié : %1. Il garde sa taille et son type précédents.</translation>
    </message>
    <message>
        <location line="+299"/>
        <source>Auto-save failed and has been switched off. Switch it on again once the cause is mended.</source>
        <translation>L’enregistrement automatique a échoué et a été désactivé. Réactivez-le une fois la cause corrigée.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Nothing was saved to %1: no spectrum is complete yet.</source>
        <translation>Rien n’a été enregistré dans %1 : aucun spectre n’est encore complet.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>USBWarning</name>
    <message>
        <location filename="../../qml/SideBar/USBWarning.qml" line="+41"/>
        <source>Warning: connected as USB 2.0</source>
        <translation>Attention : connecté en USB 2.0</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Either the USB cable that you are using or the computer&apos;s USB port is not USB 3 compatible. The QRD80&apos;s setting can be configured, but digital data collection is disabled.</source>
        <translation>Le câble USB utilisé ou le port USB de l&apos;ordinateur n&apos;est pas compatible USB 3. Les réglages du QRD80 peuvent être configurés, mais l&apos;acquisition des données numériques est désactivée.</translation>
    </message>
</context>
<context>
    <name>WarningsBar</name>
    <message>
        <location filename="../../qml/WarningsBar.qml" line="+132"/>
        <source>Data Loss</source>
        <translation>Perte</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Update</source>
        <translation>MàJ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Data Loss Warning</source>
        <translation>Avertissement de perte de données</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Dataloss Warning</source>
        <translation>Effacer l&apos;avertissement de perte de données</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data loss has been detected. So far, %1 packets of 10,240 samples have been lost.</source>
        <translation>Une perte de données a été détectée. Jusqu&apos;à présent, %1 paquets de 10 240 échantillons ont été perdus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is often caused by not having enough processing power to handle the incoming data.</source>
        <translation>Cela est souvent dû à une puissance de calcul insuffisante pour traiter les données entrantes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To fix this problem we recommend the adjusting the following settings in Tessivane:</source>
        <translation>Pour résoudre ce problème, nous recommandons d&apos;ajuster les paramètres suivants dans Tessivane :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reduce the data processed in the oscilloscope. This is done by decreasing the x-axis range or by increasing downsampling.</source>
        <translation>Réduisez les données traitées dans l&apos;oscilloscope en diminuant la plage de l&apos;axe des x ou en augmentant le sous-échantillonnage.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reduce the data processed in the spectroscope. This is done by increasing the resolution bandwidth or by increasing downsampling.</source>
        <translation>Réduisez les données traitées dans le spectre en augmentant la bande passante de résolution ou le sous-échantillonnage.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn off the digital filters or reduce the filter order. For high downsampling rates, we recommend using a finite impulse response filter as it is computationally less demanding.</source>
        <translation>Désactivez les filtres numériques ou réduisez leur ordre. Pour un fort sous-échantillonnage, nous recommandons un filtre à réponse impulsionnelle finie, moins exigeant en calcul.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If data loss persists, ensure that you are using the USB 3.0 cable supplied with your device and avoid using USB hubs or splitters.</source>
        <translation>Si la perte de données persiste, utilisez le câble USB 3.0 fourni avec l&apos;appareil et évitez les concentrateurs ou répartiteurs USB.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>USB 2.0 Warning</source>
        <translation>Avertissement USB 2.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The connection from the PC to the instrument is USB 2.0.</source>
        <translation>La connexion entre le PC et l&apos;instrument est en USB 2.0.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In USB 2.0 mode the device settings can be controlled, but data cannot be streamed.</source>
        <translation>En mode USB 2.0, les réglages de l&apos;appareil peuvent être modifiés, mais les données ne peuvent pas être transmises en continu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This may be caused by using a cable that is only rated for USB 2.0 communication, or by using a USB port on your computer that does not support USB 3.1 Gen 1 or greater.</source>
        <translation>Cela peut venir d&apos;un câble prévu uniquement pour l&apos;USB 2.0, ou d&apos;un port USB de l&apos;ordinateur qui ne prend pas en charge l&apos;USB 3.1 Gen 1 ou supérieur.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>QRD80 Firmware</source>
        <translation>Micrologiciel QRD80</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version %1 of the QRD80 detector firmware is now available.</source>
        <translation>La version %1 du micrologiciel du détecteur QRD80 est maintenant disponible.</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>WarningsUpdateDialog</name>
    <message>
        <location filename="../../qml/WarningsUpdateDialog.qml" line="+15"/>
        <source>Version %1 of Tessivane is now available.</source>
        <translation>La version %1 de Tessivane est maintenant disponible.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>For an overview of the update and a list of changes please visit %1</source>
        <translation>Pour un aperçu de la mise à jour et la liste des modifications, consultez %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Visit %1 to download the installer, or click the Download button for a direct link to the update.</source>
        <translation>Rendez-vous sur %1 pour télécharger le programme d&apos;installation, ou cliquez sur le bouton Télécharger pour un lien direct vers la mise à jour.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is available</source>
        <translation>%1 est disponible</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
