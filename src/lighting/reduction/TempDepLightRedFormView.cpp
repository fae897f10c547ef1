#include "lighting/reduction/TempDepLightRedFormView.h"

#include "lighting/reduction/TenthsSpinBox.h"
#include "model/QorDevice.h"
#include "model/SensorKind.h"
#include "model/SensorText.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Tenths of a degree: the bounds held when an edit is left and before a write.
constexpr int kLeast = 10; // 1.0 °C
constexpr int kMost = 100; // 10.0 °C
constexpr int kGap = 10;   // the most excess lies at least 1.0 °C above the least

bool isTemperatureKind(int kind)
{
    return kind == 1 || kind == 8;
}

QWidget* withUnit(QWidget* control, QLabel*& unit)
{
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(control);
    unit = new QLabel;
    unit->setMinimumWidth(unit->fontMetrics().horizontalAdvance(QStringLiteral("°C")) + 4);
    row->addWidget(unit);
    row->addStretch();
    return box;
}

} // namespace

CTempDepLightRedFormView::CTempDepLightRedFormView(QWidget* parent)
    : CTempDepLightRedFormView(kVantorix3LightReduction, parent)
{}

CTempDepLightRedFormView::CTempDepLightRedFormView(const LightReductionNumbers& numbers, QWidget* parent)
    : CQorDeviceFormView(parent), m_numbers(numbers)
{
    buildControls();
    bindControls();
}

void CTempDepLightRedFormView::buildControls()
{
    auto* page = new QVBoxLayout(formWidget());
    if (m_numbers.sensor) {
        auto* sensor = new QGroupBox(tr("Bestimmender Temperatursensor"));
        auto* sensorLayout = new QHBoxLayout(sensor);
        m_sensor = new QComboBox;
        m_sensor->setObjectName(QStringLiteral("sensor"));
        m_sensor->setMinimumContentsLength(16);
        sensorLayout->addWidget(m_sensor);
        sensorLayout->addStretch();
        page->addWidget(sensor);
    }
    auto* dimmable = new QGroupBox(tr("Einstellungen für dimmbare Leuchten"));
    auto* dimmableForm = new QFormLayout(dimmable);
    dimmableForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_minimum = new CTenthsSpinBox(10, 50);
    m_minimum->setObjectName(QStringLiteral("minimumExcess"));
    m_maximum = new CTenthsSpinBox(20, 100);
    m_maximum->setObjectName(QStringLiteral("maximumExcess"));
    dimmableForm->addRow(tr("min. Temperaturüberschreitung um"), withUnit(m_minimum, m_units[0]));
    dimmableForm->addRow(tr("max. Temperaturüberschreitung um"), withUnit(m_maximum, m_units[1]));
    page->addWidget(dimmable);

    auto* other = new QGroupBox(tr("Einstellungen für nicht dimmbare Leuchten"));
    auto* otherForm = new QFormLayout(other);
    otherForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_switchOff = new CTenthsSpinBox(10, 100);
    m_switchOff->setObjectName(QStringLiteral("switchOff"));
    otherForm->addRow(tr("Abschaltschwelle"), withUnit(m_switchOff, m_units[2]));
    page->addWidget(other);
    page->addStretch();

    connect(m_minimum, &QAbstractSpinBox::editingFinished, this, &CTempDepLightRedFormView::holdMinimum);
    connect(m_maximum, &QAbstractSpinBox::editingFinished, this, &CTempDepLightRedFormView::holdMaximum);
    connect(m_switchOff, &QAbstractSpinBox::editingFinished, this, &CTempDepLightRedFormView::holdSwitchOff);
    if (m_sensor != nullptr) {
        connect(m_sensor, &QComboBox::activated, this, [this] {
            if (isUpdating())
                return;
            m_sensorIndex = m_sensor->currentData().toInt();
            showUnits();
        });
    }
}

