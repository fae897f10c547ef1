<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CDigitalInputFormView</name>
    <message>
        <source>Digitaler Eingang</source>
        <translation>Digital input</translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Beschreibung in NRV</source>
        <translation>Description in NRV</translation>
    </message>
</context>
<context>
    <name>CDisplayFormView</name>
    <message>
        <source>Darstellbare Elemente</source>
        <translation>Elements that can be shown</translation>
    </message>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation>There are no items to show in this view.</translation>
    </message>
    <message>
        <source>Rotierende Anzeige</source>
        <translation>Rotating display</translation>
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
        <source>Zeit &amp;&amp; Datum</source>
        <translation>Time &amp;&amp; date</translation>
    </message>
    <message>
        <source>Anzeigendauer</source>
        <translation>Display time</translation>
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
        <source>Infotext</source>
        <translation>Info text</translation>
    </message>
    <message>
        <source>Zeile 1</source>
        <translation>Line 1</translation>
    </message>
    <message>
        <source>Zeile 2</source>
        <translation>Line 2</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Illumination</translation>
    </message>
    <message>
        <source>Dosierpumpe</source>
        <translation>Dosing pump</translation>
    </message>
    <message>
        <source>Niveau-Eingänge</source>
        <translation>Level inputs</translation>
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
        <source>Durchfluss-Sensor</source>
        <translation>Flow sensor</translation>
    </message>
    <message>
        <source>Pumpen 1 &amp; 2</source>
        <translation>Pumps 1 &amp; 2</translation>
    </message>
    <message>
        <source>Pumpen 3 &amp; 4</source>
        <translation>Pumps 3 &amp; 4</translation>
    </message>
    <message>
        <source>Mondhelligkeit</source>
        <translation>Moon brightness</translation>
    </message>
    <message>
        <source>Eheim</source>
        <translation>Eheim</translation>
    </message>
</context>
<context>
    <name>CEheimFormView</name>
    <message>
        <source>Es ist ein Eheim-Controller angeschlossen</source>
        <translation>An Eheim controller is connected</translation>
    </message>
    <message>
        <source>Der Eheim-Filter ist diesem Pumpenkanal zugeordnet:</source>
        <translation>The Eheim filter is assigned to this pump channel:</translation>
    </message>
    <message>
        <source>Aktuelle Pumpendaten</source>
        <translation>Current pump data</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>U/min</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>Durchfluss</source>
        <translation>Flow</translation>
    </message>
    <message>
        <source>l/h</source>
        <translation>l/h</translation>
    </message>
    <message>
        <source>Zeit seit letzter Reinigung</source>
        <translation>Time since last cleaning</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Zeit bis zur nächsten Reinigung</source>
        <translation>Time until next cleaning</translation>
    </message>
    <message>
        <source>Stromaufnahme</source>
        <translation>Current draw</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>Motortemperatur</source>
        <translation>Motor temperature</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Firmwareversion: </source>
        <translation>Firmware version: </translation>
    </message>
    <message>
        <source>Die Filterpumpe antwortet nicht. Sie wird alle paar Sekunden wieder gefragt.</source>
        <translation>The filter pump does not respond. It is asked again every few seconds.</translation>
    </message>
    <message>
        <source>Die Eheim-Einstellungen konnten nicht vom Gerät gelesen werden.</source>
        <translation>The Eheim settings could not be read from the device.</translation>
    </message>
</context>
<context>
    <name>CFeedPauseFormView</name>
    <message>
        <source>Futterpausen</source>
        <translation>Feed pauses</translation>
    </message>
    <message>
        <source>Manuell starten oder stoppen</source>
        <translation>Start or stop manually</translation>
    </message>
    <message>
        <source>Wählen Sie eine Futterpause und einen Futterautomat aus und klicken Sie &apos;Verknüpfen&apos;, falls ein Futterautomat eine Futterpause starten soll.</source>
        <translation>Select a feed pause and a feeder and click &apos;Link&apos; if the feeder is to start the feed pause.</translation>
    </message>
    <message>
        <source>Verknüpfen</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Verknüpfung aufheben</source>
        <translation>Unlink</translation>
    </message>
    <message>
        <source>Futterautomaten</source>
        <translation>Feeders</translation>
    </message>
    <message>
        <source>Manuelle Fütterung jetzt starten</source>
        <translation>Start manual feeding now</translation>
    </message>
    <message>
        <source>Kapazität und Füllstand werden als Anzahl Futterportionen angegeben.</source>
        <translation>Capacity and fill level are given as a number of food portions.</translation>
    </message>
    <message>
        <source>Das Status-Symbol zeigt an, ob die Lichtschranke einen leeren Behälter erkennt.</source>
        <translation>The status icon shows whether the light barrier detects an empty container.</translation>
    </message>
    <message>
        <source>Nachfüllen ...</source>
        <translation>Refill ...</translation>
    </message>
    <message>
        <source>Nummerierung ...</source>
        <translation>Numbering ...</translation>
    </message>
    <message>
        <source>Filter aus</source>
        <translation>Filter off</translation>
    </message>
    <message>
        <source>Dauer Futterpause [Min]</source>
        <translation>Feed pause duration [min]</translation>
    </message>
    <message>
        <source>Von Zeitschaltuhr aktiviert</source>
        <translation>Activated by timer</translation>
    </message>
    <message>
        <source>Von Futterautomat aktiviert</source>
        <translation>Activated by feeder</translation>
    </message>
    <message>
        <source>Beschreibung in NRV</source>
        <translation>Description in NRV</translation>
    </message>
    <message>
        <source>Beschreibung in Vantorix</source>
        <translation>Description in Vantorix</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Kapazität</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>Alarmschwelle</source>
        <translation>Alarm threshold</translation>
    </message>
    <message>
        <source>Füllstand</source>
        <translation>Fill level</translation>
    </message>
    <message>
        <source>Futterportionen</source>
        <translation>Feed portions</translation>
    </message>
