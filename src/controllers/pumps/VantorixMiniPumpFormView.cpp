/*
 * Shows and edits one pump group of the device: its night reduction, flow mode, waves and pump
 * assignment. A read collects the whole group in locals and fills the controls only once
 * everything has arrived. Edits set a change flag per value, and each write step registered in the
 * constructor is tied to one of these flags. Device addresses come from number(), which shifts a
 * group's slot by the offset of its element. The members m_modeWord, m_shownMinWave and
 * m_shownMaxWave keep what was read, for bits the page does not edit and for text that is no
 * number.
 */
#include "controllers/pumps/VantorixMiniPumpFormView.h"
#include "widgets/ClampingSpinBox.h"

#include "editors/water/CurrentPumpGroupParaSet.h"
#include "editors/water/EditCurrentPump.h"
#include "model/QorDevice.h"
#include "shell/Update.h"
#include "widgets/CEditEx.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/DurationEdit.h"
#include "widgets/MinuteOfDayEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using devlink::BusCode;
using widgets::ColumnWidth;

namespace {

// A group's element: night reduction, mask and flow setting.
constexpr int kNightStart = 980, kNightEnd = 981, kMask = 982, kModeWord = 983, kMinDuration = 984,
              kMaxDuration = 985, kMinWave = 986, kWaveForm = 987, kRandom = 988, kMaxWave = 989;
// A pump's minimum, maximum, night, thunderstorm and flag byte from here on.
constexpr int kPumpBase = 1002;
// Eight hours in seconds, 28800, the upper end of both duration fields.
constexpr int kLongestDuration = 8 * 3600;

// Tries the user's locale first and the C locale second, so that a decimal point is understood
// where the locale writes a comma. Empty or unreadable text, infinity and NaN give the fallback,
// so the result is finite as long as the fallback is.
double numberIn(const QLineEdit* edit, double fallback)
{
    bool ok = false;
    double v = QLocale().toDouble(edit->text().trimmed(), &ok);
    if (!ok)
        v = QLocale::c().toDouble(edit->text().trimmed(), &ok);
    return ok && std::isfinite(v) ? v : fallback;
}

// Created without a parent: the layout it is put into hands it to the page's widget, which then
// owns it.
QLabel* label(const QString& text)
{
    return new QLabel(text);
}

} // namespace

