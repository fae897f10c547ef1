#pragma once

// The "Anzeige" page of a Vantorix 3 or 4: which values the controller's own
// display shows in turn and for how long, how time and date appear, the
// backlight with its dark period, and the two lines of the info text.

#include "shell/QorDeviceFormView.h"

#include <array>
#include <cstdint>
#include <vector>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class QTimeEdit;
namespace widgets {
class CGridListCtrlEx;
}

struct DisplayPageNumbers
{
    int duration;
    int timeAndDate;
    int bright;
    int dark;
    int darkStart;
    int darkEnd;
    int maskLow;
    int maskHigh;
    int infoTextsFrom; // the info lines exist from this firmware
    int ionsAbove;     // ion values are offered above this firmware
};

inline constexpr DisplayPageNumbers kVantorix3DisplayNumbers{853,  856, 1853, 1854, 1855,
                                                             1856, 854, 855,  609,  646};
inline constexpr DisplayPageNumbers kVantorix4DisplayNumbers{950, 953, 954, 955, 956, 957, 951, 952, 0, 731};

class CDisplayFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    explicit CDisplayFormView(const DisplayPageNumbers& numbers = kVantorix4DisplayNumbers,
                              QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    void ShowValues() override;

    [[nodiscard]] widgets::CGridListCtrlEx* channels() const { return m_channels; }
    [[nodiscard]] widgets::CGridListCtrlEx* sensors() const { return m_sensors; }
    [[nodiscard]] widgets::CGridListCtrlEx* further() const { return m_further; }
    [[nodiscard]] widgets::CGridListCtrlEx* pumps() const { return m_pumps; }

private:
    struct Flags
    {
        std::vector<bool> channels;
        std::vector<bool> sensors;
        std::vector<bool> pumps;
        std::uint16_t low = 0;
        std::uint16_t high = 0;
    };

    void buildControls();
    void bindControls();
    void fillRows();
    void showChecks();
    devlink::BusCode readFlags();
    devlink::BusCode writeChannels();
    devlink::BusCode writeSensors();
    devlink::BusCode writePumps();
    devlink::BusCode writeMask();
    [[nodiscard]] int firmware() const;
    [[nodiscard]] bool hasInfoTexts() const;

    const DisplayPageNumbers& m_numbers;
    Flags m_read;
    Flags m_staging;
    std::uint32_t m_rowBits = 0; // the mask bits that rows of the further values show

    widgets::CGridListCtrlEx* m_channels = nullptr;
    widgets::CGridListCtrlEx* m_sensors = nullptr;
    widgets::CGridListCtrlEx* m_further = nullptr;
    widgets::CGridListCtrlEx* m_pumps = nullptr;
    QComboBox* m_timeAndDate = nullptr;
    QSpinBox* m_duration = nullptr;
    QSpinBox* m_bright = nullptr;
    QSpinBox* m_dark = nullptr;
    QTimeEdit* m_darkStart = nullptr;
    QTimeEdit* m_darkEnd = nullptr;
    QLineEdit* m_line1 = nullptr;
    QLineEdit* m_line2 = nullptr;
    QGroupBox* m_backlight = nullptr;
    QGroupBox* m_info = nullptr;
    form::Field* m_channelStep = nullptr;
    form::Field* m_sensorStep = nullptr;
    form::Field* m_pumpStep = nullptr;
    form::Field* m_maskStep = nullptr;
    // The flags of the channel, sensor, pump and further groups.
    std::array<form::FlagId, 4> m_groupFlags{};
    [[nodiscard]] std::uint32_t shownMask() const;
    // Group k (in the order of m_groupFlags) shows another box than was read.
    [[nodiscard]] bool groupDiffers(int k) const;
};
