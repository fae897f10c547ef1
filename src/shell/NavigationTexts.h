#pragma once

// The texts of the navigation trees' items and groups, each once. They are
// translated in the context "CNavTreeCtrl" when a tree is built.

#include <QtGlobal>

namespace nav::text {

#define NAV_TEXT(name, german) inline constexpr const char* name = QT_TRANSLATE_NOOP("CNavTreeCtrl", german)

// Groups.
NAV_TEXT(lighting, "Beleuchtung");
NAV_TEXT(sequences, "Abläufe");
NAV_TEXT(dosingPumps, "Dosierpumpen");
NAV_TEXT(extras, "Extras");
NAV_TEXT(control, "Regelung");
NAV_TEXT(systemPage, "System");

// Items.
NAV_TEXT(general, "Allgemein");
NAV_TEXT(multichannelSetup, "Multichannel Setup");
NAV_TEXT(lumenweave, "Lumenweave");
NAV_TEXT(channel, "Beleuchtungskanal");
NAV_TEXT(lightScenes, "Licht-Szenarien");
NAV_TEXT(thunderstorm, "Gewitter");
NAV_TEXT(simulation, "Simulation");
NAV_TEXT(illuminationOverview, "Beleuchtungsübersicht");
NAV_TEXT(tempLightReduction, "Temp.-abh. Lichtred.");
NAV_TEXT(lightbar, "Kelvra Lightbar & Duzoravo");
NAV_TEXT(specialLamp, "Spezielle Leuchte");
NAV_TEXT(variableIllumination, "Variable Beleuchtung");
NAV_TEXT(acclimation, "Akklimatisierung");
NAV_TEXT(seasonalLighting, "Saisonale Beleuchtung");
NAV_TEXT(timer, "Zeitschaltuhr");
NAV_TEXT(reminder, "Erinnerung");
NAV_TEXT(dosingOverview, "Dosieren Übersicht");
NAV_TEXT(dosingPump, "Dosierpumpe");
NAV_TEXT(pumpGroup, "Pumpengruppe");
NAV_TEXT(flowPumps, "Strömungspumpen");
NAV_TEXT(feeding, "Füttern");
NAV_TEXT(feedPause, "Futterpause");
NAV_TEXT(eheim, "Eheim");
NAV_TEXT(maintenance, "Wartung");
NAV_TEXT(maintenancePowerFailure, "Wartung/Stromausfall");
NAV_TEXT(stirrers, "Magnetrührwerke");
NAV_TEXT(vortechOverview, "VorTech Übersicht");
NAV_TEXT(vortechPump, "VorTech-Pumpe");
NAV_TEXT(touch, "Vantorix Touch");
NAV_TEXT(sensorOverview, "Sensorübersicht");
NAV_TEXT(sensor, "Sensor");
NAV_TEXT(level, "Niveau");
NAV_TEXT(flowSensor, "Durchfluss-Sensor");
NAV_TEXT(measurementData, "Messdaten");
NAV_TEXT(khMeterix, "KH Meterix");
NAV_TEXT(ionMeterix, "ION Meterix");
NAV_TEXT(dynamicSetpoint, "Dynamischer Sollwert");
NAV_TEXT(busTest, "SWM-Bus");
NAV_TEXT(display, "Anzeige");
NAV_TEXT(remote, "Fernsteuerung");
NAV_TEXT(communication, "Kommunikation");
NAV_TEXT(switchOutputs, "Schaltkanäle und Steckdosen");
NAV_TEXT(oneToTen, "1-10V-Schnittstelle");
NAV_TEXT(digitalInput, "Digitaler Eingang");
NAV_TEXT(qorApi, "Qor API");
NAV_TEXT(progLogic, "Programmierbare Logik");
NAV_TEXT(smsModule, "SMS-Modul");
NAV_TEXT(emailVantorix, "Email-Benachrichtigung (Vantorix)");
NAV_TEXT(emailPc, "Email-Benachrichtigung (PC)");
NAV_TEXT(energyOptions, "Energieoptionen");

#undef NAV_TEXT

} // namespace nav::text
