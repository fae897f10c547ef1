/*
 * Shows and edits the mail account and the mail entries that a controller keeps itself. A Layout
 * holds the parameter numbers, so the same controls and steps serve both tables below.
 * bindControls ties the account fields to parameters and adds the entry list as one step, run by
 * readEntries and writeEntries. Edits change m_entries; changeList compares it with m_entriesRead
 * to decide whether the list needs writing. WriteToDevice checks port and address before the base
 * class writes, and ShowValues brings the enabled state of the controls up to date.
 */
#include "settings/notifications/EmailVantorixFormView.h"

#include "model/QorDevice.h"
#include "platform/Prompt.h"
#include "settings/notifications/EditEmailVantorix.h"
#include "settings/notifications/EmailEntryList.h"
#include "widgets/IpAddressEdit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using devlink::BusCode;
using model::Parameter;

// Compared with "greater than": firmware 603 does not offer the encrypted way, 604 does.
constexpr int kEncryptionAbove = 603;
constexpr int kDefaultPort = 25;
// The login parameter folds two check boxes into one number: 0 is neither, 3 is login alone, 4 is
// login with encryption. bindControls translates both ways.
constexpr int kLoginNone = 0, kLoginUser = 3, kLoginEncrypted = 4;
// Eight segments of 32 characters make up the 256 characters of CEmailVantorix::kTextLength.
constexpr int kSegments = 8;

Parameter P(int number)
{
    return Parameter::device(static_cast<std::uint16_t>(number));
}

// A text goes as one byte a character; an empty one as a single NUL, since a
// write needs at least one byte and reading drops NULs again.
BusCode writeSegment(CQorDevice& d, int number, const QString& text)
{
    return d.writeText(P(number), text.isEmpty() ? QString(QChar(u'\0')) : text);
}

// Undoes the single NUL that writeSegment sends for an empty text. Without it an emptied recipient
// would not compare as empty, and readEntries would take a free slot for an entry.
QString withoutNul(QString text)
{
    text.remove(QChar(u'\0'));
    return text;
}

} // namespace

// Each entry number is that of offset 0; the slot's offset is added to it. With a text step of 1
// the eight segments take 4053 to 4060, directly before the condition at 4061. This table has a
// login parameter, which also makes the login and encryption boxes visible.
const CEmailVantorixFormView::Layout CEmailVantorixFormView::kVantorix3 = {
    .recipient = 4050,
    .subject = {4051, 4052},
    .text = 4053,
    .textStep = 1,
    .condition = 4061,
    .minutes = 4062,
    .entryFlag = 4063,
    .serverName = 4030,
    .serverAddress = 4031,
    .port = 4032,
    .userName = 4034,
    .password = 4035,
    .senderAddress = 4036,
    .senderName = 4037,
    .login = 4033,
    .addressInUse = 10457,
    .accountCommit = std::nullopt,
    .test = 10454,
    .header = true,
};

// Here the text segments lie 16 apart: segment 3 is at 4648 + 3 * 16 = 4696, plus the slot's
// offset. Without a login parameter the check boxes are hidden and user name and password stay
// enabled; accountCommit adds a write step after the account fields.
const CEmailVantorixFormView::Layout CEmailVantorixFormView::kVantorix4 = {
    .recipient = 4600,
    .subject = {4616, 4632},
    .text = 4648,
    .textStep = 16,
    .condition = 4776,
    .minutes = 4777,
    .entryFlag = 4778,
    .serverName = 10680,
    .serverAddress = 10681,
    .port = 10682,
    .userName = 10683,
    .password = 10684,
    .senderAddress = 10685,
    .senderName = 10686,
    .login = std::nullopt,
    .addressInUse = std::nullopt,
    .accountCommit = 10456,
    .test = 10688,
    .header = false,
};

CEmailVantorixFormView::CEmailVantorixFormView(const Layout& layout, QWidget* parent)
    : CQorDeviceFormView(parent), m_layout(layout)
{
    // The controls have to exist first, since bindControls hands their pointers to the form and
    // connects to them.
    buildControls();
    bindControls();
}

