/*
 * Shows the switching outputs with their functions, texts, currents, operating hours and on/off
 * states, and switches them by hand in manual operation. Functions and power-strip settings follow
 * the base's path: edit, flag, then writeRecords. States, currents and hours bypass it: livePoll
 * reads them a little per call into m_banks, m_current and m_hours, and ShowOutputStates draws
 * them without rebuilding the rows. While m_manualOn is set, the page owns the switch masks, so
 * polling leaves them alone and editing is blocked. m_traits picks what a device family offers and
 * must be set before rows or banks are computed.
 */
#include "controllers/switching/SwitchPlugFunctions300FormView.h"

#include "controllers/switching/DescriptionList.h"
#include "controllers/switching/SwitchStateImages.h"
#include "editors/sensors/SetOHM.h"
#include "editors/switching/EditSPF.h"
#include "editors/switching/OutputFunctionNames.h"
#include "editors/switching/SwitchFunctionWord.h"
#include "model/QorDevice.h"
#include "platform/Prompt.h"
#include "shell/Update.h"
#include "widgets/CGridListCtrlEx.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

using model::Block;
using model::Family;

namespace {

constexpr std::uint16_t kSecondWord = 4930;
constexpr std::uint16_t kDeviceText = 18064;
constexpr std::uint16_t kManualMask = 10125;
constexpr std::uint16_t kSwitchMask = 10126;
constexpr std::uint16_t kCurrents = 10128;
// Distance between the same parameter of two banks: the switch mask of bank 2 is 10126 + 2 * 1000
// = 12126.
constexpr int kBankStep = 1000;
constexpr std::uint16_t kHoursGeneric = 53;
constexpr int kManualMode = 5;
constexpr int kNormalMode = 0;
// Manual operation takes over every output of a bank.
constexpr std::uint32_t kAllOutputs = 0xFFFFFF;
// livePoll runs through ten steps. Where there is more than one mask, steps 0 to 7 read hours,
// step 8 the masks and step 9 the currents.
constexpr int kLiveSteps = 10;
constexpr int kHoursSteps = 8;
constexpr int kMaskStep = 8;

constexpr SocketPageTraits kVantorix3Sockets{false, true, true, false, 0, 780, "S %1"};
constexpr SocketPageTraits kVantorix4Sockets{false, true, true, true, 739, 900, "S %1"};
// A zero turns a feature off: powerStrip 0 hides the strip boxes and skips their parameter, and
// secondWordSince 0 means no second word at any firmware.
constexpr SocketPageTraits kVazuSockets{true, false, false, false, 0, 0, "S%1"};

const SocketPageTraits& traitsFor(Family family)
{
    // Families without a row of their own share the one of the Vantorix 4.
    switch (family) {
    case Family::Vantorix3:
        return kVantorix3Sockets;
    case Family::Vazu:
        return kVazuSockets;
    default:
        return kVantorix4Sockets;
    }
}

// Which power-strip boxes a model offers: both, only S1-S4, or none.
int powerStripBoxes(int typeCode)
{
    // The result counts the boxes from S1-S4 upwards: type 23 gives 2, type 25 gives 1 and type 20
    // gives 0.
    if ((typeCode >= 11 && typeCode <= 19) || typeCode == 23)
        return 2;
    if (typeCode >= 24 && typeCode <= 26)
        return 1;
    return 0;
}

QString oneDecimal(double value, const char* unit)
{
    // The decimal sign follows the default locale: 1.52 with unit A becomes "1,5 A" in German.
    return QLocale().toString(value, 'f', 1) + QLatin1Char(' ') + QLatin1String(unit);
}

// A current the live poll has not read yet shows nothing.
QString currentText(const std::optional<double>& amps)
{
    return amps ? oneDecimal(*amps, "A") : QString();
}

// A counter the live poll has not reached yet shows nothing.
QString hoursText(const std::optional<double>& minutes)
{
    // The counter is in minutes: 90 is shown as 1.5 h.
    return minutes ? oneDecimal(*minutes / 60.0, "h") : QString();
}

} // namespace

CSwitchPlugFunctions300FormView::CSwitchPlugFunctions300FormView(QWidget* parent)
    : CRecordListFormView(parent)
{
    buildControls();
}