</context>
<context>
    <name>CFlowSensorsFormView</name>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation>There are no items to show in this view.</translation>
    </message>
    <message>
        <source>Kalibrierung ermitteln ...</source>
        <translation>Determine calibration ...</translation>
    </message>
    <message>
        <source>&amp;Alarm- Abschaltung ...</source>
        <translation>&amp;Alarm switch-off ...</translation>
    </message>
    <message>
        <source>Setzen Sie die Alarmschwelle auf 0 L/h um die Alarmüberwachung abzuschalten.</source>
        <translation>Set the alarm threshold to 0 L/h to switch off alarm monitoring.</translation>
    </message>
    <message>
        <source>Durchfluss-Sensor</source>
        <translation>Flow sensor</translation>
    </message>
    <message>
        <source>Aktueller Durchfluss</source>
        <translation>Current flow</translation>
    </message>
    <message>
        <source>Alarmschwelle</source>
        <translation>Alarm threshold</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Set point</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Nicht aktiv</source>
        <translation>Not active</translation>
    </message>
    <message>
        <source>Anschluss an Niveau-Sensor</source>
        <translation>Connected to level sensor</translation>
    </message>
    <message>
        <source>Beschreibung in Vantorix</source>
        <translation>Description in Vantorix</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>mL/Puls</source>
        <translation>mL/pulse</translation>
    </message>
</context>
<context>
    <name>CLevel513FormView</name>
    <message>
        <source>Einstellungen Niveau-Regelung</source>
        <translation>Level control settings</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten...</source>
        <translation>&amp;Edit...</translation>
    </message>
    <message>
        <source>Regelkreis</source>
        <translation>Control loop</translation>
    </message>
    <message>
        <source>Betriebsmodus</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>Zeitschaltuhr ATO</source>
        <translation>ATO timer</translation>
    </message>
    <message>
        <source>Zeitschaltuhr AWC</source>
        <translation>AWC timer</translation>
    </message>
    <message>
        <source>Max. Schaltdauer</source>
        <translation>Max. on time</translation>
    </message>
    <message>
        <source>Niveau-Eingang</source>
        <translation>Level input</translation>
    </message>
    <message>
        <source>Beschreibung in NRV</source>
        <translation>Description in NRV</translation>
    </message>
    <message>
        <source>Beschreibung in Vantorix</source>
        <translation>Description in Vantorix</translation>
    </message>
    <message>
        <source>Zustände Niveau-Regelung</source>
        <translation>Level control states</translation>
    </message>
    <message>
        <source>Fehler rücks.</source>
        <translation>Reset error</translation>
    </message>
    <message>
        <source>Start Wasserw.</source>
        <translation>Start water change</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Füllen</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Ablassen</source>
        <translation>Drain</translation>
    </message>
    <message>
        <source>Wasserwechsel</source>
        <translation>Water change</translation>
    </message>
    <message>
        <source>Einstellungen und Zustände Niveau-Sensor-Eingänge</source>
        <translation>Settings and states of the level sensor inputs</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Reaktionsdauer</source>
        <translation>Response time</translation>
    </message>
    <message>
        <source>Invers</source>
        <translation>Inverted</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Zustand (direkt)</source>
        <translation>State (direct)</translation>
    </message>
    <message>
        <source>Zustand (verzögert)</source>
        <translation>State (delayed)</translation>
    </message>
    <message>
        <source>Stop Wasserw.</source>
        <translation>Stop water change</translation>
    </message>
    <message>
        <source>Möchten Sie wirklich jetzt einen Wasseraustausch starten?</source>
        <translation>Do you really want to start a water change now?</translation>
    </message>
</context>
<context>
    <name>CMaintenance505FormView</name>
    <message>
        <source>Keine Einträge vorhanden</source>
        <translation>No entries</translation>
    </message>
    <message>
        <source>Betroffene Steckdosen</source>
        <translation>Affected sockets</translation>
    </message>
    <message>
        <source>Zustand</source>
        <translation>State</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>ein</source>
        <translation>on</translation>
    </message>
    <message>
        <source>Betroffene 1-10V-Schn. </source>
        <translation>Affected 1-10V interfaces </translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>LED-Farbkanal</source>
        <translation>LED color channel</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>in Vantorix</source>
        <translation>in Vantorix</translation>
    </message>
    <message>
        <source>in Nerevo</source>
        <translation>in Nerevo</translation>
    </message>
    <message>
        <source>Wartung</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Max. Dauer</source>
        <translation>Max. duration</translation>
    </message>
    <message>
        <source>Wartung aktiv</source>
        <translation>Maintenance active</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>verbleib. Zeit</source>
        <translation>Time left</translation>
    </message>
    <message>
        <source>Stromausfall</source>
        <translation>Power failure</translation>
    </message>
    <message>
        <source>Dieses Wartungsprogramm bei Stromausfall aktivieren</source>
        <translation>Activate this maintenance program on power failure</translation>
    </message>
    <message>
        <source>sofort deaktivieren</source>
        <translation>deactivate immediately</translation>
    </message>
    <message>
        <source>nicht automatisch deaktivieren, nur manuell</source>
        <translation>do not deactivate automatically, only manually</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ausfall</source>
        <translation>Failure</translation>
    </message>
    <message>
        <source>Aktivieren Sie Überw. Stromausfall in &lt;a href=&quot;system&quot;&gt;System&lt;/a&gt;</source>
        <translation>Enable power failure monitoring in &lt;a href=&quot;system&quot;&gt;System&lt;/a&gt;</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Steckdose</source>
        <translation>Socket</translation>
    </message>
    <message>
        <source>1-10V-Schnittstelle</source>
        <translation>1-10V interface</translation>
    </message>
    <message>
        <source>Wartung ist noch aktiv.
Soll sie jetzt wieder abgeschaltet werden?</source>
        <translation>Maintenance is still active.
Switch it off now?</translation>
    </message>
    <message>
        <source>nach bestimmter Zeit oder manuell deaktivieren</source>
        <translation>deactivate after a set time or manually</translation>
    </message>
