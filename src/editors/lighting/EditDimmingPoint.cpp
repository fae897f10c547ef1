/*
 * Edits the time and brightness of one dimming point, with an optional delete button. run()
 * executes the dialog and translates its result code; the caller's two variables are written in
 * store().
 */
#include "editors/lighting/EditDimmingPoint.h"

#include "widgets/HeldSpinBox.h"
#include "widgets/MinuteOfDayEdit.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// Must differ from QDialog's own codes, 0 for Rejected and 1 for Accepted, or run() could not tell
// a deletion apart.
constexpr int kDeleteResult = 3;

}

CEditDimmingPoint::CEditDimmingPoint(QWidget* parent, std::uint16_t* minute, double* value, bool showDelete,
                                     int decimals)
    : CEditorDialog(parent, tr("Dimmpunkt")), m_minute(minute), m_valueOut(value)
{
    auto* form = new QFormLayout;
    m_time = new widgets::MinuteOfDayEdit;
    m_time->setObjectName(QStringLiteral("time"));
    m_time->setMinuteOfDay(*minute);
    form->addRow(tr("Uhrzeit"), m_time);

    // The range is wider than the limits so that a typed 150 can be taken
    // and held at 100 when the field is left, as the limits say.
    auto* spin = new widgets::HeldDoubleSpinBox;
    spin->setStepLimits(0, 100);
    m_value = spin;
    m_value->setObjectName(QStringLiteral("value"));
    m_value->setDecimals(std::clamp(decimals, 0, 1));
    m_value->setRange(-1000, 1000);
    m_value->setSingleStep(1);
    m_value->setKeyboardTracking(false);
    // Whole percent shows the level's integer part, which is what OK stores.
    const double shown = m_value->decimals() == 0 ? std::trunc(*value) : *value;
    // Without the truncation a level of 37.6 would show as 38 in a field without decimals; so it
    // shows 37.
    m_value->setValue(std::clamp(shown, 0.0, 100.0));
    auto* row = new QHBoxLayout;
    row->addWidget(m_value);
    row->addWidget(new QLabel(tr("%")));
    row->addStretch();
    form->addRow(tr("Helligkeit"), row);
    contentLayout()->addLayout(form);
    holdWithin(m_value, 0, 100, m_value->decimals());

    // A button with the destructive role triggers neither accepted nor rejected of the button box,
    // so it needs its own connection to end the dialog.
    m_delete = buttons()->addButton(tr("&Löschen"), QDialogButtonBox::DestructiveRole);
    m_delete->setVisible(showDelete);
    connect(m_delete, &QPushButton::clicked, this, [this] { done(kDeleteResult); });
}

// Whatever is neither OK nor the delete code counts as Cancel.
EditResult CEditDimmingPoint::run()
{
    const int r = exec();
    if (r == QDialog::Accepted)
        return EditResult::Ok;
    return r == kDeleteResult ? EditResult::Delete : EditResult::Cancel;
}

// Limits the level once more, because the field's own range reaches from -1000 to 1000.
void CEditDimmingPoint::store()
{
    *m_valueOut = std::clamp(m_value->value(), 0.0, 100.0);
    *m_minute = static_cast<std::uint16_t>(m_time->minuteOfDay());
}
