/*
 * Shows and edits a brightness level per LED channel for four maintenance programs, and on
 * supported lights also each program's longest duration, run switch and remaining time. The levels
 * pass through one binding step: readLevels fills m_channels and the copy m_channelsRead, edits
 * change only m_channels, and writeLevels sends them and makes both lists equal again. Whether the
 * two lists differ decides if the levels count as changed. The run switches bypass saving and go
 * to the light at once. GetConnectedDoc also drives the live display, which reads at most one
 * value per call.
 */
#include "lighting/maintenance/KelvraKVMaintenanceFormView.h"

#include "model/IlluminationPara.h"
#include "model/QorDevice.h"
#include "widgets/CEditEx.h"
#include "widgets/CGridListCtrlEx.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kLevelsLow = 60;    // channel base + 60: programs 1 and 2, + 61: programs 3 and 4
constexpr int kDurations = 920;   // the longest durations of programs 1 to 4, minutes
constexpr int kRunning = 10280;   // bit n: program n + 1 runs
constexpr int kRemaining = 10270; // block of remaining minutes, one entry a program
constexpr int kCommandWord = 44;
constexpr int kProgramCommand = 1;
constexpr int kDurationsAbove = 108;
// Has to stay above kPrograms: the last turn reads the running bits, and with four turns a
// remaining time would take its place.
constexpr int kPollTurns = 6;

// A level of 100 gives "100%", while 101 and up give the text for a channel that takes no part.
// The translation context is spelled out because a free function has no tr() of the class.
QString levelText(int level)
{
    return level > 100 ? QCoreApplication::translate("CKelvraKVMaintenanceFormView", "Nicht beteiligt")
                       : QString::number(level) + QStringLiteral("%");
}

} // namespace

// Registers the grid as one custom read and write step and the durations as four ordinary fields.
// The run boxes and the remaining times get no binding, so a save does not write them.
CKelvraKVMaintenanceFormView::CKelvraKVMaintenanceFormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    auto* page = new QVBoxLayout(formWidget());
    m_levels = new widgets::CGridListCtrlEx;
    m_levels->setObjectName(QStringLiteral("levels"));
    m_levels->setGridLines(true);
    m_levels->setStripes(true);
    m_levels->setEmptyText(tr("In dieser Ansicht sind keine Einträge zu sehen."));
    widgets::ChoiceEditor choices;
    // Carries 255, the same value FillLevelList stores in such a cell, so cell and choice agree.
    choices.items.push_back({tr("Nicht beteiligt"), kNotInvolved});
    for (int percent = 0; percent <= 100; ++percent)
        choices.items.push_back({QString::number(percent) + QStringLiteral("%"), percent});
    // Wide enough for the channel number with its colour name.
    m_levels->addColumn({tr("LED-Farbkanal"), widgets::ColumnWidth::pixels(230)});
    for (int p = 0; p < kPrograms; ++p)
        m_levels->addColumn(
            {tr("Wartung") + QString::number(p + 1), widgets::ColumnWidth::pixels(130), choices});
    m_levels->setMinimumHeight(240);
    page->addWidget(m_levels);
    connect(m_levels, &widgets::CGridListCtrlEx::cellEdited, this,
            &CKelvraKVMaintenanceFormView::onLevelEdited);

    auto* programs = new QGridLayout;
    for (int p = 0; p < kPrograms; ++p) {
        auto* group = new QGroupBox(tr("Wartung %1").arg(p + 1));
        auto* form = new QFormLayout(group);
        form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
        m_duration[p] = new widgets::CEditEx;
        m_duration[p]->setObjectName(QStringLiteral("duration%1").arg(p + 1));
        m_duration[p]->setMaximumWidth(60);
        auto* durationRow = new QHBoxLayout;
        durationRow->addWidget(m_duration[p]);
        durationRow->addWidget(new QLabel(tr("min")));
        form->addRow(tr("Max. Dauer"), durationRow);
        auto* note = new QLabel(tr("(Dauer 0 deaktiviert Timeout)"));
        form->addRow(note);
        m_active[p] = new QCheckBox(tr("aktiv"));
        m_active[p]->setObjectName(QStringLiteral("active%1").arg(p + 1));
        form->addRow(m_active[p]);
        m_remaining[p] = new QLineEdit;
        m_remaining[p]->setReadOnly(true);
        m_remaining[p]->setMaximumWidth(60);
        m_remaining[p]->setObjectName(QStringLiteral("remaining%1").arg(p + 1));
        auto* remainingRow = new QHBoxLayout;
        remainingRow->addWidget(m_remaining[p]);
        remainingRow->addWidget(new QLabel(tr("min")));
        form->addRow(tr("verbleib. Zeit"), remainingRow);
        programs->addWidget(group, p / 2, p % 2);
        // clicked, unlike toggled, is not emitted by setChecked, so pollPrograms and the reset in
        // SwitchProgram can set the box without sending a command. p is captured by value because
        // the loop moves on.
        connect(m_active[p], &QCheckBox::clicked, this, [this, p](bool on) { SwitchProgram(p, on); });
    }
    page->addLayout(programs);
    page->addStretch();

    using namespace form;
    CFormBinding& f = form();
    // Created before the step that names it; onLevelEdited sets and clears it.
    m_levelsChanged = f.newFlag();
    m_levelsField =
        &f.step([this] { return readLevels(); }, [this] { return writeLevels(); }).flaggedBy(m_levelsChanged);
    // Asked later through a lambda: the document arrives with OnInitialUpdate, after this
    // constructor has run, so family and firmware are not known here.
    auto supported = [this] { return durationsSupported(); };
    for (int p = 0; p < kPrograms; ++p)
        f.bind(m_duration[p], form::device(kDurations + p), codec::Number(), 0)
            .within(0, 240)
            .when(supported);
}