</context>
<context>
    <name>COneToTenInterfaceFormView</name>
    <message>
        <source>Geräte an 1-10V-Schnittstellen programmieren</source>
        <translation>Program devices on 1-10V interfaces</translation>
    </message>
    <message>
        <source>&amp;VTC ...</source>
        <translation>&amp;VTC ...</translation>
    </message>
    <message>
        <source>&amp;Vantorix-Nocturo (-L) ...</source>
        <translation>&amp;Vantorix-Nocturo (-L) ...</translation>
    </message>
    <message>
        <source>&amp;Kelvra-Nocturo-Driver ...</source>
        <translation>&amp;Kelvra-Nocturo-Driver ...</translation>
    </message>
    <message>
        <source>Dim&amp;vane4Active ...</source>
        <translation>Dim&amp;vane4Active ...</translation>
    </message>
    <message>
        <source>Dim&amp;vane4Passive ...</source>
        <translation>Dim&amp;vane4Passive ...</translation>
    </message>
    <message>
        <source>Dim&amp;vane4 V2 ...</source>
        <translation>Dim&amp;vane4 V2 ...</translation>
    </message>
    <message>
        <source>Diese Version kann dieses Gerät noch nicht programmieren.</source>
        <translation>This version cannot program this device yet.</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>U min.</source>
        <translation>U min.</translation>
    </message>
    <message>
        <source>U max.</source>
        <translation>U max.</translation>
    </message>
    <message>
        <source>Aktuelle Spannung</source>
        <translation>Current voltage</translation>
    </message>
    <message>
        <source>Beschreibung in NRV</source>
        <translation>Description in NRV</translation>
    </message>
</context>
<context>
    <name>CPictureTransfer</name>
    <message>
        <source>Keine gültige Bilddatei!</source>
        <translation>No valid image file!</translation>
    </message>
    <message>
        <source>Die Bilddatei muss 480 x 272 Pixel groß sein!</source>
        <translation>Image file must have dimensions 480 x 272!</translation>
    </message>
    <message>
        <source>Ungültige Bildnummer</source>
        <translation>Illegal Picture ID</translation>
    </message>
</context>
<context>
    <name>CProgLogicFormView</name>
    <message>
        <source>Gatter</source>
        <translation>Gate</translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Beschreibung in NRV</source>
        <translation>Description in NRV</translation>
    </message>
</context>
<context>
    <name>CPump611FormView</name>
    <message>
        <source>Nachtabsenkung der Strömung</source>
        <translation>Night-time flow reduction</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>active</translation>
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
        <source>Programme</source>
        <translation>Programs</translation>
    </message>
    <message>
        <source>Neues Programm</source>
        <translation>New program</translation>
    </message>
    <message>
        <source>Programm bearbeiten</source>
        <translation>Edit program</translation>
    </message>
    <message>
        <source>Programm kopieren</source>
        <translation>Copy program</translation>
    </message>
    <message>
        <source>Programm löschen</source>
        <translation>Delete program</translation>
    </message>
    <message>
        <source>Höhere Priorität</source>
        <translation>Higher priority</translation>
    </message>
    <message>
        <source>Geringere Priorität</source>
        <translation>Lower priority</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>Min. Gez.-Dauer</source>
        <translation>Min. tide duration</translation>
    </message>
    <message>
        <source>Max. Gez.-Dauer</source>
        <translation>Max. tide duration</translation>
    </message>
    <message>
        <source>Pumpenzuordnung</source>
        <translation>Pump assignment</translation>
    </message>
    <message>
        <source>Pumpen in der rechten Tabelle markieren und mit + der aktuellen Gruppe zuordnen.</source>
        <translation>Select pumps in the right-hand table and assign them to the current group with +.</translation>
    </message>
    <message>
        <source>Pumpe zuordnen</source>
        <translation>Assign pump</translation>
    </message>
    <message>
        <source>Pumpe bearbeiten</source>
        <translation>Edit pump</translation>
    </message>
    <message>
        <source>Pumpe entfernen</source>
        <translation>Remove pump</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Pump</translation>
    </message>
    <message>
        <source>Zustand</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>bei Nacht</source>
        <translation>at night</translation>
    </message>
    <message>
        <source>bei Gewitter</source>
        <translation>during thunderstorm</translation>
    </message>
    <message>
        <source>bei Futterpause</source>
        <translation>during feed pause</translation>
    </message>
    <message>
        <source>Zugeordnet zur Gruppe</source>
        <translation>Assigned to group</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Neues Programm bearbeiten</source>
        <translation>Edit new program</translation>
    </message>
    <message>
        <source>Standardprogramm bearbeiten</source>
        <translation>Edit default program</translation>
    </message>
    <message>
        <source>Beschrei­bung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Gezeiten­modus</source>
        <translation>Tide mode</translation>
    </message>
    <message>
        <source>Wellen­intensität</source>
        <translation>Wave intensity</translation>
    </message>
    <message>
        <source>Wellen­muster</source>
        <translation>Wave pattern</translation>
    </message>
    <message>
        <source>Wellen­form</source>
        <translation>Waveform</translation>
    </message>
    <message>
        <source>Min. Wellen­dauer</source>
        <translation>Min. wave duration</translation>
    </message>
    <message>
        <source>Max. Wellen­dauer</source>
        <translation>Max. wave duration</translation>
    </message>
    <message>
        <source>Zuf. Wellen­red.</source>
        <translation>Random wave red.</translation>
    </message>
    <message>
        <source>Beschrei­bung in NRV</source>
        <translation>Description in NRV</translation>
    </message>
    <message>
        <source>Beschrei­bung in Vantorix</source>
        <translation>Description in Vantorix</translation>
    </message>
</context>
<context>
    <name>CRecordListFormView</name>
    <message>
        <source>&amp;Bearbeiten...</source>
        <translation>&amp;Edit...</translation>
    </message>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation>There are no items to show in this view.</translation>
    </message>
</context>
<context>
    <name>CReminderFormView</name>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation>There are no items to show in this view.</translation>
    </message>
    <message>
        <source>Erinnerung</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Beschreibung in NRV</source>
        <translation>Description in NRV</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten...</source>
        <translation>&amp;Edit...</translation>
    </message>
    <message>
        <source>Diese Erinnerung als erledigt markieren?</source>
        <translation>Mark this reminder as done?</translation>
    </message>
