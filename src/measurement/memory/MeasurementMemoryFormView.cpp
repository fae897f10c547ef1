/*
 * Builds and runs the part that the measurement memory pages share: the list of sensors to record,
 * the period, the buttons and the fill bar. Reading and writing go through the form's bindings,
 * while subclasses supply the status refresh, the read-out and the question before a setting
 * changes. GetConnectedDoc doubles as the clock for the status refresh. RunLocked sets
 * m_readingOut for the length of a read-out or deletion, which disables the controls and halts
 * that refresh. A subclass constructor has to end with BindSensorWrite, or changed ticks are not
 * written.
 */
#include "measurement/memory/MeasurementMemoryFormView.h"

#include "model/QorDevice.h"
#include "model/SensorText.h"
#include "platform/Prompt.h"
#include "platform/SafeFile.h"
#include "shell/NerevoApp.h"
#include "widgets/CEditEx.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/CProgressDialog.h"

#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using devlink::BusCode;

namespace {

// One status refresh for every ten counted calls of GetConnectedDoc.
constexpr int kStatusEvery = 10;
// The bit of a sensor's flagBits that says it is recorded; the other bits have to survive a write.
constexpr std::uint8_t kRecordedBit = 0x02;

} // namespace

// Leaves the settings and status forms open for the subclass, which adds its own rows and bindings
// after this constructor. The clear parameter is only kept here, for OnDeleteAll.
CMeasurementMemoryFormView::CMeasurementMemoryFormView(model::Parameter periodParameter,
                                                       model::Parameter clearParameter,
                                                       const QString& chartsLabel, QWidget* parent)
    : CQorDeviceFormView(parent), m_clearParameter(clearParameter)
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
    // An empty bar until the first status refresh; a range of 0 to 0 would show a busy animation
    // instead.
    m_fill->setRange(0, 1);
    m_fill->setValue(0);
    m_statusForm->addRow(m_fill);
    right->addWidget(status);
    right->addStretch();

    // The sensors are read right after the period; they are written last
    // (BindSensorWrite), after the settings of the subclass.
    m_periodField = &form().bind(m_period, periodParameter).within(1, 720);
    // The write half does nothing, since writing is a step of its own that BindSensorWrite adds
    // later. That is how the sensors can be read early and written late.
    form().step([this] { return readSensors(); }, [] { return BusCode::Ok; });

    connect(m_sensors, &widgets::CGridListCtrlEx::checkToggled, this,
            &CMeasurementMemoryFormView::onSensorToggled);
    connect(m_charts, &QPushButton::clicked, this, &CMeasurementMemoryFormView::OnShowCharts);
    connect(m_delete, &QPushButton::clicked, this, &CMeasurementMemoryFormView::OnDeleteAll);
    connect(m_readOut, &QPushButton::clicked, this, &CMeasurementMemoryFormView::OnReadOutAndSave);
}

// Tells what the sensor object holds from its last read or write; it does not ask the device, and
// an unwritten tick does not show in it.
bool CMeasurementMemoryFormView::IsRecorded(const CSensor& sensor)
{
    return (sensor.flagBits & kRecordedBit) != 0;
}

int CMeasurementMemoryFormView::UnitIndexOf(const CSensor& sensor)
{
    return SensorShownUnit(sensor);
}

// The button's way into the subclass's read-out, which must not run without the lock.
void CMeasurementMemoryFormView::OnReadOutAndSave()
{
    RunLocked([this] { ReadOutAndSave(); });
}

// Call it once, after the subclass has bound its own settings. The read half does nothing, as the
// constructor's step reads the sensors. The flag, set by onSensorToggled, limits the writing to
// pages where a tick differs from its sensor.
void CMeasurementMemoryFormView::BindSensorWrite()
{
    m_sensorsChanged = form().newFlag();
    m_sensorField = &form()
                         .step([] { return BusCode::Ok; }, [this] { return writeSensors(); })
                         .flaggedBy(m_sensorsChanged);
}

// A description that is missing or only blanks gives way to the default name. The index must
// belong to a sensor even so: the fallback looks it up without a test. Blanks around a usable
// description are kept.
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
    // The base comes first, because device() needs the document it is given.
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    // While the guard lives, onSensorToggled returns at once, so ticking the boxes from here is
    // not taken for a change by the user.
    form::CFormBinding::Updating guard(form());
    m_sensors->removeAllRows();
    if (CQorDevice* d = device()) {
        for (int i = 0; i < CQorDevice::kSensors; ++i) {
            const CSensor& sensor = d->sensors.at(static_cast<std::size_t>(i));
            if (sensor.sensorKind == 0)
                continue;
            // Sensors without a kind get no row, so row and sensor number drift apart; the number
            // travels as the row's data. With sensors 0 and 2 present and 1 absent, row 1 carries
            // 2.
            const int row = m_sensors->appendRow(SensorName(*d, i), i);
            m_sensors->setChecked(row, IsRecorded(sensor));
        }
    }
    ShowValues();
}

