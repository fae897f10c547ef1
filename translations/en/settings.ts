<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CCommunicationFormView</name>
    <message>
        <source>myQor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>myQor ist inaktiv, kein Zugriff über Cloud erlaubt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>myQor ist aktiv, nur Lesezugriff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>myQor ist aktiv, Vollzugriff Lesen und Schreiben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>myQor ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>myQor im Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Adresse eingestellt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Webserver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qor Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachfolgende Einstellungen werden nicht im WLAN-Modul aktiviert bis sie gespeichert wurden und die Verbindung zum Gerät getrennt wurde.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPS starten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push-Benachrichtigungen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WLAN Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client (Infrastruktur)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client &amp;&amp; Access Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deaktiviert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>802.11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen für Client Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Netzwerkname (SSID)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschlüsselung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WLAN-Schlüssel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP-Adresse automatisch beziehen (DHCP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folgende Einstellungen verwenden (Statisch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnetzmaske</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardgateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen für Access Point Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verstecken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen für LAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN ist aktiviert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN ist deaktiviert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WLAN Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sicherheitsschlüssel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Akt. IP-Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Akt. LAN-Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>als Client verbunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>als Access Point verbunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mit myQor verbunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateisystem OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modul Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dBm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gültige IP-Adresse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktivieren Sie jetzt WPS an Ihrem WLAN Router / Access Point, dann mit OK weiter.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CConfigPushNotifications</name>
    <message>
        <source>Push-Benachrichtigungen konfigurieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push-Benachrichtigung bei Ereignis:</source>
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
        <source>Quelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ereignis neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ereignis andauernd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ereignis vorbei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benachrichtigung nach dieser Zeit wiederholen, wenn Ereignis andauernd:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor-Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niveau-/Leckage-Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raror-Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raror-Warnung</source>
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
        <source>KH Meterix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messungsvorgang aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ION Meterix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Futterautomat-Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Futterautomat-Warnung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDeviceWrites</name>
    <message>
        <source>Das Gerät hat die Einstellung nicht übernommen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie eine vollständige IP-Adresse ein.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEditEmail</name>
    <message>
        <source>Email-Benachrichtigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anlage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variabler Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versandbedingung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steckdose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niveau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versandzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versandintervall</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEditEmailVantorix</name>
    <message>
        <source>Sensoren</source>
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
        <source>Beleuchtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steckdosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niveau-Sensoren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1-10V-Schnittstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1-10V-Schnittstelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niveau-Regelung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchfluss-Sensoren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erinnerungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erinnerung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eheim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email-Benachrichtigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachricht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script/Token generieren:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tokens sind Platzhalter, die später mit aktuellen Daten gefüllt werden. Infos zu Tokens finden Sie auf unserer Downloadseite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versandbedingung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sendeintervall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sendezeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Zeichen stehen Ihnen noch zur Verfügung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEmail</name>
    <message>
        <source>Zu bestimmter Uhrzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiederholend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei Alarm, einmalig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei Alarm, wiederholend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht automatisch senden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEmailEntryList</name>
    <message>
        <source>&amp;Neu...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Duplizieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Testen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEmailFormView</name>
    <message>
        <source>Empfänger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachricht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bedingung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mein Email-Konto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postausgangsserver (SMTP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mein Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meine Email-Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Postausgangsserver erfordert Authentifizierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzername</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kennwort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweis: Diese Einstellungen beziehen sich auf den Emailversand durch den PC!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geben Sie eine positive ganze Zahl ein.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEmailSettings</name>
    <message>
        <source>Die E-Mail-Einstellungen konnten nicht gespeichert werden:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Passwort des E-Mail-Kontos konnte nicht vom Schlüsselbund gelesen werden. Bitte geben Sie es in den E-Mail-Einstellungen neu ein.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist kein Schlüsselbund vorhanden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Passwort des E-Mail-Kontos kann nicht sicher gespeichert werden und gilt nur bis zum Ende dieser Sitzung.
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEmailVantorix</name>
    <message>
        <source>Nicht automatisch senden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digitaler Eingang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gerade neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gerade vorüber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zyklisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zu best. Zeit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEmailVantorixFormView</name>
    <message>
        <source>Hinweis: Diese Einstellungen beziehen sich auf den Emailversand durch Vantorix!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empfänger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachricht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bedingung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mein Email-Konto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Postausgangsserver (SMTP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain Postausgangsserver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mein Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meine Email-Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelle SMTP-Server-IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Postausgangsserver erfordert Authentifizierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzername</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kennwort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschlüsselt über Qor-Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie diese Option um die Email über den Qor-Server verschlüsselt zu ihrem SMTP-Server zu senden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geben Sie eine positive ganze Zahl ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gültige IP-Adresse.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CInvalidMACAddress</name>
    <message>
        <source>Ungültige MAC-Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung: Ihr Vantorix hat eine ungültige MAC-Adresse, daher kann keine Verbindung zu myQor aufgebaut werden, myQor wird nicht aktiviert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit folgenden Schritten kann die MAC-Adresse von Ihnen korrigiert werden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Verbindung zu Nerevo trennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Vantorix spannungsfrei machen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Oberen Deckel von Vantorix abnehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. MAC-Adresse von Prozessor notieren (abhängig von Modell auf Main- oder Front-Board)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Vantorix wieder zusammenbauen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. Vantorix wieder an Spannung anschließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7. Vantorix mit Nerevo verbinden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8. In System -&gt; LAN-Einstellungen die MAC-Adresse korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die MAC-Adresse im Bild ist nur ein Beispiel: geben Sie die Adresse Ihres eigenen Vantorix ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLANProperties</name>
    <message>
        <source>LAN Eigenschaften</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelle IP-Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP-Adresse automatisch beziehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folgende Einstellungen verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet-Maske</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP-Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitzone (UTC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktualisierungsintervall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelle NTP-Server-IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letztes Update vor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Externe Web-Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP oder Domain auf die Sie vom Internet aus zugreifen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC-Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie jedes Byte der MAC-Adresse als zweistellige Hexadezimalzahl ein.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLantronixConfig</name>
    <message>
        <source>LAN/WLAN-Konfiguration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hiermit können Sie Ihre LAN- bzw. WLAN-Karte programmieren. Nach Klick auf &quot;Speichern&quot; werden die Einstellungen zur Karte übertragen, daraufhin wird die Karte rebooted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anschließend ist die (W)LAN-Karte unter der zuvor programmierten IP zu erreichen. Weitere Einstellungen (z.B. WLAN-Sicherheitseinstellungen) können dann über die Konfigurationsseite der (W)LAN-Karte gemacht werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Um die Konfigurationsseite aufzurufen ist ein Internet-Browser zu starten und als Adresse diese IP eingeben (hierbei wird dann nach einem Benutzernamen und Passwort gefragt - beides bleibt leer).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systeminformationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC-Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP-Adresse(n) dieses PCs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wichtiger Hinweis: Da Vantorix nicht in der Lage ist die LAN- oder WLAN-Karte auszulesen entsprechen nachfolgende Einstellungen den Grundeinstellungen und können von den tatsächlichen Einstellungen in der LAN- oder WLAN-Karte abweichen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu speichernde Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statische IP-Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP-Adresse automatisch beziehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funknetzeinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infrastruktur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ad hoc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMailSender</name>
    <message>
        <source>Die E-Mail-Datei konnte nicht geschrieben werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Mail-Programm %1 wurde nicht gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Mail-Programm konnte nicht gestartet werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Mail-Programm hat nicht rechtzeitig geantwortet und wurde beendet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Mail-Programm ist abgestürzt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Mail-Programm meldet Fehler %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMailService</name>
    <message>
        <source>Die E-Mail &quot;%1&quot; konnte nicht gesendet werden:
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CObtainStaticIP</name>
    <message>
        <source>Assistent für statische IP Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie die IP Adresse Ihres Access Points/ Routers aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurden kein Access Point/ router gefunden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geben Sie eine Zahl zwischen 1 und 254 ein.
Hinweis: Benutzen Sie nicht die IP Adressen %1 (Standard gateway) oder %2 (Ihr PC)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQorDoser2LanProperties</name>
    <message>
        <source>W-LAN/ LAN Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W-LAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP-Adresse automatisch beziehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folgende Einstellungen verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnetz-Maske</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungsassistent...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W-LAN Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrator Passwort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Point Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W-LAN suchen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verstecken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPAPSK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPA2PSK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschlüsselung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschlüsselungstyp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W-LAN Schlüssel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11b/g gemischt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11b/g/n gemischt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11n (2.4G)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W-LAN Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kanal %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TKIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TKIPAES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suche Netzwerke in der Umgebung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurden keine Netzwerke gefunden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Schlüssel muss 5 oder 13 Zeichen lang sein!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Schlüssel muss zwischen 8 und 64 Zeichen lang sein!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSearchWLan</name>
    <message>
        <source>Verfügbare W-LAN Netzwerke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie das Ihr Netzwerk aus</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWebserverFiles</name>
    <message>
        <source>Webserver-Dateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziel-Host für Dateiübertragung per TFTP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateien zum Hochladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateien im Vantorix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinzufügen ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speicherbelegung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle eigene Dateien löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Hochladen von %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Dateien erfolgreich hochgeladen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jetzt alle eigenen Dateien im Webserver löschen?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWebserverProperties</name>
    <message>
        <source>Webserver verwalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Webserver-Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serverport:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Standard: 80)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrator-Kennwort:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(max. 8 Zeichen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gast-Kennwort:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Webcam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse (URL oder IP):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Port zwischen 0 und 65535 ein.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmailText</name>
    <message>
        <source>Regelkreis</source>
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
        <source>Alarm aktiv!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Alarm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