void CTempDepLightRedFormView::bindControls()
{
    using namespace form;
    CFormBinding& f = form();
    auto tenths = [&f](CTenthsSpinBox* box, int number) {
        f.bind(
            {box}, form::device(number), Sign::Unsigned,
            [box](double v) { box->setTenths(static_cast<int>(v)); },
            [box] { return std::optional<double>(box->tenths()); });
    };
    tenths(m_minimum, m_numbers.minimumExcess);
    tenths(m_maximum, m_numbers.maximumExcess);
    if (m_numbers.sensor) {
        f.bind(
            {m_sensor}, form::device(*m_numbers.sensor), Sign::Unsigned,
            [this](double v) {
                m_sensorIndex = static_cast<int>(v);
                // An index that names no temperature sensor leaves the list without a choice.
                m_sensor->setCurrentIndex(m_sensor->findData(m_sensorIndex));
            },
            [this]() -> std::optional<double> {
                if (m_sensor->currentIndex() < 0)
                    return std::nullopt;
                return m_sensor->currentData().toInt();
            });
    }
    tenths(m_switchOff, m_numbers.switchOff);
}

void CTempDepLightRedFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                               const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    form::CFormBinding::Updating quiet(form());
    fillSensors();
    showUnits();
}

void CTempDepLightRedFormView::fillSensors()
{
    const CQorDevice* d = device();
    if (m_sensor == nullptr || d == nullptr)
        return;
    m_sensor->clear();
    for (int i = 0; i < CQorDevice::kSensors; ++i) {
        const CSensor& s = d->sensors[static_cast<std::size_t>(i)];
        if (isTemperatureKind(s.sensorKind))
            m_sensor->addItem(s.defaultName, i);
    }
    m_sensor->setCurrentIndex(-1);
}

int CTempDepLightRedFormView::unitSensor() const
{
    const CQorDevice* d = device();
    if (d == nullptr)
        return -1;
    if (m_numbers.sensor) {
        const bool known = m_sensorIndex >= 0 && m_sensorIndex < CQorDevice::kSensors &&
                           isTemperatureKind(d->sensors[static_cast<std::size_t>(m_sensorIndex)].sensorKind);
        return known ? m_sensorIndex : -1;
    }
    // Without a choice the page follows the controller's first temperature sensor.
    for (int i = 0; i < CQorDevice::kSensors; ++i) {
        if (isTemperatureKind(d->sensors[static_cast<std::size_t>(i)].sensorKind))
            return i;
    }
    return -1;
}

void CTempDepLightRedFormView::showUnits()
{
    const int index = unitSensor();
    QString text;
    bool fahrenheit = false;
    if (index >= 0) {
        const CSensor& s = device()->sensors[static_cast<std::size_t>(index)];
        // The unit the sensor's own pages show: 0 °C, 1 °F; others count as 0.
        const int unit = SensorShownUnit(s);
        text = GetSensorKindUnit(s.sensorKind, unit);
        fahrenheit = SensorShowsFahrenheit(s.sensorKind, unit);
    }
    for (QLabel* label : m_units)
        label->setText(text);
    // The page's own unit switch is no change of a setting.
    form::CFormBinding::Updating quiet(form());
    for (CTenthsSpinBox* box : {m_minimum, m_maximum, m_switchOff})
        box->setFahrenheit(fahrenheit);
}

void CTempDepLightRedFormView::holdMinimum()
{
    const int held = std::max(std::min(m_minimum->tenths(), m_maximum->tenths() - kGap), kLeast);
    if (held != m_minimum->tenths())
        m_minimum->setTenths(held);
}

void CTempDepLightRedFormView::holdMaximum()
{
    const int held = std::min(std::max(m_maximum->tenths(), m_minimum->tenths() + kGap), kMost);
    if (held != m_maximum->tenths())
        m_maximum->setTenths(held);
}

void CTempDepLightRedFormView::holdSwitchOff()
{
    const int held = std::clamp(m_switchOff->tenths(), kLeast, kMost);
    if (held != m_switchOff->tenths())
        m_switchOff->setTenths(held);
}

bool CTempDepLightRedFormView::UpdateFromDevice(bool full)
{
    if (!full && m_loaded)
        return true;
    // Until the device's configuration names its model, the page keeps what it
    // shows and its read stays pending.
    if (m_numbers.needsModel && (device() == nullptr || device()->modelRow == nullptr))
        return false;
    {
        // The sensors may have been read since the page opened.
        form::CFormBinding::Updating quiet(form());
        fillSensors();
    }
    return CQorDeviceFormView::UpdateFromDevice(full);
}

bool CTempDepLightRedFormView::WriteToDevice()
{
    // The bounds of leaving an edit hold for a save too.
    if (m_loaded && isModified()) {
        holdMinimum();
        holdMaximum();
        holdSwitchOff();
    }
    return CQorDeviceFormView::WriteToDevice();
}

void CTempDepLightRedFormView::ShowValues()
{
    showUnits();
}