</context>
<context>
    <name>CRemoteFormView</name>
    <message>
        <source>Fernbedienung</source>
        <translation>Remote control</translation>
    </message>
    <message>
        <source>Hier können Sie Ihren Vantorix fernbedienen.</source>
        <translation>Here you can operate your Vantorix remotely.</translation>
    </message>
    <message>
        <source>Klicken Sie dazu auf die Tasten im Bild; sie wirken wie die Tasten am Gerät.</source>
        <translation>Click the keys in the picture; they work like the keys on the device.</translation>
    </message>
    <message>
        <source>Die Anzeige zeigt, was das Display des Vantorix gerade zeigt.</source>
        <translation>The display shows what the Vantorix display is showing right now.</translation>
    </message>
</context>
<context>
    <name>CSensorOverviewFormView</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Aktueller Wert</source>
        <translation>Current value</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Set point</translation>
    </message>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation>There are no items to show in this view.</translation>
    </message>
    <message>
        <source>%1 (Sensorindex = %2)</source>
        <translation>%1 (sensor index = %2)</translation>
    </message>
</context>
<context>
    <name>CStirrersFormView</name>
    <message>
        <source>Die Einstellungen der Magnetrührwerke dieses Geräts kann diese Version nicht lesen oder schreiben.</source>
        <translation>This version cannot read or write the magnetic stirrer settings of this device.</translation>
    </message>
    <message>
        <source>Manuelle Betätigung aktivieren</source>
        <translation>Enable manual operation</translation>
    </message>
    <message>
        <source>Magnetrührwerke können mit einer Dosierpumpe oder einem Schaltkanal (nur Vantorix) aktiviert werden, der Index bestimmt, um welche Dosierpumpe bzw. welchen Schaltkanal es genau geht.</source>
        <translation>Magnetic stirrers can be activated by a dosing pump or a switch channel (Vantorix only); the index determines which dosing pump or switch channel it is.</translation>
    </message>
    <message>
        <source>Die Geschwindigkeitseinstellung ist nur für Rührer relevant, welche am Qor Raror 2 (Slave) angeschlossen sind, 15 bedeutet max. Geschwindigkeit.</source>
        <translation>The speed setting matters only for stirrers connected to the Qor Raror 2 (slave); 15 means max. speed.</translation>
    </message>
    <message>
        <source>Dosierpumpe</source>
        <translation>Dosing pump</translation>
    </message>
    <message>
        <source>Schaltkanal</source>
        <translation>Switch channel</translation>
    </message>
    <message>
        <source>Magnetrührwerk</source>
        <translation>Magnetic stirrer</translation>
    </message>
    <message>
        <source>Aktiviert von</source>
        <translation>Activated by</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Vorlaufzeit</source>
        <translation>Lead time</translation>
    </message>
    <message>
        <source>Rührzyklen/Tag</source>
        <translation>Stir cycles/day</translation>
    </message>
    <message>
        <source>Rührdauer</source>
        <translation>Stir duration</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Beschreibung in Vantorix</source>
        <translation>Description in Vantorix</translation>
    </message>
</context>
<context>
    <name>CSwitchPlugFunctions300FormView</name>
    <message>
        <source>Betriebsstundenzähler:</source>
        <translation>Operating hours counter:</translation>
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
        <source>Manuelle Betätigung aktivieren</source>
        <translation>Enable manual operation</translation>
    </message>
    <message>
        <source>Ströme werden nur für Schaltkanäle angezeigt, denen eine QSB-Steckdosenleiste zugeordnet ist.</source>
        <translation>Currents are shown only for switch channels that have a QSB power strip assigned.</translation>
    </message>
    <message>
        <source>Digitale Schaltsteckdosenleisten an S1-S4 angeschlossen (Ausgänge 1 - 24)</source>
        <translation>Digital power strips connected to S1-S4 (outputs 1 - 24)</translation>
    </message>
    <message>
        <source>Digitale Schaltsteckdosenleisten an S5-S8 angeschlossen (Ausgänge 25 - 48)</source>
        <translation>Digital power strips connected to S5-S8 (outputs 25 - 48)</translation>
    </message>
    <message>
        <source>Digitale Steckdosenleiste oder Dosierpumpenstation &amp;programmieren...</source>
        <translation>&amp;Program digital power strip or dosing pump station...</translation>
    </message>
    <message>
        <source>Schaltkanal</source>
        <translation>Switch channel</translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Blackout-Verz.[Min]</source>
        <translation>Blackout delay [min]</translation>
    </message>
    <message>
        <source>Aktueller Strom</source>
        <translation>Current draw</translation>
    </message>
    <message>
        <source>Beschreibung in NRV</source>
        <translation>Description in NRV</translation>
    </message>
    <message>
        <source>Beschreibung in Vantorix</source>
        <translation>Description in Vantorix</translation>
    </message>
    <message>
        <source>Betriebsstundenzähler</source>
        <translation>Operating hours counter</translation>
    </message>
    <message>
        <source>Dieses Modell hat keine digitalen Steckdosenleisten.</source>
        <translation>This model has no digital power strips.</translation>
    </message>
    <message>
        <source>Warnung: Sie möchten %1 auf digitale Kommunikation umstellen. Dies ist nur für digitale Steckdosenleisten bzw. Dosierpumpen notwendig.
Diese Einstellung darf jedoch auf keinen Fall gemacht werden wenn eine konventionelle Steckdosenleiste an %1 angeschlossen ist - diese wird sonst zerstört!
Sind Sie sicher dass Sie jetzt auf digitale Kommunikation umstellen möchten? Dann &quot;Ja&quot; anklicken.</source>
        <translation>Warning: you are about to switch %1 to digital communication. This is needed only for digital power strips or dosing pumps.
Never make this setting while a conventional power strip is connected to %1 - it would be destroyed!
Are you sure you want to switch to digital communication now? If so, click &quot;Yes&quot;.</translation>
    </message>
    <message>
        <source>Möchten Sie wirklich diesen Betriebsstundenzähler zurücksetzen?</source>
        <translation>Do you really want to reset this operating hours counter?</translation>
    </message>
    <message>
        <source>Diese Version kann Steckdosenleisten und Dosierpumpenstationen noch nicht programmieren.</source>
        <translation>This version cannot program power strips and dosing pump stations yet.</translation>
    </message>
