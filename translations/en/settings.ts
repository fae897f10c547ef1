<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CCommunicationFormView</name>
    <message>
        <source>myQor</source>
        <translation>myQor</translation>
    </message>
    <message>
        <source>myQor ist inaktiv, kein Zugriff über Cloud erlaubt</source>
        <translation>myQor is inactive, no access via the cloud allowed</translation>
    </message>
    <message>
        <source>myQor ist aktiv, nur Lesezugriff</source>
        <translation>myQor is active, read-only access</translation>
    </message>
    <message>
        <source>myQor ist aktiv, Vollzugriff Lesen und Schreiben</source>
        <translation>myQor is active, full read and write access</translation>
    </message>
    <message>
        <source>myQor ID</source>
        <translation>myQor ID</translation>
    </message>
    <message>
        <source>myQor im Internet</source>
        <translation>myQor on the Internet</translation>
    </message>
    <message>
        <source>Keine Adresse eingestellt</source>
        <translation>No address set</translation>
    </message>
    <message>
        <source>Webserver</source>
        <translation>Web server</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Qor Connect</source>
        <translation>Qor Connect</translation>
    </message>
    <message>
        <source>Nachfolgende Einstellungen werden nicht im WLAN-Modul aktiviert bis sie gespeichert wurden und die Verbindung zum Gerät getrennt wurde.</source>
        <translation>The following settings do not take effect in the Wi-Fi module until they have been saved and the device has been disconnected.</translation>
    </message>
    <message>
        <source>WPS starten...</source>
        <translation>Start WPS...</translation>
    </message>
    <message>
        <source>Push-Benachrichtigungen...</source>
        <translation>Push notifications...</translation>
    </message>
    <message>
        <source>WLAN Modus</source>
        <translation>Wi-Fi mode</translation>
    </message>
    <message>
        <source>Client (Infrastruktur)</source>
        <translation>Client (infrastructure)</translation>
    </message>
    <message>
        <source>Access Point</source>
        <translation>Access point</translation>
    </message>
    <message>
        <source>Client &amp;&amp; Access Point</source>
        <translation>Client &amp;&amp; access point</translation>
    </message>
    <message>
        <source>Deaktiviert</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>802.11</source>
        <translation>802.11</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Einstellungen für Client Modus</source>
        <translation>Settings for client mode</translation>
    </message>
    <message>
        <source>Netzwerkname (SSID)</source>
        <translation>Network name (SSID)</translation>
    </message>
    <message>
        <source>Verschlüsselung</source>
        <translation>Encryption</translation>
    </message>
    <message>
        <source>WLAN-Schlüssel</source>
        <translation>Wi-Fi key</translation>
    </message>
    <message>
        <source>IP-Adresse automatisch beziehen (DHCP)</source>
        <translation>Obtain an IP address automatically (DHCP)</translation>
    </message>
    <message>
        <source>Folgende Einstellungen verwenden (Statisch)</source>
        <translation>Use the following settings (static)</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Subnetzmaske</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>Standardgateway</source>
        <translation>Default gateway</translation>
    </message>
    <message>
        <source>Bevorzugter DNS-Server</source>
        <translation>Preferred DNS server</translation>
    </message>
    <message>
        <source>Alternativer DNS-Server</source>
        <translation>Alternate DNS server</translation>
    </message>
    <message>
        <source>Einstellungen für Access Point Modus</source>
        <translation>Settings for access point mode</translation>
    </message>
    <message>
        <source>Verstecken</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Einstellungen für LAN</source>
        <translation>Settings for LAN</translation>
    </message>
    <message>
        <source>LAN ist aktiviert</source>
        <translation>LAN is enabled</translation>
    </message>
    <message>
        <source>LAN ist deaktiviert</source>
        <translation>LAN is disabled</translation>
    </message>
    <message>
        <source>WLAN Status</source>
        <translation>Wi-Fi status</translation>
    </message>
    <message>
        <source>Sicherheitsschlüssel</source>
        <translation>Security key</translation>
    </message>
    <message>
        <source>Akt. IP-Adresse</source>
        <translation>Curr. IP address</translation>
    </message>
    <message>
        <source>Akt. LAN-Adresse</source>
        <translation>Curr. LAN address</translation>
    </message>
    <message>
        <source>als Client verbunden</source>
        <translation>connected as client</translation>
    </message>
    <message>
        <source>als Access Point verbunden</source>
        <translation>connected as access point</translation>
    </message>
    <message>
        <source>mit myQor verbunden</source>
        <translation>connected to myQor</translation>
    </message>
    <message>
        <source>Dateisystem OK</source>
        <translation>File system OK</translation>
    </message>
    <message>
        <source>Modul Firmware</source>
        <translation>Module firmware</translation>
    </message>
    <message>
        <source>dBm</source>
        <translation>dBm</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gültige IP-Adresse.</source>
        <translation>&quot;%1&quot; is not a valid IP address.</translation>
    </message>
    <message>
        <source>Aktivieren Sie jetzt WPS an Ihrem WLAN Router / Access Point, dann mit OK weiter.</source>
        <translation>Now activate WPS on your Wi-Fi router / access point, then continue with OK.</translation>
    </message>
    <message>
        <source>Bereit</source>
        <translation>Ready</translation>
    </message>
