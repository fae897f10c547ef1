<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CQorDoser2StartFormView</name>
    <message>
        <source>Eigenschaften des Gerätes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmwareversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Produktionsdatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geräteadresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware ist aktuell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Firmware verfügbar!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQorDoser2SystemFormView</name>
    <message>
        <source>Gerät</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W-LAN/ LAN Einstellungen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push-Benachrichtigungen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Firmware-Update ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantorix Aquatic Bus (QSB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geräte zuordnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systemreset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRefillContainer</name>
    <message>
        <source>Behälter nachfüllen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Füllmenge</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