</context>
<context>
    <name>CSystemFormView</name>
    <message>
        <source>Eigenschaft</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>&amp;Firmware-Update ...</source>
        <translation>&amp;Firmware update ...</translation>
    </message>
    <message>
        <source>&amp;Konfiguration ...</source>
        <translation>&amp;Configuration ...</translation>
    </message>
    <message>
        <source>LAN ...</source>
        <translation>LAN ...</translation>
    </message>
    <message>
        <source>Webserver ...</source>
        <translation>Web server ...</translation>
    </message>
    <message>
        <source>Dateisystem ...</source>
        <translation>File system ...</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Ports</translation>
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
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Klicken Sie auf die Funktion, um diese zu ändern</source>
        <translation>Click the function to change it</translation>
    </message>
    <message>
        <source>Aktuelle IP-Adresse</source>
        <translation>Current IP address</translation>
    </message>
    <message>
        <source>myQor ID</source>
        <translation>myQor ID</translation>
    </message>
    <message>
        <source>Sicherheitsschlüssel</source>
        <translation>Security key</translation>
    </message>
    <message>
        <source>Für myQor wird die Firmware Version 6.19 oder höher benötigt!</source>
        <translation>myQor needs firmware version 6.19 or later!</translation>
    </message>
    <message>
        <source>myQor ist inaktiv, kein Zugriff über Cloud erlaubt</source>
        <translation>myQor is inactive, no access via the cloud allowed</translation>
    </message>
    <message>
        <source>myQor ist aktiv, nur Lesezugriff (ab Firmware 6.24 unterstützt)</source>
        <translation>myQor is active, read access only (supported from firmware 6.24)</translation>
    </message>
    <message>
        <source>myQor ist aktiv, Vollzugriff Lesen und Schreiben</source>
        <translation>myQor is active, full read and write access</translation>
    </message>
    <message>
        <source>Vantorix Aquatic Bus (QSB)</source>
        <translation>Vantorix Aquatic Bus (QSB)</translation>
    </message>
    <message>
        <source>Geräte zuordnen...</source>
        <translation>Assign devices...</translation>
    </message>
    <message>
        <source>Systemreset</source>
        <translation>System reset</translation>
    </message>
    <message>
        <source>Gruppe:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Stromausfallüberwachung</source>
        <translation>Power failure monitoring</translation>
    </message>
    <message>
        <source>Inaktiv</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Diesen Digitalen Eingang verwenden:</source>
        <translation>Use this digital input:</translation>
    </message>
    <message>
        <source>LineMon-Eingang verwenden</source>
        <translation>Use LineMon input</translation>
    </message>
    <message>
        <source>Aktueller Zustand Strom</source>
        <translation>Current power state</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ausfall</source>
        <translation>Failure</translation>
    </message>
    <message>
        <source>Nach Änderung der QSB-Gruppe wird das QSB System zurückgesetzt. Alle Gerätezuordnungen werden gelöscht und die Verbindung zum Gerät wird geschlossen. Möchten Sie fortfahren?</source>
        <translation>Changing the QSB group resets the QSB system. All device assignments are deleted and the connection to the device is closed. Do you want to continue?</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>QSB-Adresse</source>
        <translation>QSB address</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Erweiterungsslots</source>
        <translation>Expansion slots</translation>
    </message>
    <message>
        <source>Niveau-Eingänge</source>
        <translation>Level inputs</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>1-10V-Schnittstellen</source>
        <translation>1-10V interfaces</translation>
    </message>
    <message>
        <source>Schaltsteckdosenausgänge</source>
        <translation>Socket outputs</translation>
    </message>
    <message>
        <source>QSB-Gerät</source>
        <translation>QSB device</translation>
    </message>
    <message>
        <source>Kelvra Lightbar</source>
        <translation>Kelvra Lightbar</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>DCF</source>
        <translation>DCF</translation>
    </message>
    <message>
        <source>Multifunktion</source>
        <translation>Multifunction</translation>
    </message>
    <message>
        <source>Futterautomat</source>
        <translation>Feeder</translation>
    </message>
    <message>
        <source>Funkuhr</source>
        <translation>Radio clock</translation>
    </message>
    <message>
        <source>Möchten Sie jetzt wirklich den Eingang dieser Karte von pH auf Redox umstellen?
Die entsprechenden pH-Einstellungen werden dann verworfen!</source>
        <translation>Do you really want to switch the input of this card from pH to redox now?
The pH settings of the card will be discarded!</translation>
    </message>
    <message>
        <source>Möchten Sie jetzt wirklich den Eingang dieser Karte von Redox auf pH umstellen?
Die entsprechenden Redox-Einstellungen werden dann verworfen!</source>
        <translation>Do you really want to switch the input of this card from redox to pH now?
