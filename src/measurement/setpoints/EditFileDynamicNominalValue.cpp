#include "measurement/setpoints/EditFileDynamicNominalValue.h"
#include "widgets/SectionDateEdit.h"
#include "widgets/SectionTimeEdit.h"

#include "link/Connection.h"
#include "measurement/LocaleCodec.h"
#include "model/DeviceCalendar.h"
#include "model/QorDevice.h"
#include "model/SensorKind.h"
#include "platform/Language.h"
#include "platform/Prompt.h"
#include "settings/network/TFTPClient.h"
#include "settings/network/WebserverFiles.h"
#include "widgets/CEditEx.h"
#include "widgets/CGridListCtrlEx.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

using measurement::CFileRow;

namespace {

// The user's decimal sign and no group separator: the text is read back as a
// number, where "1.500" would be one and a half.
QString plainNumber(double value, int decimals)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

std::uint16_t g_tftpPort = CTFTPClient::kServerPort;

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(CEditFileDynamicNominalValue)
};

const SensorKind* kindRecord(int kind)
{
    return FindSensorKind(kind).record;
}

QString setPointHeading(int kind)
{
    return Texts::tr("Sollwert") + QStringLiteral(" [") + GetSensorKindUnit(kind, 0) + QLatin1Char(']');
}

// The row of a date, a time and a set-point; nothing when the set-point does
// not fit the file's 16 bits.
std::optional<CFileRow> makeRow(int kind, const QDate& date, const QTime& time, double value)
{
    const int scaled = ScaleToSensorUnits(kind, value);
    if (scaled < std::numeric_limits<std::int16_t>::min() ||
        scaled > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    CFileRow row;
    row.day = model::DateToDeviceDay(date);
    row.minute = static_cast<std::uint16_t>(time.hour() * 60 + time.minute());
    row.value = static_cast<std::int16_t>(scaled);
    return row;
}

QTime rowTime(const CFileRow& row)
{
    const int hours = row.minute / 60;
    return hours > 23 ? QTime(0, 0) : QTime(hours, row.minute % 60);
}

} // namespace

// --- the row dialog ------------------------------------------------------------

CEditDNVFileRow::CEditDNVFileRow(QWidget* parent, int sensorKind, const QDate& date, const QTime& time,
                                 double value)
    : CEditorDialog(parent, Texts::tr("Zeile bearbeiten"))
{
    const SensorKind* kind = kindRecord(sensorKind);
    m_decimals = kind != nullptr ? kind->decimals[0] : 0;
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_date = new widgets::SectionDateEdit;
    m_date->setObjectName(QStringLiteral("date"));
    m_date->setCalendarPopup(true);
    m_date->setLocale(platform::languageLocale());
    m_date->setDisplayFormat(platform::dateFormat());
    // The dates a device day can name.
    m_date->setDateRange(model::FirstDeviceDate(), model::LastDeviceDate());
    m_date->setDate(date.isValid() && date >= QDate(2000, 1, 1) ? date : QDate(2000, 1, 1));
    m_time = new widgets::SectionTimeEdit;
    m_time->setObjectName(QStringLiteral("time"));
    m_time->setDisplayFormat(QStringLiteral("HH:mm"));
    m_time->setTime(time);
    m_value = new widgets::CEditEx;
    m_value->setObjectName(QStringLiteral("value"));
    m_value->setText(plainNumber(value, m_decimals));
    form->addRow(Texts::tr("Datum"), m_date);
    form->addRow(Texts::tr("Uhrzeit"), m_time);
    form->addRow(setPointHeading(sensorKind), m_value);
    contentLayout()->addLayout(form);
    if (kind != nullptr)
        holdWithin(m_value, kind->nominal.minimum, kind->nominal.maximum, m_decimals);
}

QDate CEditDNVFileRow::date() const
{
    return m_date->date();
}

QTime CEditDNVFileRow::time() const
{
    return m_time->time();
}

double CEditDNVFileRow::value() const
{
    return measurement::ParseValue(m_value->text()).value_or(0.0);
}

// --- the editor ----------------------------------------------------------------

void CEditFileDynamicNominalValue::setTftpPort(std::uint16_t port)
{
    g_tftpPort = port;
}

