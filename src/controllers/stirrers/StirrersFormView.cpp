/*
 * Shows and edits the magnetic stirrers of one device as a grid, one row per stirrer.
 * OnInitialUpdate first works out from family and firmware what the device supports, and the
 * columns, FillList, onEdited and the bus transfers all follow those flags. readAll fills
 * m_stirrers, onEdited changes it and compares it with m_stirrersRead, and writeAll sends the
 * changed records. SetModified(false) makes the two arrays equal again. Run states take a separate
 * path: PollRunStates reads m_mask from the device, or writes it while the manual box is ticked.
 */
#include "controllers/stirrers/StirrersFormView.h"

#include "model/QorDevice.h"
#include "shell/Update.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/NumberText.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

using devlink::BusCode;
using widgets::ColumnWidth;

namespace {

constexpr int kRunMask = 52; // generic: bit e set = stirrer e runs
constexpr int kDeviceTexts = 18204;

// Run-state pictures: manual off, manual on, automatic off, automatic on.
QPixmap stateImage(bool manual, bool on)
{
    // Draws a small slide switch. The outline colour tells manual (orange) from automatic (grey),
    // while the fill and the knob's side tell on from off.
    QPixmap p(24, 12);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(manual ? QColor(200, 120, 0) : QColor(60, 60, 60), 1));
    painter.setBrush(on ? QColor(40, 170, 60) : QColor(230, 230, 230));
    painter.drawRoundedRect(QRectF(1.5, 1.5, 21, 9), 4, 4);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(on ? 13 : 2, 2, 8, 8));
    return p;
}

// The number a cell was typed with, a unit after it allowed ("20s", "20 sek",
// "7 min"); text that is no number counts as 0 before the limits.
int number(const QVariant& v)
{
    return widgets::leadingWholeNumber(v.toString()).value_or(0);
}

// Both ends are included and each label equals its value, so range(0, 15) gives sixteen entries.
std::vector<widgets::ChoiceItem> range(int first, int last)
{
    std::vector<widgets::ChoiceItem> items;
    for (int i = first; i <= last; ++i)
        items.push_back({QString::number(i), i});
    return items;
}

} // namespace

CStirrersFormView::CStirrersFormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    auto* page = new QVBoxLayout(formWidget());
    m_unsupported =
        new QLabel(tr("Die Einstellungen der Magnetrührwerke dieses Geräts kann diese Version nicht "
                      "lesen oder schreiben."));
    m_unsupported->setWordWrap(true);
    page->addWidget(m_unsupported);
    m_list = new widgets::CGridListCtrlEx;
    m_list->setObjectName(QStringLiteral("stirrers"));
    m_list->setMinimumHeight(220);
    page->addWidget(m_list, 1);
    m_manual = new QCheckBox(tr("Manuelle Betätigung aktivieren"));
    m_manual->setEnabled(false);
    page->addWidget(m_manual);
    for (const QString& text :
         {tr("Magnetrührwerke können mit einer Dosierpumpe oder einem Schaltkanal (nur Vantorix) aktiviert "
             "werden, der "
             "Index bestimmt, um welche Dosierpumpe bzw. welchen Schaltkanal es genau geht."),
          tr("Die Geschwindigkeitseinstellung ist nur für Rührer relevant, welche am Qor Raror 2 (Slave) "
             "angeschlossen "
             "sind, 15 bedeutet max. Geschwindigkeit.")}) {
        auto* l = new QLabel(text);
        l->setWordWrap(true);
        page->addWidget(l);
    }
    page->addStretch();
    m_changed = form().newFlag();
    // The whole grid is one read and write step. Its flag is kept by onEdited, which sets or
    // clears it after each accepted edit.
    form().step([this] { return readAll(); }, [this] { return writeAll(); }).flaggedBy(m_changed);
    connect(m_list, &widgets::CGridListCtrlEx::cellEdited, this, &CStirrersFormView::onEdited);
    connect(m_list, &widgets::CGridListCtrlEx::cellClicked, this, &CStirrersFormView::onClicked);
    // Polling at once on a click makes the change between manual and automatic take effect without
    // waiting for the next GetConnectedDoc.
    connect(m_manual, &QCheckBox::clicked, this, [this] { PollRunStates(); });
}

void CStirrersFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                        const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    CUpdate guard(m_updating);
    CQorDevice* d = device();
    const model::Family family = d != nullptr ? d->family() : model::Family::None;
    const int fw = d != nullptr ? d->firmware : 0;
    // The flags from here on must be settled before the columns are added and the list is filled.
    // FillList and onEdited address columns by number, and those numbers depend on the flags.
    m_supported = family == model::Family::Vantorix3 || family == model::Family::Vantorix4 ||
                  family == model::Family::Raror2;
    const bool vantorix = family == model::Family::Vantorix3 || family == model::Family::Vantorix4;
    // The run-state and model gates are kept apart because they differ for the Raror 2: firmware
    // 125 has run states but no model column.
    m_runStates = (family == model::Family::Vantorix3 && fw >= 638) ||
                  (family == model::Family::Raror2 && fw >= 120) ||
                  (family == model::Family::Vantorix4 && fw >= 716);
    m_models = (family == model::Family::Vantorix3 && fw >= 638) ||
               (family == model::Family::Raror2 && fw >= 130) ||
               (family == model::Family::Vantorix4 && fw >= 716);
    // Only the two Vantorix families get the switch channel choice and the description column,
    // whatever their firmware.
    m_switchChannels = vantorix;
    m_deviceDescriptions = vantorix;
    m_unsupported->setVisible(!m_supported);

    std::vector<widgets::ChoiceItem> activations{{QStringLiteral("---"), 0}, {tr("Dosierpumpe"), 1}};
    if (m_switchChannels)
        activations.push_back({tr("Schaltkanal"), 2});
    m_list->removeAllColumns();
    const ColumnWidth ten = ColumnWidth::percent(10);
    m_list->addColumn({tr("Magnetrührwerk"), ten});
    m_list->addColumn({tr("Aktiviert von"), ten, widgets::ChoiceEditor{activations}});
    m_list->addColumn({tr("Index"), ten, widgets::TextEditor{}});
    m_list->addColumn({tr("Vorlaufzeit"), ten, widgets::TextEditor{}});
    m_list->addColumn({tr("Rührzyklen/Tag"), ten, widgets::TextEditor{}});
    m_list->addColumn({tr("Rührdauer"), ten, widgets::TextEditor{}});
    m_list->addColumn({tr("Geschwindigkeit"), ten, widgets::ChoiceEditor{range(0, 15)}});
    // The model column moves the description behind it. A Vantorix 3 with firmware 637 has its
    // description in column 7, with 638 in column 8, as descriptionColumn() returns.
    if (m_models)
        m_list->addColumn({tr("Modell"), ten, widgets::ChoiceEditor{range(1, 2)}});
    if (m_deviceDescriptions)
        m_list->addColumn(
            {tr("Beschreibung in Vantorix"), ColumnWidth::percent(20), widgets::TextEditor{16}});
    // The order of the pictures is the index used in FillList and PollRunStates: 0 and 1 are
    // manual off and on, 2 and 3 automatic off and on.
    if (m_runStates)
        m_list->setStateImages({stateImage(true, false), stateImage(true, true), stateImage(false, false),
                                stateImage(false, true)});
    FillList();
    ShowValues();
}

// Gives 0 without a device or on an unsupported family, so loops over it do nothing. The upper
// limit kMax keeps every index inside m_stirrers, even if the block reports more elements.
int CStirrersFormView::count() const
{
    CQorDevice* d = device();
    return d != nullptr && m_supported ? std::clamp(d->block(model::Block::Stirrers).elementCount(), 0, kMax)
                                       : 0;
}

// Needs a device. It is called inside loops over count(), which do not run without one.
int CStirrersFormView::base() const
{
    return device()->block(model::Block::Stirrers).baseParameter;
}

void CStirrersFormView::SetModified(bool modified)
{
    if (!modified) {
        // The flags are cleared before the copy, so the snapshot holds none set. Later edits are
        // compared against this snapshot.
        for (Stirrer& s : m_stirrers)
            s.changed = false;
        // Unmodified after a read or a write: the list holds what the device holds.
        m_stirrersRead = m_stirrers;
    }
    CQorDeviceFormView::SetModified(modified);
}

BusCode CStirrersFormView::readAll()
{
    CQorDevice* d = device();
    if (d == nullptr)
        return BusCode::NoLink;
    if (!m_supported)
        return BusCode::Ok; // nothing of this device is read or written
    // The read fills a copy, so a failure halfway leaves the shown records as they were.
    auto stirrers = m_stirrers;
    for (int e = 0; e < count(); ++e) {
        const auto off = d->elementOffset(model::Block::Stirrers, e);
        if (!off)
            return BusCode::NotAvailable;
        std::array<int, 4> v{};
        // A stirrer takes four consecutive parameters from its element offset: word, lead time,
        // duration and index. writeAll must keep the same order.
        for (int k = 0; k < 4; ++k) {
            const auto r =
                d->readValue(model::Parameter::device(static_cast<std::uint16_t>(base() + *off + k)));
            if (!r)
                return r.code;
            v[static_cast<std::size_t>(k)] = static_cast<int>(static_cast<std::int64_t>(r.value));
        }
        Stirrer& s = stirrers[static_cast<std::size_t>(e)];
        s.word = static_cast<std::uint16_t>(v[0]);
        s.lead = static_cast<std::uint8_t>(v[1]);
        s.duration = static_cast<std::uint8_t>(v[2]);
        // The device counts the index from 0 and the page from 1. A stored 0 shows as 1, and a
        // stored 255 becomes 256 and is limited to 64.
        s.index = std::clamp((v[3] & 0xFF) + 1, 1, 64);
        if (m_deviceDescriptions) {
            // Descriptions lie one parameter apart by stirrer number, outside the stirrer block:
            // the third stirrer (e = 2) has its text at 18206.
            const auto text =
                d->readText(model::Parameter::device(static_cast<std::uint16_t>(kDeviceTexts + e)));
            if (!text)
                return text.code;
            s.deviceDescription = text.value;
        }
    }
    m_stirrers = stirrers;
    FillList();
    return BusCode::Ok;
}

