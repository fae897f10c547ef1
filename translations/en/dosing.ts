<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CQorDoser2StartFormView</name>
    <message>
        <source>Eigenschaften des Gerätes</source>
        <translation>Device properties</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Firmwareversion</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>Produktionsdatum</source>
        <translation>Production date</translation>
    </message>
    <message>
        <source>Geräteadresse</source>
        <translation>Device address</translation>
    </message>
    <message>
        <source>Firmware ist aktuell</source>
        <translation>Firmware is up to date</translation>
    </message>
    <message>
        <source>Neue Firmware verfügbar!</source>
        <translation>New firmware available!</translation>
    </message>
</context>
<context>
    <name>CQorDoser2SystemFormView</name>
    <message>
        <source>Gerät</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>W-LAN/ LAN Einstellungen...</source>
        <translation>Wi-Fi/LAN settings...</translation>
    </message>
    <message>
        <source>Push-Benachrichtigungen...</source>
        <translation>Push notifications...</translation>
    </message>
    <message>
        <source>&amp;Firmware-Update ...</source>
        <translation>&amp;Firmware update ...</translation>
    </message>
    <message>
        <source>Vantorix Aquatic Bus (QSB)</source>
        <translation>Vantorix Aquatic Bus (QSB)</translation>
    </message>
    <message>
        <source>Geräte zuordnen...</source>
        <translation>Assign devices...</translation>
    </message>
    <message>
        <source>Systemreset</source>
        <translation>System reset</translation>
    </message>
</context>
<context>
    <name>CRefillContainer</name>
    <message>
        <source>Behälter nachfüllen</source>
        <translation>Refill container</translation>
    </message>
    <message>
        <source>Neue Füllmenge</source>
        <translation>New fill quantity</translation>
    </message>
</context>
</TS>
