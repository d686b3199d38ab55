<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
            <translation>Curseur %1</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Réinitialiser</translation>
        </message>
    </context>
    <context>
        <name>CursorMath</name>
        <message>
            <source>Enter an Equation</source>
            <translation>Saisissez une équation</translation>
        </message>
        <message>
            <source>Invalid Equation</source>
            <translation>Équation non valide</translation>
        </message>
    </context>
    <context>
        <name>CursorTab</name>
        <message>
            <source>To use the x value of oscilloscope cursor 1, type %1. </source>
            <translation>Pour utiliser la valeur x du curseur 1 de l'oscilloscope, tapez %1. </translation>
        </message>
        <message>
            <source>Similarly, to use the y value of the spectrum cursor 2, type %1. </source>
            <translation>De même, pour utiliser la valeur y du curseur 2 du spectre, tapez %1. </translation>
        </message>
        <message>
            <source>The following operators can be used with cursor values or numerical constants:</source>
            <translation>Les opérateurs suivants peuvent être utilisés avec les valeurs des curseurs ou des constantes numériques :</translation>
        </message>
        <message>
            <source>Addition</source>
            <translation>Addition</translation>
        </message>
        <message>
            <source>Subtraction</source>
            <translation>Soustraction</translation>
        </message>
        <message>
            <source>Multiplication</source>
            <translation>Multiplication</translation>
        </message>
        <message>
            <source>Division</source>
            <translation>Division</translation>
        </message>
        <message>
            <source>Exponentiation</source>
            <translation>Puissance</translation>
        </message>
        <message>
            <source>Modulus</source>
            <translation>Modulo</translation>
        </message>
        <message>
            <source>The following math functions may also be used:</source>
            <translation>Les fonctions mathématiques suivantes peuvent aussi être utilisées :</translation>
        </message>
        <message>
            <source>Constants %1 and '%2 and metric prefixes %3 and %4 may also be used.</source>
            <translation>Les constantes %1 et %2 et les préfixes métriques %3 et %4 peuvent aussi être utilisés.</translation>
        </message>
        <message>
            <source>We would like to acknowledge %1 for their math expressions parser.</source>
            <translation>Nous remercions %1 pour leur analyseur d'expressions mathématiques.</translation>
        </message>
        <message>
            <source>Oscilloscope cursors</source>
            <translation>Curseurs de l'oscilloscope</translation>
        </message>
        <message>
            <source>Frequency cursors</source>
            <translation>Curseurs de fréquence</translation>
        </message>
        <message>
            <source>Cursor math</source>
            <translation>Calculs sur les curseurs</translation>
        </message>
        <message>
            <source>Cursor math help</source>
            <translation>Aide des calculs sur les curseurs</translation>
        </message>
    </context>
    <context>
        <name>DataManager</name>
        <message>
            <source>Power</source>
            <translation>Puissance</translation>
        </message>
    </context>
    <context>
        <name>DataTab</name>
        <message>
            <source>Power monitor
output</source>
            <translation>Sortie moniteur
de puissance</translation>
        </message>
        <message>
            <source>Trigger/sync
input</source>
            <translation>Entrée de
déclenchement/synchro</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Aucun</translation>
        </message>
        <message>
            <source>Butterworth
2nd order</source>
            <translation>Butterworth
2e ordre</translation>
        </message>
        <message>
            <source>Butterworth
4th order</source>
            <translation>Butterworth
4e ordre</translation>
        </message>
        <message>
            <source>Rectangular
FIR</source>
            <translation>RIF
rectangulaire</translation>
        </message>
        <message>
            <source>High pass
2nd order</source>
            <translation>Passe-haut
2e ordre</translation>
        </message>
        <message>
            <source>QRD80</source>
            <translation>QRD80</translation>
        </message>
        <message>
            <source>No devices found</source>
            <translation>Aucun appareil trouvé</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Déconnecter</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Connecter</translation>
        </message>
        <message>
            <source>High gain</source>
            <translation>Gain élevé</translation>
        </message>
        <message>
            <source>Anti-alias filter</source>
            <translation>Filtre anti-repliement</translation>
        </message>
        <message>
            <source>Port S mode</source>
            <translation>Mode du port S</translation>
        </message>
        <message>
            <source>Port T mode</source>
            <translation>Mode du port T</translation>
        </message>
        <message>
            <source>Calibration wavelength
(nm)</source>
            <translation>Longueur d'onde d'étalonnage
