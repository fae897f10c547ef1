/*
 * Hands the application two pairs of callbacks, one for the controller and one for accessories: a
 * confirm step that only asks, and a run step that does the update. Both run steps look up the
 * connected device again, since the link may have gone between question and run. For the
 * controller, chooseUpdateRoad() picks the way from family, link and firmware, and the roads that
 * transfer anything ask for the terms first. For accessories, the name of the chosen file decides
 * what is updated.
 */
#include "firmware/FirmwareService.h"

#include "firmware/BurnlinkUpdate.h"
#include "firmware/ControllerTransfer.h"
#include "firmware/DownloadDefaultWarning.h"
#include "firmware/DownloadWarning.h"
#include "firmware/FirmwareProgressWindow.h"
#include "firmware/QsbTransfer.h"
#include "firmware/UpdateRoad.h"
#include "model/QorDevice.h"
#include "platform/Folders.h"
#include "platform/Prompt.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace firmware {

namespace {

// Null when no window of the program is active; the dialogs then open without a parent.
QWidget* mainWindow()
{
    return QApplication::activeWindow();
}

CQorDevice* connectedDevice(const CQorDeviceFormView& view)
{
    CQorDevice* d = view.device();
    return d != nullptr && d->isConnected() ? d : nullptr;
}

} // namespace

// The commands are static methods, so no service object has to outlive the application.
void CFirmwareService::install(CNerevoApp& app)
{
    app.confirmFirmwareUpdate = &CFirmwareService::confirmDeviceUpdate;
    app.runFirmwareUpdate = &CFirmwareService::RunFirmwareUpdate;
    app.confirmQsbFirmwareUpdate = &CFirmwareService::confirmAccessoryUpdate;
    app.runQsbFirmwareUpdate = &CFirmwareService::RunQsbFirmwareUpdate;
}

bool CFirmwareService::confirmDeviceUpdate(CQorDeviceFormView&)
{
    CDownloadDefaultWarning warning(mainWindow());
    return warning.exec() == QDialog::Accepted;
}

// No is passed as the default answer, so going on takes a deliberate Yes.
bool CFirmwareService::askNetworkRisk()
{
    return platform::ask(
               202,
               tr("Die Verbindung ist über LAN oder WLAN hergestellt, daher kann eine störungsfreie "
                  "Verbindung nicht garantiert werden!\nEin Firmware-Update über diese Verbindungen "
                  "könnte mit Risiken verbunden sein. Möchten Sie den Vorgang dennoch fortsetzen?"),
               platform::Buttons::YesNo, platform::Icon::Warning,
               platform::Answer::No) == platform::Answer::Yes;
}

// The view must have a device, as it is dereferenced untested; RunFirmwareUpdate() makes sure of
// that before controllerUpdate() gets here. When the file is not found, its expected place below
// the program folder is proposed instead. An empty return means that no file was chosen.
QString CFirmwareService::chooseFirmwareFile(const CQorDeviceFormView& view)
{
    const CQorDevice* d = view.device();
    const QString relative = d->firmwareFolder + QLatin1Char('\\') + d->firmwareFile;
    QString proposed = platform::findProgramData(relative);
    if (proposed.isEmpty())
        proposed = QDir(platform::programFolder()).filePath(platform::fromStoredPath(relative));
    platform::FileRequest request;
    request.title = tr("Firmwaredatei öffnen");
    request.defaultSuffix = QStringLiteral("mhx");
    request.defaultName = proposed;
    return platform::prompt().chooseFile(request).value_or(QString());
}

// True means that a transfer was attempted, whether or not it succeeded; false means that the user
// backed out before it.
bool CFirmwareService::controllerUpdate(CQorDeviceFormView& view, bool vantorix4)
{
    CQorDevice* d = view.device();
    bool waitForPowerStrips = false;
    CDownloadWarning warning(nullptr, CDownloadWarning::Kind::Device, &waitForPowerStrips, d, true);
    if (warning.exec() != QDialog::Accepted)
        return false;
    const QString path = chooseFirmwareFile(view);
    if (path.isEmpty())
        return false;
    // Should the document be destroyed while the transfer runs, the QPointer turns null and the
    // closing below is skipped.
    QPointer<CQorDeviceDoc> doc = view.document();
    bool done = false;
    {
        // The inner block takes the progress window away before the success message appears. The
        // transfer is declared after the window it reports to, so it is destroyed first.
        CFirmwareProgressWindow progress(mainWindow());
        CControllerTransfer transfer(*d, vantorix4 ? kVantorix4BootLoader : kVantorix3BootLoader,
                                     FirmwareOptions::load(), progress);
        done = transfer.run(path, waitForPowerStrips);
    }
    if (done)
        platform::tell(138, tr("Firmware erfolgreich übertragen!"), platform::Icon::Warning);
    // The frames are closed after a failed transfer as well.
    if (doc)
        doc->CloseFrames();
    return true;
}

