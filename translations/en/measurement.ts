<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CDynamicNominalValue</name>
    <message>
        <source>Quelle für dynamischen Sollwert</source>
        <translation>Source of the dynamic set point</translation>
    </message>
    <message>
        <source>keine (inaktiv)</source>
        <translation>none (inactive)</translation>
    </message>
    <message>
        <source>Istwert eines Sensors</source>
        <translation>Actual value of a sensor</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Webservice (z.B. Satellit)</source>
        <translation>Web service (e.g. satellite)</translation>
    </message>
    <message>
        <source>Sensortyp</source>
        <translation>Sensor type</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Datei bearbeiten...</source>
        <translation>Edit file...</translation>
    </message>
    <message>
        <source>Jahr im Datum ignorieren</source>
        <translation>Ignore the year in the date</translation>
    </message>
    <message>
        <source>Quellsensor</source>
        <translation>Source sensor</translation>
    </message>
    <message>
        <source>kommt aus QSB-Gruppe</source>
        <translation>comes from QSB group</translation>
    </message>
    <message>
        <source>hat in der Gruppe den Sensorindex</source>
        <translation>has the sensor index in the group</translation>
    </message>
    <message>
        <source>Dieser dynamische Sollwert kann mit diesem Gerät nicht eingestellt werden.</source>
        <translation>This dynamic set point cannot be set on this device.</translation>
    </message>
    <message>
        <source>Achtung! Dateiname ungültig, bitte ändern Sie den Dateinamen.</source>
        <translation>Attention! Invalid file name, please change the file name.</translation>
    </message>
</context>
<context>
    <name>CEditFileDynamicNominalValue</name>
    <message>
        <source>Datei Bearbeiten</source>
        <translation>Edit File</translation>
    </message>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation>There are no items to show in this view.</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>&amp;Alles löschen</source>
        <translation>Delete &amp;all</translation>
    </message>
    <message>
        <source>Achtung! Die Datei enthält Werte eines anderen Sensortyps. Die Datei wird überschrieben und die zuvor gespeicherten Werte gehen verloren! Möchten Sie Fortfahren?</source>
        <translation>Attention! The file holds values of another sensor type. The file will be overwritten and the values stored before will be lost! Do you want to continue?</translation>
    </message>
    <message>
        <source>Achtung! Beim Lesen der Datei ist ein Fehler aufgetreten.</source>
        <translation>Attention! An error occurred while reading the file.</translation>
    </message>
    <message>
        <source>Achtung! Dateiname ungültig, bitte ändern Sie den Dateinamen.</source>
        <translation>Attention! Invalid file name, please change the file name.</translation>
    </message>
    <message>
        <source>Sind Sie sicher das Sie alle Datensätze löschen wollen?</source>
        <translation>Are you sure you want to delete all records?</translation>
    </message>
    <message>
        <source>Achtung! Es ist ein Fehler beim Importieren aufgetaucht.</source>
        <translation>Attention! An error occurred while importing.</translation>
    </message>
    <message>
        <source>CSV Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei!</source>
        <translation>Error opening the file!</translation>
    </message>
    <message>
        <source>Achtung! Beim Schreiben in die Datei ist ein Fehler aufgetreten.</source>
        <translation>Attention! An error occurred while writing to the file.</translation>
    </message>
    <message>
        <source>Datei an den Vantorix senden? Dateien mit dem selben Namen werden überschrieben!</source>
        <translation>Send the file to the Vantorix? Files with the same name will be overwritten!</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Set point</translation>
    </message>
    <message>
        <source>Zeile bearbeiten</source>
        <translation>Edit row</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Ungültige Eingabe in der Tabelle: die Zeile bleibt unverändert.</source>
        <translation>Invalid input in the table: the row stays unchanged.</translation>
    </message>
