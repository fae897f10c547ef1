<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CDosingPumpPara</name>
    <message>
        <source>Tage</source>
        <translation>days</translation>
    </message>
</context>
<context>
    <name>CExpansionCardSlot</name>
    <message>
        <source>Intelligente Karte</source>
        <translation>Intelligent card</translation>
    </message>
    <message>
        <source>Kommunikationskarte</source>
        <translation>Communication card</translation>
    </message>
    <message>
        <source>Analoge Karte</source>
        <translation>Analogue card</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>CIlluminationPara</name>
    <message>
        <source>Beleuchtung</source>
        <translation>Illumination</translation>
    </message>
</context>
<context>
    <name>CKelvraKV6xxx</name>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Royalblau</source>
        <translation>Royal blue</translation>
    </message>
    <message>
        <source>Kaltweiß</source>
        <translation>Cold white</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Tiefgrün</source>
        <translation>Deep green</translation>
    </message>
    <message>
        <source>Hyperrot</source>
        <translation>Hyper red</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Natürlichweiß</source>
        <translation>Natural white</translation>
    </message>
    <message>
        <source>Hyperviolett</source>
        <translation>Hyper violet</translation>
    </message>
    <message>
        <source>Kühlweiß</source>
        <translation>Cool white</translation>
    </message>
    <message>
        <source>Blau-weiß</source>
        <translation>Blue-white</translation>
    </message>
    <message>
        <source>Ultraviolett</source>
        <translation>Ultraviolet</translation>
    </message>
</context>
<context>
    <name>CKelvraKV7xxx</name>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Royalblau</source>
        <translation>Royal blue</translation>
    </message>
    <message>
        <source>Kaltweiß</source>
        <translation>Cold white</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Tiefgrün</source>
        <translation>Deep green</translation>
    </message>
    <message>
        <source>Hyperrot</source>
        <translation>Hyper red</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Natürlichweiß</source>
        <translation>Natural white</translation>
    </message>
    <message>
        <source>Hyperviolett</source>
        <translation>Hyper violet</translation>
    </message>
    <message>
        <source>Kühlweiß</source>
        <translation>Cool white</translation>
    </message>
    <message>
        <source>Blau-weiß</source>
        <translation>Blue-white</translation>
    </message>
    <message>
        <source>UVA 385nm</source>
        <translation>UVA 385nm</translation>
    </message>
    <message>
        <source>UVA 405nm</source>
        <translation>UVA 405nm</translation>
    </message>
    <message>
        <source>Tiefblau</source>
        <translation>Deep blue</translation>
    </message>
    <message>
        <source>Tageslichtweiß</source>
        <translation>Daylight white</translation>
    </message>
</context>
<context>
    <name>CNavTreeCtrl</name>
    <message>
        <source>Geräteeinstellung</source>
        <translation>Device setting</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Antwortzeit</source>
        <translation>Response time</translation>
    </message>
    <message>
        <source>Bedingung</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Nachricht</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>SMS pro Tag</source>
        <translation>SMS per day</translation>
    </message>
    <message>
        <source>SMS-Servicecenter</source>
        <translation>SMS service center</translation>
    </message>
    <message>
        <source>SMS-Versand</source>
        <translation>SMS sending</translation>
    </message>
    <message>
        <source>Statusbericht</source>
        <translation>Status report</translation>
    </message>
    <message>
        <source>Telefonnummer</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>Uhrzeit vom Controller</source>
        <translation>Time from the controller</translation>
    </message>
    <message>
        <source>Verbindung zum Controller</source>
        <translation>Connection to the controller</translation>
    </message>
</context>
<context>
    <name>CParameterArray</name>
    <message>
        <source>Die Datei &quot;%1&quot; ist fehlerhaft (Zeile %2) und wurde nicht vollständig geladen.</source>
        <translation>The file &quot;%1&quot; is faulty (line %2) and was not loaded completely.</translation>
    </message>
    <message>
        <source>SMS-Modul</source>
        <translation>SMS module</translation>
    </message>
    <message>
        <source>Sensordaten</source>
        <translation>Sensor data</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden:
%2</source>
        <translation>The file &quot;%1&quot; could not be written:
%2</translation>
    </message>
    <message>
        <source>Speichere Einstellungen (Gerät -&gt; PC) ...</source>
        <translation>Saving settings (device -&gt; PC) ...</translation>
    </message>
    <message>
        <source>Empfang von &quot;%1&quot; (Parameternummer %2) schlug fehl!</source>
        <translation>Receiving &quot;%1&quot; (parameter number %2) failed!</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei ist nicht kompatibel zum angeschlossenen Gerät. Die Einstellungen können daher nicht übertragen werden.</source>
        <translation>The settings file is not compatible with the connected device. The settings therefore cannot be transferred.</translation>
    </message>
    <message>
        <source>Warnung! Die Einstellungen für die Zeitschaltuhren sind nicht kompatibel und werden daher nicht komplett übertragen.
Bitte prüfen und korrigieren Sie diese Einstellungen anschließend.</source>
        <translation>Warning! The timer settings are not compatible and are therefore not transferred completely.
Please check and correct these settings afterwards.</translation>
    </message>
    <message>
        <source>Achtung! Die Einstellungen für Dosiermengen haben sich in V6.28 geändert und sind nicht kompatibel, Dosiereinstellungen werden nicht übertragen!
Prüfen und korrigieren Sie die Dosiereinstellungen unbedingt im Anschluss!</source>
        <translation>Attention! The settings for dosing amounts changed in V6.28 and are not compatible; dosing settings are not transferred!