void CSwitchPlugFunctions300FormView::buildControls()
{
    QVBoxLayout* page = pageLayout();
    m_hoursLabel = new QLabel(tr("Betriebsstundenzähler:"));
    m_hoursReset = new QPushButton(tr("&Rücksetzen"));
    m_hoursSet = new QPushButton(tr("&Setzen..."));
    // The base row ends in a stretch after the edit button, so these widgets land at its right
    // end.
    buttonRow()->addWidget(m_hoursLabel);
    buttonRow()->addWidget(m_hoursReset);
    buttonRow()->addWidget(m_hoursSet);
    channelList()->setObjectName(QStringLiteral("channels"));
    channelList()->setStateImages(switching::switchStateImages());
    channelList()->setMinimumHeight(360);

    m_manual = new QCheckBox(tr("Manuelle Betätigung aktivieren"));
    m_manual->setObjectName(QStringLiteral("manual"));
    // The base has already put the button row and the list into the page layout, so what is added
    // from here on appears below the list.
    page->addWidget(m_manual);
    m_currentNote = new QLabel(
        tr("Ströme werden nur für Schaltkanäle angezeigt, denen eine QSB-Steckdosenleiste zugeordnet ist."));
    m_currentNote->setWordWrap(true);
    page->addWidget(m_currentNote);
    m_stripA = new QCheckBox(tr("Digitale Schaltsteckdosenleisten an S1-S4 angeschlossen (Ausgänge 1 - 24)"));
    m_stripA->setObjectName(QStringLiteral("stripS1to4"));
    m_stripB =
        new QCheckBox(tr("Digitale Schaltsteckdosenleisten an S5-S8 angeschlossen (Ausgänge 25 - 48)"));
    m_stripB->setObjectName(QStringLiteral("stripS5to8"));
    page->addWidget(m_stripA);
    page->addWidget(m_stripB);
    auto* programRow = new QHBoxLayout;
    m_program = new QPushButton(tr("Digitale Steckdosenleiste oder Dosierpumpenstation &programmieren..."));
    m_program->setEnabled(false);
    m_program->setToolTip(
        tr("Diese Version kann Steckdosenleisten und Dosierpumpenstationen noch nicht programmieren."));
    programRow->addWidget(m_program);
    programRow->addStretch();
    page->addLayout(programRow);

    connect(channelList(), &widgets::CGridListCtrlEx::cellClicked, this,
            &CSwitchPlugFunctions300FormView::OnClickChannelList);
    // clicked is emitted for the user's action and not for setChecked, so ShowValues can restore
    // the boxes without starting a mode change or a warning.
    connect(m_manual, &QCheckBox::clicked, this, &CSwitchPlugFunctions300FormView::OnManualOperation);
    connect(m_stripA, &QCheckBox::clicked, this, [this] { onPowerStripClicked(m_stripA, true); });
    connect(m_stripB, &QCheckBox::clicked, this, [this] { onPowerStripClicked(m_stripB, false); });
    connect(m_hoursReset, &QPushButton::clicked, this, &CSwitchPlugFunctions300FormView::resetHours);
    connect(m_hoursSet, &QPushButton::clicked, this, &CSwitchPlugFunctions300FormView::setHours);
}

void CSwitchPlugFunctions300FormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                                      const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    CQorDevice* d = device();
    // perBank and the row loop of FillList dereference m_traits without a check, so it has to be
    // set before FillList runs, even when there is no device.
    m_traits = &traitsFor(d != nullptr ? d->family() : Family::Vantorix4);
    if (d != nullptr) {
        const BlockDescriptor& block = d->block(Block::SwitchOutputs);
        // The block may describe more outputs than the model has, or the other way round;
        // kMaxOutputs additionally keeps n inside the arrays.
        m_count = std::min({d->capacity.switchOutputs, block.elementCount(), kMaxOutputs});
        m_hasSecondWord = m_traits->secondWordSince > 0 && d->firmware >= m_traits->secondWordSince;
    }
    CUpdate guard(m_updating);
    m_hoursLabel->setVisible(m_traits->operatingHours);
    m_hoursReset->setVisible(m_traits->operatingHours);
    m_hoursSet->setVisible(m_traits->operatingHours);
    const bool strips = m_traits->powerStrip != 0;
    m_stripA->setVisible(strips);
    m_stripB->setVisible(strips);
    m_program->setVisible(strips);
    m_currentNote->setVisible(m_traits->currents);

    // Shares of the width by what each column holds, so that no heading is cut.
    std::vector<std::pair<QString, int>> columns{
        {tr("Schaltkanal"), 9}, {tr("Funktion"), 22}, {tr("Blackout-Verz.[Min]"), 13}};
    if (m_traits->currents)
        columns.emplace_back(tr("Aktueller Strom"), 11);
    columns.emplace_back(tr("Beschreibung in NRV"), 15);
    if (m_traits->deviceTexts)
        columns.emplace_back(tr("Beschreibung in Vantorix"), 16);
    if (m_traits->operatingHours)
        columns.emplace_back(tr("Betriebsstundenzähler"), 14);
    int total = 0;
    for (const auto& c : columns)
        total += c.second;
    // Scales the shares to the columns present. With all seven the total is 100; without currents,
    // device texts and hours it is 59, and the function column gets 22 * 100 / 59 = 37 percent.
    // Rounding down keeps the sum at 100 or less.
    for (const auto& [title2, share] : columns)
        channelList()->addColumn({title2, widgets::ColumnWidth::percent(share * 100 / total)});
    FillList();
    ShowValues();
}

