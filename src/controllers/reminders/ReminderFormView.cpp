/*
 * Lists the device's reminders, lets the user edit them or mark them as done, and writes back
 * those that differ from what was read. Data passes through three arrays: a read fills m_staging,
 * a completed read is copied to m_reminders, which is shown and edited, and m_remindersRead keeps
 * the state for comparison. m_changed marks the entries to write and drives the page's single
 * change flag. Whether a reminder is due comes from a bit mask of the device where the firmware
 * reports one, and otherwise from comparing day numbers.
 */
#include "controllers/reminders/ReminderFormView.h"

#include "editors/reminders/EditReminder.h"
#include "model/QorDevice.h"
#include "platform/Prompt.h"
#include "widgets/CGridListCtrlEx.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using devlink::BusCode;
using model::Family;
using model::Parameter;

namespace {

// Generic ids of a reminder's parameters, and of the device's due mask.
constexpr std::uint16_t kDueMask = 258;
// These four repeat for each reminder and are always used with the offset of its element; the due
// mask is read without one.
constexpr std::uint16_t kDueDay = 259;
constexpr std::uint16_t kRepeat = 260;
constexpr std::uint16_t kInterval = 261;
constexpr std::uint16_t kText = 262;
// The due mask is read on every tenth counted call of GetConnectedDoc.
constexpr int kDuePollTicks = 10;

// What differs between device families: where the date is found, and from which firmware on the
// due mask can be used.
struct FamilyNumbers
{
    Family family;
    int deviceDay;    // the device's date as a day number
    int reportsAbove; // the device reports its due reminders above this firmware
};

constexpr FamilyNumbers kFamilies[] = {
    {Family::Vantorix3, 822, 649},
    {Family::Vantorix4, 906, 737},
    {Family::Vazu, 822, 116},
};

// Null for a family without an entry; such a device gives no date, and its reminders cannot be
// read.
const FamilyNumbers* numbersFor(Family f)
{
    for (const FamilyNumbers& n : kFamilies) {
        if (n.family == f)
            return &n;
    }
    return nullptr;
}

} // namespace

CReminderFormView::CReminderFormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    auto* page = new QVBoxLayout(formWidget());
    m_list = new widgets::CGridListCtrlEx;
    m_list->setObjectName(QStringLiteral("reminders"));
    m_list->setCheckBoxes(true);
    m_list->setGridLines(true);
    m_list->setEmptyText(tr("In dieser Ansicht sind keine Einträge zu sehen."));
    m_list->addColumn({tr("Erinnerung"), widgets::ColumnWidth::percent(15)});
    m_list->addColumn({tr("Datum"), widgets::ColumnWidth::percent(15)});
    m_list->addColumn({tr("Text"), widgets::ColumnWidth::percent(35)});
    m_list->addColumn({tr("Beschreibung in NRV"), widgets::ColumnWidth::percent(35)});
    m_list->setMinimumHeight(380);
    // The button stands above the list, as on the other list pages.
    auto* row = new QHBoxLayout;
    m_edit = new QPushButton(tr("&Bearbeiten..."));
    row->addWidget(m_edit);
    row->addStretch();
    page->addLayout(row);
    page->addWidget(m_list, 1);

    // A single step covers all reminders; which of them are written is decided inside it by
    // m_changed.
    m_flag = form().newFlag();
    m_step = &form()
                  .step([this] { return readReminders(); }, [this] { return writeReminders(); })
                  .flaggedBy(m_flag);
    connect(m_edit, &QPushButton::clicked, this, &CReminderFormView::onEdit);
    connect(m_list, &widgets::CGridListCtrlEx::cellDoubleClicked, this, [this] { onEdit(); });
    connect(m_list, &widgets::CGridListCtrlEx::rowSelected, this, [this] { ShowValues(); });
    connect(m_list, &widgets::CGridListCtrlEx::checkToggled, this, &CReminderFormView::onBoxToggled);
}

void CReminderFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                        const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    FillList();
    ShowValues();
    m_updating = true; // until the first read ends
}

// Limited to kReminders, so that the index stays within the arrays whatever capacity the device
// states. It is 0 without a device, and the loops then do nothing.
int CReminderFormView::count() const
{
    const CQorDevice* d = device();
    return d != nullptr ? std::clamp(d->capacity.reminders, 0, kReminders) : 0;
}

// The comparison is strict: with a limit of 649, firmware 649 does not report and 650 does.
bool CReminderFormView::reportsDue() const
{
    const CQorDevice* d = device();
    const FamilyNumbers* n = d != nullptr ? numbersFor(d->family()) : nullptr;
    return n != nullptr && d->firmware > n->reportsAbove;
}