</context>
<context>
    <name>CMeasDataFormView</name>
    <message>
        <source>Diagramme niedriger</source>
        <translation>Shorter charts</translation>
    </message>
    <message>
        <source>Diagramme höher</source>
        <translation>Taller charts</translation>
    </message>
    <message>
        <source>Höhe der Diagramme</source>
        <translation>Chart height</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation>There are no items to show in this view.</translation>
    </message>
    <message>
        <source>&amp;Drucken...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Die angezeigten Diagramme drucken</source>
        <translation>Print the charts shown</translation>
    </message>
    <message>
        <source>Messdaten</source>
        <translation>Measurement data</translation>
    </message>
    <message>
        <source>Textdateien (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei!</source>
        <translation>Error opening the file!</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Messwertedatei!</source>
        <translation>Error reading the measurement file!</translation>
    </message>
    <message>
        <source>Der Drucker kann nicht verwendet werden.</source>
        <translation>The printer cannot be used.</translation>
    </message>
</context>
<context>
    <name>CMeasurementFormView</name>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>&amp;Grafisch darstellen...</source>
        <translation>Show as &amp;chart...</translation>
    </message>
    <message>
        <source>Max. Speichergröße</source>
        <translation>Max. memory size</translation>
    </message>
    <message>
        <source>Letzte Messung</source>
        <translation>Last measurement</translation>
    </message>
    <message>
        <source>Neue (noch nicht abgeholte) Daten</source>
        <translation>New (not yet fetched) data</translation>
    </message>
    <message>
        <source>Achtung: Wenn Sie eine Änderung an den Einstellungen der Messwerterfassung vornehmen
werden alle derzeit im Vantorix gespeicherten Messwerte gelöscht!
Möchten Sie trotzdem Änderungen vornehmen?</source>
        <translation>Attention: if you change the settings of the measurement recording,
all readings now stored in the Vantorix will be deleted!
Do you want to make the changes anyway?</translation>
    </message>
    <message>
        <source>Achtung: Bestehende Datei passt nicht zu den anzuhängenden Daten! Vorgang wird abgebrochen!</source>
        <translation>Attention: the existing file does not match the data to be appended! The operation is cancelled!</translation>
    </message>
    <message>
        <source>Ungültige Daten im Messwertspeicher! Vorgang wird abgebrochen!</source>
        <translation>Invalid data in the measurement memory! The operation is cancelled!</translation>
    </message>
    <message>
        <source>Datei konnte nicht geöffnet werden!</source>
        <translation>The file could not be opened!</translation>
    </message>
</context>
<context>
    <name>CMeasurementMemory</name>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Achtung: Bestehende Datei passt nicht zu den anzuhängenden Daten! Vorgang wird abgebrochen!</source>
        <translation>Attention: the existing file does not match the data to be appended! The operation is cancelled!</translation>
    </message>
    <message>
        <source>Dosierpumpe</source>
        <translation>Dosing pump</translation>
    </message>
    <message>
        <source>Datei konnte nicht geöffnet werden!</source>
        <translation>The file could not be opened!</translation>
    </message>
</context>
<context>
    <name>CMeasurementMemoryFormView</name>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation>There are no items to show in this view.</translation>
    </message>
    <message>
        <source>Zu speichernde Werte</source>
        <translation>Values to store</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Messintervall</source>
        <translation>Measurement interval</translation>
    </message>
    <message>
        <source>Messwertspeicher</source>
        <translation>Measurement memory</translation>
    </message>
    <message>
        <source>&amp;Auslesen &amp;&amp; speichern</source>
        <translation>&amp;Read out &amp;&amp; save</translation>
    </message>
    <message>
        <source>Alle &amp;löschen</source>
        <translation>Delete &amp;all</translation>
    </message>
    <message>
        <source>Speicherbelegung</source>
        <translation>Memory usage</translation>
    </message>
    <message>
        <source>Textdateien (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>Möchten Sie die Messdaten jetzt gleich anzeigen?</source>
        <translation>Do you want to view the measurement data now?</translation>
    </message>
    <message>
        <source>Die Datei besteht schon. Möchten Sie die Daten an diese Datei anhängen (JA) oder die Datei überschreiben, der alte Dateiinhalt geht dann verloren (NEIN)?</source>
        <translation>The file already exists. Do you want to append the data to this file (YES) or overwrite the file, losing its old content (NO)?</translation>
    </message>
    <message>
        <source>Datei konnte nicht geöffnet werden!</source>
        <translation>The file could not be opened!</translation>
    </message>
    <message>
        <source>Messdaten</source>
        <translation>Measurement data</translation>
    </message>
    <message>
        <source>Lade Messdaten ...</source>
        <translation>Loading measurement data ...</translation>
    </message>
    <message>
        <source>Fehler beim Auslesen der Messdaten! Vorgang wird abgebrochen!</source>
        <translation>Error reading out the measurement data! The operation is cancelled!</translation>
    </message>
    <message>
        <source>Jetzt alle Messwerte in Vantorix löschen?</source>
        <translation>Delete all readings in the Vantorix now?</translation>
    </message>
</context>
<context>
    <name>CMeasurementV2FormView</name>
    <message>
        <source>&amp;Diagramme anzeigen...</source>
        <translation>&amp;Show charts...</translation>
    </message>
    <message>
        <source>Wichtig: Stellen Sie vor der Aktivierung der Messdatenerfassung unbedingt korrekte Uhrzeit, Datum und Zeitzone (UTC) ein!</source>
        <translation>Important: before you activate the recording of measurement data, be sure to set the correct time, date and time zone (UTC)!</translation>
    </message>
</context>
<context>
    <name>CSaveMeasOptions</name>
    <message>
        <source>Messdaten speichern - Optionen</source>
        <translation>Save measurement data - options</translation>
    </message>
    <message>
        <source>Dezimalzeichen</source>
        <translation>Decimal separator</translation>
    </message>
    <message>
        <source>Punkt</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Komma</source>
        <translation>Comma</translation>
    </message>
    <message>
        <source>Spaltentrennzeichen</source>
        <translation>Column separator</translation>
    </message>
    <message>
        <source>Semikolon</source>
        <translation>Semicolon</translation>
    </message>
    <message>
        <source>Tabulator</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>mit Einheiten</source>
        <translation>with units</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
</TS>
