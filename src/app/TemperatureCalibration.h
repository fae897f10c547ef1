#pragma once

// Hands the main window the editor of an expansion box's temperature
// calibration, which lives with the sensor editors.

class CNerevoApp;

void InstallTemperatureCalibration(CNerevoApp& app);
