#pragma once

// "PIN eingeben": asks for a device's access PIN. The caller gives the PIN the
// device expects; exec() returns Accepted only when the entry matches. A wrong
// PIN is told once ("Zugriff verweigert!") and ends the dialog as cancelled;
// an entry that is no number keeps it open.
//
//   CLogin login(mainWindow, device's PIN);
//   if (login.exec() != QDialog::Accepted) disconnect;

#include <QDialog>

#include <cstdint>

class QLineEdit;

class CLogin final : public QDialog
{
    Q_OBJECT
public:
    CLogin(QWidget* parent, std::int16_t expectedPin);

    [[nodiscard]] std::int16_t EnteredPin() const { return m_entered; }

public Q_SLOTS:
    void accept() override;

private:
    std::int16_t m_expected;
    std::int16_t m_entered = 0;
    QLineEdit* m_pin = nullptr;
};
