/*
 * Shows and edits one maintenance program: the sockets, 1-10V interfaces and LED channels it
 * affects, its duration, its names and its conduct on a power failure. OnInitialUpdate works out
 * the family and the firmware's features, which decide what is read, shown and written. readAll
 * collects the values in locals before the page takes them; edits then raise one flag per group,
 * and a write step for each group sends it. The running state is kept apart from this:
 * SwitchProgram starts and stops the program, RefreshStatus polls it, and OnViewDeactivated and
 * EndModes deal with a program started here that is still running.
 */
#include "controllers/maintenance/Maintenance505FormView.h"
#include "widgets/ClampingSpinBox.h"

#include "link/util/LedColours.h"
#include "link/util/MyString.h"
#include "model/QorDevice.h"
#include "platform/Prompt.h"
#include "shell/QorDeviceDoc.h"
#include "shell/Update.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/NumberText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

using devlink::BusCode;
using widgets::ColumnWidth;

namespace {

constexpr int kCommand = 44;
constexpr int kMaxDuration = 240;
constexpr int kDeviceTexts = 18144;
constexpr int kStatus = 10270; // remaining minutes; + 1 the active state
// Stands in a channel's brightness byte when the program leaves that channel alone. Being outside
// 0 to 100, it lets one byte hold both the tick and the value.
constexpr std::uint8_t kNotAffected = 255;

// Where a program's items lie: offsets from the program's set (C) or, where
// `absolute`, fixed numbers.
struct Layout
{
    // affected and states each begin a run of socketWords() parameters, and percent begins a run
    // of percentPairs(). On the Vantorix 3 the affected words take 790 to 793, the states 794 to
    // 797 and the percentages 800 to 815, directly before the duration at 816.
    int affected, states, interfaces, interfacesHigh, percent, duration;
    int power, minutes; // 0: none
    // Unlike the other items this is used as it stands, without the program's offset: the power
    // state belongs to the controller, not to one program.
    int powerState;     // the controller's power state, 0: none
    bool fixed;         // the Vazu's one program at fixed numbers
};
constexpr Layout kVantorix3{790, 794, 798, 799, 800, 816, 6200, 6201, 10621, false};
constexpr Layout kVantorix4{218, 222, 226, 227, 228, 244, 245, 246, 10616, false};
// setBase gives 0 for this family, so these numbers are final. The zeros say that there is no
// second interface word and no power item.
constexpr Layout kVazu{680, 681, 682, 0, 683, 685, 0, 0, 0, true};

// Going through 64 bits gives a reading above the int range, such as an unsigned 32-bit value, a
// defined conversion first; a double outside the range of int must not be converted to it
// directly.
int toInt(double v)
{
    return static_cast<int>(static_cast<std::int64_t>(v));
}

QString numbered(const QString& text, int n)
{
    devlink::CMyString s(text);
    s.SetTrailingNumber(n);
    return s;
}

} // namespace

struct CMaintenance505FormView::Numbers
{
    const Layout* layout;
};

CMaintenance505FormView::CMaintenance505FormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    // The controls must exist before they are handed to watchOwnControl below, and the flags
    // before the steps are tied to them.
    buildControls();
    form::CFormBinding& f = form();
    m_socketsChanged = f.newFlag();
    m_interfacesChanged = f.newFlag();
    m_lightBarsChanged = f.newFlag();
    m_durationChanged = f.newFlag();
    m_deviceDescriptionChanged = f.newFlag();
    m_powerChanged = f.newFlag();
    m_minutesChanged = f.newFlag();
    // The controls the page handles itself, each with its change flag.
    watchOwnControl(m_description);
    watchOwnControl(m_sockets, m_socketsChanged);
    watchOwnControl(m_interfaces, m_interfacesChanged);
    watchOwnControl(m_lightBars, m_lightBarsChanged);
    watchOwnControl(m_duration, m_durationChanged);
    watchOwnControl(m_deviceDescription, m_deviceDescriptionChanged);
    // The tick and the choice share one flag because writePowerItem packs both into the same word.
    watchOwnControl(m_powerFailure, m_powerChanged);
    watchOwnControl(m_powerReturn, m_powerChanged);
    watchOwnControl(m_minutes, m_minutesChanged);
    // One step reads everything, while the writes below are steps of their own, so that a change
    // to the sockets, say, does not send the light bars too.
    f.step([this] { return readAll(); }, {});
    // The program's own description goes to the device's list on every save.
    f.step({}, [this] {
         if (CQorDevice* d = device()) {
             // The list may be shorter than the program's index. With one name present and program
             // 2, two empty names are appended before the third is set.
             QStringList& names = d->descriptions(model::DescriptionKind::Maintenance);
             while (names.size() <= program())
                 names.append(QString());
             names[program()] = m_description->text();
         }
         return BusCode::Ok;
     }).always();
    f.step({}, [this] { return writeSockets(); }).flaggedBy(m_socketsChanged);
    f.step({}, [this] { return writeInterfaces(); }).flaggedBy(m_interfacesChanged);
    f.step({}, [this] { return writeLightBars(); }).flaggedBy(m_lightBarsChanged);
    f.step({}, [this] {
         const Layout& l =
             m_family == Family::Vantorix3 ? kVantorix3 : (m_family == Family::Vazu ? kVazu : kVantorix4);
         const auto c = setBase();
         if (!c)
             return BusCode::NotAvailable;
         return device()->write(model::Parameter::device(static_cast<std::uint16_t>(*c + l.duration)),
                                std::clamp(m_duration->value(), 0, kMaxDuration));
     }).flaggedBy(m_durationChanged);
    f.step({}, [this] {
         // This family has no such text in the device; readAll leaves it out in the same way.
         if (m_family == Family::Vazu)
             return BusCode::Ok;
         const QString text = m_deviceDescription->text();
         const BusCode code = device()->writeText(
             model::Parameter::device(static_cast<std::uint16_t>(kDeviceTexts + program())), text);
         // Updated only after a successful write, so it keeps the earlier text if the device
         // refused the new one.
         if (code == BusCode::Ok)
             m_deviceHolds = text;
         return code;
     }).flaggedBy(m_deviceDescriptionChanged);
    // The settings word and the minutes have a change each: one goes without the other.
    f.step({}, [this] { return writePowerItem(false); }).flaggedBy(m_powerChanged);
    f.step({}, [this] { return writePowerItem(true); }).flaggedBy(m_minutesChanged);
}

