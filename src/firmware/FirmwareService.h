#pragma once

// The firmware commands of the device pages, as the application runs them:
// the warnings before an update is queued, and the queued update itself,
// which takes the road that the device's family and link call for.

#include <QCoreApplication>
#include <QString>

class CNerevoApp;
class CQorDeviceFormView;

namespace firmware {

class CFirmwareService
{
    Q_DECLARE_TR_FUNCTIONS(CFirmwareService)
public:
    // Hands the application its firmware commands.
    static void install(CNerevoApp& app);

    // The device command's warning: the settings are saved. True queues the update.
    static bool confirmDeviceUpdate(CQorDeviceFormView& view);
    // The queued device update.
    static bool RunFirmwareUpdate(CQorDeviceFormView& view);
    // The accessory command's warnings. True queues the update.
    static bool confirmAccessoryUpdate(CQorDeviceFormView& view);
    // The queued accessory update.
    static bool RunQsbFirmwareUpdate(CQorDeviceFormView& view);

private:
    static bool askNetworkRisk();
    static bool controllerUpdate(CQorDeviceFormView& view, bool vantorix4);
    static QString chooseFirmwareFile(const CQorDeviceFormView& view);
};

} // namespace firmware
