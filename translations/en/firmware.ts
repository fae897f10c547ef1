<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CBurnlinkResetMessage</name>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Wichtig - bitte zuerst lesen bevor Sie fortfahren!</source>
        <translation>Important - please read this before you continue!</translation>
    </message>
    <message>
        <source>Unter gewissen Umständen ist es nötig, dass das Gerät mehrfach zurückgesetzt bzw. in den Download-Modus gebracht werden muss.</source>
        <translation>In certain circumstances the device has to be reset or put into download mode more than once.</translation>
    </message>
    <message>
        <source>Nur wenn dieses Meldungsfenster</source>
        <translation>Only if this message window</translation>
    </message>
    <message>
        <source>angezeigt wird und nicht nach 5s von selbst wieder verschwindet gehen Sie bitte wie folgt vor:</source>
        <translation>is shown and does not disappear by itself after 5s, please proceed as follows:</translation>
    </message>
    <message>
        <source>1. Drücken Sie zuerst GLEICHZEITIG die 3 markierten Tasten für mind. 5s. Nach Loslassen der Tasten soll sich das Gerät im Download-Modus befinden (das Display bleibt dunkel).</source>
        <translation>1. First press the 3 marked keys AT THE SAME TIME for at least 5s. When the keys are released, the device should be in download mode (the display stays dark).</translation>
    </message>
    <message>
        <source>2. Warten Sie mind. 5s, klicken Sie dann auf OK des oben abgebildeten Meldungsfensters.</source>
        <translation>2. Wait at least 5s, then click OK in the message window shown above.</translation>
    </message>
    <message>
        <source>Ich habe alles gelesen und verstanden - dann mit Klick auf OK hier weiter:</source>
        <translation>I have read and understood everything - then continue by clicking OK here:</translation>
    </message>
</context>
<context>
    <name>CBurnlinkUpdate</name>
    <message>
        <source>&amp;Weiter &gt;</source>
        <translation>&amp;Next &gt;</translation>
    </message>
    <message>
        <source>Fertig stellen</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Die geänderten Einstellungen konnten nicht gespeichert werden. Das Update wird nicht gestartet, das Gerät bleibt unverändert.</source>
        <translation>The changed settings could not be saved. The update is not started; the device stays unchanged.</translation>
    </message>
</context>
<context>
    <name>CBurnlinkUpdateStep1</name>
    <message>
        <source>Firmware-Update Schritt 1/5</source>
        <translation>Firmware update step 1/5</translation>
    </message>
    <message>
        <source>Dieser Assistent unterstützt Sie beim Update der Firmware.</source>
        <translation>This wizard helps you update the firmware.</translation>
    </message>
    <message>
        <source>Zunächst muss der Bootloader-Modus aktiviert werden.</source>
        <translation>First the bootloader mode has to be activated.</translation>
    </message>
    <message>
        <source>Das passiert ca. 3 s nachdem Sie auf &quot;Weiter&quot; gedrückt haben.</source>
        <translation>This happens about 3 s after you have pressed &quot;Next&quot;.</translation>
    </message>
    <message>
        <source>Bei Vantorix Vazu/Light und Moltrane Kirvan Controller bis Firmware 1.02 muss der Download-Modus manuell aktiviert werden!</source>
        <translation>On Vantorix Vazu/Light and Moltrane Kirvan controllers up to firmware 1.02 the download mode has to be activated manually!</translation>
    </message>
    <message>
        <source>Drücken Sie hierfür jetzt GLEICHZEITIG die 3 markierten Tasten für mind. 5s. Nach Loslassen der Tasten soll sich das Gerät im Download-Modus befinden (das Display bleibt dunkel).</source>
        <translation>To do so, now press the 3 marked keys AT THE SAME TIME for at least 5s. When the keys are released, the device should be in download mode (the display stays dark).</translation>
    </message>
    <message>
        <source>Drücken Sie danach auf &quot;Weiter&quot;.</source>
        <translation>Then press &quot;Next&quot;.</translation>
    </message>
    <message>
        <source>Hinweis: Mit einem Reset des Geräts (kurze Stromunterbrechung) kann der Bootloadermodus wieder verlassen werden.</source>
        <translation>Note: a reset of the device (a short power interruption) leaves the bootloader mode again.</translation>
    </message>
    <message>
        <source>Der Flash-Programmierer wurde nicht gefunden (%1). Das Gerät bleibt unverändert.</source>
        <translation>The flash programmer was not found (%1). The device stays unchanged.</translation>
    </message>
    <message>
        <source>Der Flash-Programmierer kennt den Chip &quot;%1&quot; dieses Geräts nicht (CHIPDEF.INI). Das Gerät bleibt unverändert.</source>
        <translation>The flash programmer does not know the chip &quot;%1&quot; of this device (CHIPDEF.INI). The device stays unchanged.</translation>
    </message>
