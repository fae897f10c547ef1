<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CDynamicNominalValue</name>
    <message>
        <source>Quelle für dynamischen Sollwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine (inaktiv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Istwert eines Sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Webservice (z.B. Satellit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensortyp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei bearbeiten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jahr im Datum ignorieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quellsensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kommt aus QSB-Gruppe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hat in der Gruppe den Sensorindex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieser dynamische Sollwert kann mit diesem Gerät nicht eingestellt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung! Dateiname ungültig, bitte ändern Sie den Dateinamen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEditFileDynamicNominalValue</name>
    <message>
        <source>Datei Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alles löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung! Die Datei enthält Werte eines anderen Sensortyps. Die Datei wird überschrieben und die zuvor gespeicherten Werte gehen verloren! Möchten Sie Fortfahren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung! Beim Lesen der Datei ist ein Fehler aufgetreten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung! Dateiname ungültig, bitte ändern Sie den Dateinamen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sind Sie sicher das Sie alle Datensätze löschen wollen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung! Es ist ein Fehler beim Importieren aufgetaucht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Dateien (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung! Beim Schreiben in die Datei ist ein Fehler aufgetreten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei an den Vantorix senden? Dateien mit dem selben Namen werden überschrieben!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungültige Eingabe in der Tabelle: die Zeile bleibt unverändert.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMeasDataFormView</name>
    <message>
        <source>Diagramme niedriger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagramme höher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Höhe der Diagramme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drucken...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die angezeigten Diagramme drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textdateien (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Messwertedatei!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Drucker kann nicht verwendet werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMeasurementFormView</name>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grafisch darstellen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Speichergröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letzte Messung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue (noch nicht abgeholte) Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung: Wenn Sie eine Änderung an den Einstellungen der Messwerterfassung vornehmen
werden alle derzeit im Vantorix gespeicherten Messwerte gelöscht!
Möchten Sie trotzdem Änderungen vornehmen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung: Bestehende Datei passt nicht zu den anzuhängenden Daten! Vorgang wird abgebrochen!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMeasurementMemory</name>
    <message>
        <source>Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung: Bestehende Datei passt nicht zu den anzuhängenden Daten! Vorgang wird abgebrochen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosierpumpe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei konnte nicht geöffnet werden!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMeasurementMemoryFormView</name>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu speichernde Werte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messintervall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messwertspeicher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Auslesen &amp;&amp; speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle &amp;löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speicherbelegung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textdateien (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie die Messdaten jetzt gleich anzeigen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei besteht schon. Möchten Sie die Daten an diese Datei anhängen (JA) oder die Datei überschreiben, der alte Dateiinhalt geht dann verloren (NEIN)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei konnte nicht geöffnet werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lade Messdaten ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Auslesen der Messdaten! Vorgang wird abgebrochen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jetzt alle Messwerte in Vantorix löschen?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMeasurementV2FormView</name>
    <message>
        <source>&amp;Diagramme anzeigen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wichtig: Stellen Sie vor der Aktivierung der Messdatenerfassung unbedingt korrekte Uhrzeit, Datum und Zeitzone (UTC) ein!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSaveMeasOptions</name>
    <message>
        <source>Messdaten speichern - Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dezimalzeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Komma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spaltentrennzeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semikolon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mit Einheiten</source>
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
</context>
</TS>
