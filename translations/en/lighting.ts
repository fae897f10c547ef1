<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CAcclimationFormView</name>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>CDimmCurvesFormView</name>
    <message>
        <source>Lichtszenarien testen</source>
        <translation>Test light scenes</translation>
    </message>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation>There are no items to show in this view.</translation>
    </message>
    <message>
        <source>Dimmkurve</source>
        <translation>Dimming curve</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Beschreibung in Vantorix</source>
        <translation>Description in Vantorix</translation>
    </message>
    <message>
        <source>Beschreibung in NRV</source>
        <translation>Description in NRV</translation>
    </message>
    <message>
        <source>Es kam zu Kommunikationsproblemen. Verbindung jetzt trennen?</source>
        <translation>There were communication problems. Disconnect now?</translation>
    </message>
    <message>
        <source>Die Beleuchtungskanäle sind nicht lesbar: die Steuerung hat ihre Lage nicht gemeldet.</source>
        <translation>The illumination channels cannot be read: the controller has not reported where they are kept.</translation>
    </message>
</context>
<context>
    <name>CKelvraDemo</name>
    <message>
        <source>Kelvra Demo</source>
        <translation>Kelvra Demo</translation>
    </message>
    <message>
        <source>Wolke</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Verdunklung</source>
        <translation>Darkening</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Einzelblitz</source>
        <translation>Single flash</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Farbwechsel</source>
        <translation>Color change</translation>
    </message>
    <message>
        <source>Gewitter</source>
        <translation>Thunderstorm</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Blitzhelligkeit</source>
        <translation>Flash brightness</translation>
    </message>
    <message>
        <source>Betriebsdaten und Einstellungen</source>
        <translation>Operating data and settings</translation>
    </message>
    <message>
        <source>Anzahl Leuchten</source>
        <translation>Number of lights</translation>
    </message>
    <message>
        <source>Erste Adresse</source>
        <translation>First address</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Neue Adresse</source>
        <translation>New address</translation>
    </message>
    <message>
        <source>Empf. 15, 21, 26</source>
        <translation>Rec. 15, 21, 26</translation>
    </message>
    <message>
        <source>Neuer Funkkan.</source>
        <translation>New radio ch.</translation>
    </message>
    <message>
        <source>Abfrage</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>Kühlkörpertemperatur</source>
        <translation>Heat sink temperature</translation>
    </message>
    <message>
        <source>Uhr stellen</source>
        <translation>Set clock</translation>
    </message>
    <message>
        <source>Jetzt Adresse ändern?</source>
        <translation>Change the address now?</translation>
    </message>
    <message>
        <source>Jetzt Funkkanal ändern?</source>
        <translation>Change the radio channel now?</translation>
    </message>
</context>
<context>
    <name>CKelvraKV6EnergyOptions</name>
    <message>
        <source>Leistung</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>High Efficiency</source>
        <translation>High Efficiency</translation>
    </message>
    <message>
        <source>High Output</source>
        <translation>High Output</translation>
    </message>
    <message>
        <source>Alle LEDs aus</source>
        <translation>All LEDs off</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Max. Ausgangsleistung</source>
        <translation>Max. output power</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>aktuell</source>
        <translation>current</translation>
    </message>
    <message>
        <source>Max. zulassen</source>
        <translation>Max. allowed</translation>
    </message>
    <message>
        <source>Lüfter</source>
        <translation>Fan</translation>
    </message>
</context>
<context>
    <name>CKelvraKV6xxxStartFormView</name>
    <message>
        <source>Display und Tasten</source>
        <translation>Display and keys</translation>
    </message>
    <message>
        <source>Zeitdifferenz zum Master</source>
        <translation>Time offset to master</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Uhrzeit / Datum</source>
        <translation>Time / date</translation>
    </message>
    <message>
        <source>Standort</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Breitengrad</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Längengrad</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Funkverbindung</source>
        <translation>Radio link</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Standalone</source>
        <translation>Standalone</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>Slave</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Minuten (-60 min ... +60 min)</source>
        <translation>minutes (-60 min ... +60 min)</translation>
    </message>
    <message>
        <source>Hell</source>
        <translation>Bright</translation>
    </message>
    <message>
        <source>Dunkel</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>von</source>
        <translation>from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Dunkel-Zeitraum</source>
        <translation>Dark period</translation>
    </message>
    <message>
        <source>Tastatur deaktivieren</source>
        <translation>Disable keypad</translation>
    </message>
    <message>
        <source>Einstellungen nur für Geräte mit Display und Touch</source>
        <translation>Settings only for devices with display and touch</translation>
    </message>
    <message>
        <source>Zeitdifferenz zur Master-Leuchte (nur für Slave-Leuchten relevant)</source>
        <translation>Time offset to the master light (only relevant for slave lights)</translation>
    </message>
