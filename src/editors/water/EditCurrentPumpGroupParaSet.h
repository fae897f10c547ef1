#pragma once

// "Einstellungen Strömungsgruppe": one program of a current-pump group - when
// it is active (a time window, a timer, a switch channel or activities) and
// how the pumps run (flow mode, durations, waves, intensity, flow sensor) -
// beside the list of flow presets, which the user applies, extends and prunes.
//
// The caller's record is rewritten on OK. The preset list is read when the
// dialog is made and written back to the user's preset file when it closes,
// whatever the result.

#include "editors/water/CurrentPumpGroupParaSet.h"
#include "editors/water/PumpPresetList.h"
#include "widgets/EditorDialog.h"

#include <array>

class CQorDevice;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTimeEdit;
namespace widgets {
class CEditEx;
class DurationEdit;
} // namespace widgets

class CEditCurrentPumpGroupParaSet final : public CEditorDialog
{
    Q_OBJECT
public:
    // What DoModal returns.
    enum Result
    {
        Ok = 1,
        Cancel = 2,
        Delete = 3, // "&Löschen": the caller removes the program
    };

    CEditCurrentPumpGroupParaSet(QWidget* parent, CCurrentPumpGroupParaSet& record, bool showActivation,
                                 bool newerFunctions, CQorDevice& device, bool showDelete,
                                 const QString& caption);
    ~CEditCurrentPumpGroupParaSet() override;

    [[nodiscard]] int DoModal();

    [[nodiscard]] CPumpPresetList& presetList() { return m_presets; }
    void FillPresetList(int scrollTo = -1);
    void ApplyPreset();
    void StoreAsPreset();
    void DeletePreset();
    void ResetToBuiltInPresets();

    // For tests and the screenshot run.
    [[nodiscard]] QComboBox* flowModeBox() const { return m_flowMode; }
    [[nodiscard]] QComboBox* waveFormBox() const { return m_waveForm; }
    [[nodiscard]] QComboBox* wavePatternBox() const { return m_wavePattern; }
    [[nodiscard]] widgets::DurationEdit* minDurationEdit() const { return m_minDuration; }
    [[nodiscard]] widgets::DurationEdit* maxDurationEdit() const { return m_maxDuration; }
    [[nodiscard]] QTimeEdit* startEdit() const { return m_start; }
    [[nodiscard]] QTimeEdit* endEdit() const { return m_end; }
    [[nodiscard]] QLineEdit* minWaveEdit() const;
    [[nodiscard]] QLineEdit* maxWaveEdit() const;
    [[nodiscard]] QSpinBox* randomBox() const { return m_random; }
    [[nodiscard]] QSpinBox* intensityBox() const { return m_intensity; }
    [[nodiscard]] QSpinBox* timerBox() const { return m_timer; }
    [[nodiscard]] QSpinBox* switchBox() const { return m_switch; }
    [[nodiscard]] QSpinBox* flowSensorBox() const { return m_flowSensor; }
    [[nodiscard]] QLineEdit* descriptionEdit() const { return m_description; }
    [[nodiscard]] QButtonGroup* activation() const { return m_activation; }
    [[nodiscard]] QCheckBox* activityBox(int bit) const
    {
        return m_activities.at(static_cast<std::size_t>(bit));
    }
    [[nodiscard]] QListWidget* presetView() const { return m_presetView; }
    [[nodiscard]] QPushButton* applyButton() const { return m_apply; }
    [[nodiscard]] QPushButton* storeButton() const { return m_store; }
    [[nodiscard]] QPushButton* deletePresetButton() const { return m_deletePreset; }
    [[nodiscard]] QPushButton* deleteButton() const { return m_delete; }
    [[nodiscard]] QCheckBox* overwriteBox() const { return m_overwrite; }
    [[nodiscard]] QGroupBox* activationGroup() const { return m_activationGroup; }

protected:
    void store() override;

private:
    void buildControls(bool showDelete);
    void fillControls();
    void UpdateControls();
    void holdMaxWave();
    void holdWaveDurations();
    void SavePresetsAs();
    // The flow settings of the dialog as a record (the maximum raised to the minimum).
    void takeFlow(CCurrentPumpGroupParaSet& r);
    [[nodiscard]] int selectedPreset() const;

    CCurrentPumpGroupParaSet& m_record;
    CCurrentPumpGroupParaSet m_edit; // the values the controls show
    bool m_showActivation;
    bool m_newerFunctions;
    int m_timers;
    int m_switchChannels;
    int m_flowSensors;
    CPumpPresetList m_presets;

    QButtonGroup* m_activation = nullptr;
    QGroupBox* m_activationGroup = nullptr;
    QTimeEdit* m_start = nullptr;
    QTimeEdit* m_end = nullptr;
    QSpinBox* m_timer = nullptr;
    QSpinBox* m_switch = nullptr;
    std::array<QCheckBox*, pumpactivity::kCount> m_activities{};
    QLineEdit* m_description = nullptr;
    QComboBox* m_flowMode = nullptr;
    QLabel* m_minDurationLabel = nullptr;
    QLabel* m_maxDurationLabel = nullptr;
    widgets::DurationEdit* m_minDuration = nullptr;
    widgets::DurationEdit* m_maxDuration = nullptr;
    QLabel* m_flowSensorLabel = nullptr;
    QSpinBox* m_flowSensor = nullptr;
    QGroupBox* m_waves = nullptr;
    QComboBox* m_waveForm = nullptr;
    QComboBox* m_wavePattern = nullptr;
    QWidget* m_waveDurations = nullptr;
    widgets::CEditEx* m_minWave = nullptr;
    widgets::CEditEx* m_maxWave = nullptr;
    QWidget* m_randomRow = nullptr;
    QSpinBox* m_random = nullptr;
    QWidget* m_intensityRow = nullptr;
    QSpinBox* m_intensity = nullptr;
    QListWidget* m_presetView = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_store = nullptr;
    QPushButton* m_deletePreset = nullptr;
    QPushButton* m_defaults = nullptr;
    QPushButton* m_save = nullptr;
    QCheckBox* m_overwrite = nullptr;
    QPushButton* m_delete = nullptr;
    bool m_filling = false;
};
