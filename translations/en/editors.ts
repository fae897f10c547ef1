<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CAdjustTempDlg</name>
    <message>
        <source>Temperatur justieren</source>
        <translation>Adjust temperature</translation>
    </message>
    <message>
        <source>&amp;Jetzt justieren</source>
        <translation>&amp;Adjust now</translation>
    </message>
    <message>
        <source>Justierung</source>
        <translation>Adjustment</translation>
    </message>
    <message>
        <source>Ich möchte die Anzeige um</source>
        <translation>Shift the display by</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>anheben</source>
        <translation>up</translation>
    </message>
    <message>
        <source>senken</source>
        <translation>down</translation>
    </message>
    <message>
        <source>Die beiden Kalibrierpunkte haben dieselbe Temperatur; die Anzeige kann nicht justiert werden.</source>
        <translation>The two calibration points have the same temperature; the display cannot be adjusted.</translation>
    </message>
    <message>
        <source>Hier können Sie die angezeigte Temperatur justieren.
Achtung: Damit überschreiben Sie die werkseitige Kalibrierung! Sie sollten diese Funktion nur nutzen wenn Sie sicher sind dass die Anzeige tatsächlich abweicht!</source>
        <translation>Here you can adjust the displayed temperature.
Attention: this overwrites the factory calibration! Use this function only if you are sure that the display really deviates!</translation>
    </message>
</context>
<context>
    <name>CCTouchSetup</name>
    <message>
        <source>Kapazitive Tasten</source>
        <translation>Capacitive keys</translation>
    </message>
    <message>
        <source>Diagnose:</source>
        <translation>Diagnostics:</translation>
    </message>
    <message>
        <source>Reset Ansicht</source>
        <translation>Reset view</translation>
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
        <source>Cal</source>
        <translation>Cal</translation>
    </message>
    <message>
        <source>Taste</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Standard-Kalibrierung verwenden</source>
        <translation>Use standard calibration</translation>
    </message>
    <message>
        <source>Eigene Kalibrierung verwenden</source>
        <translation>Use own calibration</translation>
    </message>
    <message>
        <source>Tasten kalibrieren</source>
        <translation>Calibrate keys</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Tasten werden kalibriert.
Tasten jetzt nicht berühren!</source>
        <translation>The keys are being calibrated.
Do not touch the keys now!</translation>
    </message>
    <message>
        <source>Tasten werden kalibriert.
Jede Taste jetzt ca. 2s fest berühren!</source>
        <translation>The keys are being calibrated.
Now touch each key firmly for about 2 s!</translation>
    </message>
    <message>
        <source>Akt. abs.</source>
        <translation>Act abs.</translation>
    </message>
    <message>
        <source>Akt. rel.</source>
        <translation>Act rel.</translation>
    </message>
</context>
<context>
    <name>CCalcFlowCal</name>
    <message>
        <source>Kalibrierung Durchfluss-Sensor ermitteln</source>
        <translation>Determine flow sensor calibration</translation>
    </message>
    <message>
        <source>&amp;Übernehmen</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>Durchfluss-Sensor Modell:</source>
        <translation>Flow sensor model:</translation>
    </message>
    <message>
        <source>Durchfluss-Sensor wird im Bypass betrieben</source>
        <translation>Flow sensor is operated in a bypass</translation>
    </message>
    <message>
        <source>Durch den Bypass fließen</source>
        <translation>The bypass carries</translation>
    </message>
    <message>
        <source>% der gesamten Durchflussmenge</source>
        <translation>% of the total flow</translation>
    </message>
    <message>
        <source>Ermittelter Kalibrierwert:</source>
        <translation>Calculated calibration value:</translation>
    </message>
    <message>
        <source>mL/Puls</source>
        <translation>mL/pulse</translation>
    </message>
    <message>
        <source>Der ermittelte Kalibrierwert muss zwischen 0,1 und 100 mL/Puls liegen.</source>
        <translation>The calculated calibration value must lie between 0.1 and 100 mL/pulse.</translation>
    </message>
</context>
<context>
    <name>CCalcTubeVolume</name>
    <message>
        <source>Schlauchvolumen berechnen</source>
        <translation>Calculate tube volume</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>inch</translation>
    </message>
    <message>
        <source>Innerer Durchmesser:</source>
        <translation>Inner diameter:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Länge:</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>Berechnetes Volumen:</source>
        <translation>Calculated volume:</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
