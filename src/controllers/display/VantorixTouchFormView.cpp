/*
 * Shows and edits the settings that a touch display module keeps on the controller's accessory
 * bus, and starts picture uploads to it. Simple widgets are tied to device numbers by the form
 * binding, while colours and chart ranges live in members with a second copy of what was read, and
 * raise a flag when the two differ. Whatever exchanges numbers with the module first selects it as
 * the accessory. Ranges are read into a staging copy that UpdateFromDevice takes over only after a
 * successful read. The module's firmware decides whether the plain background and the ranges are
 * offered.
 */
#include "controllers/display/VantorixTouchFormView.h"

#include "controllers/display/TransferPictureDlg.h"
#include "link/util/MyString.h"
#include "model/Descriptions.h"
#include "model/QorDevice.h"
#include "model/SensorKind.h"
#include "platform/Folders.h"
#include "platform/Prompt.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/ColourDialog.h"
#include "widgets/FileDialog.h"
#include "widgets/PageBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using devlink::BusCode;
using model::Parameter;

namespace {

constexpr int kTouchModule = 6; // accessory type
constexpr int kBase = 60000;    // the module's settings on the controller
constexpr int kTheme = 10;
constexpr int kBeepTouch = 20;
constexpr int kBright = 21;
constexpr int kDark = 22;
constexpr int kDarkFrom = 23;
constexpr int kDarkTo = 24;
constexpr int kBeepAlarm = 25;
constexpr int kInterval = 30;
constexpr int kOwnColours = 40;
constexpr int kPlain = 52;
constexpr int kRanges = 60; // + sensor index
// A complete number, not an offset from kBase, so it goes to Parameter::device without module().
constexpr int kStored = 62003;
constexpr int kPlainFrom = 102;  // module firmware
constexpr int kRangesFrom = 105; // module firmware
constexpr double kLevelScale = 0.63;

// The swatches' offsets, in write order; the last is the plain background's.
constexpr std::array<int, CVantorixTouchFormView::kColours> kColourOffsets{44, 45, 46, 42, 41,
                                                                           43, 48, 47, 53};

Parameter module(int offset)
{
    return Parameter::device(static_cast<std::uint16_t>(kBase + offset));
}

// The backlight in percent: the module keeps 0 to 63.
form::Codec levelCodec()
{
    // Reading divides by 0.63 and drops the fraction: a kept 32 is 50.79 and shows as 50. Writing
    // multiplies, so 50 percent leaves here as 31.5, still unrounded. Input that is no number
    // gives no value instead of 0.
    return form::Codec{form::Sign::Unsigned,
                       [](double v) { return QVariant(static_cast<int>(v / kLevelScale)); },
                       [](const QVariant& percent) -> std::optional<double> {
                           bool ok = false;
                           const int p = percent.toInt(&ok);
                           if (!ok)
                               return std::nullopt;
                           return p * kLevelScale;
                       }};
}

// The number at the start of a cell ("10.40 °C" is 10.4).
std::optional<double> leadingNumber(const QString& text)
{
    const QString t = text.trimmed();
    int end = 0;
    // A minus counts only as the first character. A comma becomes a point below, so "-3,5 °C"
    // gives -3.5, while "1.234,5" turns into "1.234.5" and gives no value, as does an empty cell.
    while (end < t.size() && (t.at(end).isDigit() || t.at(end) == QLatin1Char('.') ||
                              t.at(end) == QLatin1Char(',') || (end == 0 && t.at(end) == QLatin1Char('-'))))
        ++end;
    bool ok = false;
    const double v = t.left(end).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

} // namespace

namespace touch {

int ValueToRangePercent(double min, double max, double v)
{
    if (v <= min)
        return 0;
    if (v >= max)
        return 100;
    return static_cast<int>(std::round((v - min) / (max - min) * 100.0));
}

// Turns a whole percent back into a value: 26 in 0 to 40 gives 10.4. Percents above 100, which a
// byte from the module can hold, give max. Equal percents of one span yield equal doubles, which
// lets onRangeEdited compare bounds exactly.
double RangePercentToValue(double min, double max, int percent)
{
    const double q = percent / 10.0 / 10.0;
    if (q <= 0)
        return min;
    if (q >= 1)
        return max;
    return static_cast<float>(min + (max - min) * q);
}

// Widens 5, 6 and 5 bits to 8 each and cuts the fraction: red 16 becomes 131. toRgb565 rounds to
// the nearest step and brings 131 back to 16, so a colour that comes back unchanged from the
// screen form keeps its 16-bit value.
QColor rgb565ToScreen(std::uint16_t colour)
{
    const int red = (colour >> 11) & 0x1F;
    const int green = (colour >> 5) & 0x3F;
    const int blue = colour & 0x1F;
    return {static_cast<int>(static_cast<float>(red) * 8.225806f),
            static_cast<int>(static_cast<float>(green) * 4.047619f),
            static_cast<int>(static_cast<float>(blue) * 8.225806f)};
}

} // namespace touch

CVantorixTouchFormView::CVantorixTouchFormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    buildControls();
    bindControls();
}