// The order matters: buildControls creates the widgets that watchOwnControl and setPumpLists are
// given, and the flags must exist before the steps that name them. One step reads everything; the
// others only write, one value or one set of pump data each.
CVantorixMiniPumpFormView::CVantorixMiniPumpFormView(QWidget* parent) : CCurrentPumpFormView(parent)
{
    buildControls();
    form::CFormBinding& f = form();
    m_nightEndChanged = f.newFlag();
    m_nightStartChanged = f.newFlag();
    m_modeChanged = f.newFlag();
    m_randomChanged = f.newFlag();
    m_minWaveChanged = f.newFlag();
    m_maxWaveChanged = f.newFlag();
    m_waveFormChanged = f.newFlag();
    m_maxDurationChanged = f.newFlag();
    m_minDurationChanged = f.newFlag();
    m_assignmentChanged = f.newFlag();
    m_pumpsChanged = f.newFlag();
    // The controls the page handles itself, each with its change flag.
    watchOwnControl(m_flowMode, m_modeChanged);
    // The night switch shares the flag of the flow mode because both are bits of the same word,
    // which is written as a whole.
    watchOwnControl(m_nightActive, m_modeChanged);
    watchOwnControl(m_nightStart, m_nightStartChanged);
    watchOwnControl(m_nightEnd, m_nightEndChanged);
    watchOwnControl(m_minDuration, m_minDurationChanged);
    watchOwnControl(m_maxDuration, m_maxDurationChanged);
    watchOwnControl(m_random, m_randomChanged);
    watchOwnControl(m_minWave, m_minWaveChanged);
    watchOwnControl(m_maxWave, m_maxWaveChanged);
    watchOwnControl(m_waveForm, m_waveFormChanged);
    // A pump may belong to several groups: putting it here leaves the others as they are.
    setPumpLists({m_groupPumps, m_otherPumps, m_settings, m_assignmentChanged, m_pumpsChanged, false});

    f.step([this] { return readAll(); }, {});
    f.step({}, [this] { return put(kModeWord, modeWord()); }).flaggedBy(m_modeChanged);
    f.step({}, [this] {
         return put(kNightStart, m_nightStart->minuteOfDay());
     }).flaggedBy(m_nightStartChanged);
    f.step({}, [this] { return put(kNightEnd, m_nightEnd->minuteOfDay()); }).flaggedBy(m_nightEndChanged);
    // The masks are written through a callback that finds the address for a given group, so the
    // assignment object needs no knowledge of the page's numbering.
    f.step({}, [this] {
         return m_pumps.writeMasks(
             *device(), [this](int g, int slot) { return number(g, slot); }, kMask, subIndex());
     }).flaggedBy(m_assignmentChanged);
    f.step({}, [this] {
         return put(kMinDuration, m_minDuration->seconds());
     }).flaggedBy(m_minDurationChanged);
    f.step({}, [this] {
         return put(kMaxDuration, m_maxDuration->seconds());
     }).flaggedBy(m_maxDurationChanged);
    // With no wave form selected the index is -1, which goes out as 0.
    f.step({}, [this] {
         return put(kWaveForm, std::max(0, m_waveForm->currentIndex()));
     }).flaggedBy(m_waveFormChanged);
    // The device counts wave durations in hundredths of a second: 2.5 s is written as 250.
    // Rounding is needed because the product of a decimal fraction may fall just short of the
    // whole number. Text that is no number sends the duration last read.
    f.step({}, [this] {
         return put(kMinWave, std::lround(numberIn(m_minWave, m_shownMinWave) * 100.0));
     }).flaggedBy(m_minWaveChanged);
    f.step({}, [this] {
         return put(kMaxWave, std::lround(numberIn(m_maxWave, m_shownMaxWave) * 100.0));
     }).flaggedBy(m_maxWaveChanged);
    f.step({}, [this] { return put(kRandom, m_random->value()); }).flaggedBy(m_randomChanged);
    f.step({}, [this] { return m_pumps.writeChangedPumps(*device(), kPumpBase); }).flaggedBy(m_pumpsChanged);
}

