#pragma once

// "Niveau-Regelung": one level control - its operating mode, the longest time
// its pump may run, whether the top-up only runs while a timer is on, the
// timer of the automatic water change, the level sensors it uses, automatic
// error reset and its two descriptions.

#include "editors/water/LevelControlEntry.h"
#include "widgets/EditorDialog.h"

class CQorDevice;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
namespace widgets {
class DurationEdit;
}

class CEditLevelControl513 final : public CEditorDialog
{
    Q_OBJECT
public:
    CEditLevelControl513(QWidget* parent, CLevelControlEntry& entry, CQorDevice& device);

    [[nodiscard]] QComboBox* modeBox() const { return m_mode; }
    [[nodiscard]] widgets::DurationEdit* durationEdit() const { return m_duration; }
    [[nodiscard]] QCheckBox* alwaysActive() const { return m_always; }
    [[nodiscard]] QCheckBox* autoReset() const { return m_reset; }
    [[nodiscard]] QSpinBox* topUpTimer() const { return m_topUpTimer; }
    [[nodiscard]] QSpinBox* waterChangeTimer() const { return m_waterTimer; }
    [[nodiscard]] QSpinBox* sensor1() const { return m_sensor1; }
    [[nodiscard]] QSpinBox* sensor2() const { return m_sensor2; }
    [[nodiscard]] QGroupBox* topUpGroup() const { return m_topUp; }
    [[nodiscard]] QGroupBox* waterChangeGroup() const { return m_waterChange; }
    [[nodiscard]] QLineEdit* descriptionEdit() const { return m_description; }
    [[nodiscard]] QLineEdit* deviceDescriptionEdit() const { return m_deviceDescription; }

protected:
    void store() override;

private:
    void UpdateControls();
    [[nodiscard]] int selectedMode() const;

    CLevelControlEntry& m_entry;
    QComboBox* m_mode = nullptr;
    widgets::DurationEdit* m_duration = nullptr;
    QCheckBox* m_reset = nullptr;
    QGroupBox* m_topUp = nullptr;
    QCheckBox* m_always = nullptr;
    QLabel* m_topUpLabel = nullptr;
    QSpinBox* m_topUpTimer = nullptr;
    QGroupBox* m_waterChange = nullptr;
    QSpinBox* m_waterTimer = nullptr;
    QLabel* m_sensor2Label = nullptr;
    QSpinBox* m_sensor1 = nullptr;
    QSpinBox* m_sensor2 = nullptr;
    QLineEdit* m_description = nullptr;
    QLineEdit* m_deviceDescription = nullptr;
    int m_durationShown = 0; // what the picker opened with
};