</context>
<context>
    <name>CCalibrationWizard</name>
    <message>
        <source>Kalibrierung</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Starte Kalibrierung ...</source>
        <translation>Start calibration ...</translation>
    </message>
    <message>
        <source>Temperatur der Kalibrierflüssigkeit:</source>
        <translation>Temperature of the calibration fluid:</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Null-Kalibrierung</source>
        <translation>Zero calibration</translation>
    </message>
    <message>
        <source>Luft-Kalibrierung</source>
        <translation>Air calibration</translation>
    </message>
    <message>
        <source>Kalibriertoleranz:</source>
        <translation>Calibration tolerance:</translation>
    </message>
    <message>
        <source>Erhöhen Sie diesen Wert, um auch schwächere Sensoren noch kalibrieren zu können (2 ... 5)</source>
        <translation>Raise this value to be able to calibrate weaker sensors as well (2 ... 5)</translation>
    </message>
    <message>
        <source>Aktueller ADC-Wert:</source>
        <translation>Current ADC value:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Verbleibende Zeit bis Timeout:</source>
        <translation>Time left until timeout:</translation>
    </message>
    <message>
        <source>Fortschritt:</source>
        <translation>Progress:</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kalibrierung Schritt 1:</source>
        <translation>Calibration step 1:</translation>
    </message>
    <message>
        <source>Kalibrierung Schritt 2:</source>
        <translation>Calibration step 2:</translation>
    </message>
    <message>
        <source>Messung bei %1</source>
        <translation>Measuring at %1</translation>
    </message>
    <message>
        <source>fertig!</source>
        <translation>done!</translation>
    </message>
    <message>
        <source>bitte warten ...</source>
        <translation>please wait ...</translation>
    </message>
    <message>
        <source>Die Kalibrierung wurde abgebrochen, weil das Gerät den Befehl nicht angenommen hat.</source>
        <translation>The calibration was cancelled because the device did not accept the command.</translation>
    </message>
    <message>
        <source>Sensor jetzt in Kalibrierflüssigkeit %1 tauchen!</source>
        <translation>Now dip the sensor into calibration fluid %1!</translation>
    </message>
    <message>
        <source>Nullstecker jetzt auf Sensoreingang stecken!</source>
        <translation>Now put the zero plug on the sensor input!</translation>
    </message>
    <message>
        <source>Sensor jetzt in Luft halten!</source>
        <translation>Now hold the sensor in the air!</translation>
    </message>
    <message>
        <source>Sensorstecker jetzt abziehen!</source>
        <translation>Now unplug the sensor!</translation>
    </message>
    <message>
        <source>Sensor über Wasseroberfläche halten!</source>
        <translation>Hold the sensor above the water surface!</translation>
    </message>
    <message>
        <source>Kalibrierung jetzt speichern?</source>
        <translation>Save the calibration now?</translation>
    </message>
</context>
<context>
    <name>CChangeMeasurementRange</name>
    <message>
        <source>Messbereich für Sensoreingang einstellen</source>
        <translation>Set the measuring range of the sensor input</translation>
    </message>
    <message>
        <source>Leitwert Frischwasser</source>
        <translation>Conductivity fresh water</translation>
    </message>
    <message>
        <source>Leitwert Seewasser</source>
        <translation>Conductivity sea water</translation>
    </message>
    <message>
        <source>pH-Wert</source>
        <translation>pH value</translation>
    </message>
    <message>
        <source>Redox</source>
        <translation>Redox</translation>
    </message>
    <message>
        <source>Wenn Sie den Messbereich ändern, werden alle aktuellen Einstellungen für diesen Sensoreingang verworfen, außerdem wird die Verbindung nach dem Speichern getrennt, damit die Änderungen wirksam werden.</source>
        <translation>If you change the measuring range, all current settings of this sensor input are discarded; also, the connection is closed after saving so that the changes take effect.</translation>
    </message>
    <message>
        <source>Ausgegraute Sensortypen können nicht ausgewählt werden, da dieser Sensoreingang diese Typen nicht unterstützt.</source>
        <translation>Greyed-out sensor types cannot be selected because this sensor input does not support them.</translation>
    </message>
</context>
<context>
    <name>CChangeNumberOfDosingUnitInfo</name>
    <message>
        <source>Nummerierung an der Dosiereinheit ändern</source>
        <translation>Change the numbering on the dosing unit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Drücken Sie eine der Tasten auf der Dosiereinheit um die Nummerierung der Pumpen zu ändern.</source>
        <translation>Press one of the keys on the dosing unit to change the numbering of the pumps.</translation>
    </message>
    <message>
        <source>Mit dieser Taste wird der Dosiereinheit die Nummerierung %1 zugeordnet.</source>
        <translation>This key assigns the numbering %1 to the dosing unit.</translation>
    </message>
