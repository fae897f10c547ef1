/*
 * Turns the result of a device write into one bool the dialogs can chain with &&, so that a save
 * stops at the first write not taken. Both member writers address their parameter with an offset
 * and pass the code through deviceTook(). The address check runs before any of this, because the
 * dialogs call it ahead of their first write.
 */
#include "settings/network/DeviceWrites.h"

#include "model/QorDevice.h"
#include "platform/Prompt.h"
#include "widgets/IpAddressEdit.h"

#include <QCoreApplication>

bool deviceTook(devlink::BusCode code)
{
    // Only a refusal is told here; other failures just return false, since a second message would
    // repeat the device's own report.
    if (code == devlink::BusCode::Refused)
        platform::tell(
            0,
            QCoreApplication::translate("CDeviceWrites", "Das Gerät hat die Einstellung nicht übernommen."),
            platform::Icon::Error);
    return code == devlink::BusCode::Ok;
}

bool CDeviceWrites::number(std::uint16_t parameter, double value, int offset)
{
    return deviceTook(m_device.write(model::Parameter::device(parameter, offset), value));
}

bool CDeviceWrites::text(std::uint16_t parameter, const QString& text, int offset)
{
    return deviceTook(m_device.writeText(model::Parameter::device(parameter, offset), text));
}

bool holdWholeAddresses(std::initializer_list<widgets::CIpAddressEdit*> fields,
                        const widgets::CIpAddressEdit* blankAllowed)
{
    for (widgets::CIpAddressEdit* field : fields) {
        // A blank field passes only if it is the very widget given as blankAllowed. Disabled
        // fields are checked like the others.
        if (field == blankAllowed && field->text().trimmed().isEmpty())
            continue;
        if (!field->address()) {
            platform::tell(0,
                           QCoreApplication::translate("CDeviceWrites",
                                                       "Bitte geben Sie eine vollständige IP-Adresse ein."),
                           platform::Icon::Warning);
            field->setFocus();
            return false;
        }
    }
    return true;
}
