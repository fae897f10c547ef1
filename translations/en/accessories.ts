<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CVWCConfig</name>
    <message>
        <source>VWC konfigurieren</source>
        <translation>Configure VWC</translation>
    </message>
    <message>
        <source>Funkkanal</source>
        <translation>Radio channel</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
</context>
<context>
    <name>accessories</name>
    <message>
        <source>Hiermit wird das QSB System zurückgesetzt. Alle Gerätezuordnungen werden gelöscht und die Verbindung zum Gerät wird geschlossen. Möchten Sie fortfahren?</source>
        <translation>This resets the QSB system. All device assignments are deleted and the connection to the device is closed. Do you want to continue?</translation>
    </message>
</context>
</TS>
