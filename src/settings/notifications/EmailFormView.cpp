/*
 * Connects the entry list and the account fields to the settings that the running mail service
 * owns. The account fields are copied in once, in the constructor, and written back one by one as
 * each edit finishes. List actions change the entries directly and then refill the grid, which
 * clears the selection and, through selectionChanged, brings ShowValues to set the enabling. The
 * settings are looked up again for each action, and without a mail service the actions do nothing
 * to them.
 */
#include "settings/notifications/EmailFormView.h"

#include "model/QorDevice.h"
#include "platform/Prompt.h"
#include "settings/notifications/EditEmail.h"
#include "settings/notifications/EmailEntryList.h"
#include "settings/notifications/EmailText.h"
#include "settings/notifications/MailService.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr unsigned kMaxPort = 65535;
} // namespace

CEmailFormView::CEmailFormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    auto* page = new QVBoxLayout(formWidget());
    m_list = new CEmailEntryList({tr("Empfänger"), tr("Betreff"), tr("Nachricht"), tr("Bedingung")});
    page->addWidget(m_list);

    auto* account = new QGroupBox(tr("Mein Email-Konto"));
    auto* grid = new QGridLayout(account);
    int row = 0;
    // Fills the member passed by reference and moves on the shared row counter, so the order of
    // the calls is the order on the page. The port row is built by hand because its button takes
    // the third column, which the other edits span.
    auto addEdit = [&](const QString& label, QLineEdit*& edit, const char* name) {
        grid->addWidget(new QLabel(label), row, 0);
        edit = new QLineEdit;
        edit->setObjectName(QString::fromLatin1(name));
        grid->addWidget(edit, row++, 1, 1, 2);
    };
    addEdit(tr("Postausgangsserver (SMTP)"), m_server, "server");
    grid->addWidget(new QLabel(tr("Port")), row, 0);
    m_port = new QLineEdit;
    m_port->setObjectName(QStringLiteral("port"));
    m_standard = new QPushButton(tr("Standard"));
    // A port that is the standard one already leaves nothing to set.
    connect(m_port, &QLineEdit::textChanged, this, [this](const QString& text) {
        bool ok = false;
        // The conversion has to stand left of the test of ok, since it is what sets ok. Text that
        // is no number keeps the button enabled, so the user can get back to the default.
        m_standard->setEnabled(text.toULongLong(&ok) != CEmailSettings::kDefaultPort || !ok);
    });
    grid->addWidget(m_port, row, 1);
    grid->addWidget(m_standard, row++, 2);
    addEdit(tr("Mein Name"), m_senderName, "senderName");
    addEdit(tr("Meine Email-Adresse"), m_senderAddress, "senderAddress");
    m_authentication = new QCheckBox(tr("Der Postausgangsserver erfordert Authentifizierung"));
    grid->addWidget(m_authentication, row++, 0, 1, 3);
    addEdit(tr("Benutzername"), m_user, "userName");
    addEdit(tr("Kennwort"), m_password, "password");
    m_password->setEchoMode(QLineEdit::Password);
    grid->setColumnStretch(1, 1);
    page->addWidget(account);
    auto* note =
        new QLabel(tr("Hinweis: Diese Einstellungen beziehen sich auf den Emailversand durch den PC!"));
    note->setWordWrap(true);
    page->addWidget(note);
    page->addStretch();

    // The account as the settings hold it when the page is made.
    if (CEmailSettings* s = settings()) {
        // Without settings the members keep their initial values: empty texts, no authentication
        // and port 25.
        m_serverValue = s->server;
        m_passwordValue = s->password();
        m_senderAddressValue = s->senderAddress;
        m_senderNameValue = s->senderName;
        m_userValue = s->userName;
        m_authenticationValue = s->authentication;
        m_portValue = s->port;
    }
    m_server->setText(m_serverValue);
    m_password->setText(m_passwordValue);
    m_senderAddress->setText(m_senderAddressValue);
    m_senderName->setText(m_senderNameValue);
    m_user->setText(m_userValue);
    m_authentication->setChecked(m_authenticationValue);
    // Set after textChanged was connected, so this also gives the Standard button its first
    // enabling.
    m_port->setText(QString::number(m_portValue));

    // Each account edit goes into the settings when it loses the focus.
    auto onLeave = [this](QLineEdit* edit, QString& value, auto apply) {
        // value refers to one of this page's members and so stays valid as long as the connection,
        // which ends with the page. A local variable must not be passed here.
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, &value, apply] {
            CEmailSettings* s = settings();
            if (s == nullptr || edit->text() == value)
                return;
            // Reached only with settings at hand, so an edit made without them is not marked as
            // taken and is tried again the next time the field finishes editing.
            value = edit->text();
            apply(*s, value);
        });
    };
    onLeave(m_server, m_serverValue, [](CEmailSettings& s, const QString& v) { s.server = v; });
    onLeave(m_password, m_passwordValue, [](CEmailSettings& s, const QString& v) { s.SetPassword(v); });
    onLeave(m_senderAddress, m_senderAddressValue,
            [](CEmailSettings& s, const QString& v) { s.senderAddress = v; });
    onLeave(m_senderName, m_senderNameValue, [](CEmailSettings& s, const QString& v) { s.senderName = v; });
    onLeave(m_user, m_userValue, [](CEmailSettings& s, const QString& v) { s.userName = v; });
    connect(m_port, &QLineEdit::editingFinished, this, &CEmailFormView::takePort);
    connect(m_standard, &QPushButton::clicked, this, [this] {
        // setText raises textChanged but not editingFinished, so takePort does not run and the
        // settings have to be written here.
        m_portValue = CEmailSettings::kDefaultPort;
        if (CEmailSettings* s = settings())
            s->port = CEmailSettings::kDefaultPort;
        m_port->setText(QString::number(m_portValue));
    });
    // clicked comes only from the user, not from the setChecked call above. ShowValues then
    // enables or disables the user name and password.
    connect(m_authentication, &QCheckBox::clicked, this, [this] {
        m_authenticationValue = m_authentication->isChecked();
        if (CEmailSettings* s = settings())
            s->authentication = m_authenticationValue;
        ShowValues();
    });

    connect(m_list, &CEmailEntryList::selectionChanged, this, &CEmailFormView::ShowValues);
    connect(m_list, &CEmailEntryList::newClicked, this, [this] { editEntry(-1, false); });
    connect(m_list, &CEmailEntryList::editClicked, this, [this] { editEntry(m_list->selectedRow(), false); });
    connect(m_list, &CEmailEntryList::duplicateClicked, this,
            [this] { editEntry(m_list->selectedRow(), true); });
    connect(m_list, &CEmailEntryList::deleteClicked, this, [this] {
        CEmailSettings* s = settings();
        const int row = m_list->selectedRow();
        if (s == nullptr || row < 0 || row >= static_cast<int>(s->entries.size()))
            return;
        // The controllers' alarm memory for this entry needs no care here: the next check of each
        // connected device drops ids that are no longer listed.
        s->entries.erase(s->entries.begin() + row);
        fillList();
    });
    connect(m_list, &CEmailEntryList::testClicked, this, &CEmailFormView::onTest);
}