// Creates the controls and connects them. Edits in the three grids go straight into the member
// arrays, which the write methods send; duration, minutes, texts and the power choices stay in
// their widgets and are read from there on saving.
void CMaintenance505FormView::buildControls()
{
    auto* page = new QHBoxLayout(formWidget());
    auto* left = new QVBoxLayout;
    const auto grid = [](const char* name) {
        auto* g = new widgets::CGridListCtrlEx;
        g->setObjectName(QLatin1String(name));
        // The box in front of a row says whether the program affects that item; the second column
        // holds the value for it.
        g->setCheckBoxes(true);
        g->setEmptyText(tr("Keine Einträge vorhanden"));
        g->setMinimumHeight(150);
        return g;
    };
    m_sockets = grid("sockets");
    m_sockets->addColumn({tr("Betroffene Steckdosen"), ColumnWidth::percent(45)});
    m_sockets->addColumn(
        {tr("Zustand"), ColumnWidth::percent(45), widgets::ChoiceEditor{{{tr("aus"), 0}, {tr("ein"), 1}}}});
    m_interfaces = grid("interfaces");
    m_interfaces->addColumn({tr("Betroffene 1-10V-Schn. "), ColumnWidth::percent(45)});
    m_interfaces->addColumn({tr("Prozent"), ColumnWidth::percent(45), widgets::TextEditor{3, true}});
    m_lightBars = grid("lightBars");
    m_lightBars->addColumn({tr("LED-Farbkanal"), ColumnWidth::percent(45)});
    m_lightBars->addColumn({tr("Helligkeit"), ColumnWidth::percent(45), widgets::TextEditor{3, true}});
    left->addWidget(m_sockets);
    left->addWidget(m_interfaces);
    left->addWidget(m_lightBars);
    page->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    auto* names = new QGroupBox(tr("Beschreibung"));
    auto* namesForm = new QFormLayout(names);
    m_description = new QLineEdit;
    m_deviceDescription = new QLineEdit;
    m_deviceDescription->setMaxLength(16);
    m_deviceDescriptionLabel = new QLabel(tr("in Vantorix"));
    namesForm->addRow(tr("in Nerevo"), m_description);
    namesForm->addRow(m_deviceDescriptionLabel, m_deviceDescription);
    right->addWidget(names);

    auto* run = new QGroupBox(tr("Wartung"));
    auto* runForm = new QFormLayout(run);
    runForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_duration = new CClampingSpinBox;
    m_duration->setRange(0, kMaxDuration);
    m_duration->setSuffix(tr(" min"));
    runForm->addRow(tr("Max. Dauer"), m_duration);
    m_active = new QCheckBox(tr("Wartung aktiv"));
    runForm->addRow(m_active);
    m_remaining = new QLineEdit;
    m_remaining->setReadOnly(true);
    m_remaining->setMaximumWidth(80);
    auto* remainingRow = new QHBoxLayout;
    remainingRow->addWidget(m_remaining);
    remainingRow->addWidget(new QLabel(tr("min")));
    remainingRow->addStretch();
    runForm->addRow(tr("verbleib. Zeit"), remainingRow);
    right->addWidget(run);

    auto* power = new QGroupBox(tr("Stromausfall"));
    auto* powerLayout = new QVBoxLayout(power);
    m_powerFailure = new QCheckBox(tr("Dieses Wartungsprogramm bei Stromausfall aktivieren"));
    powerLayout->addWidget(m_powerFailure);
    m_powerReturn = new QButtonGroup(this);
    const QString choices[] = {tr("sofort deaktivieren"), tr("nicht automatisch deaktivieren, nur manuell"),
                               tr("nach bestimmter Zeit oder manuell deaktivieren")};
    // The ids 0, 1 and 2 are the behaviours that readAll selects by and writePowerItem encodes, so
    // the order of the choices must not change by itself.
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(choices[i]);
        m_powerReturn->addButton(r, i);
        powerLayout->addWidget(r);
    }
    m_minutes = new CClampingSpinBox;
    m_minutes->setRange(0, 65535);
    m_minutes->setSuffix(tr(" min"));
    powerLayout->addWidget(m_minutes, 0, Qt::AlignLeft);
    auto* state = new QHBoxLayout;
    m_powerOk = new QRadioButton(tr("OK"));
    m_powerFailed = new QRadioButton(tr("Ausfall"));
    // The page shows the controller's power state; the user does not set it.
    for (QRadioButton* r : {m_powerOk, m_powerFailed}) {
        r->setAttribute(Qt::WA_TransparentForMouseEvents);
        r->setFocusPolicy(Qt::NoFocus);
        state->addWidget(r);
    }
    auto* stateGroup = new QButtonGroup(this);
    stateGroup->addButton(m_powerOk);
    stateGroup->addButton(m_powerFailed);
    state->addStretch();
    powerLayout->addLayout(state);
    m_systemLink = new QLabel(tr("Aktivieren Sie Überw. Stromausfall in <a href=\"system\">System</a>"));
    powerLayout->addWidget(m_systemLink);
    right->addWidget(power);
    right->addStretch();
    page->addLayout(right, 1);

    m_duration->setObjectName(QStringLiteral("duration"));
    m_active->setObjectName(QStringLiteral("active"));
    m_remaining->setObjectName(QStringLiteral("remaining"));

    connect(m_sockets, &widgets::CGridListCtrlEx::checkToggled, this, [this](int row, bool on) {
        const int i = m_sockets->rowData(row).toInt();
        // Sixteen sockets share a word: socket index 20 is bit 4 of word 1. The index comes from
        // the row data, not from the row's position.
        auto& w = m_affected[static_cast<std::size_t>(i / 16)];
        w = static_cast<std::uint16_t>(on ? w | (1U << (i % 16)) : w & ~(1U << (i % 16)));
        flag(m_socketsChanged);
    });
    connect(m_sockets, &widgets::CGridListCtrlEx::cellEdited, this, [this](int row, int column) {
        if (column != 1)
            return;
        const int i = m_sockets->rowData(row).toInt();
        // The on/off state lies in words separate from the tick, so a state chosen for an unticked
        // socket is kept and written as well.
        auto& w = m_states[static_cast<std::size_t>(i / 16)];
        const bool on = m_sockets->cellValue(row, 1).toInt() == 1;
        w = static_cast<std::uint16_t>(on ? w | (1U << (i % 16)) : w & ~(1U << (i % 16)));
        flag(m_socketsChanged);
    });
    connect(m_interfaces, &widgets::CGridListCtrlEx::checkToggled, this, [this](int row, bool on) {
        const int j = m_interfaces->rowData(row).toInt();
        auto& w = m_interfacesAffected[static_cast<std::size_t>(j / 16)];
        w = static_cast<std::uint16_t>(on ? w | (1U << (j % 16)) : w & ~(1U << (j % 16)));
        flag(m_interfacesChanged);
    });
    connect(m_interfaces, &widgets::CGridListCtrlEx::cellEdited, this,
            [this](int row, int column) { onPercentEdited(m_interfaces, row, column); });
    connect(m_lightBars, &widgets::CGridListCtrlEx::checkToggled, this, [this](int row, bool on) {
        const int at = m_lightBars->rowData(row).toInt();
        // Row data below 20 belongs to the first set of light bars, from 20 on to the one on the
        // bus: 23 is channel 3 of m_busBars.
        QByteArray& bytes = at < 20 ? m_bars : m_busBars;
        const int index = at % 20;
        if (index < bytes.size()) {
            // Ticking stores the brightness the row shows at that moment, including a number typed
            // while it was unticked. Unticking overwrites the byte with 255, but the cell still
            // shows the number, so ticking again brings it back.
            const int shown = m_lightBars->cellValue(row, 1).toInt();
            bytes[index] = static_cast<char>(on ? std::clamp(shown, 0, 100) : kNotAffected);
        }
        flag(m_lightBarsChanged);
    });
    connect(m_lightBars, &widgets::CGridListCtrlEx::cellEdited, this,
            [this](int row, int column) { onPercentEdited(m_lightBars, row, column); });
    // valueChanged also fires when readAll sets the number; flag() ignores it then, because the
    // page is being updated.
    connect(m_duration, &QSpinBox::valueChanged, this, [this] { flag(m_durationChanged); });
    connect(m_duration, &QSpinBox::editingFinished, this,
            [this] { m_duration->setValue(std::clamp(m_duration->value(), 0, kMaxDuration)); });
    connect(m_description, &QLineEdit::textEdited, this, &CMaintenance505FormView::ownControlChanged);
    connect(m_deviceDescription, &QLineEdit::textEdited, this, [this] { flag(m_deviceDescriptionChanged); });
    // clicked, unlike toggled, is not emitted by setChecked, so filling the page from the device
    // raises no change here.
    connect(m_powerFailure, &QCheckBox::clicked, this, [this] { flag(m_powerChanged); });
    connect(m_powerReturn, &QButtonGroup::idClicked, this, [this] { flag(m_powerChanged); });
    connect(m_minutes, &QSpinBox::valueChanged, this, [this] { flag(m_minutesChanged); });
    // This has to be clicked and not toggled: RefreshStatus sets the box from the reported state,
    // and with toggled each such change would send a switch command back to the controller.
    connect(m_active, &QCheckBox::clicked, this, [this](bool on) { SwitchProgram(on); });
    connect(m_systemLink, &QLabel::linkActivated, this, [this] {
        if (document() == nullptr)
            return;
        if (m_family == Family::Vantorix3)
            document()->OpenPage(51, 0, tr("System"));
        else if (m_family == Family::Vantorix4)
            document()->OpenPage(280, 0, tr("System"));
    });
}

