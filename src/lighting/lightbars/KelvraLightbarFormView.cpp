/*
 * Edits how two Lightbar interfaces of a device are used: usage, the lighting channel behind each
 * LED channel or splitter output, power factors and maximum output. OnInitialUpdate picks the
 * table entry of the device's family and turns its firmware gates into flags, which decide what is
 * read, shown and written. UpdateFromDevice fills a working copy per interface, and
 * SetModified(false) copies that to the last known device state. Edits change the working copy,
 * controlChanged compares the two, and WriteToDevice sends the parts that differ. Nothing can be
 * edited or written before a read has succeeded.
 */
#include "lighting/lightbars/KelvraLightbarFormView.h"

#include "link/util/LedColours.h"

#include "model/QorDevice.h"
#include "shell/QorDeviceDoc.h"
#include "shell/Update.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/WaitCursor.h"

#include "widgets/HeldSpinBox.h"
#include "widgets/Pictures.h"
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using devlink::BusCode;
using model::Parameter;

namespace {

constexpr int kMostMaximum = 100;
constexpr int kLeastMaximum = 10;
// Bit 7 of an assignment byte marks a variable lighting channel; the lower seven bits are the
// index counted from 0.
constexpr std::uint8_t kVariableBit = 0x80;

// Gives the free functions here the translation context of the view class, so their strings are
// looked up together with those of its own tr() calls.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(CKelvraLightbarFormView)
};

// The LED colours of a light bar: types 0 to 9, a Lightbar 3 also 10 to 17.
QStringList ledColourNames(bool lb3)
{
    QStringList names;
    for (int type = 0; type <= (lb3 ? 17 : 9); ++type)
        names << devlink::GetBasicLedColourName(type);
    return names;
}

// Turns an assignment byte into its caption, counted from 1 for the user: 0x02 gives "Beleuchtung
// 3", 0x82 gives "Variable Beleuchtung 3".
QString channelText(std::uint8_t code)
{
    if (code & kVariableBit)
        return Texts::tr("Variable Beleuchtung") + QLatin1Char(' ') + QString::number((code & 0x7F) + 1);
    return Texts::tr("Beleuchtung") + QLatin1Char(' ') + QString::number(code + 1);
}

} // namespace

// Maps a grid row to its index in the assignment bytes. For Verdelle row 6 is slot 6, but row 7,
// the first channel of the second splitter, is slot 8. With any other usage row and slot are the
// same.
int CKelvraLightbarFormView::slotOfRow(int usage, int row)
{
    // The splitters use slots 0 to 6 and 8 to 14; slot 7 is not shown.
    return usage == Verdelle && row > 6 ? row + 1 : row;
}

