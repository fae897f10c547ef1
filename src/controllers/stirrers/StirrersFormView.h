#pragma once

// "Magnetrührwerke": the magnetic stirrers of a controller or dosing pump in
// one editable grid - what activates each (a dosing pump or a switch
// channel), its lead time, cycles a day, stirring duration, speed and model -
// and, on newer firmware, which stirrers run, switched by hand when asked.

#include "shell/QorDeviceFormView.h"

#include <array>

class QCheckBox;
class QLabel;
namespace widgets {
class CGridListCtrlEx;
}

class CStirrersFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    static constexpr int kMax = 16;

    explicit CStirrersFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    void SetModified(bool modified) override;
    void ShowValues() override;
    CQorDeviceDoc* GetConnectedDoc() override;
    void EndModes() override;

    void FillList();
    void PollRunStates();

    // For tests and the screenshot run.
    [[nodiscard]] widgets::CGridListCtrlEx* list() const { return m_list; }
    [[nodiscard]] QCheckBox* manualBox() const { return m_manual; }
    [[nodiscard]] std::uint16_t runMask() const { return m_mask; }
    [[nodiscard]] bool supported() const { return m_supported; }

private:
    struct Stirrer
    {
        std::uint16_t word = 0; // bits 0-3 speed, 4-9 cycles, 10 by pump, 11 by channel, 12 model 2
        std::uint8_t lead = 0;
        std::uint8_t duration = 10;
        int index = 1;
        bool changed = false;
        QString deviceDescription;
        // The values the device holds; `changed` is left out.
        [[nodiscard]] bool sameAs(const Stirrer& o) const
        {
            return word == o.word && lead == o.lead && duration == o.duration && index == o.index &&
                   deviceDescription == o.deviceDescription;
        }
    };

    [[nodiscard]] devlink::BusCode readAll();
    [[nodiscard]] devlink::BusCode writeAll();
    [[nodiscard]] int count() const;
    [[nodiscard]] int base() const;
    [[nodiscard]] int descriptionColumn() const { return m_models ? 8 : 7; }
    void onEdited(int row, int column);
    void onClicked(int row, int column);

    bool m_supported = false;
    bool m_runStates = false;
    bool m_models = false;
    bool m_switchChannels = false;
    bool m_deviceDescriptions = false;
    std::array<Stirrer, kMax> m_stirrers{};
    std::array<Stirrer, kMax> m_stirrersRead{}; // what the device holds
    std::uint16_t m_mask = 0;
    form::FlagId m_changed;

    widgets::CGridListCtrlEx* m_list = nullptr;
    QCheckBox* m_manual = nullptr;
    QLabel* m_unsupported = nullptr;
};