</context>
<context>
    <name>CConfigPushNotifications</name>
    <message>
        <source>Push-Benachrichtigungen konfigurieren</source>
        <translation>Configure push notifications</translation>
    </message>
    <message>
        <source>Push-Benachrichtigung bei Ereignis:</source>
        <translation>Push notification on event:</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Ereignis neu</source>
        <translation>Event starts</translation>
    </message>
    <message>
        <source>Ereignis andauernd</source>
        <translation>Event continues</translation>
    </message>
    <message>
        <source>Ereignis vorbei</source>
        <translation>Event ends</translation>
    </message>
    <message>
        <source>Benachrichtigung nach dieser Zeit wiederholen, wenn Ereignis andauernd:</source>
        <translation>Repeat the notification after this time while the event continues:</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Sensor-Alarm</source>
        <translation>Sensor alarm</translation>
    </message>
    <message>
        <source>Niveau-/Leckage-Alarm</source>
        <translation>Level/leakage alarm</translation>
    </message>
    <message>
        <source>Raror-Alarm</source>
        <translation>Raror alarm</translation>
    </message>
    <message>
        <source>Raror-Warnung</source>
        <translation>Raror warning</translation>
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
        <source>KH Meterix</source>
        <translation>KH Meterix</translation>
    </message>
    <message>
        <source>Messungsvorgang aktiv</source>
        <translation>measurement in progress</translation>
    </message>
    <message>
        <source>ION Meterix</source>
        <translation>ION Meterix</translation>
    </message>
    <message>
        <source>Futterautomat-Alarm</source>
        <translation>Feeder alarm</translation>
    </message>
    <message>
        <source>Futterautomat-Warnung</source>
        <translation>Feeder warning</translation>
    </message>
</context>
<context>
    <name>CDeviceWrites</name>
    <message>
        <source>Das Gerät hat die Einstellung nicht übernommen.</source>
        <translation>The device did not accept the setting.</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine vollständige IP-Adresse ein.</source>
        <translation>Please enter a complete IP address.</translation>
    </message>
</context>
<context>
    <name>CEditEmail</name>
    <message>
        <source>Email-Benachrichtigung</source>
        <translation>Email notification</translation>
    </message>
    <message>
        <source>An</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Anlage</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Variabler Text</source>
        <translation>Variable text</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>Versandbedingung</source>
        <translation>Send condition</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Steckdose</source>
        <translation>Socket</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Niveau</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Versandzeit</source>
        <translation>Send time</translation>
    </message>
    <message>
        <source>Versandintervall</source>
        <translation>Send interval</translation>
    </message>
</context>
<context>
    <name>CEditEmailVantorix</name>
    <message>
        <source>Sensoren</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>KH Meterix</source>
        <translation>KH Meterix</translation>
    </message>
    <message>
        <source>ION Meterix</source>
        <translation>ION Meterix</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Illumination</translation>
    </message>
    <message>
        <source>Steckdosen</source>
        <translation>Sockets</translation>
    </message>
    <message>
        <source>Niveau-Sensoren</source>
        <translation>Level sensors</translation>
    </message>
    <message>
        <source>1-10V-Schnittstellen</source>
        <translation>1-10V interfaces</translation>
    </message>
    <message>
        <source>1-10V-Schnittstelle</source>
        <translation>1-10V interface</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Niveau-Regelung</source>
        <translation>Level control</translation>
    </message>
    <message>
        <source>Durchfluss-Sensoren</source>
        <translation>Flow sensors</translation>
    </message>
    <message>
        <source>Erinnerungen</source>
        <translation>Reminders</translation>
    </message>
    <message>
        <source>Erinnerung</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>Eheim</source>
        <translation>Eheim</translation>
    </message>
    <message>
        <source>Email-Benachrichtigung</source>
        <translation>Email notification</translation>
    </message>
    <message>
        <source>An</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Nachricht</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Script/Token generieren:</source>
        <translation>Generate script/token:</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>Tokens sind Platzhalter, die später mit aktuellen Daten gefüllt werden. Infos zu Tokens finden Sie auf unserer Downloadseite.</source>
        <translation>Tokens are placeholders that are filled with current data later. You will find information on tokens on our download page.</translation>
    </message>
    <message>
        <source>Versandbedingung</source>
        <translation>Send condition</translation>
    </message>
    <message>
        <source>Sendeintervall</source>
        <translation>Send interval</translation>
    </message>
    <message>
        <source>Sendezeit</source>
        <translation>Send time</translation>
    </message>
    <message>
        <source>%1 Zeichen stehen Ihnen noch zur Verfügung</source>
        <translation>%1 characters left</translation>
    </message>
