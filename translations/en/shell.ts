<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Info über Nerevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nerevo, Version 1.1.5.3, Datum: 2025-06-01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offizieller Qor Webshop:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offizieller Qor Webshop (nur für USA):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Produktinformationen und Support:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CChooseDeviceDlg</name>
    <message>
        <source>Neue Verbindung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte wählen Sie ein Gerät aus</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCommunicationMonitor</name>
    <message>
        <source>Kommunikationsmonitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchschnittliche Antwortzeit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehlgeschlagene Übertragungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übertragungen insgesamt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CConnectionEditor</name>
    <message>
        <source>Verbindung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS232/USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anschluss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geräteadresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbindungseinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbindungsname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(nur für Geräte mit LAN oder WiFi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbindungstyp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Netzwerk (TCP/IP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP-Adresse:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatisch suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Konfigurieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(maximale Antwortzeit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach SMS-Modul suchen
Nicht aktivieren wenn das SMS-Modul über QSB angeschlossen ist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485-Verzögerung
(verringert Übertragungsgeschwindigkeit, wird gewöhnlich nur benötigt wenn RS485-Verbindungen verwendet werden)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host-Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Namen für die Verbindung ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es gibt bereits eine Verbindung mit dem Namen &quot;%1&quot;.
Bitte wählen Sie einen anderen Namen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine automatische Verbindung ist nicht möglich!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CConnectionsDlg</name>
    <message>
        <source>Verbindungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geräteadresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei Programmstart Standardverbindung automatisch herstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verbinden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gerätemanager...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Version kann den Gerätemanager nicht öffnen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS232/USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP/IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es können höchstens %1 Verbindungen gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDeviceAddressDlg</name>
    <message>
        <source>Geräteadresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Version enthält keine Hilfe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelle Adresse:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Adresse:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogPrompt</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;bbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ignorieren</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CIsConnectingDialog</name>
    <message>
        <source>Verbinde ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lade Systeminformationen ... bitte warten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLogin</name>
    <message>
        <source>PIN eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie eine ganze Zahl ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zugriff verweigert!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Diese Version hat diese Funktion noch nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwalten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeige aktualisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Änderungen speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprache...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startfenster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster aktivieren:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textfarbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support Forum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip des Tages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagramme anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info über Nerevo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werkseinstellungen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmwareupdate...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QSB Firmwareupdate...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalibrierung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geräteadresse einstellen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kommunikationsmonitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiFi-Modul updaten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Einstellungen übertragen von SMS-Modul zu Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übertragen von Datei zu SMS-Modul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verbinden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Trennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V&amp;erbindungen verwalten ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geräte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messwerte Displays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7-Segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dot-Matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sichern und Wiederherstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kommunikation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An der Verbindung &quot;%1&quot; antwortet ein %2, sie ist aber für einen %3 eingerichtet. Bitte prüfen Sie die Verbindung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbinden schlug fehl. Möchten Sie jetzt die Einstellungen überprüfen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für das Gerät der Verbindung &quot;%1&quot; (%2) hat diese Version von Nerevo keine Seiten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Änderungen wirken sich erst nach Programmneustart aus!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantorix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvra KV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qor Raror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Einstellungen übertragen von %1 zu Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Sensordaten übertragen von %1 zu Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übertragen von Datei zu %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvra Demo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNRVStartDialog</name>
    <message>
        <source>Startfenster ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbinden Sie sich mit einem bereits vorhandenen Gerät</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerät links auswählen, entweder Doppelklick oder auf &quot;Verbinden&quot; klicken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Verwalten&quot; klicken um bestehende Verbindungen zu ändern oder neue Verbindungen einzurichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstellen Sie eine neue Geräteverbindung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte wählen Sie das Gerät aus, mit welchem Sie eine neue Verbindung einrichten möchten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNavTreeCtrl</name>
    <message>
        <source>%1 (Sensorindex = %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht verbunden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNavigationBarManager</name>
    <message>
        <source>Noch keine Verbindungen verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstelle neue Verbindung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNerevoApp</name>
    <message>
        <source>Die Verbindungsliste konnte nicht gespeichert werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messdaten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNerevoView</name>
    <message>
        <source>Verbinden Sie sich über die Navigationsleiste mit einem Gerät.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ausschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQorAPIFormView</name>
    <message>
        <source>Anfrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z. B. GET ILLUMINATION[0] BRIGHTNESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Befehl:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Befehl:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ressource / Index:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigenschaft / Index:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert 1 / Wert 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antwort</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQorDeviceDoc</name>
    <message>
        <source>Das Gerät der Verbindung &quot;%1&quot; ist ein %2, gespeichert ist ein %3. Bitte prüfen Sie die Verbindung.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQorDeviceFormView</name>
    <message>
        <source>Änderungen in %1 speichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es kam zu Kommunikationsproblemen. Verbindung jetzt trennen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Gerät hat die Änderung abgelehnt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS-Modul Werkseinstellungen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werkseinstellungen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie sind dabei die Werkseinstellungen wieder herzustellen. 
Alle von Ihnen vorgenommenen Änderungen werden dabei gelöscht!
Jetzt ausführen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Werkseinstellungen konnten nicht wiederhergestellt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern Sie zuerst die Änderungen bevor Sie fortfahren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie sind im Begriff, die Temperaturkalibrierung in einer EXB1 zu überschreiben. Es darf während des Vorgangs nur die betroffene EXB1 an QSB angeschlossen sein. Möchten Sie wirklich fortfahren?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSWMBusFormView</name>
    <message>
        <source>Speicherauszug (*.dump)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enquiry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorzeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antwort und Texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select Str./Bin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Str./Bin.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Dump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lese jetzt Speicher ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schreibe jetzt Speicher ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start (hex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ende (hex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Dump - Lesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Gerät hat bei Adresse %1 %2 statt %3 Bytes geliefert. Der Speicherauszug endet dort.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prüfe Datei ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falsches Dateiformat!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Dump - Schreiben</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTipOfTheDay</name>
    <message>
        <source>Tipp des Tages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File corrupt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zeige Tipps beim Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nächster Tipp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haben Sie gewusst...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei enthält keine Tipps.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUnavailableFormView</name>
    <message>
        <source>Diese Version von Nerevo hat diese Funktion nicht.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceKinds</name>
    <message>
        <source>Kelvra KV6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantorix 3 / 3.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantorix 4 / 4e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantorix Vazu / Light (WiFi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvra KV7 / KV7 Torsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QorDoser 2 / 2.1 / 2.2 / 2.2e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qor Raror 2 / 2.2 Maxi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QorDoser 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halvaro Zephra LED Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qor Raror 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qor Raror 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qor Raror Maxi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantorix 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantorix 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantorix Vazu/Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantorix Vazu / Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halvaro Zephra LED Connttrol</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(keine Adresse eingestellt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für diesen Verweis ist keine Web-Adresse eingestellt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