</context>
<context>
    <name>CBurnlinkUpdateStep2</name>
    <message>
        <source>Firmware-Update Schritt 2/5</source>
        <translation>Firmware update step 2/5</translation>
    </message>
    <message>
        <source>Das Gerät sollte sich nun im Bootloader-Modus befinden: Es ist inaktiv und wartet auf die neue Firmware.</source>
        <translation>The device should now be in bootloader mode: it is inactive and waits for the new firmware.</translation>
    </message>
    <message>
        <source>Im Bootloader-Modus wird ein besonderer USB-Treiber benötigt. Im Gerätemanager wird in Sektion &quot;Anschlüsse (COM &amp; LPT)&quot; das entsprechende Gerät als &quot;SERLANE&quot; angezeigt.</source>
        <translation>Bootloader mode needs a special USB driver. The Device Manager shows the device as &quot;SERLANE&quot; in the section &quot;Ports (COM &amp; LPT)&quot;.</translation>
    </message>
    <message>
        <source>Bitte prüfen Sie die COM-Nummer von &quot;SERLANE&quot; und aktualisieren Sie diese hier:</source>
        <translation>Please check the COM number of &quot;SERLANE&quot; and update it here:</translation>
    </message>
    <message>
        <source>COM-Nummer von &quot;SERLANE&quot;:</source>
        <translation>COM number of &quot;SERLANE&quot;:</translation>
    </message>
    <message>
        <source>Gerätemanager...</source>
        <translation>Device Manager...</translation>
    </message>
    <message>
        <source>Drücken Sie auf &quot;Weiter&quot; wenn die COM-Nummer korrekt ist.</source>
        <translation>Press &quot;Next&quot; when the COM number is correct.</translation>
    </message>
    <message>
        <source>Falls Sie im Gerätemanager keinen Eintrag &quot;SERLANE&quot; finden sollten gehen Sie bitte wie folgt vor:</source>
        <translation>If you cannot find an entry &quot;SERLANE&quot; in the Device Manager, please proceed as follows:</translation>
    </message>
    <message>
        <source>1.) USB-Leitung trennen und wieder verbinden</source>
        <translation>1.) Unplug the USB cable and plug it in again</translation>
    </message>
    <message>
        <source>2.) Evtl. Treiber manuell aktualisieren, die Treiber sind hier zu finden:</source>
        <translation>2.) If needed, update the driver manually; the drivers can be found here:</translation>
    </message>
    <message>
        <source>Anschlüsse (COM &amp; LPT)</source>
        <translation>Ports (COM &amp; LPT)</translation>
    </message>
    <message>
        <source>Anschluss</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>vorhanden</source>
        <translation>present</translation>
    </message>
</context>
<context>
    <name>CBurnlinkUpdateStep3</name>
    <message>
        <source>Firmware-Update Schritt 3/5</source>
        <translation>Firmware update step 3/5</translation>
    </message>
    <message>
        <source>Die Vorbereitungen für das Update sind abgeschlossen.</source>
        <translation>The preparations for the update are complete.</translation>
    </message>
    <message>
        <source>Diese Datei soll in das Gerät geladen werden:</source>
        <translation>This file will be loaded into the device:</translation>
    </message>
    <message>
        <source>Durchsuchen...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Firmwaredatei öffnen</source>
        <translation>Open firmware file</translation>
    </message>
    <message>
        <source>Drücken Sie auf &quot;Weiter&quot; um das Update durchzuführen.</source>
        <translation>Press &quot;Next&quot; to carry out the update.</translation>
    </message>