// Looks the module up afresh on each call. A negative result means no device or no such module,
// and callers must test for it before they use the index.
int CVantorixTouchFormView::moduleIndex() const
{
    const CQorDevice* d = device();
    return d != nullptr ? d->FindQSBDevice(kTouchModule) : -1;
}

int CVantorixTouchFormView::moduleFirmware() const
{
    const int i = moduleIndex();
    // Without a module the version is 0, which is below both firmware thresholds, so neither
    // optional feature is offered.
    return i >= 0 ? static_cast<int>(device()->qsbDevices[static_cast<std::size_t>(i)].firmwareVersion) : 0;
}

bool CVantorixTouchFormView::plainBackgroundOffered() const
{
    return moduleFirmware() >= kPlainFrom;
}

bool CVantorixTouchFormView::rangesOffered() const
{
    return moduleFirmware() >= kRangesFrom;
}

void CVantorixTouchFormView::buildControls()
{
    auto* page = new QVBoxLayout(formWidget());
    auto* top = new QHBoxLayout;

    auto* design = new QGroupBox(tr("Design"));
    auto* designLayout = new QFormLayout(design);
    m_theme = new QComboBox;
    m_theme->setObjectName(QStringLiteral("theme"));
    m_theme->addItems({QStringLiteral("Marble"), QStringLiteral("Organism"), QStringLiteral("Caribbean"),
                       QStringLiteral("Blue rays"), QStringLiteral("Corals"), QStringLiteral("Tetra"),
                       QStringLiteral("Amazonas"), QStringLiteral("Stingray")});
    designLayout->addRow(tr("Aktuelles Thema"), m_theme);
    m_plain = new QCheckBox(tr("Statt Bild diesen einfarbigen Hintergrund:"));
    m_plain->setObjectName(QStringLiteral("plainBackground"));
    // All nine swatches are made before any is placed: index 8 goes beside the plain background
    // box, 0 to 7 into the colour grid below. The same index serves m_colours and kColourOffsets.
    for (int i = 0; i < kColours; ++i) {
        auto* swatch = new QPushButton;
        swatch->setObjectName(QStringLiteral("swatch%1").arg(i));
        swatch->setFixedSize(48, 22);
        swatch->setIconSize(QSize(40, 14));
        m_swatches[static_cast<std::size_t>(i)] = swatch;
        connect(swatch, &QPushButton::clicked, this, [this, i] { pickColour(i); });
    }
    designLayout->addRow(m_plain, m_swatches[8]);
    top->addWidget(design, 1);

    auto* beeper = new QGroupBox(tr("Beeper"));
    auto* beeperLayout = new QVBoxLayout(beeper);
    m_beepTouch = new QCheckBox(tr("bei Berührung"));
    m_beepTouch->setObjectName(QStringLiteral("beepTouch"));
    m_beepAlarm = new QCheckBox(tr("bei Alarm"));
    m_beepAlarm->setObjectName(QStringLiteral("beepAlarm"));
    beeperLayout->addWidget(m_beepTouch);
    beeperLayout->addWidget(m_beepAlarm);
    top->addWidget(beeper);
    page->addLayout(top);

    auto* colours = new QGroupBox(tr("Farben"));
    auto* colourLayout = new QGridLayout(colours);
    m_ownColours = new QCheckBox(tr("Eigene Farben verwenden"));
    m_ownColours->setObjectName(QStringLiteral("ownColours"));
    colourLayout->addWidget(m_ownColours, 0, 0, 1, 4);
    // The order must follow the first eight entries of kColourOffsets, since label i stands beside
    // swatch i: the first label belongs to offset 44.
    const QStringList names{
        tr("Schrift Hauptmenü"),         tr("Schrift unter Buttons"),    tr("Schrift in Buttons"),
        tr("Schrift Diagramm"),          tr("Diagrammraster"),           tr("Diagrammkurve"),
        tr("Vordergrund Fernbedienung"), tr("Hintergrund Fernbedienung")};
    for (int i = 0; i < names.size(); ++i) {
        // Row 0 holds the check box. Swatches run down four rows and then start a second pair of
        // columns: index 5 lands in row 2, column 2, with its label in column 3.
        const int row = 1 + i % 4;
        const int column = (i / 4) * 2;
        colourLayout->addWidget(m_swatches[static_cast<std::size_t>(i)], row, column);
        colourLayout->addWidget(new QLabel(names.at(i)), row, column + 1);
    }
    colourLayout->setColumnStretch(3, 1);
    page->addWidget(colours);

    auto* lower = new QHBoxLayout;
    auto* memory = new QGroupBox(tr("Messwertspeicher"));
    auto* memoryLayout = new QFormLayout(memory);
    auto* storedRow = new QHBoxLayout;
    m_stored = new QLineEdit;
    m_stored->setObjectName(QStringLiteral("stored"));
    m_stored->setReadOnly(true);
    m_stored->setMinimumWidth(90);
    m_stored->setAlignment(Qt::AlignRight);
    m_delete = new QPushButton(tr("Löschen"));
    storedRow->addWidget(m_stored);
    storedRow->addWidget(m_delete);
    memoryLayout->addRow(tr("Gespeicherte Daten"), storedRow);
    m_interval = widgets::numberBox("interval", QStringLiteral(" s"), 9999);
    memoryLayout->addRow(tr("Messintervall"), m_interval);
    lower->addWidget(memory, 1);

    auto* identity = new QGroupBox(tr("Eigenschaften des Gerätes"));
    auto* identityLayout = new QFormLayout(identity);
    m_serial = new QLineEdit;
    m_serial->setReadOnly(true);
    m_firmware = new QLineEdit;
    m_firmware->setReadOnly(true);
    identityLayout->addRow(tr("Seriennummer"), m_serial);
    identityLayout->addRow(tr("Firmwareversion"), m_firmware);
    lower->addWidget(identity, 1);
    page->addLayout(lower);

    m_backlight = new QGroupBox(tr("Displaybeleuchtung"));
    auto* lightLayout = new QFormLayout(m_backlight);
    lightLayout->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_bright = widgets::numberBox("bright", QStringLiteral(" %"));
    m_dark = widgets::numberBox("dark", QStringLiteral(" %"));
    m_darkFrom = widgets::timeBox("darkFrom");
    m_darkTo = widgets::timeBox("darkTo");
    lightLayout->addRow(tr("Hell"), m_bright);
    lightLayout->addRow(tr("Dunkel"), m_dark);
    lightLayout->addRow(tr("von"), m_darkFrom);
    lightLayout->addRow(tr("bis"), m_darkTo);
    page->addWidget(m_backlight);

    m_rangeLabel = new QLabel(tr("Sensor Diagramm Bereich (min. Firmware 1.05 erforderlich)"));
    page->addWidget(m_rangeLabel);
    m_ranges = new widgets::CGridListCtrlEx;
    m_ranges->setObjectName(QStringLiteral("ranges"));
    m_ranges->addColumn({tr("Sensor"), widgets::ColumnWidth::percent(40)});
    m_ranges->addColumn({tr("Minimum"), widgets::ColumnWidth::percent(29), widgets::TextEditor{}});
    m_ranges->addColumn({tr("Maximum"), widgets::ColumnWidth::percent(29), widgets::TextEditor{}});
    m_ranges->setGridLines(true);
    m_ranges->setMinimumHeight(150);
    page->addWidget(m_ranges);

    m_upload = new QPushButton(tr("Grafiken hochladen ..."));
    page->addWidget(m_upload, 0, Qt::AlignLeft);
    page->addStretch();

    connect(m_delete, &QPushButton::clicked, this, [this] { onDeleteStoredData(); });
    connect(m_upload, &QPushButton::clicked, this, [this] { onUploadPictures(); });
    connect(m_ranges, &widgets::CGridListCtrlEx::cellEdited, this, [this] { onRangeEdited(); });
    for (int i = 0; i < kColours; ++i)
        paintSwatch(i);
}