// Builds both interface boxes in one loop. The index i selects the interface in every member
// array, while object names count from 1, so "usage1_0" belongs to index 0.
CKelvraLightbarFormView::CKelvraLightbarFormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    auto* page = new QVBoxLayout(formWidget());
    const QString titles[] = {tr("Einstellungen für Kelvra Lightbar Schnittstelle in Vantorix"),
                              tr("Einstellungen für Kelvra Lightbar Schnittstelle in QSB-Geräten")};
    for (int i = 0; i < 2; ++i) {
        auto* box = new QGroupBox(titles[i]);
        auto* v = new QVBoxLayout(box);
        if (i == 1)
            v->addWidget(new QLabel(tr("(z.B. in Rovovedav Avi 2 ab Firmware 2.04)")));
        auto* usageRow = new QHBoxLayout;
        usageRow->addWidget(new QLabel(tr("Verwendung:")));
        m_usages[static_cast<std::size_t>(i)] = new QButtonGroup(this);
        // The order must follow the usage values, since the position becomes the button id below.
        // The doubled ampersand shows as one; a single one would be taken as a keyboard shortcut
        // mark.
        const QString texts[] = {tr("Inaktiv"), tr("Kelvra LB 1&&2"), tr("Kelvra Verdelle (dim. Splitter)"),
                                 tr("Kelvra LB 3")};
        for (int u = 0; u < 4; ++u) {
            auto* radio = new QRadioButton(texts[u]);
            radio->setObjectName(QStringLiteral("usage%1_%2").arg(i + 1).arg(u));
            // The id is the usage value itself: onUsage stores it as it arrives, and showUsage and
            // ShowValues find the radio by it.
            m_usages[static_cast<std::size_t>(i)]->addButton(radio, u);
            usageRow->addWidget(radio);
        }
        // A usage this program does not know is kept as the device has it.
        auto* unknown = new QLabel;
        unknown->setObjectName(QStringLiteral("unknownUsage%1").arg(i + 1));
        unknown->hide();
        m_unknownUsage[static_cast<std::size_t>(i)] = unknown;
        usageRow->addWidget(unknown);
        usageRow->addStretch();
        v->addLayout(usageRow);
        v->addWidget(new QLabel(tr("Zuordnung LED-Farbkanäle zu Beleuchtungskanälen")));
        auto* grid = new widgets::CGridListCtrlEx;
        grid->setObjectName(QStringLiteral("assignment%1").arg(i + 1));
        grid->setGridLines(true);
        grid->setEmptyText(tr("In dieser Ansicht sind keine Einträge zu sehen."));
        grid->setMinimumHeight(240);
        m_grids[static_cast<std::size_t>(i)] = grid;
        v->addWidget(grid);
        auto* maxRow = new QHBoxLayout;
        maxRow->addWidget(new QLabel(tr("Max. Ausgangsleistung")));
        auto* maximum = new widgets::HeldSpinBox;
        maximum->setObjectName(QStringLiteral("maximum%1").arg(i + 1));
        // Wider than the permitted 10 to 100, so that a value outside those limits can stand in
        // the box until editing ends and the handler below pulls it in.
        maximum->setRange(-1000, 1000);
        maximum->setStepLimits(kLeastMaximum, kMostMaximum);
        // Without keyboard tracking valueChanged comes once typing is finished, so entering 85
        // does not first count as a change to 8.
        maximum->setKeyboardTracking(false);
        m_maximum[static_cast<std::size_t>(i)] = maximum;
        maxRow->addWidget(maximum);
        maxRow->addWidget(new QLabel(tr("%")));
        maxRow->addStretch();
        v->addLayout(maxRow);
        if (i == 0) {
            m_link = new QLabel(tr("Auswahl der Kommunikations-Schnittstellen für Kelvra Lightbar in "
                                   "<a href=\"system\">System</a> einstellen"));
            m_link->setObjectName(QStringLiteral("systemLink"));
            m_systemPicture = new QToolButton;
            m_systemPicture->setObjectName(QStringLiteral("systemPicture"));
            m_systemPicture->setIcon(Pictures::icon(QStringLiteral("pictures/connections.svg")));
            m_systemPicture->setIconSize(QSize(24, 24));
            m_systemPicture->setToolTip(tr("System"));
            m_systemPicture->setAutoRaise(true);
            auto* linkRow = new QHBoxLayout;
            linkRow->addWidget(m_link);
            linkRow->addWidget(m_systemPicture);
            linkRow->addStretch();
            v->addLayout(linkRow);
            // Looks at m_numbers when clicked, not now: it is still unset in the constructor and
            // is chosen in OnInitialUpdate. A page key of 0 means there is no system page to open.
            const auto openSystem = [this] {
                if (m_numbers && m_numbers->systemPage && document())
                    document()->OpenPage(m_numbers->systemPage, 0, tr("System"));
            };
            connect(m_link, &QLabel::linkActivated, this, openSystem);
            connect(m_systemPicture, &QToolButton::clicked, this, openSystem);
        }
        page->addWidget(box);

        // The lambdas take i by value because the loop variable is gone by the time the signals
        // arrive.
        connect(grid, &widgets::CGridListCtrlEx::cellEdited, this,
                [this, i](int row, int column) { onCellEdited(i, row, column); });
        connect(m_usages[static_cast<std::size_t>(i)], &QButtonGroup::idClicked, this,
                [this, i](int usage) { onUsage(i, usage); });
        // Passing true counts the change even under an update guard. When a read fills the box,
        // m_loaded is still false, and that is what keeps it from counting as an edit.
        connect(maximum, &QSpinBox::valueChanged, this, [this] { controlChanged(true); });
        // Pulls a finished entry into the limits: 5 becomes 10 and 250 becomes 100. The correction
        // emits valueChanged again, so the comparison then runs with the corrected value.
        connect(maximum, &QSpinBox::editingFinished, this,
                [maximum] { maximum->setValue(std::clamp(maximum->value(), kLeastMaximum, kMostMaximum)); });
    }
    page->addStretch();
    // The interfaces' usage, assignments, factors and maximum are compared
    // with what was read: a change made undone leaves nothing to write.
    m_changed = form().newFlag();
}