void CSwitchPlugFunctions300FormView::SetModified(bool modified)
{
    CRecordListFormView::SetModified(modified);
    // The strip setting has no record flag, so it is cleared separately; otherwise the next
    // writeRecords would send it again.
    if (!modified)
        m_powerStripChanged = false;
}

int CSwitchPlugFunctions300FormView::perBank() const
{
    // A single 32-bit mask holds all states that can be shown or switched.
    if (m_traits->oneMask)
        return 32;
    const CQorDevice* d = device();
    // At least 1, because banks and bitOf divide by this number.
    return d != nullptr ? std::max<int>(1, d->block(Block::SwitchOutputs).perBank) : 1;
}

int CSwitchPlugFunctions300FormView::banks() const
{
    const int d = perBank();
    // Rounds up so that a partly used bank counts: 50 outputs at 24 per bank give (50 + 23) / 24 =
    // 3. With one mask the outputs are cut to 32 first, so the result is at most 1. The size of
    // m_banks is the upper limit.
    return std::min(static_cast<int>(m_banks.size()),
                    (std::min(m_count, m_traits->oneMask ? 32 : m_count) + d - 1) / d);
}

std::pair<int, int> CSwitchPlugFunctions300FormView::bitOf(int n) const
{
    // With 24 outputs per bank, n = 30 gives bank 1, bit 6.
    return {n / perBank(), n % perBank()};
}

bool CSwitchPlugFunctions300FormView::isOn(int n) const
{
    const auto [bank, bit] = bitOf(n);
    // The bank is compared first, so an output beyond the last bank counts as off instead of being
    // read past the array.
    return bank < banks() && ((m_banks[static_cast<std::size_t>(bank)].mask >> bit) & 1U) != 0;
}

std::optional<std::uint16_t> CSwitchPlugFunctions300FormView::offsetOf(int n) const
{
    const CQorDevice* d = device();
    // Empty without a device; readRecords and writeRecords also stop with NotAvailable when the
    // device has no offset for the output.
    return d != nullptr ? d->elementOffset(Block::SwitchOutputs, n) : std::nullopt;
}

devlink::BusCode CSwitchPlugFunctions300FormView::readRecords()
{
    CQorDevice* d = device();
    if (d == nullptr)
        return devlink::BusCode::NoLink;
    // All or nothing: a read that stops half-way leaves the page as it was.
    auto records = m_records;
    const std::uint16_t base = d->block(Block::SwitchOutputs).baseParameter;
    const QStringList& texts = d->descriptions(model::DescriptionKind::SwitchOutputs);
    for (int n = 0; n < m_count; ++n) {
        const auto offset = offsetOf(n);
        if (!offset)
            return devlink::BusCode::NotAvailable;
        CSPFPara& r = records[static_cast<std::size_t>(n)];
        const auto word = d->readValue(form::device(base, *offset));
        if (!word)
            return word.code;
        r.function = switching::socketWordFromDevice(static_cast<std::uint16_t>(word.value));
        if (m_traits->deviceTexts) {
            // Device texts are numbered by output and use no element offset: n = 5 is read from
            // 18064 + 5 = 18069.
            const auto text = d->readText(form::device(kDeviceText + n));
            if (!text)
                return text.code;
            r.deviceDescription = text.value;
        }
        if (m_hasSecondWord) {
            const auto second = d->readValue(form::device(kSecondWord, *offset));
            if (!second)
                return second.code;
            r.second = switching::secondWordFromDevice(static_cast<std::uint16_t>(second.value));
        }
        r.programDescription = switching::descriptionAt(texts, n);
    }
    bool stripA = false;
    bool stripB = false;
    if (m_traits->powerStrip != 0) {
        const auto strips = d->readValue(form::device(m_traits->powerStrip));
        if (!strips)
            return strips.code;
        // Bit 0 stands for S1-S4 and bit 1 for S5-S8, so a value of 3 means both are digital.
        // writeRecords builds the number the same way.
        stripA = (static_cast<int>(strips.value) & 1) != 0;
        stripB = (static_cast<int>(strips.value) & 2) != 0;
    }
    // From here nothing can fail any more. The strip values are also kept as read, so that
    // onPowerStripClicked can tell a real change from one that was taken back.
    m_records = records;
    m_stripS1to4 = m_stripS1to4Read = stripA;
    m_stripS5to8 = m_stripS5to8Read = stripB;
    FillList();
    return devlink::BusCode::Ok;
}