CEditFileDynamicNominalValue::CEditFileDynamicNominalValue(QWidget* parent, int sensorKind,
                                                           CQorDevice* device, const QString& name)
    : CEditorDialog(parent, Texts::tr("Datei Bearbeiten")), m_kind(sensorKind), m_device(device), m_name(name)
{
    auto* row = new QHBoxLayout;
    m_grid = new widgets::CGridListCtrlEx;
    m_grid->setObjectName(QStringLiteral("rows"));
    m_grid->setGridLines(true);
    m_grid->setStripes(true);
    m_grid->setEmptyText(Texts::tr("In dieser Ansicht sind keine Einträge zu sehen."));
    m_grid->addColumn({Texts::tr("Datum"), widgets::ColumnWidth::pixels(160), widgets::TextEditor{}});
    m_grid->addColumn({Texts::tr("Zeit"), widgets::ColumnWidth::pixels(160), widgets::TextEditor{}});
    m_grid->addColumn(
        {setPointHeading(sensorKind), widgets::ColumnWidth::pixels(160), widgets::TextEditor{}});
    m_grid->setMinimumSize(500, 300);
    // A double click edits the row in the row dialog; a cell is edited in place
    // by a click on the selected row or by F2.
    m_grid->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    row->addWidget(m_grid, 1);
    auto* buttons = new QVBoxLayout;
    m_new = new QPushButton(Texts::tr("&Neu"));
    m_edit = new QPushButton(Texts::tr("&Bearbeiten"));
    m_delete = new QPushButton(Texts::tr("&Löschen"));
    m_import = new QPushButton(Texts::tr("&Import"));
    m_export = new QPushButton(Texts::tr("&Export"));
    m_export->setEnabled(false);
    m_deleteAll = new QPushButton(Texts::tr("&Alles löschen"));
    for (QPushButton* b : {m_new, m_edit, m_delete, m_import, m_export, m_deleteAll})
        buttons->addWidget(b);
    buttons->addStretch();
    row->addLayout(buttons);
    contentLayout()->addLayout(row);

    connect(m_new, &QPushButton::clicked, this, &CEditFileDynamicNominalValue::OnNew);
    connect(m_edit, &QPushButton::clicked, this, &CEditFileDynamicNominalValue::OnEdit);
    connect(m_delete, &QPushButton::clicked, this, &CEditFileDynamicNominalValue::OnDelete);
    connect(m_deleteAll, &QPushButton::clicked, this, &CEditFileDynamicNominalValue::OnDeleteAll);
    connect(m_import, &QPushButton::clicked, this, &CEditFileDynamicNominalValue::OnImport);
    connect(m_grid, &widgets::CGridListCtrlEx::rowSelected, this, [this] { updateButtons(); });
    connect(m_grid, &widgets::CGridListCtrlEx::cellDoubleClicked, this, [this] { OnEdit(); });
    connect(m_grid, &widgets::CGridListCtrlEx::cellEdited, this,
            [this](int editedRow, int) { onCellEdited(editedRow); });

    if (m_device != nullptr)
        m_path = measurement::DnvFilePath(m_device->GetDataFolder(), name);
    load();
}

int CEditFileDynamicNominalValue::decimals() const
{
    const SensorKind* kind = kindRecord(m_kind);
    return kind != nullptr ? kind->decimals[0] : 0;
}

QString CEditFileDynamicNominalValue::unit() const
{
    return GetSensorKindUnit(m_kind, 0);
}

void CEditFileDynamicNominalValue::load()
{
    m_rows.clear();
    if (!m_path)
        return;
    const measurement::DnvRead read = measurement::ReadDnvFile(*m_path);
    if (read.status == measurement::DnvReadStatus::Missing) {
        FillGrid();
        return;
    }
    if (read.file.kind && *read.file.kind != m_kind) {
        const platform::Answer answer = platform::ask(
            730,
            Texts::tr("Achtung! Die Datei enthält Werte eines anderen Sensortyps. Die Datei wird "
                      "überschrieben und die zuvor gespeicherten Werte gehen verloren! Möchten Sie "
                      "Fortfahren?"),
            platform::Buttons::YesNo, platform::Icon::Warning);
        if (answer != platform::Answer::Yes) {
            m_closeAtOnce = true;
            return;
        }
        QFile::remove(*m_path);
        FillGrid();
        return;
    }
    m_rows = read.file.rows;
    if (read.status == measurement::DnvReadStatus::Damaged)
        platform::tell(734, Texts::tr("Achtung! Beim Lesen der Datei ist ein Fehler aufgetreten."),
                       platform::Icon::Warning);
    FillGrid();
}

int CEditFileDynamicNominalValue::exec()
{
    if (!m_path) {
        platform::tell(729, Texts::tr("Achtung! Dateiname ungültig, bitte ändern Sie den Dateinamen."),
                       platform::Icon::Warning);
        return QDialog::Rejected;
    }
    if (m_closeAtOnce)
        return QDialog::Rejected;
    return CEditorDialog::exec();
}

void CEditFileDynamicNominalValue::FillGrid()
{
    m_grid->removeAllRows();
    const int d = decimals();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const CFileRow& row = m_rows[i];
        const int at =
            m_grid->appendRow(platform::shortDate(model::DeviceDayToDate(row.day)), static_cast<int>(i));
        m_grid->setCell(at, 1, measurement::FormatLocaleTime(rowTime(row)));
        QString value = plainNumber(row.value / std::pow(10.0, d), d);
        if (!unit().isEmpty())
            value += QLatin1Char(' ') + unit();
        m_grid->setCell(at, 2, value);
    }
    updateButtons();
}

void CEditFileDynamicNominalValue::updateButtons()
{
    const bool selected = m_grid->selectedRow() >= 0;
    m_edit->setEnabled(selected);
    m_delete->setEnabled(selected);
}

void CEditFileDynamicNominalValue::addRow(const QDate& date, const QTime& time, double value)
{
    if (const std::optional<CFileRow> row = makeRow(m_kind, date, time, value))
        measurement::PlaceRow(m_rows, *row);
}