</context>
<context>
    <name>CKelvraKV7EnergyOptions</name>
    <message>
        <source>Einstellungen gelten</source>
        <translation>Settings apply</translation>
    </message>
    <message>
        <source>Nur bei dieser Leuchte (evtl. vorhandene Slave-Leuchten müssen individuell eingestellt werden)</source>
        <translation>Only to this light (any slave lights must be set individually)</translation>
    </message>
    <message>
        <source>Auch bei allen Slave-Leuchten (nur wenn diese Leuchte Master ist, ab Firmware 1.09)</source>
        <translation>Also to all slave lights (only if this light is master, from firmware 1.09)</translation>
    </message>
    <message>
        <source>Vordefinierte Energiepläne</source>
        <translation>Predefined power plans</translation>
    </message>
    <message>
        <source>Setzt nachfolgende Einstellungen automatisch.</source>
        <translation>Sets the following settings automatically.</translation>
    </message>
    <message>
        <source>Extrem!
 (FW 1.14)</source>
        <translation>Extreme!
 (FW 1.14)</translation>
    </message>
    <message>
        <source>Hohe Leistung</source>
        <translation>High power</translation>
    </message>
    <message>
        <source>Ausge- glichen</source>
        <translation>Balanced</translation>
    </message>
    <message>
        <source>Sehr effizient + leise</source>
        <translation>Very efficient + quiet</translation>
    </message>
    <message>
        <source>Ambrivell</source>
        <translation>Ambrivell</translation>
    </message>
    <message>
        <source>Faktoren</source>
        <translation>Factors</translation>
    </message>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation>There are no items to show in this view.</translation>
    </message>
    <message>
        <source>LED-Farbkanal</source>
        <translation>LED color channel</translation>
    </message>
    <message>
        <source>PBF</source>
        <translation>PBF</translation>
    </message>
    <message>
        <source>Einstellen ...</source>
        <translation>Adjust ...</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Alle Beleuchtungskanäle auf max. Helligkeit</source>
        <translation>All illumination channels at max. brightness</translation>
    </message>
    <message>
        <source>Speichern Sie vor dem Test Änderungen der Faktoren.</source>
        <translation>Save changes to the factors before the test.</translation>
    </message>
    <message>
        <source>PWM-Frequenz</source>
        <translation>PWM frequency</translation>
    </message>
    <message>
        <source>Standard Modus</source>
        <translation>Standard mode</translation>
    </message>
    <message>
        <source>Foto/Video Modus</source>
        <translation>Photo/video mode</translation>
    </message>
    <message>
        <source>Im Standard Modus arbeitet die Leuchte mit der höchsten Effizienz.</source>
        <translation>In standard mode the light works at its highest efficiency.</translation>
    </message>
    <message>
        <source>Im Foto/Video Modus wird eine niedrigere PWM-Frequenz verwendet, so dass beim Fotografieren und Filmen keine Streifen entstehen.</source>
        <translation>In photo/video mode a lower PWM frequency is used, so that no stripes appear in photos and videos.</translation>
    </message>
    <message>
        <source>Die Einstellung wird mit den übrigen Änderungen gespeichert.</source>
        <translation>The setting is saved with the other changes.</translation>
    </message>
