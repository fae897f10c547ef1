#pragma once

#include <QDialog>

class QLineEdit;

namespace burnlink {

class CBurnlinkEngine;

// Sums the image of the chosen file over every address window, with a fill byte.
class CCheckSumDlg final : public QDialog
{
    Q_OBJECT
public:
    CCheckSumDlg(CBurnlinkEngine& engine, QWidget* parent);
    [[nodiscard]] QLineEdit* fillEdit() const { return m_fill; }
    [[nodiscard]] QLineEdit* resultEdit() const { return m_result; }
    void compute();

private:
    CBurnlinkEngine& m_engine;
    QLineEdit* m_fill;
    QLineEdit* m_result;
};

} // namespace burnlink