// Sends only records marked as changed and stops at the first failure, when earlier stirrers may
// already be written. The marks stay set here; SetModified(false) clears them.
BusCode CStirrersFormView::writeAll()
{
    CQorDevice* d = device();
    if (!m_supported)
        return BusCode::Ok;
    for (int e = 0; e < count(); ++e) {
        Stirrer& s = m_stirrers[static_cast<std::size_t>(e)];
        if (!s.changed)
            continue;
        const auto off = d->elementOffset(model::Block::Stirrers, e);
        if (!off)
            return BusCode::NotAvailable;
        // Reverses readAll, including the index, which goes back to counting from 0.
        const int values[] = {s.word, s.lead, s.duration, s.index - 1};
        for (int k = 0; k < 4; ++k) {
            const BusCode code =
                d->write(model::Parameter::device(static_cast<std::uint16_t>(base() + *off + k)), values[k]);
            if (code != BusCode::Ok)
                return code;
        }
        // The description goes with the record, changed or not, and without the
        // device's own message: its failure is told here, and ends the save.
        if (m_deviceDescriptions) {
            if (const BusCode code =
                    WriteDescription(static_cast<std::uint16_t>(kDeviceTexts + e), s.deviceDescription);
                code != BusCode::Ok)
                return code;
        }
    }
    return BusCode::Ok;
}

// Rebuilds all rows from m_stirrers and the run mask. The guard marks this as an update, during
// which onEdited ignores edits.
void CStirrersFormView::FillList()
{
    CUpdate guard(m_updating);
    m_list->removeAllRows();
    for (int e = 0; e < count(); ++e) {
        const Stirrer& s = m_stirrers[static_cast<std::size_t>(e)];
        const int row = m_list->appendRow(QString::number(e + 1), e);
        // The pump bit wins if both activation bits are set, and the channel bit counts only where
        // switch channels exist.
        const int by = (s.word & 0x400) != 0 ? 1 : ((m_switchChannels && (s.word & 0x800) != 0) ? 2 : 0);
        m_list->setCell(
            row, 1, by == 1 ? tr("Dosierpumpe") : (by == 2 ? tr("Schaltkanal") : QStringLiteral("---")), by);
        m_list->setCell(row, 2, QString::number(s.index), QString::number(s.index));
        // The cell shows the unit but its edit value is the bare number, so editing starts without
        // the "s".
        m_list->setCell(row, 3, QString::number(s.lead) + QStringLiteral("s"), QString::number(s.lead));
        // Bits 4 to 9 hold the cycles. A word of 0x70F means speed 15, 48 cycles (0x30) and
        // activation by dosing pump.
        m_list->setCell(row, 4, QString::number((s.word >> 4) & 0x3F), QString::number((s.word >> 4) & 0x3F));
        m_list->setCell(row, 5, QString::number(s.duration) + QStringLiteral("s"),
                        QString::number(s.duration));
        m_list->setCell(row, 6, QString::number(s.word & 0x0F), s.word & 0x0F);
        if (m_models)
            m_list->setCell(row, 7, (s.word & 0x1000) != 0 ? QStringLiteral("2") : QStringLiteral("1"),
                            (s.word & 0x1000) != 0 ? 2 : 1);
        if (m_deviceDescriptions)
            m_list->setCell(row, descriptionColumn(), s.deviceDescription, s.deviceDescription);
        // In automatic mode with mask 0x5, the third stirrer (e = 2) has its bit set and gets
        // picture 2 + 1 = 3.
        if (m_runStates)
            m_list->setStateImage(row, (m_manual->isChecked() ? 0 : 2) + (((m_mask >> e) & 1U) != 0 ? 1 : 0));
    }
}