// Colours and ranges are not bound to a widget, so they carry flags of their own, which pickColour
// and onRangeEdited must set for a change to count.
void CVantorixTouchFormView::bindControls()
{
    using namespace form;
    CFormBinding& f = form();
    const auto plain = [this] { return plainBackgroundOffered(); };

    // Declared in read and write order. The module is selected before either,
    // and only when there is something to write.
    f.step([this] { return selectModule(); }, [this] { return selectModule(); }).always().writeWhen([this] {
        return form().isModified();
    });
    f.bind(m_theme, module(kTheme));
    f.bind(m_beepTouch, module(kBeepTouch), codec::Flag());
    f.bind(m_bright, module(kBright), levelCodec()).within(0, 100);
    f.bind(m_dark, module(kDark), levelCodec()).within(0, 100);
    f.bind(m_darkFrom, module(kDarkFrom), codec::MinuteOfDay());
    f.bind(m_darkTo, module(kDarkTo), codec::MinuteOfDay());
    f.bind(m_interval, module(kInterval)).within(60, 3600);
    f.bind(m_ownColours, module(kOwnColours), codec::Flag());
    for (int i = 0; i < kColours; ++i) {
        // The order of these calls is the order on the bus, so offsets 25 and 52 go between the
        // colours at 47 and 53. Firmware below 102 is spared both 52 and 53.
        if (i == kColours - 1) {
            f.bind(m_beepAlarm, module(kBeepAlarm), codec::Flag());
            f.bind(m_plain, module(kPlain), codec::Flag()).when(plain);
        }
        const auto at = static_cast<std::size_t>(i);
        m_colourChanged[at] = f.newFlag();
        // No widget is given, so the two lambdas are the whole link: the first stores a value
        // read, the second supplies the one to write. Reading also fills m_coloursRead, so the
        // colour starts out unchanged.
        Field& colour = f.bind(
                             {}, module(kColourOffsets[at]), Sign::Unsigned,
                             [this, i, at](double v) {
                                 m_colours[at] =
                                     static_cast<std::uint16_t>(static_cast<std::uint32_t>(v) & 0xFFFF);
                                 m_coloursRead[at] = m_colours[at];
                                 paintSwatch(i);
                             },
                             [this, at]() -> std::optional<double> { return m_colours[at]; })
                            .flaggedBy(m_colourChanged[at]);
        if (i == kColours - 1)
            colour.when(plain);
        m_colourFields[at] = &colour;
    }
    m_rangesChanged = f.newFlag();
    m_rangeStep = &f.step([this] { return readRanges(); }, [this] { return writeRanges(); })
                       .when([this] { return rangesOffered(); })
                       .flaggedBy(m_rangesChanged);
}

