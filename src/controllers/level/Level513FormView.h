#pragma once

// "Niveau": the level controls of a Vantorix (top-off, minimum-maximum
// control, water change, leakage detection, return pump and combinations) and
// the level sensor inputs they switch on. The page lists the controls'
// settings, shows their live states and those of the inputs, resets a
// control's error, starts and stops a water change, and edits a control in
// the level-control editor and an input's reaction time and inversion in place.

#include "editors/water/LevelControlEntry.h"
#include "model/BlockDescriptor.h"
#include "shell/QorDeviceFormView.h"

#include <array>

class QPushButton;
namespace widgets {
class CGridListCtrlEx;
}

class CLevel513FormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    static constexpr int kMaxControls = 12;
    static constexpr int kMaxInputs = 16;

    explicit CLevel513FormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    void SetModified(bool modified) override;
    void ShowValues() override;
    CQorDeviceDoc* GetConnectedDoc() override;

    void FillSettingsList();
    void FillStateList();
    void FillInputList();
    void PollLevelState();
    void PollInputState();
    void OnEdit();
    void OnResetError();
    void OnWaterChange();

    // For tests and the screenshot run.
    [[nodiscard]] widgets::CGridListCtrlEx* settingsList() const { return m_settings; }
    [[nodiscard]] widgets::CGridListCtrlEx* stateList() const { return m_states; }
    [[nodiscard]] widgets::CGridListCtrlEx* inputList() const { return m_inputs; }
    [[nodiscard]] QPushButton* resetButton() const { return m_reset; }
    [[nodiscard]] QPushButton* waterChangeButton() const { return m_waterChange; }
    [[nodiscard]] QPushButton* editButton() const { return m_edit; }
    [[nodiscard]] const CLevelControlEntry& entry(int i) const
    {
        return m_entries.at(static_cast<std::size_t>(i));
    }

private:
    struct Input
    {
        int reaction = 0; // seconds, 0 to 60
        bool inverted = false;
        bool changed = false;
        std::uint16_t state = 0;
    };

    void buildControls();
    [[nodiscard]] devlink::BusCode readAll();
    [[nodiscard]] devlink::BusCode writeAll();
    [[nodiscard]] int controlCount() const;
    [[nodiscard]] int inputCount() const;
    [[nodiscard]] model::Parameter at(int generic, model::Block block, int index) const;
    [[nodiscard]] int deviceTextNumber(int index) const;
    void showState(int control);
    void showInputState(int input);
    void onInputEdited(int row, int column);

    widgets::CGridListCtrlEx* m_settings = nullptr;
    widgets::CGridListCtrlEx* m_states = nullptr;
    widgets::CGridListCtrlEx* m_inputs = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_reset = nullptr;
    QPushButton* m_waterChange = nullptr;

    std::array<CLevelControlEntry, kMaxControls> m_entries{};
    std::array<std::uint16_t, kMaxControls> m_controlStates{};
    std::array<Input, kMaxInputs> m_inputValues{};
    std::array<Input, kMaxInputs> m_inputsRead{}; // what the device holds
    std::array<CLevelControlEntry, kMaxControls> m_entriesRead{};
    // Modified while an entry or an input differs from what was read.
    void markChanges();
    form::FlagId m_changed;
    int m_levelPoll = -1;
    int m_inputPoll = -1;
};