</context>
<context>
    <name>CKelvraKV7xxxStartFormView</name>
    <message>
        <source>Synchrones manuelles Dimmen aller Kanäle (ab Firmware 1.14)</source>
        <translation>Synchronous manual dimming of all channels (from firmware 1.14)</translation>
    </message>
    <message>
        <source>Automatische Einstellung</source>
        <translation>Automatic setting</translation>
    </message>
    <message>
        <source>Zeitzone</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Winter-/Sommerzeitwechsel durchführen</source>
        <translation>Change to and from daylight saving time</translation>
    </message>
    <message>
        <source>Leuchte identifizieren</source>
        <translation>Identify light</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>CKelvraKVMaintenanceFormView</name>
    <message>
        <source>Nicht beteiligt</source>
        <translation>Not involved</translation>
    </message>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation>There are no items to show in this view.</translation>
    </message>
    <message>
        <source>LED-Farbkanal</source>
        <translation>LED color channel</translation>
    </message>
    <message>
        <source>Wartung</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Wartung %1</source>
        <translation>Maintenance %1</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Max. Dauer</source>
        <translation>Max. duration</translation>
    </message>
    <message>
        <source>(Dauer 0 deaktiviert Timeout)</source>
        <translation>(duration 0 disables the timeout)</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>active</translation>
    </message>
    <message>
        <source>verbleib. Zeit</source>
        <translation>Time left</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Illumination</translation>
    </message>
</context>
<context>
    <name>CKelvraLightbarFormView</name>
    <message>
        <source>Einstellungen für Kelvra Lightbar Schnittstelle in Vantorix</source>
        <translation>Settings for the Kelvra Lightbar interface in Vantorix</translation>
    </message>
    <message>
        <source>Einstellungen für Kelvra Lightbar Schnittstelle in QSB-Geräten</source>
        <translation>Settings for the Kelvra Lightbar interface in QSB devices</translation>
    </message>
    <message>
        <source>(z.B. in Rovovedav Avi 2 ab Firmware 2.04)</source>
        <translation>(e.g. in Rovovedav Avi 2 from firmware 2.04)</translation>
    </message>
    <message>
        <source>Verwendung:</source>
        <translation>Use:</translation>
    </message>
    <message>
        <source>Inaktiv</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Kelvra LB 1&amp;&amp;2</source>
        <translation>Kelvra LB 1&amp;&amp;2</translation>
    </message>
    <message>
        <source>Kelvra Verdelle (dim. Splitter)</source>
        <translation>Kelvra Verdelle (dim. splitter)</translation>
    </message>
    <message>
        <source>Kelvra LB 3</source>
        <translation>Kelvra LB 3</translation>
    </message>
    <message>
        <source>Zuordnung LED-Farbkanäle zu Beleuchtungskanälen</source>
        <translation>Assignment of LED color channels to illumination channels</translation>
    </message>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation>There are no items to show in this view.</translation>
    </message>
    <message>
        <source>Max. Ausgangsleistung</source>
        <translation>Max. output power</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Auswahl der Kommunikations-Schnittstellen für Kelvra Lightbar in &lt;a href=&quot;system&quot;&gt;System&lt;/a&gt; einstellen</source>
        <translation>Select the communication interfaces for Kelvra Lightbar in &lt;a href=&quot;system&quot;&gt;System&lt;/a&gt;</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Splitter</source>
        <translation>Splitter</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>LED-Farbkanal</source>
        <translation>LED color channel</translation>
    </message>
    <message>
        <source>Beleuchtungskanal</source>
        <translation>Illumination channel</translation>
    </message>
    <message>
        <source>PBF</source>
        <translation>PBF</translation>
    </message>
    <message>
        <source>Unbekannte Verwendung (%1)</source>
        <translation>Unknown use (%1)</translation>
    </message>
    <message>
        <source>Variable Beleuchtung</source>
        <translation>Variable illumination</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Illumination</translation>
    </message>
