/*
 * Reads the level controls and level inputs of a controller into arrays, shows them in three
 * grids, and writes back what the user changed. readAll works on copies and takes them over only
 * once the reads have succeeded; SetModified(false) then keeps a snapshot that later edits are
 * compared with. OnEdit and onInputEdited mark the edited element, markChanges derives the page's
 * one flag from these marks, and writeAll sends the marked elements. Live states take a separate
 * path: GetConnectedDoc polls one control and one input per call, and the polled words fill the
 * state columns and decide which buttons can be pressed.
 */
#include "controllers/level/Level513FormView.h"

#include "editors/water/EditLevelControl513.h"
#include "model/QorDevice.h"
#include "platform/Prompt.h"
#include "shell/Update.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/NumberText.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using devlink::BusCode;
using widgets::ColumnWidth;

namespace {

// Generic parameters of the level controls and their inputs.
constexpr int kSettingsWord = 235;
constexpr int kInputsByte = 236;
constexpr int kMaxDuration = 237;
constexpr int kControlState = 238;
constexpr int kInputSettings = 239;
constexpr int kInputState = 240;
constexpr int kCommand = 44;
constexpr int kLevelInputStateBlock = 10074;
// Texts of the controls in the device.
constexpr int kDeviceTexts = 18128;
constexpr int kVazuDeviceTexts = 1059; // + 8 i

QString mark(bool set)
{
    return set ? QStringLiteral("X") : QStringLiteral("-");
}

// Gives hours, minutes and seconds with two digits each: 3725 splits into 1, 2 and 5 and becomes
// 01:02:05. The longest 16-bit duration, 65535, gives 18:12:15.
QString durationText(int seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((seconds % 3600) / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// One test decides the timer column, the running number in the settings list, the action text and
// whether the start/stop button can be used, so a further mode with a water change has to be added
// here.
bool isWaterChange(int mode)
{
    return mode == 3 || mode == 5;
}

} // namespace

CLevel513FormView::CLevel513FormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    // The flag has to exist before the step is tied to it. One step covers the whole page, so a
    // change to a single input runs the same writeAll as a change to a control; the marks of the
    // elements then sort out what is sent.
    buildControls();
    m_changed = form().newFlag();
    form().step([this] { return readAll(); }, [this] { return writeAll(); }).flaggedBy(m_changed);
}

void CLevel513FormView::buildControls()
{
    auto* page = new QVBoxLayout(formWidget());
    const auto heading = [](const QString& text) {
        auto* l = new QLabel(text);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    auto* settingsHead = new QHBoxLayout;
    settingsHead->addWidget(heading(tr("Einstellungen Niveau-Regelung")));
    settingsHead->addStretch();
    m_edit = new QPushButton(tr("&Bearbeiten..."));
    settingsHead->addWidget(m_edit);
    page->addLayout(settingsHead);
    m_settings = new widgets::CGridListCtrlEx;
    m_settings->setObjectName(QStringLiteral("levelSettings"));
    // The widths add up to 100 percent: seven columns of 10 and two of 15. FillSettingsList
    // addresses the columns by their position here.
    const std::pair<QString, int> settingsColumns[] = {{tr("Regelkreis"), 10},
                                                       {tr("Betriebsmodus"), 10},
                                                       {tr("Zeitschaltuhr ATO"), 10},
                                                       {tr("Zeitschaltuhr AWC"), 10},
                                                       {tr("Max. Schaltdauer"), 10},
                                                       {tr("Niveau-Eingang") + " 1", 10},
                                                       {tr("Niveau-Eingang") + " 2", 10},
                                                       {tr("Beschreibung in NRV"), 15},
                                                       {tr("Beschreibung in Vantorix"), 15}};
    for (const auto& [title, width] : settingsColumns)
        m_settings->addColumn({title, ColumnWidth::percent(width)});
    page->addWidget(m_settings, 2);

    auto* statesHead = new QHBoxLayout;
    statesHead->addWidget(heading(tr("Zustände Niveau-Regelung")));
    statesHead->addStretch();
    m_reset = new QPushButton(tr("Fehler rücks."));
    m_waterChange = new QPushButton(tr("Start Wasserw."));
    statesHead->addWidget(m_reset);
    statesHead->addWidget(m_waterChange);
    page->addLayout(statesHead);
    m_states = new widgets::CGridListCtrlEx;
    m_states->setObjectName(QStringLiteral("levelStates"));
    for (const QString& title :
         {tr("Regelkreis"), tr("Alarm"), tr("Füllen"), tr("Ablassen"), tr("Wasserwechsel")})
        m_states->addColumn({title, ColumnWidth::percent(20)});
    page->addWidget(m_states, 2);

    page->addWidget(heading(tr("Einstellungen und Zustände Niveau-Sensor-Eingänge")));
    m_inputs = new widgets::CGridListCtrlEx;
    m_inputs->setObjectName(QStringLiteral("levelInputs"));
    m_inputs->addColumn({tr("Sensor"), ColumnWidth::percent(20)});
    // Only this column and the next have an editor, which is why onInputEdited accepts columns 1
    // and 2 alone.
    m_inputs->addColumn({tr("Reaktionsdauer"), ColumnWidth::percent(20), widgets::TextEditor{3, true}});
    m_inputs->addColumn(
        {tr("Invers"), ColumnWidth::percent(20), widgets::ChoiceEditor{{{tr("Nein"), 0}, {tr("Ja"), 1}}}});
    m_inputs->addColumn({tr("Zustand (direkt)"), ColumnWidth::percent(20)});
    m_inputs->addColumn({tr("Zustand (verzögert)"), ColumnWidth::percent(20)});
    page->addWidget(m_inputs, 3);

    for (widgets::CGridListCtrlEx* g : {m_settings, m_states, m_inputs})
        g->setMinimumHeight(130);
    connect(m_edit, &QPushButton::clicked, this, &CLevel513FormView::OnEdit);
    connect(m_settings, &widgets::CGridListCtrlEx::cellDoubleClicked, this, [this] { OnEdit(); });
    // The edit button depends on the selection in the settings list, the other two on the
    // selection in the states list, so both selections have to refresh the buttons.
    for (widgets::CGridListCtrlEx* g : {m_settings, m_states})
        connect(g->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { ShowValues(); });
    connect(m_reset, &QPushButton::clicked, this, &CLevel513FormView::OnResetError);
    connect(m_waterChange, &QPushButton::clicked, this, &CLevel513FormView::OnWaterChange);
    connect(m_inputs, &widgets::CGridListCtrlEx::cellEdited, this, &CLevel513FormView::onInputEdited);
}

void CLevel513FormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                        const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    // With this mark set, readAll also fetches the text stored in the device, and writeAll sends
    // it back with a changed control.
    for (CLevelControlEntry& e : m_entries)
        e.hasDeviceDescription = true;
    CUpdate guard(m_updating);
    FillSettingsList();
    FillStateList();
    FillInputList();
    ShowValues();
}

// Bounds the loops and polls over the controls. The capacity is clamped to the array size, so a
// device reporting 14 controls is treated as having 12. Without a device the count is 0, so code
// inside such a loop may use device() without testing it again.
int CLevel513FormView::controlCount() const
{
    CQorDevice* d = device();
    return d != nullptr ? std::clamp(d->capacity.levelControls, 0, kMaxControls) : 0;
}

int CLevel513FormView::inputCount() const
{
    CQorDevice* d = device();
    return d != nullptr ? std::clamp(d->capacity.levelInputs, 0, kMaxInputs) : 0;
}

// Adds the element's offset within its block to the generic parameter. A device must be present.
// An element without an offset would be addressed with offset 0, so callers test elementOffset
// first and give up or skip the element.
model::Parameter CLevel513FormView::at(int generic, model::Block block, int index) const
{
    const auto off = device()->elementOffset(block, index);
    return model::Parameter::genericId(static_cast<std::uint16_t>(generic), off ? *off : 0);
}

// On the Vazu the texts lie eight numbers apart, elsewhere they are consecutive: index 3 gives
// 1059 + 24 = 1083 or 18128 + 3 = 18131.
int CLevel513FormView::deviceTextNumber(int index) const
{
    return device()->family() == model::Family::Vazu ? kVazuDeviceTexts + 8 * index : kDeviceTexts + index;
}

void CLevel513FormView::SetModified(bool modified)
{
    // The marks are cleared before the snapshots are taken, so the snapshots carry no change mark.
    // Whatever the arrays hold at this call becomes the reference for later edits, so it must not
    // be made while unsaved edits are to stay recognisable.
    if (!modified) {
        for (CLevelControlEntry& e : m_entries)
            e.changed = false;
        for (Input& in : m_inputValues)
            in.changed = false;
        // Unmodified after a read or a write: the inputs hold what the device holds.
        m_inputsRead = m_inputValues;
        m_entriesRead = m_entries;
    }
    CQorDeviceFormView::SetModified(modified);
}

// Starts from copies of the current arrays, so values that are not read here, such as the live
// state of an input, survive the read. The first failing read returns its code and leaves arrays
// and grids as they were.
BusCode CLevel513FormView::readAll()
{
    CQorDevice* d = device();
    if (d == nullptr)
        return BusCode::NoLink;
    std::array<CLevelControlEntry, kMaxControls> entries = m_entries;
    std::array<Input, kMaxInputs> inputs = m_inputValues;
    const QStringList& names = d->descriptions(model::DescriptionKind::Levels);
    for (int i = 0; i < controlCount(); ++i) {
        if (!d->elementOffset(model::Block::LevelControls, i))
            return BusCode::NotAvailable;
        CLevelControlEntry& e = entries[static_cast<std::size_t>(i)];
        const auto word = d->readValue(at(kSettingsWord, model::Block::LevelControls, i));
        if (!word)
            return word.code;
        // The detour through a signed 64-bit integer lets a negative reading wrap into 16 bits, -1
        // becoming 65535. A negative floating-point value converted straight to an unsigned type
        // would have no defined result.
        e.SetPackedFlags(static_cast<std::uint16_t>(static_cast<std::int64_t>(word.value)));
        const auto in = d->readValue(at(kInputsByte, model::Block::LevelControls, i));
        if (!in)
            return in.code;
        e.inputs = static_cast<std::uint8_t>(static_cast<std::int64_t>(in.value));
        const auto duration = d->readValue(at(kMaxDuration, model::Block::LevelControls, i));
        if (!duration)
            return duration.code;
        e.maxDuration = static_cast<std::uint16_t>(static_cast<std::int64_t>(duration.value));
        if (e.hasDeviceDescription) {
            const auto text =
                d->readText(model::Parameter::device(static_cast<std::uint16_t>(deviceTextNumber(i))));
            if (!text)
                return text.code;
            e.deviceDescription = text.value;
        }
        // This name comes from the device object's list, not from the controller. If the list is
        // shorter than the number of controls, the remaining controls keep the name they had.
        if (i < names.size())
            e.description = names.at(i);
    }
    for (int i = 0; i < inputCount(); ++i) {
        if (!d->elementOffset(model::Block::LevelInputs, i))
            return BusCode::NotAvailable;
        const auto v = d->readValue(at(kInputSettings, model::Block::LevelInputs, i));
        if (!v)
            return v.code;
        // The low six bits are the seconds and bit 7 is the inversion: 0x8A gives 10 seconds,
        // inverted.
        const auto bits = static_cast<std::uint32_t>(static_cast<std::int64_t>(v.value));
        inputs[static_cast<std::size_t>(i)].reaction = static_cast<int>(bits & 0x3F);
        inputs[static_cast<std::size_t>(i)].inverted = (bits & 0x80) != 0;
    }
    // The inputs' live block is described only for this page.
    if (!d->block(model::Block::LevelInputStates).valid)
        d->askDescriptor(model::Block::LevelInputStates, kLevelInputStateBlock, true);
    // The arrays are replaced before the grids are filled, because the Fill methods read the
    // members and not the local copies.
    m_entries = entries;
    m_inputValues = inputs;
    CUpdate guard(m_updating);
    FillSettingsList();
    FillStateList();
    FillInputList();
    return BusCode::Ok;
}

// Sends marked controls, then the names, then marked inputs, and stops at the first failure, so
// values sent before it are already in the device. The marks are not cleared here but in
// SetModified(false); until that runs, another save sends the marked elements again. Without a
// device both counts are 0 and d is not used.
BusCode CLevel513FormView::writeAll()
{
    CQorDevice* d = device();
    for (int i = 0; i < controlCount(); ++i) {
        CLevelControlEntry& e = m_entries[static_cast<std::size_t>(i)];
        if (!e.changed)
            continue;
        if (!d->elementOffset(model::Block::LevelControls, i))
            return BusCode::NotAvailable;
        const std::pair<int, int> writes[] = {
            {kSettingsWord, e.packedFlags()}, {kInputsByte, e.inputs}, {kMaxDuration, e.maxDuration}};
        for (const auto& [generic, value] : writes) {
            const BusCode code = d->write(at(generic, model::Block::LevelControls, i), value);
            if (code != BusCode::Ok)
                return code;
        }
        // The device's own description goes with the record, without the
        // device's own message: its failure is told here, and ends the save.
        if (e.hasDeviceDescription) {
            if (const BusCode code =
                    WriteDescription(static_cast<std::uint16_t>(deviceTextNumber(i)), e.deviceDescription);
                code != BusCode::Ok)
                return code;
        }
    }
    // The names are handed over for each control, marked or not, but only after the marked
    // controls went out without a failure.
    for (int i = 0; i < controlCount(); ++i) {
        d->SetLevelDescription(static_cast<std::uint8_t>(i),
                               m_entries[static_cast<std::size_t>(i)].description);
    }
    for (int i = 0; i < inputCount(); ++i) {
        const Input& in = m_inputValues[static_cast<std::size_t>(i)];
        if (!in.changed)
            continue;
        if (!d->elementOffset(model::Block::LevelInputs, i))
            return BusCode::NotAvailable;
        // Packs what readAll unpacks: 5 seconds inverted is 5 | 128 = 133. The seconds must stay
        // below 64 to keep clear of the upper bits; the limit of 60 in onInputEdited sees to that
        // for typed values.
        const BusCode code = d->write(at(kInputSettings, model::Block::LevelInputs, i),
                                      in.reaction | (in.inverted ? 0x80 : 0));
        if (code != BusCode::Ok)
            return code;
    }
    return BusCode::Ok;
}

// Rebuilds the list from m_entries. Each row carries its control's index as row data, by which
// OnEdit finds the entry again.
void CLevel513FormView::FillSettingsList()
{
    m_settings->removeAllRows();
    int waterChanges = 0;
    for (int i = 0; i < controlCount(); ++i) {
        const CLevelControlEntry& e = m_entries[static_cast<std::size_t>(i)];
        const int mode = e.mode();
        const int row = m_settings->appendRow(QString::number(i + 1), i);
        QString modeText = e.GetModeText();
        // Controls with a water change are counted among themselves: if only controls 2 and 4 have
        // one, they show (#1) and (#2).
        if (isWaterChange(mode))
            modeText += QStringLiteral(" (#%1)").arg(++waterChanges);
        m_settings->setCell(row, 1, modeText);
        // The top-up timer is shown only in these modes and only if timerOnly() holds; a control
        // in mode 1 without it shows dashes.
        const bool topUp = mode == 1 || mode == 2 || mode == 5 || mode == 6;
        m_settings->setCell(row, 2,
                            topUp && e.timerOnly() ? QString::number(e.topUpTimer()) : QStringLiteral("---"));
        m_settings->setCell(
            row, 3, isWaterChange(mode) ? QString::number(e.waterChangeTimer()) : QStringLiteral("---"));
        m_settings->setCell(row, 4, durationText(e.maxDuration));
        m_settings->setCell(row, 5, QString::number(e.input1()));
        // Modes outside this set show dashes for the second input, whatever number the entry holds
        // for it.
        const bool second = mode == 2 || mode == 3 || mode == 5 || mode == 6;
        m_settings->setCell(row, 6, second ? QString::number(e.input2()) : QStringLiteral("---"));
        m_settings->setCell(row, 7, e.description);
        m_settings->setCell(row, 8, e.deviceDescription);
    }
}

// Creates rows with nothing but the control number. The other columns fill one row at a time as
// PollLevelState gets round to each control.
void CLevel513FormView::FillStateList()
{
    m_states->removeAllRows();
    for (int i = 0; i < controlCount(); ++i)
        m_states->appendRow(QString::number(i + 1), i);
}

void CLevel513FormView::FillInputList()
{
    m_inputs->removeAllRows();
    for (int i = 0; i < inputCount(); ++i) {
        const Input& in = m_inputValues[static_cast<std::size_t>(i)];
        const int row = m_inputs->appendRow(QString::number(i + 1), i);
        // The text with its unit is for display; the bare number goes along separately as the
        // cell's value.
        m_inputs->setCell(row, 1, QString::number(in.reaction) + QStringLiteral("s"),
                          QString::number(in.reaction));
        m_inputs->setCell(row, 2, in.inverted ? tr("Ja") : tr("Nein"), in.inverted ? 1 : 0);
        showInputState(i);
    }
}

// Takes over an edit and writes the cell again, so the grid shows the value that was kept: 75
// typed as a reaction time becomes 60s. The row serves directly as the input's index, which holds
// because FillInputList appends the inputs in order.
void CLevel513FormView::onInputEdited(int row, int column)
{
    if (row < 0 || row >= inputCount() || (column != 1 && column != 2))
        return;
    Input& in = m_inputValues[static_cast<std::size_t>(row)];
    if (column == 1) {
        // A unit after the number is taken ("5 s"); text that is no number keeps the value.
        if (const std::optional<int> typed =
                widgets::leadingWholeNumber(m_inputs->cellValue(row, 1).toString()))
            in.reaction = std::clamp(*typed, 0, 60);
        m_inputs->setCell(row, 1, QString::number(in.reaction) + QStringLiteral("s"),
                          QString::number(in.reaction));
    } else {
        in.inverted = m_inputs->cellValue(row, 2).toInt() == 1;
        m_inputs->setCell(row, 2, in.inverted ? tr("Ja") : tr("Nein"), in.inverted ? 1 : 0);
    }
    // Modified while an input or an entry differs from what was read.
    const Input& read = m_inputsRead[static_cast<std::size_t>(row)];
    // Comparing with the snapshot lets an edit be taken back: with 5 read, typing 8 marks the
    // input and typing 5 again clears the mark.
    in.changed = in.reaction != read.reaction || in.inverted != read.inverted;
    markChanges();
}

// Works the flag out afresh from all elements instead of just setting it, so undoing the last
// remaining change also clears it. The element's own mark must be up to date before the call.
void CLevel513FormView::markChanges()
{
    const bool changed =
        std::any_of(m_inputValues.begin(), m_inputValues.end(), [](const Input& i) { return i.changed; }) ||
        std::any_of(m_entries.begin(), m_entries.end(),
                    [](const CLevelControlEntry& e) { return e.changed; });
    form().setFlag(m_changed, changed);
    ownControlChanged();
}

// Sets the buttons from the two selections and the last polled state. Resetting needs the alarm
// bit 0x80; a control that has not been polled yet has state 0 and so offers no reset.
void CLevel513FormView::ShowValues()
{
    m_edit->setEnabled(m_settings->selectedRow() >= 0);
    const int row = m_states->selectedRow();
    if (row < 0 || row >= controlCount()) {
        m_reset->setEnabled(false);
        m_waterChange->setEnabled(false);
        return;
    }
    const std::uint16_t state = m_controlStates[static_cast<std::size_t>(row)];
    m_reset->setEnabled((state & 0x80) != 0);
    if (isWaterChange(m_entries[static_cast<std::size_t>(row)].mode())) {
        m_waterChange->setEnabled(true);
        // Bits 1 to 4 are non-zero while a water change runs: state 0x06 gives 3 and offers the
        // stop, 0x40 gives 0 and offers the start. OnWaterChange makes the same test, so label and
        // command agree on the same state.
        m_waterChange->setText(((state >> 1) & 0x0F) != 0 ? tr("Stop Wasserw.") : tr("Start Wasserw."));
    } else {
        m_waterChange->setEnabled(false);
    }
}

// The editor gets a copy, so a cancelled dialog leaves the entry untouched.
void CLevel513FormView::OnEdit()
{
    const int row = m_settings->selectedRow();
    if (row < 0 || device() == nullptr)
        return;
    const int c = m_settings->rowData(row).toInt();
    CLevelControlEntry copy = m_entries[static_cast<std::size_t>(c)];
    CEditLevelControl513 editor(this, copy, *device());
    if (editor.exec() != QDialog::Accepted)
        return;
    // An entry confirmed as it was, or changed back, is no change.
    const CLevelControlEntry& read = m_entriesRead[static_cast<std::size_t>(c)];
    // Compares field by field. A field added to the entry has to be added here as well, or an edit
    // of it alone would not be marked for saving.
    copy.changed = copy.maxDuration != read.maxDuration || copy.flags != read.flags ||
                   copy.inputs != read.inputs || copy.spare != read.spare ||
                   copy.description != read.description || copy.deviceDescription != read.deviceDescription;
    m_entries[static_cast<std::size_t>(c)] = copy;
    markChanges();
    // The whole list is rebuilt because a new mode can also shift the water-change numbers of
    // other rows. That drops the selection, so the row is selected again; the number of rows has
    // not changed.
    FillSettingsList();
    m_settings->selectRow(row);
    ShowValues();
}

// Clears the error by writing 0 to the control's state word. Index 7 gives 7 % 3 = 1 and 1000 * (7
// / 3) = 2000, so offset 2001. The grid is left alone; the next successful poll of this control
// shows the result.
void CLevel513FormView::OnResetError()
{
    const int c = m_states->selectedRow();
    if (c < 0 || c >= controlCount() || device() == nullptr)
        return;
    // The state words lie three to a bank, one apart.
    const int offset = (c % 3) + 1000 * (c / 3);
    (void)device()->write(model::Parameter::genericId(kControlState, offset), 0);
}

// Starts or stops depending on the last polled state, and asks only before a start. For index 2
// the start command is 256 + 2 * 65536 = 131328 and the stop command 131072.
void CLevel513FormView::OnWaterChange()
{
    const int c = m_states->selectedRow();
    if (c < 0 || c >= controlCount() || device() == nullptr)
        return;
    const bool running = ((m_controlStates[static_cast<std::size_t>(c)] >> 1) & 0x0F) != 0;
    if (!running && platform::ask(438, tr("Möchten Sie wirklich jetzt einen Wasseraustausch starten?"),
                                  platform::Buttons::YesNo, platform::Icon::Warning) != platform::Answer::Yes)
        return;
    // Command group 0, action 1 start / 0 stop, object the control.
    const std::uint32_t command = (running ? 0U : 256U) + static_cast<std::uint32_t>(c) * 65536U;
    (void)device()->write(model::Parameter::genericId(kCommand), command);
}

// Splits the state word into its columns: 0xC0 marks alarm and filling, but not draining. The
// control's index is also its row, since FillStateList appends the controls in order.
void CLevel513FormView::showState(int c)
{
    const std::uint16_t state = m_controlStates[static_cast<std::size_t>(c)];
    if (c >= m_states->rowCount())
        return;
    m_states->setCell(c, 1, mark((state & 0x80) != 0));
    m_states->setCell(c, 2, mark((state & 0x40) != 0));
    m_states->setCell(c, 3, mark((state & 0x20) != 0));
    m_states->setCell(c, 4,
                      isWaterChange(m_entries[static_cast<std::size_t>(c)].mode())
                          ? CLevelControlEntry::GetActionText(state)
                          : QStringLiteral("---"));
}

// Bit 0x80 is the direct state and bit 0x20 the delayed one, so 0x80 alone shows an input that has
// switched while its delayed state has not followed.
void CLevel513FormView::showInputState(int i)
{
    if (i >= m_inputs->rowCount())
        return;
    const std::uint16_t state = m_inputValues[static_cast<std::size_t>(i)].state;
    m_inputs->setCell(i, 3, mark((state & 0x80) != 0));
    m_inputs->setCell(i, 4, mark((state & 0x20) != 0));
}

// Reads one control per call in turn, which keeps each call short. The index starts at -1 and is
// advanced before the read, so three controls are visited as 0, 1, 2, 0. A control that cannot be
// read keeps its old state and does not hold up the others.
void CLevel513FormView::PollLevelState()
{
    const int count = controlCount();
    if (count == 0)
        return;
    m_levelPoll = (m_levelPoll + 1) % count;
    CQorDevice* d = device();
    if (!d->elementOffset(model::Block::LevelStates, m_levelPoll))
        return;
    const auto v = d->readValue(at(kControlState, model::Block::LevelStates, m_levelPoll));
    if (!v)
        return;
    m_controlStates[static_cast<std::size_t>(m_levelPoll)] =
        static_cast<std::uint16_t>(static_cast<std::int64_t>(v.value) & 0xFF);
    showState(m_levelPoll);
}

// Takes turns like PollLevelState, but with an index of its own. The state is stored beside the
// input's settings without touching its change mark, so polling does not make the page modified.
void CLevel513FormView::PollInputState()
{
    const int count = inputCount();
    if (count == 0)
        return;
    m_inputPoll = (m_inputPoll + 1) % count;
    CQorDevice* d = device();
    if (!d->elementOffset(model::Block::LevelInputStates, m_inputPoll))
        return;
    const auto v = d->readValue(at(kInputState, model::Block::LevelInputStates, m_inputPoll));
    if (!v)
        return;
    m_inputValues[static_cast<std::size_t>(m_inputPoll)].state =
        static_cast<std::uint16_t>(static_cast<std::int64_t>(v.value));
    showInputState(m_inputPoll);
}

// Doubles as the polling hook: each call makes up to two reads, and only while the tab is visible,
// the page is loaded and the device has a bus. ShowValues comes after the polls so that the
// buttons follow the new states.
CQorDeviceDoc* CLevel513FormView::GetConnectedDoc()
{
    CQorDevice* d = device();
    if (isVisibleTab() && m_loaded && d != nullptr && d->bus() != nullptr) {
        PollLevelState();
        PollInputState();
        ShowValues();
    }
    return CQorDeviceFormView::GetConnectedDoc();
}