(nm)</translation>
        </message>
        <message>
            <source>Filtering and downsampling</source>
            <translation>Filtrage et sous-échantillonnage</translation>
        </message>
        <message>
            <source>Samplerate
(Hz)</source>
            <translation>Fréquence d'échantillonnage
(Hz)</translation>
        </message>
        <message>
            <source>Downsample
factor</source>
            <translation>Facteur de
sous-échantillonnage</translation>
        </message>
        <message>
            <source>Filter type</source>
            <translation>Type de filtre</translation>
        </message>
        <message>
            <source>Filter cutoff
(Hz)</source>
            <translation>Fréquence de coupure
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
            <translation>Tampon d'entrée directe</translation>
        </message>
        <message>
            <source>Size
(seconds)</source>
            <translation>Taille
(secondes)</translation>
        </message>
        <message>
            <source>Size
(samples)</source>
            <translation>Taille
(échantillons)</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Remplissage</translation>
        </message>
        <message>
            <source>Save trig/sync</source>
            <translation>Enregistrer décl./synchro</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Pause to enable saving</source>
            <translation>Mettez en pause pour enregistrer</translation>
        </message>
        <message>
            <source>Choose save location</source>
            <translation>Choisissez l'emplacement d'enregistrement</translation>
        </message>
        <message>
            <source>Numpy binary (*.npy)</source>
            <translation>Binaire NumPy (*.npy)</translation>
        </message>
        <message>
            <source>MATLAB binary (*.mat)</source>
            <translation>Binaire MATLAB (*.mat)</translation>
        </message>
        <message>
            <source>Text file (*.txt)</source>
            <translation>Fichier texte (*.txt)</translation>
        </message>
        <message>
            <source>Raw binary (*.raw)</source>
            <translation>Binaire brut (*.raw)</translation>
        </message>
    </context>
    <context>
        <name>InfoTab</name>
        <message>
            <source>LGPL License for Qt</source>
            <translation>Licence LGPL de Qt</translation>
        </message>
        <message>
            <source>GPL License for FFTW</source>
            <translation>Licence GPL de FFTW</translation>
        </message>
        <message>
            <source>LGPL License for libusb</source>
            <translation>Licence LGPL de libusb</translation>
        </message>
        <message>
            <source>SIL Open Font License for Font Awesome</source>
            <translation>Licence SIL Open Font de Font Awesome</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>Informations</translation>
        </message>
        <message>
            <source>To view our products and documentation please visit %1</source>
            <translation>Pour découvrir nos produits et leur documentation, consultez %1</translation>
        </message>
        <message>
            <source>If you notice any bugs or if you would like to recommend a feature that would be useful for your application, please email us at %1</source>
            <translation>Si vous remarquez un bogue ou souhaitez proposer une fonction utile pour votre application, écrivez-nous à %1</translation>
        </message>
        <message>
            <source>View licenses</source>
            <translation>Voir les licences</translation>
        </message>
        <message>
            <source>General settings</source>
            <translation>Paramètres généraux</translation>
        </message>
        <message>
            <source>Fullscreen</source>
            <translation>Plein écran</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>La langue</translation>
        </message>
        <message>
            <source>Licenses</source>
            <translation>Licences</translation>
        </message>
    </context>
    <context>
        <name>PMonitorWarning</name>
        <message>
            <source>Warning: %1 is configured as
power monitor output</source>
            <translation>Attention : %1 est configuré comme
sortie de moniteur de puissance</translation>
        </message>
        <message>
            <source>The %1 port is configured as a power monitor output.  For trigger/sync functionality to work reconfigure the port for trigger/sync input.</source>
            <translation>Le port %1 est configuré comme sortie de moniteur de puissance.  Pour que le déclenchement/la synchronisation fonctionne, configurez le port en entrée de déclenchement/synchronisation.</translation>
        </message>
    </context>
    <context>
        <name>PortControls</name>
        <message>
            <source>Digital in</source>
            <translation>Entrée numérique</translation>
        </message>
        <message>
            <source>Digital out</source>
            <translation>Sortie numérique</translation>
        </message>
        <message>
            <source>PWM</source>
            <translation>MLI</translation>
        </message>
        <message>
            <source>Pulse</source>
            <translation>Impulsion</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Port</translation>
        </message>
        <message>
            <source>Port mode</source>
            <translation>Mode du port</translation>
        </message>
        <message>
            <source>Drive</source>
            <translation>Niveau de sortie</translation>
        </message>
        <message>
            <source>Port value</source>
            <translation>Valeur du port</translation>
        </message>
        <message>
            <source>High</source>
            <translation>Haut</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Bas</translation>
        </message>
        <message>
            <source>Read</source>
            <translation>Lire</translation>
        </message>
        <message>
            <source>Period (s)</source>
            <translation>Période (s)</translation>
        </message>
        <message>
            <source>Frequency
