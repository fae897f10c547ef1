#pragma once

// "Kalibrierung Durchfluss-Sensor ermitteln": a flow meter's calibration in
// millilitres per pulse from its model, corrected for a meter in a bypass
// that carries only part of the flow.

#include "widgets/EditorDialog.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;

class CCalcFlowCal final : public CEditorDialog
{
    Q_OBJECT
public:
    // `result` receives the calibration on "Übernehmen".
    CCalcFlowCal(QWidget* parent, double& result, int model = 1, double share = 100, bool bypass = false);

    // The calibration of a model, in a bypass of `share` percent; nothing for a share of 0.
    [[nodiscard]] static std::optional<double> calibrationFor(int model, bool bypass, double share);

    [[nodiscard]] QComboBox* ModelBox() const { return m_model; }
    [[nodiscard]] QCheckBox* BypassBox() const { return m_bypass; }
    [[nodiscard]] QLineEdit* ShareEdit() const { return m_share; }
    [[nodiscard]] QLineEdit* ResultEdit() const { return m_result; }

protected:
    bool validate() override;
    void store() override;

private:
    void recalculate();
    [[nodiscard]] double share() const;

    double& m_target;
    double m_value = 0;
    QComboBox* m_model = nullptr;
    QCheckBox* m_bypass = nullptr;
    QLineEdit* m_share = nullptr;
    QLineEdit* m_result = nullptr;
};
