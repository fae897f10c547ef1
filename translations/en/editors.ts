<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CAdjustTempDlg</name>
    <message>
        <source>Temperatur justieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Jetzt justieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier können Sie die angezeigte Temperatur justieren.\nAchtung: Damit überschreiben Sie die werkseitige Kalibrierung! Sie sollten diese Funktion nur nutzen wenn Sie sicher sind dass die Anzeige tatsächlich abweicht!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ich möchte die Anzeige um</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>anheben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>senken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die beiden Kalibrierpunkte haben dieselbe Temperatur; die Anzeige kann nicht justiert werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCTouchSetup</name>
    <message>
        <source>Kapazitive Tasten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnose:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Ansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Act abs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Act rel.</source>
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
        <source>Cal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard-Kalibrierung verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigene Kalibrierung verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasten kalibrieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasten werden kalibriert.
Tasten jetzt nicht berühren!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasten werden kalibriert.
Jede Taste jetzt ca. 2s fest berühren!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCalcFlowCal</name>
    <message>
        <source>Kalibrierung Durchfluss-Sensor ermitteln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchfluss-Sensor Modell:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchfluss-Sensor wird im Bypass betrieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durch den Bypass fließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% der gesamten Durchflussmenge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ermittelter Kalibrierwert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mL/Puls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der ermittelte Kalibrierwert muss zwischen 0,1 und 100 mL/Puls liegen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCalcTubeVolume</name>
    <message>
        <source>Schlauchvolumen berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Innerer Durchmesser:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnetes Volumen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCalibrationWizard</name>
    <message>
        <source>Kalibrierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starte Kalibrierung ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur der Kalibrierflüssigkeit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Null-Kalibrierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luft-Kalibrierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalibriertoleranz:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erhöhen Sie diesen Wert, um auch schwächere Sensoren noch kalibrieren zu können (2 ... 5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktueller ADC-Wert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbleibende Zeit bis Timeout:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortschritt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalibrierung Schritt 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalibrierung Schritt 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messung bei %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fertig!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bitte warten ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Kalibrierung wurde abgebrochen, weil das Gerät den Befehl nicht angenommen hat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor jetzt in Kalibrierflüssigkeit %1 tauchen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nullstecker jetzt auf Sensoreingang stecken!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor jetzt in Luft halten!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensorstecker jetzt abziehen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor über Wasseroberfläche halten!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalibrierung jetzt speichern?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CChangeMeasurementRange</name>
    <message>
        <source>Messbereich für Sensoreingang einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leitwert Frischwasser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leitwert Seewasser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH-Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wenn Sie den Messbereich ändern, werden alle aktuellen Einstellungen für diesen Sensoreingang verworfen, außerdem wird die Verbindung nach dem Speichern getrennt, damit die Änderungen wirksam werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgegraute Sensortypen können nicht ausgewählt werden, da dieser Sensoreingang diese Typen nicht unterstützt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CChangeNumberOfDosingUnitInfo</name>
    <message>
        <source>Nummerierung an der Dosiereinheit ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drücken Sie eine der Tasten auf der Dosiereinheit um die Nummerierung der Pumpen zu ändern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit dieser Taste wird der Dosiereinheit die Nummerierung %1 zugeordnet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CChangePW</name>
    <message>
        <source>PIN ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alte PIN:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue PIN:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestätigung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4stelliger Zahlencode. &quot;0000&quot; deaktiviert PIN-Schutz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Zahl ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falsche PIN!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die PIN ist ein Zahlencode von 0 bis %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CChangeVXMpHRedoxCond</name>
    <message>
        <source>VXM-pH/Redox-Cond: Karteneingänge einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COND F &amp;&amp; PH: Leitwert Frischwasser + pH-Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COND S &amp;&amp; PH: Leitwert Seewasser + pH-Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COND F &amp;&amp; REDOX: Leitwert Frischwasser + Redox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COND S &amp;&amp; REDOX: Leitwert Seewasser + Redox</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CConfigFeeder</name>
    <message>
        <source>Futterautomat konfigurieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie die Nummer und drücken Sie danach die Taste für die manuelle Fütterung am Futterautomaten.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCurrentPumpGroupParaSet</name>
    <message>
        <source>Zeitschaltuhr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schaltkanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktivitäten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Strömung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permanent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permanent gegenläufig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequenz 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequenz 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brandung 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brandung 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchfluss-Sensor geregelt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Wellen</source>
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
        <source>Anschwellend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oszillierend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gleichmäßig</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEditAlarm</name>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarmüberwachung abschalten bei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wartung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Futterpause</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEditCurrentPump</name>
    <message>
        <source>unbeteiligt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auf Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pumpe</source>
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
        <source>Pumpe komplett aus bei Inaktivität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verhalten bei Fütterung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reagiert auf Fütterung</source>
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
</context>
<context>
    <name>CEditCurrentPumpGroupParaSet</name>
    <message>
        <source>Einstellungen Strömungsgruppe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Einstellungen werden aktiviert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Während Zeitintervall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durch Zeitschaltuhr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durch Schaltkanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durch Aktivitäten</source>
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
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wartung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Futterpause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasserwechsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stromausfall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pumpenaktivierung / Gezeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung</source>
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
        <source>Durchfluss-Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wellen / Strömung</source>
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
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Wellendauer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wellenmuster</source>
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
        <source>Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellung übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als Voreinstellung speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pump presets (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Voreinstellungen konnten nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEditCycle</name>
    <message>
        <source>Zyklus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimale Wartezeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximale Wartezeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einschalten nach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausschalten nach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(alle Zeiten zwischen 1 und 65535 Sekunden)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEditDigitalInput</name>
    <message>
        <source>Digitaler Eingang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEditDimmingPoint</name>
    <message>
        <source>Dimmpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEditLevelControl513</name>
    <message>
        <source>Niveau-Regelung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebsmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler auto. rücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximale Schaltdauer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Füllstandsregelung (ATO)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immer aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktiviert durch Zeitschaltuhr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatischer Wasserwechsel (AWC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwendete Sensoren für diese Regelung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor 1</source>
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
</context>
<context>
    <name>CEditMultipleDimmingpoints</name>
    <message>
        <source>Dimmpunkt einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uhrzeit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Punkt kann nicht gespeichert werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dem Multichannel Setup gehören mehr als 16 Kanäle an, hier lassen sich höchstens 16 bearbeiten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ein Kanal hat keinen Platz für weitere Punkte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht jeder Kanal des Multichannel Setups hat diesen Punkt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEditOneToTenVInt</name>
    <message>
        <source>1-10V-Schnittstelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgangssignal</source>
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
</context>
<context>
    <name>CEditProgLogic</name>
    <message>
        <source>Programmierbare Logik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ändern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funktion</source>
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
        <source>Eingang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEditReminder</name>
    <message>
        <source>Erinnerung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mehrfacherinnerung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erinnerung zeigen in </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nächste Erinnerung ist am</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erinnerungstext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEditSPF</name>
    <message>
        <source>Programmierbare Logik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schaltkanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invertieren</source>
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
        <source>Schaltverhalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blackout-Verzögerung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonderfunktionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abschalten beim Füttern</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEditSeasonalLightingPoint</name>
    <message>
        <source>Saisonale Beleuchtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An diesem Tag eines Jahres</source>
        <translation type="unfinished"></translation>
    </message>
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
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>soll der Beleuchtungsverlauf wie folgt variiert werden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dauer des Tages (im Vergleich zum längsten Tag):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit des Tages (im Vergleich zum längsten Tag):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEditSwitchingPoint</name>
    <message>
        <source>Schaltzeit</source>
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
        <source>Futterportionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEditTempCal</name>
    <message>
        <source>Temperatur kalibrieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hiermit können Sie die Kalibrierdaten für den Temperatureingang ändern. Falls es sich um den im Vantorix eingebauten Temperatursensoreingang handelt dann werden die werkseitigen Kalibrierdaten überschrieben!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie sollten die Kalibrierdaten des im Vantorix fest eingebauten Temperatureingangs nur überschreiben wenn eine neue Rückplatine eingebaut wurde oder nach einem Update von Vantorix Plus II (Plenor) auf Vantorix 3 (Plenor)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notieren Sie sich unbedingt die alten Kalibrierdaten um sie eventuell wieder herstellen zu können!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEditVorTechMode</name>
    <message>
        <source>VorTech-Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximale Geschwindigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantorix Pumpenkanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master-Pumpe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puls-Periode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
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
</context>
<context>
    <name>CLevelControlEntry</name>
    <message>
        <source>Nicht aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Füllstandsregelung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min-Max-Regelung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasserwechsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leckageerkennung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasserw. &amp; Füllstandsreg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Füllstands. mit 2 Sens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rücklaufpumpe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Aktivität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasser ablassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frischwasser zuführen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPumpPresetList</name>
    <message>
        <source>Die Voreinstellungen konnten nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSetOHM</name>
    <message>
        <source>Betriebsstundenzähler setzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jetzt &amp;setzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte neuen Wert eingeben:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Zahl zwischen 0 und %1 ein.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSetPowerBalancingFactors</name>
    <message>
        <source>Ambrivell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Leistung der Leuchte wird auf die Farbkanäle verteilt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In der Grundeinstellung erhält jeder Kanal 100 %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für die maximale Leistung sollte der Durchschnitt aller Faktoren etwa 100 % betragen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Überlastung der Leuchte ist nicht möglich.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grundeinstellung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CShiftIlluminationRun</name>
    <message>
        <source>Beleuchtungsverlauf verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit dieser Funktion können Sie alle Punkte eines Beleuchtungsverlaufs auf einmal verschieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Um diese Zeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>früher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>später</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jetzt verschieben</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FunctionChooser</name>
    <message>
        <source>Beleuchtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable Beleuchtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konstanter Durchfluss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Futterautomat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputFunctionNames</name>
    <message>
        <source>KH-Wert aufwärts regeln (heben)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalzium aufwärts regeln (heben)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnesium aufwärts regeln (heben)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalium aufwärts regeln (heben)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natrium aufwärts regeln (heben)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nitrat aufwärts regeln (heben)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KH-Wert abwärts regeln (senken)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalzium abwärts regeln (senken)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnesium abwärts regeln (senken)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalium abwärts regeln (senken)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natrium abwärts regeln (senken)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nitrat abwärts regeln (senken)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzögert ein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzögert aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zyklisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SR-Flipflop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XOR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VorTechMode</name>
    <message>
        <source>Konstante Geschwindigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riffscheitel-Zufall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lagunen-Zufall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurz-Puls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lang-Puls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Füttern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gezeiten-Anschwell (nur EcoSmart)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nährstoff-Transport (nur EcoSmart)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchron Slave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anti-sync. Slave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückwarts Slave (nur EcoSmart)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantorix gesteuert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sensors</name>
    <message>
        <source>Das Gerät hat die Änderung abgelehnt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>switching</name>
    <message>
        <source>Immer aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reglerausgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kühlung</source>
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
        <source>VTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abwärts regeln (senken)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufwärts regeln (heben)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitschaltuhr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasser füllen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strömungspumpe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasser ablassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmierbare Logik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable Beleuchtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digitaler Eingang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wartung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasser füllen (nur Wasserw.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasser füllen (nur Füllst.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosierpumpe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatischer Wasserwechsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnetrührwerk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchfluss-Sensor Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regentag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summen-Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immer an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konstanter Durchfluss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Futterautomat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasserwechsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Futterpause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>switching::CFunctionChooser</name>
    <message>
        <source>unbekannt (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