bool CFirmwareService::RunFirmwareUpdate(CQorDeviceFormView& view)
{
    CQorDevice* d = connectedDevice(view);
    if (d == nullptr || d->connection() == nullptr)
        return false;
    const RoadFacts facts{d->family(), d->connection()->isTcp(), d->firmware, d->networkModuleFirmware};
    switch (chooseUpdateRoad(facts)) {
    // Having no road counts as handled, not as a failure.
    case UpdateRoad::None:
        return true;
    case UpdateRoad::RefusedOverNetwork:
        platform::tell(
            768,
            tr("Firmware-Update über Netzwerk nicht möglich, Gerät bitte direkt über USB bzw. RS232 "
               "verbinden."),
            platform::Icon::Error);
        return false;
    case UpdateRoad::Vantorix3BootLoader:
        // Asked here because confirmDeviceUpdate() warns only about the settings; the accessory
        // command asks the same question in its confirm step.
        if (facts.tcp && !askNetworkRisk())
            return false;
        return controllerUpdate(view, false);
    case UpdateRoad::Vantorix4BootLoader:
        return controllerUpdate(view, true);
    case UpdateRoad::UsbWizard: {
        // This road has no use for the waiting choice, hence no option group and a null result.
        // The wizard's outcome is not looked at: true means only that it was opened.
        CDownloadWarning warning(nullptr, CDownloadWarning::Kind::Device, nullptr, d, false);
        if (warning.exec() != QDialog::Accepted)
            return false;
        CBurnlinkUpdate wizard(mainWindow());
        wizard.setDevice(d, view.document());
        wizard.exec();
        return true;
    }
    }
    return false;
}

bool CFirmwareService::confirmAccessoryUpdate(CQorDeviceFormView& view)
{
    CQorDevice* d = connectedDevice(view);
    if (d == nullptr || d->connection() == nullptr)
        return false;
    // The network question comes before the terms, and refusing either one returns false.
    if (d->connection()->isTcp() && !askNetworkRisk())
        return false;
    CDownloadWarning warning(mainWindow(), CDownloadWarning::Kind::Accessory, nullptr, d, false);
    return warning.exec() == QDialog::Accepted;
}

bool CFirmwareService::RunQsbFirmwareUpdate(CQorDeviceFormView& view)
{
    CQorDevice* d = connectedDevice(view);
    if (d == nullptr)
        return false;
    // Where the accessories' firmware is, as the controllers' is looked for;
    // the program's own folder where there is none yet.
    QString folder = platform::findProgramDataFolder(QStringLiteral("Firmware/QSB-Devices"));
    if (folder.isEmpty())
        folder = QDir(platform::programFolder()).filePath(QStringLiteral("Firmware/QSB-Devices"));
    platform::FileRequest request;
    request.title = tr("Firmwaredatei öffnen");
    request.defaultSuffix = QStringLiteral("mhx");
    // The trailing slash leaves the file name empty, so only the folder is proposed.
    request.defaultName = folder + QLatin1Char('/');
    const std::optional<QString> path = platform::prompt().chooseFile(request);
    if (!path || path->isEmpty())
        return false;
    // Only the bare file name is searched, so words in a folder's name cannot pick an accessory.
    const std::optional<AccessoryFile> accessory = identifyAccessoryFile(QFileInfo(*path).fileName());
    if (!accessory) {
        platform::tell(211, tr("Diese Datei ist nicht zum Update dieses Gerätes geeignet!"),
                       platform::Icon::Error);
        return false;
    }
    if (platform::ask(accessory->question, accessory->text, platform::Buttons::YesNo,
                      platform::Icon::Warning) != platform::Answer::Yes)
        return false;
    // Lives until the function returns, so the window stays through the messages and the closing
    // wait of CQsbTransfer::run().
    CFirmwareProgressWindow progress(mainWindow());
    CQsbTransfer transfer(*d, progress);
    return transfer.run(*path, accessory->touchModule);
}

} // namespace firmware
