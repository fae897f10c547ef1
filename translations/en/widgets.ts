<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CClockRow</name>
    <message>
        <source>PC- Zeit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEditorDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFormBinding</name>
    <message>
        <source>Das Gerät hat die Einstellung nicht übernommen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Einstellung kann mit diesem Gerät nicht übertragen werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CIdentitySection</name>
    <message>
        <source>Gerät</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmwareversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmwaredatum</source>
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
    <name>widgets::ApplicationLook</name>
    <message>
        <source>Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widgets::CEditEx</name>
    <message>
        <source>&amp;Rückgängig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ausschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alles &amp;markieren</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widgets::CGridListCtrlEx</name>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widgets::CProgressDialog</name>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widgets::Ribbon</name>
    <message>
        <source>Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stil</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widgets::RibbonColourButton</name>
    <message>
        <source>Weitere Farben...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