// Gate for the changes reported by the controls. While the page is being filled the signals come
// from the code and not from the user, and must not mark anything for saving.
void CMaintenance505FormView::flag(form::FlagId id)
{
    if (isUpdating())
        return;
    form().setFlag(id);
    ownControlChanged();
}

// Fixes the family and its features before the rows are created, since socketWords and
// interfaceCount depend on the family. The socket and interface rows are made only here; fillGrids
// later just updates them.
void CMaintenance505FormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                              const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    CUpdate guard(m_updating);
    CQorDevice* d = device();
    const model::Family family = d != nullptr ? d->family() : model::Family::None;
    const int fw = d != nullptr ? d->firmware : 0;
    m_family = family == model::Family::Vantorix3   ? Family::Vantorix3
               : family == model::Family::Vantorix4 ? Family::Vantorix4
               : family == model::Family::Vazu      ? Family::Vazu
                                                    : Family::Other;
    m_hasLightBars = (m_family == Family::Vantorix3 && fw >= 607) || m_family == Family::Vantorix4 ||
                     m_family == Family::Vazu;
    // The bound itself is excluded: a Vantorix 3 with firmware 635 has no light bars on the bus,
    // one with 636 has. On a Vantorix 4 they begin with 714.
    m_busLightBars =
        (m_family == Family::Vantorix3 && fw > 635) || (m_family == Family::Vantorix4 && fw > 713);
    // The power-failure settings come with the same firmware as the bus light bars. They are off
    // for the Vazu, which is why the zeros in its layout are not used as parameter numbers.
    m_powerFunctions = m_busLightBars;
    m_twentyChannels = (m_family == Family::Vazu && fw > 117) || (m_family == Family::Vantorix4 && fw > 738);

    m_sockets->removeAllRows();
    // Limited to the bits available, 16 per word: up to 64 sockets, or 16 on the Vazu. No row can
    // then point past the arrays.
    const int sockets = d != nullptr ? std::clamp(d->capacity.switchOutputs, 0, socketWords() * 16) : 0;
    for (int i = 0; i < sockets; ++i)
        m_sockets->appendRow(numbered(tr("Steckdose"), i + 1), i);
    m_interfaces->removeAllRows();
    for (int j = 0; j < interfaceCount(); ++j)
        m_interfaces->appendRow(numbered(tr("1-10V-Schnittstelle"), j + 1), j);
    fillGrids();
    ShowValues();
    m_updating = true; // until the first read ends
}

