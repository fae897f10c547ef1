#include "measurement/memory/MeasurementMemoryFormView.h"

#include "model/QorDevice.h"
#include "platform/Prompt.h"
#include "shell/NerevoApp.h"
#include "widgets/CEditEx.h"
#include "widgets/CGridListCtrlEx.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using devlink::BusCode;

namespace {

constexpr int kStatusEvery = 10;
constexpr std::uint8_t kRecordedBit = 0x02;

} // namespace

CMeasurementMemoryFormView::CMeasurementMemoryFormView(model::Parameter periodParameter,
                                                       const QString& chartsLabel, QWidget* parent)
    : CQorDeviceFormView(parent)
{
    m_pageLayout = new QVBoxLayout(formWidget());
    auto* columns = new QHBoxLayout;
    m_pageLayout->addLayout(columns, 1);

    m_sensors = new widgets::CGridListCtrlEx;
    m_sensors->setObjectName(QStringLiteral("sensors"));
    m_sensors->setCheckBoxes(true);
    m_sensors->setStripes(true);
    m_sensors->setEmptyText(tr("In dieser Ansicht sind keine Einträge zu sehen."));
    m_sensors->addColumn({tr("Zu speichernde Werte"), widgets::ColumnWidth::percent(100)});
    m_sensors->setMinimumSize(240, 220);
    columns->addWidget(m_sensors, 1);

    auto* right = new QVBoxLayout;
    columns->addLayout(right, 1);
    auto* settings = new QGroupBox(tr("Einstellungen"));
    m_settingsForm = new QFormLayout(settings);
    m_settingsForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_period = new widgets::CEditEx;
    m_period->setObjectName(QStringLiteral("period"));
    m_period->setMaximumWidth(80);
    auto* periodRow = new QHBoxLayout;
    periodRow->addWidget(m_period);
    periodRow->addWidget(new QLabel(tr("Minuten")));
    m_settingsForm->addRow(tr("Messintervall"), periodRow);
    right->addWidget(settings);

    auto* actions = new QGroupBox(tr("Messwertspeicher"));
    auto* actionLayout = new QVBoxLayout(actions);
    m_readOut = new QPushButton(tr("&Auslesen && speichern"));
    m_readOut->setObjectName(QStringLiteral("readOut"));
    m_delete = new QPushButton(tr("Alle &löschen"));
    m_delete->setObjectName(QStringLiteral("deleteAll"));
    m_charts = new QPushButton(chartsLabel);
    m_charts->setObjectName(QStringLiteral("charts"));
    for (QPushButton* button : {m_readOut, m_delete, m_charts})
        actionLayout->addWidget(button);
    right->addWidget(actions);

    auto* status = new QGroupBox(tr("Speicherbelegung"));
    m_statusForm = new QFormLayout(status);
    m_statusForm->setRowWrapPolicy(QFormLayout::WrapLongRows);
    m_fill = new QProgressBar;
    m_fill->setObjectName(QStringLiteral("fill"));
    m_fill->setTextVisible(false);
    m_fill->setRange(0, 1);
    m_fill->setValue(0);
    m_statusForm->addRow(m_fill);
    right->addWidget(status);
    right->addStretch();

    m_periodField = &form().bind(m_period, periodParameter).within(1, 720);
    m_sensorField = &form().step([this] { return readSensors(); }, [this] { return writeSensors(); });

    connect(m_sensors, &widgets::CGridListCtrlEx::checkToggled, this,
            &CMeasurementMemoryFormView::onSensorToggled);
    connect(m_charts, &QPushButton::clicked, this, &CMeasurementMemoryFormView::OnShowCharts);
}

QString CMeasurementMemoryFormView::SensorName(CQorDevice& device, int index)
{
    const QStringList& names = device.descriptions(model::DescriptionKind::Sensors);
    if (index >= 0 && index < names.size() && !names.at(index).trimmed().isEmpty())
        return names.at(index);
    return device.sensors.at(static_cast<std::size_t>(index)).defaultName;
}

void CMeasurementMemoryFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                                 const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    form::CFormBinding::Updating guard(form());
    m_sensors->removeAllRows();
    if (CQorDevice* d = device()) {
        for (int i = 0; i < CQorDevice::kSensors; ++i) {
            const CSensor& sensor = d->sensors.at(static_cast<std::size_t>(i));
            if (sensor.sensorKind == 0)
                continue;
            const int row = m_sensors->appendRow(SensorName(*d, i), i);
            m_sensors->setChecked(row, (sensor.flagBits & kRecordedBit) != 0);
        }
    }
    ShowValues();
}

