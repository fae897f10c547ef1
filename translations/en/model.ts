<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CDosingPumpPara</name>
    <message>
        <source>Tage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CExpansionCardSlot</name>
    <message>
        <source>Intelligente Karte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kommunikationskarte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analoge Karte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CIlluminationPara</name>
    <message>
        <source>Beleuchtung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CParameterArray</name>
    <message>
        <source>Parameter Files (*.par)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist fehlerhaft (Zeile %2) und wurde nicht vollständig geladen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS-Modul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensordaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichere Einstellungen (Gerät -&gt; PC) ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empfang von &quot;%1&quot; (Parameternummer %2) schlug fehl!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Einstellungsdatei ist nicht kompatibel zum angeschlossenen Gerät. Die Einstellungen können daher nicht übertragen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung! Die Einstellungen für die Zeitschaltuhren sind nicht kompatibel und werden daher nicht komplett übertragen.
Bitte prüfen und korrigieren Sie diese Einstellungen anschließend.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung! Die Einstellungen für Dosiermengen haben sich in V6.28 geändert und sind nicht kompatibel, Dosiereinstellungen werden nicht übertragen!
Prüfen und korrigieren Sie die Dosiereinstellungen unbedingt im Anschluss!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lade Einstellungen (PC -&gt; Gerät) ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übertragung von &quot;%1&quot; (Parameternummer %2) schlug fehl!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQorDevice</name>
    <message>
        <source>Nerevo ist nur für Vantorix II und Vantorix Plus II und Vantorix 3 geeignet.
Für Vantorix und Vantorix Plus ist Nerevo I zu verwenden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der angeschlossene Vantorix hat einen zu niedrigen Firmwarestand
und kann mit dieser Version von Nerevo nicht bedient werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zugriff verweigert!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Einstellungen wurden zurückgesetzt, eventuell aufgrund eines Firmwareupdates.
Alle Steuerungen sind daher derzeit inaktiv.
Bitte prüfen Sie alle Einstellungen bzw. laden Sie zuvor gespeicherte Einstellungen zurück.
Möchten Sie die Steuerung jetzt wieder aktivieren? Dann &lt;Ja&gt; anklicken.
Falls Sie jetzt &lt;Nein&gt; anklicken können Sie die Aktivierung später nachholen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschädigte Beschreibungsdateien wurden beiseitegelegt:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Beschreibungen konnten nicht gespeichert werden:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsBackup</name>
    <message>
        <source>Parameter-Definitions-Datei &quot;%1&quot;
 konnte nicht geöffnet werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerätetyp der Datei und des Gerätes stimmen nicht überein! Die Einstellungen können nicht übertragen werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein oder mehrere Parameter wurden nicht korrekt aus Vantorix ausgelesen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein oder mehrere Parameter wurden nicht korrekt zum Vantorix übertragen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenübertragung erfolgreich abgeschlossen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Softwareversion konnte in dieser Datei nicht gefunden werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Softwareversion der Datei und des Gerätes stimmen nicht überein! Trotzdem Einstellungen übertragen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerätetyp konnte in dieser Datei nicht gefunden werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerätetyp der Datei und des Gerätes stimmen nicht überein!  Einstellungen trotzdem übertragen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seriennummer konnte in dieser Datei nicht gefunden werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seriennummer der Datei und des Gerätes stimmen nicht überein, daher dürfen keine Kalibrierdaten übertragen werden! Möchten Sie die übrigen Sensordaten ohne Kalibrierdaten übertragen?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
