/*
 * Runs the amount dialog around one check, within(), which both enables OK on every text change
 * and guards what store() keeps.
 */
#include "dosing/refill/RefillContainer.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

CRefillContainer::CRefillContainer(QWidget* parent) : CEditorDialog(parent, tr("Behälter nachfüllen"))
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Neue Füllmenge")));
    m_edit = new QLineEdit;
    m_edit->setObjectName(QStringLiteral("amount"));
    m_unit = new QLabel;
    row->addWidget(m_edit);
    row->addWidget(m_unit);
    contentLayout()->addLayout(row);
    connect(m_edit, &QLineEdit::textChanged, this, [this] { updateOk(); });
}

int CRefillContainer::exec()
{
    m_amount = startAmount;
    m_unit->setText(unit);
    // Whole amounts show no decimals, others one: 250 gives "250", 12.5 gives "12.5" with the
    // locale's decimal sign.
    m_edit->setText(QLocale().toString(startAmount, 'f', std::floor(startAmount) == startAmount ? 0 : 1));
    // Needed even after setText, which emits no textChanged when the text is the same although the
    // bounds may differ.
    updateOk();
    return CEditorDialog::exec();
}

bool CRefillContainer::within(double* value) const
{
    bool ok = false;
    double v = QLocale().toDouble(m_edit->text().trimmed(), &ok);
    // Falls back to a decimal point where the locale uses a comma.
    if (!ok)
        v = QLocale::c().toDouble(m_edit->text().trimmed(), &ok);
    if (!ok || !std::isfinite(v) || v < lowerBound || v > upperBound)
        return false;
    if (value != nullptr)
        *value = v;
    return true;
}

void CRefillContainer::updateOk()
{
    buttons()->button(QDialogButtonBox::Ok)->setEnabled(within());
}

void CRefillContainer::store()
{
    double v = m_amount;
    if (within(&v))
        m_amount = v;
}