std::vector<int> CMeasurementMemoryFormView::listedSensors() const
{
    std::vector<int> indexes;
    for (int row = 0; row < m_sensors->rowCount(); ++row)
        indexes.push_back(m_sensors->rowData(row).toInt());
    return indexes;
}

BusCode CMeasurementMemoryFormView::readSensors()
{
    CQorDevice* d = device();
    if (d == nullptr)
        return BusCode::NoLink;
    std::vector<bool> recorded;
    for (int index : listedSensors()) {
        CSensor& sensor = d->sensors.at(static_cast<std::size_t>(index));
        // The device has told the user why a read failed.
        if (!sensor.Read(true))
            return BusCode::ShortAnswer;
        recorded.push_back((sensor.flagBits & kRecordedBit) != 0);
    }
    form::CFormBinding::Updating guard(form());
    for (int row = 0; row < m_sensors->rowCount(); ++row)
        m_sensors->setChecked(row, recorded.at(static_cast<std::size_t>(row)));
    return BusCode::Ok;
}

BusCode CMeasurementMemoryFormView::writeSensors()
{
    CQorDevice* d = device();
    if (d == nullptr)
        return BusCode::NoLink;
    for (int row = 0; row < m_sensors->rowCount(); ++row) {
        CSensor& sensor = d->sensors.at(static_cast<std::size_t>(m_sensors->rowData(row).toInt()));
        const std::uint8_t before = sensor.flagBits;
        sensor.flagBits = m_sensors->isChecked(row) ? static_cast<std::uint8_t>(before | kRecordedBit)
                                                    : static_cast<std::uint8_t>(before & ~kRecordedBit);
        if (!sensor.WriteFlagWord()) {
            // What the device did not take does not stay in its sensor.
            sensor.flagBits = before;
            return BusCode::ShortAnswer;
        }
    }
    return BusCode::Ok;
}

void CMeasurementMemoryFormView::onSensorToggled(int row, bool checked)
{
    if (isUpdating())
        return;
    if (!isModified() && !AllowSettingChange()) {
        form::CFormBinding::Updating guard(form());
        m_sensors->setChecked(row, !checked);
        return;
    }
    m_changeAllowed = true;
    form().touch(*m_sensorField);
    m_changeAllowed = false;
}

void CMeasurementMemoryFormView::SetModified(bool modified)
{
    if (modified && !isModified() && !m_changeAllowed && !AllowSettingChange()) {
        {
            form::CFormBinding::Updating guard(form());
            form().showLastRead();
        }
        CQorDeviceFormView::SetModified(false);
        return;
    }
    CQorDeviceFormView::SetModified(modified);
}

void CMeasurementMemoryFormView::ShowValues()
{
    const bool idle = !m_readingOut;
    const bool stored = HasStoredData();
    m_readOut->setEnabled(idle && stored && isLoaded());
    m_delete->setEnabled(idle && stored && isLoaded());
    m_charts->setEnabled(idle);
    m_sensors->setEnabled(idle);
    m_period->setEnabled(idle);
}

bool CMeasurementMemoryFormView::CountStatusCall()
{
    ++m_statusCalls;
    return m_statusCalls % kStatusEvery == 0;
}

void CMeasurementMemoryFormView::RunLocked(const std::function<void()>& work)
{
    if (m_readingOut)
        return;
    m_readingOut = true;
    ShowValues();
    work();
    m_readingOut = false;
    ShowValues();
}

std::optional<QString> CMeasurementMemoryFormView::AskForFile()
{
    platform::FileRequest request;
    request.id = 417;
    request.save = true;
    request.filter = tr("Textdateien (*.txt)");
    request.defaultSuffix = QStringLiteral("txt");
    request.confirmOverwrite = false; // the read-out asks about an existing file itself
    return platform::prompt().chooseFile(request);
}

void CMeasurementMemoryFormView::OfferCharts(const QString& path)
{
    const platform::Answer answer = platform::ask(114, tr("Möchten Sie die Messdaten jetzt gleich anzeigen?"),
                                                  platform::Buttons::YesNo, platform::Icon::Question);
    if (answer != platform::Answer::Yes || path.isEmpty() || !CNerevoApp::exists())
        return;
    CNerevoApp::instance().measurementFile = path;
    CNerevoApp::instance().ShowMeasurementData();
}

void CMeasurementMemoryFormView::OnShowCharts()
{
    if (CNerevoApp::exists())
        CNerevoApp::instance().ShowMeasurementData();
}