// Asks for the date anew before an action that calculates with it, since the page may have been
// open past midnight. On failure the day last known stays in place.
std::optional<std::uint16_t> CReminderFormView::readDeviceDay()
{
    CQorDevice* d = device();
    const FamilyNumbers* n = d != nullptr ? numbersFor(d->family()) : nullptr;
    if (n == nullptr)
        return std::nullopt;
    const auto day = d->readValue(Parameter::device(static_cast<std::uint16_t>(n->deviceDay)));
    if (!day)
        return std::nullopt;
    const auto value = static_cast<std::uint16_t>(static_cast<std::uint32_t>(day.value) & 0xFFFF);
    d->currentDeviceDay = value;
    m_deviceDay = value;
    return value;
}

// Fills only m_staging. An error partway returns at once and leaves the shown reminders and the
// known day untouched.
BusCode CReminderFormView::readReminders()
{
    CQorDevice* d = device();
    // The day first: without it no reminder can be told due.
    const FamilyNumbers* n = numbersFor(d->family());
    if (n == nullptr)
        return BusCode::NotAvailable;
    const auto day = d->readValue(Parameter::device(static_cast<std::uint16_t>(n->deviceDay)));
    if (!day)
        return day.code;
    const QStringList& descriptions = d->descriptions(model::DescriptionKind::Reminders);
    for (int i = 0; i < count(); ++i) {
        const auto off = d->elementOffset(model::Block::Reminders, i);
        if (!off)
            return BusCode::NotAvailable;
        const auto due = d->readValue(Parameter::genericId(kDueDay, *off));
        if (!due)
            return due.code;
        const auto repeat = d->readValue(Parameter::genericId(kRepeat, *off));
        if (!repeat)
            return repeat.code;
        const auto interval = d->readValue(Parameter::genericId(kInterval, *off));
        if (!interval)
            return interval.code;
        const auto text = d->readText(Parameter::genericId(kText, *off));
        if (!text)
            return text.code;
        CReminderPara& r = m_staging[i];
        r.device = d;
        r.index = static_cast<std::uint8_t>(i);
        r.dueDay = static_cast<std::uint16_t>(static_cast<std::uint32_t>(due.value) & 0xFFFF);
        r.repeat = repeat.value != 0;
        r.intervalDays = static_cast<std::uint16_t>(static_cast<std::uint32_t>(interval.value) & 0xFFFF);
        r.text = text.value;
        // The description list may be shorter than the number of reminders; the rest get an empty
        // description.
        r.description = i < descriptions.size() ? descriptions.at(i) : QString();
    }
    // Taken over only now that every reminder has been read.
    m_deviceDay = static_cast<std::uint16_t>(static_cast<std::uint32_t>(day.value) & 0xFFFF);
    d->currentDeviceDay = m_deviceDay;
    return BusCode::Ok;
}

// Without a forced read, a loaded page keeps its data and with it the user's edits. The staged
// reminders are taken over only after the base class reports success, both as the shown state and
// as the one to compare with.
bool CReminderFormView::UpdateFromDevice(bool full)
{
    if (!full && m_loaded)
        return true;
    if (!CQorDeviceFormView::UpdateFromDevice(full))
        return false;
    m_reminders = m_staging;
    m_remindersRead = m_reminders;
    FillList();
    ShowValues();
    return true;
}

// Writes each changed reminder in full. Its mark is cleared as soon as all its values are out, so
// a repeat after an error goes on with the one that failed and skips those already done.
BusCode CReminderFormView::writeReminders()
{
    CQorDevice* d = device();
    for (int i = 0; i < count(); ++i) {
        if (!m_changed[i])
            continue;
        const auto off = d->elementOffset(model::Block::Reminders, i);
        if (!off)
            return BusCode::NotAvailable;
        const CReminderPara& r = m_reminders[i];
        for (const auto& [id, value] :
             {std::pair{kDueDay, static_cast<double>(r.dueDay)}, std::pair{kRepeat, r.repeat ? 1.0 : 0.0},
              std::pair{kInterval, static_cast<double>(r.intervalDays)}}) {
            const BusCode code = d->write(Parameter::genericId(id, *off), value);
            if (code != BusCode::Ok)
                return code;
        }
        // The text goes out with the rest, so the device holds the one shown.
        if (const BusCode code = d->writeText(Parameter::genericId(kText, *off), r.text); code != BusCode::Ok)
            return code;
        m_changed[i] = false;
    }
    // A reference to the device's own list, so the assignments below change it directly. They
    // follow the bus writes and are not reached if one of those fails.
    QStringList& descriptions = d->descriptions(model::DescriptionKind::Reminders);
    for (int i = 0; i < count(); ++i) {
        // Filled up with empty entries until index i exists.
        while (descriptions.size() <= i)
            descriptions.append(QString());
        descriptions[i] = m_reminders[i].description;
    }
    // What was written is now the state that later edits are compared with.
    m_remindersRead = m_reminders;
    return BusCode::Ok;
}