// Creates the widgets, names them and connects their signals. The connections come last, so that
// filling the boxes and setting ranges here does not run the change handlers.
void CVantorixMiniPumpFormView::buildControls()
{
    auto* page = new QVBoxLayout(formWidget());

    auto* night = new QGroupBox(tr("Nachtabsenkung der Strömung"));
    auto* nightRow = new QHBoxLayout(night);
    m_nightActive = new QCheckBox(tr("aktiv"));
    m_nightStart = new widgets::MinuteOfDayEdit;
    m_nightEnd = new widgets::MinuteOfDayEdit;
    nightRow->addWidget(m_nightActive);
    nightRow->addSpacing(20);
    nightRow->addWidget(label(tr("Startzeit")));
    nightRow->addWidget(m_nightStart);
    nightRow->addSpacing(20);
    nightRow->addWidget(label(tr("Endzeit")));
    nightRow->addWidget(m_nightEnd);
    nightRow->addStretch();
    page->addWidget(night);

    // The grid is filled before it has a parent; adding it to the page layout further down hands
    // its widgets to the page.
    auto* flow = new QGridLayout;
    m_flowMode = new QComboBox;
    // The entries are added in mode order, so the index of the box is the mode number in the low
    // bits of the mode word.
    for (int mode = 0; mode < 8; ++mode)
        m_flowMode->addItem(GetFlowModeText(mode));
    flow->addWidget(label(tr("Modus")), 0, 0);
    flow->addWidget(m_flowMode, 0, 1);
    m_minDurationLabel = label(tr("Min. Dauer"));
    m_maxDurationLabel = label(tr("Max. Dauer"));
    m_minDuration = new widgets::DurationEdit;
    m_maxDuration = new widgets::DurationEdit;
    for (widgets::DurationEdit* d : {m_minDuration, m_maxDuration})
        d->setSecondsRange(1, kLongestDuration);
    flow->addWidget(m_minDurationLabel, 1, 0);
    flow->addWidget(m_minDuration, 1, 1);
    flow->addWidget(m_maxDurationLabel, 2, 0);
    flow->addWidget(m_maxDuration, 2, 1);
    m_waveForm = new QComboBox;
    // The index is the value written to the device: 0 for no waves, 1 for sine, 2 for square. A
    // new order here would change what is written.
    m_waveForm->addItems({tr("keine Wellen"), tr("Sinuswellen"), tr("Rechteckwellen")});
    flow->addWidget(label(tr("Wellen")), 0, 3);
    flow->addWidget(m_waveForm, 0, 4);
    m_minWave = new widgets::CEditEx;
    m_maxWave = new widgets::CEditEx;
    m_minWave->setMaximumWidth(80);
    m_maxWave->setMaximumWidth(80);
    m_random = new CClampingSpinBox;
    m_random->setRange(0, 100);
    m_random->setMaximumWidth(80); // as wide as the wave durations above it
    flow->addWidget(label(tr("Min. Wellendauer")), 1, 3);
    flow->addWidget(m_minWave, 1, 4);
    flow->addWidget(label(tr("s")), 1, 5);
    flow->addWidget(label(tr("Max. Wellendauer")), 2, 3);
    flow->addWidget(m_maxWave, 2, 4);
    flow->addWidget(label(tr("s")), 2, 5);
    flow->addWidget(label(tr("Zufällige Wellenreduzierung")), 3, 3);
    flow->addWidget(m_random, 3, 4);
    flow->addWidget(label(tr("%")), 3, 5);
    flow->setColumnMinimumWidth(2, 30);
    flow->setColumnStretch(6, 1);
    page->addLayout(flow);

    auto* assignment = new QGroupBox(tr("Pumpenzuordnung"));
    auto* lists = new QGridLayout(assignment);
    auto* here = label(tr("Derzeit zugeordnete Pumpen."));
    auto* there =
        label(tr("Wählen Sie die Pumpen aus die zu der aktuellen Gruppe hinzugefügt werden sollen."));
    there->setWordWrap(true);
    lists->addWidget(here, 0, 0);
    lists->addWidget(there, 0, 2);
    m_groupPumps = new widgets::CGridListCtrlEx;
    m_groupPumps->setObjectName(QStringLiteral("groupPumps"));
    m_otherPumps = new widgets::CGridListCtrlEx;
    m_otherPumps->setObjectName(QStringLiteral("otherPumps"));
    for (widgets::CGridListCtrlEx* g : {m_groupPumps, m_otherPumps}) {
        // Several pumps can be selected and moved at once.
        g->setSelectionMode(QAbstractItemView::ExtendedSelection);
        g->setMinimumHeight(140);
        g->setMaximumHeight(220);
    }
    m_add = new QPushButton(style()->standardIcon(QStyle::SP_ArrowLeft), QString());
    m_add->setObjectName(QStringLiteral("addPumps"));
    m_remove = new QPushButton(style()->standardIcon(QStyle::SP_ArrowRight), QString());
    m_remove->setObjectName(QStringLiteral("removePumps"));
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_add);
    buttons->addWidget(m_remove);
    buttons->addStretch();
    lists->addWidget(m_groupPumps, 1, 0);
    lists->addLayout(buttons, 1, 1);
    lists->addWidget(m_otherPumps, 1, 2);
    page->addWidget(assignment);

    m_edit = new QPushButton(tr("&Bearbeiten..."));
    m_edit->setObjectName(QStringLiteral("editPump"));
    page->addWidget(m_edit, 0, Qt::AlignLeft);
    m_settings = new widgets::CGridListCtrlEx;
    m_settings->setObjectName(QStringLiteral("pumpSettings"));
    m_settings->setMinimumHeight(140);
    const std::pair<QString, int> columns[] = {
        {tr("Pumpe"), 100},           {tr("Zustand"), 80},
        {tr("Minimum"), 80},          {tr("Maximum"), 80},
        {tr("bei Nacht"), 80},        {tr("bei Gewitter"), 80},
        {tr("bei Futterpause"), 100}, {tr("Beschreibung in Vantorix"), 170}};
    for (const auto& [title, width] : columns)
        m_settings->addColumn({title, ColumnWidth::pixels(width)});
    m_otherPumps->addColumn({tr("Pumpe"), ColumnWidth::pixels(70)});
    m_otherPumps->addColumn({tr("Zugeordnet zur Gruppe"), ColumnWidth::pixels(160)});
    m_groupPumps->addColumn({tr("Pumpe"), ColumnWidth::pixels(100)});
    page->addWidget(m_settings, 1);

    // findChild and style sheets can reach the controls by these names, so they must stay unique
    // within the page.
    const std::pair<QWidget*, const char*> names[] = {
        {m_nightActive, "nightActive"}, {m_nightStart, "nightStart"},
        {m_nightEnd, "nightEnd"},       {m_flowMode, "flowMode"},
        {m_minDuration, "minDuration"}, {m_maxDuration, "maxDuration"},
        {m_waveForm, "waveForm"},       {m_minWave, "minWave"},
        {m_maxWave, "maxWave"},         {m_random, "random"}};
    for (const auto& [w, name] : names)
        w->setObjectName(QLatin1String(name));

    connect(m_edit, &QPushButton::clicked, this, &CCurrentPumpFormView::OnEditPump);
    connect(m_settings, &widgets::CGridListCtrlEx::cellDoubleClicked, this, [this] { OnEditPump(); });
    connect(m_add, &QPushButton::clicked, this, &CCurrentPumpFormView::OnAssignPumps);
    connect(m_remove, &QPushButton::clicked, this, &CCurrentPumpFormView::OnRemovePumps);
    // A new selection in any of the three lists can change which buttons are usable, which
    // ShowValues works out afresh.
    for (widgets::CGridListCtrlEx* g : {m_groupPumps, m_otherPumps, m_settings})
        connect(g->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { ShowValues(); });

    // This signal also comes when the program sets the index, so a read that changes the mode
    // shows or hides the duration fields as well.
    connect(m_flowMode, &QComboBox::currentIndexChanged, this, [this] {
        flag(m_modeChanged);
        ShowValues();
    });
    // clicked comes from the user only, not from setChecked, so showing a read value does not
    // arrive here.
    connect(m_nightActive, &QCheckBox::clicked, this, [this] { flag(m_modeChanged); });
    connect(m_nightStart, &widgets::MinuteOfDayEdit::minuteChanged, this,
            [this] { flag(m_nightStartChanged); });
    connect(m_nightEnd, &widgets::MinuteOfDayEdit::minuteChanged, this, [this] { flag(m_nightEndChanged); });
    connect(m_minDuration, &widgets::DurationEdit::secondsChanged, this,
            [this] { flag(m_minDurationChanged); });
    connect(m_maxDuration, &widgets::DurationEdit::secondsChanged, this,
            [this] { flag(m_maxDurationChanged); });
    connect(m_random, &QSpinBox::valueChanged, this, [this] { flag(m_randomChanged); });
    // textEdited comes only from typing; setText does not raise it. Code that changes a wave field
    // itself therefore has to set the flag where the new value must be written.
    connect(m_minWave, &QLineEdit::textEdited, this, [this] { flag(m_minWaveChanged); });
    connect(m_maxWave, &QLineEdit::textEdited, this, [this] { flag(m_maxWaveChanged); });
    connect(m_waveForm, &QComboBox::currentIndexChanged, this, [this] {
        // A read also sets the index. Without this return it would replace the durations with ten
        // seconds and mark them as edited.
        if (isUpdating())
            return;
        // A new wave form starts from waves of ten seconds, which go with it.
        m_minWave->setText(QLocale().toString(10.0, 'f', 1));
        m_maxWave->setText(QLocale().toString(10.0, 'f', 1));
        flag(m_waveFormChanged);
        // Set by hand, since setText raises no textEdited.
        form().setFlag(m_minWaveChanged);
        form().setFlag(m_maxWaveChanged);
    });
    // The limits apply when a field is left, not while typing, so that a half-typed number is not
    // rewritten under the user's hands.
    connect(m_minWave, &QLineEdit::editingFinished, this, [this] { holdMinWave(); });
    connect(m_maxWave, &QLineEdit::editingFinished, this, [this] { holdMaxWave(); });
    connect(m_random, &QSpinBox::editingFinished, this, [this] { holdRandom(); });
}