</context>
<context>
    <name>CBurnlinkUpdateStep4</name>
    <message>
        <source>Firmware-Update Schritt 4/5</source>
        <translation>Firmware update step 4/5</translation>
    </message>
    <message>
        <source>Das Update wird ausgeführt ...</source>
        <translation>The update is running ...</translation>
    </message>
    <message>
        <source>Unterbrechen Sie auf keinen Fall das Update!</source>
        <translation>Do not interrupt the update under any circumstances!</translation>
    </message>
    <message>
        <source>Bitte warten bis das Update beendet ist...</source>
        <translation>Please wait until the update has finished...</translation>
    </message>
    <message>
        <source>Update ist beendet! Drücken Sie auf &quot;Weiter&quot;.</source>
        <translation>The update has finished! Press &quot;Next&quot;.</translation>
    </message>
    <message>
        <source>Der Flash-Programmierer wurde nicht gefunden.</source>
        <translation>The flash programmer was not found.</translation>
    </message>
    <message>
        <source>Der Flash-Programmierer ist abgestürzt.</source>
        <translation>The flash programmer crashed.</translation>
    </message>
    <message>
        <source>Der Flash-Programmierer endete mit dem Code %1.</source>
        <translation>The flash programmer ended with code %1.</translation>
    </message>
    <message>
        <source>Fehler: Update konnte nicht gestartet werden!
Zum Rücksetzen das gerät kurz von Stromversorgung trennen!</source>
        <translation>Error: the update could not be started!
To reset the device, briefly disconnect it from its power supply!</translation>
    </message>
</context>
<context>
    <name>CBurnlinkUpdateStep5</name>
    <message>
        <source>Firmware-Update Schritt 5/5</source>
        <translation>Firmware update step 5/5</translation>
    </message>
    <message>
        <source>Das Update wurde erfolgreich durchgeführt!</source>
        <translation>The update was completed successfully!</translation>
    </message>
    <message>
        <source>Nach dem Update ist ein Reset des Geräts durchzuführen, trennen Sie hierfür jetzt die Stromversorgung für wenige Sekunden.</source>
        <translation>After the update the device must be reset: disconnect its power supply for a few seconds now.</translation>
    </message>
    <message>
        <source>Drücken Sie danach auf &quot;Fertig stellen&quot;.</source>
        <translation>Then press &quot;Finish&quot;.</translation>
    </message>
</context>
<context>
    <name>CControllerTransfer</name>
    <message>
        <source>Fehler beim Übertragen der Firmware!</source>
        <translation>Error transferring the firmware!</translation>
    </message>
    <message>
        <source>Diese Datei ist nicht zum Update dieses Gerätes geeignet!</source>
        <translation>This file is not suitable for updating this device!</translation>
    </message>
    <message>
        <source>Zu niedrige Firmwareversion! Für diesen Vantorix benötigen Sie mind. Firmwareversion </source>
        <translation>Firmware version too low! This Vantorix needs at least firmware version </translation>
    </message>
    <message>
        <source>Der Löschcode des Bootloaders ist nicht eingerichtet (Einstellungen, Abschnitt &quot;Firmware&quot;). Die Firmware wird nicht übertragen, das Gerät bleibt unverändert.</source>
        <translation>The bootloader erase code is not set up (Settings, section &quot;Firmware&quot;). The firmware is not transferred; the device stays unchanged.</translation>
    </message>
    <message>
        <source>Firmware - Datei konnte nicht geöffnet werden!</source>
        <translation>The firmware file could not be opened!</translation>
    </message>
    <message>
        <source>Fehler in Firmwaredatei!</source>
        <translation>Error in the firmware file!</translation>
    </message>
    <message>
        <source>Prüfe Firmwaredatei ...</source>
        <translation>Checking firmware file ...</translation>
    </message>
    <message>
        <source>Übertrage Firmwaredatei ...</source>
        <translation>Transferring firmware file ...</translation>
    </message>
    <message>
        <source>Die geänderten Einstellungen konnten nicht gespeichert werden. Die Firmware wird nicht übertragen.</source>
        <translation>The changed settings could not be saved. The firmware is not transferred.</translation>
    </message>
    <message>
        <source>Download konnte nicht gestartet werden - eventuell ist ein Download über die aktuelle Schnittstelle nicht zulässig!</source>
        <translation>The download could not be started - a download over the current interface may not be allowed!</translation>
    </message>
    <message>
        <source>Warten bis Plugrails geschaltet haben ...</source>
        <translation>Waiting until the Plugrails have switched ...</translation>
    </message>
    <message>
        <source>Lösche Flash</source>
        <translation>Erasing flash</translation>
    </message>
    <message>
        <source>Lösche Flash ... fertig</source>
        <translation>Erasing flash ... done</translation>
    </message>
