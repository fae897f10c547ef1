/*
 * Adds to the shared memory page what a memory of rows without time stamps needs: a size limit,
 * the time of the last measurement, the counters and the read-out. RefreshMemoryStatus polls the
 * device and keeps the number of new values and the time of the newest row. ReadOutAndSave works
 * out the row count and every row's time from these two and from the period that notePeriod last
 * took over. A read-out is therefore only as right as the last status refresh and the last noted
 * period.
 */
#include "measurement/memory/MeasurementFormView.h"
#include "widgets/SectionDateEdit.h"
#include "widgets/SectionTimeEdit.h"

#include "measurement/MeasurementTableFile.h"
#include "measurement/memory/SaveMeasOptions.h"
#include "model/DeviceCalendar.h"
#include "model/QorDevice.h"
#include "model/SensorKind.h"
#include "platform/Language.h"
#include "platform/Prompt.h"
#include "platform/Windows1252.h"
#include "widgets/CEditEx.h"
#include "widgets/CProgressDialog.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTimeEdit>

#include <algorithm>
#include <cmath>

using devlink::BusCode;
using model::Parameter;

namespace {

// The memory's parameters, the same on both controllers.
constexpr auto kNewCount = Parameter::device(10160);
constexpr auto kCapacity = Parameter::device(10162);
// Minutes since midnight; RefreshMemoryStatus splits them into hours and minutes.
constexpr auto kLastTime = Parameter::device(10163);
constexpr auto kLastDate = Parameter::device(10164);
constexpr auto kFill = Parameter::device(10165);
// The oldest row not yet fetched, as raw bytes: two for each recorded sensor.
constexpr auto kNextRow = Parameter::device(10166);
// Written with 0 once a row is in the file, which lets the device go on to the next one.
constexpr auto kRowFetched = Parameter::device(10167);

// Gives the free functions below a tr() that looks texts up under the page class's own name, so
// they share its translations.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(CMeasurementFormView)
};

void tellInvalidData()
{
    platform::tell(147, Texts::tr("Ungültige Daten im Messwertspeicher! Vorgang wird abgebrochen!"),
                   platform::Icon::Error);
}

void tellFileFailure()
{
    platform::tell(146, Texts::tr("Datei konnte nicht geöffnet werden!"), platform::Icon::Error);
}

// The edit is made without a parent; the form layout it is added to gives it one, and with it an
// owner.
QLineEdit* readOnlyEdit(const char* name)
{
    auto* e = new QLineEdit;
    e->setReadOnly(true);
    e->setObjectName(QLatin1String(name));
    e->setMinimumWidth(110);
    e->setMaximumWidth(160);
    return e;
}

} // namespace

// The base gets kNewCount as its clear parameter too: "Alle löschen" writes 0 to the same
// parameter that the status refresh reads as the number of new values.
CMeasurementFormView::CMeasurementFormView(const MeasurementTableNumbers& numbers, QWidget* parent)
    : CMeasurementMemoryFormView(Parameter::device(numbers.period), kNewCount, tr("&Grafisch darstellen..."),
                                 parent)
{
    m_maximumSize = new widgets::CEditEx;
    m_maximumSize->setObjectName(QStringLiteral("maximumSize"));
    m_maximumSize->setMaximumWidth(80);
    settingsForm()->addRow(tr("Max. Speichergröße"), m_maximumSize);
    form().bind(m_maximumSize, Parameter::device(numbers.maximumSize)).within(8, kUpperSizeLimit);

    m_lastDate = new widgets::SectionDateEdit;
    m_lastDate->setObjectName(QStringLiteral("lastDate"));
    m_lastDate->setEnabled(false);
    m_lastDate->setLocale(platform::languageLocale());
    m_lastDate->setDisplayFormat(platform::dateFormat());
    m_lastTime = new widgets::SectionTimeEdit;
    m_lastTime->setObjectName(QStringLiteral("lastTime"));
    m_lastTime->setDisplayFormat(QStringLiteral("HH:mm"));
    m_lastTime->setEnabled(false);
    m_lastDate->setMinimumWidth(110);
    m_lastTime->setMinimumWidth(70);
    auto* last = new QHBoxLayout;
    last->addWidget(m_lastDate);
    last->addWidget(m_lastTime);
    last->addStretch();
    statusForm()->addRow(tr("Letzte Messung"), last);
    m_fillText = readOnlyEdit("fillText");
    statusForm()->addRow(QString(), m_fillText);
    m_newText = readOnlyEdit("newCount");
    statusForm()->addRow(tr("Neue (noch nicht abgeholte) Daten"), m_newText);
    // Shown only while there are new values; before the first status refresh there is no time to
    // show.
    m_lastDate->hide();
    m_lastTime->hide();

    // Has to stay the last binding of this constructor, or a setting bound after it would be
    // written after the sensors.
    BindSensorWrite();
}