</context>
<context>
    <name>CLightscenesFormView</name>
    <message>
        <source>Nicht beteiligt</source>
        <translation>Not involved</translation>
    </message>
    <message>
        <source>Licht-Szenarien</source>
        <translation>Light scene</translation>
    </message>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation>There are no items to show in this view.</translation>
    </message>
    <message>
        <source>Max. Dauer</source>
        <translation>Max. duration</translation>
    </message>
    <message>
        <source>min (0 deaktiviert Timeout)</source>
        <translation>min (0 disables the timeout)</translation>
    </message>
    <message>
        <source>verbleib. Zeit</source>
        <translation>Time left</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Überblenddauer</source>
        <translation>Fade time</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>Lichtszene aus</source>
        <translation>Light scene off</translation>
    </message>
    <message>
        <source>LED-Farbkanal</source>
        <translation>LED color channel</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Diese Firmware blendet Lichtszenen nicht über.</source>
        <translation>This firmware does not fade between light scenes.</translation>
    </message>
    <message>
        <source>Es kam zu Kommunikationsproblemen. Verbindung jetzt trennen?</source>
        <translation>There were communication problems. Disconnect now?</translation>
    </message>
</context>
<context>
    <name>CMoltraneKLCSimulationFormView</name>
    <message>
        <source>Mond</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Endzeit</source>
        <translation>End time</translation>
    </message>
    <message>
        <source>Aktuelle Mondphase</source>
        <translation>Current moon phase</translation>
    </message>
    <message>
        <source>Neumond</source>
        <translation>New moon</translation>
    </message>
    <message>
        <source>Vollmond</source>
        <translation>Full moon</translation>
    </message>
</context>
<context>
    <name>CMoltraneKLCStartFormView</name>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Sprache und Uhrzeit</source>
        <translation>Language and time</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Uhrzeit / Datum</source>
        <translation>Time / date</translation>
    </message>
    <message>
        <source>Anzahl der Tage, innerhalb derer die Zeitumstellung durchgeführt wird</source>
        <translation>Number of days over which the clock change is made</translation>
    </message>
    <message>
        <source>Displayanzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Darstellbare Elemente</source>
        <translation>Elements that can be shown</translation>
    </message>
    <message>
        <source>Anzeigendauer</source>
        <translation>Display time</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Immer anzeigen</source>
        <translation>Always show</translation>
    </message>
    <message>
        <source>Rotieren</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Nicht anzeigen</source>
        <translation>Do not show</translation>
    </message>
    <message>
        <source>Zeit &amp; Datum</source>
        <translation>Time &amp; date</translation>
    </message>
    <message>
        <source>Displaybeleuchtung</source>
        <translation>Display backlight</translation>
    </message>
    <message>
        <source>Hell</source>
        <translation>Bright</translation>
    </message>
    <message>
        <source>Dunkel</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>von</source>
        <translation>from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Illumination</translation>
    </message>
</context>
<context>
    <name>CMultichannelSetupFormView</name>
    <message>
        <source>Wählen Sie hier, welche Kanäle dem Multichannel Setup angehören sollen (max. 16):</source>
        <translation>Choose here which channels belong to the Multichannel Setup (max. 16):</translation>
    </message>
    <message>
        <source>&amp;Neu...</source>
        <translation>&amp;New...</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten...</source>
        <translation>&amp;Edit...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Verschieben...</source>
        <translation>Shift...</translation>
    </message>
    <message>
        <source>Verlauf verschieben</source>
        <translation>Shift profile</translation>
    </message>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation>There are no items to show in this view.</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Erweitert: Individuelle Kurven für alle Kanäle (Punkte frei verschiebbar)</source>
        <translation>Advanced: individual curves for all channels (points can be moved freely)</translation>
    </message>
    <message>
        <source>Punkte können im Diagramm mit der Maus verschoben werden, die Zeit ändert sich für alle Punkte gemeinsam. Auf Diagramm doppelklicken, um Punkte zu bearbeiten, löschen oder hinzuzufügen.</source>
        <translation>Points can be moved in the chart with the mouse; the time changes for all points together. Double-click the chart to edit, delete or add points.</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Es können höchstens 16 Kanäle dem Multichannel Setup angehören.</source>
        <translation>At most 16 channels can belong to the Multichannel Setup.</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Basis: Eine Kurve mit durchschnittlichen Helligkeitswerten (Punkte nur horizontal verschiebbar)</source>
        <translation>Basic: one curve with average brightness values (points can only be moved horizontally)</translation>
    </message>
    <message>
        <source>Die Beleuchtungskanäle sind nicht lesbar: die Steuerung hat ihre Lage nicht gemeldet.</source>
        <translation>The illumination channels cannot be read: the controller has not reported where they are kept.</translation>
    </message>
