/*
 * Runs the page of one current-pump group: its flow programs, night reduction, pump assignment and
 * texts. readAll collects a complete read in a Read object, and the page takes it over only when
 * it succeeded. User changes go into m_programs and m_pumps, set change flags, and the lists and
 * the chart are redrawn from there; saving runs the write steps whose flags are set. Row 0 of
 * m_programs is the standard program, which the list, the chart and the write code rely on.
 * OnInitialUpdate has to run before the first read, since it settles the family, the firmware's
 * functions and the counts.
 */
#include "controllers/pumps/Pump611FormView.h"

#include "controllers/pumps/FlowPumpModelName.h"
#include "editors/water/EditCurrentPump.h"
#include "editors/water/EditCurrentPumpGroupParaSet.h"
#include "link/util/MyString.h"
#include "model/QorDevice.h"
#include "shell/QorDeviceDoc.h"
#include "shell/Update.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/chart/CChartPrint.h"
#include "widgets/MinuteOfDayEdit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTime>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using devlink::BusCode;
using widgets::ColumnWidth;

namespace {

// Where the groups' settings lie within a group's element (Vantorix 3 and 4).
struct GroupSlots
{
    // Each slot is added to the offset from groupOffset to give a parameter number. The constants
    // below fill these fields by position, so a field added or moved here must be added or moved
    // in both of them.
    int nightStart, nightEnd, mask, word, minDuration, maxDuration, minWave, waveForm, random, maxWave;
    int pumpBase; // minimum, maximum, night, thunderstorm, flag byte from here on
};
constexpr GroupSlots kVantorix3Slots{863, 864, 865, 866, 867, 868, 869, 870, 871, 872, 885};
// With a group offset of 100 the mask is parameter 686. In this layout waveForm and random each
// carry two bytes, which readAll splits and writePrograms packs again.
constexpr GroupSlots kVantorix4Slots{584, 585, 586, 587, 588, 589, 590, 591, 592, 593, 727};

// The Vantorix 4's additional program k lies at G + 11k + slot.
constexpr int kProgramStride = 11;
// Program k = 2 starts at G + 22 + 595 = G + 617. Ten slots are used per program and the stride is
// 11, so slot 605 of each step is neither read nor written here.
constexpr int kProgramStart = 595, kProgramEnd = 596, kProgramActivation = 597, kProgramWord = 598,
              kProgramMinDuration = 599, kProgramMaxDuration = 600, kProgramMinWave = 601,
              kProgramWaveForm = 602, kProgramRandom = 603, kProgramMaxWave = 604;
// Groups from the fifth on lie in a second block, 7416 below its slots.
constexpr int kSecondGroupBlockShift = 7416;
// Texts in the controller.
constexpr int kPumpTexts = 18236;
// Group 3 has its text at 18255, while group 4 continues at 18338 + 4 = 18342. Reading and writing
// must both switch at group 4.
constexpr int kGroupTexts = 18252;      // groups 0 to 3
constexpr int kLaterGroupTexts = 18338; // + g from the fifth group on
// Group 1 has the standard program's text at 18277 and that of its first additional program at
// 18278.
constexpr int kProgramTexts = 18264;    // + 13 g (+ 1 + k for additional program k)
constexpr int kLivePrograms = 10078;
constexpr int kPumpInfo = 10584;
// Ticks in one round of the live display. It has to stay well above the 16 rows a pump list can
// hold, because the last step of the round, 19, is kept for reading the running program.
constexpr int kLiveCycle = 20;

model::Parameter at(std::uint16_t n)
{
    return model::Parameter::device(n);
}

// Rounds instead of cutting off: 0.29 s times 100 is slightly below 29 in binary floating point,
// and a plain cast would store 28. The result must fit 16 bits, so the longest time it can carry
// is 655.35 s.
std::uint16_t hundredths(double seconds)
{
    return static_cast<std::uint16_t>(std::lround(seconds * 100.0));
}

// Two digits for each part, so 3725 seconds become 01:02:05. The hours are not wrapped at 24;
// 90000 seconds give 25:00:00.
QString durationText(int seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((seconds % 3600) / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Both images have the same size and differ only in the green square, so a row's mark can be
// switched on and off without a change of size.
QPixmap stateImage(bool mark)
{
    QPixmap p(6, 12);
    p.fill(Qt::transparent);
    if (mark) {
        QPainter painter(&p);
        painter.fillRect(0, 3, 6, 6, QColor(0, 170, 0));
    }
    return p;
}

// The object name is what button() searches for later, so it must be unique within the page.
QPushButton* imageButton(QWidget* owner, QStyle::StandardPixmap icon, const QString& tip, const char* name,
                         const QString& text = {})
{
    auto* b = new QPushButton(owner->style()->standardIcon(icon), text);
    b->setToolTip(tip);
    b->setIconSize({20, 20});
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

// What one complete read found; it replaces the page's values only when every read succeeded.
struct CPump611FormView::Read
{
    // Row 0 is the standard program, then the additional programs in the device's order.
    pumpprograms::Programs programs;
    // Starts as a copy of the page's pumps, so that the counts set in OnInitialUpdate are there
    // when readAll loops over the pumps.
    CCurrentPumpAssignment pumps;
    std::uint16_t nightStart = 0;
    std::uint16_t nightEnd = 0;
    bool nightOn = false;
    QString deviceDescription;
};

CPump611FormView::CPump611FormView(QWidget* parent) : CCurrentPumpFormView(parent)
{
    // The controls must exist before anything else here: the watch calls and setPumpLists below
    // take the pointers as they are at that moment.
    buildControls();
    form::CFormBinding& f = form();
    m_nightStartChanged = f.newFlag();
    m_nightEndChanged = f.newFlag();
    m_programsChanged = f.newFlag();
    m_assignmentsChanged = f.newFlag();
    m_deviceDescriptionChanged = f.newFlag();
    m_pumpsChanged = f.newFlag();
    // The controls the page handles itself, each with its change flag.
    watchOwnControl(m_nightStart, m_nightStartChanged);
    watchOwnControl(m_nightEnd, m_nightEndChanged);
    // Watched without a flag, because this text is not written to the device: WriteToDevice puts
    // it into the device object's description list on each save of a loaded page.
    watchOwnControl(m_description);
    // The night switch travels with the programs, whose flag the page sets itself.
    watchOwnControl(m_nightActive);
    watchOwnControl(m_deviceDescription, m_deviceDescriptionChanged);
    // A pump joins one group only: putting it here takes it out of the others.
    setPumpLists({m_groupPumps, m_otherPumps, m_groupPumps, m_assignmentsChanged, m_pumpsChanged, true});
    // One read of everything; the writes in their order, each only when its part changed.
    f.step(
        [this] {
            // All reads go into a local object. An error on the last pump therefore leaves the
            // programs, pumps and controls exactly as they were.
            Read r;
            const BusCode code = readAll(r);
            if (code != BusCode::Ok)
                return code;
            m_programs = std::move(r.programs);
            m_pumps = r.pumps;
            m_nightStartValue = r.nightStart;
            m_nightEndValue = r.nightEnd;
            // The guard is taken before the controls are filled: setting a time can raise
            // minuteChanged, which leads to flag(), and that ignores changes while the page
            // updates.
            CUpdate guard(m_updating);
            m_nightActive->setChecked(r.nightOn);
            m_nightStart->setMinuteOfDay(r.nightStart);
            m_nightEnd->setMinuteOfDay(r.nightEnd);
            if (m_deviceNames)
                m_deviceDescription->setText(r.deviceDescription);
            const QStringList& groups = device()->descriptions(model::DescriptionKind::CurrentPumpGroups);
            // The list may be shorter than the number of groups, since it grows only as groups are
            // saved; the text field then keeps what it shows.
            if (group() < groups.size())
                m_description->setText(groups.at(group()));
            m_pumps.fillGroupPumpList(*m_groupPumps, group(), m_deviceNames);
            FillProgramList();
            m_pumps.fillOtherPumpList(*m_otherPumps, group());
            FillChart();
            return BusCode::Ok;
        },
        {});
    // Start and end have separate flags, so a change of one time does not write the other.
    f.step({}, [this] { return writeNight(0, m_nightStart); }).flaggedBy(m_nightStartChanged);
    f.step({}, [this] { return writeNight(1, m_nightEnd); }).flaggedBy(m_nightEndChanged);
    f.step({}, [this] { return writePrograms(); }).flaggedBy(m_programsChanged);
    f.step({}, [this] { return writeAssignments(); }).flaggedBy(m_assignmentsChanged);
    f.step({}, [this] { return writeDeviceDescription(); }).flaggedBy(m_deviceDescriptionChanged);
    f.step({}, [this] { return writePumps(); }).flaggedBy(m_pumpsChanged);
}

void CPump611FormView::buildControls()
{
    auto* page = new QVBoxLayout(formWidget());

    auto* top = new QHBoxLayout;
    auto* night = new QGroupBox(tr("Nachtabsenkung der Strömung"));
    auto* nightForm = new QFormLayout(night);
    nightForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_nightActive = new QCheckBox(tr("aktiv"));
    m_nightActive->setObjectName(QStringLiteral("nightActive"));
    m_nightStart = new widgets::MinuteOfDayEdit;
    m_nightEnd = new widgets::MinuteOfDayEdit;
    nightForm->addRow(m_nightActive);
    nightForm->addRow(tr("Startzeit"), m_nightStart);
    nightForm->addRow(tr("Endzeit"), m_nightEnd);
    top->addWidget(night);
    auto* names = new QGroupBox(tr("Beschreibung"));
    auto* namesForm = new QFormLayout(names);
    m_description = new QLineEdit;
    m_deviceDescription = new QLineEdit;
    // Limits what can be typed to 16 characters; writeDeviceDescription passes the text on without
    // shortening it.
    m_deviceDescription->setMaxLength(16);
    namesForm->addRow(tr("in Nerevo"), m_description);
    namesForm->addRow(tr("in Vantorix"), m_deviceDescription);
    top->addWidget(names, 1);
    page->addLayout(top);

    auto* programs = new QGroupBox(tr("Programme"));
    auto* programLayout = new QVBoxLayout(programs);
    auto* programButtons = new QHBoxLayout;
    m_newProgram = imageButton(this, QStyle::SP_FileDialogNewFolder, tr("Neues Programm"), "newProgram");
    m_editProgram =
        imageButton(this, QStyle::SP_FileDialogDetailedView, tr("Programm bearbeiten"), "editProgram");
    m_copyProgram = imageButton(this, QStyle::SP_DialogSaveButton, tr("Programm kopieren"), "copyProgram");
    m_deleteProgram = imageButton(this, QStyle::SP_TrashIcon, tr("Programm löschen"), "deleteProgram");
    m_raise = imageButton(this, QStyle::SP_ArrowUp, tr("Höhere Priorität"), "raisePriority");
    m_lower = imageButton(this, QStyle::SP_ArrowDown, tr("Geringere Priorität"), "lowerPriority");
    for (QPushButton* b : {m_newProgram, m_editProgram, m_copyProgram, m_deleteProgram, m_raise, m_lower})
        programButtons->addWidget(b);
    programButtons->addStretch();
    programLayout->addLayout(programButtons);
    m_programList = new widgets::CGridListCtrlEx;
    m_programList->setObjectName(QStringLiteral("programList"));
    // Eleven columns share the page's width: the long German words of the
    // headings may break at soft hyphens (U+00AD), which show only where a
    // heading takes another line.
    // The soft hyphen stands in a literal of its own: a letter after it
    // would be read as part of the escape by the translation tools.
    // clang-format off
    const std::pair<QString, int> programColumns[] = {
        {tr("Aktivierung"), 11},
        {tr("Beschrei\u00AD" "bung"), 11},
        {tr("Gezeiten\u00AD" "modus"), 9},
        {tr("Min. Gez.-Dauer"), 9},
        {tr("Max. Gez.-Dauer"), 9},
        {tr("Wellen\u00AD" "intensität"), 9},
        {tr("Wellen\u00AD" "muster"), 9},
        {tr("Wellen\u00AD" "form"), 10},
        {tr("Min. Wellen\u00AD" "dauer"), 9},
        {tr("Max. Wellen\u00AD" "dauer"), 9},
        {tr("Zuf. Wellen\u00AD" "red."), 9}};
    // clang-format on
    for (const auto& [title, width] : programColumns)
        m_programList->addColumn({title, ColumnWidth::percent(width)});
    // The position is the number given to setStateImage: 0 shows nothing, 1 the green mark of the
    // running program.
    m_programList->setStateImages({stateImage(false), stateImage(true)});
    m_programList->setMinimumHeight(150);
    programLayout->addWidget(m_programList);
    m_chart = new widgets::CChartPrint;
    m_chart->setObjectName(QStringLiteral("programChart"));
    m_chart->setMinimumHeight(220);
    m_chart->flags = widgets::chartflag::Fill | widgets::chartflag::Closed | widgets::chartflag::FixedLayout;
    programLayout->addWidget(m_chart);
    page->addWidget(programs);

    auto* assignment = new QGroupBox(tr("Pumpenzuordnung"));
    auto* assignmentLayout = new QVBoxLayout(assignment);
    auto* hint =
        new QLabel(tr("Pumpen in der rechten Tabelle markieren und mit + der aktuellen Gruppe zuordnen."));
    hint->setWordWrap(true);
    assignmentLayout->addWidget(hint);
    auto* lists = new QHBoxLayout;
    m_groupPumps = new widgets::CGridListCtrlEx;
    m_groupPumps->setObjectName(QStringLiteral("groupPumps"));
    m_otherPumps = new widgets::CGridListCtrlEx;
    m_otherPumps->setObjectName(QStringLiteral("otherPumps"));
    for (widgets::CGridListCtrlEx* g : {m_groupPumps, m_otherPumps}) {
        // Several pumps can be moved at once: the assign and remove handlers loop over all
        // selected rows, whereas the pump editor takes a single one.
        g->setSelectionMode(QAbstractItemView::ExtendedSelection);
        g->setMinimumHeight(150);
        g->setMaximumHeight(260);
    }
    auto* middle = new QVBoxLayout;
    m_assign =
        imageButton(this, QStyle::SP_ArrowLeft, tr("Pumpe zuordnen"), "assignPumps", QStringLiteral("+"));
    m_editPump = imageButton(this, QStyle::SP_FileDialogDetailedView, tr("Pumpe bearbeiten"), "editPump");
    m_remove =
        imageButton(this, QStyle::SP_ArrowRight, tr("Pumpe entfernen"), "removePumps", QStringLiteral("-"));
    middle->addStretch();
    middle->addWidget(m_assign);
    middle->addWidget(m_editPump);
    middle->addWidget(m_remove);
    middle->addStretch();
    lists->addWidget(m_groupPumps, 4);
    lists->addLayout(middle);
    lists->addWidget(m_otherPumps, 1);
    assignmentLayout->addLayout(lists);
    page->addWidget(assignment);

    connect(m_editPump, &QPushButton::clicked, this, &CCurrentPumpFormView::OnEditPump);
    connect(m_groupPumps, &widgets::CGridListCtrlEx::cellDoubleClicked, this, [this] { OnEditPump(); });
    connect(m_remove, &QPushButton::clicked, this, &CCurrentPumpFormView::OnRemovePumps);
    connect(m_assign, &QPushButton::clicked, this, &CCurrentPumpFormView::OnAssignPumps);
    connect(m_otherPumps, &widgets::CGridListCtrlEx::cellDoubleClicked, this, [this] { OnAssignPumps(); });
    // ShowValues derives which buttons are enabled from the selections. The connection belongs to
    // the selection model each list has now, so a list that is given another one later would have
    // to be connected again.
    for (widgets::CGridListCtrlEx* g : {m_groupPumps, m_otherPumps, m_programList})
        connect(g->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { ShowValues(); });
    connect(m_newProgram, &QPushButton::clicked, this, &CPump611FormView::OnNewProgram);
    connect(m_editProgram, &QPushButton::clicked, this, &CPump611FormView::OnEditProgram);
    connect(m_programList, &widgets::CGridListCtrlEx::cellDoubleClicked, this, [this] { OnEditProgram(); });
    connect(m_copyProgram, &QPushButton::clicked, this, &CPump611FormView::OnCopyProgram);
    connect(m_deleteProgram, &QPushButton::clicked, this, &CPump611FormView::OnDeleteProgram);
    connect(m_raise, &QPushButton::clicked, this, &CPump611FormView::OnRaisePriority);
    connect(m_lower, &QPushButton::clicked, this, &CPump611FormView::OnLowerPriority);
    connect(m_chart, &widgets::CChartPrint::doubleClicked, this, &CPump611FormView::OnChartDoubleClick);

    // clicked comes only from the user or a simulated click, not from setChecked, so filling the
    // page does not arrive here.
    connect(m_nightActive, &QCheckBox::clicked, this, [this] {
        if (isUpdating())
            return;
        // The switch travels in the standard program's word: it is written
        // with the programs while it differs from what was read.
        flagPrograms();
        FillProgramList();
        FillChart();
        ShowValues();
    });
    // Unlike the text fields, the time controls are connected to a signal that reports the value
    // itself, so these changes depend on the update check in flag().
    connect(m_nightStart, &widgets::MinuteOfDayEdit::minuteChanged, this,
            [this] { flag(m_nightStartChanged); });
    connect(m_nightEnd, &widgets::MinuteOfDayEdit::minuteChanged, this, [this] { flag(m_nightEndChanged); });
    // textEdited is not raised by setText, so texts filled in from a read do not mark the page.
    connect(m_description, &QLineEdit::textEdited, this, &CPump611FormView::ownControlChanged);
    connect(m_deviceDescription, &QLineEdit::textEdited, this, [this] { flag(m_deviceDescriptionChanged); });
}

QPushButton* CPump611FormView::button(const char* name) const
{
    return findChild<QPushButton*>(QLatin1String(name));
}

void CPump611FormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                       const QString& title)
{
    // The base class goes first, because device() and group() used below depend on the document
    // and sub-index passed to it.
    CCurrentPumpFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    CQorDevice* d = device();
    m_family = Family::Other;
    if (d != nullptr && d->family() == model::Family::Vantorix3)
        m_family = Family::Vantorix3;
    else if (d != nullptr && d->family() == model::Family::Vantorix4)
        m_family = Family::Vantorix4;
    // Without a device the firmware counts as 0, which leaves the newer functions off. Firmware
    // 731 gives device names only; from 732 on the additional programs and their descriptions are
    // there as well.
    const int firmware = d != nullptr ? d->firmware : 0;
    m_deviceNames = m_family == Family::Vantorix4 && firmware >= 730;
    m_newerFunctions = m_family == Family::Vantorix4 && firmware >= 732;
    m_programDescriptions = m_newerFunctions;
    // The counts bound every later loop over pumps and groups, so they are set before the lists
    // are filled and before the first read.
    if (d != nullptr)
        m_pumps.setCounts(d->capacity.currentPumps, d->capacity.currentPumpGroups);

    // Nine columns share a row with the other pumps' list; the descriptions'
    // headings may break at their soft hyphens as the programs' do.
    // clang-format off
    const std::pair<QString, int> pumpColumns[] = {
        {tr("Pumpe"), 12},          {tr("Zustand"), 8},
        {tr("Minimum"), 8},         {tr("Maximum"), 8},
        {tr("bei Nacht"), 8},       {tr("bei Gewitter"), 8},
        {tr("bei Futterpause"), 8}, {tr("Beschrei\u00AD" "bung in NRV"), 20}};
    const QString deviceNameHeading = tr("Beschrei\u00AD" "bung in Vantorix");
    // clang-format on
    m_groupPumps->removeAllColumns();
    for (const auto& [title, width] : pumpColumns)
        m_groupPumps->addColumn({title, ColumnWidth::percent(width)});
    // The eight columns above take 80 percent of the width, and this ninth one fills the remaining
    // 20.
    if (m_deviceNames)
        m_groupPumps->addColumn({deviceNameHeading, ColumnWidth::percent(20)});
    m_otherPumps->removeAllColumns();
    m_otherPumps->addColumn({tr("Pumpe"), ColumnWidth::percent(30)});
    m_otherPumps->addColumn({tr("Zugeordnet zur Gruppe"), ColumnWidth::percent(60)});
    // The two lists share a row: neither is given less than its columns need.
    for (widgets::CGridListCtrlEx* list : {m_groupPumps, m_otherPumps})
        list->setKeepsColumnsWhole(true);
    {
        // The lists are filled once before any device value is there, so that the page shows the
        // pumps and their groups from the start.
        CUpdate guard(m_updating);
        m_pumps.fillGroupPumpList(*m_groupPumps, group(), m_deviceNames);
        m_pumps.fillOtherPumpList(*m_otherPumps, group());
        FillProgramList();
        FillChart();
    }
    ShowValues();
    m_updating = true; // until the first read ends
}

// Gives the number to which a group's slots are added, or nothing when there is no device or it
// does not describe the block. Callers have to stop on an empty result, as there is no usable
// default.
std::optional<std::uint16_t> CPump611FormView::groupOffset(int g) const
{
    CQorDevice* d = device();
    if (d == nullptr)
        return std::nullopt;
    // Group 4 is element 0 of the second block. Adding the shift here lets callers use the same
    // slots for each group: its mask lies at the element's offset + 7416 + 586.
    if (m_family == Family::Vantorix4 && g >= 4) {
        const auto off = d->elementOffset(model::Block::CurrentPumpGroups2, g - 4);
        if (!off)
            return std::nullopt;
        return static_cast<std::uint16_t>(*off + kSecondGroupBlockShift);
    }
    return d->elementOffset(model::Block::CurrentPumpGroups, g);
}

// Families other than Vantorix3 use the slots of kVantorix4Slots, the same choice that readAll and
// the write methods make.
int CPump611FormView::pumpBase() const
{
    return m_family == Family::Vantorix3 ? kVantorix3Slots.pumpBase : kVantorix4Slots.pumpBase;
}

bool CPump611FormView::UpdateFromDevice(bool full)
{
    // A partial update of a loaded page reports success without reading, so edits not yet saved
    // stay. Before the first read, even a partial update goes through to the base class.
    if (!full && m_loaded)
        return true;
    return CCurrentPumpFormView::UpdateFromDevice(full);
}

BusCode CPump611FormView::readAll(Read& r)
{
    CQorDevice* d = device();
    if (d == nullptr)
        return BusCode::NoLink;
    // Nothing can be read without the group's offset, so its absence ends the read before the
    // first device access.
    const auto g0 = groupOffset(group());
    if (!g0)
        return BusCode::NotAvailable;
    const std::uint16_t G = *g0;
    // Reads one slot of the group and reports the result through `code`. The value passes through
    // a signed 64-bit integer, so -1 turns into 0xFFFFFFFF, of which the lines below keep only the
    // low bits.
    const auto value = [&](int slot, BusCode& code) -> std::uint32_t {
        const auto v = d->readValue(at(static_cast<std::uint16_t>(G + slot)));
        code = v.code;
        return v ? static_cast<std::uint32_t>(static_cast<std::int64_t>(v.value)) : 0;
    };
    BusCode code = BusCode::Ok;
// Declares `var` in the scope where it stands and leaves readAll on an error. It expands to two
// statements, so it cannot be the body of an if without braces, and a name can be used once per
// scope.
#define READ(var, slot)                                                                                      \
    const std::uint32_t var = value(slot, code);                                                             \
    if (code != BusCode::Ok)                                                                                 \
        return code;

    CCurrentPumpGroupParaSet standard;
    r.pumps = m_pumps;
    if (m_family == Family::Vantorix3) {
        const GroupSlots& s = kVantorix3Slots;
        READ(word, s.word)
        READ(nightStart, s.nightStart)
        READ(nightEnd, s.nightEnd)
        READ(minDuration, s.minDuration)
        READ(maxDuration, s.maxDuration)
        READ(waveForm, s.waveForm)
        READ(minWave, s.minWave)
        READ(maxWave, s.maxWave)
        READ(random, s.random)
        standard.Word = static_cast<std::uint16_t>(word);
        // Bit 0x80 of the standard program's word is the group's night switch. It is shown in its
        // own check box and put back into the word by writePrograms.
        r.nightOn = (word & 0x80) != 0;
        r.nightStart = static_cast<std::uint16_t>(nightStart);
        r.nightEnd = static_cast<std::uint16_t>(nightEnd);
        standard.MinDuration = static_cast<std::uint16_t>(minDuration);
        standard.MaxDuration = static_cast<std::uint16_t>(maxDuration);
        standard.WaveForm = static_cast<std::uint8_t>(waveForm);
        // Wave durations are stored in hundredths of a second in the low 16 bits: 250 becomes 2.5.
        standard.MinWaveDuration = (minWave & 0xFFFF) / 100.0;
        standard.MaxWaveDuration = (maxWave & 0xFFFF) / 100.0;
        standard.RandomReduction = static_cast<std::uint8_t>(random);
        r.programs.push_back(standard);
    } else {
        const GroupSlots& s = kVantorix4Slots;
        READ(nightStart, s.nightStart)
        READ(nightEnd, s.nightEnd)
        READ(word, s.word)
        READ(minDuration, s.minDuration)
        READ(maxDuration, s.maxDuration)
        READ(wave, s.waveForm)
        READ(minWave, s.minWave)
        READ(maxWave, s.maxWave)
        READ(random, s.random)
        r.nightStart = static_cast<std::uint16_t>(nightStart);
        r.nightEnd = static_cast<std::uint16_t>(nightEnd);
        standard.Word = static_cast<std::uint16_t>(word);
        r.nightOn = (word & 0x80) != 0;
        standard.MinDuration = static_cast<std::uint16_t>(minDuration);
        standard.MaxDuration = static_cast<std::uint16_t>(maxDuration);
        // Two settings share the value: 0x0302 means wave form 2 and wave pattern 3. The random
        // value is split in the same way, with the inverse intensity in its high byte.
        standard.WaveForm = static_cast<std::uint8_t>(wave & 0xFF);
        standard.WavePattern = static_cast<std::uint8_t>((wave >> 8) & 0xFF);
        standard.MinWaveDuration = (minWave & 0xFFFF) / 100.0;
        standard.MaxWaveDuration = (maxWave & 0xFFFF) / 100.0;
        standard.RandomReduction = static_cast<std::uint8_t>(random & 0xFF);
        standard.WaveIntensityInverse = static_cast<std::uint8_t>((random >> 8) & 0xFF);
        const int g = group();
        // A failed text read ends the whole read just as a failed number does, since a program
        // without its text would be written back with an empty one.
        if (m_programDescriptions) {
            const auto text = d->readText(at(static_cast<std::uint16_t>(kProgramTexts + 13 * g)));
            if (!text)
                return text.code;
            standard.Description = text.value;
        }
        r.programs.push_back(standard);
        if (m_newerFunctions) {
            // Bits 8 to 11 of the standard word hold the number of additional programs: 0x0380
            // means three, with the night switch on. The limit leaves room for the standard
            // program, which counts towards kMaxPrograms.
            const int count = std::min<int>((standard.Word >> 8) & 0x0F, pumpprograms::kMaxPrograms - 1);
            for (int k = 0; k < count; ++k) {
                const int base = kProgramStride * k;
                CCurrentPumpGroupParaSet p;
                READ(start, base + kProgramStart)
                READ(end, base + kProgramEnd)
                READ(details, base + kProgramActivation)
                READ(programWord, base + kProgramWord)
                READ(pMinDuration, base + kProgramMinDuration)
                READ(pMaxDuration, base + kProgramMaxDuration)
                READ(pWave, base + kProgramWaveForm)
                READ(pMinWave, base + kProgramMinWave)
                READ(pMaxWave, base + kProgramMaxWave)
                READ(pRandom, base + kProgramRandom)
                p.Start = static_cast<std::uint16_t>(start);
                p.End = static_cast<std::uint16_t>(end);
                p.ActivationDetails = static_cast<std::uint16_t>(details);
                p.Word = static_cast<std::uint16_t>(programWord);
                p.MinDuration = static_cast<std::uint16_t>(pMinDuration);
                p.MaxDuration = static_cast<std::uint16_t>(pMaxDuration);
                p.WaveForm = static_cast<std::uint8_t>(pWave & 0xFF);
                p.WavePattern = static_cast<std::uint8_t>((pWave >> 8) & 0xFF);
                p.MinWaveDuration = (pMinWave & 0xFFFF) / 100.0;
                p.MaxWaveDuration = (pMaxWave & 0xFFFF) / 100.0;
                p.RandomReduction = static_cast<std::uint8_t>(pRandom & 0xFF);
                p.WaveIntensityInverse = static_cast<std::uint8_t>((pRandom >> 8) & 0xFF);
                if (m_programDescriptions) {
                    // Text 0 of the group belongs to the standard program, hence the 1 + k;
                    // writeProgramText reaches the same place with the program's row.
                    const auto text =
                        d->readText(at(static_cast<std::uint16_t>(kProgramTexts + 13 * g + 1 + k)));
                    if (!text)
                        return text.code;
                    p.Description = text.value;
                }
                r.programs.push_back(p);
            }
        }
    }
#undef READ
    const int maskSlot = m_family == Family::Vantorix3 ? kVantorix3Slots.mask : kVantorix4Slots.mask;
    // The masks of all groups are read, not just this group's, because the list of other pumps
    // shows where each of them belongs.
    code = r.pumps.readMasks(
        *d,
        [this](int g, int slot) -> std::optional<std::uint16_t> {
            const auto off = groupOffset(g);
            if (!off)
                return std::nullopt;
            return static_cast<std::uint16_t>(*off + slot);
        },
        maskSlot);
    if (code != BusCode::Ok)
        return code;
    // Only this group's text is read, and only where the firmware offers device names; otherwise
    // r.deviceDescription stays empty and the page does not use it.
    if (m_deviceNames) {
        const int g = group();
        const auto text =
            d->readText(at(static_cast<std::uint16_t>(g < 4 ? kGroupTexts + g : kLaterGroupTexts + g)));
        if (!text)
            return text.code;
        r.deviceDescription = text.value;
    }
    // The pumps outside the group are read too, so a pump that joins it later already has its
    // settings here.
    for (int n = 0; n < r.pumps.pumpCount(); ++n) {
        code = r.pumps.readPump(*d, n, pumpBase(), m_deviceNames ? kPumpTexts : -1);
        if (code != BusCode::Ok)
            return code;
    }
    return BusCode::Ok;
}

bool CPump611FormView::WriteToDevice()
{
    CQorDevice* d = device();
    // Before the first successful read the page holds no values of the device, so nothing of it is
    // put into the description list.
    if (d == nullptr || !m_loaded)
        return CCurrentPumpFormView::WriteToDevice();
    // The program's own group description goes to the device's list.
    QStringList& groups = d->descriptions(model::DescriptionKind::CurrentPumpGroups);
    // Saving group 2 with a list of one entry appends two empty ones, so that index 2 exists for
    // the assignment below.
    while (groups.size() <= group())
        groups.append(QString());
    groups[group()] = m_description->text();
    // writePrograms takes the first program without a check, so there has to be one.
    if (m_programs.empty())
        m_programs.emplace_back();
    // Noted before the write, because a completed save makes the page unmodified and the flag can
    // no longer be asked.
    const bool wroteAssignments = form().isFlagged(m_assignmentsChanged);
    if (!CCurrentPumpFormView::WriteToDevice())
        return false;
    // The write starts from the masks the device holds at that moment, so afterwards the lists can
    // differ from what the page showed, for example after a save on another group's page.
    if (wroteAssignments) {
        CUpdate guard(m_updating);
        refillPumpLists();
    }
    // Only after a successful write do the other pages have something new to read.
    refreshOtherPumpPages(*this);
    return true;
}

// Writes one end of the night period: `which` 0 is the start, any other value the end. The value
// is the minute of the day, so 22:00 is written as 1320.
BusCode CPump611FormView::writeNight(int which, const widgets::MinuteOfDayEdit* edit)
{
    const auto G = groupOffset(group());
    if (!G)
        return BusCode::NotAvailable;
    const GroupSlots& s = m_family == Family::Vantorix3 ? kVantorix3Slots : kVantorix4Slots;
    const int slot = which == 0 ? s.nightStart : s.nightEnd;
    return device()->write(at(static_cast<std::uint16_t>(*G + slot)), edit->minuteOfDay());
}

BusCode CPump611FormView::writePrograms()
{
    CQorDevice* d = device();
    const auto G0 = groupOffset(group());
    if (!G0)
        return BusCode::NotAvailable;
    const std::uint16_t G = *G0;
    const auto put = [&](int slot, std::uint32_t v) {
        return d->write(at(static_cast<std::uint16_t>(G + slot)), v);
    };
    // A reference, so the bits set below stay in m_programs and the page holds the same word that
    // is written.
    CCurrentPumpGroupParaSet& standard = m_programs.front();
    // Replaces bit 0x80 alone and keeps the rest of the word: 0x0312 with the switch on becomes
    // 0x0392.
    standard.Word =
        static_cast<std::uint16_t>((standard.Word & ~0x80) | (m_nightActive->isChecked() ? 0x80 : 0));
    if (m_newerFunctions) {
        // The standard program is not counted: four rows give 3 and put 0x0300 into the word.
        // readAll takes its number of additional programs from these bits.
        const int more = static_cast<int>(m_programs.size()) - 1;
        standard.Word = static_cast<std::uint16_t>((standard.Word & ~0x0F00) | ((more & 0x0F) << 8));
    }
    // The two families differ only in how the values are packed, so each fills this list and one
    // loop writes it.
    std::vector<std::pair<int, std::uint32_t>> writes;
    if (m_family == Family::Vantorix3) {
        const GroupSlots& s = kVantorix3Slots;
        writes = {{s.word, standard.Word},
                  {s.minDuration, standard.MinDuration},
                  {s.maxDuration, standard.MaxDuration},
                  {s.waveForm, standard.WaveForm},
                  {s.minWave, hundredths(standard.MinWaveDuration)},
                  {s.maxWave, hundredths(standard.MaxWaveDuration)},
                  {s.random, standard.RandomReduction}};
    } else {
        const GroupSlots& s = kVantorix4Slots;
        writes = {{s.word, standard.Word},
                  {s.minDuration, standard.MinDuration},
                  {s.maxDuration, standard.MaxDuration},
                  {s.waveForm, standard.WavePattern * 256U + standard.WaveForm},
                  {s.minWave, hundredths(standard.MinWaveDuration)},
                  {s.maxWave, hundredths(standard.MaxWaveDuration)},
                  {s.random, standard.WaveIntensityInverse * 256U + standard.RandomReduction}};
    }
    // The first error ends the step. Values already written stay on the device, and the error code
    // goes back to the save.
    for (const auto& [slot, v] : writes) {
        const BusCode code = put(slot, v);
        if (code != BusCode::Ok)
            return code;
    }
    // What follows exists only for Vantorix4: the texts and the additional programs.
    if (m_family != Family::Vantorix4)
        return BusCode::Ok;
    if (m_programDescriptions) {
        const BusCode code = writeProgramText(0, standard.Description);
        if (code != BusCode::Ok)
            return code;
    }
    if (!m_newerFunctions)
        return BusCode::Ok;
    // Only the rows held here are written. After a deletion the last program's old values remain
    // in the device, but the smaller number in the standard word keeps readAll from picking them
    // up.
    for (std::size_t row = 1; row < m_programs.size(); ++row) {
        const CCurrentPumpGroupParaSet& p = m_programs[row];
        const int k = static_cast<int>(row) - 1;
        const int base = kProgramStride * k;
        // These slots have to match those read in readAll one for one, including the packed bytes:
        // pattern 3 and form 2 are written as 3 * 256 + 2 = 770.
        const std::pair<int, std::uint32_t> program[] = {
            {kProgramStart, p.Start},
            {kProgramEnd, p.End},
            {kProgramActivation, p.ActivationDetails},
            {kProgramWord, p.Word},
            {kProgramMinDuration, p.MinDuration},
            {kProgramMaxDuration, p.MaxDuration},
            {kProgramWaveForm, p.WavePattern * 256U + p.WaveForm},
            {kProgramMinWave, hundredths(p.MinWaveDuration)},
            {kProgramMaxWave, hundredths(p.MaxWaveDuration)},
            {kProgramRandom, p.WaveIntensityInverse * 256U + p.RandomReduction}};
        for (const auto& [slot, v] : program) {
            const BusCode code = put(base + slot, v);
            if (code != BusCode::Ok)
                return code;
        }
        if (m_programDescriptions) {
            const BusCode code = writeProgramText(static_cast<int>(row), p.Description);
            if (code != BusCode::Ok)
                return code;
        }
    }
    return BusCode::Ok;
}

// Row 0 is the standard program and row 1 + k the additional program k, so row 2 of group 1 goes
// to 18264 + 13 + 2 = 18279.
BusCode CPump611FormView::writeProgramText(int row, const QString& text)
{
    // Every program's description goes with it, changed or not.
    return device()->writeText(at(static_cast<std::uint16_t>(kProgramTexts + 13 * group() + row)), text);
}

BusCode CPump611FormView::writeAssignments()
{
    const int maskSlot = m_family == Family::Vantorix3 ? kVantorix3Slots.mask : kVantorix4Slots.mask;
    // No single group is named, so every group's mask is written. This is needed because a pump
    // assigned here leaves its former group, whose mask changes as well.
    return m_pumps.writeMasks(
        *device(),
        [this](int g, int slot) -> std::optional<std::uint16_t> {
            // An undescribed group yields nothing instead of a number built from a missing offset,
            // which would point at some other parameter.
            const auto off = groupOffset(g);
            if (!off)
                return std::nullopt;
            return static_cast<std::uint16_t>(*off + slot);
        },
        maskSlot);
}

BusCode CPump611FormView::writeDeviceDescription()
{
    if (!m_deviceNames)
        return BusCode::Ok;
    const int g = group();
    // The same choice of address as in readAll: group 2 uses 18254, group 5 uses 18343.
    return device()->writeText(at(static_cast<std::uint16_t>(g < 4 ? kGroupTexts + g : kLaterGroupTexts + g)),
                               m_deviceDescription->text());
}

BusCode CPump611FormView::writePumps()
{
    // The base of -1 stands for a controller without device names, as in readPump.
    return m_pumps.writeChangedPumps(*device(), pumpBase(), m_deviceNames ? kPumpTexts : -1);
}

int CPump611FormView::selectedProgram() const
{
    return m_programList->selectedRow();
}

// Derives the enabled state of every button from the selections, the number of programs and the
// firmware. It changes no data, so it can be called after any step.
void CPump611FormView::ShowValues()
{
    const bool groupRow = !m_groupPumps->selectionModel()->selectedRows().isEmpty();
    m_editPump->setEnabled(groupRow);
    m_remove->setEnabled(groupRow);
    m_assign->setEnabled(!m_otherPumps->selectionModel()->selectedRows().isEmpty());
    m_deviceDescription->setEnabled(m_deviceNames);
    const int s = selectedProgram();
    const int c = static_cast<int>(m_programs.size());
    // Does not check the row; the conditions below test the range first and rely on && stopping
    // there.
    const auto timed = [this](int row) {
        return m_programs[static_cast<std::size_t>(row)].isTimeControlled();
    };
    // The standard program can be edited on any firmware, while adding, copying and deleting need
    // the newer functions.
    m_editProgram->setEnabled(s >= 0 && s < c);
    m_deleteProgram->setEnabled(m_newerFunctions && s > 0 && s < c);
    m_newProgram->setEnabled(m_newerFunctions && c < pumpprograms::kMaxPrograms);
    m_copyProgram->setEnabled(m_newerFunctions && c < pumpprograms::kMaxPrograms && s >= 0 && s < c);
    // Row 0 is fixed, so row 1 cannot rise. With four programs, none of them timed, rows 2 and 3
    // can be raised and rows 1 and 2 lowered; a time-controlled program on either side blocks the
    // exchange.
    m_raise->setEnabled(s >= 2 && s < c && !timed(s) && !timed(s - 1));
    m_lower->setEnabled(s >= 1 && s < c - 1 && !timed(s) && !timed(s + 1));
}

void CPump611FormView::FillProgramList()
{
    // The selection is kept by row number, not by program. After a deletion the same row therefore
    // shows the next program, and nothing is selected if the row is gone.
    const int selected = m_programList->selectedRow();
    m_programList->removeAllRows();
    for (std::size_t r = 0; r < m_programs.size(); ++r) {
        const CCurrentPumpGroupParaSet& p = m_programs[r];
        // The first column describes when a program applies; the standard program has no
        // activation of its own. The column numbers below follow the order in buildControls.
        const int row =
            m_programList->appendRow(r == 0 ? tr("Standard") : p.GetDescriptionText(), static_cast<int>(r));
        m_programList->setCell(row, 1, p.Description);
        m_programList->setCell(row, 2, GetFlowModeText(p.flowMode()));
        m_programList->setCell(row, 3, durationText(p.MinDuration));
        m_programList->setCell(row, 4, durationText(p.MaxDuration));
        m_programList->setCell(row, 5, devlink::FormatNumber(p.intensity(), 0, false) + QStringLiteral("%"));
        m_programList->setCell(row, 6, GetWavePatternText(p.WavePattern));
        m_programList->setCell(row, 7, GetWaveShapeText(p.WaveForm));
        m_programList->setCell(row, 8, devlink::FormatNumber(p.MinWaveDuration, 1, false));
        m_programList->setCell(row, 9, devlink::FormatNumber(p.MaxWaveDuration, 1, false));
        m_programList->setCell(row, 10,
                               devlink::FormatNumber(p.RandomReduction, 0, false) + QStringLiteral("%"));
        // The mark is hidden while the page has unsaved changes, because m_activeRow counts the
        // device's programs and the rows here may already be others.
        m_programList->setStateImage(row, (static_cast<int>(r) == m_activeRow && !isModified()) ? 1 : 0);
    }
    if (selected >= 0 && selected < m_programList->rowCount())
        m_programList->selectRow(selected);
}

void CPump611FormView::FillChart()
{
    using namespace widgets;
    m_chart->runs.clear();
    m_chart->flags |= chartflag::Closed | chartflag::FixedLayout;
    m_chart->baseFontHeight = 13.0;
    m_chart->xMin = 0;
    // The axis covers a day in minutes, and 12 divisions give a line every two hours.
    m_chart->xMax = 1440;
    m_chart->xDivisions = 12;
    m_chart->xLabel = AxisLabel::MinuteOfDay;
    m_chart->yMin = 0;
    m_chart->yMax = 1;
    m_chart->yDivisions = 5;
    m_chart->yLabel = AxisLabel::Percent;
    // Runs from the last program to the first, so the standard program, whose bar spans the whole
    // day, is added last.
    for (int r = static_cast<int>(m_programs.size()) - 1; r >= 0; --r) {
        const CCurrentPumpGroupParaSet& p = m_programs[static_cast<std::size_t>(r)];
        const double height = p.intensity() / 100.0;
        CChartPrintDataRun run;
        // A run's position is not the program's row. With programs 0 to 3, of which row 2 is not
        // timed, the runs hold rows 3, 1 and 0; the double click and OnChartChanged find the
        // program through this value.
        run.userValue = r;
        run.penWidth = 2;
        if (r == 0) {
            run.colour = QColor(0, 255, 0);
            run.flags = p.flowMode() == 8 ? 0xCD : 0xDD;
            CChartPrint::AddBar(run, 0, 0, 1439, height, p.Description);
        } else if (p.isTimeControlled()) {
            const int mode = p.flowMode();
            // Mode 0 is drawn grey, mode 8 red and every other mode blue; the standard program is
            // always green.
            run.colour =
                mode == 0 ? QColor(127, 127, 127) : (mode == 8 ? QColor(255, 0, 0) : QColor(0, 0, 255));
            run.flags = mode == 8 ? 0xCF : 0xDF;
            CChartPrint::AddBar(run, p.Start, 0, p.End, height, p.Description);
        } else {
            // A program without times has no place on a time axis; it appears in the list only.
            continue;
        }
        m_chart->runs.push_back(std::move(run));
    }
    m_chart->update();
}

void CPump611FormView::SetModified(bool modified)
{
    CCurrentPumpFormView::SetModified(modified);
    // Unmodified after a read or a write: the programs hold what the device holds.
    if (!modified) {
        // These copies are what flagPrograms compares with. The night switch is kept apart because
        // the standard word takes its bit only when the programs are written.
        m_programsRead = m_programs;
        m_nightRead = m_nightActive->isChecked();
    }
}

void CPump611FormView::flagPrograms()
{
    if (isUpdating())
        return;
    // Written, and the page modified, while a program or the night switch
    // differs from what was read.
    form().setFlag(m_programsChanged,
                   m_programs != m_programsRead || m_nightActive->isChecked() != m_nightRead);
    // Called even when the flag was just cleared, so that a change taken back by hand also reaches
    // the page's modified state.
    ownControlChanged();
}

void CPump611FormView::markProgramsChanged()
{
    // The flag comes first: FillProgramList asks isModified() to decide whether the active mark is
    // shown.
    flagPrograms();
    FillProgramList();
    FillChart();
    ShowValues();
}

// The dialog changes `record` itself, so callers pass a copy and store it only after Ok.
int CPump611FormView::runEditor(CCurrentPumpGroupParaSet& record, bool showActivation, bool showDelete,
                                const QString& caption)
{
    CEditCurrentPumpGroupParaSet editor(this, record, showActivation, m_newerFunctions, *device(), showDelete,
                                        caption);
    return editor.DoModal();
}

void CPump611FormView::NewProgram(int startMinute, int intensity)
{
    // Checked here as well as in ShowValues, since a double click on the chart does not go through
    // the button.
    if (device() == nullptr || static_cast<int>(m_programs.size()) >= pumpprograms::kMaxPrograms)
        return;
    CCurrentPumpGroupParaSet p = pumpprograms::newProgram(startMinute, intensity);
    if (runEditor(p, true, false, tr("Neues Programm bearbeiten")) != CEditCurrentPumpGroupParaSet::Ok)
        return;
    // The program joins the list only after Ok; it is put at the end and NormalisePrograms runs
    // before anything is drawn.
    m_programs.push_back(p);
    NormalisePrograms();
    markProgramsChanged();
}

void CPump611FormView::EditProgram(int row, bool asNew)
{
    // With nothing selected the row is negative and the call ends here, which lets the button and
    // the list's double click pass the selection unchecked.
    if (device() == nullptr || row < 0 || row >= static_cast<int>(m_programs.size()))
        return;
    // The limit applies to a copy only; an existing program can still be edited when the list is
    // full.
    if (asNew && static_cast<int>(m_programs.size()) >= pumpprograms::kMaxPrograms)
        return;
    // For a new program this copy is the template, and the original row stays untouched.
    CCurrentPumpGroupParaSet copy = m_programs[static_cast<std::size_t>(row)];
    QString caption;
    bool showActivation = true;
    bool showDelete = false;
    if (asNew) {
        caption = tr("Neues Programm bearbeiten");
    } else if (row == 0) {
        caption = tr("Standardprogramm bearbeiten");
        // The standard program is the one that applies without an activation, so those fields are
        // hidden. A copy made from it does show them, since it becomes an additional program.
        showActivation = false;
    } else {
        caption = tr("Programm bearbeiten");
        showDelete = true;
    }
    const int result = runEditor(copy, showActivation, showDelete, caption);
    if (result == CEditCurrentPumpGroupParaSet::Cancel)
        return;
    if (result == CEditCurrentPumpGroupParaSet::Ok) {
        // A copy is added at the end, an edited program goes back into its row. A result that is
        // neither Ok nor Cancel is treated as a request to delete.
        if (asNew)
            m_programs.push_back(copy);
        else
            m_programs[static_cast<std::size_t>(row)] = copy;
    } else if (row > 0) {
        m_programs.erase(m_programs.begin() + row);
    } else {
        return; // the standard program cannot be deleted
    }
    NormalisePrograms();
    markProgramsChanged();
}

void CPump611FormView::OnNewProgram()
{
    // Starts the editor with minute 0 and an intensity of 75; a double click on the chart takes
    // both from the mouse instead.
    NewProgram(0, 75);
}

void CPump611FormView::OnEditProgram()
{
    EditProgram(selectedProgram(), false);
}

void CPump611FormView::OnCopyProgram()
{
    EditProgram(selectedProgram(), true);
}

void CPump611FormView::OnDeleteProgram()
{
    const int s = selectedProgram();
    // Covers both no selection and the standard program in row 0, which has to stay.
    if (s <= 0 || s >= static_cast<int>(m_programs.size()))
        return;
    m_programs.erase(m_programs.begin() + s);
    markProgramsChanged();
}

void CPump611FormView::OnRaisePriority()
{
    // Row 1 cannot rise, because row 0 belongs to the standard program. When SwapPrograms refuses,
    // nothing is flagged or redrawn.
    const int s = selectedProgram();
    if (s < 2 || !SwapPrograms(s - 1, s))
        return;
    flagPrograms();
    FillProgramList();
    // Must follow FillProgramList, which selects the old row number again; this line lets the
    // selection follow the moved program. The chart needs no refill, as the button is enabled only
    // for programs without times, which it does not draw.
    m_programList->selectRow(s - 1);
    ShowValues();
}

void CPump611FormView::OnLowerPriority()
{
    const int s = selectedProgram();
    if (s < 1 || !SwapPrograms(s, s + 1))
        return;
    flagPrograms();
    FillProgramList();
    // The selection moves down with the program, so repeated clicks carry the same one further.
    m_programList->selectRow(s + 1);
    ShowValues();
}

void CPump611FormView::OnChartDoubleClick()
{
    const int run = m_chart->doubleClickedRun();
    if (run >= 0 && run < static_cast<int>(m_chart->runs.size()) && m_chart->doubleClickedBar() >= 0) {
        // The program's row comes from the run's userValue, as runs and rows are numbered
        // differently.
        EditProgram(m_chart->runs[static_cast<std::size_t>(run)].userValue, false);
        return;
    }
    if (!m_newerFunctions || static_cast<int>(m_programs.size()) >= pumpprograms::kMaxPrograms)
        return;
    const widgets::PlotArea plot = m_chart->plotArea();
    // An area without width or height would make the divisions below divide by zero.
    if (plot.width() <= 0 || plot.height() <= 0)
        return;
    const QPoint mouse = m_chart->lastMousePosition();
    // In a plot from x = 50 to x = 770 a click at 410 gives 360 * 1440 / 720 = 720, which is noon.
    // The limit of 1439 keeps the start within the day.
    const double minute =
        std::clamp((mouse.x() - plot.left) * 1440.0 / (plot.right - plot.left), 0.0, 1439.0);
    // Pixels count downwards, so the height is measured from the bottom: with top 0 and bottom 200
    // a click at y = 50 gives 75.
    const double intensity =
        std::clamp((plot.bottom - mouse.y()) * 100.0 / (plot.bottom - plot.top), 0.0, 100.0);
    NewProgram(static_cast<int>(minute), static_cast<int>(intensity));
}

void CPump611FormView::OnChartChanged(widgets::CChartPrint* chart)
{
    // Several charts may report here; only this page's own one concerns the programs.
    if (chart != m_chart)
        return;
    for (const widgets::CChartPrintDataRun& run : m_chart->runs) {
        // Points 1 and 2 are used below, so a run needs at least three; a run whose userValue
        // names no program is passed over.
        if (run.userValue < 0 || run.userValue >= static_cast<int>(m_programs.size()) || run.size() < 3)
            continue;
        pumpprograms::applyBar(m_programs[static_cast<std::size_t>(run.userValue)], run.points[1].x,
                               run.points[2].x, run.points[2].y);
    }
    // Only after the loop: markProgramsChanged refills the chart and clears the very runs the loop
    // walks through, and the rows in userValue hold only while the programs keep their order.
    NormalisePrograms();
    markProgramsChanged();
}

// Called by the base class after pumps were moved, and by WriteToDevice after a save. Both lists
// are filled, since a pump that leaves one appears in the other.
void CPump611FormView::refillPumpLists()
{
    m_pumps.fillOtherPumpList(*m_otherPumps, group());
    m_pumps.fillGroupPumpList(*m_groupPumps, group(), m_deviceNames);
}

// Does one small piece of work per call so that a tick stays short. With five pumps, steps 0 to 4
// each read one pump, 5 to 18 read nothing and 19 reads the running program.
void CPump611FormView::RefreshLiveStatus()
{
    CQorDevice* d = device();
    if (d == nullptr || d->bus() == nullptr)
        return;
    const int previous = m_liveCounter;
    if (++m_liveCounter >= kLiveCycle)
        m_liveCounter = 0;
    // True only when the counter has just gone from 18 to 19, so once per round. No pump row can
    // have that number, as a list holds at most 16 pumps.
    if (m_liveCounter != 0 && previous == kLiveCycle - 2 && m_newerFunctions) {
        const auto off = d->elementOffset(model::Block::CurrentPumpPrograms, group());
        if (off) {
            const auto v = d->readValue(at(static_cast<std::uint16_t>(*off + kLivePrograms)));
            if (!v)
                return;
            const int value = static_cast<int>(v.value);
            // The device counts the additional programs from 0, so value 2 marks row 3. A negative
            // value, or one beyond the list, marks the standard program in row 0.
            m_activeRow = value >= 0 && value + 1 < m_programList->rowCount() ? value + 1 : 0;
            for (int r = 0; r < m_programList->rowCount(); ++r)
                m_programList->setStateImage(r, r == m_activeRow && !isModified() ? 1 : 0);
        }
    }
    // Steps beyond the last pump have nothing to read.
    if (m_liveCounter >= m_groupPumps->rowCount())
        return;
    const int row = m_liveCounter;
    // The row's data is the pump's index; the row number itself is only its place within this
    // group.
    const int n = m_groupPumps->rowData(row).toInt();
    if (m_pumps.refreshLiveRow(*d, *m_groupPumps, row, 0) != BusCode::Ok)
        return;
    if (m_deviceNames) {
        const auto off = d->elementOffset(model::Block::CurrentPumpInfo, n);
        if (off) {
            const auto info = d->readBytes(at(static_cast<std::uint16_t>(*off + kPumpInfo)));
            if (!info)
                return;
            // A block shorter than 7 bytes is not evaluated, and the model found earlier is kept.
            if (info.value.size() >= 7)
                m_pumps.model(n) = static_cast<std::uint8_t>(info.value.at(0));
        }
        const QString name = GetFlowPumpModelName(m_pumps.model(n));
        // The number shown starts at 1: pump index 2 reads "3", followed by the model in brackets
        // when its type is known.
        m_groupPumps->setCell(row, 0,
                              QString::number(n + 1) +
                                  (name.isEmpty() ? QString() : QStringLiteral(" (") + name + ")"));
    }
}
