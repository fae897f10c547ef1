#pragma once

// The "Allgemein" page of a Kelvra KV7 light: the KV6's page, plus the
// synchronous manual dimming of all channels, the automatic time setting
// with time zone and daylight-saving change, and "Leuchte identifizieren".

#include "lighting/start/KelvraKV6xxxStartFormView.h"

class QPushButton;
class QSlider;

class CKelvraKV7xxxStartFormView : public CKelvraKV6xxxStartFormView
{
    Q_OBJECT
public:
    explicit CKelvraKV7xxxStartFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    void ShowValues() override;

    [[nodiscard]] QSlider* dimmingSlider() const { return m_dimming; }

protected:
    devlink::BusCode readBeforeSettings() override;
    void idleAfterClock() override;
    [[nodiscard]] bool asksAboutFailure(const form::Field* failed) const override;

private:
    void identify();
    void showDimming(int level);
    [[nodiscard]] bool hasSyncDimming() const;
    [[nodiscard]] bool hasTimeService() const;

    QSlider* m_dimming = nullptr;
    QComboBox* m_autoTime = nullptr;
    QCheckBox* m_summerTime = nullptr;
    QComboBox* m_timeZone = nullptr;
    QPushButton* m_identify = nullptr;
    form::Field* m_autoTimeField = nullptr;
    form::Field* m_summerField = nullptr;
    form::Field* m_zoneField = nullptr;
    int m_lastDimming = 0;
    bool m_dimmingMoved = false; // only the user's move is written
};
