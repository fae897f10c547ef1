#pragma once

// The "Wartung" page of the Kelvra lights: for each of the four maintenance
// programs the brightness each LED channel takes while it runs, or that the
// channel is not involved; on a KV7 from firmware 1.09 also each program's
// longest duration, its remaining time and a switch that runs it.

#include "shell/QorDeviceFormView.h"

#include <array>
#include <vector>

class QCheckBox;
class QLineEdit;
namespace widgets {
class CGridListCtrlEx;
}

class CKelvraKVMaintenanceFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    static constexpr int kPrograms = 4;
    static constexpr int kNotInvolved = 255; // any level above 100 means "not involved"

    explicit CKelvraKVMaintenanceFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    bool WriteToDevice() override;
    void ShowValues() override;
    CQorDeviceDoc* GetConnectedDoc() override;

    void FillLevelList();
    void SwitchProgram(int program, bool on);

private:
    struct Channel
    {
        int index;
        std::array<int, kPrograms> levels;
    };
    [[nodiscard]] std::vector<int> colouredChannels() const;
    devlink::BusCode readLevels();
    devlink::BusCode writeLevels();
    void onLevelEdited(int row, int column);
    void pollPrograms();
    [[nodiscard]] bool durationsSupported() const;
    void askAboutLink();

    widgets::CGridListCtrlEx* m_levels = nullptr;
    std::array<QLineEdit*, kPrograms> m_duration{};
    std::array<QCheckBox*, kPrograms> m_active{};
    std::array<QLineEdit*, kPrograms> m_remaining{};
    std::vector<Channel> m_channels;
    std::vector<Channel> m_channelsRead; // what the light holds
    form::Field* m_levelsField = nullptr;
    form::FlagId m_levelsChanged;
    int m_turn = 0; // 0 to 3 remaining times, 4 nothing, 5 running programs
};
