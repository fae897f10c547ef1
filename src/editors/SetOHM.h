#pragma once

// "Betriebsstundenzähler setzen": the hours an operating-hours counter is to
// show. The caller writes them to the device.

#include "widgets/EditorDialog.h"

class QDoubleSpinBox;

class CSetOHM final : public CEditorDialog
{
    Q_OBJECT
public:
    CSetOHM(QWidget* parent, double* hours);

    [[nodiscard]] QDoubleSpinBox* hoursEdit() const { return m_edit; }

protected:
    void store() override;

private:
    double* m_hours;
    QDoubleSpinBox* m_edit = nullptr;
};