// Used for the row limit, for reading and for writing, so the three stay in step.
int CMaintenance505FormView::socketWords() const
{
    return m_family == Family::Vazu ? 1 : 4;
}

// The limit of 32 matches the two 16-bit words of ticks and the 32 percentage bytes; the Vazu has
// at most 4 interfaces. Without a device the count is 0.
int CMaintenance505FormView::interfaceCount() const
{
    CQorDevice* d = device();
    const int limit = m_family == Family::Vazu ? 4 : 32;
    return d != nullptr ? std::clamp(d->capacity.oneToTen, 0, limit) : 0;
}

// Five interfaces give 3 parameters, 32 give 16 and none gives 0.
int CMaintenance505FormView::percentPairs() const
{
    // Two interfaces a parameter; an odd count still needs its last one.
    return (interfaceCount() + 1) / 2;
}

// Gives the offset that is added to the layout's numbers to reach this program's items. No value
// means that there is no device or that the block does not offer the program; the read and write
// methods then report NotAvailable instead of addressing other parameters.
std::optional<int> CMaintenance505FormView::setBase() const
{
    if (m_family == Family::Vazu)
        return 0;
    CQorDevice* d = device();
    if (d == nullptr)
        return std::nullopt;
    const auto off = d->elementOffset(model::Block::Maintenance, program());
    return off ? std::optional<int>(*off) : std::nullopt;
}

// The counterpart of setBase for the live block, whose offsets are looked up separately. Only
// RefreshStatus uses it, and it skips the refresh if there is no value.
std::optional<int> CMaintenance505FormView::statusBase() const
{
    if (m_family == Family::Vazu)
        return 0;
    CQorDevice* d = device();
    if (d == nullptr)
        return std::nullopt;
    const auto off = d->elementOffset(model::Block::MaintenanceLive, program());
    return off ? std::optional<int>(*off) : std::nullopt;
}