devlink::BusCode CSwitchPlugFunctions300FormView::writeRecords()
{
    CQorDevice* d = device();
    if (d == nullptr)
        return devlink::BusCode::NoLink;
    const std::uint16_t base = d->block(Block::SwitchOutputs).baseParameter;
    for (int n = 0; n < m_count; ++n) {
        // Unchanged outputs cause no bus traffic. For a changed one, all of its words and texts
        // that this family has are written, not just the part that was edited.
        if (!isChanged(n))
            continue;
        const auto offset = offsetOf(n);
        if (!offset)
            return devlink::BusCode::NotAvailable;
        const CSPFPara& r = m_records[static_cast<std::size_t>(n)];
        if (const auto c = d->write(form::device(base, *offset), switching::socketWordToDevice(r.function));
            c != devlink::BusCode::Ok)
            return c;
        if (m_traits->deviceTexts) {
            if (const auto c = d->writeText(form::device(kDeviceText + n), r.deviceDescription);
                c != devlink::BusCode::Ok)
                return c;
        }
        if (m_hasSecondWord) {
            if (const auto c =
                    d->write(form::device(kSecondWord, *offset), switching::secondWordToDevice(r.second));
                c != devlink::BusCode::Ok)
                return c;
        }
    }
    // One parameter holds both strips, so a change of either writes both bits.
    if (m_powerStripChanged) {
        if (const auto c =
                d->write(form::device(m_traits->powerStrip), (m_stripS5to8 ? 2 : 0) + (m_stripS1to4 ? 1 : 0));
            c != devlink::BusCode::Ok)
            return c;
        // Moved only after the write succeeded; after a failure the boxes still count as different
        // from the device.
        m_stripS1to4Read = m_stripS1to4;
        m_stripS5to8Read = m_stripS5to8;
    }
    // The program's own texts are stored once all device writes have succeeded, and for every
    // output, as they need no write to the device.
    QStringList& texts = d->descriptions(model::DescriptionKind::SwitchOutputs);
    for (int n = 0; n < m_count; ++n)
        switching::setDescriptionAt(texts, n, m_records[static_cast<std::size_t>(n)].programDescription);
    return devlink::BusCode::Ok;
}

void CSwitchPlugFunctions300FormView::ShowValues()
{
    const CQorDevice* d = device();
    const bool selected = channelList()->selectedRow() >= 0;
    // Stricter than the base, which looks at the selection alone: functions cannot be edited
    // during manual operation.
    editButton()->setEnabled(selected && !m_manualOn);
    // m_traits may still be null here, as this can run before OnInitialUpdate has chosen the row.
    m_hoursReset->setEnabled(selected && m_traits != nullptr && m_traits->operatingHours);
    enableHoursSet();

    const int boxes = d != nullptr ? powerStripBoxes(d->typeCode) : 0;
    {
        // The blockers end with this block, so the boxes signal normally again afterwards.
        const QSignalBlocker a(m_stripA);
        const QSignalBlocker b(m_stripB);
        m_stripA->setChecked(m_stripS1to4);
        m_stripB->setChecked(m_stripS5to8);
    }
    // One box means S1-S4 only; S5-S8 needs two.
    m_stripA->setEnabled(boxes >= 1);
    m_stripB->setEnabled(boxes >= 2);
    const QString lacking = tr("Dieses Modell hat keine digitalen Steckdosenleisten.");
    m_stripA->setToolTip(boxes >= 1 ? QString() : lacking);
    m_stripB->setToolTip(boxes >= 2 ? QString() : lacking);
    const QSignalBlocker m(m_manual);
    m_manual->setChecked(m_manualOn);
}

