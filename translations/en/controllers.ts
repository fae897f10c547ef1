<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CDigitalInputFormView</name>
    <message>
        <source>Digitaler Eingang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung in NRV</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDisplayFormView</name>
    <message>
        <source>Darstellbare Elemente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotierende Anzeige</source>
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
        <source>Zeit &amp;&amp; Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeigendauer</source>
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
        <source>Infotext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosierpumpe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niveau-Eingänge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KH Meterix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ION Meterix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchfluss-Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pumpen 1 &amp; 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pumpen 3 &amp; 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mondhelligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eheim</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEheimFormView</name>
    <message>
        <source>Es ist ein Eheim-Controller angeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Eheim-Filter ist diesem Pumpenkanal zugeordnet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelle Pumpendaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchfluss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit seit letzter Reinigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit bis zur nächsten Reinigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stromaufnahme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motortemperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmwareversion: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Filterpumpe antwortet nicht. Sie wird alle paar Sekunden wieder gefragt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFeedPauseFormView</name>
    <message>
        <source>Futterpausen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manuell starten oder stoppen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie eine Futterpause und einen Futterautomat aus und klicken Sie &apos;Verknüpfen&apos;, falls ein Futterautomat eine Futterpause starten soll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verknüpfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verknüpfung aufheben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Futterautomaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manuelle Fütterung jetzt starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kapazität und Füllstand werden als Anzahl Futterportionen angegeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Status-Symbol zeigt an, ob die Lichtschranke einen leeren Behälter erkennt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachfüllen ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nummerierung ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dauer Futterpause [Min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von Zeitschaltuhr aktiviert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von Futterautomat aktiviert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung in NRV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung in Vantorix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kapazität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarmschwelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Füllstand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Futterportionen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFlowSensorsFormView</name>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalibrierung ermitteln ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alarm- Abschaltung ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setzen Sie die Alarmschwelle auf 0 L/h um die Alarmüberwachung abzuschalten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchfluss-Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktueller Durchfluss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarmschwelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anschluss an Niveau-Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung in Vantorix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mL/Puls</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLevel513FormView</name>
    <message>
        <source>Einstellungen Niveau-Regelung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regelkreis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebsmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitschaltuhr ATO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitschaltuhr AWC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Schaltdauer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niveau-Eingang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung in NRV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung in Vantorix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zustände Niveau-Regelung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler rücks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Wasserw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Füllen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ablassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasserwechsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen und Zustände Niveau-Sensor-Eingänge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reaktionsdauer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zustand (direkt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zustand (verzögert)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Wasserw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie wirklich jetzt einen Wasseraustausch starten?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMaintenance505FormView</name>
    <message>
        <source>Keine Einträge vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betroffene Steckdosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zustand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betroffene 1-10V-Schn. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED-Farbkanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in Vantorix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in Nerevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wartung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Dauer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wartung aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verbleib. Zeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stromausfall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Wartungsprogramm bei Stromausfall aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sofort deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht automatisch deaktivieren, nur manuell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nach bestimmter Zeit oder manuell deaktiveren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausfall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktivieren Sie Überw. Stromausfall in &lt;a href=&quot;system&quot;&gt;System&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steckdose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1-10V-Schnittstelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wartung ist noch aktiv.
Soll sie jetzt wieder abgeschaltet werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COneToTenInterfaceFormView</name>
    <message>
        <source>Geräte an 1-10V-Schnittstellen programmieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;VTC ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vantorix-Nocturo (-L) ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kelvra-Nocturo-Driver ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim&amp;vane4Active ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim&amp;vane4Passive ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim&amp;vane4 V2 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Version kann dieses Gerät noch nicht programmieren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U max.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelle Spannung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung in NRV</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CProgLogicFormView</name>
    <message>
        <source>Gatter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung in NRV</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPump611FormView</name>
    <message>
        <source>Nachtabsenkung der Strömung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktiv</source>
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
        <source>Programme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neues Programm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programm bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programm kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programm löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Höhere Priorität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geringere Priorität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gezeitenmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. Gez.-Dauer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Gez.-Dauer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wellenintensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wellenmuster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wellenform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. Wellendauer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Wellendauer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuf. Wellenred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pumpenzuordnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pumpen in der rechten Tabelle markieren und mit + der aktuellen Gruppe zuordnen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pumpe zuordnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pumpe bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pumpe entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zustand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bei Nacht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bei Gewitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bei Futterpause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung in NRV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung in Vantorix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zugeordnet zur Gruppe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neues Programm bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardprogramm bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRecordListFormView</name>
    <message>
        <source>&amp;Bearbeiten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CReminderFormView</name>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erinnerung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung in NRV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Erinnerung als erledigt markieren?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRemoteFormView</name>
    <message>
        <source>Fernbedienung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier können Sie Ihren Vantorix fernbedienen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klicken Sie dazu auf die Tasten im Bild; sie wirken wie die Tasten am Gerät.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Anzeige zeigt, was das Display des Vantorix gerade zeigt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSensorOverviewFormView</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktueller Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (Sensorindex = %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CStirrersFormView</name>
    <message>
        <source>Die Einstellungen der Magnetrührwerke dieses Geräts kann diese Version nicht lesen oder schreiben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manuelle Betätigung aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnetrührwerke können mit einer Dosierpumpe oder einem Schaltkanal (nur Vantorix) aktiviert werden, der Index bestimmt, um welche Dosierpumpe bzw. welchen Schaltkanal es genau geht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Geschwindigkeitseinstellung ist nur für Rührer relevant, welche am Qor Raror 2 (Slave) angeschlossen sind, 15 bedeutet max. Geschwindigkeit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosierpumpe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schaltkanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnetrührwerk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktiviert von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorlaufzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rührzyklen/Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rührdauer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung in Vantorix</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSwitchPlugFunctions300FormView</name>
    <message>
        <source>Betriebsstundenzähler:</source>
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
        <source>Manuelle Betätigung aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ströme werden nur für Schaltkanäle angezeigt, denen eine QSB-Steckdosenleiste zugeordnet ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digitale Schaltsteckdosenleisten an S1-S4 angeschlossen (Ausgänge 1 - 24)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digitale Schaltsteckdosenleisten an S5-S8 angeschlossen (Ausgänge 25 - 48)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digitale Steckdosenleiste oder Dosierpumpenstation &amp;programmieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Version kann Steckdosenleisten noch nicht programmieren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schaltkanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blackout-Verz.[Min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktueller Strom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung in NRV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung in Vantorix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebsstundenzähler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Modell hat keine digitalen Steckdosenleisten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung: Sie möchten %1 auf digitale Kommunikation umstellen. Dies ist nur für digitale Steckdosenleisten bzw. Dosierpumpen notwendig.
Diese Einstellung darf jedoch auf keinen Fall gemacht werden wenn eine konventionelle Steckdosenleiste an %1 angeschlossen ist - diese wird sonst zerstört!
Sind Sie sicher dass Sie jetzt auf digitale Kommunikation umstellen möchten? Dann &quot;Ja&quot; anklicken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie wirklich diesen Betriebsstundenzähler zurücksetzen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebsstundenzähler setzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jetzt &amp;setzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSystemFormView</name>
    <message>
        <source>System report ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigenschaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Firmware-Update ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Konfiguration ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Webserver ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateisystem ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ports</source>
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
        <source>Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klicken Sie auf die Funktion, um diese zu ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelle IP-Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>myQor ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sicherheitsschlüssel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für myQor wird die Firmware Version 6.19 oder höher benötigt!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>myQor ist inaktiv, kein Zugriff über Cloud erlaubt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>myQor ist aktiv, nur Lesezugriff (ab Firmware 6.24 unterstützt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>myQor ist aktiv, Vollzugriff Lesen und Schreiben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantorix Aquatic Bus (QSB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geräte zuordnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systemreset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stromausfallüberwachung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inaktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diesen Digitalen Eingang verwenden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LineMon-Eingang verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktueller Zustand Strom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausfall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach Änderung der QSB-Gruppe wird das QSB System zurückgesetzt. Alle Gerätezuordnungen werden gelöscht und die Verbindung zum Gerät wird geschlossen. Möchten Sie fortfahren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QSB-Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erweiterungsslots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niveau-Eingänge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1-10V-Schnittstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schaltsteckdosenausgänge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QSB-Gerät</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvra Lightbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DCF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multifunktion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Futterautomat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funkuhr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie jetzt wirklich den Eingang dieser Karte von pH auf Redox umstellen?
Die entsprechenden pH-Einstellungen werden dann verworfen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie jetzt wirklich den Eingang dieser Karte von Redox auf pH umstellen?
Die entsprechenden Redox-Einstellungen werden dann verworfen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Karte wurde nicht umgestellt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte trennen Sie jetzt die Verbindung und machen Sie Vantorix kurz stromlos, um die Änderung wirksam zu machen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Zugriff über myQor kann nicht eingeschaltet werden, solange der Vantorix eine ungültige MAC-Adresse hat. Bitte wenden Sie sich an den Service, um die MAC-Adresse korrigieren zu lassen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTimers305FormView</name>
    <message>
        <source>Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schaltmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurzzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto. Dosierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manu. Dosierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ereignisstart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zyklisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Füttern</source>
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
        <source>im Gerät</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagemodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an speziellen Wochentagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in Tage-Intervallen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wochentag</source>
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
        <source>Wiederholung alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beginnend in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen für Dosierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchflussmenge der Pumpe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mL/Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menge pro Dosierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosierungen pro Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die 24-Stunden Grenze wird überschritten
Kontrollieren Sie Startzeit und Dauer aller Schaltpunkte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es treten Überschneidungen auf.
Die Startzeit eines Schaltpunktes liegt vor dem
Endzeitpunkt des vorhergehenden Schaltpunktes.
Kontrollieren Sie Startzeit und Dauer aller Schaltpunkte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nummer</source>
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
        <source>Dauer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menge/Dosierung [mL]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. Wartezeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Wartezeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Futterportionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nach</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTransferPictureDlg</name>
    <message>
        <source>Übertrage Bild ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelle Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder-Übertragung abbrechen?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVantorix4SensorFormView</name>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktiv, außer bei Wasserwechsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zweipunktregler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puls/Pause fest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puls variabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause variabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (stark)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (mittel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (schwach)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtueller Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Nerevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in Vantorix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebsstundenzähler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setzen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalibrieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur justieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messbereich ändern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem dig. Temp.-Sensor beheben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anhand der obigen Einstellungen werden folgende Schaltpunkte automatisch berechnet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unterer Schaltpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oberer Schaltpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heizung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bodenheizung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kühlung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufwärts regeln (heben)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abwärts regeln (senken)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Änderungen in %1 speichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie wirklich diesen Betriebsstundenzähler zurücksetzen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie den Messbereich jetzt wirklich auf Leitwert Seewasser umstellen?
Alle jetzigen Leitwert-Einstellungen werden damit verworfen! Dann &quot;Ja&quot; anklicken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie den Messbereich jetzt wirklich auf Leitwert Süßwasser umstellen?
Alle jetzigen Leitwert-Einstellungen werden damit verworfen! Dann &quot;Ja&quot; anklicken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Funktion NUR ausführen, wenn der angezeigte Wert dieses digitalen (nicht analogen!) T-Sensors nicht korrekt ist! Sonst jetzt NEIN klicken! Sollen jetzt die Kalibrierdaten dieses Sensors überschrieben werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beckentemp. manuell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salinität manuell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salinität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regelung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kühldifferenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1-10V max. bei Abweichung um</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nächtliche Änderung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Änderung um</source>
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
        <source>Regler abschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Abweichung +/-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sommerschaltung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperaturkompensation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Man. Temperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kompensation Salinität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Man. Salinität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dichte-Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebsmodus Regler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei Futterpause aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalibrierdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamischer Sollwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktueller Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signalfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor-ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Einstellung wurde vom Gerät nicht übernommen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVantorix4StartFormView</name>
    <message>
        <source>Modell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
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
        <source>Automatische Zeiteinstellung</source>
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
        <source>Anzahl der Tage, in denen die Zeitumstellung durchgeführt wird</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tastengeräusch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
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
        <source>Summer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summer aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summer immer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summer zu bestimmten Zeiten</source>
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
        <source>Qor-Logo Beleuchtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Einstellung für externe QSB-Geräte,  wie z.B. Rovovedav Avi 2, Qor Raror 2 Slave)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard ohne Blinken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konstant blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konstant rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konstant grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine</source>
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
        <source>Französisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVantorixMiniPumpFormView</name>
    <message>
        <source>Nachtabsenkung der Strömung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktiv</source>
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
        <source>Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. Dauer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Dauer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Wellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sinuswellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechteckwellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. Wellendauer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Wellendauer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zufällige Wellenreduzierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pumpenzuordnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Derzeit zugeordnete Pumpen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie die Pumpen aus die zu der aktuellen Gruppe hinzugefügt werden sollen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zustand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bei Nacht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bei Gewitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bei Futterpause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung in Vantorix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zugeordnet zur Gruppe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