</context>
<context>
    <name>CEditSMS</name>
    <message>
        <source>SMS-Nachricht</source>
        <translation>SMS message</translation>
    </message>
    <message>
        <source>Telefonnummer:</source>
        <translation>Phone number:</translation>
    </message>
    <message>
        <source>(in internationalen Format, z.B. +491234512345)</source>
        <translation>(in international format, e.g. +491234512345)</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Statusbericht anhängen</source>
        <translation>Attach status report</translation>
    </message>
    <message>
        <source>Versandbedingung</source>
        <translation>Send condition</translation>
    </message>
    <message>
        <source>Versandzeit</source>
        <translation>Send time</translation>
    </message>
    <message>
        <source>Vantorix-Adresse</source>
        <translation>Vantorix address</translation>
    </message>
    <message>
        <source>Max. Antwortzeit</source>
        <translation>Max. response time</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Kennwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Sendeintervall</source>
        <translation>Send interval</translation>
    </message>
    <message>
        <source>Sendezeit</source>
        <translation>Send time</translation>
    </message>
</context>
<context>
    <name>CEmail</name>
    <message>
        <source>Zu bestimmter Uhrzeit</source>
        <translation>At a set time</translation>
    </message>
    <message>
        <source>Wiederholend</source>
        <translation>Repeating</translation>
    </message>
    <message>
        <source>Bei Alarm, einmalig</source>
        <translation>On alarm, once</translation>
    </message>
    <message>
        <source>Bei Alarm, wiederholend</source>
        <translation>On alarm, repeating</translation>
    </message>
    <message>
        <source>Nicht automatisch senden</source>
        <translation>Do not send automatically</translation>
    </message>
</context>
<context>
    <name>CEmailEntryList</name>
    <message>
        <source>&amp;Neu...</source>
        <translation>&amp;New...</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten...</source>
        <translation>&amp;Edit...</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Duplizieren...</source>
        <translation>D&amp;uplicate...</translation>
    </message>
    <message>
        <source>&amp;Testen</source>
        <translation>&amp;Test</translation>
    </message>
</context>
<context>
    <name>CEmailFormView</name>
    <message>
        <source>Empfänger</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Nachricht</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Bedingung</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Mein Email-Konto</source>
        <translation>My email account</translation>
    </message>
    <message>
        <source>Postausgangsserver (SMTP)</source>
        <translation>Outgoing mail server (SMTP)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Mein Name</source>
        <translation>My name</translation>
    </message>
    <message>
        <source>Meine Email-Adresse</source>
        <translation>My email address</translation>
    </message>
    <message>
        <source>Der Postausgangsserver erfordert Authentifizierung</source>
        <translation>The outgoing mail server requires authentication</translation>
    </message>
    <message>
        <source>Benutzername</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Kennwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Hinweis: Diese Einstellungen beziehen sich auf den Emailversand durch den PC!</source>
        <translation>Note: these settings apply to sending email from the PC!</translation>
    </message>
    <message>
        <source>Geben Sie eine positive ganze Zahl ein.</source>
        <translation>Enter a positive whole number.</translation>
    </message>
</context>
<context>
    <name>CEmailSettings</name>
    <message>
        <source>Die E-Mail-Einstellungen konnten nicht gespeichert werden:
%1</source>
        <translation>The email settings could not be saved:
%1</translation>
    </message>
    <message>
        <source>Es ist kein Schlüsselbund vorhanden.</source>
        <translation>No keyring is available.</translation>
    </message>
    <message>
        <source>Das Passwort des E-Mail-Kontos kann nicht sicher gespeichert werden und gilt nur bis zum Ende dieser Sitzung.
%1</source>
        <translation>The password of the email account cannot be stored securely and is kept only until the end of this session.
%1</translation>
    </message>
    <message>
        <source>Das Passwort des E-Mail-Kontos konnte nicht vom Schlüsselbund gelesen werden. Es bleibt dort gespeichert und wird beim nächsten Start wieder gelesen. Bis dahin werden E-Mails ohne Passwort gesendet, oder Sie geben es in den E-Mail-Einstellungen neu ein.
%1</source>
        <translation>The password of the e-mail account could not be read from the keyring. It stays stored there and is read again at the next start. Until then e-mails are sent without a password, or you enter it again in the e-mail settings.
%1</translation>
    </message>
    <message>
        <source>Das alte Passwort des E-Mail-Kontos konnte nicht aus dem Schlüsselbund entfernt werden.
%1</source>
        <translation>The old password of the e-mail account could not be removed from the keyring.
