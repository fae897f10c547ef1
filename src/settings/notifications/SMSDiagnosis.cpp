/*
 * Runs a small terminal to the GSM modem over the controller's bus link. start() switches the
 * module over and claims the link; keys then go out through eventFilter, byteOf and SendChar,
 * while a timer fetches replies in OnTimer. A filled m_savedTimeout marks the session as running,
 * and the other methods test it. Closing the dialog goes through done and finish, which hand the
 * link back.
 */
#include "settings/notifications/SMSDiagnosis.h"

#include "link/SWMBus.h"
#include "model/QorDevice.h"
#include "platform/Wait.h"
#include "platform/Windows1252.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

using namespace std::chrono_literals;

// The module answers the bus at this address; 2056 = 1 hands its link to the modem.
constexpr int kModuleAddress = 34;
constexpr std::uint16_t kPassThrough = 2056;
constexpr char kEscape = 27;
// With the 500 ms tick, a reply of 45 bytes takes five ticks to appear.
constexpr int kBytesPerTick = 10;
constexpr auto kTerminalTimeout = 100ms;
constexpr auto kTick = 500ms;

} // namespace

CSMSDiagnosis::CSMSDiagnosis(QWidget* parent, CQorDevice* device) : QDialog(parent), m_device(device)
{
    setWindowTitle(tr("GSM-Modul Diagnose"));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Zum GSM-Modul")), 0, 0);
    grid->addWidget(new QLabel(tr("Vom GSM-Modul")), 0, 1);
    m_sent = new QPlainTextEdit;
    m_sent->setObjectName(QStringLiteral("sent"));
    m_received = new QPlainTextEdit;
    m_received->setObjectName(QStringLiteral("received"));
    for (QPlainTextEdit* log : {m_sent, m_received}) {
        log->setReadOnly(true);
        log->setMinimumSize(300, 240);
        // The panes are read-only, so this filter is the way typed keys get to the modem.
        log->installEventFilter(this);
    }
    grid->addWidget(m_sent, 1, 0);
    grid->addWidget(m_received, 1, 1);
    auto* buttons = new QDialogButtonBox;
    QPushButton* close = buttons->addButton(tr("&Schließen"), QDialogButtonBox::AcceptRole);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    grid->addWidget(buttons, 2, 0, 1, 2);

    m_timer = new QTimer(this);
    m_timer->setInterval(kTick);
    connect(m_timer, &QTimer::timeout, this, &CSMSDiagnosis::OnTimer);
}

devlink::BusCode CSMSDiagnosis::start()
{
    if (m_device == nullptr || m_device->bus() == nullptr)
        return devlink::BusCode::NoLink;
    // This is still a normal framed write, so it must come before raw traffic is switched on. If
    // it fails, polling and the timeout are untouched and no session has begun.
    if (const devlink::BusCode code = m_device->write(model::Parameter::device(kPassThrough), 1,
                                                      model::Access{.address = kModuleAddress});
        code != devlink::BusCode::Ok)
        return code;
    devlink::CSWMBus* bus = m_device->bus();
    // Saved before the short terminal timeout is set, or finish would restore the wrong value.
    m_savedTimeout = bus->AnswerTimeout();
    // The modem's bytes own the link: no poll, no page and no framed exchange comes between.
    m_device->pollSuspended = true;
    bus->SetRawTraffic(true);
    bus->SetAnswerTimeout(kTerminalTimeout);
    for (char c : {'A', 'T', '\r'})
        SendChar(c);
    m_timer->start();
    m_sent->setFocus();
    return devlink::BusCode::Ok;
}

// Gives a byte only for a character that survives the trip to Windows-1252 and back, so a
// substitute for an unknown character is not sent.
std::optional<char> CSMSDiagnosis::byteOf(QChar c)
{
    const QByteArray bytes = platform::toWindows1252(QString(c));
    if (bytes.size() != 1 || platform::fromWindows1252(bytes) != QString(c))
        return std::nullopt;
    return bytes.at(0);
}

bool CSMSDiagnosis::SendChar(char byte)
{
    devlink::CSWMBus* bus = m_device != nullptr ? m_device->bus() : nullptr;
    // Only bytes the bus has accepted appear in the left pane.
    if (bus == nullptr || bus->Send(QByteArray(1, byte)) != devlink::BusCode::Ok)
        return false;
    m_sent->moveCursor(QTextCursor::End);
    m_sent->insertPlainText(platform::fromWindows1252(QByteArray(1, byte)));
    return true;
}

void CSMSDiagnosis::OnTimer()
{
    // A tick can fire while another wait is processing events. Reading then would start a second
    // exchange inside the first, so the bytes are left for a later tick.
    if (!m_savedTimeout || platform::waitDepth() > 0)
        return;
    m_sent->setFocus();
    devlink::CSWMBus* bus = m_device != nullptr ? m_device->bus() : nullptr;
    if (bus == nullptr)
        return;
    const QByteArray bytes = bus->ReceiveRaw(kBytesPerTick, kTerminalTimeout);
    if (bytes.isEmpty())
        return;
    m_received->moveCursor(QTextCursor::End);
    m_received->insertPlainText(platform::fromWindows1252(bytes));
}

bool CSMSDiagnosis::eventFilter(QObject* watched, QEvent* event)
{
    if (m_savedTimeout && event->type() == QEvent::KeyPress && (watched == m_sent || watched == m_received)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Escape closes the dialog; the modem gets its ESC then.
        if (key->key() != Qt::Key_Escape) {
            for (const QChar c : key->text()) {
                if (const auto byte = byteOf(c))
                    SendChar(*byte);
            }
            // The key is consumed even if it produced no byte, as with arrow keys, so the pane
            // does not act on it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CSMSDiagnosis::done(int result)
{
    // Runs before the base class closes the dialog, so the link is already restored when the
    // caller continues.
    finish();
    QDialog::done(result);
}

void CSMSDiagnosis::finish()
{
    // Makes a second call, or one after a failed start, harmless. A set value also implies that
    // start found a device, which is why m_device is used unchecked below.
    if (!m_savedTimeout)
        return;
    m_timer->stop();
    // The ESC must go out while raw traffic is still on; polling is released only after the link
    // is framed again.
    SendChar(kEscape);
    if (devlink::CSWMBus* bus = m_device->bus()) {
        bus->SetAnswerTimeout(*m_savedTimeout);
        bus->SetRawTraffic(false);
    }
    m_device->pollSuspended = false;
    m_savedTimeout.reset();
}
