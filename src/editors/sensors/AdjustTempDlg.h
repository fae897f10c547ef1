#pragma once

// "Temperatur justieren": shifts the shown temperature of one input by up to
// 2 °C. A Vantorix 4 keeps the shift as an offset; on a Vantorix 3 both
// calibration counts move by the counts that correspond to it.
//
// The dialog talks to the device itself. It closes with Accepted only after
// the device took every write; a failed write keeps it open, and a Vantorix 3
// whose first count moved but whose second did not gets its first count back.

#include "widgets/EditorDialog.h"

class CQorDevice;
class QLineEdit;
class QRadioButton;

class CAdjustTempDlg final : public CEditorDialog
{
    Q_OBJECT
public:
    static constexpr double kLimit = 2.0;

    CAdjustTempDlg(CQorDevice& device, int sensorIndex, QWidget* parent = nullptr);

    [[nodiscard]] QLineEdit* AmountEdit() const { return m_amount; }
    [[nodiscard]] QRadioButton* RaiseButton() const { return m_raise; }
    [[nodiscard]] QRadioButton* LowerButton() const { return m_lower; }

protected:
    bool validate() override;

private:
    [[nodiscard]] bool adjustVantorix3(double shift);

    CQorDevice& m_device;
    int m_index;
    QLineEdit* m_amount = nullptr;
    QRadioButton* m_raise = nullptr;
    QRadioButton* m_lower = nullptr;
};