// Must precede each exchange of the module's numbers, which go to the accessory selected at that
// moment. With no module it returns NotAvailable and sends nothing.
BusCode CVantorixTouchFormView::selectModule()
{
    CQorDevice* d = device();
    const int i = moduleIndex();
    if (d == nullptr || i < 0)
        return BusCode::NotAvailable;
    // Nothing else reaches the bus between this and the module's own numbers.
    return d->selectAccessory(i);
}

void CVantorixTouchFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                             const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    {
        // Filling widgets from code must not count as an edit by the user, hence the guard.
        form::CFormBinding::Updating quiet(form());
        m_theme->setCurrentIndex(0);
        const int i = moduleIndex();
        if (i >= 0) {
            const CQSBDeviceEntry& e = device()->qsbDevices[static_cast<std::size_t>(i)];
            m_serial->setText(QString::number(e.serialNumber));
            m_firmware->setText(devlink::FormatVersion(e.firmwareVersion));
        }
        fillRangeList();
    }
    ShowValues();
    m_updating = true; // until the first read ends
}

BusCode CVantorixTouchFormView::readRanges()
{
    CQorDevice* d = device();
    // Starts from the current ranges, so sensors of kind 0, which are skipped, keep their entries.
    // Only m_staging is written: a bus error halfway leaves m_chart as it was.
    m_staging = m_chart;
    for (int s = 0; s < std::min(d->capacity.sensors, CQorDevice::kSensors); ++s) {
        const int kind = d->sensors[s].sensorKind;
        if (kind == 0)
            continue;
        const auto r = d->readValue(module(kRanges + s));
        if (!r)
            return r.code;
        // A kind without a record is treated as 0 to 100, so that percents and values are the
        // same.
        const SensorKind* k = FindSensorKind(kind).record;
        const double min = k != nullptr ? k->displayMinimum : 0;
        const double max = k != nullptr ? k->displayMaximum : 100;
        const auto word = static_cast<std::uint32_t>(r.value);
        // The high byte is the lower bound in percent, the low byte the upper. For a kind from 0
        // to 40 the word 6716 is 26 * 256 + 60, which gives 10.4 and 24.
        m_staging[static_cast<std::size_t>(s)] = {
            touch::RangePercentToValue(min, max, static_cast<int>((word >> 8) & 0xFF)),
            touch::RangePercentToValue(min, max, static_cast<int>(word & 0xFF))};
    }
    return BusCode::Ok;
}