</context>
<context>
    <name>CSeasonalLightingFormView</name>
    <message>
        <source>&amp;Neu...</source>
        <translation>&amp;New...</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten...</source>
        <translation>&amp;Edit...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Mittagszeit soll um diese Uhrzeit sein:</source>
        <translation>Midday is at this time:</translation>
    </message>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation>There are no items to show in this view.</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Punkte können in den Diagrammen mit der Maus verschoben werden. Auf einen Punkt doppelklicken, um ihn zu bearbeiten.</source>
        <translation>Points can be moved in the charts with the mouse. Double-click a point to edit it.</translation>
    </message>
    <message>
        <source>Tabelle füllen</source>
        <translation>Fill table</translation>
    </message>
    <message>
        <source>Der längste und hellste Tag soll sein am:</source>
        <translation>The longest and brightest day is on:</translation>
    </message>
    <message>
        <source>Helligkeit des kürzesten Tages (im Vergleich zum längsten Tag):</source>
        <translation>Brightness of the shortest day (compared with the longest day):</translation>
    </message>
    <message>
        <source>Dauer des kürzesten Tages (im Vergleich zum längsten Tag):</source>
        <translation>Length of the shortest day (compared with the longest day):</translation>
    </message>
    <message>
        <source>Tabelle jetzt füllen</source>
        <translation>Fill table now</translation>
    </message>
    <message>
        <source>Simulieren</source>
        <translation>Simulate</translation>
    </message>
    <message>
        <source>Für diesen Tag simulieren:</source>
        <translation>Simulate for this day:</translation>
    </message>
    <message>
        <source>Jetzt simulieren</source>
        <translation>Simulate now</translation>
    </message>
    <message>
        <source>In allen derzeit geöffneten Beleuchtungskanälen wird der resultierende Verlauf eingeblendet.</source>
        <translation>The resulting profile is shown in all illumination channels that are open.</translation>
    </message>
    <message>
        <source>Öffnen Sie zuerst einen Beleuchtungskanal: Der Verlauf des gewählten Tages wird in den geöffneten Beleuchtungskanälen eingeblendet.</source>
        <translation>Open an illumination channel first: the profile of the chosen day is shown in the illumination channels that are open.</translation>
    </message>
</context>
<context>
    <name>CSelectLightVariant</name>
    <message>
        <source>Leuchten-Variante auswählen</source>
        <translation>Select light variant</translation>
    </message>