// Keeps the period the device really records with, apart from the edit, which may hold a number
// not yet written. Call it only when the edit's text is what the device holds. Text that is no
// number leaves the former period in place.
void CMeasurementFormView::notePeriod()
{
    bool ok = false;
    const int period = QLocale().toInt(periodEdit()->text().trimmed(), &ok);
    if (ok)
        m_devicePeriod = period;
}

bool CMeasurementFormView::UpdateFromDevice(bool full)
{
    // Asked before the base reads, since that call can change the answer. On a page already
    // loaded, a partial update leaves the noted period alone: the edit may show what the user
    // typed.
    const bool wasLoaded = isLoaded();
    if (!CMeasurementMemoryFormView::UpdateFromDevice(full))
        return false;
    if (!wasLoaded || full)
        notePeriod();
    return true;
}

bool CMeasurementFormView::WriteToDevice()
{
    // Asked before the base writes, as the flag need not outlast the writing.
    const bool periodChanged = form().isFlagged(periodField());
    if (!CMeasurementMemoryFormView::WriteToDevice())
        return false;
    if (periodChanged)
        notePeriod();
    return true;
}

// The base asks this before the first change to an unmodified page and takes the change back on
// false. With no new values nothing can be lost, so no question appears.
bool CMeasurementFormView::AllowSettingChange()
{
    if (m_newCount == 0)
        return true;
    return platform::ask(195,
                         tr("Achtung: Wenn Sie eine Änderung an den Einstellungen der Messwerterfassung "
                            "vornehmen\nwerden alle derzeit im Vantorix gespeicherten Messwerte gelöscht!\n"
                            "Möchten Sie trotzdem Änderungen vornehmen?"),
                         platform::Buttons::YesNo, platform::Icon::Warning) == platform::Answer::Yes;
}

// Reads everything before it changes a counter or a control, so a read that fails halfway leaves
// the former figures standing together. The caller has already made sure that there is a connected
// device.
void CMeasurementFormView::RefreshMemoryStatus()
{
    CQorDevice* d = device();
    const auto fresh = d->readValue(kNewCount);
    if (!fresh)
        return;
    const auto fill = d->readValue(kFill);
    if (!fill)
        return;
    const auto capacity = d->readValue(kCapacity);
    if (!capacity)
        return;
    const int total = std::clamp(static_cast<int>(capacity.value), 0, 0xFFFF);
    const int newCount = std::clamp(static_cast<int>(fresh.value), 0, 0xFFFF);
    const int used = std::clamp(static_cast<int>(fill.value), 0, 0xFFFF);
    if (newCount != 0) {
        const auto minute = d->readValue(kLastTime);
        if (!minute)
            return;
        const auto day = d->readValue(kLastDate);
        if (!day)
            return;
        // 615 gives 10:15. A number outside the day, such as 1440 (24:00), counts as 0:00, so that
        // QTime stays valid.
        int hours = static_cast<int>(minute.value) / 60;
        int minutes = static_cast<int>(minute.value) % 60;
        if (hours > 23 || minutes > 59 || hours < 0 || minutes < 0)
            hours = minutes = 0;
        const QDate date = model::DeviceDayToDate(static_cast<std::uint16_t>(day.value));
        m_lastMeasurement = QDateTime(date, QTime(hours, minutes));
        m_lastDate->setDate(date);
        m_lastTime->setTime(QTime(hours, minutes));
    }
    m_newCount = newCount;
    m_lastDate->setVisible(newCount != 0);
    m_lastTime->setVisible(newCount != 0);
    // At least 1, because a progress bar with the range 0 to 0 shows a busy animation. The value
    // is capped as well, since QProgressBar ignores one beyond its range.
    fillBar()->setRange(0, std::max(total, 1));
    fillBar()->setValue(std::min(used, std::max(total, 1)));
    m_fillText->setText(QString::number(used) + QStringLiteral(" / ") + QString::number(total));
    m_newText->setText(QString::number(newCount));
    // Comes after m_newCount is set: the read-out and delete buttons depend on it.
    ShowValues();
}

