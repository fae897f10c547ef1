<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Info über Nerevo</source>
        <translation>About Nerevo</translation>
    </message>
    <message>
        <source>Nerevo, Version 1.1.5.3, Datum: 2025-06-01</source>
        <translation>Nerevo, version 1.1.5.3, date: 2025-06-01</translation>
    </message>
    <message>
        <source>Offizieller Qor Webshop:</source>
        <translation>Official Qor web shop:</translation>
    </message>
    <message>
        <source>Offizieller Qor Webshop (nur für USA):</source>
        <translation>Official Qor web shop (USA only):</translation>
    </message>
    <message>
        <source>Produktinformationen und Support:</source>
        <translation>Product information and support:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CChooseDeviceDlg</name>
    <message>
        <source>Neue Verbindung</source>
        <translation>New connection</translation>
    </message>
    <message>
        <source>Bitte wählen Sie ein Gerät aus</source>
        <translation>Please select a device</translation>
    </message>
</context>
<context>
    <name>CCommunicationMonitor</name>
    <message>
        <source>Kommunikationsmonitor</source>
        <translation>Communication monitor</translation>
    </message>
    <message>
        <source>Durchschnittliche Antwortzeit:</source>
        <translation>Average response time:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Fehlgeschlagene Übertragungen:</source>
        <translation>Failed transfers:</translation>
    </message>
    <message>
        <source>Übertragungen insgesamt:</source>
        <translation>Total transfers:</translation>
    </message>
    <message>
        <source>&amp;Rücksetzen</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>CConnectionEditor</name>
    <message>
        <source>Verbindung</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>RS232/USB</source>
        <translation>RS232/USB</translation>
    </message>
    <message>
        <source>Anschluss</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Geräteadresse</source>
        <translation>Device address</translation>
    </message>
    <message>
        <source>Verbindungseinstellungen</source>
        <translation>Connection settings</translation>
    </message>
    <message>
        <source>Verbindungsname:</source>
        <translation>Connection name:</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>(nur für Geräte mit LAN oder WiFi)</source>
        <translation>(only for devices with LAN or WiFi)</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Verbindungstyp</source>
        <translation>Connection type</translation>
    </message>
    <message>
        <source>Netzwerk (TCP/IP)</source>
        <translation>Network (TCP/IP)</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Baud</source>
        <translation>Baud</translation>
    </message>
    <message>
        <source>IP-Adresse:</source>
        <translation>IP address:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Automatisch suchen</source>
        <translation>Search automatically</translation>
    </message>
    <message>
        <source>&amp;Konfigurieren...</source>
        <translation>&amp;Configure...</translation>
    </message>
    <message>
        <source>Timeout:</source>
        <translation>Timeout:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>(maximale Antwortzeit)</source>
        <translation>(maximum response time)</translation>
    </message>
    <message>
        <source>Nach SMS-Modul suchen
Nicht aktivieren wenn das SMS-Modul über QSB angeschlossen ist!</source>
        <translation>Search for SMS module
Do not enable if the SMS module is connected via QSB!</translation>
    </message>
    <message>
        <source>RS485-Verzögerung
(verringert Übertragungsgeschwindigkeit, wird gewöhnlich nur benötigt wenn RS485-Verbindungen verwendet werden)</source>
        <translation>RS485 delay
(reduces the transfer speed; usually only needed when RS485 connections are used)</translation>
    </message>
    <message>
        <source>Host-Name</source>
        <translation>Host name</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Namen für die Verbindung ein.</source>
        <translation>Please enter a name for the connection.</translation>
    </message>
    <message>
        <source>Es gibt bereits eine Verbindung mit dem Namen &quot;%1&quot;.
Bitte wählen Sie einen anderen Namen.</source>
        <translation>There is already a connection named &quot;%1&quot;.
Please choose another name.</translation>
    </message>
    <message>
        <source>Eine automatische Verbindung ist nicht möglich!</source>
        <translation>An automatic connection is not possible!</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>vorhanden</source>
        <translation>present</translation>
    </message>
