#pragma once

// The "Allgemein" page of a Vantorix 4 (and, with other numbers, of a
// Vantorix 3): the device's identity, its clock, time zone, daylight-saving
// change, language, position, buzzer and the logo lighting of bus devices.
// While the page is visible the device's clock runs in it and a warning
// triangle blinks while the device reports an alarm.

#include "controllers/start/StartFormView.h"
#include "controllers/start/StartPageNumbers.h"

class CAlarmIcon;
class CClockRow;
class CHemisphereRow;
class CIdentitySection;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimeEdit;

class CVantorix4StartFormView : public CStartFormView
{
    Q_OBJECT
public:
    explicit CVantorix4StartFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    void ShowValues() override;

    // For tests and the screenshot run.
    [[nodiscard]] QPushButton* pcTimeButton() const;
    [[nodiscard]] QLineEdit* latitudeEdit() const;
    [[nodiscard]] QComboBox* northSouthBox() const;
    [[nodiscard]] QTimeEdit* timeEdit() const;
    [[nodiscard]] QDateEdit* dateEdit() const;
    [[nodiscard]] bool alarmShown() const;

protected:
    CVantorix4StartFormView(const StartPageNumbers& numbers, QWidget* parent);

private:
    void buildControls();
    void bindControls();
    void fillLanguages();
    void showAlarm(bool alarm);
    [[nodiscard]] int firmware() const;

    const StartPageNumbers& m_numbers;

    CIdentitySection* m_identity = nullptr;
    CAlarmIcon* m_alarmIcon = nullptr;
    CClockRow* m_clock = nullptr;
    QComboBox* m_autoTime = nullptr;
    QCheckBox* m_summerTime = nullptr;
    QSpinBox* m_summerDays = nullptr;
    QComboBox* m_timeZone = nullptr;
    QComboBox* m_language = nullptr;
    QCheckBox* m_keySound = nullptr;
    CHemisphereRow* m_latitude = nullptr;
    CHemisphereRow* m_longitude = nullptr;
    QButtonGroup* m_buzzer = nullptr;
    QTimeEdit* m_buzzerStart = nullptr;
    QTimeEdit* m_buzzerEnd = nullptr;
    QSpinBox* m_logoBrightness = nullptr;
    QComboBox* m_logoMode = nullptr;
    QPushButton* m_test = nullptr;
};