// Returns the parameter numbers of interface i. Without a table entry it returns an empty static
// record, so callers can hold the reference without testing m_numbers first.
const LightbarInterfaceNumbers& CKelvraLightbarFormView::numbers(int i) const
{
    static const LightbarInterfaceNumbers none{};
    if (!m_numbers)
        return none;
    return i == 0 ? m_numbers->first : m_numbers->second;
}

// True only for firmware strictly newer than the gate: with a gate of 100, firmware 100 fails and
// 101 passes. The gate kNever and a missing device give false.
bool CKelvraLightbarFormView::above(int gate) const
{
    const CQorDevice* d = device();
    return d && gate != LightbarNumbers::kNever && d->firmware > gate;
}

void CKelvraLightbarFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                              const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    if (const CQorDevice* d = device()) {
        // A family without an entry leaves m_numbers null; reading and writing then return false
        // and the page stays locked.
        for (const LightbarNumbers& n : kLightbarNumbers) {
            if (n.family == d->family())
                m_numbers = &n;
        }
    }
    if (m_numbers) {
        // The gates are evaluated once here. Reading, grid building and writing all use these
        // flags, so they agree on which parameters the device has.
        m_variable = above(m_numbers->variableAbove);
        m_factors = above(m_numbers->factorsAbove);
        m_second = above(m_numbers->secondAbove);
        m_verdelle = above(m_numbers->verdelleAbove);
        m_lb3 = above(m_numbers->lb3Above);
    }
    ShowValues();
}

// Recomputes the change bits of both interfaces from scratch instead of adding to them, so setting
// a usage from 1 to 3 and back to 1 clears its bit again. Does nothing until a read has succeeded,
// as there is nothing to compare with.
void CKelvraLightbarFormView::controlChanged(bool evenWhileUpdating)
{
    if ((isUpdating() && !evenWhileUpdating) || !m_loaded)
        return;
    // Each part of an interface is written, and the page modified, while it
    // differs from what was read.
    bool any = false;
    for (std::size_t k = 0; k < m_interfaces.size(); ++k) {
        const Interface& f = m_interfaces[k];
        const Interface& r = m_interfacesRead[k];
        std::uint16_t changes = 0;
        if (f.usage != r.usage)
            changes |= UsageChanged;
        if (f.assignment != r.assignment)
            changes |= AssignmentChanged;
        if (f.factors != r.factors)
            changes |= FactorsChanged;
        // Compares the spin box, not f.maximum: the working copy takes over the box's value only
        // in writeInterface.
        if (m_maximum[k]->value() != r.maximum)
            changes |= MaximumChanged;
        m_changes[k] = changes;
        any = any || changes != 0;
    }
    form().setFlag(m_changed, any);
    ownControlChanged();
}

void CKelvraLightbarFormView::SetModified(bool modified)
{
    CQorDeviceFormView::SetModified(modified);
    if (!modified) {
        m_changes = {};
        // Unmodified after a read or a write: the interfaces hold what the device holds.
        m_interfacesRead = m_interfaces;
    }
}

// --- reading -------------------------------------------------------------------------------

