<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CBurnlinkResetMessage</name>
    <message>
        <source>Hinweis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wichtig - bitte zuerst lesen bevor Sie fortfahren!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unter gewissen Umständen ist es nötig, dass das Gerät mehrfach zurückgesetzt bzw. in den Download-Modus gebracht werden muss.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur wenn dieses Meldungsfenster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>angezeigt wird und nicht nach 5s von selbst wieder verschwindet gehen Sie bitte wie folgt vor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Drücken Sie zuerst GLEICHZEITIG die 3 markierten Tasten für mind. 5s. Nach Loslassen der Tasten soll sich das Gerät im Download-Modus befinden (das Display bleibt dunkel).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Warten Sie mind. 5s, klicken Sie dann auf OK des oben abgebildeten Meldungsfensters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ich habe alles gelesen und verstanden - dann mit Klick auf OK hier weiter:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBurnlinkUpdate</name>
    <message>
        <source>&amp;Weiter &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fertig stellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die geänderten Einstellungen konnten nicht gespeichert werden. Das Update wird nicht gestartet, das Gerät bleibt unverändert.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBurnlinkUpdateStep1</name>
    <message>
        <source>Firmware-Update Schritt 1/5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieser Assistent unterstützt Sie beim Update der Firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zunächst muss der Bootloader-Modus aktiviert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das passiert ca. 3 s nachdem Sie auf &quot;Weiter&quot; gedrückt haben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei Vantorix Vazu/Light und Moltrane Kirvan Controller bis Firmware 1.02 muss der Download-Modus manuell aktiviert werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drücken Sie hierfür jetzt GLEICHZEITIG die 3 markierten Tasten für mind. 5s. Nach Loslassen der Tasten soll sich das Gerät im Download-Modus befinden (das Display bleibt dunkel).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drücken Sie danach auf &quot;Weiter&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweis: Mit einem Reset des Geräts (kurze Stromunterbrechung) kann der Bootloadermodus wieder verlassen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Flash-Programmierer wurde nicht gefunden (%1). Das Gerät bleibt unverändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Flash-Programmierer kennt den Chip &quot;%1&quot; dieses Geräts nicht (CHIPDEF.INI). Das Gerät bleibt unverändert.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBurnlinkUpdateStep2</name>
    <message>
        <source>Firmware-Update Schritt 2/5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Gerät sollte sich nun im Bootloader-Modus befinden: Es ist inaktiv und wartet auf die neue Firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Im Bootloader-Modus wird ein besonderer USB-Treiber benötigt. Im Gerätemanager wird in Sektion &quot;Anschlüsse (COM &amp; LPT)&quot; das entsprechende Gerät als &quot;SERLANE&quot; angezeigt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte prüfen Sie die COM-Nummer von &quot;SERLANE&quot; und aktualisieren Sie diese hier:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM-Nummer von &quot;SERLANE&quot;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerätemanager...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drücken Sie auf &quot;Weiter&quot; wenn die COM-Nummer korrekt ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falls Sie im Gerätemanager keinen Eintrag &quot;SERLANE&quot; finden sollten gehen Sie bitte wie folgt vor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.) USB-Leitung trennen und wieder verbinden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.) Evtl. Treiber manuell aktualisieren, die Treiber sind hier zu finden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anschlüsse (COM &amp; LPT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anschluss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBurnlinkUpdateStep3</name>
    <message>
        <source>Firmware-Update Schritt 3/5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Vorbereitungen für das Update sind abgeschlossen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Datei soll in das Gerät geladen werden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchsuchen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmwaredatei öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drücken Sie auf &quot;Weiter&quot; um das Update durchzuführen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBurnlinkUpdateStep4</name>
    <message>
        <source>Firmware-Update Schritt 4/5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Update wird ausgeführt ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unterbrechen Sie auf keinen Fall das Update!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte warten bis das Update beendet ist...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update ist beendet! Drücken Sie auf &quot;Weiter&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Flash-Programmierer wurde nicht gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Flash-Programmierer ist abgestürzt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Flash-Programmierer endete mit dem Code %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler: Update konnte nicht gestartet werden!
Zum Rücksetzen das gerät kurz von Stromversorgung trennen!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBurnlinkUpdateStep5</name>
    <message>
        <source>Firmware-Update Schritt 5/5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Update wurde erfolgreich durchgeführt!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach dem Update ist ein Reset des Geräts durchzuführen, trennen Sie hierfür jetzt die Stromversorgung für wenige Sekunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drücken Sie danach auf &quot;Fertig stellen&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CControllerTransfer</name>
    <message>
        <source>Fehler beim Übertragen der Firmware!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Datei ist nicht zum Update dieses Gerätes geeignet!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu niedrige Firmwareversion! Für diesen Vantorix benötigen Sie mind. Firmwareversion </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Löschcode des Bootloaders ist nicht eingerichtet (Einstellungen, Abschnitt &quot;Firmware&quot;). Die Firmware wird nicht übertragen, das Gerät bleibt unverändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware - Datei konnte nicht geöffnet werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler in Firmwaredatei!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prüfe Firmwaredatei ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übertrage Firmwaredatei ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die geänderten Einstellungen konnten nicht gespeichert werden. Die Firmware wird nicht übertragen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download konnte nicht gestartet werden - eventuell ist ein Download über die aktuelle Schnittstelle nicht zulässig!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warten bis Plugrails geschaltet haben ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösche Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösche Flash ... fertig</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDownloadDefaultWarning</name>
    <message>
        <source>Achtung - vor Update lesen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Firmware-Update kann dazu führen, dass alle Einstellungen zurückgesetzt werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gehen Sie daher immer wie folgt vor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Speichern Sie die Einstellungen (und falls vorhanden auch die Sensordaten)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Führen Sie das Update durch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Laden Sie die zuvor gespeicherten Einstellungen (ggfs. auch Sensordaten) in das Gerät zurück falls die Einstellungen nach dem Update zurückgesetzt wurden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ich habe verstanden, Einstellungen (und ggfs. Sensordaten) sind gespeichert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Weitermachen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDownloadWarning</name>
    <message>
        <source>Warnung!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update-Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vor dem Update darauf warten, dass alle angeschlossenen Plugrails geschaltet haben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ich habe die Bedingungen zum Firmware-Update gelesen und verstanden und bin mit ihnen einverstanden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bestätigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ablehnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 mit den Bedingungen zum Firmware-Update wurde nicht gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFirmwareService</name>
    <message>
        <source>Die Verbindung ist über LAN oder WLAN hergestellt, daher kann eine störungsfreie Verbindung nicht garantiert werden!
Ein Firmware-Update über diese Verbindungen könnte mit Risiken verbunden sein. Möchten Sie den Vorgang dennoch fortsetzen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmwaredatei öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware erfolgreich übertragen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware-Update über Netzwerk nicht möglich, Gerät bitte direkt über USB bzw. RS232 verbinden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Datei ist nicht zum Update dieses Gerätes geeignet!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQsbTransfer</name>
    <message>
        <source>Möchten Sie jetzt einen ION Meterix updaten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie jetzt einen KH Meterix updaten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie jetzt eine Plugrail6E-QSB updaten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie jetzt eine Plugrail6D-QSB updaten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie jetzt eine Plugrail5.1-QSB updaten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie jetzt eine Rovovedav Avi 2 updaten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie jetzt eine Rovovedav Avi updaten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie jetzt einen VorTech-Controller updaten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie jetzt ein Vantorix Touch updaten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie jetzt ein SMS-Modul mit QSB-Anschluss updaten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie jetzt einen Qor Raror 2/2.1/2.2 (Maxi) EXT updaten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie jetzt einen Ondara-Controller updaten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie jetzt das interne Vantorix Touch updaten? Falls externes Vantorix Touch geupdatet werden soll &apos;Nein&apos; klicken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur der untere QSB-Anschluss kann zum Update eines QSB-Gerätes verwendet werden. Falls nötig Gerät zuerst umstecken, dann &apos;OK&apos; klicken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler! Mehr als ein QSB-Gerät angeschlossen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler! Kein QSB-Gerät angeschlossen! Trotzdem Update versuchen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prüfe Firmwaredatei ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware - Datei konnte nicht geöffnet werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUR im Falle eines Notfallupdates: Gerät von Spannung trennen, dann wieder anschließen, danach sofort hier auf OK klicken!
Bei einem normalen Update nichts weiter tun und auf OK klicken!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übertrage Firmwaredatei ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Übertragen der Firmware!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösche Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware erfolgreich übertragen!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