void CSwitchPlugFunctions300FormView::FillList()
{
    const CQorDevice* d = device();
    const int selected = channelList()->selectedRow();
    channelList()->removeAllRows();
    if (d == nullptr)
        return;
    for (int n = 0; n < m_count; ++n) {
        const CSPFPara& r = m_records[static_cast<std::size_t>(n)];
        // The label counts from 1, while the row data keeps the output number from 0, which the
        // click and hours handlers read back.
        const int row = channelList()->appendRow(QString::fromLatin1(m_traits->rowLabel).arg(n + 1), n);
        // Optional columns shift those behind them, so the number runs along. The conditions and
        // their order must match the columns added in OnInitialUpdate.
        int column = 1;
        channelList()->setCell(row, column++,
                               switching::GetOutputFunctionText(switching::functionType(r.function),
                                                                switching::functionIndex(r.function),
                                                                switching::isInverted(r.function), *d));
        channelList()->setCell(row, column++, QString::number(switching::blackoutDelay(r.function)));
        if (m_traits->currents)
            channelList()->setCell(row, column++, currentText(m_current[static_cast<std::size_t>(n)]));
        channelList()->setCell(row, column++, r.programDescription);
        if (m_traits->deviceTexts)
            channelList()->setCell(row, column++, r.deviceDescription);
        if (m_traits->operatingHours)
            channelList()->setCell(row, column++, hoursText(m_hours[static_cast<std::size_t>(n)]));
    }
    if (selected >= 0 && selected < channelList()->rowCount())
        channelList()->selectRow(selected);
    // The states stay as last read or switched: a refill never shows an output off that is on.
    ShowOutputStates();
}

void CSwitchPlugFunctions300FormView::enableHoursSet()
{
    // "Setzen..." starts from the counter as read: not before it is.
    const int selectedRow = channelList()->selectedRow();
    // Without a selection the output is -1, and the range check below then stops before m_hours is
    // indexed.
    const int output = selectedRow >= 0 ? channelList()->rowData(selectedRow).toInt() : -1;
    m_hoursSet->setEnabled(m_traits != nullptr && m_traits->operatingHours && output >= 0 &&
                           output < kMaxOutputs && m_hours[static_cast<std::size_t>(output)].has_value());
}

void CSwitchPlugFunctions300FormView::ShowOutputStates()
{
    enableHoursSet();
    // The row number serves as the output number here, which holds because FillList appends one
    // row per output in ascending order.
    for (int n = 0; n < channelList()->rowCount() && n < m_count; ++n) {
        // A state not read yet is no state: the output may be on or off.
        const auto bank = static_cast<std::size_t>(bitOf(n).first);
        // Manual operation starts only after readMasks has read every bank, so the states are
        // known then.
        const bool known = m_manualOn || (bank < m_banks.size() && m_banks[bank].read);
        channelList()->setStateImage(n, known ? switching::switchState(m_manualOn, isOn(n)) : -1);
        // Channel, function and blackout delay take columns 0 to 2, so the first optional column
        // is 3.
        int column = 3;
        if (m_traits->currents)
            channelList()->setCell(n, column++, currentText(m_current[static_cast<std::size_t>(n)]));
        // Skips the one or two description columns. With currents and device texts, column is 4 by
        // now and the hours go to 4 + 1 + 1 = 6.
        if (m_traits->operatingHours)
            channelList()->setCell(n, column + 1 + (m_traits->deviceTexts ? 1 : 0),
                                   hoursText(m_hours[static_cast<std::size_t>(n)]));
    }
}

void CSwitchPlugFunctions300FormView::OnEdit()
{
    const int n = selectedRecord(m_count);
    // A double click on the list also leads here, so the disabled edit button alone would not keep
    // the editor closed during manual operation.
    if (n < 0 || m_manualOn)
        return;
    CSPFPara copy = m_records[static_cast<std::size_t>(n)];
    CEditSPF editor(this, copy, n, *device());
    if (editor.exec() != QDialog::Accepted)
        return;
    m_records[static_cast<std::size_t>(n)] = copy;
    recordEdited(n);
}