bool CKelvraLightbarFormView::readInterface(int i)
{
    // The caller must have checked device() and m_numbers; both are dereferenced here without a
    // test.
    CQorDevice& d = *device();
    const LightbarInterfaceNumbers& n = numbers(i);
    Interface& f = m_interfaces[static_cast<std::size_t>(i)];
    // Starts from an empty interface, because the byte blocks are appended and would otherwise
    // pile up behind those of the previous read.
    f = Interface{};
    const auto number = [&](std::uint16_t p, int& into) {
        const auto r = d.readValue(Parameter::device(p));
        if (r)
            into = static_cast<int>(r.value);
        return static_cast<bool>(r);
    };
    // Appends at most the given number of bytes, so a base block and its extension end up in one
    // array indexed by slot. A longer reply is cut; a shorter one leaves the array short, and
    // buildGrid locks the rows without data.
    const auto bytes = [&](std::uint16_t p, QByteArray& into, int most) {
        const auto r = d.readBytes(Parameter::device(p));
        if (r)
            into.append(r.value.left(most));
        return static_cast<bool>(r);
    };
    // The first interface of some families has a usage parameter only from the Verdelle gate on.
    // Below it the usage is taken as Lightbar12 without asking the device. The second interface
    // always has the parameter.
    const bool usageIsParameter = i == 1 || !m_numbers->usageNeedsVerdelle || m_verdelle;
    if (usageIsParameter) {
        if (!number(n.usage, f.usage))
            return false;
    } else {
        f.usage = Lightbar12;
    }
    if (!bytes(n.assignment, f.assignment, kSlots))
        return false;
    // The extension is read only behind a complete base block. After a short one its bytes would
    // land in lower slots than they belong to.
    if (m_lb3 && n.assignmentExtension && f.assignment.size() == kSlots &&
        !bytes(n.assignmentExtension, f.assignment, kExtensionSlots))
        return false;
    if (m_factors && n.factors) {
        if (!bytes(n.factors, f.factors, kSlots))
            return false;
        if (m_lb3 && n.factorsExtension && f.factors.size() == kSlots &&
            !bytes(n.factorsExtension, f.factors, kExtensionSlots))
            return false;
    }
    // A maximum the firmware or the table does not have is no failure: the interface keeps its
    // default and the read succeeds.
    const bool maximumDue = i == 1 || above(m_numbers->maximumAbove);
    return !maximumDue || !n.maximum || number(n.maximum, f.maximum);
}

bool CKelvraLightbarFormView::UpdateFromDevice(bool full)
{
    // A refresh that is not full leaves a loaded page alone, and with it any unsaved edits.
    if (!full && m_loaded)
        return true;
    if (!device() || !m_numbers)
        return false;
    widgets::WaitCursor wait;
    CUpdate guard(m_updating);
    // Cleared before the first exchange, so a read that fails halfway leaves the page locked and
    // WriteToDevice asks for a full refresh instead of sending a partly filled copy.
    m_loaded = false;
    if (!readInterface(0) || (m_second && !readInterface(1)))
        return false;
    for (int i = 0; i < 2; ++i) {
        const Interface& f = m_interfaces[static_cast<std::size_t>(i)];
        showUsage(i);
        m_maximum[static_cast<std::size_t>(i)]->setValue(f.maximum);
    }
    // Set after the controls are filled, so that filling them does not count as an edit, and
    // before buildGrids, which leaves the grids empty while the page is not loaded.
    m_loaded = true;
    ShowValues();
    buildGrids();
    // Makes the values just read the state that later edits are compared with.
    SetModified(false);
    ShowValues();
    return true;
}

// --- the grids -------------------------------------------------------------------------------

bool CKelvraLightbarFormView::factorColumn(int i) const
{
    // The factor column exists only for usage Lightbar12, and only if the firmware gate is passed
    // and the table names a factor parameter.
    return m_factors && numbers(i).factors && m_interfaces[static_cast<std::size_t>(i)].usage == Lightbar12;
}

// One caption per grid row. Verdelle gives 14 rows, two splitters with seven channels each; a
// Lightbar3 usage on firmware below its gate gets only the ten basic colours.
QStringList CKelvraLightbarFormView::rowCaptions(int usage) const
{
    if (usage == Verdelle) {
        QStringList rows;
        for (int s = 1; s <= 2; ++s) {
            for (int k = 1; k <= 7; ++k)
                rows << tr("Splitter") + QStringLiteral(" %1 - ").arg(s) + tr("Kanal") +
                            QStringLiteral(" %1").arg(k);
        }
        return rows;
    }
    return ledColourNames(usage == Lightbar3 && m_lb3);
}

