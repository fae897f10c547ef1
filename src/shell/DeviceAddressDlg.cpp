/*
 * Lets the user replace a bus address, with the present one shown read-only above a spin box
 * bounded by kLowest and kHighest. The dialog holds a reference to the caller's variable, which
 * must outlive it, and writes to it only in store().
 */
#include "shell/DeviceAddressDlg.h"

#include "widgets/ClampingSpinBox.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CDeviceAddressDlg::CDeviceAddressDlg(QWidget* parent, std::uint16_t& target, std::uint16_t current)
    : CEditorDialog(parent, tr("Geräteadresse")), m_target(target)
{
    buttons()->button(QDialogButtonBox::Ok)->setText(tr("&Speichern"));
    QPushButton* help = buttons()->addButton(tr("&Hilfe"), QDialogButtonBox::HelpRole);
    help->setEnabled(false);
    help->setToolTip(tr("Diese Version enthält keine Hilfe."));

    auto* form = new QFormLayout;
    m_current = new QLineEdit(QString::number(current), this);
    m_current->setReadOnly(true);
    m_current->setFocusPolicy(Qt::NoFocus);
    form->addRow(tr("Aktuelle Adresse:"), m_current);

    m_new = new CClampingSpinBox(kLowest, kHighest, this);
    m_new->setValue(current);
    auto* row = new QHBoxLayout;
    row->addWidget(m_new);
    row->addWidget(new QLabel(QStringLiteral("%1 ... %2").arg(kLowest).arg(kHighest), this));
    row->addStretch();
    form->addRow(tr("Neue Adresse:"), row);
    contentLayout()->addLayout(form);
    // With the old address focused and selected, the first digit typed replaces it instead of
    // being added to it.
    m_new->setFocus();
    m_new->selectAll();
}

void CDeviceAddressDlg::store()
{
    // The spin box's bounds of 1 and 30 mean the narrowing cast loses nothing.
    m_target = static_cast<std::uint16_t>(m_new->value());
}
