/*
 * Edits a number of hours in one field and writes it back through the caller's pointer, which must
 * be valid from construction until store().
 */
#include "editors/SetOHM.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

namespace {

// The counter holds minutes in 32 bits.
constexpr double kMostHours = 4294967295.0 / 60.0;

} // namespace

CSetOHM::CSetOHM(QWidget* parent, double* hours)
    : CEditorDialog(parent, tr("Betriebsstundenzähler setzen")), m_hours(hours)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Betriebsstunden")));
    m_edit = new QDoubleSpinBox;
    m_edit->setObjectName(QStringLiteral("hours"));
    m_edit->setDecimals(2);
    // The upper limit is 71582788.25 hours, so two decimals can show it exactly.
    m_edit->setRange(0, kMostHours);
    // A value outside the range opens at the nearer limit.
    m_edit->setValue(std::clamp(*hours, 0.0, kMostHours));
    m_edit->setMinimumWidth(120);
    row->addWidget(m_edit);
    row->addWidget(new QLabel(tr("h")));
    row->addStretch();
    contentLayout()->addLayout(row);
}

void CSetOHM::store()
{
    *m_hours = m_edit->value();
}