void CKelvraLightbarFormView::buildGrids()
{
    buildGrid(0);
    buildGrid(1);
}

// Rebuilds the grid from the working copy. It stays empty for an inactive or unknown usage, for a
// second interface the firmware lacks, and before a successful read.
void CKelvraLightbarFormView::buildGrid(int i)
{
    CUpdate guard(m_updating);
    widgets::CGridListCtrlEx* grid = m_grids[static_cast<std::size_t>(i)];
    grid->removeAllRows();
    grid->removeAllColumns();
    const Interface& f = m_interfaces[static_cast<std::size_t>(i)];
    if (f.usage == Inactive || !knownUsage(f.usage) || (i == 1 && !m_second) || !m_loaded)
        return;
    const bool pbf = factorColumn(i);
    // Three columns of 30 or two of 45 percent: 90 percent of the width either way.
    const int width = pbf ? 30 : 45;
    grid->addColumn({tr("LED-Farbkanal"), widgets::ColumnWidth::percent(width)});
    widgets::ChoiceEditor choices;
    const CQorDevice* d = device();
    const int channels = d ? d->capacity.illuminationChannels : 0;
    // Stops at 128 because index 128 would set bit 7 and read as a variable channel.
    for (int c = 0; c < channels && c < 128; ++c)
        choices.items.push_back({channelText(static_cast<std::uint8_t>(c)), c});
    // The second interface always offers variable channels; the first only from its firmware gate
    // on.
    if (i == 1 || m_variable) {
        const int variable = d ? d->capacity.variableIllumination : 0;
        for (int k = 0; k < variable && k < 128; ++k)
            choices.items.push_back(
                {channelText(static_cast<std::uint8_t>(kVariableBit | k)), kVariableBit | k});
    }
    grid->addColumn({tr("Beleuchtungskanal"), widgets::ColumnWidth::percent(width), choices});
    if (pbf)
        grid->addColumn({tr("PBF"), widgets::ColumnWidth::percent(width),
                         widgets::NumberEditor{{0, static_cast<double>(kMostFactor), 0}, tr("%")}});
    const QStringList rows = rowCaptions(f.usage);
    for (int r = 0; r < rows.size(); ++r) {
        const int slot = slotOfRow(f.usage, r);
        // The slot is stored as row data, so onCellEdited finds the right byte although Verdelle
        // rows skip slot 7.
        const int row = grid->appendRow(rows.at(r), slot);
        if (slot < f.assignment.size()) {
            // Cast to unsigned first: where char is signed, 0x82 would turn negative and match no
            // item of the choice list.
            const auto code = static_cast<std::uint8_t>(f.assignment.at(slot));
            grid->setCell(row, 1, channelText(code), static_cast<int>(code));
        } else {
            grid->setCellEditable(row, 1, false);
        }
        if (pbf) {
            // The row can index the factors directly, since this column appears only for
            // Lightbar12, where row and slot are equal.
            if (r < f.factors.size())
                grid->setCell(row, 2,
                              QString::number(static_cast<std::uint8_t>(f.factors.at(r))) + QLatin1Char('%'),
                              static_cast<std::uint8_t>(f.factors.at(r)));
            else
                grid->setCellEditable(row, 2, false);
        }
    }
}