// Sensor numbers in row order. readSensors relies on entry n belonging to row n.
std::vector<int> CMeasurementMemoryFormView::listedSensors() const
{
    std::vector<int> indexes;
    indexes.reserve(m_sensors->rowCount());
    for (int row = 0; row < m_sensors->rowCount(); ++row)
        indexes.push_back(m_sensors->rowData(row).toInt());
    return indexes;
}

// Works in two passes: all sensors are read first, then the boxes are set. A read that fails
// midway therefore leaves every tick as it was, though the sensors read before it already hold new
// values.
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
        recorded.push_back(IsRecorded(sensor));
    }
    form::CFormBinding::Updating guard(form());
    for (int row = 0; row < m_sensors->rowCount(); ++row)
        m_sensors->setChecked(row, recorded.at(static_cast<std::size_t>(row)));
    return BusCode::Ok;
}

// Writes the flag word of each listed sensor, changed or not, and stops at the first failure.
// Sensors written before that keep their new flag.
BusCode CMeasurementMemoryFormView::writeSensors()
{
    CQorDevice* d = device();
    if (d == nullptr)
        return BusCode::NoLink;
    for (int row = 0; row < m_sensors->rowCount(); ++row) {
        CSensor& sensor = d->sensors.at(static_cast<std::size_t>(m_sensors->rowData(row).toInt()));
        const std::uint8_t before = sensor.flagBits;
        // Only the recorded bit changes: 0x05 becomes 0x07 when ticked, and 0x07 becomes 0x05 when
        // unticked. The casts bring the int results back to one byte.
        sensor.flagBits = m_sensors->isChecked(row) ? static_cast<std::uint8_t>(before | kRecordedBit)
                                                    : static_cast<std::uint8_t>(before & ~kRecordedBit);
        if (const BusCode code = sensor.WriteFlagWord(); code != BusCode::Ok) {
            // What the device did not take does not stay in its sensor. Its code
            // goes on, so that a refusal, which the device does not report, is told.
            sensor.flagBits = before;
            return code;
        }
    }
    return BusCode::Ok;
}

// Handles a tick by the user. The first change on an unmodified page needs AllowSettingChange; on
// a modified page that question has been settled already. A refusal turns the box back under the
// guard, so that this does not count as another tick.
void CMeasurementMemoryFormView::onSensorToggled(int row, bool checked)
{
    if (isUpdating())
        return;
    if (!isModified() && !AllowSettingChange()) {
        form::CFormBinding::Updating guard(form());
        m_sensors->setChecked(row, !checked);
        return;
    }
    // The user has just agreed, so SetModified must not ask a second time if ownControlChanged
    // leads there. Taken back at the end, so that the next first change is asked about again.
    m_changeAllowed = true;
    // Written, and the page modified, while a box differs from what the
    // device records: a box ticked and unticked leaves nothing to write.
    bool differs = false;
    if (const CQorDevice* d = device()) {
        for (int r = 0; r < m_sensors->rowCount(); ++r) {
            const CSensor& sensor = d->sensors.at(static_cast<std::size_t>(m_sensors->rowData(r).toInt()));
            differs = differs || m_sensors->isChecked(r) != IsRecorded(sensor);
        }
    }
    // All rows are compared, not just the toggled one: unticking one box must not clear the flag
    // while another still differs.
    form().setFlag(m_sensorsChanged, differs);
    ownControlChanged();
    m_changeAllowed = false;
}

// Stops the step from unmodified to modified for the other settings, such as the period. On a
// refusal the controls go back to what was last read and the page stays unmodified. Calls with
// false, or on a page already modified, pass straight through.
void CMeasurementMemoryFormView::SetModified(bool modified)
{
    if (modified && !isModified() && !m_changeAllowed && !AllowSettingChange()) {
        {
            // Without the guard, putting the old values back could itself count as a change and
            // bring the question up again.
            form::CFormBinding::Updating guard(form());
            form().showLastRead();
        }
        CQorDeviceFormView::SetModified(false);
        return;
    }
    CQorDeviceFormView::SetModified(modified);
}