(Hz)</source>
            <translation>Fréquence
(Hz)</translation>
        </message>
        <message>
            <source>Duty cycle
(%)</source>
            <translation>Rapport cyclique
(%)</translation>
        </message>
        <message>
            <source>On time
(seconds)</source>
            <translation>Durée active
(secondes)</translation>
        </message>
        <message>
            <source>Pulse Duration
(seconds)</source>
            <translation>Durée de l'impulsion
(secondes)</translation>
        </message>
        <message>
            <source>Pulse now</source>
            <translation>Impulsion maintenant</translation>
        </message>
    </context>
    <context>
        <name>SettingsTab</name>
        <message>
            <source>Settings</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>Show Debug Info</source>
            <translation>Afficher les informations de débogage</translation>
        </message>
        <message>
            <source>Numeric Precision</source>
            <translation>Précision numérique</translation>
        </message>
        <message>
            <source>Single</source>
            <translation>Simple</translation>
        </message>
        <message>
            <source>Double</source>
            <translation>Double</translation>
        </message>
    </context>
    <context>
        <name>SpectrumTab</name>
        <message>
            <source>Lines</source>
            <translation>Lignes</translation>
        </message>
        <message>
            <source>Points</source>
            <translation>Points</translation>
        </message>
        <message>
            <source>Fourier transform general settings</source>
            <translation>Réglages généraux de la transformée de Fourier</translation>
        </message>
        <message>
            <source>Resolution BW
(Hz)</source>
            <translation>Bande passante de résolution
(Hz)</translation>
        </message>
        <message>
            <source>FFT size
(seconds)</source>
            <translation>Taille de la FFT
(secondes)</translation>
        </message>
        <message>
            <source>FFT size
(samples)</source>
            <translation>Taille de la FFT
(échantillons)</translation>
        </message>
        <message>
            <source>Averages per
spectrum</source>
            <translation>Moyennes par
spectre</translation>
        </message>
        <message>
            <source>Number of spectrums
 in waterfall plot</source>
            <translation>Nombre de spectres
 dans la cascade</translation>
        </message>
        <message>
            <source>Spectrum memory
(s)</source>
            <translation>Mémoire des spectres
(s)</translation>
        </message>
        <message>
            <source>Spectrum memory
(bytes)</source>
            <translation>Mémoire des spectres