// Defined here because the header only declares CEditEx, and the conversion to QLineEdit needs the
// complete class.
QLineEdit* CVantorixMiniPumpFormView::minWaveEdit() const
{
    return m_minWave;
}

QLineEdit* CVantorixMiniPumpFormView::maxWaveEdit() const
{
    return m_maxWave;
}

// Finds a button by its object name, such as "editPump", "addPumps" or "removePumps"; an unknown
// name gives null.
QPushButton* CVantorixMiniPumpFormView::button(const char* name) const
{
    return findChild<QPushButton*>(QLatin1String(name));
}

// Builds the word from the one last read: bits 0 to 3 take the mode, bit 7 the night switch, and
// the other bits are kept. With 0x0135 read, mode 2 chosen and the night reduction on, the kept
// part is 0x0130 and the result 0x01B2.
std::uint16_t CVantorixMiniPumpFormView::modeWord() const
{
    // A flow mode this page does not know stays as the device has it.
    const int mode = m_flowMode->currentIndex() >= 0 ? m_flowMode->currentIndex() : (m_modeWord & 0x0F);
    return static_cast<std::uint16_t>((m_modeWord & ~0x8F) | (mode & 0x0F) |
                                      (m_nightActive->isChecked() ? 0x80 : 0));
}

// Rewrites the field with the limited value and one decimal. Text that is no number returns to the
// duration last read before the limit is applied.
void CVantorixMiniPumpFormView::holdMinWave()
{
    m_minWave->setText(QLocale().toString(heldMinWave(numberIn(m_minWave, m_shownMinWave)), 'f', 1));
}

