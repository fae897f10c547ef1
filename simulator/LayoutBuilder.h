#pragma once
#include "DeviceProfile.h"
#include "ParameterTable.h"

#include <QMap>

// Turns a device profile into the parameter table of a device with the given
// firmware. `overrides` are the --set values: an override of a block descriptor
// reshapes that block before its elements are made.
class CLayoutBuilder
{
public:
    CLayoutBuilder(const DeviceProfile& profile, int firmware, const QMap<int, qint64>& overrides);

    CParameterTable build();

    static constexpr int kDescriptorOffset = 20000;
    static qint64 descriptorValue(int perBank, int banks, int stride)
    {
        return perBank | (banks << 8) | (stride << 16);
    }

private:
    struct Shape
    {
        int perBank, banks, stride;
    };
    Shape shapeOf(const BlockSpec& block) const;
    void addSingles(CParameterTable& table) const;
    void addBlock(CParameterTable& table, const BlockSpec& block) const;
    void addLightProgram(CParameterTable& table, const LightProgramSpec& item) const;
    void addTexts(CParameterTable& table) const;
    void addAccessoryBus(CParameterTable& table) const;
    const BlockSpec* blockAt(int base) const;
    bool present(const BlockSpec& block) const
    {
        return m_firmware >= block.since && m_firmware <= block.until;
    }

    const DeviceProfile& m_profile;
    int m_firmware;
    const QMap<int, qint64>& m_overrides;
};
