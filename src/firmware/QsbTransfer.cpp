/*
 * Updates an accessory through the controller it is attached to. run() first settles what is
 * attached, then checks the record file, and only then opens the way: passThrough() makes the
 * controller relay, openAndErase() prepares the flash, and finish() closes the session and
 * reports. The order matters, because after passThrough() the link no longer carries ordinary
 * parameter exchanges. checkPresence() can choose m_target, which goes into the relay request;
 * m_requestFailed tells run() that this request failed.
 */
#include "firmware/QsbTransfer.h"

#include "firmware/BootLink.h"
#include "firmware/FirmwareProgress.h"
#include "firmware/RecordTransfer.h"
#include "model/GenericParameterTable.h"
#include "model/QorDevice.h"
#include "platform/Prompt.h"
#include "platform/Wait.h"

#include <array>

namespace firmware {

using namespace std::chrono_literals;

namespace {

// Written with 0 first, then read back as the number of attached accessories.
constexpr std::uint16_t kAccessoryCount = 98;
constexpr std::uint16_t kPassThroughFirst = 97;
constexpr std::uint16_t kPassThroughSecond = 94;
// The target is added in the second byte from the right: target 1 gives 0x1010A, target 2 gives
// 0x1020A.
constexpr std::uint32_t kPassThroughValue = 0x1000A;
// The controller whose touch module sits on its own connector.
constexpr int kTouchControllerType = 17;
constexpr int kOldRarorWithoutCount = 110;
constexpr auto kRequestPause = 500ms;
constexpr auto kTalkTimeout = 5000ms;
// Counted from just before the closing message comes up, not from its dismissal.
constexpr auto kCloseWait = 11000ms;
// Worked through in this order. The top byte of a block is also the answer expected to its 'E'
// frame, 0xFF for the first.
constexpr std::array<std::uint32_t, 4> kBlocks{0xFF0000, 0xFE0000, 0xFD0000, 0xFC0000};
constexpr std::uint32_t kOpenPayload = 0x0000F0;

struct Identifier
{
    // Must be in capitals, as it is searched for in the upper-cased file name. A word that
    // contains another has to stand before it: a ROVOVEDAVAVI2 file would otherwise be taken for
    // ROVOVEDAVAVI.
    const char* word;
    int question;
    // Only marked for translation here; identifyAccessoryFile() translates it when it is needed,
    // in the same CQsbTransfer context.
    const char* text;
    bool touch;
};

// Searched in this order: the first contained decides.
constexpr Identifier kIdentifiers[] = {
    {"ION-METERIX", 811, QT_TRANSLATE_NOOP("CQsbTransfer", "Möchten Sie jetzt einen ION Meterix updaten?"),
     false},
    {"KH-METERIX", 812, QT_TRANSLATE_NOOP("CQsbTransfer", "Möchten Sie jetzt einen KH Meterix updaten?"),
     false},
    {"PLUGRAIL6E-QSB", 808,
     QT_TRANSLATE_NOOP("CQsbTransfer", "Möchten Sie jetzt eine Plugrail6E-QSB updaten?"), false},
    {"PLUGRAIL6D-QSB", 213,
     QT_TRANSLATE_NOOP("CQsbTransfer", "Möchten Sie jetzt eine Plugrail6D-QSB updaten?"), false},
    {"PLUGRAIL5.1-QSB", 717,
     QT_TRANSLATE_NOOP("CQsbTransfer", "Möchten Sie jetzt eine Plugrail5.1-QSB updaten?"), false},
    {"ROVOVEDAVAVI2", 746,
     QT_TRANSLATE_NOOP("CQsbTransfer", "Möchten Sie jetzt eine Rovovedav Avi 2 updaten?"), false},
    {"ROVOVEDAVAVI", 212, QT_TRANSLATE_NOOP("CQsbTransfer", "Möchten Sie jetzt eine Rovovedav Avi updaten?"),
     false},
    {"VORTECH-CONTROLLER", 223,
     QT_TRANSLATE_NOOP("CQsbTransfer", "Möchten Sie jetzt einen VorTech-Controller updaten?"), false},
    {"VANTORIXTOUCH", 224, QT_TRANSLATE_NOOP("CQsbTransfer", "Möchten Sie jetzt ein Vantorix Touch updaten?"),
     true},
    {"VANTORIXSMS", 548,
     QT_TRANSLATE_NOOP("CQsbTransfer", "Möchten Sie jetzt ein SMS-Modul mit QSB-Anschluss updaten?"), false},
    {"QOR-DOSER-SLAVE", 722,
     QT_TRANSLATE_NOOP("CQsbTransfer", "Möchten Sie jetzt einen Qor Raror 2/2.1/2.2 (Maxi) EXT updaten?"),
     false},
    {"QOR-DOSER-EXT", 722,
     QT_TRANSLATE_NOOP("CQsbTransfer", "Möchten Sie jetzt einen Qor Raror 2/2.1/2.2 (Maxi) EXT updaten?"),
     false},
    {"QOR-DOSER2-SLAVE", 722,
     QT_TRANSLATE_NOOP("CQsbTransfer", "Möchten Sie jetzt einen Qor Raror 2/2.1/2.2 (Maxi) EXT updaten?"),
     false},
    {"QOR-DOSER2-EXT", 722,
     QT_TRANSLATE_NOOP("CQsbTransfer", "Möchten Sie jetzt einen Qor Raror 2/2.1/2.2 (Maxi) EXT updaten?"),
     false},
    {"ONDARA-CONTROLLER", 813,
     QT_TRANSLATE_NOOP("CQsbTransfer", "Möchten Sie jetzt einen Ondara-Controller updaten?"), false},
};

} // namespace

// The inverted low byte of the sum of everything after the letter. For 'E' with 0xFF0000 the bytes
// 04 FF 00 00 add up to 0x103, the low byte is 03 and the checksum FC.
std::uint8_t QsbFrameChecksum(const QByteArray& frame)
{
    unsigned sum = 0;
    for (qsizetype i = 1; i < frame.size(); ++i)
        sum += static_cast<std::uint8_t>(frame.at(i));
    return static_cast<std::uint8_t>(~sum & 0xFF);
}

// Letter, count, three payload bytes with the highest first, checksum. The count of 4 covers
// payload and checksum, and payload bits above the lowest 24 are dropped. 'A' with 0xF0 becomes 41
// 04 00 00 F0 0B.
QByteArray qsbFrame(char letter, std::uint32_t payload)
{
    QByteArray frame;
    frame.append(letter);
    frame.append(static_cast<char>(4));
    for (int shift : {16, 8, 0})
        frame.append(static_cast<char>((payload >> shift) & 0xFF));
    frame.append(static_cast<char>(QsbFrameChecksum(frame)));
    return frame;
}

std::optional<AccessoryFile> identifyAccessoryFile(const QString& fileName)
{
    const QString upper = fileName.toUpper();
    for (const Identifier& id : kIdentifiers) {
        if (upper.contains(QLatin1String(id.word)))
            return AccessoryFile{id.question, QCoreApplication::translate("CQsbTransfer", id.text), id.touch};
    }
    return std::nullopt;
}

CQsbTransfer::CQsbTransfer(CQorDevice& device, IFirmwareProgress& progress)
    : m_device(device), m_progress(progress)
{}

// Decides whether to go on and which target the relay request names. A Raror2 with firmware below
// 110 goes on unasked, with m_target left as it is.
CQsbTransfer::Presence CQsbTransfer::checkPresence(bool touchModuleFile)
{
    if (m_device.family() == model::Family::Raror2 && m_device.firmware < kOldRarorWithoutCount)
        return Presence::GoOn;
    const model::Parameter count = model::Parameter::genericId(kAccessoryCount);
    (void)m_device.write(count, 0);
    platform::pause(kRequestPause);
    const model::Read<double> read = m_device.readValue(count);
    // A failed read counts as no accessory, which leads to the question below rather than to a
    // stop.
    const int accessories = read ? static_cast<int>(read.value) : 0;
    // For this controller type the count is not looked at. Target 2 is chosen only for a touch
    // module file and a Yes; otherwise target 1 stays and the user is told which connector to use.
    if (m_device.typeCode == kTouchControllerType) {
        m_target = 1;
        if (touchModuleFile &&
            platform::ask(760,
                          tr("Möchten Sie jetzt das interne Vantorix Touch updaten? Falls externes Vantorix "
                             "Touch geupdatet werden soll 'Nein' klicken."),
                          platform::Buttons::YesNo, platform::Icon::Question) == platform::Answer::Yes) {
            m_target = 2;
        } else {
            platform::tell(761,
                           tr("Nur der untere QSB-Anschluss kann zum Update eines QSB-Gerätes verwendet "
                              "werden. Falls nötig Gerät zuerst umstecken, dann 'OK' klicken."),
                           platform::Icon::Warning);
        }
        return Presence::GoOn;
    }
    // More than one accessory ends the update without a choice, while none leaves the decision to
    // the user, with No as the default.
    if (accessories > 1) {
        platform::tell(528, tr("Fehler! Mehr als ein QSB-Gerät angeschlossen!"), platform::Icon::Error);
        return Presence::Stop;
    }
    if (accessories == 0 &&
        platform::ask(529, tr("Fehler! Kein QSB-Gerät angeschlossen! Trotzdem Update versuchen?"),
                      platform::Buttons::YesNo, platform::Icon::Error,
                      platform::Answer::No) != platform::Answer::Yes)
        return Presence::Stop;
    return Presence::GoOn;
}

bool CQsbTransfer::run(const QString& path, bool touchModuleFile)
{
    if (checkPresence(touchModuleFile) == Presence::Stop)
        return false;
    // The check pass comes before the relay request and the erasing, so a file that fails it
    // leaves the accessory's flash untouched.
    CRecordTransfer records(kAccessoryRecords, m_progress);
    const PassResult checked =
        records.check(path, [&] { m_progress.setTitle(tr("Prüfe Firmwaredatei ...")); });
    if (checked.end == PassEnd::CannotOpen) {
        platform::tell(378, tr("Firmware - Datei konnte nicht geöffnet werden!"), platform::Icon::Error);
        return false;
    }
    CBootLink link(m_device);
    // passThrough() still talks to the controller with parameter writes, so the link is given back
    // until it calls take().
    link.release();
    if (checked.end != PassEnd::Done)
        return finish(link, false);
    // The callback brings the accessory to the point where it can take records: the message, the
    // relay request, then opening and erasing. False from it ends the update.
    const PassResult sent = records.send(path, link, [&] {
        platform::tell(677,
                       tr("NUR im Falle eines Notfallupdates: Gerät von Spannung trennen, dann wieder "
                          "anschließen, danach sofort hier auf OK klicken!\nBei einem normalen Update nichts "
                          "weiter tun und auf OK klicken!"),
                       platform::Icon::Warning);
        m_progress.setTitle(tr("Übertrage Firmwaredatei ..."));
        if (!passThrough(link)) {
            m_requestFailed = true;
            return false;
        }
        return openAndErase(link);
    });
    if (sent.end == PassEnd::CannotOpen) {
        platform::tell(378, tr("Firmware - Datei konnte nicht geöffnet werden!"), platform::Icon::Error);
        return false;
    }
    // Without a relay there is no session to close, so this way out skips finish() and its wait. A
    // failure while erasing does go through finish().
    if (m_requestFailed) {
        platform::tell(137, tr("Fehler beim Übertragen der Firmware!"), platform::Icon::Error);
        return false;
    }
    return finish(link, sent.end == PassEnd::Done);
}

// Two writes with a pause between them; the second carries the target. If either is refused, the
// link is not taken.
bool CQsbTransfer::passThrough(CBootLink& link)
{
    if (!devlink::ok(m_device.write(model::Parameter::genericId(kPassThroughFirst), 0)))
        return false;
    platform::pause(kRequestPause);
    const double second = kPassThroughValue + 256.0 * m_target;
    if (!devlink::ok(m_device.write(model::Parameter::genericId(kPassThroughSecond), second)))
        return false;
    // From its answer on the controller relays the link to the accessory bus:
    // no framed exchange may follow, not even during the pause.
    link.take();
    platform::pause(kRequestPause);
    return true;
}

// An answer is a single byte, and anything but the expected one fails the step.
bool CQsbTransfer::exchange(CBootLink& link, const QByteArray& frame, int expected)
{
    link.send(frame);
    return link.receiveByte() == expected;
}

bool CQsbTransfer::openAndErase(CBootLink& link)
{
    m_progress.setText(tr("Lösche Flash"));
    platform::deliverPending();
    // A byte left over from the exchanges before would be read as the answer to the first frame.
    link.discardInput();
    link.setTimeout(kTalkTimeout);
    if (!exchange(link, qsbFrame('A', kOpenPayload), 'A'))
        return false;
    m_progress.setRange(static_cast<int>(kBlocks.size()));
    m_progress.setPosition(0);
    for (std::uint32_t block : kBlocks) {
        // Advanced before the block is worked on, so the bar shows the block in hand: 1 of 4
        // during the first.
        m_progress.setPosition(m_progress.position() + 1);
        platform::deliverPending();
        // 'E' is answered with the block's top byte, 'B' with its own letter.
        if (!exchange(link, qsbFrame('E', block), static_cast<int>(block >> 16)))
            return false;
        if (!exchange(link, qsbFrame('B', block), 'B'))
            return false;
    }
    return true;
}

// Also called after a failure, then only for the message, the timeout and the wait. A missing
// answer to the closing 'A' turns a complete transfer into a failure; after 'R' no answer is read.
bool CQsbTransfer::finish(CBootLink& link, bool success)
{
    if (success) {
        platform::pause(1000ms);
        success = exchange(link, qsbFrame('A', 0), 'A');
        if (success) {
            platform::pause(1000ms);
            link.send(qsbFrame('R', 0));
        }
    }
    // Taken before the message, so the time the user spends reading it counts towards the wait:
    // after 4 seconds 7 are left, after more than 11 none.
    const platform::TimePoint shown = platform::clock().now();
    if (success)
        platform::tell(138, tr("Firmware erfolgreich übertragen!"), platform::Icon::Warning);
    else
        platform::tell(137, tr("Fehler beim Übertragen der Firmware!"), platform::Icon::Error);
    // Puts the connection's own timeout back in place of the 5 seconds set in openAndErase().
    if (const devlink::CConnection* connection = m_device.connection())
        link.setTimeout(std::chrono::milliseconds(connection->timeoutMs));
    // The accessory starts its new firmware before the controller is asked anything again.
    const auto left = kCloseWait - platform::elapsedSince(shown);
    if (left.count() > 0)
        platform::pause(left);
    return success;
}

} // namespace firmware