(octets)</translation>
        </message>
        <message>
            <source>Spectrum memory max</source>
            <translation>Mémoire des spectres maximale</translation>
        </message>
        <message>
            <source>bytes</source>
            <translation>octets</translation>
        </message>
        <message>
            <source>Save all spectrums</source>
            <translation>Enregistrer tous les spectres</translation>
        </message>
        <message>
            <source>Spectrums fill: %1 / %2</source>
            <translation>Spectres remplis : %1 / %2</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Affichage</translation>
        </message>
        <message>
            <source>Spectrum persist</source>
            <translation>Persistance du spectre</translation>
        </message>
        <message>
            <source>Units</source>
            <translation>Unités</translation>
        </message>
        <message>
            <source>Plotting mode</source>
            <translation>Mode de tracé</translation>
        </message>
        <message>
            <source>Waterfall plot</source>
            <translation>Cascade</translation>
        </message>
        <message>
            <source>Waterfall saturation</source>
            <translation>Saturation de la cascade</translation>
        </message>
        <message>
            <source>Choose save location</source>
            <translation>Choisissez l'emplacement d'enregistrement</translation>
        </message>
        <message>
            <source>Numpy binary (*.npy)</source>
            <translation>Binaire NumPy (*.npy)</translation>
        </message>
        <message>
            <source>MATLAB binary (*.mat)</source>
            <translation>Binaire MATLAB (*.mat)</translation>
        </message>
        <message>
            <source>Text file (*.txt)</source>
            <translation>Fichier texte (*.txt)</translation>
        </message>
        <message>
            <source>Raw binary (*.raw)</source>
            <translation>Binaire brut (*.raw)</translation>
        </message>
    </context>
    <context>
        <name>TessivaneMain</name>
        <message>
            <source>Acquisition did not stop in time, so the change was not made. Please try again.</source>
            <translation>L’acquisition ne s’est pas arrêtée à temps : la modification n’a pas été effectuée. Veuillez réessayer.</translation>
        </message>
        <message>
            <source>Saving failed:</source>
            <translation>Échec de l’enregistrement :</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avertissement</translation>
        </message>
    </context>
    <context>
        <name>USBWarning</name>
        <message>
            <source>Warning: connected as USB 2.0</source>
            <translation>Attention : connecté en USB 2.0</translation>
        </message>
        <message>
            <source>Either the USB cable that you are using or the computer's USB port is not USB 3 compatible. The QRD80's setting can be configured, but digital data collection is disabled.</source>
            <translation>Le câble USB utilisé ou le port USB de l'ordinateur n'est pas compatible USB 3. Les réglages du QRD80 peuvent être configurés, mais l'acquisition des données numériques est désactivée.</translation>
        </message>
    </context>
    <context>
        <name>WarningsBar</name>
        <message>
            <source>Data Loss</source>
            <translation>Perte de données</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Mise à jour</translation>
        </message>
        <message>
            <source>Firmware</source>
            <translation>Micrologiciel</translation>
        </message>
        <message>
            <source>Data Loss Warning</source>
            <translation>Avertissement de perte de données</translation>
        </message>
        <message>
            <source>Clear Dataloss Warning</source>
            <translation>Effacer l'avertissement de perte de données</translation>
        </message>
        <message>
            <source>Data loss has been detected. So far, %1 packets of 10,240 samples have been lost.</source>
            <translation>Une perte de données a été détectée. Jusqu'à présent, %1 paquets de 10 240 échantillons ont été perdus.</translation>
        </message>
        <message>
            <source>This is often caused by not having enough processing power to handle the incoming data.</source>
            <translation>Cela est souvent dû à une puissance de calcul insuffisante pour traiter les données entrantes.</translation>
        </message>
        <message>
            <source>To fix this problem we recommend the adjusting the following settings in Tessivane:</source>
            <translation>Pour résoudre ce problème, nous recommandons d'ajuster les paramètres suivants dans Tessivane :</translation>
        </message>
        <message>
            <source>Reduce the data processed in the oscilloscope. This is done by decreasing the x-axis range or by increasing downsampling.</source>
            <translation>Réduisez les données traitées dans l'oscilloscope en diminuant la plage de l'axe des x ou en augmentant le sous-échantillonnage.</translation>
        </message>
        <message>
            <source>Reduce the data processed in the spectroscope. This is done by increasing the resolution bandwidth or by increasing downsampling.</source>
            <translation>Réduisez les données traitées dans le spectre en augmentant la bande passante de résolution ou le sous-échantillonnage.</translation>
        </message>
        <message>
            <source>Turn off the digital filters or reduce the filter order. For high downsampling rates, we recommend using a finite impulse response filter as it is computationally less demanding.</source>
            <translation>Désactivez les filtres numériques ou réduisez leur ordre. Pour un fort sous-échantillonnage, nous recommandons un filtre à réponse impulsionnelle finie, moins exigeant en calcul.</translation>
        </message>
        <message>
            <source>If data loss persists, ensure that you are using the USB 3.0 cable supplied with your device and avoid using USB hubs or splitters.</source>
            <translation>Si la perte de données persiste, utilisez le câble USB 3.0 fourni avec l'appareil et évitez les concentrateurs ou répartiteurs USB.</translation>
        </message>
        <message>
            <source>USB 2.0 Warning</source>
            <translation>Avertissement USB 2.0</translation>
        </message>
        <message>
            <source>The connection from the PC to the instrument is USB 2.0.</source>
            <translation>La connexion entre le PC et l'instrument est en USB 2.0.</translation>
        </message>
        <message>
            <source>In USB 2.0 mode the device settings can be controlled, but data cannot be streamed.</source>
            <translation>En mode USB 2.0, les réglages de l'appareil peuvent être modifiés, mais les données ne peuvent pas être transmises en continu.</translation>
        </message>
        <message>
            <source>This may be caused by using a cable that is only rated for USB 2.0 communication, or by using a USB port on your computer that does not support USB 3.1 Gen 1 or greater.</source>
            <translation>Cela peut venir d'un câble prévu uniquement pour l'USB 2.0, ou d'un port USB de l'ordinateur qui ne prend pas en charge l'USB 3.1 Gen 1 ou supérieur.</translation>
        </message>
        <message>
            <source>QRD80 Firmware</source>
            <translation>Micrologiciel QRD80</translation>
        </message>
        <message>
            <source>Version %1 of the QRD80 detector firmware is now available.</source>
            <translation>La version %1 du micrologiciel du détecteur QRD80 est maintenant disponible.</translation>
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
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>WarningsUpdateDialog</name>
        <message>
            <source>Version %1 of Tessivane is now available.</source>
            <translation>La version %1 de Tessivane est maintenant disponible.</translation>
        </message>
        <message>
            <source>For an overview of the update and a list of changes please visit %1</source>
            <translation>Pour un aperçu de la mise à jour et la liste des modifications, consultez %1</translation>
        </message>
        <message>
            <source>Visit %1 to download the installer, or click the Download button for a direct link to the update.</source>
            <translation>Rendez-vous sur %1 pour télécharger le programme d'installation, ou cliquez sur le bouton Télécharger pour un lien direct vers la mise à jour.</translation>
        </message>
        <message>
            <source>%1 is available</source>
            <translation>%1 est disponible</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>Télécharger</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
    </context>
    <context>
        <name>OscilloscopeView</name>
        <message>
            <source>Time</source>
            <translation>Temps</translation>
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
            <translation>Fréquence</translation>
        </message>
    </context>
    <context>
        <name>AutoSaveViewForm</name>
        <message>
            <source>Filename template</source>
            <translation>Modèle de nom de fichier</translation>
        </message>
        <message>
            <source>eg. </source>
            <translation>p. ex. </translation>
        </message>
        <message>
            <source>Save location</source>
            <translation>Emplacement</translation>
        </message>
        <message>
            <source>Choose auto-save directory</source>
            <translation>Choisir le dossier d'enregistrement automatique</translation>
        </message>
    </context>
    <context>
        <name>OscTab</name>
        <message>
            <source>Photodiode</source>
            <translation>Photodiode</translation>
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
            <translation>Source</translation>
        </message>
        <message>
            <source>Sweep memory</source>
            <translation>Mémoire de balayages</translation>
        </message>
        <message>
            <source>Sweep size
