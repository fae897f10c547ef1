/*
 * Declares the page for one pump group: its overrides of the common pump page, access to its
 * controls, and the state kept between a read and a save. The controls hold the user's edits, the
 * flags tell which of them must be written, and the values last read fill in what the controls
 * cannot express.
 */
#pragma once

// "Pumpengruppe n" of a Vantorix Vazu: the night reduction of the flow, the
// group's one flow setting (mode, phase durations, waves, random reduction),
// which pumps belong to the group with their settings, and the live output of
// each pump.

#include "controllers/pumps/CurrentPumpFormView.h"

#include <optional>

// Declarations are enough here, because the class holds only pointers to these widgets.
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
namespace widgets {
class CEditEx;
class CGridListCtrlEx;
class DurationEdit;
class MinuteOfDayEdit;
} // namespace widgets

// Widget pointers are set once while the page is built and belong to the Qt parent, so they are
// not deleted here.
class CVantorixMiniPumpFormView : public CCurrentPumpFormView
{
    Q_OBJECT
public:
    explicit CVantorixMiniPumpFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    // Also corrects values outside their limits in the fields before saving.
    bool WriteToDevice() override;
    void ShowValues() override;

    // For tests and the screenshot run.
    [[nodiscard]] widgets::CGridListCtrlEx* pumpSettingsList() const { return m_settings; }
    [[nodiscard]] widgets::CGridListCtrlEx* groupPumpList() const { return m_groupPumps; }
    [[nodiscard]] widgets::CGridListCtrlEx* otherPumpList() const { return m_otherPumps; }
    [[nodiscard]] QCheckBox* nightActive() const { return m_nightActive; }
    [[nodiscard]] QComboBox* flowModeBox() const { return m_flowMode; }
    [[nodiscard]] QComboBox* waveFormBox() const { return m_waveForm; }
    [[nodiscard]] widgets::DurationEdit* minDurationEdit() const { return m_minDuration; }
    [[nodiscard]] widgets::DurationEdit* maxDurationEdit() const { return m_maxDuration; }
    [[nodiscard]] QLineEdit* minWaveEdit() const;
    [[nodiscard]] QLineEdit* maxWaveEdit() const;
    [[nodiscard]] QSpinBox* randomBox() const { return m_random; }
    // Null when no button has this object name.
    [[nodiscard]] QPushButton* button(const char* name) const;

protected:
    // Called whenever m_pumps or the group's membership has changed.
    void refillPumpLists() override;
    void RefreshLiveStatus() override;

private:
    void buildControls();
    [[nodiscard]] devlink::BusCode readAll();
    // Empty without a device or for a group the device does not have.
    [[nodiscard]] std::optional<std::uint16_t> number(int group, int slot) const;
    [[nodiscard]] devlink::BusCode put(int slot, double value);
    // The word as the controls would have it now, not as last read.
    [[nodiscard]] std::uint16_t modeWord() const;
    // These three rewrite their field with a permitted value, on leaving it and before a save.
    void holdMinWave();
    void holdMaxWave();
    void holdRandom();

    QCheckBox* m_nightActive = nullptr;
    widgets::MinuteOfDayEdit* m_nightStart = nullptr;
    widgets::MinuteOfDayEdit* m_nightEnd = nullptr;
    QComboBox* m_flowMode = nullptr;
    QLabel* m_minDurationLabel = nullptr;
    QLabel* m_maxDurationLabel = nullptr;
    widgets::DurationEdit* m_minDuration = nullptr;
    widgets::DurationEdit* m_maxDuration = nullptr;
    QComboBox* m_waveForm = nullptr;
    widgets::CEditEx* m_minWave = nullptr;
    widgets::CEditEx* m_maxWave = nullptr;
    QSpinBox* m_random = nullptr;
    widgets::CGridListCtrlEx* m_groupPumps = nullptr;
    widgets::CGridListCtrlEx* m_otherPumps = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_edit = nullptr;
    widgets::CGridListCtrlEx* m_settings = nullptr;

    std::uint16_t m_modeWord = 0; // as last read: its other bits go back unchanged
    // Wave durations in seconds as last read, used when the field's text is no number.
    double m_shownMinWave = 0.0;
    double m_shownMaxWave = 0.0;
    // The settings row whose live output was refreshed last.
    int m_liveRow = 0;

    // One flag per separately written value; the flow mode and the night switch share
    // m_modeChanged.
    form::FlagId m_nightEndChanged;
    form::FlagId m_nightStartChanged;
    form::FlagId m_modeChanged;
    form::FlagId m_randomChanged;
    form::FlagId m_minWaveChanged;
    form::FlagId m_maxWaveChanged;
    form::FlagId m_waveFormChanged;
    form::FlagId m_maxDurationChanged;
    form::FlagId m_minDurationChanged;
    form::FlagId m_assignmentChanged;
    form::FlagId m_pumpsChanged;
};