// The limit depends on the minimum as it stands in its field now, not on the one last read. So the
// minimum has to be held first.
void CVantorixMiniPumpFormView::holdMaxWave()
{
    const double v = heldMaxWave(numberIn(m_maxWave, m_shownMaxWave), numberIn(m_minWave, m_shownMinWave));
    m_maxWave->setText(QLocale().toString(v, 'f', 1));
}

// setValue raises valueChanged only for a different value, so a value already within 0 to 100 is
// not marked as edited here.
void CVantorixMiniPumpFormView::holdRandom()
{
    m_random->setValue(std::clamp(m_random->value(), 0, 100));
}

// The counts and lists are set up before any read, so that the page has its rows when it first
// appears. Without a device the counts stay as they are.
void CVantorixMiniPumpFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                                const QString& title)
{
    CCurrentPumpFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    if (CQorDevice* d = device())
        m_pumps.setCounts(d->capacity.currentPumps, d->capacity.currentPumpGroups);
    {
        CUpdate guard(m_updating);
        refillPumpLists();
    }
    ShowValues();
    m_updating = true; // until the first read ends
}

// Adds the offset of the group's element to the slot of the first group: with an offset of 60,
// slot 983 becomes 1043. The result is empty when there is no device or the device has no such
// group.
std::optional<std::uint16_t> CVantorixMiniPumpFormView::number(int group, int slot) const
{
    CQorDevice* d = device();
    if (d == nullptr)
        return std::nullopt;
    const auto off = d->elementOffset(model::Block::CurrentPumpGroups, group);
    if (!off)
        return std::nullopt;
    return static_cast<std::uint16_t>(*off + slot);
}

