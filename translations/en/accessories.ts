<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CVWCConfig</name>
    <message>
        <source>VWC konfigurieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funkkanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>accessories</name>
    <message>
        <source>Hiermit wird das QSB System zurückgesetzt. Alle Gerätezuordnungen werden gelöscht und die Verbindung zum Gerät wird geschlossen. Möchten Sie fortfahren?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
