/*
 * Splits a signed number of tenths into a size and a list entry, and joins them again when the row
 * is read. So -525 shows as 52.5 in the locale's notation with the second entry, and take()
 * returns -525.
 */
#include "widgets/start/HemisphereRow.h"

#include "model/DeviceCalendar.h"
#include "widgets/CEditEx.h"
#include "widgets/form/FormBinding.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>

#include <cmath>

CHemisphereRow::CHemisphereRow(const QString& positive, const QString& negative, QWidget* parent)
    : QWidget(parent)
{
    m_edit = new widgets::CEditEx;
    m_edit->setMaximumWidth(90);
    m_side = new QComboBox;
    m_side->addItems({positive, negative});
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_edit);
    row->addWidget(new QLabel(QStringLiteral("°")));
    row->addWidget(m_side);
    row->addStretch();
}

void CHemisphereRow::show(double tenths)
{
    m_edit->setText(QLocale().toString(std::fabs(tenths) / 10.0, 'f', 1));
    // Zero has no sign to show and selects the first entry.
    m_side->setCurrentIndex(tenths < 0 ? 1 : 0);
}

std::optional<double> CHemisphereRow::take() const
{
    bool ok = false;
    double degrees = QLocale().toDouble(m_edit->text().trimmed(), &ok);
    // The C locale is tried only when the user's own notation fails, so a decimal point can also
    // be accepted where a comma is usual.
    if (!ok)
        degrees = QLocale::c().toDouble(m_edit->text().trimmed(), &ok);
    if (!ok || !std::isfinite(degrees))
        return std::nullopt;
    // A typed minus is dropped, since the list alone decides the sign: -12.3 with the first entry
    // gives 123.
    const double tenths = static_cast<double>(model::nearest(std::fabs(degrees) * 10.0));
    return m_side->currentIndex() == 1 ? -tenths : tenths;
}

form::Field& CHemisphereRow::bind(form::CFormBinding& binding, int number, double maxDegrees)
{
    return binding
        .bind(
            {m_edit, m_side}, form::device(number), form::Sign::Signed, [this](double v) { show(v); },
            [this] { return take(); })
        .within(0, maxDegrees);
}
