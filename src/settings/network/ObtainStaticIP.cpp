/*
 * Helps the user pick a static address in the network of a router this PC already uses. exec()
 * gathers the routers from the network adapters, showRouter() shows the first three numbers of the
 * chosen one, and judgeLastNumber() enables OK once the last number fits. store() then puts the
 * address together. m_routerList and m_pcAddresses run in parallel: an index in the combo box is
 * valid for both.
 */
#include "settings/network/ObtainStaticIP.h"

#include "platform/NetworkAdapters.h"
#include "platform/Prompt.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CObtainStaticIP::CObtainStaticIP(QWidget* parent)
    : CEditorDialog(parent, tr("Assistent für statische IP Adresse"))
{
    auto* choose = new QLabel(tr("Wählen Sie die IP Adresse Ihres Access Points/ Routers aus"), this);
    m_routers = new QComboBox(this);
    m_hint = new QLabel(tr("Statisch"), this);
    m_hint->setWordWrap(true);
    m_hint->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 60);
    auto* address = new QHBoxLayout;
    // The reference to the pointer makes the assignment below store the new edit in m_parts.
    for (auto*& part : m_parts) {
        part = new QLineEdit(this);
        part->setReadOnly(true);
        part->setMaxLength(3);
        part->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
        address->addWidget(part);
        address->addWidget(new QLabel(QStringLiteral("."), this));
    }
    // Every keystroke is taken: OK is offered only for a number from 1 to 254.
    m_last = new QLineEdit(this);
    m_last->setFixedWidth(m_parts[0]->width());
    address->addWidget(m_last);
    address->addStretch();
    contentLayout()->addWidget(choose);
    contentLayout()->addWidget(m_routers);
    contentLayout()->addWidget(m_hint);
    contentLayout()->addLayout(address);
    // textChanged does not fire for the initially empty field, so OK has to start out disabled.
    buttons()->button(QDialogButtonBox::Ok)->setEnabled(false);

    connect(m_routers, &QComboBox::currentIndexChanged, this, &CObtainStaticIP::showRouter);
    connect(m_last, &QLineEdit::textChanged, this, &CObtainStaticIP::judgeLastNumber);
}

int CObtainStaticIP::exec()
{
    for (const platform::Ipv4Adapter& adapter : platform::ipv4Adapters()) {
        const QString router = adapter.gateway.toString();
        const QString own = adapter.address.toString();
        const auto none = [](const QString& a) { return a.isEmpty() || a == QLatin1String("0.0.0.0"); };
        if (adapter.gateway.isNull() || adapter.address.isNull() || none(router) || none(own))
            continue;
        const auto known = m_routerList.indexOf(router);
        if (known >= 0) {
            m_pcAddresses[known] += QStringLiteral(", ") + own;
            continue;
        }
        m_routerList.append(router);
        m_pcAddresses.append(own);
    }
    if (m_routerList.isEmpty()) {
        platform::tell(712, tr("Es wurden kein Access Point/ router gefunden!"), platform::Icon::Error);
        return QDialog::Rejected;
    }
    // Filling the combo box can already trigger showRouter(), so both lists must be complete by
    // now.
    m_routers->addItems(m_routerList);
    m_routers->setCurrentIndex(0);
    // Called directly because setCurrentIndex() emits nothing when index 0 is already current.
    showRouter(0);
    m_last->setFocus();
    return CEditorDialog::exec();
}

void CObtainStaticIP::showRouter(int index)
{
    // A combo box reports -1 when nothing is selected.
    if (index < 0 || index >= m_routerList.size())
        return;
    const QStringList numbers = m_routerList.at(index).split(QLatin1Char('.'));
    for (int i = 0; i < 3; ++i)
        m_parts[i]->setText(numbers.value(i));
    m_hint->setText(tr("Geben Sie eine Zahl zwischen 1 und 254 ein.\nHinweis: Benutzen Sie nicht die IP "
                       "Adressen %1 (Standard gateway) oder %2 (Ihr PC)")
                        .arg(m_routerList.at(index), m_pcAddresses.at(index)));
}

void CObtainStaticIP::judgeLastNumber()
{
    // Text that is no number counts as 0.
    const int v = m_last->text().toInt();
    // 0 and 255 are excluded, 1 and 254 are the outermost numbers accepted.
    buttons()->button(QDialogButtonBox::Ok)->setEnabled(!m_last->text().isEmpty() && v > 0 && v < 255);
}

bool CObtainStaticIP::validate()
{
    // Reuses the button state, so the rule for the last number stays in judgeLastNumber() alone.
    return buttons()->button(QDialogButtonBox::Ok)->isEnabled();
}

void CObtainStaticIP::store()
{
    m_staticAddress =
        QStringList{m_parts[0]->text(), m_parts[1]->text(), m_parts[2]->text(), m_last->text()}.join(
            QLatin1Char('.'));
    m_routerAddress = m_routers->currentText();
}