</context>
<context>
    <name>CSimulationFormView</name>
    <message>
        <source>Einstellungen nur für Master oder Standalone</source>
        <translation>Settings only for master or standalone</translation>
    </message>
    <message>
        <source>Wolken</source>
        <translation>Clouds</translation>
    </message>
    <message>
        <source>Max. Pause (0 = aus)</source>
        <translation>Max. pause (0 = off)</translation>
    </message>
    <message>
        <source>Minimale Dauer</source>
        <translation>Minimum duration</translation>
    </message>
    <message>
        <source>Maximale Dauer</source>
        <translation>Maximum duration</translation>
    </message>
    <message>
        <source>Max. Verdunklung</source>
        <translation>Max. darkening</translation>
    </message>
    <message>
        <source>Regentage</source>
        <translation>Rainy days</translation>
    </message>
    <message>
        <source>Regentage verdunkeln um</source>
        <translation>Darken rainy days by</translation>
    </message>
    <message>
        <source>Montag</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Anwenden an Wochentagen</source>
        <translation>Apply on weekdays</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>Basis-Modus</source>
        <translation>Basic mode</translation>
    </message>
    <message>
        <source>Erweiterter Modus</source>
        <translation>Advanced mode</translation>
    </message>
    <message>
        <source>Berechnete Mondhelligkeit wird mit Beleuchtungsverlauf in folgendem Zeitraum multipliziert</source>
        <translation>Calculated moon brightness is multiplied by the illumination profile in this period</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Endzeit</source>
        <translation>End time</translation>
    </message>
    <message>
        <source>Berechnete Mondhelligkeit ersetzt Beleuchtungsverlauf</source>
        <translation>Calculated moon brightness replaces the illumination profile</translation>
    </message>
    <message>
        <source>Zenit-Zeit abh. von Mondphase verschieben</source>
        <translation>Shift zenith time by moon phase</translation>
    </message>
    <message>
        <source>Min. Helligkeit (Neumond)</source>
        <translation>Min. brightness (new moon)</translation>
    </message>
    <message>
        <source>Max. Helligkeit (Vollmond)</source>
        <translation>Max. brightness (full moon)</translation>
    </message>
    <message>
        <source>Vollmond auch am</source>
        <translation>Full moon also on</translation>
    </message>
    <message>
        <source>Durchschn. Mondphasendauer</source>
        <translation>Avg. lunar cycle length</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Vollmond steht um diese Zeit am Zenit:</source>
        <translation>Full moon is at its zenith at this time:</translation>
    </message>
    <message>
        <source>Tägliche Mondscheindauer</source>
        <translation>Daily moonlight duration</translation>
    </message>
    <message>
        <source>Aktuelle Berechnungen</source>
        <translation>Current calculations</translation>
    </message>
    <message>
        <source>Mondphase</source>
        <translation>Moon phase</translation>
    </message>
    <message>
        <source>Neumond</source>
        <translation>New moon</translation>
    </message>
    <message>
        <source>Vollmond</source>
        <translation>Full moon</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Einstellungen nur für Slave</source>
        <translation>Settings only for slave</translation>
    </message>
    <message>
        <source>Zeitdifferenz zum Master</source>
        <translation>Time offset to master</translation>
    </message>
    <message>
        <source>(-45 s ... +45 s)</source>
        <translation>(-45 s ... +45 s)</translation>
    </message>
    <message>
        <source>M</source>
        <comment>Montag</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>D</source>
        <comment>Dienstag</comment>
        <translation>T</translation>
    </message>
    <message>
        <source>M</source>
        <comment>Mittwoch</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>D</source>
        <comment>Donnerstag</comment>
        <translation>T</translation>
    </message>
    <message>
        <source>F</source>
        <comment>Freitag</comment>
        <translation>F</translation>
    </message>
    <message>
        <source>S</source>
        <comment>Samstag</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>S</source>
        <comment>Sonntag</comment>
        <translation>S</translation>
    </message>
</context>
<context>
    <name>CSpecialLampFormView</name>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Leuchte mit zwei LED-Gruppen</source>
        <translation>Light with two LED groups</translation>
    </message>
    <message>
        <source>Aqua Illumination erste Generation</source>
        <translation>Aqua Illumination first generation</translation>
    </message>
    <message>
        <source>Aqua Illumination 3 Kanal</source>
        <translation>Aqua Illumination 3 channel</translation>
    </message>
    <message>
        <source>Ecolamps</source>
        <translation>Ecolamps</translation>
    </message>
    <message>
        <source>Es ist folgende spezielle Leuchte an RS232 angeschlossen:</source>
        <translation>This special light is connected to RS232:</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Nicht alle nachfolgenden Einstellungen werden von jeder Leuchte unterstützt.</source>
        <translation>Not every light supports all of the following settings.</translation>
    </message>
    <message>
        <source>LED-Gruppe 1 wird gesteuert von Beleuchtungskanal</source>
        <translation>LED group 1 is controlled by illumination channel</translation>
    </message>
    <message>
        <source>LED-Gruppe 2 wird gesteuert von Beleuchtungskanal</source>
        <translation>LED group 2 is controlled by illumination channel</translation>
    </message>
    <message>
        <source>LED-Gruppe 3 wird gesteuert von Beleuchtungskanal</source>
        <translation>LED group 3 is controlled by illumination channel</translation>
    </message>
    <message>
        <source>1 bis %1</source>
        <translation>1 to %1</translation>
    </message>