The redox settings of the card will be discarded!</translation>
    </message>
    <message>
        <source>Die Karte wurde nicht umgestellt.</source>
        <translation>The card was not switched.</translation>
    </message>
    <message>
        <source>Bitte trennen Sie jetzt die Verbindung und machen Sie Vantorix kurz stromlos, um die Änderung wirksam zu machen!</source>
        <translation>Please disconnect now and briefly cut the power to the Vantorix for the change to take effect!</translation>
    </message>
    <message>
        <source>Systembericht ...</source>
        <translation>System report ...</translation>
    </message>
    <message>
        <source>Systembericht</source>
        <translation>System report</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>CTimers305FormView</name>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation>There are no items to show in this view.</translation>
    </message>
    <message>
        <source>Schaltmodus</source>
        <translation>Switching mode</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Kurzzeit</source>
        <translation>Short-term</translation>
    </message>
    <message>
        <source>Auto. Dosierung</source>
        <translation>Auto. dosing</translation>
    </message>
    <message>
        <source>Manu. Dosierung</source>
        <translation>Manual dosing</translation>
    </message>
    <message>
        <source>Ereignisstart</source>
        <translation>Event start</translation>
    </message>
    <message>
        <source>Zyklisch</source>
        <translation>Cyclic</translation>
    </message>
    <message>
        <source>Füttern</source>
        <translation>Feeding</translation>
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
        <source>im Gerät</source>
        <translation>in the device</translation>
    </message>
    <message>
        <source>Tagemodus</source>
        <translation>Day mode</translation>
    </message>
    <message>
        <source>an speziellen Wochentagen</source>
        <translation>on specific weekdays</translation>
    </message>
    <message>
        <source>in Tage-Intervallen</source>
        <translation>at intervals of days</translation>
    </message>
    <message>
        <source>Wochentag</source>
        <translation>Weekday</translation>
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
        <source>Wiederholung alle</source>
        <translation>Repeat every</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>days</translation>
    </message>
    <message>
        <source>beginnend in</source>
        <translation>starting in</translation>
    </message>
    <message>
        <source>Tagen</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Einstellungen für Dosierung</source>
        <translation>Dosing settings</translation>
    </message>
    <message>
        <source>Durchflussmenge der Pumpe</source>
        <translation>Pump flow rate</translation>
    </message>
    <message>
        <source>mL/Minute</source>
        <translation>mL/minute</translation>
    </message>
    <message>
        <source>Menge pro Dosierung</source>
        <translation>Amount per dose</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Dosierungen pro Tag</source>
        <translation>Doses per day</translation>
    </message>
    <message>
        <source>Die 24-Stunden Grenze wird überschritten
Kontrollieren Sie Startzeit und Dauer aller Schaltpunkte</source>
        <translation>The 24-hour limit is exceeded
Check the start time and duration of all switching points</translation>
    </message>
    <message>
        <source>Es treten Überschneidungen auf.
Die Startzeit eines Schaltpunktes liegt vor dem
Endzeitpunkt des vorhergehenden Schaltpunktes.
Kontrollieren Sie Startzeit und Dauer aller Schaltpunkte.</source>
        <translation>There are overlaps.
The start time of a switching point lies before the
end time of the previous switching point.
Check the start time and duration of all switching points.</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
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
        <source>Dauer</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Menge/Dosierung [mL]</source>
        <translation>Amount/dose [mL]</translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Min. Wartezeit</source>
        <translation>Min. waiting time</translation>
    </message>
    <message>
        <source>Max. Wartezeit</source>
        <translation>Max. waiting time</translation>
    </message>
    <message>
        <source>Futterportionen</source>
        <translation>Feed portions</translation>
    </message>
    <message>
        <source>Einschalten</source>
        <translation>Switch on</translation>
    </message>
    <message>
        <source>Ausschalten</source>
        <translation>Switch off</translation>
    </message>
    <message>
        <source>nach</source>
        <translation>after</translation>
    </message>
</context>
<context>
    <name>CTransferPictureDlg</name>
    <message>
        <source>Übertrage Bild ...</source>
        <translation>Transferring picture ...</translation>
    </message>
    <message>
        <source>Aktuelle Datei</source>
        <translation>Current file</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bilder-Übertragung abbrechen?</source>
        <translation>Cancel the picture transfer?</translation>
    </message>
</context>
<context>
    <name>CVantorix4SensorFormView</name>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nicht aktiv</source>
        <translation>Not active</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Aktiv, außer bei Wasserwechsel</source>
        <translation>Active, except during water change</translation>
    </message>
    <message>
        <source>Zweipunktregler</source>
        <translation>Two-point regulator</translation>
    </message>
    <message>
        <source>Puls/Pause fest</source>
        <translation>Fixed pulse/pause</translation>
    </message>
    <message>
        <source>Puls variabel</source>
        <translation>Variable pulse</translation>
    </message>
    <message>
        <source>Pause variabel</source>
        <translation>Variable pause</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>%1 (stark)</source>
        <translation>%1 (strong)</translation>
    </message>
    <message>
        <source>%1 (mittel)</source>
        <translation>%1 (medium)</translation>
    </message>
    <message>
        <source>%1 (schwach)</source>
        <translation>%1 (weak)</translation>
    </message>
    <message>
        <source>Virtueller Sensor</source>
        <translation>Virtual sensor</translation>
    </message>
    <message>
        <source>Sensor aktiv</source>
        <translation>Sensor active</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>In Nerevo</source>
        <translation>in Nerevo</translation>
    </message>
    <message>
        <source>in Vantorix</source>
        <translation>in Vantorix</translation>
    </message>
    <message>
        <source>Betriebsstundenzähler</source>
        <translation>Operating hours counter</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Rücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Setzen...</source>
        <translation>Set...</translation>
    </message>
    <message>
        <source>Kalibrieren...</source>
        <translation>Calibrate...</translation>
    </message>
    <message>
        <source>Temperatur justieren...</source>
        <translation>Adjust temperature...</translation>
    </message>
    <message>
        <source>Messbereich ändern...</source>
        <translation>Change measuring range...</translation>
    </message>
    <message>
        <source>Problem dig. Temp.-Sensor beheben</source>
        <translation>Fix dig. temp. sensor problem</translation>
    </message>
    <message>
        <source>Anhand der obigen Einstellungen werden folgende Schaltpunkte automatisch berechnet:</source>
        <translation>From the settings above, these switching points are calculated automatically:</translation>
    </message>
    <message>
        <source>Unterer Schaltpunkt</source>
        <translation>Lower switching point</translation>
    </message>
    <message>
        <source>Oberer Schaltpunkt</source>
        <translation>Upper switching point</translation>
    </message>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation>There are no items to show in this view.</translation>
    </message>
    <message>
        <source>Heizung</source>
        <translation>Heating</translation>
    </message>
    <message>
        <source>Bodenheizung</source>
        <translation>Substrate heating</translation>
    </message>
    <message>
        <source>Kühlung</source>
        <translation>Cooling</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Aufwärts regeln (heben)</source>
        <translation>Regulate upwards (raise)</translation>
    </message>
    <message>
        <source>Abwärts regeln (senken)</source>
        <translation>Regulate downwards (lower)</translation>
    </message>
    <message>
        <source>Änderungen in %1 speichern?</source>
        <translation>Save changes to %1?</translation>
    </message>
    <message>
        <source>Möchten Sie wirklich diesen Betriebsstundenzähler zurücksetzen?</source>
        <translation>Do you really want to reset this operating hours counter?</translation>
    </message>
    <message>
        <source>Möchten Sie den Messbereich jetzt wirklich auf Leitwert Seewasser umstellen?