// Settles format, columns, file and heading first; until the loop starts, nothing on the device
// has changed, so each early return leaves the memory as it was. Runs inside RunLocked, which
// keeps the status refresh from changing m_newCount and m_lastMeasurement meanwhile.
void CMeasurementFormView::ReadOutAndSave()
{
    CQorDevice* d = device();
    if (d == nullptr)
        return;
    CSaveMeasOptions options(window());
    if (options.exec() != QDialog::Accepted)
        return;
    const measurement::TableFormat format = options.format();

    // The columns: the listed sensors that the device records, as it holds them.
    std::vector<CSensor*> sensors;
    std::vector<measurement::TableColumn> columns;
    std::vector<int> unitIndexes;
    // The order of the columns must match the order of the values in a device row, because the
    // loop below pairs them by position alone. The sensor's own flag decides, not the tick box,
    // which may differ until it is written.
    for (int index : listedSensors()) {
        CSensor& sensor = d->sensors.at(static_cast<std::size_t>(index));
        if (!IsRecorded(sensor))
            continue;
        // The unit index also chooses the number of decimals here and the live value that the loop
        // sets. A kind without a record gets no decimals, so its raw numbers are taken as they
        // are.
        const int unit = UnitIndexOf(sensor);
        const SensorKind* kind = FindSensorKind(sensor.sensorKind).record;
        columns.push_back({SensorName(*d, index), GetSensorKindUnit(sensor.sensorKind, unit),
                           kind != nullptr ? kind->decimals[static_cast<std::size_t>(unit)] : 0});
        sensors.push_back(&sensor);
        unitIndexes.push_back(unit);
    }
    const int columnCount = static_cast<int>(columns.size());
    // m_newCount counts values, not rows: 12 values of 3 sensors are 4 rows, while 13 fit no whole
    // row and end the read-out. The test for 0 columns has to come first, as it guards the
    // division.
    if (columnCount == 0 || m_newCount % columnCount != 0) {
        tellInvalidData();
        return;
    }
    const int rows = m_newCount / columnCount;
    const QString heading = measurement::TableHeading(columns, format);

    const std::optional<QString> path = AskForFile();
    if (!path)
        return;
    const ExistingFile existing = AskAboutExistingFile(*path);
    if (existing == ExistingFile::Cancel)
        return;
    // A new file and one to be overwritten both go through Create; only appending opens the file
    // as it is.
    const bool append = existing == ExistingFile::Append;
    // Rows go only below the same heading; a file that cannot be read has none.
    if (append && measurement::FirstLineOf(*path) != heading) {
        platform::tell(118,
                       tr("Achtung: Bestehende Datei passt nicht zu den anzuhängenden Daten! "
                          "Vorgang wird abgebrochen!"),
                       platform::Icon::Error);
        return;
    }
    measurement::CMeasurementTableWriter writer;
    if (append ? !writer.Open(*path) : !writer.Create(*path, heading)) {
        tellFileFailure();
        return;
    }

    // The rows end at the last measurement, one period of the device apart.
    const qint64 step = static_cast<qint64>(m_devicePeriod) * 60;
    // With 4 rows, a period of 15 minutes and the last measurement at 10:00, the first row belongs
    // to 9:15.
    QDateTime rowTime = m_lastMeasurement.addSecs(-static_cast<qint64>(rows - 1) * step);

    const std::unique_ptr<widgets::CProgressDialog> progress = ShowProgress(m_newCount);

    for (int row = 0; row < rows; ++row) {
        const auto raw = d->readBytes(kNextRow);
        // The size is checked before the bytes are taken apart, so the indexes 2 * c and 2 * c + 1
        // stay inside the answer.
        if (!raw || raw.value.size() != 2 * columnCount) {
            TellReadFailure();
            break;
        }
        std::vector<double> values;
        for (int c = 0; c < columnCount; ++c) {
            // Low byte first, signed: 0x2E 0xFB is 0xFB2E, thus -1234, and with two decimals
            // -12.34. The detour over 16 bits unsigned keeps the sign right.
            const auto low = static_cast<std::uint8_t>(raw.value.at(2 * c));
            const auto high = static_cast<std::uint8_t>(raw.value.at(2 * c + 1));
            const auto number = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
            const double value = number / std::pow(10.0, columns[static_cast<std::size_t>(c)].decimals);
            CSensor& sensor = *sensors[static_cast<std::size_t>(c)];
            // The sensor's live value for the recorded unit follows each row, so after the loop it
            // holds the value of the last row read. The other two units keep theirs.
            double* current[] = {&sensor.liveValue1, &sensor.liveValue2, &sensor.liveValue3};
            *current[unitIndexes[static_cast<std::size_t>(c)]] = value;
            values.push_back(value);
        }
        // The row is in the file before the device forgets it.
        if (!writer.WriteLine(measurement::TableRow(rowTime, values, columns, format))) {
            // The row is not marked as fetched, so it stays in the device for another read-out.
            tellFileFailure();
            break;
        }
        if (d->write(kRowFetched, 0) != BusCode::Ok) {
            TellReadFailure();
            break;
        }
        // Counted in values like the dialog's range: with 3 columns, the first row moves it to 3.
        progress->setValue((row + 1) * columnCount);
        rowTime = rowTime.addSecs(step);
    }
    // Closed before the charts are offered, because their page reads this file. An aborted loop
    // arrives here too, so the rows saved up to then can still be shown.
    writer.Close();
    OfferCharts(*path);
}