</context>
<context>
    <name>CTempDepLightRedFormView</name>
    <message>
        <source>Bestimmender Temperatursensor</source>
        <translation>Controlling temperature sensor</translation>
    </message>
    <message>
        <source>Einstellungen für dimmbare Leuchten</source>
        <translation>Settings for dimmable lights</translation>
    </message>
    <message>
        <source>min. Temperaturüberschreitung um</source>
        <translation>min. temperature exceeded by</translation>
    </message>
    <message>
        <source>max. Temperaturüberschreitung um</source>
        <translation>max. temperature exceeded by</translation>
    </message>
    <message>
        <source>Einstellungen für nicht dimmbare Leuchten</source>
        <translation>Settings for non-dimmable lights</translation>
    </message>
    <message>
        <source>Abschaltschwelle</source>
        <translation>Switch-off threshold</translation>
    </message>
</context>
<context>
    <name>CThunderstormFormView</name>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>Geplante Gewitter</source>
        <translation>Scheduled thunderstorms</translation>
    </message>
    <message>
        <source>Gewitter pro Tag</source>
        <translation>Thunderstorms per day</translation>
    </message>
    <message>
        <source>Montag</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Gewitter %1</source>
        <translation>Thunderstorm %1</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Gewitter</source>
        <translation>Thunderstorm</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Verdunklung</source>
        <translation>Darkening</translation>
    </message>
    <message>
        <source>Blitzhelligkeit</source>
        <translation>Flash brightness</translation>
    </message>
    <message>
        <source>Zufallsgewitter</source>
        <translation>Random thunderstorms</translation>
    </message>
    <message>
        <source>Wartezeit minimal</source>
        <translation>Min. waiting time</translation>
    </message>
    <message>
        <source>max.</source>
        <translation>max.</translation>
    </message>
    <message>
        <source>Manuell gestartetes Gewitter</source>
        <translation>Manually started thunderstorm</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Blitze manuell auslösen</source>
        <translation>Trigger flashes manually</translation>
    </message>
    <message>
        <source>Blitz 1</source>
        <translation>Flash 1</translation>
    </message>
    <message>
        <source>Blitz 2</source>
        <translation>Flash 2</translation>
    </message>
    <message>
        <source>Alle Blitze</source>
        <translation>All flashes</translation>
    </message>
    <message>
        <source>Donner abspielen</source>
        <translation>Play thunder</translation>
    </message>
