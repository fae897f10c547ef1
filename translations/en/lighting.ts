<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CAcclimationFormView</name>
    <message>
        <source>Aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDimmCurvesFormView</name>
    <message>
        <source>Lichtszenarien testen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmkurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung in Vantorix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung in NRV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es kam zu Kommunikationsproblemen. Verbindung jetzt trennen?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CKelvraDemo</name>
    <message>
        <source>Kelvra Demo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wolke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdunklung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzelblitz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbwechsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blitzhelligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebsdaten und Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erste Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empf. 15, 21, 26</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuer Funkkan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abfrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kühlkörpertemperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uhr stellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jetzt Adresse ändern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jetzt Funkkanal ändern?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CKelvraKV6EnergyOptions</name>
    <message>
        <source>Leistung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Efficiency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle LEDs aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Ausgangsleistung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktuell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. zulassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lüfter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CKelvraKV6xxxStartFormView</name>
    <message>
        <source>Display und Tasten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitdifferenz zum Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uhrzeit / Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breitengrad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Längengrad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funkverbindung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standalone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuten (-60 min ... +60 min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dunkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dunkel-Zeitraum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tastatur deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen nur für Geräte mit Display und Touch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitdifferenz zur Master-Leuchte (nur für Slave-Leuchten relevant)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CKelvraKV7EnergyOptions</name>
    <message>
        <source>Einstellungen gelten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur bei dieser Leuchte (evtl. vorhandene Slave-Leuchten müssen individuell eingestellt werden)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auch bei allen Slave-Leuchten (nur wenn diese Leuchte Master ist, ab Firmware 1.09)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vordefinierte Energiepläne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setzt nachfolgende Einstellungen automatisch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extrem!
 (FW 1.14)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hohe Leistung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausge- glichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sehr effizient + leise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambrivell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faktoren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED-Farbkanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PBF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellen ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Beleuchtungskanäle auf max. Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern Sie vor dem Test Änderungen der Faktoren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PWM-Frequenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foto/Video Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Im Standard Modus arbeitet die Leuchte mit der höchsten Effizienz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Im Foto/Video Modus wird eine niedrigere PWM-Frequenz verwendet, so dass beim Fotografieren und Filmen keine Streifen entstehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Einstellung wird mit den übrigen Änderungen gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CKelvraKV7xxxStartFormView</name>
    <message>
        <source>Synchrones manuelles Dimmen aller Kanäle (ab Firmware 1.14)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatische Einstellung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitzone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winter-/Sommerzeitwechsel durchführen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leuchte identifizieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CKelvraKVMaintenanceFormView</name>
    <message>
        <source>Nicht beteiligt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED-Farbkanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wartung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wartung %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Dauer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Dauer 0 deaktiviert Timeout)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verbleib. Zeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CKelvraLightbarFormView</name>
    <message>
        <source>Einstellungen für Kelvra Lightbar Schnittstelle in Vantorix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen für Kelvra Lightbar Schnittstelle in QSB-Geräten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(z.B. in Rovovedav Avi 2 ab Firmware 2.04)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwendung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inaktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvra LB 1&amp;&amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvra Verdelle (dim. Splitter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvra LB 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuordnung LED-Farbkanäle zu Beleuchtungskanälen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Ausgangsleistung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl der Kommunikations-Schnittstellen für Kelvra Lightbar in &lt;a href=&quot;system&quot;&gt;System&lt;/a&gt; einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED-Farbkanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beleuchtungskanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PBF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannte Verwendung (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLightscenesFormView</name>
    <message>
        <source>Nicht beteiligt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licht-Szenarien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Dauer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min (0 deaktiviert Timeout)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verbleib. Zeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überblenddauer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtszene aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED-Farbkanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Firmware blendet Lichtszenen nicht über.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es kam zu Kommunikationsproblemen. Verbindung jetzt trennen?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMoltraneKLCSimulationFormView</name>
    <message>
        <source>Mond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelle Mondphase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neumond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vollmond</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMoltraneKLCStartFormView</name>
    <message>
        <source>Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprache und Uhrzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uhrzeit / Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl der Tage, innerhalb derer die Zeitumstellung durchgeführt wird</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displayanzeige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darstellbare Elemente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeigendauer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immer anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit &amp; Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displaybeleuchtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dunkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMultichannelSetupFormView</name>
    <message>
        <source>Wählen Sie hier, welche Kanäle dem Multichannel Setup angehören sollen (max. 16):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschieben...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlauf verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis: Eine Kurve mit mit durchschnittlichen Helligkeitswerten (Punkte nur horizontal verschiebbar)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erweitert: Individuelle Kurven für alle Kanäle (Punkte frei verschiebbar)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punkte können im Diagramm mit der Maus verschoben werden, die Zeit ändert sich für alle Punkte gemeinsam. Auf Diagramm doppelklicken, um Punkte zu bearbeiten, löschen oder hinzuzufügen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es können höchstens 16 Kanäle dem Multichannel Setup angehören.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSeasonalLightingFormView</name>
    <message>
        <source>Januar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Febuar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>März</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Juni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Juli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oktober</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mittagszeit soll um diese Uhrzeit sein:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punkte können in den Diagrammen mit der Maus verschoben werden. Auf einen Punkt doppelklicken, um ihn zu bearbeiten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabelle füllen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der längste und hellste Tag soll sein am:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit des kürzesten Tages (im Vergleich zum längsten Tag):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dauer des kürzesten Tages (im Vergleich zum längsten Tag):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabelle jetzt füllen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für diesen Tag simulieren:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jetzt simulieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In allen derzeit geöffneten Beleuchtungskanälen wird der resultierende Verlauf eingeblendet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSelectLightVariant</name>
    <message>
        <source>Leuchten-Variante auswählen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSimulationFormView</name>
    <message>
        <source>Einstellungen nur für Master oder Standalone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wolken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Pause (0 = aus)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimale Dauer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximale Dauer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Verdunklung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regentage verdunkeln um</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Montag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anwenden an Wochentagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis-Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erweiterter Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnete Mondhelligkeit wird mit Beleuchtungsverlauf in folgendem Zeitraum multipliziert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnete Mondhelligkeit ersetzt Beleuchtungsverlauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zenit-Zeit abh. von Mondphase verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. Helligkeit (Neumond)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Helligkeit (Vollmond)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vollmond auch am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchschn. Mondphasendauer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vollmond steht um diese Zeit am Zenit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tägliche Mondscheindauer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelle Berechnungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mondphase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neumond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vollmond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen nur für Slave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitdifferenz zum Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(-45 s ... +45 s)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSpecialLampFormView</name>
    <message>
        <source>keine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leuchte mit zwei LED-Gruppen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aqua Illumination erste Generation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aqua Illumination 3 Kanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ecolamps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist folgende spezielle Leuchte an RS232 angeschlossen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht alle nachfolgenden Einstellungen werden von jeder Leuchte unterstützt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED-Gruppe 1 wird gesteuert von Beleuchtungskanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED-Gruppe 2 wird gesteuert von Beleuchtungskanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED-Gruppe 3 wird gesteuert von Beleuchtungskanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 bis %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTempDepLightRedFormView</name>
    <message>
        <source>Bestimmender Temperatursensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen für dimmbare Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min. Temperaturüberschreitung um</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max. Temperaturüberschreitung um</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen für nicht dimmbare Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abschaltschwelle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CThunderstormFormView</name>
    <message>
        <source>Minuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geplante Gewitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewitter pro Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Montag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewitter %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdunklung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blitzhelligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zufallsgewitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wartezeit minimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manuell gestartetes Gewitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blitze manuell auslösen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blitz 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blitz 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Blitze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donner abspielen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVantorix4IlluminationFormView</name>
    <message>
        <source>&amp;Neu...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschieben...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlauf verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beleuchtungsverlauf kopieren von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieser Beleuchtungskanal ist Teil des Multichannel Setups, daher kann der Beleuchtungsverlauf nicht hier eingestellt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punkte können im Diagramm mit der Maus verschoben werden. Auf Diagramm doppelklicken, um Punkte zu bearbeiten, löschen oder hinzuzufügen (nur wenn dimmbar).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punkte können im Diagramm mit der Maus verschoben werden. Auf Diagramm doppelklicken, um Punkte zu bearbeiten, löschen oder hinzuzufügen (nur falls dimmbar).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punkte können im Diagramm mit der Maus verschoben werden. Auf Diagramm doppelklicken, um Punkte zu bearbeiten, löschen oder hinzuzufügen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reagiert auf Regentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdunklung durch Wolken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdunklung durch Gewitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abhängig von Mondphase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisonale Beleuchtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp.-abh. Lichtreduz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in Nerevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in Vantorix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebsstundenzähler Leuchtmittel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Setzen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einbrennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dauer in h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitverschiebung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Während Wolken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei Beleuchtungskurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lm/W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mW/W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leistung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 bis %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Firmware kennt keine Lichtquellen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es kam zu Kommunikationsproblemen. Verbindung jetzt trennen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Firmware kennt keine saisonale Beleuchtung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie wirklich diesen Betriebsstundenzähler zurücksetzen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Betriebsstunden dieses Kanals sind nicht lesbar: die Steuerung hat ihre Lage nicht gemeldet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVariableIlluminationFormView</name>
    <message>
        <source>Bitte wählen Sie die Beleuchtung aus, die für die jeweilige variable Beleuchtung genutzt werden soll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable Beleuchtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Montag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FillDeviceLanguageCombo</name>
    <message>
        <source>Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