// The comparison is strict, so firmware 109 is the first to pass. Without a device the answer is
// no, which also keeps the polling off.
bool CKelvraKVMaintenanceFormView::durationsSupported() const
{
    const CQorDevice* d = device();
    return d != nullptr && d->family() == model::Family::KelvraKV7 && d->firmware > kDurationsAbove;
}

// The base class comes first because it is handed the document, and both calls after it ask for
// the device. Before the first read m_channels is empty, so the grid shows its empty text.
void CKelvraKVMaintenanceFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                                   const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    FillLevelList();
    ShowValues();
}

// Channels without a reported colour type get no row and are neither read nor written here. The
// indexes can therefore have gaps, which is why a Channel keeps its own index instead of relying
// on its row.
std::vector<int> CKelvraKVMaintenanceFormView::colouredChannels() const
{
    std::vector<int> list;
    const CQorDevice* d = device();
    if (d == nullptr)
        return list;
    for (int c = 0; c < d->capacity.illuminationChannels; ++c) {
        unsigned colour = 0;
        if (d->GetChannelColourType(c, colour))
            list.push_back(c);
    }
    return list;
}

// Each channel has two values with two levels each, the lower program in the low byte. A first
// value of 65330 (255 * 256 + 50) gives 50 for program 1 and 255, not involved, for program 2. The
// first failure ends the read with its code.
devlink::BusCode CKelvraKVMaintenanceFormView::readLevels()
{
    CQorDevice* d = device();
    if (d == nullptr)
        return devlink::BusCode::NoLink;
    std::vector<Channel> read;
    for (int c : colouredChannels()) {
        const auto base = d->elementOffset(model::Block::Illumination, c);
        if (!base)
            return devlink::BusCode::NotAvailable;
        // The channel's own settings are read into a copy, so that the edits
        // of an open light program page stay as they are.
        if (c < static_cast<int>(d->channels.size())) {
            CIlluminationPara copy = d->channels[static_cast<std::size_t>(c)];
            if (!copy.Read(true, CIlluminationPara::All))
                return devlink::BusCode::NoLink;
        }
        const auto low = d->readValue(form::device(*base + kLevelsLow));
        if (!low)
            return low.code;
        const auto high = d->readValue(form::device(*base + kLevelsLow + 1));
        if (!high)
            return high.code;
        const int a = static_cast<int>(low.value), b = static_cast<int>(high.value);
        read.push_back({c, {a & 0xFF, (a >> 8) & 0xFF, b & 0xFF, (b >> 8) & 0xFF}});
    }
    // Taken over only once all channels were read, so a failure halfway leaves the shown levels
    // and the comparison copy as they were.
    m_channels = std::move(read);
    m_channelsRead = m_channels;
    FillLevelList();
    return devlink::BusCode::Ok;
}