// Sends one word per sensor that has a kind, packed as readRanges unpacks it. The first failed
// write ends the loop; words sent before it are not taken back.
BusCode CVantorixTouchFormView::writeRanges()
{
    CQorDevice* d = device();
    for (int s = 0; s < std::min(d->capacity.sensors, CQorDevice::kSensors); ++s) {
        const int kind = d->sensors[s].sensorKind;
        if (kind == 0)
            continue;
        const ChartRange& r = m_chart[static_cast<std::size_t>(s)];
        // Equal bounds arise when both edits fall on the same percent, as 10.4 and 10.5 do in 0 to
        // 40. The user is told and this sensor is skipped, while the rest are still written.
        if (r.lower == r.upper) {
            platform::tell(700, tr("Das %1 Maximum muss größer als das Minimum sein!").arg(sensorName(s)),
                           platform::Icon::Warning);
            continue;
        }
        const SensorKind* k = FindSensorKind(kind).record;
        const double min = k != nullptr ? k->displayMinimum : 0;
        const double max = k != nullptr ? k->displayMaximum : 100;
        const int word = touch::ValueToRangePercent(min, max, r.lower) * 256 +
                         touch::ValueToRangePercent(min, max, r.upper);
        const BusCode code = d->write(module(kRanges + s), word);
        if (code != BusCode::Ok)
            return code;
    }
    return BusCode::Ok;
}

bool CVantorixTouchFormView::UpdateFromDevice(bool full)
{
    // Once loaded, only a full update reads the module again, so the other calls leave edits that
    // are not yet written alone.
    if (!full && m_loaded)
        return true;
    if (!CQorDeviceFormView::UpdateFromDevice(full))
        return false;
    // readRanges runs only when ranges are offered; otherwise m_staging was not filled by this
    // read and must not replace m_chart.
    if (rangesOffered())
        m_chart = m_staging;
    m_chartRead = m_chart;
    {
        form::CFormBinding::Updating quiet(form());
        fillRangeList();
    }
    ShowValues();
    return true;
}