// Needs a device, which OnManualOperation has checked. Stops at the first failed bank; banks read
// before it keep their new values.
bool CSwitchPlugFunctions300FormView::readMasks()
{
    CQorDevice* d = device();
    for (int b = 0; b < banks(); ++b) {
        const auto mask = d->readValue(form::device(kSwitchMask + kBankStep * b));
        if (!mask)
            return false;
        m_banks[static_cast<std::size_t>(b)].mask = static_cast<std::uint32_t>(mask.value);
        m_banks[static_cast<std::size_t>(b)].read = true;
        // Mask and lastSeen start out equal, so the first click makes them differ and is sent.
        m_banks[static_cast<std::size_t>(b)].lastSeen = m_banks[static_cast<std::size_t>(b)].mask;
    }
    return true;
}

void CSwitchPlugFunctions300FormView::OnManualOperation()
{
    CQorDevice* d = device();
    const bool wanted = m_manual->isChecked();
    // When the box already agrees with the mode there is nothing to send, and without a device
    // ShowValues sets it back.
    if (d == nullptr || wanted == m_manualOn) {
        ShowValues();
        return;
    }
    if (wanted) {
        // SetOperatingMode reports success as 0. The result is kept because the page may enter
        // manual operation only if the mode was set.
        const bool modeSet = d->SetOperatingMode(kManualMode) == 0;
        // The device takes every output of a bank over from its functions.
        if (m_traits->oneMask) {
            (void)d->write(form::device(kManualMask), 16777215);
        } else {
            for (int b = 0; b < banks(); ++b)
                (void)d->write(form::device(kManualMask + kBankStep * b), kAllOutputs);
        }
        bool on = modeSet;
        // Switching starts from what the outputs are now; without that the
        // first click would switch every other output off.
        if (on && !readMasks()) {
            (void)d->SetOperatingMode(kNormalMode);
            on = false;
        }
        // Follows what the device accepted, not what was clicked; ShowValues below unticks the box
        // if the start failed.
        m_manualOn = on;
    } else if (d->SetOperatingMode(kNormalMode) == 0) {
        // Reached only when the device took the normal mode; otherwise the page stays in manual
        // operation and the box is ticked again.
        m_manualOn = false;
    }
    ShowOutputStates();
    ShowValues();
}

void CSwitchPlugFunctions300FormView::OnClickChannelList(int row, int column)
{
    CQorDevice* d = device();
    // Only the channel column, which carries the state image, switches; a click elsewhere in the
    // row just selects it.
    if (!m_manualOn || row < 0 || column != 0 || d == nullptr)
        return;
    const int n = channelList()->rowData(row).toInt();
    if (n < 0 || n >= m_count || (m_traits->oneMask && n >= 32))
        return;
    const auto [bank, bit] = bitOf(n);
    Bank& b = m_banks[static_cast<std::size_t>(bank)];
    const std::uint32_t before = b.mask;
    // Flips one output, but the whole bank is sent: mask 0101 with bit 1 becomes 0111. The other
    // bits must therefore hold the real states.
    b.mask ^= 1U << bit;
    if (b.mask != b.lastSeen) {
        if (d->write(form::device(kSwitchMask + kBankStep * bank), b.mask) == devlink::BusCode::Ok)
            b.lastSeen = b.mask;
        else
            b.mask = before; // the output did not switch
    }
    ShowOutputStates();
}