</context>
<context>
    <name>CDownloadDefaultWarning</name>
    <message>
        <source>Achtung - vor Update lesen!</source>
        <translation>Attention - read before the update!</translation>
    </message>
    <message>
        <source>Ein Firmware-Update kann dazu führen, dass alle Einstellungen zurückgesetzt werden!</source>
        <translation>A firmware update can reset all settings!</translation>
    </message>
    <message>
        <source>Gehen Sie daher immer wie folgt vor:</source>
        <translation>So always proceed as follows:</translation>
    </message>
    <message>
        <source>1. Speichern Sie die Einstellungen (und falls vorhanden auch die Sensordaten)</source>
        <translation>1. Save the settings (and the sensor data, if any)</translation>
    </message>
    <message>
        <source>2. Führen Sie das Update durch</source>
        <translation>2. Carry out the update</translation>
    </message>
    <message>
        <source>3. Laden Sie die zuvor gespeicherten Einstellungen (ggfs. auch Sensordaten) in das Gerät zurück falls die Einstellungen nach dem Update zurückgesetzt wurden</source>
        <translation>3. Load the saved settings (and sensor data, if any) back into the device if the update has reset the settings</translation>
    </message>
    <message>
        <source>Ich habe verstanden, Einstellungen (und ggfs. Sensordaten) sind gespeichert</source>
        <translation>I have understood; the settings (and sensor data, if any) are saved</translation>
    </message>
    <message>
        <source>&amp;Weitermachen</source>
        <translation>&amp;Continue</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CDownloadWarning</name>
    <message>
        <source>Warnung!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>Update-Optionen</source>
        <translation>Update options</translation>
    </message>
    <message>
        <source>Vor dem Update darauf warten, dass alle angeschlossenen Plugrails geschaltet haben</source>
        <translation>Before the update, wait until all connected Plugrails have switched</translation>
    </message>
    <message>
        <source>Ich habe die Bedingungen zum Firmware-Update gelesen und verstanden und bin mit ihnen einverstanden.</source>
        <translation>I have read and understood the firmware update terms and I agree to them.</translation>
    </message>
    <message>
        <source>&amp;Bestätigen</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <source>&amp;Ablehnen</source>
        <translation>&amp;Decline</translation>
    </message>
    <message>
        <source>Die Datei %1 mit den Bedingungen zum Firmware-Update wurde nicht gefunden.</source>
        <translation>The file %1 with the firmware update terms was not found.</translation>
    </message>
</context>
<context>
    <name>CFirmwareService</name>
    <message>
        <source>Die Verbindung ist über LAN oder WLAN hergestellt, daher kann eine störungsfreie Verbindung nicht garantiert werden!
Ein Firmware-Update über diese Verbindungen könnte mit Risiken verbunden sein. Möchten Sie den Vorgang dennoch fortsetzen?</source>
        <translation>The connection is made over LAN or Wi-Fi, so a fault-free connection cannot be guaranteed!
A firmware update over these connections may be risky. Do you want to continue anyway?</translation>
    </message>
    <message>
        <source>Firmwaredatei öffnen</source>
        <translation>Open firmware file</translation>
    </message>
    <message>
        <source>Firmware erfolgreich übertragen!</source>
        <translation>Firmware transferred successfully!</translation>
    </message>
    <message>
        <source>Firmware-Update über Netzwerk nicht möglich, Gerät bitte direkt über USB bzw. RS232 verbinden.</source>
        <translation>A firmware update over the network is not possible; please connect the device directly over USB or RS232.</translation>
    </message>
    <message>
        <source>Diese Datei ist nicht zum Update dieses Gerätes geeignet!</source>
        <translation>This file is not suitable for updating this device!</translation>
    </message>
