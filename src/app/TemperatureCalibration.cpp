/*
 * Gives the app a callback that edits two calibration counts in a dialog and writes them back only
 * on acceptance.
 */
#include "app/TemperatureCalibration.h"

#include "editors/sensors/EditTempCal.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceFormView.h"

#include <algorithm>
#include <limits>

void InstallTemperatureCalibration(CNerevoApp& app)
{
    app.editTemperatureCalibration = [](QWidget* parent, std::uint32_t& adc1, std::uint32_t& adc2) {
        // The dialog works on int, so larger counts are capped first: 3000000000 becomes
        // 2147483647, and accepting stores the capped value.
        constexpr std::uint32_t kMost = std::numeric_limits<int>::max();
        int count1 = static_cast<int>(std::min(adc1, kMost));
        int count2 = static_cast<int>(std::min(adc2, kMost));
        CEditTempCal dialog(parent, count1, count2);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        adc1 = static_cast<std::uint32_t>(count1);
        adc2 = static_cast<std::uint32_t>(count2);
        return true;
    };
}