</context>
<context>
    <name>CVantorix4IlluminationFormView</name>
    <message>
        <source>&amp;Neu...</source>
        <translation>&amp;New...</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten...</source>
        <translation>&amp;Edit...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Verschieben...</source>
        <translation>Shift...</translation>
    </message>
    <message>
        <source>Verlauf verschieben</source>
        <translation>Shift profile</translation>
    </message>
    <message>
        <source>Beleuchtungsverlauf kopieren von</source>
        <translation>Copy illumination profile from</translation>
    </message>
    <message>
        <source>Dieser Beleuchtungskanal ist Teil des Multichannel Setups, daher kann der Beleuchtungsverlauf nicht hier eingestellt werden.</source>
        <translation>This illumination channel is part of the Multichannel Setup, so its illumination profile cannot be set here.</translation>
    </message>
    <message>
        <source>Punkte können im Diagramm mit der Maus verschoben werden. Auf Diagramm doppelklicken, um Punkte zu bearbeiten, löschen oder hinzuzufügen (nur wenn dimmbar).</source>
        <translation>Points can be moved in the chart with the mouse. Double-click the chart to edit, delete or add points (only if dimmable).</translation>
    </message>
    <message>
        <source>Punkte können im Diagramm mit der Maus verschoben werden. Auf Diagramm doppelklicken, um Punkte zu bearbeiten, löschen oder hinzuzufügen (nur falls dimmbar).</source>
        <translation>Points can be moved in the chart with the mouse. Double-click the chart to edit, delete or add points (only if dimmable).</translation>
    </message>
    <message>
        <source>Punkte können im Diagramm mit der Maus verschoben werden. Auf Diagramm doppelklicken, um Punkte zu bearbeiten, löschen oder hinzuzufügen.</source>
        <translation>Points can be moved in the chart with the mouse. Double-click the chart to edit, delete or add points.</translation>
    </message>
    <message>
        <source>Farbe...</source>
        <translation>Color...</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Reagiert auf Regentage</source>
        <translation>Reacts to rainy days</translation>
    </message>
    <message>
        <source>Verdunklung durch Wolken</source>
        <translation>Darkening by clouds</translation>
    </message>
    <message>
        <source>Verdunklung durch Gewitter</source>
        <translation>Darkening by thunderstorms</translation>
    </message>
    <message>
        <source>Abhängig von Mondphase</source>
        <translation>Depends on moon phase</translation>
    </message>
    <message>
        <source>Saisonale Beleuchtung</source>
        <translation>Seasonal illumination</translation>
    </message>
    <message>
        <source>Dimmbar</source>
        <translation>Dimmable</translation>
    </message>
    <message>
        <source>Temp.-abh. Lichtreduz.</source>
        <translation>Temp.-dep. light reduction</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>in Nerevo</source>
        <translation>in Nerevo</translation>
    </message>
    <message>
        <source>in Vantorix</source>
        <translation>in Vantorix</translation>
    </message>
    <message>
        <source>Betriebsstundenzähler Leuchtmittel</source>
        <translation>Lamp operating hours counter</translation>
    </message>
    <message>
        <source>&amp;Rücksetzen</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>&amp;Setzen...</source>
        <translation>&amp;Set...</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Einbrennen</source>
        <translation>Burn-in</translation>
    </message>
    <message>
        <source>Dauer in h</source>
        <translation>Duration in h</translation>
    </message>
    <message>
        <source>Zeitverschiebung</source>
        <translation>Time shift</translation>
    </message>
    <message>
        <source>Während Wolken</source>
        <translation>During clouds</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Bei Beleuchtungskurve</source>
        <translation>On illumination curve</translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation>Light source</translation>
    </message>
    <message>
        <source>lm/W</source>
        <translation>lm/W</translation>
    </message>
    <message>
        <source>mW/W</source>
        <translation>mW/W</translation>
    </message>
    <message>
        <source>Leistung</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>1 bis %1</source>
        <translation>1 to %1</translation>
    </message>
    <message>
        <source>Diese Firmware kennt keine Lichtquellen.</source>
        <translation>This firmware does not support light sources.</translation>
    </message>
    <message>
        <source>Es kam zu Kommunikationsproblemen. Verbindung jetzt trennen?</source>
        <translation>There were communication problems. Disconnect now?</translation>
    </message>
    <message>
        <source>Diese Firmware kennt keine saisonale Beleuchtung.</source>
        <translation>This firmware does not support seasonal illumination.</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Möchten Sie wirklich diesen Betriebsstundenzähler zurücksetzen?</source>
        <translation>Do you really want to reset this operating hours counter?</translation>
    </message>
    <message>
        <source>Die Betriebsstunden dieses Kanals sind nicht lesbar: die Steuerung hat ihre Lage nicht gemeldet.</source>
        <translation>The operating hours of this channel cannot be read: the controller has not reported where they are kept.</translation>
    </message>
    <message>
        <source>Dieser Beleuchtungskanal ist nicht lesbar: die Steuerung hat seine Lage nicht gemeldet.</source>
        <translation>This illumination channel cannot be read: the controller has not reported where it is kept.</translation>
    </message>
</context>
<context>
    <name>CVariableIlluminationFormView</name>
    <message>
        <source>Bitte wählen Sie die Beleuchtung aus, die für die jeweilige variable Beleuchtung genutzt werden soll.</source>
        <translation>Please select the illumination to use for each variable illumination.</translation>
    </message>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation>There are no items to show in this view.</translation>
    </message>
    <message>
        <source>Variable Beleuchtung</source>
        <translation>Variable illumination</translation>
    </message>
    <message>
        <source>Montag</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Die variable Beleuchtung ist nicht lesbar: die Steuerung hat ihre Lage nicht gemeldet.</source>
        <translation>The variable illumination cannot be read: the controller has not reported where it is kept.</translation>
    </message>
</context>
<context>
    <name>FillDeviceLanguageCombo</name>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spanish</translation>
    </message>
</context>
</TS>