void CEditFileDynamicNominalValue::OnNew()
{
    const QDateTime now = QDateTime::currentDateTime();
    CEditDNVFileRow dialog(this, m_kind, now.date(), now.time(), 0.0);
    if (dialog.exec() != QDialog::Accepted)
        return;
    addRow(dialog.date(), dialog.time(), dialog.value());
    FillGrid();
}

void CEditFileDynamicNominalValue::OnEdit()
{
    const int selected = m_grid->selectedRow();
    if (selected < 0 || selected >= static_cast<int>(m_rows.size()))
        return;
    const CFileRow row = m_rows[static_cast<std::size_t>(selected)];
    CEditDNVFileRow dialog(this, m_kind, model::DeviceDayToDate(row.day), rowTime(row),
                           row.value / std::pow(10.0, decimals()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_rows.erase(m_rows.begin() + selected);
    addRow(dialog.date(), dialog.time(), dialog.value());
    FillGrid();
}

void CEditFileDynamicNominalValue::OnDelete()
{
    const int selected = m_grid->selectedRow();
    if (selected < 0 || selected >= static_cast<int>(m_rows.size()))
        return;
    m_rows.erase(m_rows.begin() + selected);
    FillGrid();
}

void CEditFileDynamicNominalValue::OnDeleteAll()
{
    if (platform::ask(736, Texts::tr("Sind Sie sicher das Sie alle Datensätze löschen wollen?"),
                      platform::Buttons::YesNo, platform::Icon::Question) != platform::Answer::Yes)
        return;
    m_rows.clear();
    FillGrid();
}

void CEditFileDynamicNominalValue::onCellEdited(int gridRow)
{
    if (gridRow < 0 || gridRow >= static_cast<int>(m_rows.size()))
        return;
    // The edited row is checked and put in its place at once; text that does
    // not make a row brings back what the row held.
    // The grid shows the date as the program's language writes it; a date in
    // the form of the files is taken too.
    const QString dateText = m_grid->cellText(gridRow, 0).trimmed();
    const QDate shown = platform::languageLocale().toDate(dateText, platform::dateFormat());
    const std::optional<QDate> date = shown.isValid() ? shown : measurement::ParseLocaleDate(dateText);
    const std::optional<QTime> time = measurement::ParseLocaleTime(m_grid->cellText(gridRow, 1));
    const std::optional<double> value = measurement::ParseValue(m_grid->cellText(gridRow, 2));
    std::optional<CFileRow> row;
    if (date && time && value && *date >= QDate(2000, 1, 1))
        row = makeRow(m_kind, *date, *time, *value);
    if (!row) {
        platform::tell(0, Texts::tr("Ungültige Eingabe in der Tabelle: die Zeile bleibt unverändert."),
                       platform::Icon::Warning);
        FillGrid();
        return;
    }
    m_rows.erase(m_rows.begin() + gridRow);
    measurement::PlaceRow(m_rows, *row);
    FillGrid();
}

void CEditFileDynamicNominalValue::OnImport()
{
    platform::FileRequest request;
    request.id = 732;
    request.filter = Texts::tr("CSV Dateien (*.csv)");
    request.defaultSuffix = QStringLiteral("txt");
    const std::optional<QString> path = platform::prompt().chooseFile(request);
    if (!path)
        return;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) {
        platform::tell(418, Texts::tr("Fehler beim Öffnen der Datei!"), platform::Icon::Warning);
        return;
    }
    const QByteArray content = file.readAll();
    // What could not be read completely is not imported in part.
    if (file.error() != QFileDevice::NoError || !measurement::ImportDnvRows(content, m_kind, m_rows)) {
        platform::tell(733, Texts::tr("Achtung! Es ist ein Fehler beim Importieren aufgetaucht."),
                       platform::Icon::Warning);
        return;
    }
    FillGrid();
}

bool CEditFileDynamicNominalValue::validate()
{
    if (!m_path)
        return false;
    const platform::FileResult written =
        measurement::WriteDnvFile(*m_path, static_cast<std::uint8_t>(m_kind), m_rows);
    if (!written.ok) {
        platform::tell(735, Texts::tr("Achtung! Beim Schreiben in die Datei ist ein Fehler aufgetreten."),
                       platform::Icon::Warning);
        return false;
    }
    return true;
}

void CEditFileDynamicNominalValue::store()
{
    if (platform::ask(
            731,
            Texts::tr("Datei an den Vantorix senden? Dateien mit dem selben Namen werden überschrieben!"),
            platform::Buttons::YesNo, platform::Icon::Question) != platform::Answer::Yes)
        return;
    upload();
}

void CEditFileDynamicNominalValue::upload()
{
    if (m_device == nullptr || !m_path)
        return;
    // Over TCP/IP the file goes at once; over a serial or USB link the user
    // sees it in the upload list and sends it from there.
    const devlink::CConnection* connection = m_device->connection();
    CWebserverFiles files(this, *m_device, {*m_path}, connection != nullptr && connection->isTcp());
    files.setServerPort(g_tftpPort);
    files.exec();
}