Be sure to check and correct the dosing settings afterwards!</translation>
    </message>
    <message>
        <source>Lade Einstellungen (PC -&gt; Gerät) ...</source>
        <translation>Loading settings (PC -&gt; device) ...</translation>
    </message>
    <message>
        <source>Übertragung von &quot;%1&quot; (Parameternummer %2) schlug fehl!</source>
        <translation>Transferring &quot;%1&quot; (parameter number %2) failed!</translation>
    </message>
    <message>
        <source>Parameterdateien (*.par)</source>
        <translation>Parameter Files (*.par)</translation>
    </message>
</context>
<context>
    <name>CQorDevice</name>
    <message>
        <source>Bitte geben Sie eine ganze Zahl ein.</source>
        <translation>Please enter a whole number.</translation>
    </message>
    <message>
        <source>Nerevo ist nur für Vantorix II und Vantorix Plus II und Vantorix 3 geeignet.
Für Vantorix und Vantorix Plus ist Nerevo I zu verwenden!</source>
        <translation>Nerevo is only suitable for Vantorix II, Vantorix Plus II and Vantorix 3.
For Vantorix and Vantorix Plus, use Nerevo I!</translation>
    </message>
    <message>
        <source>Der angeschlossene Vantorix hat einen zu niedrigen Firmwarestand
und kann mit dieser Version von Nerevo nicht bedient werden!</source>
        <translation>The firmware of the connected Vantorix is too old
and cannot be operated with this version of Nerevo!</translation>
    </message>
    <message>
        <source>PIN eingeben</source>
        <translation>Enter PIN</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Zugriff verweigert!</source>
        <translation>Access denied!</translation>
    </message>
    <message>
        <source>Die Einstellungen wurden zurückgesetzt, eventuell aufgrund eines Firmwareupdates.
Alle Steuerungen sind daher derzeit inaktiv.
Bitte prüfen Sie alle Einstellungen bzw. laden Sie zuvor gespeicherte Einstellungen zurück.
Möchten Sie die Steuerung jetzt wieder aktivieren? Dann &lt;Ja&gt; anklicken.
Falls Sie jetzt &lt;Nein&gt; anklicken können Sie die Aktivierung später nachholen.</source>
        <translation>The settings were reset, possibly because of a firmware update.
All controls are therefore inactive at present.
Please check all settings or restore previously saved settings.
Do you want to activate the controller again now? Then click &lt;Yes&gt;.
If you click &lt;No&gt; now, you can activate it later.</translation>
    </message>
    <message>
        <source>Beschädigte Beschreibungsdateien wurden beiseitegelegt:
%1</source>
        <translation>Damaged description files were set aside:
%1</translation>
    </message>
    <message>
        <source>Die Beschreibungen konnten nicht gespeichert werden:
%1</source>
        <translation>The descriptions could not be saved:
%1</translation>
    </message>
</context>
<context>
    <name>SettingsBackup</name>
    <message>
        <source>Parameter-Definitions-Datei &quot;%1&quot;
 konnte nicht geöffnet werden!</source>
        <translation>Parameter definition file &quot;%1&quot;
 could not be opened!</translation>
    </message>
    <message>
        <source>Gerätetyp der Datei und des Gerätes stimmen nicht überein! Die Einstellungen können nicht übertragen werden!</source>
        <translation>The device type of the file and of the device do not match! The settings cannot be transferred!</translation>
    </message>
    <message>
        <source>Ein oder mehrere Parameter wurden nicht korrekt aus Vantorix ausgelesen!</source>
        <translation>One or more parameters were not read correctly from the Vantorix!</translation>
    </message>
    <message>
        <source>Ein oder mehrere Parameter wurden nicht korrekt zum Vantorix übertragen!</source>
        <translation>One or more parameters were not transferred correctly to the Vantorix!</translation>
    </message>
    <message>
        <source>Datenübertragung erfolgreich abgeschlossen!</source>
        <translation>Data transfer completed successfully!</translation>
    </message>
    <message>
        <source>Softwareversion konnte in dieser Datei nicht gefunden werden!</source>
        <translation>The software version could not be found in this file!</translation>
    </message>
    <message>
        <source>Softwareversion der Datei und des Gerätes stimmen nicht überein! Trotzdem Einstellungen übertragen?</source>
        <translation>The software version of the file and of the device do not match! Transfer the settings anyway?</translation>
    </message>
    <message>
        <source>Gerätetyp konnte in dieser Datei nicht gefunden werden!</source>
        <translation>The device type could not be found in this file!</translation>
    </message>
    <message>
        <source>Gerätetyp der Datei und des Gerätes stimmen nicht überein!  Einstellungen trotzdem übertragen?</source>
        <translation>The device type of the file and of the device do not match!  Transfer the settings anyway?</translation>
    </message>
    <message>
        <source>Seriennummer konnte in dieser Datei nicht gefunden werden!</source>
        <translation>The serial number could not be found in this file!</translation>
    </message>
    <message>
        <source>Seriennummer der Datei und des Gerätes stimmen nicht überein, daher dürfen keine Kalibrierdaten übertragen werden! Möchten Sie die übrigen Sensordaten ohne Kalibrierdaten übertragen?</source>
        <translation>The serial number of the file and of the device do not match, so no calibration data may be transferred! Do you want to transfer the other sensor data without calibration data?</translation>
    </message>
</context>
</TS>