</context>
<context>
    <name>CChangePW</name>
    <message>
        <source>PIN ändern</source>
        <translation>Change PIN</translation>
    </message>
    <message>
        <source>Alte PIN:</source>
        <translation>Old PIN:</translation>
    </message>
    <message>
        <source>Neue PIN:</source>
        <translation>New PIN:</translation>
    </message>
    <message>
        <source>Bestätigung:</source>
        <translation>Confirmation:</translation>
    </message>
    <message>
        <source>4stelliger Zahlencode. &quot;0000&quot; deaktiviert PIN-Schutz.</source>
        <translation>4-digit number code. &quot;0000&quot; turns PIN protection off.</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Zahl ein.</source>
        <translation>Please enter a number.</translation>
    </message>
    <message>
        <source>Falsche PIN!</source>
        <translation>Wrong PIN!</translation>
    </message>
    <message>
        <source>Die PIN ist ein Zahlencode von 0 bis %1.</source>
        <translation>The PIN is a number code from 0 to %1.</translation>
    </message>
</context>
<context>
    <name>CChangeVXMpHRedoxCond</name>
    <message>
        <source>VXM-pH/Redox-Cond: Karteneingänge einstellen</source>
        <translation>VXM-pH/Redox-Cond: set the card inputs</translation>
    </message>
    <message>
        <source>COND F &amp;&amp; PH: Leitwert Frischwasser + pH-Wert</source>
        <translation>COND F &amp;&amp; PH: conductivity fresh water + pH value</translation>
    </message>
    <message>
        <source>COND S &amp;&amp; PH: Leitwert Seewasser + pH-Wert</source>
        <translation>COND S &amp;&amp; PH: conductivity sea water + pH value</translation>
    </message>
    <message>
        <source>COND F &amp;&amp; REDOX: Leitwert Frischwasser + Redox</source>
        <translation>COND F &amp;&amp; REDOX: conductivity fresh water + redox</translation>
    </message>
    <message>
        <source>COND S &amp;&amp; REDOX: Leitwert Seewasser + Redox</source>
        <translation>COND S &amp;&amp; REDOX: conductivity sea water + redox</translation>
    </message>
</context>
<context>
    <name>CConfigFeeder</name>
    <message>
        <source>Futterautomat konfigurieren</source>
        <translation>Configure feeder</translation>
    </message>
    <message>
        <source>Wählen Sie die Nummer und drücken Sie danach die Taste für die manuelle Fütterung am Futterautomaten.</source>
        <translation>Select the number, then press the manual feeding key on the feeder.</translation>
    </message>
</context>
<context>
    <name>CCurrentPumpGroupParaSet</name>
    <message>
        <source>Zeitschaltuhr</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Schaltkanal</source>
        <translation>Switch channel</translation>
    </message>
    <message>
        <source>Aktivitäten</source>
        <translation>Activities</translation>
    </message>
    <message>
        <source>Keine Strömung</source>
        <translation>No current</translation>
    </message>
    <message>
        <source>Permanent</source>
        <translation>Permanent</translation>
    </message>
    <message>
        <source>Permanent gegenläufig</source>
        <translation>Permanent, opposing</translation>
    </message>
    <message>
        <source>Sequenz 1</source>
        <translation>Sequence 1</translation>
    </message>
    <message>
        <source>Sequenz 2</source>
        <translation>Sequence 2</translation>
    </message>
    <message>
        <source>Brandung 1</source>
        <translation>Surf 1</translation>
    </message>
    <message>
        <source>Brandung 2</source>
        <translation>Surf 2</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Durchfluss-Sensor geregelt</source>
        <translation>Controlled by flow sensor</translation>
    </message>
    <message>
        <source>Keine Wellen</source>
        <translation>No waves</translation>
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
        <source>Anschwellend</source>
        <translation>Swelling</translation>
    </message>
    <message>
        <source>Oszillierend</source>
        <translation>Oscillating</translation>
    </message>
    <message>
        <source>Gleichmäßig</source>
        <translation>Uniform</translation>
    </message>
</context>
<context>
    <name>CEditAlarm</name>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Alarmüberwachung abschalten bei</source>
        <translation>Turn alarm monitoring off during</translation>
    </message>
    <message>
        <source>Wartung</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Futterpause</source>
        <translation>Feed pause</translation>
    </message>
