<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CConnection</name>
    <message>
        <source>Verbindung</source>
        <translation>Connection</translation>
    </message>
</context>
<context>
    <name>CConnectionArray</name>
    <message>
        <source>%1 ist beschädigt; %2 Verbindungen wurden gelesen.</source>
        <translation>%1 is damaged; %2 connections were read.</translation>
    </message>
</context>
<context>
    <name>CQorDevice</name>
    <message>
        <source>Kommunikationsfehler!</source>
        <translation>Communication error!</translation>
    </message>
</context>
<context>
    <name>CSelectIPAddress</name>
    <message>
        <source>IP-Adresse auswählen</source>
        <translation>Select IP address</translation>
    </message>
    <message>
        <source>Es wurden ein oder mehrere Vantorix mit (W)LAN-Karte gefunden. Bitte wählen Sie einen aus.</source>
        <translation>One or more Vantorix with a LAN or Wi-Fi card were found. Please select one.</translation>
    </message>
</context>
<context>
    <name>LedColours</name>
    <message>
        <source>RGB rot</source>
        <translation>RGB red</translation>
    </message>
    <message>
        <source>RGB grün</source>
        <translation>RGB green</translation>
    </message>
    <message>
        <source>RGB blau</source>
        <translation>RGB blue</translation>
    </message>
    <message>
        <source>Tageslichtweiß</source>
        <translation>Daylight white</translation>
    </message>
    <message>
        <source>Natürlichweiß</source>
        <translation>Natural white</translation>
    </message>
    <message>
        <source>Kaltweiß</source>
        <translation>Cold white</translation>
    </message>
    <message>
        <source>Kühlweiß</source>
        <translation>Cool white</translation>
    </message>
    <message>
        <source>Royalblau</source>
        <translation>Royal blue</translation>
    </message>
    <message>
        <source>Hyperviolett</source>
        <translation>Hyper violet</translation>
    </message>
    <message>
        <source>Tiefblau</source>
        <translation>Deep blue</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Kobaltblau</source>
        <translation>Cobalt blue</translation>
    </message>
    <message>
        <source>Azurblau</source>
        <translation>Azure blue</translation>
    </message>
    <message>
        <source>Photoweiß blau</source>
        <translation>Photo white blue</translation>
    </message>
    <message>
        <source>Photoweiß rot</source>
        <translation>Photo white red</translation>
    </message>
    <message>
        <source>UVA</source>
        <translation>UVA</translation>
    </message>
    <message>
        <source>Hyperrot</source>
        <translation>Hyper red</translation>
    </message>
    <message>
        <source>Tiefgrün</source>
        <translation>Deep green</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Blau-weiß</source>
        <translation>Blue-white</translation>
    </message>
    <message>
        <source>Warmweiß</source>
        <translation>Warm white</translation>
    </message>
    <message>
        <source>Splitter</source>
        <translation>Splitter</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Channel</translation>
    </message>
</context>
<context>
    <name>NetworkModuleSearch</name>
    <message>
        <source>Durchsuche Netzwerk nach Vantorix...</source>
        <translation>Searching the network for Vantorix...</translation>
    </message>
    <message>
        <source>Keine Qor Geräte im Netzwerk gefunden!</source>
        <translation>No Qor devices found in the network!</translation>
    </message>
</context>
</TS>