</context>
<context>
    <name>CConnectionsDlg</name>
    <message>
        <source>Verbindungen</source>
        <translation>Connections</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Geräteadresse</source>
        <translation>Device address</translation>
    </message>
    <message>
        <source>Timeout (ms)</source>
        <translation>Timeout (ms)</translation>
    </message>
    <message>
        <source>Bei Programmstart Standardverbindung automatisch herstellen</source>
        <translation>Establish the default connection automatically at program start</translation>
    </message>
    <message>
        <source>&amp;Neu...</source>
        <translation>&amp;New...</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten...</source>
        <translation>&amp;Edit...</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Verbinden</source>
        <translation>&amp;Connect</translation>
    </message>
    <message>
        <source>&amp;Gerätemanager...</source>
        <translation>Device &amp;manager...</translation>
    </message>
    <message>
        <source>Diese Version kann den Gerätemanager nicht öffnen.</source>
        <translation>This version cannot open the device manager.</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>RS232/USB</source>
        <translation>RS232/USB</translation>
    </message>
    <message>
        <source>TCP/IP</source>
        <translation>TCP/IP</translation>
    </message>
    <message>
        <source>Es können höchstens %1 Verbindungen gespeichert werden.</source>
        <translation>At most %1 connections can be saved.</translation>
    </message>
</context>
<context>
    <name>CDeviceAddressDlg</name>
    <message>
        <source>Geräteadresse</source>
        <translation>Device address</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Diese Version enthält keine Hilfe.</source>
        <translation>This version contains no help.</translation>
    </message>
    <message>
        <source>Aktuelle Adresse:</source>
        <translation>Current address:</translation>
    </message>
    <message>
        <source>Neue Adresse:</source>
        <translation>New address:</translation>
    </message>
</context>
<context>
    <name>CDialogPrompt</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>A&amp;bbrechen</source>
        <translation>&amp;Abort</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>&amp;Ignorieren</source>
        <translation>&amp;Ignore</translation>
    </message>
</context>
<context>
    <name>CIsConnectingDialog</name>
    <message>
        <source>Verbinde ...</source>
        <translation>Connecting ...</translation>
    </message>
    <message>
        <source>Lade Systeminformationen ... bitte warten</source>
        <translation>Loading system information ... please wait</translation>
    </message>