// Reads item by item and returns the code of the first failure, leaving members and controls
// untouched until then. A family this page does not know is treated like a missing link.
BusCode CMaintenance505FormView::readAll()
{
    CQorDevice* d = device();
    if (d == nullptr || m_family == Family::Other)
        return BusCode::NoLink;
    const auto c0 = setBase();
    if (!c0)
        return BusCode::NotAvailable;
    const int c = *c0;
    const Layout& l =
        m_family == Family::Vantorix3 ? kVantorix3 : (m_family == Family::Vazu ? kVazu : kVantorix4);
    const int p = program();
    const auto number = [](int n) { return model::Parameter::device(static_cast<std::uint16_t>(n)); };
    // Stores the number only if the read succeeded and returns the code either way, so that a call
    // can be assigned and tested in one condition.
    const auto value = [&](int n, int& out) {
        const auto r = d->readValue(number(n));
        if (r)
            out = toInt(r.value);
        return r.code;
    };
    std::array<std::uint16_t, 4> affected{};
    std::array<std::uint16_t, 4> states{};
    std::array<std::uint16_t, 2> interfaces{};
    std::array<std::uint8_t, 32> percent{};
    int v = 0;
    BusCode code = BusCode::Ok;
    for (int j = 0; j < socketWords(); ++j) {
        if ((code = value(c + l.affected + j, v)) != BusCode::Ok)
            return code;
        affected[static_cast<std::size_t>(j)] = static_cast<std::uint16_t>(v);
        if ((code = value(c + l.states + j, v)) != BusCode::Ok)
            return code;
        states[static_cast<std::size_t>(j)] = static_cast<std::uint16_t>(v);
    }
    if ((code = value(c + l.interfaces, v)) != BusCode::Ok)
        return code;
    interfaces[0] = static_cast<std::uint16_t>(v);
    // Where the layout has no second word, interfaces[1] stays 0 and no read is made.
    if (l.interfacesHigh != 0) {
        if ((code = value(c + l.interfacesHigh, v)) != BusCode::Ok)
            return code;
        interfaces[1] = static_cast<std::uint16_t>(v);
    }
    for (int k = 0; k < percentPairs(); ++k) {
        if ((code = value(c + l.percent + k, v)) != BusCode::Ok)
            return code;
        // The even interface is in the high byte and the odd one in the low byte: 0x3264 means 50
        // percent for the first and 100 for the second.
        percent[static_cast<std::size_t>(2 * k)] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
        percent[static_cast<std::size_t>(2 * k + 1)] = static_cast<std::uint8_t>(v & 0xFF);
    }
    int duration = 0;
    if ((code = value(c + l.duration, duration)) != BusCode::Ok)
        return code;
    const int channels = m_twentyChannels ? 20 : 16;
    QByteArray bars;
    QByteArray busBars;
    // Appends at most the given number of bytes instead of replacing the array. The Vantorix 4
    // needs this, since its twenty channels come as 16 bytes from one parameter and 4 from
    // another.
    const auto block = [&](int n, int most, QByteArray& into) {
        const auto r = d->readBytes(number(n));
        if (r)
            into += r.value.left(most);
        return r.code;
    };
    if (m_hasLightBars) {
        // The numbering differs by family: the Vantorix 3 has one parameter per program, counted
        // from 4046, the Vantorix 4 adds the program's offset, and the Vazu has a single fixed
        // number. writeLightBars has to use the same numbers.
        if (m_family == Family::Vantorix3)
            code = block(4046 + p, channels, bars);
        else if (m_family == Family::Vantorix4) {
            code = block(c + 248, 16, bars);
            if (code == BusCode::Ok && m_twentyChannels)
                code = block(c + 4810, 4, bars);
        } else
            code = block(956, channels, bars);
        if (code != BusCode::Ok)
            return code;
    }
    if (m_busLightBars) {
        // Only the Vantorix 3 and 4 can have this feature, so the other branch is the Vantorix 4.
        // Its bus block lies at another place from firmware 724 on.
        if (m_family == Family::Vantorix3)
            code = block(4042 + p, channels, busBars);
        else
            code = block(c + (d->firmware >= 724 ? 4800 : 4484), channels, busBars);
        if (code != BusCode::Ok)
            return code;
    }
    int powerWord = 0;
    int minutes = 0;
    // Without the feature both numbers stay 0, and the page shows the tick cleared, the first
    // choice and 0 minutes.
    if (m_powerFunctions) {
        if ((code = value(c + l.power, powerWord)) != BusCode::Ok ||
            (code = value(c + l.minutes, minutes)) != BusCode::Ok)
            return code;
    }
    QString deviceText;
    if (m_family != Family::Vazu) {
        const auto text = d->readText(number(kDeviceTexts + p));
        if (!text)
            return text.code;
        deviceText = text.value;
    }

    // Everything was read: the page takes it.
    m_affected = affected;
    m_states = states;
    m_interfacesAffected = interfaces;
    m_percent = percent;
    m_bars = bars;
    m_busBars = busBars;
    m_deviceHolds = deviceText;
    // Setting the duration and the minutes below emits valueChanged; without the guard a mere read
    // would mark them as changed.
    CUpdate guard(m_updating);
    const QStringList& names = d->descriptions(model::DescriptionKind::Maintenance);
    if (p < names.size())
        m_description->setText(names.at(p));
    m_deviceDescription->setText(deviceText);
    m_duration->setValue(duration);
    m_powerFailure->setChecked((powerWord & 1) != 0);
    // Bit 0 is the tick and the top four bits are the behaviour: 0x2001 is ticked with choice 2. A
    // pattern other than 1 or 2 in the top bits selects choice 0.
    const int behaviour = (powerWord & 0xF000) == 0x1000 ? 1 : ((powerWord & 0xF000) == 0x2000 ? 2 : 0);
    if (QAbstractButton* b = m_powerReturn->button(behaviour))
        b->setChecked(true);
    m_minutes->setValue(minutes);
    fillGrids();
    return BusCode::Ok;
}