void CKelvraLightbarFormView::onCellEdited(int i, int row, int column)
{
    if (isUpdating() || !m_loaded)
        return;
    widgets::CGridListCtrlEx* grid = m_grids[static_cast<std::size_t>(i)];
    Interface& f = m_interfaces[static_cast<std::size_t>(i)];
    const int slot = grid->rowData(row).toInt();
    if (slot < 0 || slot > kSlots + kExtensionSlots - 1)
        return;
    if (column == 1 && slot < f.assignment.size()) {
        f.assignment[slot] = static_cast<char>(grid->cellValue(row, 1).toInt());
        controlChanged();
    } else if (column == 2 && factorColumn(i) && slot < f.factors.size()) {
        // Power factors are 0 to 120 %; a negative entry would wrap in its byte.
        const int v = std::clamp(static_cast<int>(grid->cellValue(row, 2).toDouble()), 0, kMostFactor);
        f.factors[slot] = static_cast<char>(v);
        controlChanged();
    }
    // Rebuilt from the working copy, so the cell shows what was stored, such as a factor after
    // clamping.
    buildGrid(i);
}

bool CKelvraLightbarFormView::knownUsage(int usage)
{
    return usage >= Inactive && usage <= Lightbar3;
}

// Checks the radio of the stored usage or names an unknown one in the label. setChecked does not
// emit idClicked, so onUsage is not run from here.
void CKelvraLightbarFormView::showUsage(int i)
{
    const int usage = m_interfaces[static_cast<std::size_t>(i)].usage;
    QButtonGroup* group = m_usages[static_cast<std::size_t>(i)];
    if (QAbstractButton* b = knownUsage(usage) ? group->button(usage) : nullptr) {
        b->setChecked(true);
    } else {
        // No radio stands for it: none is checked until the user picks one.
        group->setExclusive(false);
        // An exclusive QButtonGroup does not let its checked button be unchecked, so exclusivity
        // is lifted for this loop and restored after it.
        for (QAbstractButton* radio : group->buttons())
            radio->setChecked(false);
        group->setExclusive(true);
    }
    QLabel* unknown = m_unknownUsage[static_cast<std::size_t>(i)];
    unknown->setText(tr("Unbekannte Verwendung (%1)").arg(usage));
    unknown->setVisible(!knownUsage(usage));
}

void CKelvraLightbarFormView::onUsage(int i, int usage)
{
    if (isUpdating() || !m_loaded)
        return;
    Interface& f = m_interfaces[static_cast<std::size_t>(i)];
    if (i == 0 && usage == f.usage)
        return;
    // Only the usage changes; the assignment and factor bytes stay. The rebuilt grid shows the
    // same bytes under other captions: row 7 is slot 7 for a light bar but slot 8 for Verdelle.
    f.usage = usage;
    m_unknownUsage[static_cast<std::size_t>(i)]->hide();
    controlChanged();
    ShowValues();
    buildGrid(i);
}

// Sets only which controls are visible or enabled, from the loaded state, the usage and the
// firmware flags. It changes no values, so it can be called before the first read too.
void CKelvraLightbarFormView::ShowValues()
{
    const CQorDevice* d = device();
    const model::Family family = d ? d->family() : model::Family::None;
    const int usage1 = m_interfaces[0].usage;
    const int usage2 = m_interfaces[1].usage;
    const auto radio = [this](int i, int u) { return m_usages[static_cast<std::size_t>(i)]->button(u); };
    const bool vazu = family == model::Family::Vazu;
    const bool link = !vazu && m_numbers && m_numbers->systemPage;
    m_link->setVisible(link);
    m_systemPicture->setVisible(link);
    m_maximum[0]->setEnabled(m_loaded && usage1 != Inactive &&
                             (!m_numbers || above(m_numbers->maximumAbove) || vazu));
    m_grids[0]->setEnabled(m_loaded && usage1 != Inactive);
    // On a Vazu below the Verdelle gate the usage is not a parameter, so all radios of the first
    // interface stay locked.
    const bool usageParameter = !(vazu && !m_verdelle);
    radio(0, Inactive)->setEnabled(m_loaded && usageParameter);
    radio(0, Lightbar12)->setEnabled(m_loaded && usageParameter);
    radio(0, Verdelle)->setEnabled(m_loaded && usageParameter && m_verdelle);
    radio(0, Lightbar3)->setEnabled(m_loaded && usageParameter && m_lb3);
    m_grids[1]->setEnabled(m_loaded && m_second);
    radio(1, Inactive)->setEnabled(m_loaded && m_second);
    radio(1, Lightbar12)->setEnabled(m_loaded && m_second);
    radio(1, Verdelle)->setEnabled(m_loaded && m_second && m_verdelle);
    radio(1, Lightbar3)->setEnabled(m_loaded && m_second && m_lb3);
    m_maximum[1]->setEnabled(m_loaded && m_second && usage2 != Inactive);
}