%1</translation>
    </message>
</context>
<context>
    <name>CEmailVantorix</name>
    <message>
        <source>Nicht automatisch senden</source>
        <translation>Do not send automatically</translation>
    </message>
    <message>
        <source>Immer</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Digitaler Eingang</source>
        <translation>Digital input</translation>
    </message>
    <message>
        <source>gerade neu</source>
        <translation>just started</translation>
    </message>
    <message>
        <source>gerade vorüber</source>
        <translation>just ended</translation>
    </message>
    <message>
        <source>zyklisch</source>
        <translation>cyclic</translation>
    </message>
    <message>
        <source>zu best. Zeit</source>
        <translation>at set time</translation>
    </message>
</context>
<context>
    <name>CEmailVantorixFormView</name>
    <message>
        <source>Hinweis: Diese Einstellungen beziehen sich auf den Emailversand durch Vantorix!</source>
        <translation>Note: these settings apply to sending email from the Vantorix!</translation>
    </message>
    <message>
        <source>Empfänger</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Nachricht</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Bedingung</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Mein Email-Konto</source>
        <translation>My email account</translation>
    </message>
    <message>
        <source>IP Postausgangsserver (SMTP)</source>
        <translation>IP outgoing mail server (SMTP)</translation>
    </message>
    <message>
        <source>Domain Postausgangsserver</source>
        <translation>Domain outgoing mail server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Mein Name</source>
        <translation>My name</translation>
    </message>
    <message>
        <source>Meine Email-Adresse</source>
        <translation>My email address</translation>
    </message>
    <message>
        <source>Aktuelle SMTP-Server-IP</source>
        <translation>Current SMTP server IP</translation>
    </message>
    <message>
        <source>Der Postausgangsserver erfordert Authentifizierung</source>
        <translation>The outgoing mail server requires authentication</translation>
    </message>
    <message>
        <source>Benutzername</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Kennwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Verschlüsselt über Qor-Server</source>
        <translation>Encrypted via Qor server</translation>
    </message>
    <message>
        <source>Wählen Sie diese Option um die Email über den Qor-Server verschlüsselt zu ihrem SMTP-Server zu senden.</source>
        <translation>Choose this option to send the email encrypted via the Qor server to your SMTP server.</translation>
    </message>
    <message>
        <source>Geben Sie eine positive ganze Zahl ein.</source>
        <translation>Enter a positive whole number.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gültige IP-Adresse.</source>
        <translation>&quot;%1&quot; is not a valid IP address.</translation>
    </message>
</context>
<context>
    <name>CEnterPUK</name>
    <message>
        <source>PUK eingeben</source>
        <translation>Enter PUK</translation>
    </message>
    <message>
        <source>PUK der SIM-Karte:</source>
        <translation>PUK of the SIM card:</translation>
    </message>
    <message>
        <source>Geben Sie eine positive ganze Zahl ein.</source>
        <translation>Enter a positive whole number.</translation>
    </message>
</context>
<context>
    <name>CInvalidMACAddress</name>
    <message>
        <source>Ungültige MAC-Adresse</source>
        <translation>Invalid MAC address</translation>
    </message>
    <message>
        <source>Achtung: Ihr Vantorix hat eine ungültige MAC-Adresse, daher kann keine Verbindung zu myQor aufgebaut werden, myQor wird nicht aktiviert.</source>
        <translation>Attention: your Vantorix has an invalid MAC address, so no connection to myQor can be established; myQor will not be activated.</translation>
    </message>
    <message>
        <source>Mit folgenden Schritten kann die MAC-Adresse von Ihnen korrigiert werden:</source>
        <translation>You can correct the MAC address yourself with the following steps:</translation>
    </message>
    <message>
        <source>1. Verbindung zu Nerevo trennen</source>
        <translation>1. Disconnect from Nerevo</translation>
    </message>
    <message>
        <source>2. Vantorix spannungsfrei machen</source>
        <translation>2. Disconnect the Vantorix from power</translation>
    </message>
    <message>
        <source>3. Oberen Deckel von Vantorix abnehmen</source>
        <translation>3. Remove the top cover of the Vantorix</translation>
    </message>
    <message>
        <source>4. MAC-Adresse von Prozessor notieren (abhängig von Modell auf Main- oder Front-Board)</source>
        <translation>4. Note down the MAC address on the processor (on the main or front board, depending on the model)</translation>
    </message>
    <message>
        <source>5. Vantorix wieder zusammenbauen</source>
        <translation>5. Reassemble the Vantorix</translation>
    </message>
    <message>
        <source>6. Vantorix wieder an Spannung anschließen</source>
        <translation>6. Reconnect the Vantorix to power</translation>
    </message>
    <message>
        <source>7. Vantorix mit Nerevo verbinden</source>
        <translation>7. Connect the Vantorix to Nerevo</translation>
    </message>
    <message>
        <source>8. In System -&gt; LAN-Einstellungen die MAC-Adresse korrigieren</source>
        <translation>8. Correct the MAC address under System -&gt; LAN settings</translation>
    </message>
    <message>
        <source>Die MAC-Adresse im Bild ist nur ein Beispiel: geben Sie die Adresse Ihres eigenen Vantorix ein.</source>
        <translation>The MAC address in the picture is only an example: enter the address of your own Vantorix.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CKeychainPasswordStore</name>
    <message>
        <source>Der Passwortspeicher des Systems antwortet nicht.</source>
        <translation>The secret service did not answer.</translation>
    </message>