void CEmailVantorixFormView::buildControls()
{
    auto* page = new QVBoxLayout(formWidget());
    if (m_layout.header)
        page->addWidget(new QLabel(
            tr("Hinweis: Diese Einstellungen beziehen sich auf den Emailversand durch Vantorix!")));
    m_list = new CEmailEntryList({tr("Empfänger"), tr("Betreff"), tr("Nachricht"), tr("Bedingung")});
    page->addWidget(m_list);

    auto* account = new QGroupBox(tr("Mein Email-Konto"));
    auto* grid = new QGridLayout(account);
    int row = 0;
    m_byAddress = new QRadioButton(tr("IP Postausgangsserver (SMTP)"));
    m_address = new widgets::CIpAddressEdit;
    m_address->setObjectName(QStringLiteral("serverAddress"));
    grid->addWidget(m_byAddress, row, 0);
    grid->addWidget(m_address, row++, 1);
    m_byName = new QRadioButton(tr("Domain Postausgangsserver"));
    m_serverName = new QLineEdit;
    m_serverName->setObjectName(QStringLiteral("serverName"));
    grid->addWidget(m_byName, row, 0);
    grid->addWidget(m_serverName, row++, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Port")), row, 0);
    m_port = new QLineEdit;
    m_port->setObjectName(QStringLiteral("port"));
    m_standard = new QPushButton(tr("Standard"));
    // A port that is the standard one already leaves nothing to set.
    connect(m_port, &QLineEdit::textChanged, this, [this](const QString& text) {
        bool ok = false;
        // The parse on the left sets ok before the right side reads it. "25" disables the button;
        // "587" or an empty field enables it.
        m_standard->setEnabled(text.toULongLong(&ok) != kDefaultPort || !ok);
        // What the program put in (a value read, the standard port) is what
        // text that is no number falls back to.
        if (!m_port->isModified())
            m_portShown = text;
    });
    // Typing is not restricted; a port that is no positive whole number is
    // refused when the field is left, before the binding takes it.
    connect(m_port, &QLineEdit::editingFinished, this, [this] {
        // Connected here, before bindControls makes its own connections: Qt calls slots in the
        // order of connection, so the text is put right first.
        bool ok = false;
        m_port->text().trimmed().toULongLong(&ok);
        if (ok)
            return;
        m_port->setText(m_portShown);
        // Queued, so that the message opens after this handler has returned. A dialog opened from
        // inside it would take the focus from the field and could raise editingFinished again.
        QMetaObject::invokeMethod(
            this,
            [] { platform::tell(0, tr("Geben Sie eine positive ganze Zahl ein."), platform::Icon::Error); },
            Qt::QueuedConnection);
    });
    grid->addWidget(m_port, row, 1);
    grid->addWidget(m_standard, row++, 2);
    grid->addWidget(new QLabel(tr("Mein Name")), row, 0);
    m_senderName = new QLineEdit;
    grid->addWidget(m_senderName, row++, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Meine Email-Adresse")), row, 0);
    m_senderAddress = new QLineEdit;
    grid->addWidget(m_senderAddress, row++, 1, 1, 2);
    m_inUseLabel = new QLabel(tr("Aktuelle SMTP-Server-IP"));
    m_inUse = new widgets::CIpAddressEdit;
    // Display only; GetConnectedDoc fills it with the address the controller reports.
    m_inUse->setEnabled(false);
    grid->addWidget(m_inUseLabel, row, 0);
    grid->addWidget(m_inUse, row++, 1);
    m_login = new QCheckBox(tr("Der Postausgangsserver erfordert Authentifizierung"));
    grid->addWidget(m_login, row++, 0, 1, 3);
    grid->addWidget(new QLabel(tr("Benutzername")), row, 0);
    m_user = new QLineEdit;
    m_user->setObjectName(QStringLiteral("userName"));
    grid->addWidget(m_user, row++, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Kennwort")), row, 0);
    m_password = new QLineEdit;
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setEchoMode(QLineEdit::Password);
    grid->addWidget(m_password, row++, 1, 1, 2);
    m_encrypted = new QCheckBox(tr("Verschlüsselt über Qor-Server"));
    grid->addWidget(m_encrypted, row++, 0, 1, 3);
    m_encryptedNote =
        new QLabel(tr("Wählen Sie diese Option um die Email über den Qor-Server verschlüsselt zu "
                      "ihrem SMTP-Server zu senden."));
    m_encryptedNote->setWordWrap(true);
    grid->addWidget(m_encryptedNote, row++, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    page->addWidget(account);
    page->addStretch();

    // The login parameter decides all three controls. By now they have a parent through the
    // layout; setVisible(true) on a widget without one would open it as a window of its own.
    const bool vantorix3 = m_layout.login.has_value();
    for (QWidget* w : std::initializer_list<QWidget*>{m_login, m_encrypted, m_encryptedNote})
        w->setVisible(vantorix3);
    m_inUseLabel->setVisible(m_layout.addressInUse.has_value());
    m_inUse->setVisible(m_layout.addressInUse.has_value());
    // Both radio buttons are children of the account box, so Qt makes them exclude each other, and
    // checking one is enough.
    m_byAddress->setChecked(true);

    connect(m_list, &CEmailEntryList::selectionChanged, this, &CEmailVantorixFormView::ShowValues);
    connect(m_list, &CEmailEntryList::newClicked, this, [this] { editEntry(-1, false); });
    connect(m_list, &CEmailEntryList::editClicked, this, [this] { editEntry(m_list->selectedRow(), false); });
    connect(m_list, &CEmailEntryList::duplicateClicked, this,
            [this] { editEntry(m_list->selectedRow(), true); });
    connect(m_list, &CEmailEntryList::deleteClicked, this, [this] {
        const int row = m_list->selectedRow();
        // Guards against no selection (-1) and against a row past the end before the iterator is
        // formed.
        if (row < 0 || row >= static_cast<int>(m_entries.size()))
            return;
        m_entries.erase(m_entries.begin() + row);
        changeList();
    });
    connect(m_list, &CEmailEntryList::testClicked, this, &CEmailVantorixFormView::onTest);
}

void CEmailVantorixFormView::bindControls()
{
    form::CFormBinding& f = form();
    const Layout& l = m_layout;
    form::Field& name = f.bindText(m_serverName, P(l.serverName));
    // The address parameter also carries the choice between the two radio buttons: 0 stands for a
    // server given by name. A double holds every 32-bit address exactly, so the detour through it
    // loses nothing.
    form::Field& address = f.bind(
        {m_address}, P(l.serverAddress), form::Sign::Unsigned,
        [this](double v) {
            const auto a = static_cast<std::uint32_t>(v);
            m_address->setAddress(a);
            (a == 0 ? m_byName : m_byAddress)->setChecked(true);
        },
        [this]() -> std::optional<double> {
            // Selecting the name writes 0, whatever the address field holds. With the address
            // selected, text that is no address gives no value at all.
            if (m_byName->isChecked())
                return 0.0;
            const auto a = m_address->address();
            if (!a)
                return std::nullopt;
            return static_cast<double>(*a);
        });
    form::Field& port = f.bind(m_port, P(l.port));
    m_accountFields = {&name, &address, &port};
    form::Field* login = nullptr;
    if (l.login) {
        login = &f.bind(
            {m_login, m_encrypted}, P(*l.login), form::Sign::Unsigned,
            [this](double v) {
                const int value = static_cast<int>(v);
                // Any number other than 3 and 4 shows as no login.
                m_login->setChecked(value == kLoginUser || value == kLoginEncrypted);
                m_encrypted->setChecked(value == kLoginEncrypted);
            },
            [this]() -> std::optional<double> {
                if (!m_login->isChecked())
                    return kLoginNone;
                return m_encrypted->isChecked() ? kLoginEncrypted : kLoginUser;
            });
        m_accountFields.push_back(login);
    }
    form::Field& user = f.bindText(m_user, P(l.userName));
    form::Field& password = f.bindText(m_password, P(l.password));
    form::Field& sender = f.bindText(m_senderAddress, P(l.senderAddress));
    form::Field& senderName = f.bindText(m_senderName, P(l.senderName));
    m_accountFields.insert(m_accountFields.end(), {&user, &password, &sender, &senderName});
    // The entry list is no single control, so it gets its own flag, which changeList sets and
    // clears.
    m_entriesChanged = f.newFlag();
    m_entriesStep = &f.step([this] { return readEntries(); }, [this] { return writeEntries(); })
                         .flaggedBy(m_entriesChanged);
    if (l.accountCommit) {
        // The controller takes the account once it has been told that it changed.
        f.step([] { return BusCode::Ok; },
               [this] {
                   // True as soon as one account field is flagged for writing. A change to the
                   // entry list alone does not touch the commit parameter.
                   bool written = false;
                   for (const form::Field* field : m_accountFields)
                       written = written || form().isFlagged(*field);
                   if (!written)
                       return BusCode::Ok;
                   return device()->write(P(*m_layout.accountCommit), 0);
               })
            .always();
    }
    if (login != nullptr)
        f.readOrder({&address, &name, &port, login, &user, &password, &sender, &senderName, m_entriesStep});
    else
        f.readOrder({&address, &name, &port, &user, &password, &sender, &senderName, m_entriesStep});

    // Both lambdas that recheck a field hold a reference to the form's own field object, so they
    // depend on the form keeping its fields in place. The signal clicked comes from the user and
    // not from setChecked, so loading a value does not run this.
    connect(m_byName, &QRadioButton::clicked, this, [this, &address] {
        if (isUpdating())
            return;
        m_address->setAddress(0);
        // The address is cleared: a change only when the device had one.
        form().recheck(address);
        ownControlChanged();
        ShowValues();
    });
    watchOwnControl(m_byAddress);
    connect(m_byAddress, &QRadioButton::clicked, this, [this] {
        if (isUpdating())
            return;
        ownControlChanged();
        ShowValues();
    });
    connect(m_standard, &QPushButton::clicked, this, [this, &port] {
        // setText clears the field's modified mark, so the textChanged handler also makes 25 the
        // text to fall back to.
        m_port->setText(QString::number(kDefaultPort));
        // The standard port where the device has it already is no change.
        form().recheck(port);
        ownControlChanged();
    });
    connect(m_login, &QCheckBox::clicked, this, [this] {
        // Encryption is part of a login: without this the box could stay ticked while the value
        // written is 0.
        if (!m_login->isChecked())
            m_encrypted->setChecked(false);
        ShowValues();
    });
}

void CEmailVantorixFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                             const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    if (CQorDevice* d = device())
        d->markSecret(P(m_layout.password));
    ShowValues();
}

int CEmailVantorixFormView::slotCount() const
{
    // Without a device the count is 0. readEntries and writeEntries rely on that: their loops do
    // not run, so the null device pointer is not used.
    const CQorDevice* d = device();
    return d != nullptr ? d->block(model::Block::Emails).elementCount() : 0;
}

bool CEmailVantorixFormView::canAdd() const
{
    // Each entry takes one slot, so a full list refuses both new entries and duplicates.
    return HasConnectedDevice() && static_cast<int>(m_entries.size()) < slotCount();
}

BusCode CEmailVantorixFormView::readEntries()
{
    CQorDevice* d = device();
    const Layout& l = m_layout;
    CEmailVantorixArray read;
    for (int c = 0; c < slotCount(); ++c) {
        const auto offset = d->elementOffset(model::Block::Emails, c);
        if (!offset)
            break;
        const int b = *offset;
        const auto recipient = d->readText(P(l.recipient + b));
        if (!recipient)
            return recipient.code;
        CEmailVantorix e;
        e.recipient = withoutNul(recipient.value);
        // The recipient is read first because an empty one marks a free slot, which spares the
        // other reads. Free slots are left out, so with slots 0 and 2 in use the list has rows 0
        // and 1.
        if (e.recipient.isEmpty())
            continue;
        for (int part : l.subject) {
            const auto s = d->readText(P(part + b));
            if (!s)
                return s.code;
            e.subject += withoutNul(s.value);
        }
        // Segments are joined in order, the reverse of the cutting in writeEntries.
        for (int k = 0; k < kSegments; ++k) {
            const auto s = d->readText(P(l.text + b + l.textStep * k));
            if (!s)
                return s.code;
            e.text += withoutNul(s.value);
        }
        const auto condition = d->readValue(P(l.condition + b));
        if (!condition)
            return condition.code;
        const auto minutes = d->readValue(P(l.minutes + b));
        if (!minutes)
            return minutes.code;
        const auto flag = d->readValue(P(l.entryFlag + b));
        if (!flag)
            return flag.code;
        // One word holds both numbers, the condition in the high byte and the timing in the low
        // one: 1026 is 4 * 256 + 2, an alarm sent cyclically.
        const auto word = static_cast<std::uint32_t>(condition.value);
        e.condition = static_cast<std::uint8_t>((word / 256) & 0xFF);
        e.timing = static_cast<std::uint8_t>(word % 256);
        e.minutes = static_cast<std::uint16_t>(minutes.value);
        // Brought to 0 or 1, so any non-zero value from the device goes back as 1.
        e.entryFlag = flag.value != 0 ? 1 : 0;
        read.push_back(e);
    }
    // Only a complete read replaces the list: a partial one would free the unread slots on the next write.
    m_entries = std::move(read);
    // The state to compare with: the list counts as changed while it differs from this copy.
    m_entriesRead = m_entries;
    return BusCode::Ok;
}

// Writes every slot, not just the changed ones, since a deletion moves all later entries up by
// one. A failure ends the loop at once: what was sent before stays on the device, and
// m_entriesRead keeps its old content.
BusCode CEmailVantorixFormView::writeEntries()
{
    CQorDevice* d = device();
    const Layout& l = m_layout;
    for (int c = 0; c < slotCount(); ++c) {
        const auto offset = d->elementOffset(model::Block::Emails, c);
        if (!offset)
            return BusCode::NoLink;
        const int b = *offset;
        // Slots behind the last entry are freed with an empty recipient and condition 0. Their
        // other parameters keep what they held, which readEntries does not look at once the
        // recipient is empty.
        if (c >= static_cast<int>(m_entries.size())) {
            if (const BusCode r = writeSegment(*d, l.recipient + b, QString()); r != BusCode::Ok)
                return r;
            if (const BusCode r = d->write(P(l.condition + b), 0); r != BusCode::Ok)
                return r;
            continue;
        }
        const CEmailVantorix& e = m_entries[static_cast<std::size_t>(c)];
        // Past the end of a string, mid() gives an empty one, and writeSegment turns that into a
        // NUL that clears the old segment. A subject of 40 characters goes out as 32 and 8; a text
        // of 70 as 32, 32 and 6, then five cleared segments.
        std::vector<std::pair<int, QString>> texts = {
            {l.recipient + b, e.recipient},
            {l.subject[0] + b, e.subject.left(CEmailVantorix::kSegment)},
            {l.subject[1] + b, e.subject.mid(CEmailVantorix::kSegment, CEmailVantorix::kSegment)}};
        for (int k = 0; k < kSegments; ++k)
            texts.emplace_back(l.text + b + l.textStep * k,
                               e.text.mid(k * CEmailVantorix::kSegment, CEmailVantorix::kSegment));
        for (const auto& [number, text] : texts) {
            if (const BusCode r = writeSegment(*d, number, text); r != BusCode::Ok)
                return r;
        }
        // The packing that readEntries takes apart: input 2 (condition 17) with timing 0 is sent
        // as 17 * 256 + 0 = 4352.
        for (const auto& [number, value] :
             {std::pair<int, int>{l.condition + b, e.condition * 256 + e.timing},
              {l.minutes + b, e.minutes},
              {l.entryFlag + b, e.entryFlag}}) {
            if (const BusCode r = d->write(P(number), value); r != BusCode::Ok)
                return r;
        }
    }
    // Only after the last slot has been accepted does the written list become the state to compare
    // with.
    m_entriesRead = m_entries;
    return BusCode::Ok;
}

bool CEmailVantorixFormView::UpdateFromDevice(bool full)
{
    if (!CQorDeviceFormView::UpdateFromDevice(full))
        return false;
    // The base class has run the read by now, so m_entries holds the new list. The rows come
    // first, because ShowValues looks at the selection.
    fillList();
    ShowValues();
    return true;
}

bool CEmailVantorixFormView::WriteToDevice()
{
    bool ok = false;
    const qulonglong port = m_port->text().toULongLong(&ok);
    // The number may parse and still not fit a port: 70000 is refused here. Both checks come
    // before the base call, so a refused page has sent nothing.
    if (!ok || port > 65535) {
        platform::tell(0, tr("Geben Sie eine positive ganze Zahl ein."), platform::Icon::Error);
        m_port->setFocus();
        return false;
    }
    // Checked only while the address is selected; with the name selected, the binding sends 0 and
    // the field's text does not matter.
    if (m_byAddress->isChecked() && !m_address->address()) {
        platform::tell(0, tr("\"%1\" ist keine gültige IP-Adresse.").arg(m_address->text()),
                       platform::Icon::Error);
        m_address->setFocus();
        return false;
    }
    if (!CQorDeviceFormView::WriteToDevice())
        return false;
    ShowValues();
    return true;
}

void CEmailVantorixFormView::fillList()
{
    std::vector<QStringList> rows;
    // Rows keep the order of m_entries, which lets the selected row serve directly as an index
    // into it.
    for (const CEmailVantorix& e : m_entries)
        rows.push_back({e.recipient, e.subject, CEmailEntryList::oneLine(e.text), e.GetConditionText()});
    m_list->setRows(rows);
}

void CEmailVantorixFormView::changeList()
{
    fillList();
    // Written, and the page modified, while the list differs from what was
    // read: an entry confirmed as it was, or changed back, leaves nothing to write.
    form().setFlag(m_entriesChanged, m_entries != m_entriesRead);
    ownControlChanged();
    ShowValues();
}

// A negative row asks for a new entry. That is also the row when nothing is selected, so
// ShowValues disables editing and duplicating in that case.
void CEmailVantorixFormView::editEntry(int row, bool duplicate)
{
    const bool isNew = row < 0;
    if (!isNew && row >= static_cast<int>(m_entries.size()))
        return;
    // Tested before the dialog opens, so nobody fills in an entry for which there is no slot.
    // Editing in place needs none.
    if ((isNew || duplicate) && !canAdd())
        return;
    // The dialog works on this copy; cancelling it leaves the list as it was.
    CEmailVantorix entry = isNew ? CEmailVantorix{} : m_entries[static_cast<std::size_t>(row)];
    CEditEmailVantorix editor(this, &entry);
    if (editor.exec() != QDialog::Accepted)
        return;
    // A duplicate is added at the end, and the row it came from keeps its content.
    if (isNew || duplicate)
        m_entries.push_back(entry);
    else
        m_entries[static_cast<std::size_t>(row)] = entry;
    changeList();
}

void CEmailVantorixFormView::onTest()
{
    const int row = m_list->selectedRow();
    // This write goes straight to the device instead of through the form's steps, so it needs its
    // own check of the connection. Only the row number is sent, not the text on the page.
    if (row < 0 || !HasConnectedDevice() || LinkFailed())
        return;
    (void)device()->write(P(m_layout.test), row);
}

void CEmailVantorixFormView::ShowValues()
{
    const bool selected = m_list->selectedRow() >= 0;
    m_list->editButton()->setEnabled(selected);
    m_list->deleteButton()->setEnabled(selected);
    m_list->testButton()->setEnabled(selected);
    m_list->duplicateButton()->setEnabled(selected && canAdd());
    m_list->newButton()->setEnabled(canAdd());
    // A layout without a login parameter counts as always logged in, which keeps user name and
    // password open for input.
    const bool login = !m_layout.login || m_login->isChecked();
    m_user->setEnabled(login);
    m_password->setEnabled(login);
    const CQorDevice* d = device();
    // Needs the login box and a connected device object whose firmware is above 603; without a
    // device the box stays disabled.
    m_encrypted->setEnabled(login && d != nullptr && d->firmware > kEncryptionAbove);
    m_serverName->setEnabled(m_byName->isChecked());
    m_address->setEnabled(m_byAddress->isChecked());
    m_inUse->setEnabled(false);
}

CQorDeviceDoc* CEmailVantorixFormView::GetConnectedDoc()
{
    // Adds a device read to the base class's answer, so the conditions keep it to a visible page
    // with a working link and a layout that has this parameter. If the read fails, the field keeps
    // the address shown before.
    if (m_layout.addressInUse && isVisibleTab() && HasConnectedDevice() && !isClosing() && !LinkFailed()) {
        if (const auto r = device()->readValue(P(*m_layout.addressInUse)))
            m_inUse->setAddress(static_cast<std::uint32_t>(r.value));
    }
    return CQorDeviceFormView::GetConnectedDoc();
}
