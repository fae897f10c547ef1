#pragma once

// "Pumpe n": the settings of one current pump - its minimum and maximum power,
// its power at night and during a thunderstorm, whether it is completely off
// when inactive, how it behaves during feed pauses, and its descriptions.

#include "editors/water/CurrentPumpPara.h"
#include "widgets/EditorDialog.h"

#include <array>

class CQorDevice;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

class CEditCurrentPump final : public CEditorDialog
{
    Q_OBJECT
public:
    // `pump` is rewritten on OK; the device description only when the device
    // keeps one per pump (`deviceDescription`).
    CEditCurrentPump(QWidget* parent, CCurrentPumpPara& pump, int index, CQorDevice& device,
                     bool deviceDescription);

    [[nodiscard]] QSpinBox* minimumBox() const { return m_minimum; }
    [[nodiscard]] QSpinBox* maximumBox() const { return m_maximum; }
    [[nodiscard]] QSpinBox* nightBox() const { return m_night; }
    [[nodiscard]] QSpinBox* thunderstormBox() const { return m_thunderstorm; }
    [[nodiscard]] QCheckBox* offWhenInactive() const { return m_off; }
    [[nodiscard]] QComboBox* behaviour() const { return m_behaviour; }
    [[nodiscard]] QCheckBox* feedPause(int i) const { return m_feedPauses.at(static_cast<std::size_t>(i)); }
    [[nodiscard]] QLineEdit* descriptionEdit() const { return m_description; }
    [[nodiscard]] QLineEdit* deviceDescriptionEdit() const { return m_deviceDescription; }

protected:
    void store() override;

private:
    void updateControls();

    CCurrentPumpPara& m_pump;
    int m_feedPauseCount;
    bool m_hasDeviceDescription;
    QSpinBox* m_minimum = nullptr;
    QSpinBox* m_maximum = nullptr;
    QSpinBox* m_night = nullptr;
    QSpinBox* m_thunderstorm = nullptr;
    QCheckBox* m_off = nullptr;
    QComboBox* m_behaviour = nullptr;
    std::array<QCheckBox*, 4> m_feedPauses{};
    QLineEdit* m_description = nullptr;
    QLineEdit* m_deviceDescription = nullptr;
};
