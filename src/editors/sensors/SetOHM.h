#pragma once

// "Betriebsstundenzähler setzen": a new value for an operating-hours counter,
// in hours. The caller writes it to the device in minutes.

#include "widgets/EditorDialog.h"

class QLineEdit;

class CSetOHM final : public CEditorDialog
{
    Q_OBJECT
public:
    // The counters hold minutes in 32 bits.
    static constexpr double kMaximumHours = 71582788.0;

    // `hours` is shown rounded to two decimals and receives the new value on OK.
    CSetOHM(QWidget* parent, double& hours);

    [[nodiscard]] QLineEdit* HoursEdit() const { return m_edit; }

protected:
    bool validate() override;
    void store() override;

private:
    double& m_hours;
    double m_entered = 0;
    QLineEdit* m_edit = nullptr;
};