</context>
<context>
    <name>CEditCurrentPump</name>
    <message>
        <source>unbeteiligt</source>
        <translation>not involved</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>auf Minimum</source>
        <translation>at minimum</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Pump</translation>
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
        <source>Pumpe komplett aus bei Inaktivität</source>
        <translation>Pump completely off when inactive</translation>
    </message>
    <message>
        <source>Verhalten bei Fütterung</source>
        <translation>Behaviour when feeding</translation>
    </message>
    <message>
        <source>Reagiert auf Fütterung</source>
        <translation>Reacts to feeding</translation>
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
</context>
<context>
    <name>CEditCurrentPumpGroupParaSet</name>
    <message>
        <source>Einstellungen Strömungsgruppe</source>
        <translation>Current group settings</translation>
    </message>
    <message>
        <source>Diese Einstellungen werden aktiviert:</source>
        <translation>These settings are activated:</translation>
    </message>
    <message>
        <source>Während Zeitintervall</source>
        <translation>During time interval</translation>
    </message>
    <message>
        <source>Durch Zeitschaltuhr</source>
        <translation>By timer</translation>
    </message>
    <message>
        <source>Durch Schaltkanal</source>
        <translation>By switch channel</translation>
    </message>
    <message>
        <source>Durch Aktivitäten</source>
        <translation>By activities</translation>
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
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Wartung</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Futterpause</source>
        <translation>Feed pause</translation>
    </message>
    <message>
        <source>Wasserwechsel</source>
        <translation>Water change</translation>
    </message>
    <message>
        <source>Gewitter</source>
        <translation>Thunderstorm</translation>
    </message>
    <message>
        <source>Stromausfall</source>
        <translation>Power failure</translation>
    </message>
    <message>
        <source>Pumpenaktivierung / Gezeiten</source>
        <translation>Pump activation / tides</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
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
        <source>Durchfluss-Sensor</source>
        <translation>Flow sensor</translation>
    </message>
    <message>
        <source>Wellen / Strömung</source>
        <translation>Waves / current</translation>
    </message>
    <message>
        <source>Wellenform</source>
        <translation>Wave form</translation>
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
        <source>Wellenmuster</source>
        <translation>Wave pattern</translation>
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
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Voreinstellung übernehmen</source>
        <translation>Apply preset</translation>
    </message>
    <message>
        <source>Als Voreinstellung speichern</source>
        <translation>Save as preset</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Delete preset</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Die Voreinstellungen konnten nicht gespeichert werden.</source>
        <translation>The presets could not be saved.</translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Überschreiben</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Pumpenvorgaben (*.json)</source>
        <translation>Pump presets (*.json)</translation>
    </message>
</context>
<context>
    <name>CEditCycle</name>
    <message>
        <source>Zyklus</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>Minimale Wartezeit</source>
        <translation>Minimum waiting time</translation>
    </message>
    <message>
        <source>Maximale Wartezeit</source>
        <translation>Maximum waiting time</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Einschalten nach</source>
        <translation>Switch on after</translation>
    </message>
    <message>
        <source>Ausschalten nach</source>
        <translation>Switch off after</translation>
    </message>
    <message>
        <source>(alle Zeiten zwischen 1 und 65535 Sekunden)</source>
        <translation>(all times between 1 and 65535 seconds)</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</source>
        <translation>Please enter a whole number between %1 and %2.</translation>
    </message>
</context>
<context>
    <name>CEditDigitalInput</name>
    <message>
        <source>Digitaler Eingang</source>
        <translation>Digital input</translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>CEditDimmingPoint</name>
    <message>
        <source>Dimmpunkt</source>
        <translation>Dimming point</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
</context>
<context>
    <name>CEditLevelControl513</name>
    <message>
        <source>Niveau-Regelung</source>
        <translation>Level control</translation>
    </message>
    <message>
        <source>Betriebsmodus</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>Fehler auto. rücksetzen</source>
        <translation>Auto-reset errors</translation>
    </message>
    <message>
        <source>Maximale Schaltdauer</source>
        <translation>Maximum switching duration</translation>
    </message>
    <message>
        <source>Füllstandsregelung (ATO)</source>
        <translation>Auto top-off (ATO)</translation>
    </message>
    <message>
        <source>Immer aktiv</source>
        <translation>Always active</translation>
    </message>
    <message>
        <source>Aktiviert durch Zeitschaltuhr</source>
        <translation>Activated by timer</translation>
    </message>
    <message>
        <source>Automatischer Wasserwechsel (AWC)</source>
        <translation>Automatic water change (AWC)</translation>
    </message>
    <message>
        <source>Verwendete Sensoren für diese Regelung</source>
        <translation>Sensors used for this control</translation>
    </message>
    <message>
        <source>Sensor 2</source>
        <translation>Sensor 2</translation>
    </message>
    <message>
        <source>Sensor 1</source>
        <translation>Sensor 1</translation>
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
</context>
<context>
    <name>CEditMultipleDimmingpoints</name>
    <message>
        <source>Dimmpunkt einstellen</source>
        <translation>Set dimming point</translation>
    </message>
    <message>
        <source>Uhrzeit:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Der Punkt kann nicht gespeichert werden: %1</source>
        <translation>The point cannot be saved: %1</translation>
    </message>
    <message>
        <source>dem Multichannel Setup gehören mehr als 16 Kanäle an, hier lassen sich höchstens 16 bearbeiten.</source>
        <translation>the multichannel setup has more than 16 channels; at most 16 can be edited here.</translation>
    </message>
    <message>
        <source>ein Kanal hat keinen Platz für weitere Punkte.</source>
        <translation>a channel has no room for more points.</translation>
    </message>
    <message>
        <source>nicht jeder Kanal des Multichannel Setups hat diesen Punkt.</source>
        <translation>not every channel of the multichannel setup has this point.</translation>
    </message>