</context>
<context>
    <name>CLANProperties</name>
    <message>
        <source>LAN Eigenschaften</source>
        <translation>LAN properties</translation>
    </message>
    <message>
        <source>Aktuelle IP-Adresse</source>
        <translation>Current IP address</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>IP-Adresse automatisch beziehen</source>
        <translation>Obtain an IP address automatically</translation>
    </message>
    <message>
        <source>Folgende Einstellungen verwenden</source>
        <translation>Use the following settings</translation>
    </message>
    <message>
        <source>Subnet-Maske</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Default gateway</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>NTP-Server</source>
        <translation>NTP server</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>Zeitzone (UTC)</source>
        <translation>Time zone (UTC)</translation>
    </message>
    <message>
        <source>Aktualisierungsintervall</source>
        <translation>Update interval</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Aktuelle NTP-Server-IP</source>
        <translation>Current NTP server IP</translation>
    </message>
    <message>
        <source>Letztes Update vor</source>
        <translation>Time since last update</translation>
    </message>
    <message>
        <source>Externe Web-Adresse</source>
        <translation>External web address</translation>
    </message>
    <message>
        <source>IP oder Domain auf die Sie vom Internet aus zugreifen</source>
        <translation>IP or domain through which you access it from the Internet</translation>
    </message>
    <message>
        <source>MAC-Adresse</source>
        <translation>MAC address</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>Bitte geben Sie jedes Byte der MAC-Adresse als zweistellige Hexadezimalzahl ein.</source>
        <translation>Please enter each byte of the MAC address as a two-digit hexadecimal number.</translation>
    </message>
</context>
<context>
    <name>CLantronixConfig</name>
    <message>
        <source>LAN/WLAN-Konfiguration</source>
        <translation>LAN/Wi-Fi configuration</translation>
    </message>
    <message>
        <source>Hiermit können Sie Ihre LAN- bzw. WLAN-Karte programmieren. Nach Klick auf &quot;Speichern&quot; werden die Einstellungen zur Karte übertragen, daraufhin wird die Karte rebooted.</source>
        <translation>Here you can program your LAN or Wi-Fi card. After you click &quot;Save&quot;, the settings are transferred to the card and the card then reboots.</translation>
    </message>
    <message>
        <source>Anschließend ist die (W)LAN-Karte unter der zuvor programmierten IP zu erreichen. Weitere Einstellungen (z.B. WLAN-Sicherheitseinstellungen) können dann über die Konfigurationsseite der (W)LAN-Karte gemacht werden.</source>
        <translation>Afterwards the LAN/Wi-Fi card can be reached at the IP programmed before. Further settings (e.g. Wi-Fi security settings) can then be made on the configuration page of the LAN/Wi-Fi card.</translation>
    </message>
    <message>
        <source>Um die Konfigurationsseite aufzurufen ist ein Internet-Browser zu starten und als Adresse diese IP eingeben (hierbei wird dann nach einem Benutzernamen und Passwort gefragt - beides bleibt leer).</source>
        <translation>To open the configuration page, start a web browser and enter this IP as the address (you will be asked for a user name and password - leave both empty).</translation>
    </message>
    <message>
        <source>Systeminformationen</source>
        <translation>System information</translation>
    </message>
    <message>
        <source>PC-Name</source>
        <translation>PC name</translation>
    </message>
    <message>
        <source>IP-Adresse(n) dieses PCs</source>
        <translation>IP address(es) of this PC</translation>
    </message>
    <message>
        <source>Wichtiger Hinweis: Da Vantorix nicht in der Lage ist die LAN- oder WLAN-Karte auszulesen entsprechen nachfolgende Einstellungen den Grundeinstellungen und können von den tatsächlichen Einstellungen in der LAN- oder WLAN-Karte abweichen!</source>
        <translation>Important note: since Vantorix cannot read the LAN or Wi-Fi card, the following settings are the defaults and may differ from the actual settings in the LAN or Wi-Fi card!</translation>
    </message>
    <message>
        <source>Zu speichernde Einstellungen</source>
        <translation>Settings to save</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Statische IP-Adresse</source>
        <translation>Static IP address</translation>
    </message>
    <message>
        <source>IP-Adresse automatisch beziehen</source>
        <translation>Obtain an IP address automatically</translation>
    </message>
    <message>
        <source>Funknetzeinstellungen</source>
        <translation>Wireless network settings</translation>
    </message>
    <message>
        <source>Infrastruktur</source>
        <translation>Infrastructure</translation>
    </message>
    <message>
        <source>Ad hoc</source>
        <translation>Ad hoc</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
