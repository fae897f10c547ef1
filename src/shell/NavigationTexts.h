/*
 * Holds the German source texts that double as translation keys. QT_TRANSLATE_NOOP marks a literal
 * for Qt's lupdate tool and yields the same literal, so nothing is translated here and the
 * constants exist before a translator is installed. The code that builds a tree has to pass each
 * text through a translate call with the same context; shown directly, it stays German. As inline
 * constexpr variables they can be included in many source files without a duplicate definition.
 */
#pragma once

// The texts of the navigation trees' items and groups, each once. They are
// translated in the context "CNavTreeCtrl" when a tree is built.

#include <QtGlobal>

namespace nav::text {

// Groups.
inline constexpr const char* lighting = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Beleuchtung");
// Qt reads translation source texts as UTF-8, so the ä must arrive as the two bytes C3 A4. Saved
// in another encoding, the text would be garbled and miss its translation.
inline constexpr const char* sequences = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Abläufe");
// Plural for the group, singular in dosingPump below. The lookup compares whole texts, so
// "Dosierpumpen" and "Dosierpumpe" are two keys and each needs its own translation.
inline constexpr const char* dosingPumps = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Dosierpumpen");
inline constexpr const char* extras = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Extras");
inline constexpr const char* control = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Regelung");
inline constexpr const char* systemPage = QT_TRANSLATE_NOOP("CNavTreeCtrl", "System");

// Items.
inline constexpr const char* general = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Allgemein");
inline constexpr const char* multichannelSetup = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Multichannel Setup");
// Names are marked as well. Without a translation Qt returns the source text, so such an entry can
// stay untranslated.
inline constexpr const char* lumenweave = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Lumenweave");
inline constexpr const char* channel = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Beleuchtungskanal");
inline constexpr const char* lightScenes = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Licht-Szenarien");
inline constexpr const char* thunderstorm = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Gewitter");
inline constexpr const char* simulation = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Simulation");
inline constexpr const char* illuminationOverview =
    QT_TRANSLATE_NOOP("CNavTreeCtrl", "Beleuchtungsübersicht");
// The abbreviation is part of the key: changing even one dot makes a new key, and the existing
// translations no longer match it.
inline constexpr const char* tempLightReduction = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Temp.-abh. Lichtred.");
// The & is an ordinary character of the key. Qt's item views draw it as it stands, while a menu or
// button would read it as a shortcut mark.
inline constexpr const char* lightbar = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Kelvra Lightbar & Duzoravo");
inline constexpr const char* specialLamp = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Spezielle Leuchte");
inline constexpr const char* variableIllumination = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Variable Beleuchtung");
inline constexpr const char* acclimation = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Akklimatisierung");
inline constexpr const char* seasonalLighting = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Saisonale Beleuchtung");
inline constexpr const char* timer = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Zeitschaltuhr");
inline constexpr const char* reminder = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Erinnerung");
inline constexpr const char* dosingOverview = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Dosieren Übersicht");
inline constexpr const char* dosingPump = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Dosierpumpe");
inline constexpr const char* pumpGroup = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Pumpengruppe");
inline constexpr const char* flowPumps = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Strömungspumpen");
inline constexpr const char* feeding = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Füttern");
inline constexpr const char* feedPause = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Futterpause");
inline constexpr const char* eheim = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Eheim");
inline constexpr const char* maintenance = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Wartung");
// A key of its own beside "Wartung": the lookup does not split at the slash, so translating that
// one does not cover this one.
inline constexpr const char* maintenancePowerFailure =
    QT_TRANSLATE_NOOP("CNavTreeCtrl", "Wartung/Stromausfall");
inline constexpr const char* stirrers = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Magnetrührwerke");
inline constexpr const char* vortechOverview = QT_TRANSLATE_NOOP("CNavTreeCtrl", "VorTech Übersicht");
inline constexpr const char* vortechPump = QT_TRANSLATE_NOOP("CNavTreeCtrl", "VorTech-Pumpe");
inline constexpr const char* touch = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Vantorix Touch");
inline constexpr const char* sensorOverview = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Sensorübersicht");
inline constexpr const char* sensor = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Sensor");
inline constexpr const char* level = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Niveau");
inline constexpr const char* flowSensor = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Durchfluss-Sensor");
inline constexpr const char* measurementData = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Messdaten");
inline constexpr const char* khMeterix = QT_TRANSLATE_NOOP("CNavTreeCtrl", "KH Meterix");
inline constexpr const char* ionMeterix = QT_TRANSLATE_NOOP("CNavTreeCtrl", "ION Meterix");
inline constexpr const char* dynamicSetpoint = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Dynamischer Sollwert");
// The lookup goes by the text, not by the constant's name: renaming busTest keeps the
// translations, changing "SWM-Bus" loses them.
inline constexpr const char* busTest = QT_TRANSLATE_NOOP("CNavTreeCtrl", "SWM-Bus");
inline constexpr const char* display = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Anzeige");
inline constexpr const char* remote = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Fernsteuerung");
inline constexpr const char* communication = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Kommunikation");
inline constexpr const char* switchOutputs = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Schaltkanäle und Steckdosen");
inline constexpr const char* oneToTen = QT_TRANSLATE_NOOP("CNavTreeCtrl", "1-10V-Schnittstelle");
inline constexpr const char* digitalInput = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Digitaler Eingang");
inline constexpr const char* qorApi = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Qor API");
inline constexpr const char* progLogic = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Programmierbare Logik");
inline constexpr const char* smsModule = QT_TRANSLATE_NOOP("CNavTreeCtrl", "SMS-Modul");
inline constexpr const char* emailVantorix =
    QT_TRANSLATE_NOOP("CNavTreeCtrl", "Email-Benachrichtigung (Vantorix)");
// Differs from the entry above only in the bracket, so a translation has to keep the bracket or
// the two items read alike.
inline constexpr const char* emailPc = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Email-Benachrichtigung (PC)");
inline constexpr const char* energyOptions = QT_TRANSLATE_NOOP("CNavTreeCtrl", "Energieoptionen");

} // namespace nav::text
