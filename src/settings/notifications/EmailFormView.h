#pragma once

// The PC's e-mail notifications: the entries that this program sends for the
// controllers it polls, and the PC's mail account. The page works on the
// program's one set of e-mail settings and reads and writes nothing on the
// device; every change goes into the settings at once, so leaving the page
// never asks to save.

#include "shell/QorDeviceFormView.h"

class CEmailEntryList;
class CEmailSettings;
class QCheckBox;
class QLineEdit;
class QPushButton;

class CEmailFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    explicit CEmailFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    bool WriteToDevice() override { return true; }
    void ShowValues() override;

    [[nodiscard]] CEmailEntryList* entryList() const { return m_list; }
    [[nodiscard]] QLineEdit* server() const { return m_server; }
    [[nodiscard]] QLineEdit* port() const { return m_port; }
    [[nodiscard]] QPushButton* standardPort() const { return m_standard; }
    [[nodiscard]] QLineEdit* senderName() const { return m_senderName; }
    [[nodiscard]] QLineEdit* senderAddress() const { return m_senderAddress; }
    [[nodiscard]] QCheckBox* authentication() const { return m_authentication; }
    [[nodiscard]] QLineEdit* userName() const { return m_user; }
    [[nodiscard]] QLineEdit* password() const { return m_password; }

private:
    [[nodiscard]] CEmailSettings* settings() const;
    void fillList();
    void editEntry(int row, bool duplicate);
    void onTest();
    void takePort();

    // The account as this page last took it from its controls.
    QString m_serverValue, m_passwordValue, m_senderAddressValue, m_senderNameValue, m_userValue;
    bool m_authenticationValue = false;
    unsigned m_portValue = 25;

    CEmailEntryList* m_list = nullptr;
    QLineEdit* m_server = nullptr;
    QLineEdit* m_port = nullptr;
    QPushButton* m_standard = nullptr;
    QLineEdit* m_senderName = nullptr;
    QLineEdit* m_senderAddress = nullptr;
    QCheckBox* m_authentication = nullptr;
    QLineEdit* m_user = nullptr;
    QLineEdit* m_password = nullptr;
};