void CReminderFormView::markChanged(int i)
{
    // A reminder is written, and the page modified, while it differs from
    // what was read: the editor confirmed as it was leaves nothing to write.
    const CReminderPara& r = m_reminders[i];
    const CReminderPara& read = m_remindersRead[i];
    m_changed[i] = r.dueDay != read.dueDay || r.repeat != read.repeat ||
                   r.intervalDays != read.intervalDays || r.text != read.text ||
                   r.description != read.description;
    // The flag follows all the marks: undoing the change to one reminder clears it only if no
    // other is still changed.
    form().setFlag(m_flag, std::find(m_changed.begin(), m_changed.end(), true) != m_changed.end());
    ownControlChanged();
}

// Once the page counts as unmodified, no reminder may stay marked, or the next save would write it
// again.
void CReminderFormView::SetModified(bool modified)
{
    CQorDeviceFormView::SetModified(modified);
    if (!modified)
        m_changed.fill(false);
}

// Rebuilds the rows from m_reminders. The selected row number is noted first and restored
// afterwards, because removing the rows loses it.
void CReminderFormView::FillList()
{
    const int selected = m_list->selectedRow();
    m_list->removeAllRows();
    for (int i = 0; i < count(); ++i) {
        const CReminderPara& r = m_reminders[i];
        const int row = m_list->appendRow(QString::number(i + 1), i);
        // The device pointer is set by a read, so a reminder not yet read shows dashes in place of
        // a date.
        m_list->setCell(row, 1, r.device != nullptr ? r.FormatDueDate() : QStringLiteral("---"));
        m_list->setCell(row, 2, r.text);
        m_list->setCell(row, 3, r.description);
        bool due = false;
        // With the mask, reminder i is bit i, so 0b101 ticks the first and third. Without it, a
        // reminder is due when its day has been reached: on day 100, those for 99 and 100 are
        // ticked and 101 is not. An inactive one is left out explicitly.
        if (reportsDue())
            due = (m_dueBits >> (i % 32)) & 1U;
        else
            due = m_loaded && r.dueDay != CReminderPara::kInactive && r.dueDay <= m_deviceDay;
        m_list->setChecked(row, due);
    }
    if (selected >= 0 && selected < m_list->rowCount())
        m_list->selectRow(selected);
}

void CReminderFormView::ShowValues()
{
    m_edit->setEnabled(m_loaded && m_list->selectedRow() >= 0);
}

// Marks a due reminder as done. The click has already changed the box, so each early exit rebuilds
// the list to show the true state again.
void CReminderFormView::onBoxToggled(int row, bool checked)
{
    // The box shows what the device holds; only a click on a ticked box means "done".
    const int i = m_list->rowData(row).toInt();
    if (checked || !m_loaded || isUpdating() || i < 0 || i >= count() || !HasBus()) {
        FillList();
        return;
    }
    if (platform::ask(210, tr("Diese Erinnerung als erledigt markieren?"), platform::Buttons::YesNo,
                      platform::Icon::Warning) != platform::Answer::Yes) {
        FillList();
        return;
    }
    const auto day = readDeviceDay();
    if (!day) {
        FillList();
        return;
    }
    CReminderPara& r = m_reminders[i];
    // A repeating reminder counts from today, not from its old due day: done on day 103 with an
    // interval of 14, it is next due on day 117. One without repetition becomes inactive.
    r.dueDay = r.repeat ? static_cast<std::uint16_t>(*day + r.intervalDays) : CReminderPara::kInactive;
    // Cleared in the local copy, so that the rebuilt list shows the box without its tick at once.
    if (reportsDue())
        m_dueBits &= ~(1U << (i % 32));
    markChanged(i);
    FillList();
}

// Edits a copy, which replaces the reminder only when the dialog is accepted; cancelling leaves
// nothing to undo. The date is read first, and without it the editor does not open.
void CReminderFormView::onEdit()
{
    const int row = m_list->selectedRow();
    if (row < 0 || !m_loaded || !HasBus())
        return;
    const int i = m_list->rowData(row).toInt();
    if (i < 0 || i >= count())
        return;
    const auto day = readDeviceDay();
    if (!day)
        return;
    CReminderPara copy = m_reminders[i];
    CEditReminder editor(this, copy, *day);
    if (editor.exec() != QDialog::Accepted)
        return;
    m_reminders[i] = copy;
    markChanged(i);
    FillList();
}

// Besides returning the document, this call serves as the clock for polling the due mask.
CQorDeviceDoc* CReminderFormView::GetConnectedDoc()
{
    // The counter stands last in the condition, so it moves only while the page is visible, loaded
    // and connected.
    if (isVisibleTab() && m_loaded && HasBus() && ++m_pollTicks >= kDuePollTicks) {
        m_pollTicks = 0;
        if (reportsDue()) {
            const auto bits = device()->readValue(Parameter::genericId(kDueMask), {.silent = true});
            // A failed poll keeps the former bits and the list as it is.
            if (bits) {
                m_dueBits = static_cast<std::uint32_t>(bits.value);
                form::CFormBinding::Updating quiet(form());
                FillList();
            }
        }
    }
    return CQorDeviceFormView::GetConnectedDoc();
}