QString CVantorixTouchFormView::sensorName(int s) const
{
    CQorDevice* d = device();
    const QString described = d->descriptions(model::DescriptionKind::Sensors).value(s);
    return described.isEmpty() ? d->sensors[s].defaultName : described;
}

void CVantorixTouchFormView::fillRangeList()
{
    m_ranges->removeAllRows();
    CQorDevice* d = device();
    if (d == nullptr || !rangesOffered())
        return;
    for (int s = 0; s < std::min(d->capacity.sensors, CQorDevice::kSensors); ++s) {
        const int kind = d->sensors[s].sensorKind;
        if (kind == 0)
            continue;
        // Sensors of kind 0 get no row, so a row's number is not the sensor's index: if only the
        // second of three has kind 0, the third is in row 1. The index travels as the row's data.
        const int row = m_ranges->appendRow(sensorName(s), s);
        const QString unit = GetSensorKindUnit(kind, 0);
        const ChartRange& r = m_chart[static_cast<std::size_t>(s)];
        // Two decimals with the user's decimal point, as every value of the program.
        m_ranges->setCell(row, 1, devlink::FormatNumber(r.lower, 2, false) + QLatin1Char(' ') + unit);
        m_ranges->setCell(row, 2, devlink::FormatNumber(r.upper, 2, false) + QLatin1Char(' ') + unit);
    }
}

// An edit of one cell takes all rows from their text again, limits and rounds them and refills the
// list, so the user sees the bound that is kept: 10.5 in 0 to 40 comes back as 10.4.
void CVantorixTouchFormView::onRangeEdited()
{
    CQorDevice* d = device();
    if (d == nullptr || isUpdating())
        return;
    for (int row = 0; row < m_ranges->rowCount(); ++row) {
        const int s = m_ranges->rowData(row).toInt();
        if (s < 0 || s >= CQorDevice::kSensors)
            continue;
        const SensorKind* k = FindSensorKind(d->sensors[s].sensorKind).record;
        const double min = k != nullptr ? k->displayMinimum : 0;
        const double max = k != nullptr ? k->displayMaximum : 100;
        ChartRange& r = m_chart[static_cast<std::size_t>(s)];
        // Text that is no number keeps the old bound.
        double lo = leadingNumber(m_ranges->cellText(row, 1)).value_or(r.lower);
        double hi = leadingNumber(m_ranges->cellText(row, 2)).value_or(r.upper);
        // Each bound is limited on its own side only; the swap and the percent conversion do the
        // rest. In 0 to 40 a minimum of 50 and a maximum of 30 are swapped, and 50 then becomes
        // 100 percent, which is 40.
        lo = std::max(min, lo);
        hi = std::min(max, hi);
        if (lo > hi)
            std::swap(lo, hi);
        // The module keeps whole percents of the kind's range.
        r.lower = touch::RangePercentToValue(min, max, touch::ValueToRangePercent(min, max, lo));
        r.upper = touch::RangePercentToValue(min, max, touch::ValueToRangePercent(min, max, hi));
    }
    {
        form::CFormBinding::Updating quiet(form());
        fillRangeList();
    }
    // Written, and the page modified, while a range differs from what was read.
    bool differs = false;
    // Going back to the range that was read clears the flag again. The comparison can be exact
    // because edited and read bounds both come from RangePercentToValue with whole percents.
    for (std::size_t s = 0; s < m_chart.size(); ++s)
        differs =
            differs || m_chart[s].lower != m_chartRead[s].lower || m_chart[s].upper != m_chartRead[s].upper;
    form().setFlag(m_rangesChanged, differs);
    ownControlChanged();
}

void CVantorixTouchFormView::paintSwatch(int i)
{
    QPixmap pixmap(40, 14);
    pixmap.fill(touch::rgb565ToScreen(m_colours[static_cast<std::size_t>(i)]));
    QPainter p(&pixmap);
    p.setPen(Qt::darkGray);
    p.drawRect(0, 0, 39, 13);
    // Painting must end before the pixmap is handed to the icon.
    p.end();
    m_swatches[static_cast<std::size_t>(i)]->setIcon(QIcon(pixmap));
}

