#pragma once

// The "Energieoptionen" page of a Kelvra KV7 light: the KV6's settings plus
// four predefined energy plans, the channels' power balancing factors, a test
// that drives every channel to full brightness, the PWM frequency and
// whether the settings also go to the slave lights.

#include "lighting/energy/KelvraKV6EnergyOptions.h"

#include <QByteArray>

class QButtonGroup;
class QCheckBox;
class QPushButton;
namespace widgets {
class CGridListCtrlEx;
}

class CKelvraKV7EnergyOptions : public CKelvraKV6EnergyOptions
{
    Q_OBJECT
public:
    explicit CKelvraKV7EnergyOptions(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    void ShowValues() override;
    void EndModes() override;

    void FillFactorList();
    void OnPowerBalancing();

    [[nodiscard]] const QByteArray& factors() const { return m_factors; }
    [[nodiscard]] bool testRunning() const { return m_testOn; }

protected:
    void idleTestStep() override;
    [[nodiscard]] bool asksAboutFailure(const form::Field* failed) const override;
    [[nodiscard]] double temperatureLimit() const override;

private:
    enum class Plan
    {
        Strong,
        Extreme,
        Balanced,
        Quiet
    };
    void applyPlan(Plan plan);
    void onFactorEdited(int row, int column);
    [[nodiscard]] int factorMaximum() const;
    [[nodiscard]] int factorRows() const;
    [[nodiscard]] bool isTorsel() const;
    devlink::BusCode readFactors();
    devlink::BusCode writeFactors();

    QButtonGroup* m_applyTo = nullptr;
    QPushButton* m_extreme = nullptr;
    QGroupBox* m_balancing = nullptr;
    widgets::CGridListCtrlEx* m_factorList = nullptr;
    QGroupBox* m_testGroup = nullptr;
    QCheckBox* m_test = nullptr;
    QButtonGroup* m_pwm = nullptr;
    QList<QWidget*> m_pwmButtons;
    QList<QWidget*> m_applyButtons;
    form::Field* m_factorsField = nullptr;
    form::FlagId m_factorsChanged;
    QByteArray m_factorsRead; // what the light holds
    // A factor changed: modified while one differs from what was read.
    void factorsChanged();
    QByteArray m_factors;      // the light's 960, one byte a channel
    bool m_inTestMode = false; // this page put the light into the manual mode
    bool m_testOn = false;     // ... and sent it its 100 % values
};
