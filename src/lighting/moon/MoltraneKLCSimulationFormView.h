#pragma once

// The moon page of the Halvaro edition: when the moonlight starts and ends,
// and the moon phase the controller reports.

#include "shell/QorDeviceFormView.h"

class CMoonPicture;
class QTimeEdit;
namespace widgets {
class CTextProgressCtrl;
}

class CMoltraneKLCSimulationFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    explicit CMoltraneKLCSimulationFormView(QWidget* parent = nullptr);

    bool UpdateFromDevice(bool full) override;
    bool WriteToDevice() override;

    [[nodiscard]] CMoonPicture* moonPicture() const { return m_moon; }

private:
    void showPhase(double phase);
    void askAboutLink();

    QTimeEdit* m_start = nullptr;
    QTimeEdit* m_end = nullptr;
    CMoonPicture* m_moon = nullptr;
    widgets::CTextProgressCtrl* m_phase = nullptr;
};