void CSwitchPlugFunctions300FormView::onPowerStripClicked(QCheckBox* box, bool s1to4)
{
    // Only switching to digital asks first; switching back to conventional takes effect on the
    // page without a question.
    if (box->isChecked()) {
        const QString group = s1to4 ? QStringLiteral("S1-S4") : QStringLiteral("S5-S8");
        platform::Message m;
        m.id = s1to4 ? 208 : 217;
        m.text =
            tr("Warnung: Sie möchten %1 auf digitale Kommunikation umstellen. Dies ist nur für digitale "
               "Steckdosenleisten bzw. Dosierpumpen notwendig.\nDiese Einstellung darf jedoch auf keinen "
               "Fall gemacht werden wenn eine konventionelle Steckdosenleiste an %1 angeschlossen ist - "
               "diese wird sonst zerstört!\nSind Sie sicher dass Sie jetzt auf digitale Kommunikation "
               "umstellen möchten? Dann \"Ja\" anklicken.")
                .arg(group);
        m.icon = platform::Icon::Warning;
        m.buttons = platform::Buttons::YesNo;
        m.defaultAnswer = platform::Answer::No;
        if (platform::prompt().ask(m) != platform::Answer::Yes)
            box->setChecked(false);
    }
    (s1to4 ? m_stripS1to4 : m_stripS5to8) = box->isChecked();
    // A switch answered No, or switched back, is no change.
    m_powerStripChanged = m_stripS1to4 != m_stripS1to4Read || m_stripS5to8 != m_stripS5to8Read;
    // Neither box belongs to an output, so the change is reported for the page and goes out with
    // the next writeRecords, not at once.
    pageEdited(m_powerStripChanged);
    ShowValues();
}

void CSwitchPlugFunctions300FormView::resetHours()
{
    CQorDevice* d = device();
    const int row = channelList()->selectedRow();
    if (d == nullptr || row < 0 || !m_traits->operatingHours)
        return;
    const int n = channelList()->rowData(row).toInt();
    // The counters belong to the block of output states, so its offset is used and not offsetOf,
    // which addresses the block of functions.
    const auto offset = d->elementOffset(Block::SwitchOutputStates, n);
    if (!offset)
        return;
    platform::Message m;
    m.id = 126;
    m.text = tr("Möchten Sie wirklich diesen Betriebsstundenzähler zurücksetzen?");
    m.icon = platform::Icon::Warning;
    m.buttons = platform::Buttons::YesNo;
    m.defaultAnswer = platform::Answer::No;
    if (platform::prompt().ask(m) != platform::Answer::Yes)
        return;
    // Written at once, outside the save path of the form. The shown value changes only if the
    // device took the zero, and need not wait for the poll to come round.
    if (d->write(form::generic(kHoursGeneric, *offset), 0) == devlink::BusCode::Ok)
        m_hours[static_cast<std::size_t>(n)] = 0;
    ShowOutputStates();
}

void CSwitchPlugFunctions300FormView::setHours()
{
    CQorDevice* d = device();
    const int row = channelList()->selectedRow();
    if (d == nullptr || row < 0 || !m_traits->operatingHours)
        return;
    const int n = channelList()->rowData(row).toInt();
    const auto offset = d->elementOffset(Block::SwitchOutputStates, n);
    if (!offset)
        return;
    // The counter holds minutes; the dialog shows the hours to two decimals.
    // A counter not read yet is not offered as the value to change.
    if (!m_hours[static_cast<std::size_t>(n)])
        return;
    double hours = *m_hours[static_cast<std::size_t>(n)] / 60.0;
    CSetOHM dialog(this, hours);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Back to the unit of the counter: 90 minutes open the dialog with 1.5 hours, and 2.25 hours
    // entered are written as 135 minutes.
    const double minutes = hours * 60.0;
    if (d->write(form::generic(kHoursGeneric, *offset), minutes) == devlink::BusCode::Ok)
        m_hours[static_cast<std::size_t>(n)] = minutes;
    ShowOutputStates();
}

bool CSwitchPlugFunctions300FormView::OnViewActivated()
{
    RequestRefresh();
    return CQorDeviceFormView::OnViewActivated();
}

// Ends manual operation on the page in any case. writeMode is false when the device has already
// left the mode by itself, so that no mode is sent to it.
void CSwitchPlugFunctions300FormView::leaveManual(bool writeMode)
{
    m_manualOn = false;
    if (writeMode) {
        CQorDevice* d = device();
        // Only with a live link; the page's state was already reset above and does not depend on
        // this call.
        if (d != nullptr && d->isConnected() && d->bus() != nullptr)
            (void)d->SetOperatingMode(kNormalMode);
    }
    ShowOutputStates();
    ShowValues();
}

void CSwitchPlugFunctions300FormView::EndModes()
{
    if (m_manualOn)
        leaveManual(true);
}

bool CSwitchPlugFunctions300FormView::QuerySaveChanges()
{
    // Manual operation ends first; then the edited functions are saved or dropped as the user says.
    EndModes();
    return CQorDeviceFormView::QuerySaveChanges();
}