(seconds)</source>
            <translation>Taille du balayage
(secondes)</translation>
        </message>
        <message>
            <source>Sweep size
(samples)</source>
            <translation>Taille du balayage
(échantillons)</translation>
        </message>
        <message>
            <source>Total memory
(bytes)</source>
            <translation>Mémoire totale
(octets)</translation>
        </message>
        <message>
            <source>Save sweeps</source>
            <translation>Enregistrer les balayages</translation>
        </message>
        <message>
            <source>Sweep fill</source>
            <translation>Remplissage des balayages</translation>
        </message>
        <message>
            <source>Plotting mode: </source>
            <translation>Mode de tracé : </translation>
        </message>
        <message>
            <source>Lines</source>
            <translation>Lignes</translation>
        </message>
        <message>
            <source>Points</source>
            <translation>Points</translation>
        </message>
        <message>
            <source>Trigger</source>
            <translation>Déclenchement</translation>
        </message>
        <message>
            <source>Slope edge</source>
            <translation>Front</translation>
        </message>
        <message>
            <source>Rising</source>
            <translation>Montant</translation>
        </message>
        <message>
            <source>Falling</source>
            <translation>Descendant</translation>
        </message>
        <message>
            <source>Enable trigger</source>
            <translation>Activer le déclenchement</translation>
        </message>
        <message>
            <source>Trig delay:</source>
            <translation>Retard :</translation>
        </message>
        <message>
            <source>Trig value:</source>
            <translation>Niveau :</translation>
        </message>
        <message>
            <source>Arm time
(seconds)</source>
            <translation>Temps d'armement
(secondes)</translation>
        </message>
        <message>
            <source>Arm time
(Samples)</source>
            <translation>Temps d'armement
(échantillons)</translation>
        </message>
        <message>
            <source>Trigger now</source>
            <translation>Déclencher maintenant</translation>
        </message>
        <message>
            <source>Hide trigger
cursor</source>
            <translation>Masquer le curseur
de déclenchement</translation>
        </message>
        <message>
            <source>Choose save location</source>
            <translation>Choisir l'emplacement</translation>
        </message>
        <message>
            <source>Numpy binary (*.npy)</source>
            <translation>Binaire NumPy (*.npy)</translation>
        </message>
        <message>
            <source>MATLAB binary (*.mat)</source>
            <translation>Binaire MATLAB (*.mat)</translation>
        </message>
        <message>
            <source>Text file (*.txt)</source>
            <translation>Fichier texte (*.txt)</translation>
        </message>
        <message>
            <source>Raw binary (*.raw)</source>
            <translation>Binaire brut (*.raw)</translation>
        </message>
    </context>
</TS>