// Null while no mail service exists, so every caller has to test the result.
CEmailSettings* CEmailFormView::settings() const
{
    CMailService* service = CMailService::current();
    return service != nullptr ? &service->settings() : nullptr;
}

void CEmailFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    fillList();
}

// Completes at once, with no transfer: it sets the inherited state flags and refreshes the
// enabling.
bool CEmailFormView::UpdateFromDevice(bool full)
{
    Q_UNUSED(full)
    // Nothing lives on the device.
    m_loaded = true;
    m_updating = false;
    ShowValues();
    return true;
}

void CEmailFormView::takePort()
{
    bool ok = false;
    const qulonglong value = m_port->text().toULongLong(&ok);
    // 70000, for example, is refused and the last accepted number returns to the field. Resetting
    // the text does not raise editingFinished, so this does not call itself again.
    if (!ok || value > kMaxPort) {
        // The settings hold 16 bits: a larger number would become some other port.
        platform::tell(0, tr("Geben Sie eine positive ganze Zahl ein."), platform::Icon::Error);
        m_port->setText(QString::number(m_portValue));
        return;
    }
    m_portValue = static_cast<unsigned>(value);
    if (CEmailSettings* s = settings())
        s->port = static_cast<std::uint16_t>(m_portValue);
}

// Adds one row per entry in the same order, because edit, delete and test use the row number as
// the index of the entry.
void CEmailFormView::fillList()
{
    std::vector<QStringList> rows;
    if (const CEmailSettings* s = settings()) {
        for (const CEmail& e : s->entries) {
            const int c = e.condition;
            // A stored condition is read back without a range check, so a number outside the enum
            // is shown as an empty cell.
            const QString condition =
                c >= 0 && c <= static_cast<int>(notifications::SendCondition::Never)
                    ? CEmail::ConditionText(static_cast<notifications::SendCondition>(c))
                    : QString();
            rows.push_back({e.JoinRecipients(), e.subject, CEmailEntryList::oneLine(e.text), condition});
        }
    }
    m_list->setRows(rows);
}

// A negative row stands for a new entry. The dialog works on a copy, so cancelling leaves the list
// untouched.
void CEmailFormView::editEntry(int row, bool duplicate)
{
    CEmailSettings* s = settings();
    if (s == nullptr)
        return;
    const bool isNew = row < 0;
    if (!isNew && row >= static_cast<int>(s->entries.size()))
        return;
    CEmail entry = isNew ? CEmail{} : s->entries[static_cast<std::size_t>(row)];
    // The editor gets a device only while one is connected, otherwise null.
    CEditEmail editor(this, &entry, HasConnectedDevice() ? device() : nullptr);
    if (editor.exec() != QDialog::Accepted)
        return;
    // New and duplicated entries go to the end, which leaves the indices of the others unchanged.
    if (isNew || duplicate)
        s->entries.push_back(entry);
    else
        s->entries[static_cast<std::size_t>(row)] = entry;
    fillList();
}

void CEmailFormView::onTest()
{
    CEmailSettings* s = settings();
    const int row = m_list->selectedRow();
    // Settings that are not null also prove that a mail service exists, which the send below
    // relies on.
    if (s == nullptr || row < 0 || row >= static_cast<int>(s->entries.size()) || !HasConnectedDevice())
        return;
    // Composing changes the text, so it is done on a copy and the list keeps its template. The
    // schedule is not asked, so a test sends at any time and does not disturb the entry's
    // counters.
    CEmail copy = s->entries[static_cast<std::size_t>(row)];
    ComposeEmailText(copy, device());
    // A failure is shown to the user by the service.
    (void)CMailService::current()->SendEmail(copy);
}

// Runs after each selection change, each refill of the list and each click on the authentication
// box. A new entry needs only the settings; the other four buttons need a selected row.
void CEmailFormView::ShowValues()
{
    const bool selected = m_list->selectedRow() >= 0;
    for (QPushButton* b :
         {m_list->editButton(), m_list->deleteButton(), m_list->testButton(), m_list->duplicateButton()})
        b->setEnabled(selected);
    m_list->newButton()->setEnabled(settings() != nullptr);
    m_user->setEnabled(m_authenticationValue);
    m_password->setEnabled(m_authenticationValue);
}