</context>
<context>
    <name>CLogin</name>
    <message>
        <source>PIN eingeben</source>
        <translation>Enter PIN</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine ganze Zahl ein.</source>
        <translation>Please enter a whole number.</translation>
    </message>
    <message>
        <source>Zugriff verweigert!</source>
        <translation>Access denied!</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Diese Version hat diese Funktion noch nicht.</source>
        <translation>This version does not have this function yet.</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Trennen</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Verwalten...</source>
        <translation>Manage...</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Anzeige aktualisieren</source>
        <translation>Refresh display</translation>
    </message>
    <message>
        <source>Änderungen speichern</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>Sprache...</source>
        <translation>Language...</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <source>Startfenster</source>
        <translation>Start window</translation>
    </message>
    <message>
        <source>Fenster...</source>
        <translation>Windows...</translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Fenster aktivieren:</source>
        <translation>Activate window:</translation>
    </message>
    <message>
        <source>Stil</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Textfarbe</source>
        <translation>Text color</translation>
    </message>
    <message>
        <source>Support Forum</source>
        <translation>Support forum</translation>
    </message>
    <message>
        <source>Tip des Tages</source>
        <translation>Tip of the day</translation>
    </message>
    <message>
        <source>Diagramme anzeigen</source>
        <translation>Show charts</translation>
    </message>
    <message>
        <source>Info über Nerevo...</source>
        <translation>About Nerevo...</translation>
    </message>
    <message>
        <source>Werkseinstellungen...</source>
        <translation>Factory settings...</translation>
    </message>
    <message>
        <source>Firmwareupdate...</source>
        <translation>Firmware update...</translation>
    </message>
    <message>
        <source>QSB Firmwareupdate...</source>
        <translation>QSB firmware update...</translation>
    </message>
    <message>
        <source>PIN...</source>
        <translation>PIN...</translation>
    </message>
    <message>
        <source>Kalibrierung...</source>
        <translation>Calibration...</translation>
    </message>
    <message>
        <source>Geräteadresse einstellen...</source>
        <translation>Set device address...</translation>
    </message>
    <message>
        <source>Kommunikationsmonitor</source>
        <translation>Communication monitor</translation>
    </message>
    <message>
        <source>Tasten...</source>
        <translation>Keys...</translation>
    </message>
    <message>
        <source>WiFi-Modul updaten...</source>
        <translation>Update WiFi module...</translation>
    </message>
    <message>
        <source>Alle Einstellungen übertragen von SMS-Modul zu Datei</source>
        <translation>Transfer all settings from SMS module to file</translation>
    </message>
    <message>
        <source>Übertragen von Datei zu SMS-Modul</source>
        <translation>Transfer from file to SMS module</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>&amp;Verbinden</source>
        <translation>&amp;Connect</translation>
    </message>
    <message>
        <source>&amp;Trennen</source>
        <translation>&amp;Disconnect</translation>
    </message>
    <message>
        <source>V&amp;erbindungen verwalten ...</source>
        <translation>&amp;Manage connections ...</translation>
    </message>
    <message>
        <source>Geräte</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Messwerte Displays</source>
        <translation>Reading displays</translation>
    </message>
    <message>
        <source>7-Segment</source>
        <translation>7-segment</translation>
    </message>
    <message>
        <source>Dot-Matrix</source>
        <translation>Dot matrix</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Messdaten</source>
        <translation>Measurement data</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Sichern und Wiederherstellen</source>
        <translation>Backup and restore</translation>
    </message>
    <message>
        <source>Kommunikation</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>An der Verbindung &quot;%1&quot; antwortet ein %2, sie ist aber für einen %3 eingerichtet. Bitte prüfen Sie die Verbindung.</source>
        <translation>On connection &quot;%1&quot; a %2 answers, but the connection is set up for a %3. Please check the connection.</translation>
    </message>
    <message>
        <source>Verbinden schlug fehl. Möchten Sie jetzt die Einstellungen überprüfen?</source>
        <translation>Connecting failed. Do you want to check the settings now?</translation>
    </message>
    <message>
        <source>Für das Gerät der Verbindung &quot;%1&quot; (%2) hat diese Version von Nerevo keine Seiten.</source>
        <translation>This version of Nerevo has no pages for the device of connection &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Die Änderungen wirken sich erst nach Programmneustart aus!</source>
        <translation>The changes take effect only after the program is restarted!</translation>
    </message>
    <message>
        <source>Vantorix</source>
        <translation>Vantorix</translation>
    </message>
    <message>
        <source>Kelvra KV</source>
        <translation>Kelvra KV</translation>
    </message>
    <message>
        <source>Qor Raror</source>
        <translation>Qor Raror</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Alle Einstellungen übertragen von %1 zu Datei</source>
        <translation>Transfer all settings from %1 to file</translation>
    </message>
    <message>
        <source>Alle Sensordaten übertragen von %1 zu Datei</source>
        <translation>Transfer all sensor data from %1 to file</translation>
    </message>
    <message>
        <source>Übertragen von Datei zu %1</source>
        <translation>Transfer from file to %1</translation>
    </message>
    <message>
        <source>Kelvra Demo</source>
        <translation>Kelvra Demo</translation>
    </message>
    <message>
        <source>Seite schließen</source>
        <translation>Close page</translation>
    </message>
    <message>
        <source>Nicht verbunden</source>
        <translation>Not connected</translation>
    </message>