</context>
<context>
    <name>CMailSender</name>
    <message>
        <source>Die E-Mail-Datei konnte nicht geschrieben werden: %1</source>
        <translation>The email file could not be written: %1</translation>
    </message>
    <message>
        <source>Das Mail-Programm %1 wurde nicht gefunden.</source>
        <translation>The mail program %1 was not found.</translation>
    </message>
    <message>
        <source>Das Mail-Programm konnte nicht gestartet werden: %1</source>
        <translation>The mail program could not be started: %1</translation>
    </message>
    <message>
        <source>Das Mail-Programm hat nicht rechtzeitig geantwortet und wurde beendet.</source>
        <translation>The mail program did not respond in time and was stopped.</translation>
    </message>
    <message>
        <source>Das Mail-Programm ist abgestürzt.</source>
        <translation>The mail program crashed.</translation>
    </message>
    <message>
        <source>Das Mail-Programm meldet Fehler %1.</source>
        <translation>The mail program reports error %1.</translation>
    </message>
</context>
<context>
    <name>CMailService</name>
    <message>
        <source>Die E-Mail &quot;%1&quot; konnte nicht gesendet werden:
%2</source>
        <translation>The email &quot;%1&quot; could not be sent:
%2</translation>
    </message>
</context>
<context>
    <name>CObtainStaticIP</name>
    <message>
        <source>Assistent für statische IP Adresse</source>
        <translation>Static IP address wizard</translation>
    </message>
    <message>
        <source>Wählen Sie die IP Adresse Ihres Access Points/ Routers aus</source>
        <translation>Select the IP address of your access point/router</translation>
    </message>
    <message>
        <source>Statisch</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>Es wurden kein Access Point/ router gefunden!</source>
        <translation>No access point/router was found!</translation>
    </message>
    <message>
        <source>Geben Sie eine Zahl zwischen 1 und 254 ein.
Hinweis: Benutzen Sie nicht die IP Adressen %1 (Standard gateway) oder %2 (Ihr PC)</source>
        <translation>Enter a number between 1 and 254.
Note: do not use the IP addresses %1 (default gateway) or %2 (your PC)</translation>
    </message>
</context>
<context>
    <name>CQorDoser2LanProperties</name>
    <message>
        <source>W-LAN/ LAN Einstellungen</source>
        <translation>Wi-Fi/LAN settings</translation>
    </message>
    <message>
        <source>W-LAN</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>LAN</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>IP Einstellungen</source>
        <translation>IP settings</translation>
    </message>
    <message>
        <source>IP-Adresse automatisch beziehen</source>
        <translation>Obtain an IP address automatically</translation>
    </message>
    <message>
        <source>Folgende Einstellungen verwenden</source>
        <translation>Use the following settings</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Subnetz-Maske</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>Standard Gateway</source>
        <translation>Default gateway</translation>
    </message>
    <message>
        <source>Einstellungsassistent...</source>
        <translation>Setup wizard...</translation>
    </message>
    <message>
        <source>W-LAN Einstellungen</source>
        <translation>Wi-Fi settings</translation>
    </message>
    <message>
        <source>Administrator Passwort</source>
        <translation>Administrator password</translation>
    </message>
    <message>
        <source>Client Modus</source>
        <translation>Client mode</translation>
    </message>
    <message>
        <source>Access Point Modus</source>
        <translation>Access point mode</translation>
    </message>
    <message>
        <source>W-LAN suchen...</source>
        <translation>Search for Wi-Fi...</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Verstecken</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Shared</translation>
    </message>
    <message>
        <source>WPAPSK</source>
        <translation>WPAPSK</translation>
    </message>
    <message>
        <source>WPA2PSK</source>
        <translation>WPA2PSK</translation>
    </message>
    <message>
        <source>Verschlüsselung</source>
        <translation>Encryption</translation>
    </message>
    <message>
        <source>Verschlüsselungstyp</source>
        <translation>Encryption type</translation>
    </message>
    <message>
        <source>W-LAN Schlüssel</source>
        <translation>Wi-Fi key</translation>
    </message>
    <message>
        <source>11b/g gemischt</source>
        <translation>11b/g mixed</translation>
    </message>
    <message>
        <source>11b</source>
        <translation>11b</translation>
    </message>
    <message>
        <source>11g</source>
        <translation>11g</translation>
    </message>
    <message>
        <source>11b/g/n gemischt</source>
        <translation>11b/g/n mixed</translation>
    </message>
    <message>
        <source>11n (2.4G)</source>
        <translation>11n (2.4G)</translation>
    </message>
    <message>
        <source>W-LAN Modus</source>
        <translation>Wi-Fi mode</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Kanal %1</source>
        <translation>Channel %1</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NONE</translation>
    </message>
    <message>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <source>TKIP</source>
        <translation>TKIP</translation>
    </message>
    <message>
        <source>AES</source>
        <translation>AES</translation>
    </message>
    <message>
        <source>TKIPAES</source>
        <translation>TKIPAES</translation>
    </message>
    <message>
        <source>Suche Netzwerke in der Umgebung...</source>
        <translation>Searching for networks nearby...</translation>
    </message>
    <message>
        <source>Es wurden keine Netzwerke gefunden!</source>
        <translation>No networks were found!</translation>
    </message>
    <message>
        <source>Der Schlüssel muss 5 oder 13 Zeichen lang sein!</source>
        <translation>The key must be 5 or 13 characters long!</translation>
    </message>
    <message>
        <source>Der Schlüssel muss zwischen 8 und 64 Zeichen lang sein!</source>
        <translation>The key must be between 8 and 64 characters long!</translation>
    </message>