CQorDeviceDoc* CSwitchPlugFunctions300FormView::GetConnectedDoc()
{
    CQorDevice* d = device();
    if (d != nullptr && m_manualOn) {
        // The mode is repeated only while the device still reports it. If it reports another one,
        // the page follows instead of forcing manual operation back on.
        if (d->operatingMode == kManualMode)
            (void)d->SetOperatingMode(kManualMode); // the device leaves manual operation without it
        else
            leaveManual(false);
    }
    // Polling costs bus time, so it is done only for a loaded page on the visible tab.
    if (d != nullptr && m_loaded && isVisibleTab())
        livePoll();
    return CQorDeviceFormView::GetConnectedDoc();
}

void CSwitchPlugFunctions300FormView::livePoll()
{
    CQorDevice* d = device();
    const int step = m_step;
    // Advanced before any read, so a failing read cannot hold the cycle at its step.
    m_step = (m_step + 1) % kLiveSteps;
    bool changed = false;
    if (m_traits->oneMask) {
        // One read in ten calls. It pauses during manual operation, where the mask belongs to the
        // user's clicks and a poll could overwrite it.
        if (step == 1 && !m_manualOn) {
            const auto mask = d->readValue(form::device(kSwitchMask));
            if (mask && (!m_banks[0].read || static_cast<std::uint32_t>(mask.value) != m_banks[0].lastSeen)) {
                m_banks[0].mask = m_banks[0].lastSeen = static_cast<std::uint32_t>(mask.value);
                m_banks[0].read = true;
                changed = true;
            }
        }
    } else if (step < kHoursSteps) {
        // One counter per call. With 48 outputs and 8 hours steps per cycle, a full round takes 6
        // cycles, that is 60 calls.
        if (m_traits->operatingHours && m_count > 0) {
            const int n = m_hoursOutput;
            // Moves on before reading, so an output whose counter cannot be read does not block
            // those after it.
            m_hoursOutput = (m_hoursOutput + 1) % m_count;
            if (const auto offset = d->elementOffset(Block::SwitchOutputStates, n)) {
                const auto hours = d->readValue(form::generic(kHoursGeneric, *offset));
                // An empty m_hours entry differs from every number, so a first reading of 0 also
                // counts as a change and is shown.
                if (hours && hours.value != m_hours[static_cast<std::size_t>(n)]) {
                    m_hours[static_cast<std::size_t>(n)] = hours.value;
                    changed = true;
                }
            }
        }
    } else if (step == kMaskStep) {
        if (!m_manualOn) {
            for (int b = 0; b < banks(); ++b) {
                const auto mask = d->readValue(form::device(kSwitchMask + kBankStep * b));
                Bank& bank = m_banks[static_cast<std::size_t>(b)];
                if (mask) {
                    bank.mask = static_cast<std::uint32_t>(mask.value);
                    // Without the test of read, a bank whose first mask equals the initial
                    // lastSeen would never be marked as known and its states would stay blank.
                    if (!bank.read || bank.mask != bank.lastSeen) {
                        bank.read = true;
                        bank.lastSeen = bank.mask;
                        changed = true;
                    }
                }
            }
        }
    } else if (m_traits->currents) {
        // Step 9. A bank that fails is skipped and keeps its last currents, while the others are
        // still read.
        for (int b = 0; b < banks(); ++b) {
            const auto bytes = d->readBytes(form::device(kCurrents + kBankStep * b));
            if (!bytes)
                continue;
            for (int j = 0; j < perBank(); ++j) {
                const int n = b * perBank() + j;
                // Each output needs two bytes, so output j of the bank needs at least 2 * j + 2; a
                // short answer leaves the remaining currents as they were.
                if (n >= m_count || bytes.value.size() < 2 * j + 2)
                    break;
                const auto lo = static_cast<std::uint8_t>(bytes.value.at(2 * j));
                const auto hi = static_cast<std::uint8_t>(bytes.value.at(2 * j + 1));
                // Low byte first, in milliamperes: 0xDC, 0x05 is 0x05DC = 1500, shown as 1.5 A.
                const double amps = (lo | (hi << 8)) / 1000.0;
                if (amps != m_current[static_cast<std::size_t>(n)]) {
                    m_current[static_cast<std::size_t>(n)] = amps;
                    changed = true;
                }
            }
        }
    }
    // Redraws images and live cells in place and only when something changed; FillList would
    // remove the rows and the selection each time.
    if (changed)
        ShowOutputStates();
}
