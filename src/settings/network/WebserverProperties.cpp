#include "settings/network/WebserverProperties.h"

#include "model/QorDevice.h"
#include "platform/Prompt.h"
#include "settings/network/DeviceWrites.h"
#include "widgets/SplitText.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using model::Parameter;

namespace {

namespace number {
constexpr std::uint16_t port = 1830;
constexpr std::uint16_t adminPassword = 1831;
constexpr std::uint16_t guestPassword = 1832;
constexpr std::uint16_t webcam = 4040; // and 4041
} // namespace number

const QString kPlaceholder = QStringLiteral("????????");
constexpr int kPasswordLength = 8;
constexpr int kWebcamPart = 64;
constexpr int kLongAddressSince = 608;
constexpr int kMaxPort = 65535;

Parameter p(std::uint16_t n, int offset = 0)
{
    return Parameter::device(n, offset);
}

} // namespace

CWebserverProperties::CWebserverProperties(QWidget* parent, CQorDevice& device)
    : CEditorDialog(parent, tr("Webserver verwalten")), m_device(device)
{
    m_device.markSecret(p(number::adminPassword));
    m_device.markSecret(p(number::guestPassword));

    auto* login = new QGroupBox(tr("Webserver-Login"), this);
    auto* grid = new QGridLayout(login);
    m_port = new QLineEdit(login);
    m_port->setObjectName(QStringLiteral("port"));
    // The port takes what is typed and is held within 0 to 65535 when it is left.
    holdWithin(m_port, 0, kMaxPort);
    m_admin = new QLineEdit(login);
    m_guest = new QLineEdit(login);
    const struct
    {
        QString label;
        QLineEdit* edit;
        QString user;
        QString hint;
    } rows[] = {{tr("Serverport:"), m_port, QString(), tr("(Standard: 80)")},
                {tr("Administrator-Kennwort:"), m_admin, QStringLiteral("Admin"), tr("(max. 8 Zeichen)")},
                {tr("Gast-Kennwort:"), m_guest, QStringLiteral("Guest"), tr("(max. 8 Zeichen)")}};
    int row = 0;
    for (const auto& r : rows) {
        auto* label = new QLabel(r.label, login);
        label->setBuddy(r.edit);
        grid->addWidget(label, row, 0);
        if (!r.user.isEmpty())
            grid->addWidget(new QLabel(r.user, login), row, 1);
        grid->addWidget(r.edit, row, 2);
        grid->addWidget(new QLabel(r.hint, login), row, 3);
        ++row;
    }
    for (QLineEdit* password : {m_admin, m_guest}) {
        password->setEchoMode(QLineEdit::Password);
        password->setMaxLength(kPasswordLength);
    }
    contentLayout()->addWidget(login);

    auto* webcam = new QGroupBox(tr("Webcam"), this);
    auto* camera = new QGridLayout(webcam);
    auto* addressLabel = new QLabel(tr("Adresse (URL oder IP):"), webcam);
    m_webcam = new QLineEdit(webcam);
    m_webcam->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 48);
    addressLabel->setBuddy(m_webcam);
    camera->addWidget(addressLabel, 0, 0);
    camera->addWidget(m_webcam, 0, 1);
    contentLayout()->addWidget(webcam);

    buttons()->button(QDialogButtonBox::Ok)->setText(tr("&Speichern"));
    saveButton()->setEnabled(false);
    const auto changed = [this](bool* flag) {
        return [this, flag] {
            if (flag != nullptr)
                *flag = true;
            saveButton()->setEnabled(true);
        };
    };
    connect(m_port, &QLineEdit::textEdited, this, changed(nullptr));
    connect(m_admin, &QLineEdit::textEdited, this, changed(&m_adminChanged));
    connect(m_guest, &QLineEdit::textEdited, this, changed(&m_guestChanged));
    connect(m_webcam, &QLineEdit::textEdited, this, changed(&m_webcamChanged));
}

QPushButton* CWebserverProperties::saveButton() const
{
    return buttons()->button(QDialogButtonBox::Ok);
}

int CWebserverProperties::exec()
{
    if (!load())
        return QDialog::Rejected;
    return CEditorDialog::exec();
}

bool CWebserverProperties::load()
{
    // A failed read has been reported by the device; the dialog does not open.
    const auto port = m_device.readValue(p(number::port));
    if (!port)
        return false;
    const auto first = m_device.readText(p(number::webcam));
    const auto second = first ? m_device.readText(p(number::webcam, 1)) : first;
    if (!second)
        return false;
    m_port->setText(QString::number(static_cast<std::uint32_t>(port.value)));
    m_admin->setText(kPlaceholder);
    m_guest->setText(kPlaceholder);
    m_webcam->setMaxLength(m_device.firmware >= kLongAddressSince ? 2 * kWebcamPart : kWebcamPart);
    m_webcam->setText(first.value + second.value);
    return true;
}

bool CWebserverProperties::validate()
{
    bool number = false;
    const uint port = m_port->text().toUInt(&number);
    if (!number || port > kMaxPort) {
        platform::tell(0, tr("Bitte geben Sie einen Port zwischen 0 und 65535 ein."),
                       platform::Icon::Warning);
        m_port->setFocus();
        return false;
    }
    CDeviceWrites writes(m_device);
    if (!writes.number(number::port, port))
        return false;
    if (m_adminChanged && !writes.text(number::adminPassword, m_admin->text()))
        return false;
    if (m_guestChanged && !writes.text(number::guestPassword, m_guest->text()))
        return false;
    if (m_webcamChanged) {
        const QStringList parts = widgets::splitText(m_webcam->text(), kWebcamPart, 2);
        for (int i = 0; i < 2; ++i) {
            if (!writes.text(number::webcam, parts[i], i))
                return false;
        }
    }
    return true;
}