Alle jetzigen Leitwert-Einstellungen werden damit verworfen! Dann &quot;Ja&quot; anklicken.</source>
        <translation>Do you really want to switch the measuring range to seawater conductivity now?
All current conductivity settings will be discarded! If so, click &quot;Yes&quot;.</translation>
    </message>
    <message>
        <source>Möchten Sie den Messbereich jetzt wirklich auf Leitwert Süßwasser umstellen?
Alle jetzigen Leitwert-Einstellungen werden damit verworfen! Dann &quot;Ja&quot; anklicken.</source>
        <translation>Do you really want to switch the measuring range to freshwater conductivity now?
All current conductivity settings will be discarded! If so, click &quot;Yes&quot;.</translation>
    </message>
    <message>
        <source>Diese Funktion NUR ausführen, wenn der angezeigte Wert dieses digitalen (nicht analogen!) T-Sensors nicht korrekt ist! Sonst jetzt NEIN klicken! Sollen jetzt die Kalibrierdaten dieses Sensors überschrieben werden?</source>
        <translation>Run this function ONLY if the value shown for this digital (not analog!) temperature sensor is not correct! Otherwise click NO now! Overwrite the calibration data of this sensor now?</translation>
    </message>
    <message>
        <source>Beckentemp. manuell</source>
        <translation>Manual tank temp.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Salinität manuell</source>
        <translation>Manual salinity</translation>
    </message>
    <message>
        <source>Salinität</source>
        <translation>Salinity</translation>
    </message>
    <message>
        <source>Regelung</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Set point</translation>
    </message>
    <message>
        <source>Kühldifferenz</source>
        <translation>Cooling difference</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Hysteresis</translation>
    </message>
    <message>
        <source>1-10V max. bei Abweichung um</source>
        <translation>1-10V max. at deviation of</translation>
    </message>
    <message>
        <source>Nächtliche Änderung</source>
        <translation>Night-time change</translation>
    </message>
    <message>
        <source>Änderung um</source>
        <translation>Change by</translation>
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
        <source>Regler abschalten</source>
        <translation>Switch off regulator</translation>
    </message>
    <message>
        <source>Max. Abweichung +/-</source>
        <translation>Max. deviation +/-</translation>
    </message>
    <message>
        <source>Sommerschaltung</source>
        <translation>Summer mode</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Temperaturkompensation</source>
        <translation>Temperature compensation</translation>
    </message>
    <message>
        <source>Man. Temperatur</source>
        <translation>Man. temperature</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Kompensation Salinität</source>
        <translation>Salinity compensation</translation>
    </message>
    <message>
        <source>Man. Salinität</source>
        <translation>Man. salinity</translation>
    </message>
    <message>
        <source>Dichte-Offset</source>
        <translation>Density offset</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Betriebsmodus Regler</source>
        <translation>Regulator mode</translation>
    </message>
    <message>
        <source>Regler</source>
        <translation>Regulator</translation>
    </message>
    <message>
        <source>Bei Futterpause aus</source>
        <translation>Off during feed pause</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Pulse</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Kalibrierdaten</source>
        <translation>Calibration data</translation>
    </message>
    <message>
        <source>ADC 1</source>
        <translation>ADC 1</translation>
    </message>
    <message>
        <source>ADC 2</source>
        <translation>ADC 2</translation>
    </message>
    <message>
        <source>Dynamischer Sollwert</source>
        <translation>Dynamic set point</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Aktueller Wert</source>
        <translation>Current value</translation>
    </message>
    <message>
        <source>Signalfilter</source>
        <translation>Signal filter</translation>
    </message>
    <message>
        <source>Sensor-ID</source>
        <translation>Sensor ID</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Diese Einstellung wurde vom Gerät nicht übernommen.</source>
        <translation>The device did not accept this setting.</translation>
    </message>
</context>
<context>
    <name>CVantorix4StartFormView</name>
    <message>
        <source>Modell</source>
        <translation>Model</translation>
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
        <source>Automatische Zeiteinstellung</source>
        <translation>Automatic time setting</translation>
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
        <source>Anzahl der Tage, in denen die Zeitumstellung durchgeführt wird</source>
        <translation>Number of days over which the time change is made</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Tastengeräusch</source>
        <translation>Key sound</translation>
    </message>
    <message>
        <source>Standort</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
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
        <source>Summer</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>Summer aus</source>
        <translation>Buzzer off</translation>
    </message>
    <message>
        <source>Summer immer</source>
        <translation>Buzzer always</translation>
    </message>
    <message>
        <source>Summer zu bestimmten Zeiten</source>
        <translation>Buzzer at set times</translation>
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
        <source>Qor-Logo Beleuchtung</source>
        <translation>Qor logo illumination</translation>
    </message>
    <message>
        <source>(Einstellung für externe QSB-Geräte,  wie z.B. Rovovedav Avi 2, Qor Raror 2 Slave)</source>
        <translation>(Setting for external QSB devices, such as Rovovedav Avi 2, Qor Raror 2 Slave)</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Standard ohne Blinken</source>
        <translation>Standard without flashing</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Konstant blau</source>
        <translation>Constant blue</translation>
    </message>
    <message>
        <source>Konstant rot</source>
        <translation>Constant red</translation>
    </message>
    <message>
        <source>Konstant grün</source>
        <translation>Constant green</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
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
        <source>Französisch</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spanish</translation>
    </message>
