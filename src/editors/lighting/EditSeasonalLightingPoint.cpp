/*
 * Edits a day of the year and two percentages through pointers owned by the caller, which must
 * stay valid while the dialog lives. The constructor splits the day number into day and month for
 * the controls, and store joins them again. Two flags record whether a percentage was touched, so
 * that an out-of-range value can survive an OK. The change handlers are connected only after the
 * controls are filled, which keeps the filling itself from counting as an edit.
 */
#include "editors/lighting/EditSeasonalLightingPoint.h"
#include "widgets/ClampingSpinBox.h"

#include "model/DeviceCalendar.h"
#include "platform/Language.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// February has 28 days and the lengths add up to 365, so 29 February cannot be chosen.
constexpr int kMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

QSpinBox* percentBox(const char* name)
{
    auto* box = new CClampingSpinBox;
    box->setObjectName(QLatin1String(name));
    box->setRange(0, 100);
    box->setSuffix(QStringLiteral(" %"));
    return box;
}

} // namespace

// An index outside 0 to 11 is held to January or December, so a combo box without a selection (-1)
// cannot read past the table.
int CEditSeasonalLightingPoint::MonthLength(int monthIndex)
{
    return kMonthLengths[std::clamp(monthIndex, 0, 11)];
}

// Takes a day number counted from 0 and returns a day from 1 with a month index from 0. A negative
// number gives 1 January.
std::pair<int, int> CEditSeasonalLightingPoint::DayAndMonth(int dayOfYear)
{
    if (dayOfYear < 0)
        return {1, 0};
    int rest = dayOfYear;
    // Month lengths are taken off until the rest fits. Day 59 leaves 28 after January and 0 after
    // February, which is 1 March.
    for (int m = 0; m < 12; ++m) {
        if (rest < kMonthLengths[m])
            return {rest + 1, m};
        rest -= kMonthLengths[m];
    }
    return {31, 11};
}

CEditSeasonalLightingPoint::CEditSeasonalLightingPoint(QWidget* parent, std::uint16_t* dayOfYear,
                                                       std::uint8_t* brightness, std::uint8_t* duration)
    : CEditorDialog(parent, tr("Saisonale Beleuchtung")), m_dayOfYear(dayOfYear), m_brightness(brightness),
      m_duration(duration)
{
    QVBoxLayout* content = contentLayout();
    content->addWidget(new QLabel(tr("An diesem Tag eines Jahres")));
    auto* dateRow = new QHBoxLayout;
    m_day = new CClampingSpinBox;
    m_day->setObjectName(QStringLiteral("day"));
    // Wider than any month, so that the box accepts the typing; the real limits come from
    // holdWithin, holdDay and store.
    m_day->setRange(0, 99);
    m_month = new QComboBox;
    m_month->setObjectName(QStringLiteral("month"));
    for (int month = 1; month <= 12; ++month)
        m_month->addItem(platform::monthName(month));
    dateRow->addWidget(new QLabel(tr("Tag")));
    dateRow->addWidget(m_day);
    dateRow->addWidget(new QLabel(tr("Monat")));
    dateRow->addWidget(m_month);
    dateRow->addStretch();
    content->addLayout(dateRow);
    content->addWidget(new QLabel(tr("soll der Beleuchtungsverlauf wie folgt variiert werden:")));
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_durationBox = percentBox("duration");
    m_brightnessBox = percentBox("brightness");
    form->addRow(tr("Dauer des Tages (im Vergleich zum längsten Tag):"), m_durationBox);
    form->addRow(tr("Helligkeit des Tages (im Vergleich zum längsten Tag):"), m_brightnessBox);
    content->addLayout(form);

    const auto [day, month] = DayAndMonth(*m_dayOfYear);
    m_day->setValue(day);
    m_month->setCurrentIndex(month);
    // A percentage above 100 can only come from the device: it shows as 100
    // and goes back as it was unless the user changes it.
    m_durationBox->setValue(std::min<int>(*m_duration, 100));
    m_brightnessBox->setValue(std::min<int>(*m_brightness, 100));
    // These must follow the two setValue calls above, or showing 100 for a stored 120 would
    // already mark the value as edited.
    connect(m_durationBox, &QSpinBox::valueChanged, this, [this] { m_durationEdited = true; });
    connect(m_brightnessBox, &QSpinBox::valueChanged, this, [this] { m_brightnessEdited = true; });

    holdWithin(m_day, 1, 31);
    holdWithin(m_durationBox, 0, 100);
    holdWithin(m_brightnessBox, 0, 100);
    connect(m_month, &QComboBox::currentIndexChanged, this, &CEditSeasonalLightingPoint::holdDay);
}

// Going from 31 January to February cuts the day to 28; returning to January leaves it at 28.
void CEditSeasonalLightingPoint::holdDay()
{
    m_day->setValue(std::min(m_day->value(), MonthLength(m_month->currentIndex())));
}

void CEditSeasonalLightingPoint::store()
{
    // A day past the month's end would land in the next month: it is cut to the month.
    const int month = m_month->currentIndex();
    // The limit is applied again here because a day such as 31 can be typed after the month was
    // chosen, when holdDay does not run.
    const int day = std::clamp(m_day->value(), 1, MonthLength(month));
    *m_dayOfYear = static_cast<std::uint16_t>(model::DayOfYear(day, month + 1));
    // A stored 120 that was never touched stays 120, although the box shows 100. Once the box has
    // changed, its value is stored, even if it is back at 100.
    if (m_brightnessEdited || *m_brightness <= 100)
        *m_brightness = static_cast<std::uint8_t>(m_brightnessBox->value());
    if (m_durationEdited || *m_duration <= 100)
        *m_duration = static_cast<std::uint8_t>(m_durationBox->value());
}