</context>
<context>
    <name>CNRVStartDialog</name>
    <message>
        <source>Startfenster ausblenden</source>
        <translation>Hide start window</translation>
    </message>
    <message>
        <source>Verbinden Sie sich mit einem bereits vorhandenen Gerät</source>
        <translation>Connect to an existing device</translation>
    </message>
    <message>
        <source>Gerät links auswählen, entweder Doppelklick oder auf &quot;Verbinden&quot; klicken</source>
        <translation>Select a device on the left, then double-click it or click &quot;Connect&quot;</translation>
    </message>
    <message>
        <source>&quot;Verwalten&quot; klicken um bestehende Verbindungen zu ändern oder neue Verbindungen einzurichten</source>
        <translation>Click &quot;Manage&quot; to change existing connections or to set up new ones</translation>
    </message>
    <message>
        <source>oder</source>
        <translation>or</translation>
    </message>
    <message>
        <source>Erstellen Sie eine neue Geräteverbindung</source>
        <translation>Create a new device connection</translation>
    </message>
    <message>
        <source>Bitte wählen Sie das Gerät aus, mit welchem Sie eine neue Verbindung einrichten möchten</source>
        <translation>Please select the device you want to set up a new connection with</translation>
    </message>
</context>
<context>
    <name>CNavTreeCtrl</name>
    <message>
        <source>%1 (Sensorindex = %2)</source>
        <translation>%1 (sensor index = %2)</translation>
    </message>
    <message>
        <source>Nicht verbunden</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Illumination</translation>
    </message>
    <message>
        <source>Abläufe</source>
        <translation>Sequences</translation>
    </message>
    <message>
        <source>Dosierpumpen</source>
        <translation>Dosing pumps</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Regelung</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Multichannel Setup</source>
        <translation>Multichannel Setup</translation>
    </message>
    <message>
        <source>Lumenweave</source>
        <translation>Lumenweave</translation>
    </message>
    <message>
        <source>Beleuchtungskanal</source>
        <translation>Illumination channel</translation>
    </message>
    <message>
        <source>Licht-Szenarien</source>
        <translation>Light scene</translation>
    </message>
    <message>
        <source>Gewitter</source>
        <translation>Thunderstorm</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Beleuchtungsübersicht</source>
        <translation>Illumination overview</translation>
    </message>
    <message>
        <source>Temp.-abh. Lichtred.</source>
        <translation>Temp.-dep. light red.</translation>
    </message>
    <message>
        <source>Kelvra Lightbar &amp; Duzoravo</source>
        <translation>Kelvra Lightbar &amp; Duzoravo</translation>
    </message>
    <message>
        <source>Spezielle Leuchte</source>
        <translation>Special light</translation>
    </message>
    <message>
        <source>Variable Beleuchtung</source>
        <translation>Variable illumination</translation>
    </message>
    <message>
        <source>Akklimatisierung</source>
        <translation>Acclimation</translation>
    </message>
    <message>
        <source>Saisonale Beleuchtung</source>
        <translation>Seasonal illumination</translation>
    </message>
    <message>
        <source>Zeitschaltuhr</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Erinnerung</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>Dosieren Übersicht</source>
        <translation>Dosing overview</translation>
    </message>
    <message>
        <source>Dosierpumpe</source>
        <translation>Dosing pump</translation>
    </message>
    <message>
        <source>Pumpengruppe</source>
        <translation>Pump group</translation>
    </message>
    <message>
        <source>Strömungspumpen</source>
        <translation>Current pumps</translation>
    </message>
    <message>
        <source>Füttern</source>
        <translation>Feeding</translation>
    </message>
    <message>
        <source>Futterpause</source>
        <translation>Feed pause</translation>
    </message>
    <message>
        <source>Eheim</source>
        <translation>Eheim</translation>
    </message>
    <message>
        <source>Wartung</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Wartung/Stromausfall</source>
        <translation>Maintenance/power failure</translation>
    </message>
    <message>
        <source>Magnetrührwerke</source>
        <translation>Magnetic stirrers</translation>
    </message>
    <message>
        <source>VorTech Übersicht</source>
        <translation>VorTech overview</translation>
    </message>
    <message>
        <source>VorTech-Pumpe</source>
        <translation>VorTech pump</translation>
    </message>
    <message>
        <source>Vantorix Touch</source>
        <translation>Vantorix Touch</translation>
    </message>
    <message>
        <source>Sensorübersicht</source>
        <translation>Sensor overview</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Niveau</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Durchfluss-Sensor</source>
        <translation>Flow sensor</translation>
    </message>
    <message>
        <source>Messdaten</source>
        <translation>Measurement data</translation>
    </message>
    <message>
        <source>KH Meterix</source>
        <translation>KH Meterix</translation>
    </message>
    <message>
        <source>ION Meterix</source>
        <translation>ION Meterix</translation>
    </message>
    <message>
        <source>Dynamischer Sollwert</source>
        <translation>Dynamic set point</translation>
    </message>
    <message>
        <source>SWM-Bus</source>
        <translation>SWM bus</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Fernsteuerung</source>
        <translation>Remote control</translation>
    </message>
    <message>
        <source>Kommunikation</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Schaltkanäle und Steckdosen</source>
        <translation>Switch channels and sockets</translation>
    </message>
    <message>
        <source>1-10V-Schnittstelle</source>
        <translation>1-10V interface</translation>
    </message>
    <message>
        <source>Digitaler Eingang</source>
        <translation>Digital input</translation>
    </message>
    <message>
        <source>Qor API</source>
        <translation>Qor API</translation>
    </message>
    <message>
        <source>Programmierbare Logik</source>
        <translation>Programmable logic</translation>
    </message>
    <message>
        <source>SMS-Modul</source>
        <translation>SMS module</translation>
    </message>
    <message>
        <source>Email-Benachrichtigung (Vantorix)</source>
        <translation>Email notification (Vantorix)</translation>
    </message>
    <message>
        <source>Email-Benachrichtigung (PC)</source>
        <translation>Email notification (PC)</translation>
    </message>
    <message>
        <source>Energieoptionen</source>
        <translation>Power options</translation>
    </message>
