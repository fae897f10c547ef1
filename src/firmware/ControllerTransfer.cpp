#include "firmware/ControllerTransfer.h"

#include "firmware/BootLink.h"
#include "firmware/FirmwareProgress.h"
#include "firmware/RecordTransfer.h"
#include "link/util/MyString.h"
#include "model/QorDevice.h"
#include "platform/Prompt.h"
#include "platform/Wait.h"

#include <random>

namespace firmware {

using namespace std::chrono_literals;

namespace {

constexpr std::uint32_t kBootLoaderRequest = 65001;
constexpr int kBootLoaderBaud = 38400;
constexpr auto kStartPause = 2000ms;
constexpr auto kTalkTimeout = 5000ms;
constexpr auto kSyncTimeoutTcp = 1000ms;
constexpr auto kLinkTestTimeoutTcp = 10000ms;
constexpr auto kEraseLimit = 50000ms;
constexpr auto kPowerStripSeconds = 40;
constexpr int kLinkTestBlock = 32;
// A device that never answers "SYNC" is not in its boot loader.
constexpr int kSyncTries = 20;

const QByteArray kSync = QByteArrayLiteral("SYNC");

QString fileNamePart(const QString& path)
{
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return path.mid(cut + 1);
}

} // namespace

QString transferErrorText(const QString& detail, int code)
{
    QString text =
        QCoreApplication::translate("CControllerTransfer", "Fehler beim Übertragen der Firmware!") +
        QStringLiteral(": ") + detail;
    if (code != 0)
        text += QStringLiteral(" - ") + QString::number(code);
    text += QStringLiteral("\nPlease help us to improve this software and give us the complete and exact "
                           "message as printed above!");
    return text;
}

int firmwareVersionInName(const QString& upperName)
{
    const qsizetype at = upperName.indexOf(QStringLiteral("_V"));
    const QString rest = at >= 0 ? upperName.mid(at + 2) : upperName.mid(1);
    // The leading number, as the run-time conversion reads it, cut to an integer.
    qsizetype end = 0;
    while (end < rest.size() && rest.at(end).isDigit())
        ++end;
    if (end < rest.size() && rest.at(end) == QLatin1Char('.'))
        ++end;
    while (end < rest.size() && rest.at(end).isDigit())
        ++end;
    return static_cast<int>(rest.left(end).toDouble());
}

CControllerTransfer::CControllerTransfer(CQorDevice& device, const ControllerBootLoader& bootLoader,
                                         FirmwareOptions options, IFirmwareProgress& progress)
    : m_device(device), m_bootLoader(bootLoader), m_options(std::move(options)), m_progress(progress)
{
    m_token = m_bootLoader.tokenLength == 5 ? m_options.eraseTokenVantorix3 : m_options.eraseTokenVantorix4;
    m_tcp = m_device.connection() != nullptr && m_device.connection()->isTcp();
}

bool CControllerTransfer::checkName(const QString& path) const
{
    const QString name = fileNamePart(path).toUpper();
    if (!name.contains(QLatin1String(m_bootLoader.modelWord))) {
        platform::tell(211, tr("Diese Datei ist nicht zum Update dieses Gerätes geeignet!"),
                       platform::Icon::Error);
        return false;
    }
    if (firmwareVersionInName(name) < m_bootLoader.minimumFirmware) {
        platform::tell(592,
                       tr("Zu niedrige Firmwareversion! Für diesen Vantorix benötigen Sie mind. "
                          "Firmwareversion ") +
                           devlink::FormatVersion(m_bootLoader.minimumFirmware),
                       platform::Icon::Error);
        return false;
    }
    return true;
}

bool CControllerTransfer::run(const QString& path, bool waitForPowerStrips)
{
    if (!checkName(path))
        return false;
    // Without the token the boot loader could not be told to erase, and the
    // device would be left in it: refuse while it still runs its firmware.
    if (m_token.size() != m_bootLoader.tokenLength) {
        platform::tell(0,
                       tr("Der Löschcode des Bootloaders ist nicht eingerichtet (Einstellungen, Abschnitt "
                          "\"Firmware\"). Die Firmware wird nicht übertragen, das Gerät bleibt unverändert."),
                       platform::Icon::Error);
        return false;
    }
    const bool done = transfer(path, waitForPowerStrips);
    // A device in its boot loader takes no settings: the disconnect must not
    // frame a commit into its stream.
    if (m_bootLoaderRequested)
        m_device.settingsChanged = false;
    m_device.Disconnect();
    return done;
}

bool CControllerTransfer::transfer(const QString& path, bool waitForPowerStrips)
{
    CRecordTransfer records(kControllerRecords, m_progress);
    auto reportFile = [&](const PassResult& r) {
        switch (r.end) {
        case PassEnd::CannotOpen:
            platform::tell(378, tr("Firmware - Datei konnte nicht geöffnet werden!"), platform::Icon::Error);
            break;
        case PassEnd::Corrupt:
        case PassEnd::NoData:
            platform::tell(136, tr("Fehler in Firmwaredatei!"), platform::Icon::Error);
            break;
        case PassEnd::Checksum:
            platform::tell(137, transferErrorText(QStringLiteral("File Checksum"), 0), platform::Icon::Error);
            break;
        case PassEnd::NotAcknowledged:
            fail(QStringLiteral("FLASHWRITE") + (r.wrongResponse ? QStringLiteral(" - Wrong response")
                                                                 : QStringLiteral(" - No response")),
                 r.code);
            break;
        case PassEnd::Done:
        case PassEnd::Stopped:
            break;
        }
    };
    const PassResult checked =
        records.check(path, [&] { m_progress.setTitle(tr("Prüfe Firmwaredatei ...")); });
    if (checked.end != PassEnd::Done) {
        reportFile(checked);
        return false;
    }
    // From the request on the link belongs to the boot loader: nothing framed may follow.
    CBootLink link(m_device);
    const PassResult sent = records.send(path, link, [&] {
        m_progress.setTitle(tr("Übertrage Firmwaredatei ..."));
        return startUp(link, waitForPowerStrips);
    });
    if (sent.end != PassEnd::Done) {
        reportFile(sent);
        return false;
    }
    return true;
}

bool CControllerTransfer::startUp(CBootLink& link, bool waitForPowerStrips)
{
    // Settings changed on the pages are committed while the firmware still
    // runs; a boot loader would take the commit for garbage.
    link.release();
    if (m_device.settingsChanged) {
        if (!m_device.CommitSettings()) {
            platform::tell(0,
                           tr("Die geänderten Einstellungen konnten nicht gespeichert werden. Die Firmware "
                              "wird nicht übertragen."),
                           platform::Icon::Error);
            return false;
        }
        m_device.settingsChanged = false;
    }
    const devlink::BusCode request = m_device.WriteParameter(kBootLoaderRequest, false, -1, 1.0);
    link.take();
    m_bootLoaderRequested = true;
    if (!devlink::ok(request)) {
        platform::tell(499,
                       tr("Download konnte nicht gestartet werden - eventuell ist ein Download über die "
                          "aktuelle Schnittstelle nicht zulässig!"),
                       platform::Icon::Error);
        return false;
    }
    if (waitForPowerStrips) {
        m_progress.setRange(kPowerStripSeconds);
        m_progress.setPosition(0);
        m_progress.setText(tr("Warten bis Plugrails geschaltet haben ..."));
        for (int i = 0; i < kPowerStripSeconds; ++i) {
            m_progress.setPosition(m_progress.position() + 1);
            platform::pause(1000ms);
        }
    }
    if (!m_tcp)
        link.setBaudRate(kBootLoaderBaud);
    m_progress.setText(tr("Lösche Flash"));
    platform::deliverPending();
    platform::pause(kStartPause + std::chrono::milliseconds(m_bootLoader.extraStartPauseMs));
    link.discardInput();
    setTimeouts(link);
    if (m_bootLoader.linkTest && !linkTest(link))
        return false;
    if (!erase(link))
        return false;
    m_progress.setText(tr("Lösche Flash ... fertig"));
    platform::deliverPending();
    setTimeouts(link);
    return true;
}

void CControllerTransfer::setTimeouts(CBootLink& link)
{
    link.setTimeout(kTalkTimeout);
}

bool CControllerTransfer::synchronise(CBootLink& link)
{
    const auto limit = m_tcp ? std::chrono::milliseconds(kSyncTimeoutTcp) : link.timeout();
    for (int attempt = 0; attempt < kSyncTries; ++attempt) {
        if (!link.isOpen())
            break;
        link.send(kSync);
        if (link.receive(4, limit) == kSync)
            return true;
    }
    fail(QStringLiteral("SYNC - No response"), 0);
    return false;
}

bool CControllerTransfer::linkTest(CBootLink& link)
{
    if (!synchronise(link))
        return false;
    // The link test's bytes only have to travel; what comes back is not compared.
    link.send(m_token.toLatin1());
    platform::pause(1000ms);
    (void)link.receive(m_bootLoader.tokenLength, link.timeout());
    std::minstd_rand random(1);
    const auto limit = m_tcp ? std::chrono::milliseconds(kLinkTestTimeoutTcp) : link.timeout();
    for (int exchange = 1; exchange < m_options.linkTestExchanges; ++exchange) {
        if (!synchronise(link))
            return false;
        QByteArray block(kLinkTestBlock, Qt::Uninitialized);
        for (char& b : block)
            b = static_cast<char>(random() & 0xFF);
        link.send(block);
        (void)link.receive(kLinkTestBlock, limit);
    }
    return true;
}

bool CControllerTransfer::erase(CBootLink& link)
{
    m_progress.setRange(50);
    m_progress.setPosition(0);
    platform::deliverPending();
    link.send(m_token.toLatin1());
    const platform::TimePoint start = platform::clock().now();
    QByteArray answer;
    int last = 0;
    const auto complete = [&] {
        return m_bootLoader.linkTest ? answer == m_token.toLatin1()
                                     : answer.size() == m_bootLoader.tokenLength;
    };
    while (!complete()) {
        m_progress.setPosition(m_progress.position() + 1);
        platform::deliverPending();
        platform::pause(1000ms);
        // The boot loader echoes one character a second.
        const int b = link.receiveByte();
        if (b >= 0) {
            answer.append(static_cast<char>(b));
            last = b;
        }
        if (platform::elapsedSince(start) > kEraseLimit && (m_bootLoader.linkTest || !complete())) {
            fail(QStringLiteral("FLASHERASE - No response"), last);
            return false;
        }
        if (!link.isOpen() && !complete()) {
            fail(QStringLiteral("FLASHERASE - No response"), last);
            return false;
        }
    }
    if (answer != m_token.toLatin1()) {
        fail(QStringLiteral("FLASHERASE - Wrong response"), last);
        return false;
    }
    return true;
}

void CControllerTransfer::fail(const QString& detail, int code)
{
    platform::tell(137, transferErrorText(detail, code), platform::Icon::Error);
}

} // namespace firmware
