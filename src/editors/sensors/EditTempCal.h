#pragma once

// "Temperatur kalibrieren": the two converter counts of a temperature
// input's calibration. The caller writes them.

#include "widgets/EditorDialog.h"

class QLineEdit;

class CEditTempCal final : public CEditorDialog
{
    Q_OBJECT
public:
    CEditTempCal(QWidget* parent, int& count1, int& count2);

    [[nodiscard]] QLineEdit* Count1Edit() const { return m_edit1; }
    [[nodiscard]] QLineEdit* Count2Edit() const { return m_edit2; }

protected:
    bool validate() override;
    void store() override;

private:
    int& m_count1;
    int& m_count2;
    QLineEdit* m_edit1 = nullptr;
    QLineEdit* m_edit2 = nullptr;
};