</context>
<context>
    <name>CNavigationBarManager</name>
    <message>
        <source>Noch keine Verbindungen verfügbar</source>
        <translation>No connections available yet</translation>
    </message>
    <message>
        <source>Erstelle neue Verbindung</source>
        <translation>Create new connection</translation>
    </message>
</context>
<context>
    <name>CNerevoApp</name>
    <message>
        <source>Die Verbindungsliste konnte nicht gespeichert werden: %1</source>
        <translation>The connection list could not be saved: %1</translation>
    </message>
    <message>
        <source>Messdaten</source>
        <translation>Measurement data</translation>
    </message>
</context>
<context>
    <name>CNerevoView</name>
    <message>
        <source>Verbinden Sie sich über die Navigationsleiste mit einem Gerät.</source>
        <translation>Connect to a device through the navigation bar.</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>&amp;Ausschneiden</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation>&amp;Paste</translation>
    </message>
</context>
<context>
    <name>CQorAPIFormView</name>
    <message>
        <source>Anfrage</source>
        <translation>Request</translation>
    </message>
    <message>
        <source>z. B. GET ILLUMINATION[0] BRIGHTNESS</source>
        <translation>e.g. GET ILLUMINATION[0] BRIGHTNESS</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>&amp;Befehl:</source>
        <translation>&amp;Command:</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>Befehl:</source>
        <translation>Command:</translation>
    </message>
    <message>
        <source>Ressource / Index:</source>
        <translation>Resource / index:</translation>
    </message>
    <message>
        <source>Eigenschaft / Index:</source>
        <translation>Property / index:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Wert 1 / Wert 2:</source>
        <translation>Value 1 / value 2:</translation>
    </message>
    <message>
        <source>Antwort</source>
        <translation>Response</translation>
    </message>