// An empty number also covers the missing device, so device() can be used below without asking
// again.
BusCode CVantorixMiniPumpFormView::put(int slot, double value)
{
    const auto n = number(subIndex(), slot);
    if (!n)
        return BusCode::NotAvailable;
    return device()->write(model::Parameter::device(*n), value);
}

// Reads masks, group values and pump settings into locals and returns the first error. Up to that
// point no member or control has changed, so a broken read leaves the page showing its former
// values.
BusCode CVantorixMiniPumpFormView::readAll()
{
    CQorDevice* d = device();
    if (d == nullptr)
        return BusCode::NoLink;
    // Worked on as a copy, so that a failure halfway does not mix old and new pump data.
    CCurrentPumpAssignment pumps = m_pumps;
    BusCode code = pumps.readMasks(
        *d, [this](int g, int slot) { return number(g, slot); }, kMask);
    if (code != BusCode::Ok)
        return code;
    // The order here fixes the indices used below: v[0] is the mode word, v[4] and v[5] the
    // durations, v[7] and v[8] the wave durations. A new slot belongs at the end, and the array
    // size must grow with it.
    const int slots[] = {kModeWord,    kNightStart, kNightEnd, kMask,    kMinDuration,
                         kMaxDuration, kWaveForm,   kMinWave,  kMaxWave, kRandom};
    std::array<std::uint32_t, 10> v{};
    for (std::size_t i = 0; i < v.size(); ++i) {
        const auto n = number(subIndex(), slots[i]);
        if (!n)
            return BusCode::NotAvailable;
        const auto r = d->readValue(model::Parameter::device(*n));
        if (!r)
            return r.code;
        // The detour through a signed integer gives negative numbers a defined result: -1 becomes
        // 4294967295, of which the low 16 bits are 65535. A direct conversion of a negative double
        // to unsigned is undefined.
        v[i] = static_cast<std::uint32_t>(static_cast<std::int64_t>(r.value));
    }
    for (int n = 0; n < pumps.pumpCount(); ++n) {
        code = pumps.readPump(*d, n, kPumpBase);
        if (code != BusCode::Ok)
            return code;
    }
    // Everything was read: now it is shown.
    m_pumps = pumps;
    m_modeWord = static_cast<std::uint16_t>(v[0]);
    // A raw 1050 is 10.5 seconds. These two values also serve as the fallback when a field later
    // holds no number.
    m_shownMinWave = (v[7] & 0xFFFF) / 100.0;
    m_shownMaxWave = (v[8] & 0xFFFF) / 100.0;
    // Held to the end of the method, so that filling the controls and the lists does not count as
    // editing.
    CUpdate guard(m_updating);
    const int mode = m_modeWord & 0x0F;
    // A mode this page does not know shows as none and is written back only when edited.
    m_flowMode->setCurrentIndex(mode < m_flowMode->count() ? mode : -1);
    m_nightActive->setChecked((m_modeWord & 0x80) != 0);
    m_nightStart->setMinuteOfDay(static_cast<int>(v[1]));
    m_nightEnd->setMinuteOfDay(static_cast<int>(v[2]));
    m_minDuration->setSeconds(static_cast<int>(v[4] & 0xFFFF));
    m_maxDuration->setSeconds(static_cast<int>(v[5] & 0xFFFF));
    // Only 0 to 2 have an entry; another value shows an empty box.
    m_waveForm->setCurrentIndex(v[6] < 3 ? static_cast<int>(v[6]) : -1);
    m_minWave->setText(QLocale().toString(m_shownMinWave, 'f', 1));
    m_maxWave->setText(QLocale().toString(m_shownMaxWave, 'f', 1));
    // A value above 100 is shown as 100.
    m_random->setValue(static_cast<int>(std::min<std::uint32_t>(v[9], 100)));
    refillPumpLists();
    return BusCode::Ok;
}