// Writes all listed channels, changed or not, packed the way readLevels unpacks them: 80 and 20
// for programs 3 and 4 become 20 * 256 + 80 = 5200. Levels must lie within 0 to 255, or one would
// spill into its neighbour; the masks in readLevels and the clamp in onLevelEdited see to that.
devlink::BusCode CKelvraKVMaintenanceFormView::writeLevels()
{
    CQorDevice* d = device();
    if (d == nullptr)
        return devlink::BusCode::NoLink;
    for (const Channel& ch : m_channels) {
        const auto base = d->elementOffset(model::Block::Illumination, ch.index);
        if (!base)
            return devlink::BusCode::NotAvailable;
        const auto& l = ch.levels;
        devlink::BusCode code = d->write(form::device(*base + kLevelsLow), l[1] * 256 + l[0]);
        if (code != devlink::BusCode::Ok)
            return code;
        code = d->write(form::device(*base + kLevelsLow + 1), l[3] * 256 + l[2]);
        if (code != devlink::BusCode::Ok)
            return code;
    }
    // Reached only when the light accepted all writes. After an early return the copy keeps the
    // old levels, so the edits still count as different.
    m_channelsRead = m_channels;
    return devlink::BusCode::Ok;
}

// Rows are rebuilt only when the number of channels changes; otherwise just the cells are set
// again. The blocker keeps the filling from reaching onLevelEdited as if the user had typed.
void CKelvraKVMaintenanceFormView::FillLevelList()
{
    QSignalBlocker quiet(m_levels);
    const CQorDevice* d = device();
    if (m_levels->rowCount() != static_cast<int>(m_channels.size())) {
        m_levels->removeAllRows();
        for (const Channel& ch : m_channels) {
            const QString name =
                tr("Beleuchtung") + QLatin1Char(' ') + QString::number(ch.index + 1) + QStringLiteral(" (") +
                (d != nullptr ? d->GetChannelColourName(ch.index) : QString()) + QStringLiteral(")");
            m_levels->appendRow(name, ch.index);
        }
    }
    for (int row = 0; row < static_cast<int>(m_channels.size()); ++row) {
        for (int p = 0; p < kPrograms; ++p) {
            const int level = m_channels[static_cast<std::size_t>(row)].levels[static_cast<std::size_t>(p)];
            // A level of 101 to 254 from the light is shown as 255 but stays as read in
            // m_channels, and is written back that way unless its cell is edited.
            m_levels->setCell(row, p + 1, levelText(level), level > 100 ? kNotInvolved : level);
        }
    }
}

// Column 0 holds the channel name, so program index p sits in column p + 1. Edits of 101 to 254
// are stored as 255.
void CKelvraKVMaintenanceFormView::onLevelEdited(int row, int column)
{
    if (row < 0 || row >= static_cast<int>(m_channels.size()) || column < 1 || column > kPrograms)
        return;
    const int level = std::clamp(m_levels->cellValue(row, column).toInt(), 0, kNotInvolved);
    m_channels[static_cast<std::size_t>(row)].levels[static_cast<std::size_t>(column - 1)] =
        level > 100 ? kNotInvolved : level;
    // Written, and the page modified, while a level differs from what was read.
    bool differs = m_channels.size() != m_channelsRead.size();
    for (std::size_t i = 0; !differs && i < m_channels.size(); ++i)
        differs = m_channels[i].levels != m_channelsRead[i].levels;
    // Falls again once the user puts the old levels back.
    form().setFlag(m_levelsChanged, differs);
    ownControlChanged();
}