// Takes one edited cell into its record, limits the value, and then decides anew whether anything
// differs from the device.
void CStirrersFormView::onEdited(int row, int column)
{
    if (row < 0 || row >= count() || isUpdating())
        return;
    Stirrer& s = m_stirrers[static_cast<std::size_t>(row)];
    const QVariant v = m_list->cellValue(row, column);
    if (column == 1) {
        const int by = v.toInt();
        // Both activation bits are cleared before one is set, so an edit never leaves a stirrer
        // with pump and channel together.
        s.word = static_cast<std::uint16_t>((s.word & ~0xC00) |
                                            (by == 1 ? 0x400 : (by == 2 && m_switchChannels ? 0x800 : 0)));
    } else if (column == 2) {
        s.index = std::clamp(number(v), 1, 64);
    } else if (column == 3) {
        s.lead = static_cast<std::uint8_t>(std::clamp(number(v), 0, 255));
    } else if (column == 4) {
        // The limit of 48 applies before the shift. 48 << 4 is 0x300, which stays within the
        // cleared bits 0x3F0 and leaves speed and activation alone.
        s.word = static_cast<std::uint16_t>((s.word & ~0x3F0) | (std::clamp(number(v), 0, 48) << 4));
    } else if (column == 5) {
        // Anything below 10, including text without a number, becomes 10 seconds.
        s.duration = static_cast<std::uint8_t>(std::clamp(number(v), 10, 255));
    } else if (column == 6) {
        s.word = static_cast<std::uint16_t>((s.word & ~0x0F) | std::clamp(v.toInt(), 0, 15));
    } else if (m_models && column == 7) {
        s.word = static_cast<std::uint16_t>((s.word & ~0x1000) | (v.toInt() >= 2 ? 0x1000 : 0));
    } else if (m_deviceDescriptions && column == descriptionColumn()) {
        s.deviceDescription = v.toString().left(16);
    }
    // Modified while a stirrer differs from what was read.
    s.changed = !s.sameAs(m_stirrersRead[static_cast<std::size_t>(row)]);
    // All stirrers are checked, not just this row: undoing one edit must not clear the flag while
    // another stirrer still differs.
    form().setFlag(m_changed, std::any_of(m_stirrers.begin(), m_stirrers.end(),
                                          [](const Stirrer& x) { return x.changed; }));
    ownControlChanged();
    // Refilling shows the value as stored after the limits: a lead time typed as 300 comes back as
    // "255s".
    FillList();
}

void CStirrersFormView::onClicked(int row, int column)
{
    // Run states can be switched only in the first column, and only while the manual box is
    // ticked.
    if (column != 0 || !m_runStates || !m_manual->isChecked() || row < 0 || row >= count())
        return;
    // Only the bit in memory changes here. The next PollRunStates sends the mask and updates the
    // picture.
    m_mask ^= static_cast<std::uint16_t>(1U << row);
}

void CStirrersFormView::ShowValues()
{
    m_manual->setEnabled(m_runStates);
    m_list->setVisible(m_supported);
}

// In manual mode the page's mask goes to the device on every call; in automatic mode the device's
// mask comes here. Ticking the box therefore starts from the mask last read. A failed read keeps
// the old mask.
void CStirrersFormView::PollRunStates()
{
    CQorDevice* d = device();
    if (!m_runStates || d == nullptr || d->bus() == nullptr)
        return;
    if (m_manual->isChecked()) {
        (void)d->write(model::Parameter::genericId(kRunMask), m_mask);
    } else {
        const auto r = d->readValue(model::Parameter::genericId(kRunMask));
        if (r)
            m_mask = static_cast<std::uint16_t>(static_cast<std::int64_t>(r.value));
    }
    // The row limit keeps pictures to rows that FillList has already added.
    for (int e = 0; e < count() && e < m_list->rowCount(); ++e)
        m_list->setStateImage(e, (m_manual->isChecked() ? 0 : 2) + (((m_mask >> e) & 1U) != 0 ? 1 : 0));
}

void CStirrersFormView::EndModes()
{
    // Stirrers switched by hand here stop when the page closes.
    CQorDevice* d = device();
    if (m_runStates && m_manual->isChecked() && d != nullptr && d->bus() != nullptr) {
        // setChecked does not emit clicked, so no poll runs in between. Box and mask are reset
        // before 0 is written, so a later poll cannot send the old mask again.
        m_manual->setChecked(false);
        m_mask = 0;
        (void)d->write(model::Parameter::genericId(kRunMask), 0);
    }
}

CQorDeviceDoc* CStirrersFormView::GetConnectedDoc()
{
    // Run states are exchanged only while the tab is visible and its values are loaded, so a
    // hidden page sends no mask.
    if (isVisibleTab() && m_loaded)
        PollRunStates();
    return CQorDeviceFormView::GetConnectedDoc();
}