// Brings the fields within their limits, lets the base class save, and only then takes over the
// new state.
bool CVantorixMiniPumpFormView::WriteToDevice()
{
    // Before the first read the fields do not hold the device's values, so there is nothing to
    // limit.
    if (m_loaded) {
        // Limits that apply on leaving a field also hold for the save.
        holdMinWave();
        holdMaxWave();
        holdRandom();
        // The maximum gives way to the minimum: 600 and 300 seconds become 600 and 600. The flag
        // is set explicitly because the maximum was changed by the program and must go out with
        // this save.
        if (m_minDuration->seconds() > m_maxDuration->seconds()) {
            CUpdate guard(m_updating);
            m_maxDuration->setSeconds(m_minDuration->seconds());
            form().setFlag(m_maxDurationChanged);
        }
    }
    if (!CCurrentPumpFormView::WriteToDevice())
        return false;
    // The next save starts from the word just written. After a failed save the old one stays.
    m_modeWord = modeWord();
    {
        CUpdate guard(m_updating);
        refillPumpLists();
    }
    refreshOtherPumpPages(*this);
    return true;
}

// Fills the three lists from m_pumps alone, without asking the device. The group list shows pump
// numbers from 1 and keeps the index from 0 as row data. The callers in this class hold the
// updating guard, since rebuilding the rows disturbs the selection.
void CVantorixMiniPumpFormView::refillPumpLists()
{
    m_pumps.fillGroupPumpList(*m_settings, subIndex(), false);
    m_groupPumps->removeAllRows();
    for (int n = 0; n < m_pumps.pumpCount(); ++n) {
        if (m_pumps.inGroup(n, subIndex()))
            m_groupPumps->appendRow(QString::number(n + 1), n);
    }
    m_pumps.fillOtherPumpList(*m_otherPumps, subIndex(), true);
}

// Editing needs a selected settings row; adding and removing need a selection in their own list.
// Modes 3 to 7 show the duration fields and 0 to 2 hide them. With no known mode selected the
// fields stay as they are.
void CVantorixMiniPumpFormView::ShowValues()
{
    m_edit->setEnabled(m_settings->selectedRow() >= 0);
    m_remove->setEnabled(!m_groupPumps->selectionModel()->selectedRows().isEmpty());
    m_add->setEnabled(!m_otherPumps->selectionModel()->selectedRows().isEmpty());
    const int mode = m_flowMode->currentIndex();
    if (mode >= 0 && mode <= 7) {
        const bool durations = mode >= 3;
        for (QWidget* w :
             {static_cast<QWidget*>(m_minDuration), static_cast<QWidget*>(m_maxDuration),
              static_cast<QWidget*>(m_minDurationLabel), static_cast<QWidget*>(m_maxDurationLabel)})
            w->setVisible(durations);
    }
}

// Refreshes one row per call, which spreads the bus traffic over several calls.
void CVantorixMiniPumpFormView::RefreshLiveStatus()
{
    CQorDevice* d = device();
    if (d == nullptr || d->bus() == nullptr || m_settings->rowCount() == 0)
        return;
    // The index moves on before use: with three rows the calls take 1, 2, 0 and then 1 again. The
    // check against the row count also covers a list that has become shorter.
    if (++m_liveRow >= m_settings->rowCount())
        m_liveRow = 0;
    (void)m_pumps.refreshLiveRow(*d, *m_settings, m_liveRow, 1);
}