void CKelvraKVMaintenanceFormView::askAboutLink()
{
    AskToDropLink();
}

// A partial update of a loaded page reads nothing. After a failed read the link question comes up,
// and the result is false whatever the answer.
bool CKelvraKVMaintenanceFormView::UpdateFromDevice(bool full)
{
    if (!full && m_loaded)
        return true;
    if (CQorDeviceFormView::UpdateFromDevice(full))
        return true;
    askAboutLink();
    return false;
}

// A page that is not loaded is left to the base class, without the link question.
bool CKelvraKVMaintenanceFormView::WriteToDevice()
{
    if (!m_loaded)
        return CQorDeviceFormView::WriteToDevice();
    if (CQorDeviceFormView::WriteToDevice())
        return true;
    askAboutLink();
    return false;
}

void CKelvraKVMaintenanceFormView::ShowValues()
{
    // Where the light keeps no durations, nothing typed there could be saved.
    const bool supported = durationsSupported();
    for (int p = 0; p < kPrograms; ++p) {
        m_duration[p]->setEnabled(supported);
        m_active[p]->setEnabled(supported);
        m_remaining[p]->setEnabled(supported);
    }
}

// Sends the switch at once. The command sits in the lowest bits, the on state at bit 8 and the
// program index from bit 16, so switching on index 2 sends 1 + 256 + 131072 = 131329.
void CKelvraKVMaintenanceFormView::SwitchProgram(int program, bool on)
{
    CQorDevice* d = device();
    if (d == nullptr)
        return;
    const devlink::BusCode code =
        d->write(form::generic(kCommandWord), kProgramCommand | (on ? 1 : 0) << 8 | program << 16);
    if (code == devlink::BusCode::Ok)
        return;
    // The program did not switch: the box shows what the light does.
    if (program >= 0 && program < kPrograms)
        m_active[program]->setChecked(!on);
    TellRefused(code);
}

// Needs a device; GetConnectedDoc checks for one before the call. The turn moves on before
// anything is read, so a failing read does not hold up the round and leaves the old text or ticks
// standing. Running bits of 5 (binary 101) tick programs 1 and 3.
void CKelvraKVMaintenanceFormView::pollPrograms()
{
    CQorDevice* d = device();
    const int turn = m_turn;
    m_turn = (m_turn + 1) % kPollTurns;
    if (turn < kPrograms) {
        const auto offset = d->elementOffset(model::Block::MaintenanceLive, turn);
        if (!offset)
            return;
        if (const auto left = d->readValue(form::device(kRemaining + *offset)))
            m_remaining[turn]->setText(QString::number(static_cast<long long>(left.value)));
    } else if (turn == kPollTurns - 1) {
        if (const auto running = d->readValue(form::device(kRunning))) {
            const int bits = static_cast<int>(running.value);
            for (int p = 0; p < kPrograms; ++p)
                m_active[p]->setChecked((bits >> p & 1) != 0);
        }
    }
}

// Polls on the side and returns the base class's document unchanged. The conditions keep a hidden,
// unloaded or orphaned page from causing bus traffic.
CQorDeviceDoc* CKelvraKVMaintenanceFormView::GetConnectedDoc()
{
    CQorDevice* d = device();
    if (isVisibleTab() && m_loaded && durationsSupported() && d != nullptr && d->bus() != nullptr &&
        !isOrphaned())
        pollPrograms();
    return CQorDeviceFormView::GetConnectedDoc();
}