</context>
<context>
    <name>CSMS</name>
    <message>
        <source>Digitaler Eingang</source>
        <translation>Digital input</translation>
    </message>
    <message>
        <source>Externer dig. Eingang</source>
        <translation>External dig. input</translation>
    </message>
    <message>
        <source>Nicht automatisch senden</source>
        <translation>Do not send automatically</translation>
    </message>
    <message>
        <source>Immer</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>Anruf</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>Vantorix antwortet nicht</source>
        <translation>Vantorix does not answer</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Stromausfall</source>
        <translation>Power failure</translation>
    </message>
    <message>
        <source>gerade neu</source>
        <translation>just started</translation>
    </message>
    <message>
        <source>gerade vorüber</source>
        <translation>just ended</translation>
    </message>
    <message>
        <source>zyklisch</source>
        <translation>cyclic</translation>
    </message>
    <message>
        <source>zu best. Zeit</source>
        <translation>at set time</translation>
    </message>
</context>
<context>
    <name>CSMSDiagnosis</name>
    <message>
        <source>GSM-Modul Diagnose</source>
        <translation>GSM module diagnosis</translation>
    </message>
    <message>
        <source>Zum GSM-Modul</source>
        <translation>To the GSM module</translation>
    </message>
    <message>
        <source>Vom GSM-Modul</source>
        <translation>From the GSM module</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>CSMSModuleFormView</name>
    <message>
        <source>Konfiguriere GSM</source>
        <translation>Configuring GSM</translation>
    </message>
    <message>
        <source>Prüfe SIM und PIN</source>
        <translation>Checking SIM and PIN</translation>
    </message>
    <message>
        <source>Bereit</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Warten auf PIN</source>
        <translation>Waiting for PIN</translation>
    </message>
    <message>
        <source>Keine SIM-Karte</source>
        <translation>No SIM card</translation>
    </message>
    <message>
        <source>Hardware-Fehler!</source>
        <translation>Hardware error!</translation>
    </message>
    <message>
        <source>PUK erforderlich!</source>
        <translation>PUK required!</translation>
    </message>
    <message>
        <source>Prüfe Servicecenter-Nummer</source>
        <translation>Checking service center number</translation>
    </message>
    <message>
        <source>Warte auf SMS Servicecenter-Nummer</source>
        <translation>Waiting for the SMS service center number</translation>
    </message>
    <message>
        <source>Telefonnummer</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>Nachricht</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Bedingung</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>&amp;Testen...</source>
        <translation>&amp;Test...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Akku</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>Eingang %1</source>
        <translation>Input %1</translation>
    </message>
    <message>
        <source>Digitale Eingänge</source>
        <translation>Digital inputs</translation>
    </message>
    <message>
        <source>Stromausfall</source>
        <translation>Power failure</translation>
    </message>
    <message>
        <source>Interne Uhr</source>
        <translation>Internal clock</translation>
    </message>
    <message>
        <source>Heute gesendet</source>
        <translation>Sent today</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>SMS-Servicecenter</source>
        <translation>SMS service center</translation>
    </message>
    <message>
        <source>SIM-PIN</source>
        <translation>SIM PIN</translation>
    </message>
    <message>
        <source>Die SIM-PIN ist eine Zahl von 0 bis %1.</source>
        <translation>The SIM PIN is a number from 0 to %1.</translation>
    </message>
    <message>
        <source>Max. SMS pro Tag</source>
        <translation>Max. SMS per day</translation>
    </message>
    <message>
        <source>SMS-Versand ist aktiviert</source>
        <translation>Sending SMS is enabled</translation>
    </message>
    <message>
        <source>&amp;PUK...</source>
        <translation>&amp;PUK...</translation>
    </message>
    <message>
        <source>Diagnose...</source>
        <translation>Diagnosis...</translation>
    </message>
    <message>
        <source>Verbindung Vantorix &lt;-&gt; SMS-Modul</source>
        <translation>Connection Vantorix &lt;-&gt; SMS module</translation>
    </message>
    <message>
        <source>über RS232</source>
        <translation>via RS232</translation>
    </message>
    <message>
        <source>über QSB</source>
        <translation>via QSB</translation>
    </message>
    <message>
        <source>Vantorix-Zeit für SMS-Modul verwenden</source>
        <translation>Use the Vantorix time for the SMS module</translation>
    </message>
    <message>
        <source>Die Einstellungen wurden nicht vollständig gespeichert. Der SMS-Versand des SMS-Moduls ist ausgeschaltet; speichern Sie erneut, um ihn wieder einzuschalten.</source>
        <translation>The settings were not saved completely. Sending SMS is switched off in the SMS module; save again to switch it back on.</translation>
    </message>
    <message>
        <source>Jetzt SMS an %1 schicken?</source>
        <translation>Send an SMS to %1 now?</translation>
    </message>
    <message>
        <source>Jetzt Diagnose starten?</source>
        <translation>Start the diagnosis now?</translation>
    </message>
