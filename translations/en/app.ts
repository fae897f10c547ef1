<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Startup</name>
    <message>
        <source>Nerevo wurde wegen eines unerwarteten Fehlers beendet:
%1</source>
        <translation>Nerevo was closed because of an unexpected error:
%1</translation>
    </message>
    <message>
        <source>Fehler beim Laden der Sprachbibliothek: %1</source>
        <translation>Error loading language library: %1</translation>
    </message>
</context>
</TS>