void CVantorixTouchFormView::pickColour(int i)
{
    const auto at = static_cast<std::size_t>(i);
    const QColor c = widgets::ChooseColour(touch::rgb565ToScreen(m_colours[at]), this);
    if (!c.isValid())
        return;
    // Kept as the module's 16-bit colour, from which the swatch is painted, so the rounding shows:
    // a chosen red of 128 becomes step 16 and appears as 131.
    m_colours[at] = touch::toRgb565(c.red(), c.green(), c.blue());
    paintSwatch(i);
    // A colour chosen as it was is no change.
    form().setFlag(m_colourChanged[at], m_colours[at] != m_coloursRead[at]);
    ownControlChanged();
}

void CVantorixTouchFormView::SetModified(bool modified)
{
    CQorDeviceFormView::SetModified(modified);
    // Unmodified after a read or a write: the page holds what the module holds.
    if (!modified) {
        // pickColour and onRangeEdited compare with these copies. If they stayed old after a
        // write, a colour set back to its earlier value would look unchanged and would not be
        // flagged for writing.
        m_coloursRead = m_colours;
        m_chartRead = m_chart;
    }
}

// Expert mode decides what is seen, while firmware, bus and module decide what can be used.
// UpdateFromDevice calls it after a read so that both are up to date.
void CVantorixTouchFormView::ShowValues()
{
    const bool expert = expertMode();
    m_upload->setVisible(expert);
    m_backlight->setVisible(expert);
    m_ranges->setVisible(expert);
    m_rangeLabel->setVisible(expert);
    m_plain->setEnabled(plainBackgroundOffered());
    m_swatches[kColours - 1]->setEnabled(plainBackgroundOffered());
    m_ranges->setEnabled(rangesOffered());
    m_upload->setEnabled(HasBus() && moduleIndex() >= 0);
    m_delete->setEnabled(HasBus() && moduleIndex() >= 0);
}

CQorDeviceDoc* CVantorixTouchFormView::GetConnectedDoc()
{
    CQorDevice* d = device();
    // Asking for the document also refreshes the stored count, but only for a visible, loaded
    // page, so hidden ones cause no bus traffic here. A module index of 0 or more also implies
    // that d is not null.
    if (isVisibleTab() && m_loaded && HasBus() && moduleIndex() >= 0) {
        // The module's count of stored values; a failure leaves what is shown.
        if (selectModule() == BusCode::Ok) {
            const auto stored = d->readValue(Parameter::device(kStored));
            if (stored)
                m_stored->setText(QString::number(static_cast<long long>(stored.value)));
        }
    }
    return CQorDeviceFormView::GetConnectedDoc();
}

void CVantorixTouchFormView::onDeleteStoredData()
{
    if (platform::ask(547, tr("Alle Messdaten in Vantorix Touch jetzt löschen?"), platform::Buttons::YesNo,
                      platform::Icon::Warning, platform::Answer::No) != platform::Answer::Yes)
        return;
    // Tested after the question, as the connection may have ended while it was open.
    if (!HasBus())
        return;
    BusCode code = selectModule();
    // Writing 0 to the number that reads as the count deletes the values. It is sent only once the
    // module is selected; otherwise the code of the failed selection is passed on.
    if (code == BusCode::Ok)
        code = device()->write(Parameter::device(kStored), 0);
    // A bus error has been reported by the device already.
    TellRefused(code);
}

void CVantorixTouchFormView::onUploadPictures()
{
    if (!HasBus() || moduleIndex() < 0)
        return;
    widgets::CFileDialog chooser(
        this, tr("Grafiken hochladen ..."),
        QDir(platform::programFolder()).filePath(QStringLiteral("VantorixTouchFiles")),
        QStringLiteral("PNG (*.png)"));
    chooser.setFileMode(QFileDialog::ExistingFiles);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return;
    // The dialog starts sending by itself and closes when the run ends or is cancelled. Each
    // picture's id comes from the number at the start of its file name.
    CTransferPictureDlg transfer(this, chooser.selectedFiles(), *device());
    transfer.exec();
}