</context>
<context>
    <name>CVantorixMiniPumpFormView</name>
    <message>
        <source>Nachtabsenkung der Strömung</source>
        <translation>Night-time flow reduction</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>active</translation>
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
        <source>Modus</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Min. Dauer</source>
        <translation>Min. duration</translation>
    </message>
    <message>
        <source>Max. Dauer</source>
        <translation>Max. duration</translation>
    </message>
    <message>
        <source>keine Wellen</source>
        <translation>no waves</translation>
    </message>
    <message>
        <source>Sinuswellen</source>
        <translation>Sine waves</translation>
    </message>
    <message>
        <source>Rechteckwellen</source>
        <translation>Square waves</translation>
    </message>
    <message>
        <source>Wellen</source>
        <translation>Waves</translation>
    </message>
    <message>
        <source>Min. Wellendauer</source>
        <translation>Min. wave duration</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Max. Wellendauer</source>
        <translation>Max. wave duration</translation>
    </message>
    <message>
        <source>Zufällige Wellenreduzierung</source>
        <translation>Random wave reduction</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Pumpenzuordnung</source>
        <translation>Pump assignment</translation>
    </message>
    <message>
        <source>Derzeit zugeordnete Pumpen.</source>
        <translation>Pumps currently assigned.</translation>
    </message>
    <message>
        <source>Wählen Sie die Pumpen aus die zu der aktuellen Gruppe hinzugefügt werden sollen.</source>
        <translation>Select the pumps to add to the current group.</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten...</source>
        <translation>&amp;Edit...</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Pump</translation>
    </message>
    <message>
        <source>Zustand</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>bei Nacht</source>
        <translation>at night</translation>
    </message>
    <message>
        <source>bei Gewitter</source>
        <translation>during thunderstorm</translation>
    </message>
    <message>
        <source>bei Futterpause</source>
        <translation>during feed pause</translation>
    </message>
    <message>
        <source>Beschreibung in Vantorix</source>
        <translation>Description in Vantorix</translation>
    </message>
    <message>
        <source>Zugeordnet zur Gruppe</source>
        <translation>Assigned to group</translation>
    </message>
</context>
<context>
    <name>CVantorixMiniStartFormView</name>
    <message>
        <source>Modell</source>
        <translation>Model</translation>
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
        <source>Anzahl der Tage, in denen die Zeitumstellung durchgeführt wird</source>
        <translation>Number of days over which the time change is made</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Darstellbare Elemente</source>
        <translation>Elements that can be shown</translation>
    </message>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation>There are no items to show in this view.</translation>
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
        <source>Zeit &amp;&amp; Datum</source>
        <translation>Time &amp;&amp; date</translation>
    </message>
    <message>
        <source>Anzeigendauer</source>
        <translation>Display time</translation>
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
        <source>Summer</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>Summer aus</source>
        <translation>Buzzer off</translation>
    </message>
    <message>
        <source>Summer immer</source>
        <translation>Buzzer always</translation>
    </message>
    <message>
        <source>Summer zu bestimmten Zeiten</source>
        <translation>Buzzer at set times</translation>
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
        <source>Futterpause</source>
        <translation>Feed pause</translation>
    </message>
    <message>
        <source>Filter anhalten</source>
        <translation>Stop filter</translation>
    </message>
    <message>
        <source>Aktiviert von Zeitschaltuhr</source>
        <translation>Activated by timer</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Zeitschaltuhr</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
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
        <source>Französisch</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Illumination</translation>
    </message>
    <message>
        <source>Strömungsgruppe</source>
        <translation>Current group</translation>
    </message>
    <message>
        <source>Mondhelligkeit</source>
        <translation>Moon brightness</translation>
    </message>
</context>
<context>
    <name>CVantorixTouchFormView</name>
    <message>
        <source>Design</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Aktuelles Thema</source>
        <translation>Current theme</translation>
    </message>
    <message>
        <source>Statt Bild diesen einfarbigen Hintergrund:</source>
        <translation>This plain background instead of a picture:</translation>
    </message>
    <message>
        <source>Beeper</source>
        <translation>Beeper</translation>
    </message>
    <message>
        <source>bei Berührung</source>
        <translation>on touch</translation>
    </message>
    <message>
        <source>bei Alarm</source>
        <translation>on alarm</translation>
    </message>
    <message>
        <source>Farben</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Eigene Farben verwenden</source>
        <translation>Use own colors</translation>
    </message>
    <message>
        <source>Schrift Hauptmenü</source>
        <translation>Main menu font</translation>
    </message>
    <message>
        <source>Schrift unter Buttons</source>
        <translation>Font below buttons</translation>
    </message>
    <message>
        <source>Schrift in Buttons</source>
        <translation>Font in buttons</translation>
    </message>
    <message>
        <source>Schrift Diagramm</source>
        <translation>Chart font</translation>
    </message>
    <message>
        <source>Diagrammraster</source>
        <translation>Chart grid</translation>
    </message>
    <message>
        <source>Diagrammkurve</source>
        <translation>Chart curve</translation>
    </message>
    <message>
        <source>Vordergrund Fernbedienung</source>
        <translation>Remote control foreground</translation>
    </message>
    <message>
        <source>Hintergrund Fernbedienung</source>
        <translation>Remote control background</translation>
    </message>
    <message>
        <source>Messwertspeicher</source>
        <translation>Measurement memory</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Gespeicherte Daten</source>
        <translation>Stored data</translation>
    </message>
    <message>
        <source>Messintervall</source>
        <translation>Measurement interval</translation>
    </message>
    <message>
        <source>Eigenschaften des Gerätes</source>
        <translation>Device properties</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Firmwareversion</source>
        <translation>Firmware version</translation>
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
        <source>Sensor Diagramm Bereich (min. Firmware 1.05 erforderlich)</source>
        <translation>Sensor chart range (firmware 1.05 or later required)</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Grafiken hochladen ...</source>
        <translation>Upload pictures ...</translation>
    </message>
    <message>
        <source>Das %1 Maximum muss größer als das Minimum sein!</source>
        <translation>The %1 maximum must be greater than the minimum!</translation>
    </message>
    <message>
        <source>Alle Messdaten in Vantorix Touch jetzt löschen?</source>
        <translation>Delete all measurement data in the Vantorix Touch now?</translation>
    </message>
</context>
</TS>