// Brings the grids in line with the member arrays. Socket and interface rows are updated in place,
// while the light-bar rows are rebuilt, because their number depends on how many bytes were read.
void CMaintenance505FormView::fillGrids()
{
    CUpdate guard(m_updating);
    for (int row = 0; row < m_sockets->rowCount(); ++row) {
        const int i = m_sockets->rowData(row).toInt();
        m_sockets->setChecked(row, ((m_affected[static_cast<std::size_t>(i / 16)] >> (i % 16)) & 1U) != 0);
        const bool on = ((m_states[static_cast<std::size_t>(i / 16)] >> (i % 16)) & 1U) != 0;
        m_sockets->setCell(row, 1, on ? tr("ein") : tr("aus"), on ? 1 : 0);
    }
    for (int row = 0; row < m_interfaces->rowCount(); ++row) {
        const int j = m_interfaces->rowData(row).toInt();
        m_interfaces->setChecked(
            row, ((m_interfacesAffected[static_cast<std::size_t>(j / 16)] >> (j % 16)) & 1U) != 0);
        const int value = m_percent[static_cast<std::size_t>(j)];
        m_interfaces->setCell(row, 1, QString::number(value) + QStringLiteral("%"), QString::number(value));
    }
    m_lightBars->removeAllRows();
    if (!m_hasLightBars)
        return;
    QStringList names;
    // The number of names follows the channel count of the firmware. addRows stops at the shorter
    // of names and bytes, so before the first read, with no bytes, there are no rows.
    devlink::FillLedColourList(names, 3, m_twentyChannels);
    const auto addRows = [&](const QByteArray& bytes, int first, const QString& suffix) {
        for (int k = 0; k < names.size() && k < bytes.size(); ++k) {
            // The cast matters: where char is signed, the byte 255 would otherwise become -1,
            // count as at most 100 and show the channel as affected.
            const int b = static_cast<std::uint8_t>(bytes.at(k));
            const int row = m_lightBars->appendRow(names.at(k) + suffix, first + k);
            m_lightBars->setChecked(row, b <= 100);
            const int shown = b <= 100 ? b : 0;
            m_lightBars->setCell(row, 1, QString::number(shown) + QStringLiteral("%"),
                                 QString::number(shown));
        }
    };
    addRows(m_bars, 0, QString());
    // The start value 20 keeps the row data of the two sets apart; the edit handlers split them
    // again with at < 20 and at % 20.
    if (m_busLightBars)
        addRows(m_busBars, 20, QStringLiteral(" - QSB"));
}

