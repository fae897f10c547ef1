/*
 * Sets up two dosing pump models on the common device class. Each constructor applies its family
 * data, then ties the pumps to the device and resets it. A configuration read runs the model's own
 * plan through the shared read-out.
 */
#include "model/QorDoser3.h"

#include "model/FamilyPlans.h"

namespace {
constexpr model::FamilyData kRaror3{
    100,          999, 0, 0, 0, 12, 100, "Qor-Doser3-Standalone_V100.mhx", "Firmware\\Qor Doser3 Standalone",
    "TQ3MA120N/R"};
constexpr model::FamilyData kRaror2{
    100,          999, 0, 0, 0, 8, 154, "Qor-Raror-Standalone_V154.mhx", "Firmware\\Qor Raror Standalone",
    "TQ3MA110N/R"};

void bindPumps(CQorDevice& d)
{
    for (int i = 0; i < CQorDevice::kDoserPumps; ++i) {
        d.doserPumps[i].index = static_cast<std::uint8_t>(i);
        d.doserPumps[i].device = &d;
    }
    d.refreshCursor = 0;
    d.qsbAddress = 0;
}
} // namespace

CQorDoser3::CQorDoser3()
{
    model::applyFamilyData(*this, kRaror3);
    bindPumps(*this);
    CQorDevice::ResetToDefaults();
}

void CQorDoser3::ResetToDefaults()
{
    CQorDevice::ResetToDefaults();
}

bool CQorDoser3::ReadConfiguration()
{
    const bool ok = model::runReadout(*this, model::raror3Plan());
    // Runs after a failed read-out too, because earlier steps may already have stored counts.
    model::boundCounts(*this);
    return ok;
}

void CQorDoser3::Poll()
{
    model::refreshNextElement(*this, {CResource::Kind::DoserPump});
    CQorDevice::Poll();
}

CQorDoser2::CQorDoser2()
{
    // The base constructor has already applied the Raror 3 data; this call puts the Raror 2 data
    // over it.
    model::applyFamilyData(*this, kRaror2);
    bindPumps(*this);
    CQorDoser3::ResetToDefaults();
}

bool CQorDoser2::ReadConfiguration()
{
    const bool ok = model::runReadout(*this, model::raror2Plan());
    model::boundCounts(*this);
    return ok;
}
