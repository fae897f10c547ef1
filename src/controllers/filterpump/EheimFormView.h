#pragma once

// "Eheim": the external filter pump controller on a Vantorix 3 - whether one
// is connected and which flow-pump channel it takes - and, while the page is
// shown, the pump's live data, read from the pump's own bus address.

#include "platform/Clock.h"
#include "shell/QorDeviceFormView.h"

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

class CEheimFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    explicit CEheimFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    void ShowValues() override;
    CQorDeviceDoc* GetConnectedDoc() override;

    void PollPumpData();
    // The live record as the page shows it; false for a record of another length.
    struct Live
    {
        QString type;
        QString status;
        int speed = 0, flow = 0, sinceCleaning = 0, untilCleaning = 0, current = 0, temperature = 0;
    };
    [[nodiscard]] static bool decode(const QByteArray& record, Live& live);

    // For tests and the screenshot run.
    [[nodiscard]] QCheckBox* connectedBox() const { return m_connected; }
    [[nodiscard]] QSpinBox* channelBox() const { return m_channel; }
    [[nodiscard]] QLineEdit* field(const char* name) const;
    // The notice shown while the pump does not answer.
    [[nodiscard]] QLabel* silenceNotice() const { return m_silence; }

private:
    [[nodiscard]] devlink::BusCode readAll();
    void show(const Live& live);
    void pumpAnswered(bool answered);

    QCheckBox* m_connected = nullptr;
    QSpinBox* m_channel = nullptr;
    QLineEdit* m_type = nullptr;
    QLineEdit* m_status = nullptr;
    QLineEdit* m_speed = nullptr;
    QLineEdit* m_flow = nullptr;
    QLineEdit* m_since = nullptr;
    QLineEdit* m_until = nullptr;
    QLineEdit* m_current = nullptr;
    QLineEdit* m_temperature = nullptr;
    QLineEdit* m_firmware = nullptr;
    QLabel* m_silence = nullptr;
    // The pump did not answer: it is asked again from then on, not on every
    // tick, since every try waits out the time-out.
    std::optional<platform::TimePoint> m_retryAt;
    bool m_readFailureTold = false; // a failed read is told once, not on every retry
    form::FlagId m_connectedChanged;
    form::FlagId m_channelChanged;
};
