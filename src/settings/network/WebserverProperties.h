#pragma once

// The controller's web server: its TCP port, the passwords of its two logins
// "Admin" and "Guest", and the webcam its pages show. The passwords are never
// read back: their fields show a placeholder and only a changed one is
// written. The webcam address lies in two texts of 64 characters.

#include "widgets/EditorDialog.h"

class CQorDevice;
class QLineEdit;
class QPushButton;

class CWebserverProperties : public CEditorDialog
{
    Q_OBJECT
public:
    CWebserverProperties(QWidget* parent, CQorDevice& device);

    // Reads the device, then runs; Rejected without running when a read failed.
    int exec() override;
    [[nodiscard]] bool load();

    [[nodiscard]] QLineEdit* port() const { return m_port; }
    [[nodiscard]] QLineEdit* adminPassword() const { return m_admin; }
    [[nodiscard]] QLineEdit* guestPassword() const { return m_guest; }
    [[nodiscard]] QLineEdit* webcamAddress() const { return m_webcam; }
    [[nodiscard]] QPushButton* saveButton() const;

protected:
    bool validate() override;

private:
    CQorDevice& m_device;
    QLineEdit* m_port = nullptr;
    QLineEdit* m_admin = nullptr;
    QLineEdit* m_guest = nullptr;
    QLineEdit* m_webcam = nullptr;
    bool m_adminChanged = false;
    bool m_guestChanged = false;
    bool m_webcamChanged = false;
};