</context>
<context>
    <name>CEditOneToTenVInt</name>
    <message>
        <source>1-10V-Schnittstelle</source>
        <translation>1-10V interface</translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Ausgangssignal</source>
        <translation>Output signal</translation>
    </message>
    <message>
        <source>U min.</source>
        <translation>U min.</translation>
    </message>
    <message>
        <source>U max.</source>
        <translation>U max.</translation>
    </message>
</context>
<context>
    <name>CEditProgLogic</name>
    <message>
        <source>Programmierbare Logik</source>
        <translation>Programmable logic</translation>
    </message>
    <message>
        <source>Ändern...</source>
        <translation>Change...</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation>Function</translation>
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
        <source>Eingang</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Setzen</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Rücksetzen</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>CEditReminder</name>
    <message>
        <source>Erinnerung</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Mehrfacherinnerung</source>
        <translation>Repeating reminder</translation>
    </message>
    <message>
        <source>Erinnerung zeigen in </source>
        <translation>Show reminder in </translation>
    </message>
    <message>
        <source>Tagen</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Nächste Erinnerung ist am</source>
        <translation>Next reminder is on</translation>
    </message>
    <message>
        <source>Erinnerungstext</source>
        <translation>Reminder text</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>CEditSPF</name>
    <message>
        <source>Programmierbare Logik</source>
        <translation>Programmable logic</translation>
    </message>
    <message>
        <source>Schaltkanal</source>
        <translation>Switch channel</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Invertieren</source>
        <translation>Invert</translation>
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
        <source>Schaltverhalten</source>
        <translation>Switching behaviour</translation>
    </message>
    <message>
        <source>Blackout-Verzögerung</source>
        <translation>Blackout delay</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Sonderfunktionen</source>
        <translation>Special functions</translation>
    </message>
    <message>
        <source>Abschalten beim Füttern</source>
        <translation>Switch off when feeding</translation>
    </message>
</context>
<context>
    <name>CEditSeasonalLightingPoint</name>
    <message>
        <source>Saisonale Beleuchtung</source>
        <translation>Seasonal illumination</translation>
    </message>
    <message>
        <source>An diesem Tag eines Jahres</source>
        <translation>On this day of the year</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>soll der Beleuchtungsverlauf wie folgt variiert werden:</source>
        <translation>the illumination profile shall vary as follows:</translation>
    </message>
    <message>
        <source>Dauer des Tages (im Vergleich zum längsten Tag):</source>
        <translation>Length of the day (compared with the longest day):</translation>
    </message>
    <message>
        <source>Helligkeit des Tages (im Vergleich zum längsten Tag):</source>
        <translation>Brightness of the day (compared with the longest day):</translation>
    </message>
</context>
<context>
    <name>CEditSwitchingPoint</name>
    <message>
        <source>Schaltzeit</source>
        <translation>Switching time</translation>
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
        <source>Futterportionen</source>
        <translation>Feed portions</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>CEditTempCal</name>
    <message>
        <source>Temperatur kalibrieren</source>
        <translation>Calibrate temperature</translation>
    </message>
    <message>
        <source>Hiermit können Sie die Kalibrierdaten für den Temperatureingang ändern. Falls es sich um den im Vantorix eingebauten Temperatursensoreingang handelt dann werden die werkseitigen Kalibrierdaten überschrieben!</source>
        <translation>Here you can change the calibration data of the temperature input. If it is the temperature sensor input built into the Vantorix, the factory calibration data are overwritten!</translation>
    </message>
    <message>
        <source>Sie sollten die Kalibrierdaten des im Vantorix fest eingebauten Temperatureingangs nur überschreiben wenn eine neue Rückplatine eingebaut wurde oder nach einem Update von Vantorix Plus II (Plenor) auf Vantorix 3 (Plenor)!</source>
        <translation>Only overwrite the calibration data of the temperature input built into the Vantorix if a new rear board was fitted, or after an upgrade from Vantorix Plus II (Plenor) to Vantorix 3 (Plenor)!</translation>
    </message>
    <message>
        <source>Notieren Sie sich unbedingt die alten Kalibrierdaten um sie eventuell wieder herstellen zu können!</source>
        <translation>Be sure to note down the old calibration data so that you can restore them if needed!</translation>
    </message>
    <message>
        <source>ADC1</source>
        <translation>ADC1</translation>
    </message>
    <message>
        <source>ADC2</source>
        <translation>ADC2</translation>
    </message>
    <message>
        <source>Geben Sie eine positive ganze Zahl ein.</source>
        <translation>Enter a positive whole number.</translation>
    </message>
