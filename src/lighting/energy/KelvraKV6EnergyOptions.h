#pragma once

// The "Energieoptionen" page of a Kelvra KV6 light: how the light trades
// output against heat (mode, maximum output, the highest LED temperature and
// fan speed it may reach), with the temperature and fan speed it measures
// while the page is visible. The KV7's page (CKelvraKV7EnergyOptions) adds
// plans, balancing factors, a full-brightness test and the PWM frequency.

#include "shell/QorDeviceFormView.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QVBoxLayout;

// What the two lights' pages differ in.
struct KelvraEnergyVariant
{
    int fanLow;       // lowest maximum fan speed
    bool signedLive;  // the measured values are read as signed numbers
    bool liveInTurns; // one live value a tick, with room for a third step
};

class CKelvraKV6EnergyOptions : public CQorDeviceFormView
{
    Q_OBJECT
public:
    explicit CKelvraKV6EnergyOptions(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    bool WriteToDevice() override;
    CQorDeviceDoc* GetConnectedDoc() override;

protected:
    CKelvraKV6EnergyOptions(const KelvraEnergyVariant& variant, QWidget* parent);

    // The third step of the live turns (the KV7's test).
    virtual void idleTestStep() {}
    [[nodiscard]] virtual bool asksAboutFailure(const form::Field* failed) const
    {
        Q_UNUSED(failed)
        return true;
    }
    [[nodiscard]] int firmware() const;
    // The highest maximum temperature the light allows.
    [[nodiscard]] virtual double temperatureLimit() const { return 65; }
    bool askAboutLink();
    // Sets the four settings as the user would, all four flagged.
    void applyPlan(int mode, int output, int temperature, int fan);

    [[nodiscard]] QVBoxLayout* pageLayout() const { return m_pageLayout; }
    [[nodiscard]] QGroupBox* fanGroup() const { return m_fanGroup; }

private:
    void buildControls();
    void bindControls();
    bool readLive(int number, QLineEdit* edit, double divisor);

    const KelvraEnergyVariant& m_variant;
    QVBoxLayout* m_pageLayout = nullptr;
    QComboBox* m_mode = nullptr;
    QLineEdit* m_maxOutput = nullptr;
    QLineEdit* m_temperature = nullptr;
    QLineEdit* m_maxTemperature = nullptr;
    QGroupBox* m_fanGroup = nullptr;
    QLineEdit* m_fan = nullptr;
    QLineEdit* m_maxFan = nullptr;
    form::Field* m_modeField = nullptr;
    form::Field* m_outputField = nullptr;
    form::Field* m_temperatureField = nullptr;
    form::Field* m_fanField = nullptr;
    int m_turn = 0; // 0 temperature, 1 fan, 2 test, up to 10
};
