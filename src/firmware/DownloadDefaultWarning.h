#pragma once

// The first warning of a device update: settings may be reset, so save them
// first. "Weitermachen" stays disabled until the user says they are saved.

#include <QDialog>

class QCheckBox;
class QPushButton;

class CDownloadDefaultWarning : public QDialog
{
    Q_OBJECT
public:
    explicit CDownloadDefaultWarning(QWidget* parent = nullptr);

    [[nodiscard]] QCheckBox* agreement() const { return m_agreement; }
    [[nodiscard]] QPushButton* okButton() const { return m_ok; }

private:
    QCheckBox* m_agreement = nullptr;
    QPushButton* m_ok = nullptr;
};
