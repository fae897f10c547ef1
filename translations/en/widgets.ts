<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CAlarmIcon</name>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
</context>
<context>
    <name>CClockRow</name>
    <message>
        <source>PC- Zeit</source>
        <translation>PC time</translation>
    </message>
</context>
<context>
    <name>CEditorDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>CFormBinding</name>
    <message>
        <source>Das Gerät hat die Einstellung nicht übernommen.</source>
        <translation>The device did not accept the setting.</translation>
    </message>
    <message>
        <source>Diese Einstellung kann mit diesem Gerät nicht übertragen werden.</source>
        <translation>This setting cannot be transferred with this device.</translation>
    </message>
</context>
<context>
    <name>CIdentitySection</name>
    <message>
        <source>Gerät</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Firmwareversion</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>Firmwaredatum</source>
        <translation>Firmware date</translation>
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
    <name>widgets::ApplicationLook</name>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Silber</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aqua</translation>
    </message>
</context>
<context>
    <name>widgets::CEditEx</name>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Ausschneiden</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Alles &amp;markieren</source>
        <translation>Select &amp;All</translation>
    </message>
</context>
<context>
    <name>widgets::CFileDialog</name>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>%1-Datei</source>
        <translation>%1 file</translation>
    </message>
    <message numerus="yes">
        <source>%n Byte</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>widgets::CGridListCtrlEx</name>
    <message>
        <source>In dieser Ansicht sind keine Einträge zu sehen.</source>
        <translation>There are no items to show in this view.</translation>
    </message>
</context>
<context>
    <name>widgets::CProgressDialog</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
</context>
<context>
    <name>widgets::NumberText</name>
    <message>
        <source>Bitte geben Sie eine ganze Zahl ein.</source>
        <translation>Please enter a whole number.</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Zahl ein.</source>
        <translation>Please enter a number.</translation>
    </message>
</context>
<context>
    <name>widgets::Ribbon</name>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Stil</source>
        <translation>Style</translation>
    </message>
</context>
<context>
    <name>widgets::RibbonColourButton</name>
    <message>
        <source>Weitere Farben...</source>
        <translation>More colors...</translation>
    </message>
</context>
</TS>
