#pragma once

// "Messdaten speichern - Optionen": the decimal sign, the column separator
// and the unit columns of a measurement table file. It starts from the
// program's settings and stores the choice there on OK.

#include "measurement/MeasurementTableFile.h"

#include <QDialog>

class QCheckBox;
class QRadioButton;

class CSaveMeasOptions : public QDialog
{
    Q_OBJECT
public:
    explicit CSaveMeasOptions(QWidget* parent = nullptr);

    // The choice after OK.
    [[nodiscard]] measurement::TableFormat format() const { return m_format; }

    [[nodiscard]] QRadioButton* pointButton() const { return m_point; }
    [[nodiscard]] QRadioButton* commaButton() const { return m_comma; }
    [[nodiscard]] QRadioButton* semicolonButton() const { return m_semicolon; }
    [[nodiscard]] QRadioButton* tabButton() const { return m_tab; }
    [[nodiscard]] QCheckBox* unitsBox() const { return m_units; }

public Q_SLOTS:
    void accept() override;

private:
    QRadioButton* m_point = nullptr;
    QRadioButton* m_comma = nullptr;
    QRadioButton* m_semicolon = nullptr;
    QRadioButton* m_tab = nullptr;
    QCheckBox* m_units = nullptr;
    measurement::TableFormat m_format;
};
