<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CConnection</name>
    <message>
        <source>Verbindung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CConnectionArray</name>
    <message>
        <source>%1 is damaged; %2 connections were read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQorDevice</name>
    <message>
        <source>Kommunikationsfehler!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSelectIPAddress</name>
    <message>
        <source>IP-Adresse auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurden ein oder mehrere Vantorix mit (W)LAN-Karte gefunden. Bitte wählen Sie einen aus.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LedColours</name>
    <message>
        <source>RGB rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tageslichtweiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natürlichweiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaltweiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kühlweiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Royalblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyperviolett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kobaltblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azurblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photoweiß blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photoweiß rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UVA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyperrot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefgrün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blau-weiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warmweiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkModuleSearch</name>
    <message>
        <source>Durchsuche Netzwerk nach Vantorix...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Qor Geräte im Netzwerk gefunden!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
