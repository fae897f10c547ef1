#pragma once

// Proposes a static address for a device in this computer's own network: the
// user picks one of the routers that the computer's adapters use, the first
// three numbers of the address come from it, and the user types the last.
// Talks to no device.

#include "widgets/EditorDialog.h"

#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;

class CObtainStaticIP : public CEditorDialog
{
    Q_OBJECT
public:
    explicit CObtainStaticIP(QWidget* parent = nullptr);

    // Asks the system for its adapters; without a router it tells the user
    // and ends as cancelled.
    int exec() override;

    [[nodiscard]] const QString& staticAddress() const { return m_staticAddress; }
    [[nodiscard]] const QString& routerAddress() const { return m_routerAddress; }

    [[nodiscard]] QComboBox* routers() const { return m_routers; }
    [[nodiscard]] QLabel* hint() const { return m_hint; }
    [[nodiscard]] QLineEdit* part(int i) const { return m_parts[i]; }
    [[nodiscard]] QLineEdit* lastNumber() const { return m_last; }

protected:
    bool validate() override;
    void store() override;

private:
    void showRouter(int index);
    void judgeLastNumber();

    QComboBox* m_routers = nullptr;
    QLabel* m_hint = nullptr;
    QLineEdit* m_parts[3] = {};
    QLineEdit* m_last = nullptr;
    QStringList m_routerList;
    QStringList m_pcAddresses; // for each router, the addresses of the adapters behind it
    QString m_staticAddress;
    QString m_routerAddress;
};
