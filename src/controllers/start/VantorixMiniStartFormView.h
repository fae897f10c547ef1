#pragma once

// The "Allgemein" page of a Vantorix Vazu: the identity and clock of the
// Vantorix start page, the display language, the automatic time by NTP, the
// daylight-saving change and the time zone, what the device's display shows
// and for how long, its backlight, the buzzer (full models) and, on early
// firmware, the feed pause. While the page is visible the device's clock runs
// in it; a Vazu of type 20 also makes a warning triangle blink on an alarm.

#include "controllers/start/StartFormView.h"

#include <cstdint>
#include <vector>

class CAlarmIcon;
class CClockRow;
class CIdentitySection;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimeEdit;
namespace widgets {
class CGridListCtrlEx;
}

class CVantorixMiniStartFormView : public CStartFormView
{
    Q_OBJECT
public:
    explicit CVantorixMiniStartFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    void ShowValues() override;

    // For tests and the screenshot run.
    [[nodiscard]] widgets::CGridListCtrlEx* displayList() const { return m_elements; }
    [[nodiscard]] QGroupBox* feedPauseGroup() const { return m_feedPause; }
    [[nodiscard]] QGroupBox* backlightGroup() const { return m_backlight; }
    [[nodiscard]] QPushButton* testButton() const { return m_test; }
    [[nodiscard]] bool alarmShown() const;

private:
    // The display list's rows: channels first, then sensors, then mask bits.
    struct Shown
    {
        std::vector<bool> channels;
        std::vector<bool> sensors;
        std::uint16_t mask = 0;
    };

    void buildControls();
    void bindControls();
    void fillElements();
    void showChecks();
    devlink::BusCode readMask();
    devlink::BusCode readFlags();
    devlink::BusCode writeElements();
    void onTest();
    [[nodiscard]] int firmware() const;
    [[nodiscard]] bool ntpAllowed() const;
    [[nodiscard]] bool oldFirmware() const;
    [[nodiscard]] bool fullModel() const;

    CIdentitySection* m_identity = nullptr;
    CAlarmIcon* m_alarmIcon = nullptr;
    CClockRow* m_clock = nullptr;
    QComboBox* m_language = nullptr;
    QComboBox* m_autoTime = nullptr;
    QCheckBox* m_summerTime = nullptr;
    QSpinBox* m_summerDays = nullptr;
    QComboBox* m_timeZone = nullptr;
    QComboBox* m_timeAndDate = nullptr;
    QSpinBox* m_duration = nullptr;
    widgets::CGridListCtrlEx* m_elements = nullptr;
    QGroupBox* m_backlight = nullptr;
    QSpinBox* m_bright = nullptr;
    QSpinBox* m_dark = nullptr;
    QTimeEdit* m_darkStart = nullptr;
    QTimeEdit* m_darkEnd = nullptr;
    QButtonGroup* m_buzzer = nullptr;
    QTimeEdit* m_buzzerStart = nullptr;
    QTimeEdit* m_buzzerEnd = nullptr;
    QGroupBox* m_feedPause = nullptr;
    QSpinBox* m_feedDuration = nullptr;
    QSpinBox* m_feedTimer = nullptr;
    QCheckBox* m_stopFilter = nullptr;
    QCheckBox* m_byTimer = nullptr;
    QPushButton* m_test = nullptr;

    form::Field* m_elementsStep = nullptr;
    form::FlagId m_elementsChanged;
    // The further elements' word as the boxes show it.
    [[nodiscard]] std::uint32_t shownMask() const;
    // A box shows another state than was read.
    [[nodiscard]] bool elementsDiffer() const;
    form::Field* m_feedTimerField = nullptr;
    int m_channelRows = 0;
    int m_sensorRows = 0;
    Shown m_read;
    Shown m_staging;
};