// Serves the interfaces and the light bars alike and tells them apart by the grid passed in. The
// number is limited to 0 to 100 and written back to the cell, so 150 shows as 100%.
void CMaintenance505FormView::onPercentEdited(widgets::CGridListCtrlEx* grid, int row, int column)
{
    if (column != 1 || isUpdating())
        return;
    const int at = grid->rowData(row).toInt();
    int old = 0;
    if (grid == m_interfaces)
        old = m_percent[static_cast<std::size_t>(at)];
    else if (const QByteArray& bytes = at < 20 ? m_bars : m_busBars; at % 20 < bytes.size())
        old = std::min(100, static_cast<int>(static_cast<std::uint8_t>(bytes.at(at % 20))));
    // A unit after the number is taken ("50 %"); text that is no number keeps the value.
    const int v =
        std::clamp(widgets::leadingWholeNumber(grid->cellValue(row, 1).toString()).value_or(old), 0, 100);
    {
        // The handler returns at once while updating, so setting the cell cannot lead back into
        // it. The block ends the guard before flag() is called below, which would otherwise ignore
        // the user's change.
        CUpdate guard(m_updating);
        grid->setCell(row, 1, QString::number(v) + QStringLiteral("%"), QString::number(v));
    }
    if (grid == m_interfaces) {
        m_percent[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(v);
        flag(m_interfacesChanged);
    } else {
        QByteArray& bytes = at < 20 ? m_bars : m_busBars;
        // An unticked row keeps its 255: any byte up to 100 counts as ticked, so storing the
        // number here would make the channel affected.
        if (at % 20 < bytes.size() && grid->isChecked(row))
            bytes[at % 20] = static_cast<char>(v);
        flag(m_lightBarsChanged);
    }
}

// Sends all words of both runs even if a single bit changed, each affected word followed by its
// states. Word 1 on a Vantorix 3 goes to the offset plus 791 and plus 795. The first failure ends
// the loop, with the earlier words already sent.
BusCode CMaintenance505FormView::writeSockets()
{
    const Layout& l =
        m_family == Family::Vantorix3 ? kVantorix3 : (m_family == Family::Vazu ? kVazu : kVantorix4);
    const auto c = setBase();
    if (!c)
        return BusCode::NotAvailable;
    for (int j = 0; j < socketWords(); ++j) {
        for (const auto& [slot, value] : {std::pair{l.affected + j, m_affected[static_cast<std::size_t>(j)]},
                                          std::pair{l.states + j, m_states[static_cast<std::size_t>(j)]}}) {
            const BusCode code =
                device()->write(model::Parameter::device(static_cast<std::uint16_t>(*c + slot)), value);
            if (code != BusCode::Ok)
                return code;
        }
    }
    return BusCode::Ok;
}

// Sends the ticks first, then the percentages in pairs, high byte first as readAll expects them:
// 50 and 100 become 50 * 256 + 100 = 12900. After a failure the conditions on code skip the
// remaining writes and the code is returned.
BusCode CMaintenance505FormView::writeInterfaces()
{
    const Layout& l =
        m_family == Family::Vantorix3 ? kVantorix3 : (m_family == Family::Vazu ? kVazu : kVantorix4);
    const auto c = setBase();
    if (!c)
        return BusCode::NotAvailable;
    const auto put = [this, &c](int slot, int value) {
        return device()->write(model::Parameter::device(static_cast<std::uint16_t>(*c + slot)), value);
    };
    BusCode code = put(l.interfaces, m_interfacesAffected[0]);
    if (code == BusCode::Ok && l.interfacesHigh != 0)
        code = put(l.interfacesHigh, m_interfacesAffected[1]);
    for (int k = 0; code == BusCode::Ok && k < percentPairs(); ++k)
        code = put(l.percent + k, m_percent[static_cast<std::size_t>(2 * k)] * 256 +
                                      m_percent[static_cast<std::size_t>(2 * k + 1)]);
    return code;
}

// Sends whole arrays, not single channels, to the parameters readAll took them from. Without light
// bars there is nothing to send, which counts as success.
BusCode CMaintenance505FormView::writeLightBars()
{
    if (!m_hasLightBars)
        return BusCode::Ok;
    CQorDevice* d = device();
    const auto c = setBase();
    if (!c)
        return BusCode::NotAvailable;
    const auto put = [d](int n, const QByteArray& bytes) {
        return d->writeBytes(model::Parameter::device(static_cast<std::uint16_t>(n)), bytes);
    };
    // Channels without a row keep what was read; the arrays are twenty bytes.
    const auto whole = [](QByteArray bytes) {
        // An array read with 16 channels is filled up with four zero bytes. This works on a copy,
        // so m_bars and m_busBars keep their length and the grid gets no extra rows.
        while (bytes.size() < 20)
            bytes.append(char(0));
        return bytes;
    };
    const int p = program();
    BusCode code = BusCode::Ok;
    if (m_family == Family::Vantorix3) {
        code = put(4046 + p, whole(m_bars));
        if (code == BusCode::Ok && m_busLightBars)
            code = put(4042 + p, whole(m_busBars));
    } else if (m_family == Family::Vantorix4) {
        // Splits the array the way readAll joined it: the first 16 bytes go here and, with twenty
        // channels, bytes 16 to 19 to the second parameter.
        code = put(*c + 248, whole(m_bars).left(16));
        if (code == BusCode::Ok && m_twentyChannels)
            code = put(*c + 4810, whole(m_bars).mid(16, 4));
        if (code == BusCode::Ok && m_busLightBars) {
            // The firmware test must match the one in readAll. The newer parameter gets as many
            // bytes as there are channels, the older one the full twenty.
            if (d->firmware >= 724)
                code = put(*c + 4800, whole(m_busBars).left(m_twentyChannels ? 20 : 16));
            else
                code = put(*c + 4484, whole(m_busBars));
        }
    } else {
        code = put(956, whole(m_bars));
    }
    return code;
}

// Writes either the minutes or the settings word, so that each can be saved alone. Only the
// Vantorix 3 and 4 get past the first test, which is why the layout is chosen between those two.
BusCode CMaintenance505FormView::writePowerItem(bool minutes)
{
    if (!m_powerFunctions)
        return BusCode::Ok;
    const Layout& l = m_family == Family::Vantorix3 ? kVantorix3 : kVantorix4;
    const auto c = setBase();
    if (!c)
        return BusCode::NotAvailable;
    int value = m_minutes->value();
    if (!minutes) {
        // With the tick set, the three choices give 0x0001, 0x1001 and 0x2001. If no button is
        // selected the id is -1, which is encoded like choice 0.
        const int behaviour = m_powerReturn->checkedId();
        value =
            (m_powerFailure->isChecked() ? 1 : 0) | (behaviour == 1 ? 0x1000 : (behaviour == 2 ? 0x2000 : 0));
    }
    return device()->write(
        model::Parameter::device(static_cast<std::uint16_t>(*c + (minutes ? l.minutes : l.power))), value);
}

// Depends only on the family and the features found in OnInitialUpdate, not on values read, so it
// can be called before the first read.
void CMaintenance505FormView::ShowValues()
{
    m_lightBars->setEnabled(m_hasLightBars);
    m_deviceDescription->setVisible(m_family != Family::Vazu);
    m_deviceDescriptionLabel->setVisible(m_family != Family::Vazu);
    for (QWidget* w : {static_cast<QWidget*>(m_powerFailure), static_cast<QWidget*>(m_minutes),
                       static_cast<QWidget*>(m_powerOk), static_cast<QWidget*>(m_powerFailed)})
        w->setEnabled(m_powerFunctions);
    for (QAbstractButton* b : m_powerReturn->buttons())
        b->setEnabled(m_powerFunctions);
}

// Sends the start or stop command for this program. For program 2 the word is 131072 + 256 + 1 =
// 131329 to start and 131073 to stop. On success the new state is assumed at once, without waiting
// for the next RefreshStatus.
void CMaintenance505FormView::SwitchProgram(bool on)
{
    if (device() == nullptr)
        return;
    const std::uint32_t word = static_cast<std::uint32_t>(program()) * 65536U + (on ? 256U : 0U) + 1U;
    if (const BusCode code = device()->write(model::Parameter::genericId(kCommand), word);
        code != BusCode::Ok) {
        TellRefused(code);
        // The controller did not take it: the box shows what it last reported.
        CUpdate guard(m_updating);
        m_active->setChecked(m_isActive);
        return;
    }
    // Only a program started here is stopped when the page goes; one stopped
    // here and started again by the controller is the controller's.
    m_startedHere = on;
    m_isActive = on;
}

// Makes its reads before it shows anything, so one that fails leaves the previous display whole
// instead of mixing old and new values. The settings and their change flags are not touched.
void CMaintenance505FormView::RefreshStatus()
{
    CQorDevice* d = device();
    const auto c = statusBase();
    if (d == nullptr || d->bus() == nullptr || !c)
        return;
    const auto remaining = d->readValue(model::Parameter::device(static_cast<std::uint16_t>(*c + kStatus)));
    if (!remaining)
        return;
    const auto active = d->readValue(model::Parameter::device(static_cast<std::uint16_t>(*c + kStatus + 1)));
    if (!active)
        return;
    std::optional<bool> failure;
    const Layout& l = m_family == Family::Vantorix3 ? kVantorix3 : kVantorix4;
    // The layout chosen above does not fit the Vazu, but m_powerFunctions is off there, so its
    // power state is not consulted.
    if (m_powerFunctions && l.powerState != 0) {
        const auto power = d->readValue(model::Parameter::device(static_cast<std::uint16_t>(l.powerState)));
        if (!power)
            return;
        failure = power.value != 0;
    }
    m_remaining->setText(QString::number(toInt(remaining.value)));
    m_isActive = active.value != 0;
    if (m_active->isChecked() != m_isActive)
        m_active->setChecked(m_isActive);
    if (failure) {
        // Both buttons are set because Qt refuses to uncheck the selected button of an exclusive
        // group. On a failure the first call has no effect while OK is selected, and the second
        // moves the selection.
        m_powerOk->setChecked(!*failure);
        m_powerFailed->setChecked(*failure);
    }
}

bool CMaintenance505FormView::OnViewDeactivated()
{
    if (m_startedHere && m_isActive) {
        // Cleared before the question, so each start is asked about once. After a No the program
        // keeps running, and EndModes leaves it alone too.
        m_startedHere = false;
        if (platform::ask(359, tr("Wartung ist noch aktiv.\nSoll sie jetzt wieder abgeschaltet werden?"),
                          platform::Buttons::YesNo) == platform::Answer::Yes)
            SwitchProgram(false);
    }
    return CQorDeviceFormView::OnViewDeactivated();
}

// Stops the program without asking, and only if the bus is still there to carry the command.
void CMaintenance505FormView::EndModes()
{
    // A program this page started does not outlive it.
    if (m_startedHere && m_isActive && device() != nullptr && device()->bus() != nullptr) {
        // SwitchProgram leaves the mark set when the controller refuses, so it is cleared first; a
        // second call then does not try again.
        m_startedHere = false;
        SwitchProgram(false);
    }
}

// Polls the live state on each call while the tab is visible and the first read is done.
// RefreshStatus itself checks for the device and the bus.
CQorDeviceDoc* CMaintenance505FormView::GetConnectedDoc()
{
    if (isVisibleTab() && m_loaded)
        RefreshStatus();
    return CQorDeviceFormView::GetConnectedDoc();
}
