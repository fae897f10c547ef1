#pragma once

// "Schlauchvolumen berechnen": the volume of a hose in millilitres from its
// inner diameter in millimetres and its length in centimetres or inches.

#include "widgets/EditorDialog.h"

class QLineEdit;
class QRadioButton;

class CCalcTubeVolume final : public CEditorDialog
{
    Q_OBJECT
public:
    // `volume` receives the last calculated volume (not rounded) on OK.
    CCalcTubeVolume(double length, double diameter, QWidget* parent, double& volume);

    // (diameter / 2)² x π x length / 100, times 2.54 for a length in inches.
    [[nodiscard]] static double volumeOf(double diameter, double length, bool inch);

    [[nodiscard]] QLineEdit* DiameterEdit() const { return m_diameter; }
    [[nodiscard]] QLineEdit* LengthEdit() const { return m_length; }
    [[nodiscard]] QLineEdit* VolumeEdit() const { return m_volumeEdit; }
    [[nodiscard]] QRadioButton* CmButton() const { return m_cm; }
    [[nodiscard]] QRadioButton* InchButton() const { return m_inch; }

protected:
    void store() override;

private:
    void recalculate();
    void switchUnit(bool inch);

    double& m_target;
    double m_volume = 0;
    bool m_inchShown = false;
    bool m_ready = false;
    QLineEdit* m_diameter = nullptr;
    QLineEdit* m_length = nullptr;
    QLineEdit* m_volumeEdit = nullptr;
    QRadioButton* m_cm = nullptr;
    QRadioButton* m_inch = nullptr;
};