</context>
<context>
    <name>CEditVorTechMode</name>
    <message>
        <source>VorTech-Modus</source>
        <translation>VorTech mode</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Maximale Geschwindigkeit</source>
        <translation>Maximum speed</translation>
    </message>
    <message>
        <source>Vantorix Pumpenkanal</source>
        <translation>Vantorix pump channel</translation>
    </message>
    <message>
        <source>Master-Pumpe</source>
        <translation>Master pump</translation>
    </message>
    <message>
        <source>Puls-Periode</source>
        <translation>Pulse period</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>End</translation>
    </message>
</context>
<context>
    <name>CLevelControlEntry</name>
    <message>
        <source>Nicht aktiv</source>
        <translation>Not active</translation>
    </message>
    <message>
        <source>Füllstandsregelung</source>
        <translation>Top-off control</translation>
    </message>
    <message>
        <source>Min-Max-Regelung</source>
        <translation>Min-max control</translation>
    </message>
    <message>
        <source>Wasserwechsel</source>
        <translation>Water change</translation>
    </message>
    <message>
        <source>Leckageerkennung</source>
        <translation>Leak detection</translation>
    </message>
    <message>
        <source>Wasserw. &amp; Füllstandsreg.</source>
        <translation>Water change &amp; top-off</translation>
    </message>
    <message>
        <source>Füllstands. mit 2 Sens.</source>
        <translation>Top-off with 2 sensors</translation>
    </message>
    <message>
        <source>Rücklaufpumpe</source>
        <translation>Return pump</translation>
    </message>
    <message>
        <source>keine Aktivität</source>
        <translation>no activity</translation>
    </message>
    <message>
        <source>Wasser ablassen</source>
        <translation>Drain water</translation>
    </message>
    <message>
        <source>Frischwasser zuführen</source>
        <translation>Add fresh water</translation>
    </message>
</context>
<context>
    <name>CPumpPresetList</name>
    <message>
        <source>Die Voreinstellungen konnten nicht gespeichert werden.</source>
        <translation>The presets could not be saved.</translation>
    </message>
</context>
<context>
    <name>CSetOHM</name>
    <message>
        <source>Betriebsstundenzähler setzen</source>
        <translation>Set operating hours counter</translation>
    </message>
    <message>
        <source>Jetzt &amp;setzen</source>
        <translation>&amp;Set now</translation>
    </message>
    <message>
        <source>Bitte neuen Wert eingeben:</source>
        <translation>Please enter the new value:</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Zahl zwischen 0 und %1 ein.</source>
        <translation>Please enter a number between 0 and %1.</translation>
    </message>
</context>
<context>
    <name>CSetPowerBalancingFactors</name>
    <message>
        <source>Ambrivell</source>
        <translation>Ambrivell</translation>
    </message>
    <message>
        <source>Die Leistung der Leuchte wird auf die Farbkanäle verteilt.</source>
        <translation>The power of the light is shared among the color channels.</translation>
    </message>
    <message>
        <source>In der Grundeinstellung erhält jeder Kanal 100 %.</source>
        <translation>By default each channel gets 100 %.</translation>
    </message>
    <message>
        <source>Für die maximale Leistung sollte der Durchschnitt aller Faktoren etwa 100 % betragen.</source>
        <translation>For maximum power, the average of all factors should be about 100 %.</translation>
    </message>
    <message>
        <source>Eine Überlastung der Leuchte ist nicht möglich.</source>
        <translation>The light cannot be overloaded.</translation>
    </message>
    <message>
        <source>&amp;Übernehmen</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Grundeinstellung</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>CShiftIlluminationRun</name>
    <message>
        <source>Beleuchtungsverlauf verschieben</source>
        <translation>Shift illumination profile</translation>
    </message>
    <message>
        <source>Mit dieser Funktion können Sie alle Punkte eines Beleuchtungsverlaufs auf einmal verschieben.</source>
        <translation>With this function you can shift all points of an illumination profile at once.</translation>
    </message>
    <message>
        <source>Um diese Zeit</source>
        <translation>By this time</translation>
    </message>
    <message>
        <source>früher</source>
        <translation>earlier</translation>
    </message>
    <message>
        <source>später</source>
        <translation>later</translation>
    </message>
    <message>
        <source>Jetzt verschieben</source>
        <translation>Shift now</translation>
    </message>