</context>
<context>
    <name>CSearchWLan</name>
    <message>
        <source>Verfügbare W-LAN Netzwerke</source>
        <translation>Available Wi-Fi networks</translation>
    </message>
    <message>
        <source>Wählen Sie das Ihr Netzwerk aus</source>
        <translation>Select your network</translation>
    </message>
</context>
<context>
    <name>CWebserverFiles</name>
    <message>
        <source>Webserver-Dateien</source>
        <translation>Web server files</translation>
    </message>
    <message>
        <source>Ziel-Host für Dateiübertragung per TFTP:</source>
        <translation>Target host for file transfer via TFTP:</translation>
    </message>
    <message>
        <source>Dateien zum Hochladen</source>
        <translation>Files to upload</translation>
    </message>
    <message>
        <source>Dateien im Vantorix</source>
        <translation>Files in the Vantorix</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation>&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Hinzufügen ...</source>
        <translation>Add ...</translation>
    </message>
    <message>
        <source>Speicherbelegung</source>
        <translation>Memory usage</translation>
    </message>
    <message>
        <source>Alle eigene Dateien löschen</source>
        <translation>Delete all own files</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Fehler beim Hochladen von %1!</source>
        <translation>Error uploading %1!</translation>
    </message>
    <message>
        <source>%1 Dateien erfolgreich hochgeladen.</source>
        <translation>%1 files uploaded successfully.</translation>
    </message>
    <message>
        <source>Jetzt alle eigenen Dateien im Webserver löschen?</source>
        <translation>Delete all own files in the web server now?</translation>
    </message>
    <message>
        <source>An die Adresse &quot;%1&quot; kann nichts hochgeladen werden. Bitte geben Sie die IP-Adresse des Geräts ein.</source>
        <translation>Nothing can be uploaded to the address &quot;%1&quot;. Please enter the IP address of the device.</translation>
    </message>
</context>
<context>
    <name>CWebserverProperties</name>
    <message>
        <source>Webserver verwalten</source>
        <translation>Manage web server</translation>
    </message>
    <message>
        <source>Webserver-Login</source>
        <translation>Web server login</translation>
    </message>
    <message>
        <source>Serverport:</source>
        <translation>Server port:</translation>
    </message>
    <message>
        <source>(Standard: 80)</source>
        <translation>(Default: 80)</translation>
    </message>
    <message>
        <source>Administrator-Kennwort:</source>
        <translation>Administrator password:</translation>
    </message>
    <message>
        <source>(max. 8 Zeichen)</source>
        <translation>(max. 8 characters)</translation>
    </message>
    <message>
        <source>Gast-Kennwort:</source>
        <translation>Guest password:</translation>
    </message>
    <message>
        <source>Webcam</source>
        <translation>Webcam</translation>
    </message>
    <message>
        <source>Adresse (URL oder IP):</source>
        <translation>Address (URL or IP):</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Port zwischen 0 und 65535 ein.</source>
        <translation>Please enter a port between 0 and 65535.</translation>
    </message>
</context>
<context>
    <name>EmailText</name>
    <message>
        <source>Regelkreis</source>
        <translation>Control loop</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Füllen</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Ablassen</source>
        <translation>Drain</translation>
    </message>
    <message>
        <source>Alarm aktiv!</source>
        <translation>Alarm active!</translation>
    </message>
    <message>
        <source>Kein Alarm</source>
        <translation>No alarm</translation>
    </message>
</context>
</TS>