</context>
<context>
    <name>CQsbTransfer</name>
    <message>
        <source>Möchten Sie jetzt einen ION Meterix updaten?</source>
        <translation>Do you want to update an ION Meterix now?</translation>
    </message>
    <message>
        <source>Möchten Sie jetzt einen KH Meterix updaten?</source>
        <translation>Do you want to update a KH Meterix now?</translation>
    </message>
    <message>
        <source>Möchten Sie jetzt eine Plugrail6E-QSB updaten?</source>
        <translation>Do you want to update a Plugrail6E-QSB now?</translation>
    </message>
    <message>
        <source>Möchten Sie jetzt eine Plugrail6D-QSB updaten?</source>
        <translation>Do you want to update a Plugrail6D-QSB now?</translation>
    </message>
    <message>
        <source>Möchten Sie jetzt eine Plugrail5.1-QSB updaten?</source>
        <translation>Do you want to update a Plugrail5.1-QSB now?</translation>
    </message>
    <message>
        <source>Möchten Sie jetzt eine Rovovedav Avi 2 updaten?</source>
        <translation>Do you want to update a Rovovedav Avi 2 now?</translation>
    </message>
    <message>
        <source>Möchten Sie jetzt eine Rovovedav Avi updaten?</source>
        <translation>Do you want to update a Rovovedav Avi now?</translation>
    </message>
    <message>
        <source>Möchten Sie jetzt einen VorTech-Controller updaten?</source>
        <translation>Do you want to update a VorTech controller now?</translation>
    </message>
    <message>
        <source>Möchten Sie jetzt ein Vantorix Touch updaten?</source>
        <translation>Do you want to update a Vantorix Touch now?</translation>
    </message>
    <message>
        <source>Möchten Sie jetzt ein SMS-Modul mit QSB-Anschluss updaten?</source>
        <translation>Do you want to update an SMS module with QSB port now?</translation>
    </message>
    <message>
        <source>Möchten Sie jetzt einen Qor Raror 2/2.1/2.2 (Maxi) EXT updaten?</source>
        <translation>Do you want to update a Qor Raror 2/2.1/2.2 (Maxi) EXT now?</translation>
    </message>
    <message>
        <source>Möchten Sie jetzt einen Ondara-Controller updaten?</source>
        <translation>Do you want to update an Ondara controller now?</translation>
    </message>
    <message>
        <source>Möchten Sie jetzt das interne Vantorix Touch updaten? Falls externes Vantorix Touch geupdatet werden soll &apos;Nein&apos; klicken.</source>
        <translation>Do you want to update the internal Vantorix Touch now? To update an external Vantorix Touch, click &apos;No&apos;.</translation>
    </message>
    <message>
        <source>Nur der untere QSB-Anschluss kann zum Update eines QSB-Gerätes verwendet werden. Falls nötig Gerät zuerst umstecken, dann &apos;OK&apos; klicken.</source>
        <translation>Only the lower QSB port can be used to update a QSB device. If needed, plug the device in there first, then click &apos;OK&apos;.</translation>
    </message>
    <message>
        <source>Fehler! Mehr als ein QSB-Gerät angeschlossen!</source>
        <translation>Error! More than one QSB device is connected!</translation>
    </message>
    <message>
        <source>Fehler! Kein QSB-Gerät angeschlossen! Trotzdem Update versuchen?</source>
        <translation>Error! No QSB device is connected! Try the update anyway?</translation>
    </message>
    <message>
        <source>Prüfe Firmwaredatei ...</source>
        <translation>Checking firmware file ...</translation>
    </message>
    <message>
        <source>Firmware - Datei konnte nicht geöffnet werden!</source>
        <translation>The firmware file could not be opened!</translation>
    </message>
    <message>
        <source>NUR im Falle eines Notfallupdates: Gerät von Spannung trennen, dann wieder anschließen, danach sofort hier auf OK klicken!
Bei einem normalen Update nichts weiter tun und auf OK klicken!</source>
        <translation>ONLY for an emergency update: disconnect the device from power, connect it again, then click OK here at once!
For a normal update, do nothing else and click OK!</translation>
    </message>
    <message>
        <source>Übertrage Firmwaredatei ...</source>
        <translation>Transferring firmware file ...</translation>
    </message>
    <message>
        <source>Fehler beim Übertragen der Firmware!</source>
        <translation>Error transferring the firmware!</translation>
    </message>
    <message>
        <source>Lösche Flash</source>
        <translation>Erasing flash</translation>
    </message>
    <message>
        <source>Firmware erfolgreich übertragen!</source>
        <translation>Firmware transferred successfully!</translation>
    </message>
</context>
</TS>