</context>
<context>
    <name>CQorDeviceDoc</name>
    <message>
        <source>Das Gerät der Verbindung &quot;%1&quot; ist ein %2, gespeichert ist ein %3. Bitte prüfen Sie die Verbindung.</source>
        <translation>The device on connection &quot;%1&quot; is a %2, but a %3 is stored. Please check the connection.</translation>
    </message>
</context>
<context>
    <name>CQorDeviceFormView</name>
    <message>
        <source>Die Werte werden vom Gerät gelesen ...</source>
        <translation>Reading the values from the device ...</translation>
    </message>
    <message>
        <source>Änderungen in %1 speichern?</source>
        <translation>Save changes to %1?</translation>
    </message>
    <message>
        <source>Es kam zu Kommunikationsproblemen. Verbindung jetzt trennen?</source>
        <translation>There were communication problems. Disconnect now?</translation>
    </message>
    <message>
        <source>Das Gerät hat die Änderung abgelehnt.</source>
        <translation>The device rejected the change.</translation>
    </message>
    <message>
        <source>SMS-Modul Werkseinstellungen...</source>
        <translation>SMS module factory settings...</translation>
    </message>
    <message>
        <source>Werkseinstellungen...</source>
        <translation>Factory settings...</translation>
    </message>
    <message>
        <source>Sie sind dabei die Werkseinstellungen wieder herzustellen. 
Alle von Ihnen vorgenommenen Änderungen werden dabei gelöscht!
Jetzt ausführen?</source>
        <translation>You are about to restore the factory settings. 
All changes you have made will be deleted!
Proceed now?</translation>
    </message>
    <message>
        <source>Die Werkseinstellungen konnten nicht wiederhergestellt werden.</source>
        <translation>The factory settings could not be restored.</translation>
    </message>
    <message>
        <source>Speichern Sie zuerst die Änderungen bevor Sie fortfahren.</source>
        <translation>Save the changes first before you continue.</translation>
    </message>
    <message>
        <source>Sie sind im Begriff, die Temperaturkalibrierung in einer EXB1 zu überschreiben. Es darf während des Vorgangs nur die betroffene EXB1 an QSB angeschlossen sein. Möchten Sie wirklich fortfahren?</source>
        <translation>You are about to overwrite the temperature calibration in an EXB1. Only the EXB1 concerned may be connected to QSB during the process. Do you really want to continue?</translation>
    </message>
</context>
<context>
    <name>CSWMBusFormView</name>
    <message>
        <source>Speicherauszug (*.dump)</source>
        <translation>Memory dump (*.dump)</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>&amp;Enquiry</source>
        <translation>&amp;Enquiry</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Select</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Vorzeichen</source>
        <translation>Sign</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Antwort und Texte</source>
        <translation>Response and texts</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binary</translation>
    </message>
    <message>
        <source>&amp;Select Str./Bin.</source>
        <translation>&amp;Select Str./Bin.</translation>
    </message>
    <message>
        <source>Hex:</source>
        <translation>Hex:</translation>
    </message>
    <message>
        <source>Bin:</source>
        <translation>Bin:</translation>
    </message>
    <message>
        <source>Str./Bin.:</source>
        <translation>Str./Bin.:</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Bytes:</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Memory Dump</source>
        <translation>Memory Dump</translation>
    </message>
    <message>
        <source>Lese jetzt Speicher ...</source>
        <translation>Read memory now ...</translation>
    </message>
    <message>
        <source>Schreibe jetzt Speicher ...</source>
        <translation>Write memory now ...</translation>
    </message>
    <message>
        <source>Start (hex)</source>
        <translation>Start (hex)</translation>
    </message>
    <message>
        <source>Ende (hex)</source>
        <translation>End (hex)</translation>
    </message>
    <message>
        <source>Memory Dump - Lesen</source>
        <translation>Memory Dump - Read</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Das Gerät hat bei Adresse %1 %2 statt %3 Bytes geliefert. Der Speicherauszug endet dort.</source>
        <translation>At address %1 the device delivered %2 instead of %3 bytes. The memory dump ends there.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden:
