#pragma once

// The values of the sections "Settings", "Dimmcurves" and "Charts".
//
// They are read once at start-up and written back at exit; in between these
// members are the only copy, changed by their owners (main window commands,
// pages, the connections dialog).

#include "widgets/ApplicationLook.h"

#include <QString>

#include <array>
#include <cstdint>

struct CAppSettings
{
    int lastFirmwareUpdatePort = 1;
    bool autoConnect = false;
    bool expertMode = false;
    bool showStartDialog = true;
    QString lumenweaveProjectPath;
    int lumenweaveStartOption = 0;
    int navigationBarWidth = 300;
    std::uint32_t measurementDisplayColor = 0xFFE089;
    int measurementDisplayStyle = 1; // 0 seven segments, 1 dot matrix, 2 text
    int language = -1;               // -1 never chosen
    int columnSeparator = 0;         // 0 semicolon, 1 tab
    int decimalSeparator = 0;        // 0 point, 1 comma
    bool withUnits = false;
    bool playFlashSound = false;
    std::array<std::uint32_t, 32> channelColours{};
    std::array<std::uint32_t, 64> chartColours{};
    int dimmCurveViewState = 255;
    // The window's look ("Workspace": "ApplicationLook").
    widgets::ApplicationLook applicationLook = widgets::kDefaultLook;
    // Web addresses are settings, empty unless the owner sets them.
    QString supportForumAddress;
    // The token that switches the service mode on, as an argument of its own.
    QString serviceToken = QStringLiteral("wkx");

    // Reads the values the program reads before the language is loaded.
    void loadFirst();
    // Reads the rest (colours, separators, sound).
    void loadRest();
    void save() const;
};