// Works out afresh which controls are usable, so it has to follow each change of m_readingOut or
// of what HasStoredData answers. The charts button needs neither a loaded page nor stored data,
// since charts are drawn from a file.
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

// Relies on being called again and again. A hidden page does not advance the counter. If the tenth
// call falls into a read-out or a failed link, that refresh is dropped, and the next chance is the
// twentieth call.
CQorDeviceDoc* CMeasurementMemoryFormView::GetConnectedDoc()
{
    // Only the ticks of the shown page count.
    if (isVisibleTab() && ++m_statusCalls % kStatusEvery == 0 && !m_readingOut && !LinkFailed()) {
        const CQorDevice* d = device();
        if (d != nullptr && d->isConnected() && d->bus() != nullptr)
            RefreshMemoryStatus();
    }
    return CQorDeviceFormView::GetConnectedDoc();
}

// Dialogs opened by the work keep handling events, so a second click or a tick can arrive while it
// runs; the first test turns such a nested call away. ShowValues runs on both sides, to disable
// the controls and to enable them again.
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

// An empty result means there is no file to write, and the read-out ends without touching the
// device.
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

// None means the path is free and needs no question. Cancel also stands for a file that could be
// neither read nor moved aside, so the caller has just one case in which to stop.
CMeasurementMemoryFormView::ExistingFile CMeasurementMemoryFormView::AskAboutExistingFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return ExistingFile::None;
    const platform::Answer answer =
        platform::ask(117,
                      tr("Die Datei besteht schon. Möchten Sie die Daten an diese Datei anhängen (JA) oder "
                         "die Datei überschreiben, der alte Dateiinhalt geht dann verloren (NEIN)?"),
                      platform::Buttons::YesNoCancel, platform::Icon::Question);
    if (answer == platform::Answer::Cancel)
        return ExistingFile::Cancel;
    if (answer == platform::Answer::Yes)
        return ExistingFile::Append;
    // What nobody could read is kept beside the new file, not overwritten.
    if (QFile probe(path); !probe.open(QIODevice::ReadOnly)) {
        // If the unreadable file cannot be moved aside either, the read-out stops here and does
        // not replace it.
        if (!platform::setAside(path)) {
            platform::tell(146, tr("Datei konnte nicht geöffnet werden!"), platform::Icon::Error);
            return ExistingFile::Cancel;
        }
    }
    return ExistingFile::Overwrite;
}

// Opened with show(), which returns at once, so the caller's loop can run and move the bar. The
// dialog lives as long as the returned pointer; the range is in whatever unit the caller later
// passes to setValue.
std::unique_ptr<widgets::CProgressDialog> CMeasurementMemoryFormView::ShowProgress(int range)
{
    auto progress = std::make_unique<widgets::CProgressDialog>(window());
    progress->setWindowTitle(tr("Messdaten"));
    progress->setStatusText(tr("Lade Messdaten ..."));
    progress->setRange(0, range);
    progress->setValue(0);
    progress->show();
    return progress;
}

void CMeasurementMemoryFormView::TellReadFailure()
{
    platform::tell(148, tr("Fehler beim Auslesen der Messdaten! Vorgang wird abgebrochen!"),
                   platform::Icon::Error);
}

// The lock covers the question as well, so no read-out can start while it is open. The counters on
// the page are not reset here; they follow with a later status refresh.
void CMeasurementMemoryFormView::OnDeleteAll()
{
    RunLocked([this] {
        const platform::Answer answer = platform::ask(143, tr("Jetzt alle Messwerte in Vantorix löschen?"),
                                                      platform::Buttons::YesNo, platform::Icon::Warning);
        if (answer == platform::Answer::No)
            return;
        if (CQorDevice* d = device())
            (void)d->write(m_clearParameter, 0);
    });
}

void CMeasurementMemoryFormView::OfferCharts(const QString& path)
{
    const platform::Answer answer = platform::ask(114, tr("Möchten Sie die Messdaten jetzt gleich anzeigen?"),
                                                  platform::Buttons::YesNo, platform::Icon::Question);
    if (answer != platform::Answer::Yes || path.isEmpty() || !CNerevoApp::exists())
        return;
    // The path reaches the charts page through the application object, so it has to be set before
    // the page is shown. The file must be complete by then, as that page reads it once, on
    // opening.
    CNerevoApp::instance().measurementFile = path;
    CNerevoApp::instance().ShowMeasurementData();
}

// Sets no file, unlike OfferCharts: the application's measurement file stays whatever it was.
void CMeasurementMemoryFormView::OnShowCharts()
{
    if (CNerevoApp::exists())
        CNerevoApp::instance().ShowMeasurementData();
}
