#pragma once

// Hands the main window the light demonstration, which lives with the lights.

class CNerevoApp;

void InstallLightDemonstration(CNerevoApp& app);