</context>
<context>
    <name>FunctionChooser</name>
    <message>
        <source>Beleuchtung</source>
        <translation>Illumination</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Pump</translation>
    </message>
    <message>
        <source>Variable Beleuchtung</source>
        <translation>Variable illumination</translation>
    </message>
    <message>
        <source>Konstanter Durchfluss</source>
        <translation>Constant flow</translation>
    </message>
    <message>
        <source>Futterautomat</source>
        <translation>Feeder</translation>
    </message>
    <message>
        <source>Immer aus</source>
        <translation>Always off</translation>
    </message>
    <message>
        <source>Reglerausgang</source>
        <translation>Regulator output</translation>
    </message>
    <message>
        <source>Kühlung</source>
        <translation>Cooling</translation>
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
        <source>VTC</source>
        <translation>VTC</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Abwärts regeln (senken)</source>
        <translation>Regulate downwards (lower)</translation>
    </message>
    <message>
        <source>Aufwärts regeln (heben)</source>
        <translation>Regulate upwards (raise)</translation>
    </message>
    <message>
        <source>unbekannt (%1)</source>
        <translation>unknown (%1)</translation>
    </message>
</context>
<context>
    <name>OutputFunctionNames</name>
    <message>
        <source>KH-Wert aufwärts regeln (heben)</source>
        <translation>Control KH upwards (raise)</translation>
    </message>
    <message>
        <source>Kalzium aufwärts regeln (heben)</source>
        <translation>Control calcium upwards (raise)</translation>
    </message>
    <message>
        <source>Magnesium aufwärts regeln (heben)</source>
        <translation>Control magnesium upwards (raise)</translation>
    </message>
    <message>
        <source>Kalium aufwärts regeln (heben)</source>
        <translation>Control potassium upwards (raise)</translation>
    </message>
    <message>
        <source>Natrium aufwärts regeln (heben)</source>
        <translation>Control sodium upwards (raise)</translation>
    </message>
    <message>
        <source>Nitrat aufwärts regeln (heben)</source>
        <translation>Control nitrate upwards (raise)</translation>
    </message>
    <message>
        <source>KH-Wert abwärts regeln (senken)</source>
        <translation>Control KH downwards (lower)</translation>
    </message>
    <message>
        <source>Kalzium abwärts regeln (senken)</source>
        <translation>Control calcium downwards (lower)</translation>
    </message>
    <message>
        <source>Magnesium abwärts regeln (senken)</source>
        <translation>Control magnesium downwards (lower)</translation>
    </message>
    <message>
        <source>Kalium abwärts regeln (senken)</source>
        <translation>Control potassium downwards (lower)</translation>
    </message>
    <message>
        <source>Natrium abwärts regeln (senken)</source>
        <translation>Control sodium downwards (lower)</translation>
    </message>
    <message>
        <source>Nitrat abwärts regeln (senken)</source>
        <translation>Control nitrate downwards (lower)</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>NAND</source>
        <translation>NAND</translation>
    </message>
    <message>
        <source>NOR</source>
        <translation>NOR</translation>
    </message>
    <message>
        <source>NOT</source>
        <translation>NOT</translation>
    </message>
    <message>
        <source>Gleich</source>
        <translation>Equal</translation>
    </message>
    <message>
        <source>Ungleich</source>
        <translation>Not equal</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Pulse</translation>
    </message>
    <message>
        <source>Verzögert ein</source>
        <translation>Delayed on</translation>
    </message>
    <message>
        <source>Verzögert aus</source>
        <translation>Delayed off</translation>
    </message>
    <message>
        <source>Zyklisch</source>
        <translation>Cyclic</translation>
    </message>
    <message>
        <source>SR-Flipflop</source>
        <translation>SR flip-flop</translation>
    </message>
    <message>
        <source>XOR</source>
        <translation>XOR</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Illumination</translation>
    </message>
    <message>
        <source>Zeitschaltuhr</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Wasser füllen</source>
        <translation>Fill water</translation>
    </message>
    <message>
        <source>Strömungspumpe</source>
        <translation>Current pump</translation>
    </message>
    <message>
        <source>Wasser ablassen</source>
        <translation>Drain water</translation>
    </message>
    <message>
        <source>Programmierbare Logik</source>
        <translation>Programmable logic</translation>
    </message>
    <message>
        <source>Variable Beleuchtung</source>
        <translation>Variable illumination</translation>
    </message>
    <message>
        <source>Digitaler Eingang</source>
        <translation>Digital input</translation>
    </message>
    <message>
        <source>Wartung</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Wasser füllen (nur Wasserw.)</source>
        <translation>Fill water (water change only)</translation>
    </message>
    <message>
        <source>Wasser füllen (nur Füllst.)</source>
        <translation>Fill water (top-off only)</translation>
    </message>
    <message>
        <source>Dosierpumpe</source>
        <translation>Dosing pump</translation>
    </message>
    <message>
        <source>Automatischer Wasserwechsel</source>
        <translation>Automatic water change</translation>
    </message>
    <message>
        <source>Magnetrührwerk</source>
        <translation>Magnetic stirrer</translation>
    </message>
    <message>
        <source>Durchfluss-Sensor Alarm</source>
        <translation>Flow sensor alarm</translation>
    </message>
    <message>
        <source>Regentag</source>
        <translation>Rainy day</translation>
    </message>
    <message>
        <source>Gewitter</source>
        <translation>Thunderstorm</translation>
    </message>
    <message>
        <source>Summen-Alarm</source>
        <translation>Collective alarm</translation>
    </message>
    <message>
        <source>Immer an</source>
        <translation>Always on</translation>
    </message>
    <message>
        <source>Immer aus</source>
        <translation>Always off</translation>
    </message>
    <message>
        <source>Donner</source>
        <translation>Thunder</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Kühlung</source>
        <translation>Cooling</translation>
    </message>
    <message>
        <source>Abwärts regeln (senken)</source>
        <translation>Regulate downwards (lower)</translation>
    </message>
    <message>
        <source>Heizung</source>
        <translation>Heating</translation>
    </message>
    <message>
        <source>Aufwärts regeln (heben)</source>
        <translation>Regulate upwards (raise)</translation>
    </message>
    <message>
        <source>Bodenheizung</source>
        <translation>Substrate heating</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>VTC</source>
        <translation>VTC</translation>
    </message>
    <message>
        <source>Invers</source>
        <translation>Inverted</translation>
    </message>
    <message>
        <source>Reglerausgang</source>
        <translation>Regulator output</translation>
    </message>
    <message>
        <source>Konstanter Durchfluss</source>
        <translation>Constant flow</translation>
    </message>
    <message>
        <source>Futterautomat</source>
        <translation>Feeder</translation>
    </message>
    <message>
        <source>Wasserwechsel</source>
        <translation>Water change</translation>
    </message>
    <message>
        <source>Futterpause</source>
        <translation>Feed pause</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>VorTechMode</name>
    <message>
        <source>Konstante Geschwindigkeit</source>
        <translation>Constant speed</translation>
    </message>
    <message>
        <source>Riffscheitel-Zufall</source>
        <translation>Reef crest random</translation>
    </message>
    <message>
        <source>Lagunen-Zufall</source>
        <translation>Lagoon random</translation>
    </message>
    <message>
        <source>Kurz-Puls</source>
        <translation>Short pulse</translation>
    </message>
    <message>
        <source>Lang-Puls</source>
        <translation>Long pulse</translation>
    </message>
    <message>
        <source>Füttern</source>
        <translation>Feeding</translation>
    </message>
    <message>
        <source>Gezeiten-Anschwell (nur EcoSmart)</source>
        <translation>Tidal swell (EcoSmart only)</translation>
    </message>
    <message>
        <source>Nährstoff-Transport (nur EcoSmart)</source>
        <translation>Nutrient transport (EcoSmart only)</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Synchron Slave</source>
        <translation>Synchronous slave</translation>
    </message>
    <message>
        <source>Anti-sync. Slave</source>
        <translation>Anti-sync. slave</translation>
    </message>
    <message>
        <source>Rückwarts Slave (nur EcoSmart)</source>
        <translation>Reverse slave (EcoSmart only)</translation>
    </message>
    <message>
        <source>Vantorix gesteuert</source>
        <translation>Controlled by Vantorix</translation>
    </message>
</context>
<context>
    <name>sensors</name>
    <message>
        <source>Das Gerät hat die Änderung abgelehnt.</source>
        <translation>The device rejected the change.</translation>
    </message>
</context>
</TS>