%2</source>
        <translation>The file &quot;%1&quot; could not be written:
%2</translation>
    </message>
    <message>
        <source>Prüfe Datei ...</source>
        <translation>Checking file ...</translation>
    </message>
    <message>
        <source>Falsches Dateiformat!</source>
        <translation>Wrong file format!</translation>
    </message>
    <message>
        <source>Memory Dump - Schreiben</source>
        <translation>Memory Dump - Write</translation>
    </message>
</context>
<context>
    <name>CTipOfTheDay</name>
    <message>
        <source>Tipp des Tages</source>
        <translation>Tip of the day</translation>
    </message>
    <message>
        <source>&amp;Zeige Tipps beim Start</source>
        <translation>&amp;Show tips at startup</translation>
    </message>
    <message>
        <source>&amp;Nächster Tipp</source>
        <translation>&amp;Next tip</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Haben Sie gewusst...</source>
        <translation>Did you know...</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Tipps.</source>
        <translation>The file contains no tips.</translation>
    </message>
    <message>
        <source>Hoppla!</source>
        <translation>Oops!</translation>
    </message>
    <message>
        <source>Keine Datei gefunden!</source>
        <translation>No File found!</translation>
    </message>
    <message>
        <source>Datei beschädigt</source>
        <translation>File corrupt</translation>
    </message>
</context>
<context>
    <name>CUnavailableFormView</name>
    <message>
        <source>Diese Version von Nerevo hat diese Funktion nicht.</source>
        <translation>This version of Nerevo does not have this function.</translation>
    </message>
</context>
<context>
    <name>DeviceKinds</name>
    <message>
        <source>Kelvra KV6</source>
        <translation>Kelvra KV6</translation>
    </message>
    <message>
        <source>Vantorix 3 / 3.1</source>
        <translation>Vantorix 3 / 3.1</translation>
    </message>
    <message>
        <source>Vantorix 4 / 4e</source>
        <translation>Vantorix 4 / 4e</translation>
    </message>
    <message>
        <source>Vantorix Vazu / Light (WiFi)</source>
        <translation>Vantorix Vazu / Light (WiFi)</translation>
    </message>
    <message>
        <source>Kelvra KV7 / KV7 Torsel</source>
        <translation>Kelvra KV7 / KV7 Torsel</translation>
    </message>
    <message>
        <source>QorDoser 2 / 2.1 / 2.2 / 2.2e</source>
        <translation>QorDoser 2 / 2.1 / 2.2 / 2.2e</translation>
    </message>
    <message>
        <source>Qor Raror 2 / 2.2 Maxi</source>
        <translation>Qor Raror 2 / 2.2 Maxi</translation>
    </message>
    <message>
        <source>QorDoser 3</source>
        <translation>QorDoser 3</translation>
    </message>
    <message>
        <source>Halvaro Zephra LED Control</source>
        <translation>Halvaro Zephra LED Control</translation>
    </message>
    <message>
        <source>Qor Raror 2</source>
        <translation>Qor Raror 2</translation>
    </message>
    <message>
        <source>Qor Raror 3</source>
        <translation>Qor Raror 3</translation>
    </message>
    <message>
        <source>Qor Raror Maxi</source>
        <translation>Qor Raror Maxi</translation>
    </message>
    <message>
        <source>Vantorix 3</source>
        <translation>Vantorix 3</translation>
    </message>
    <message>
        <source>Vantorix 4</source>
        <translation>Vantorix 4</translation>
    </message>
    <message>
        <source>Vantorix Vazu/Light</source>
        <translation>Vantorix Vazu/Light</translation>
    </message>
    <message>
        <source>Vantorix Vazu / Light</source>
        <translation>Vantorix Vazu / Light</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(keine Adresse eingestellt)</source>
        <translation>(no address set)</translation>
    </message>
    <message>
        <source>Für diesen Verweis ist keine Web-Adresse eingestellt.</source>
        <translation>No web address is set for this link.</translation>
    </message>
</context>
</TS>