// --- writing -----------------------------------------------------------------------------------

bool CKelvraLightbarFormView::writeInterface(int i)
{
    CQorDevice& d = *device();
    const LightbarInterfaceNumbers& n = numbers(i);
    Interface& f = m_interfaces[static_cast<std::size_t>(i)];
    const std::uint16_t changes = m_changes[static_cast<std::size_t>(i)];
    QSpinBox* maximum = m_maximum[static_cast<std::size_t>(i)];
    maximum->setValue(std::clamp(maximum->value(), kLeastMaximum, kMostMaximum));
    // The working copy takes the box's value here, so that SetModified(false) carries it into the
    // compared state after the write.
    f.maximum = maximum->value();
    // Keeps the result code of the latest exchange in m_writeCode, from which WriteToDevice tells
    // the user about a refusal.
    const auto put = [&](std::uint16_t p, double v) {
        m_writeCode = d.write(Parameter::device(p), v);
        return m_writeCode == BusCode::Ok;
    };
    const auto putBytes = [&](std::uint16_t p, const QByteArray& b) {
        m_writeCode = d.writeBytes(Parameter::device(p), b);
        return m_writeCode == BusCode::Ok;
    };
    const bool usageIsParameter = i == 1 || !m_numbers->usageNeedsVerdelle || m_verdelle;
    // The parts are lambdas so that they can be chained in either order below. A part that is
    // unchanged or that the device lacks returns true without an exchange; the first failure stops
    // the chain.
    const auto usage = [&] {
        return !(changes & UsageChanged) || !usageIsParameter || put(n.usage, f.usage);
    };
    const auto assignment = [&] {
        if (!(changes & AssignmentChanged))
            return true;
        // Splits the array at kSlots into the two parameters it was read from. An array no longer
        // than that has no extension to send.
        if (!putBytes(n.assignment, f.assignment.left(kSlots)))
            return false;
        return !(m_lb3 && n.assignmentExtension && f.assignment.size() > kSlots) ||
               putBytes(n.assignmentExtension, f.assignment.mid(kSlots, kExtensionSlots));
    };
    const auto factors = [&] {
        if (!(changes & FactorsChanged) || !m_factors || !n.factors)
            return true;
        if (!putBytes(n.factors, f.factors.left(kSlots)))
            return false;
        return !(m_lb3 && n.factorsExtension && f.factors.size() > kSlots) ||
               putBytes(n.factorsExtension, f.factors.mid(kSlots, kExtensionSlots));
    };
    const bool maximumDue = i == 1 || above(m_numbers->maximumAbove);
    const auto maxOut = [&] {
        return !(changes & MaximumChanged) || !maximumDue || put(n.maximum, f.maximum);
    };
    // For devices whose table entry asks for it, the first interface gets its assignment and
    // factors before its usage. Otherwise the usage goes first; the maximum is last in both
    // orders.
    if (i == 0 && m_numbers->assignmentFirst)
        return assignment() && factors() && usage() && maxOut();
    return usage() && assignment() && factors() && maxOut();
}

bool CKelvraLightbarFormView::WriteToDevice()
{
    if (!m_loaded) {
        RequestFullRefresh();
        return false;
    }
    if (!device() || !m_numbers)
        return false;
    m_writeCode = BusCode::Ok;
    // If the first interface fails, the second is not attempted. The change bits stay set, so the
    // next attempt sends the changed parts again, including those already taken.
    if (!writeInterface(0) || (m_second && !writeInterface(1))) {
        // A failed exchange the device has told the user; a write it did not
        // take is told here. The page keeps its changes.
        TellRefused(m_writeCode);
        return false;
    }
    // Reached only when everything was written; the working copy then becomes the state later
    // edits are compared with.
    SetModified(false);
    ShowValues();
    return true;
}
