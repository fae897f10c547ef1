/*
 * Calculates the volume of a hose while the user types and hands it to the caller when the dialog
 * stores. Edits of either field run through recalculate, which keeps the unrounded volume in
 * m_volume and shows it without decimals. switchUnit converts the shown length and lets the volume
 * follow from the converted text. Without an edit or a change of unit, m_volume stays the volume
 * passed in, so store gives that back unchanged.
 */
#include "editors/sensors/CalcTubeVolume.h"

#include "link/util/MyString.h"
#include "widgets/NumberText.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <numbers>

namespace {

constexpr double kInch = 2.54;

// Empty or unreadable text counts as 0, which makes the volume 0.
double numberIn(const QLineEdit* edit)
{
    const auto v = widgets::readLeadingNumber(edit->text());
    return v ? *v : 0;
}

} // namespace

CCalcTubeVolume::CCalcTubeVolume(double length, double diameter, QWidget* parent, double& volume)
    : CEditorDialog(parent, tr("Schlauchvolumen berechnen")), m_target(volume), m_volume(volume)
{
    auto* grid = new QGridLayout;
    m_diameter = new QLineEdit(devlink::FormatNumber(diameter, 1, false), this);
    m_length = new QLineEdit(devlink::FormatNumber(length, 1, false), this);
    m_volumeEdit = new QLineEdit(devlink::FormatNumber(volume, 0, false), this);
    m_volumeEdit->setReadOnly(true);
    m_cm = new QRadioButton(tr("cm"), this);
    m_inch = new QRadioButton(tr("inch"), this);
    m_cm->setChecked(true);
    grid->addWidget(new QLabel(tr("Innerer Durchmesser:"), this), 0, 0);
    grid->addWidget(m_diameter, 0, 1);
    grid->addWidget(new QLabel(tr("mm"), this), 0, 2);
    grid->addWidget(new QLabel(tr("Länge:"), this), 1, 0);
    grid->addWidget(m_length, 1, 1);
    grid->addWidget(m_cm, 1, 2);
    grid->addWidget(m_inch, 1, 3);
    grid->addWidget(new QLabel(tr("Berechnetes Volumen:"), this), 2, 0);
    grid->addWidget(m_volumeEdit, 2, 1);
    grid->addWidget(new QLabel(tr("mL"), this), 2, 2);
    contentLayout()->addLayout(grid);
    connect(m_diameter, &QLineEdit::textChanged, this, &CCalcTubeVolume::recalculate);
    connect(m_length, &QLineEdit::textChanged, this, &CCalcTubeVolume::recalculate);
    connect(m_cm, &QRadioButton::clicked, this, [this] { switchUnit(false); });
    connect(m_inch, &QRadioButton::clicked, this, [this] { switchUnit(true); });
    m_ready = true;
}

// Dividing by 100 turns mm² into cm², and cm² times cm is mL. A diameter of 10 and a length of 100
// cm give 25 * π * 100 / 100 = 78.54, shown as 79.
double CCalcTubeVolume::volumeOf(double diameter, double length, bool inch)
{
    const double radius = diameter / 2;
    const double volume = radius * radius * std::numbers::pi * length / 100;
    return inch ? volume * kInch : volume;
}

void CCalcTubeVolume::recalculate()
{
    if (!m_ready)
        return;
    m_volume = volumeOf(numberIn(m_diameter), numberIn(m_length), m_inchShown);
    m_volumeEdit->setText(devlink::FormatNumber(m_volume, 0, false));
}

void CCalcTubeVolume::switchUnit(bool inch)
{
    // A click on the unit already chosen also emits clicked; without this check the length would
    // be converted a second time.
    if (inch == m_inchShown)
        return;
    const double length = numberIn(m_length);
    // Must be set before the text changes, because setText can call recalculate through
    // textChanged, and that reads the unit.
    m_inchShown = inch;
    // The volume follows from the shown length.
    m_length->setText(devlink::FormatNumber(inch ? length / kInch : length * kInch, 1, false));
    // textChanged stays silent when the converted text equals the old one, as with a length of 0,
    // so the volume is calculated here in any case.
    recalculate();
}

void CCalcTubeVolume::store()
{
    m_target = m_volume;
}
