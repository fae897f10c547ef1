// The backup commands of every device page: settings, sensor data and the SMS
// module to a file, and files back to the device.

#include "shell/QorDeviceFormView.h"

#include "model/QorDevice.h"
#include "model/SettingsBackup.h"
#include "platform/Progress.h"
#include "widgets/ProgressWindow.h"

#include <QApplication>
#include <QPointer>

namespace {

constexpr int kSmsModuleType = 4;
constexpr int kSmsModule3Type = 16;

// Runs one backup step with a progress window over the main window.
template <typename Step>
bool withProgress(Step step)
{
    widgets::ProgressWindow window(QApplication::activeWindow());
    platform::ScopedProgress use(window);
    return step();
}

bool hasSmsAccessory(const CQorDevice& d)
{
    return d.SupportsSmsModule() &&
           (d.FindQSBDevice(kSmsModuleType) >= 0 || d.FindQSBDevice(kSmsModule3Type) >= 0);
}

} // namespace

bool CQorDeviceFormView::CanSaveSensorData() const
{
    if (!HasBus())
        return false;
    const CQorDevice* d = device();
    const int n = std::min(d->capacity.sensors, CQorDevice::kSensors);
    for (int i = 0; i < n; ++i) {
        if (d->sensors[static_cast<std::size_t>(i)].sensorKind != 0)
            return true;
    }
    return false;
}

bool CQorDeviceFormView::CanSaveSmsModule() const
{
    return HasBus() && (hasSmsAccessory(*device()) || device()->station34);
}

bool CQorDeviceFormView::CanRestoreSmsModule() const
{
    return HasBus() && hasSmsAccessory(*device());
}

void CQorDeviceFormView::OnExtrasSettingsToFile()
{
    if (HasBus())
        withProgress([d = device()] { return model::SaveSettingsToFile(*d); });
}

void CQorDeviceFormView::OnExtrasSensorDataToFile()
{
    if (CanSaveSensorData())
        withProgress([d = device()] { return model::SaveSensorDataToFile(*d); });
}

void CQorDeviceFormView::OnExtrasFileToVantorix()
{
    if (!HasBus())
        return;
    QPointer<CQorDeviceDoc> doc(m_document);
    CQorDevice* d = device();
    bool wroteSome = false;
    const bool restored =
        withProgress([d, &wroteSome] { return model::RestoreSettingsFromFile(*d, &wroteSome); });
    // Every page reads the device again on its next tick: also after a
    // restore that failed part-way, since what was written stays written and
    // a page showing the values from before would write them back at its
    // next save.
    if (!restored && !wroteSome)
        return;
    if (!doc || doc->device() != d)
        return;
    RequestEveryPage(*doc, Request::FullRefresh);
}

void CQorDeviceFormView::OnExtrasSmsToFile()
{
    if (CanSaveSmsModule())
        withProgress([d = device()] { return model::SaveSmsModuleToFile(*d); });
}

void CQorDeviceFormView::OnExtrasFileToSms()
{
    if (CanRestoreSmsModule())
        withProgress([d = device()] { return model::RestoreSmsModuleFromFile(*d); });
}
