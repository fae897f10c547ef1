/*
 * Runs the session with one connected device, from opening the bus through identification and PIN
 * to reading, writing and the final commit. The checked calls turn a model::Parameter into the
 * number the device's family uses and pass it to ReadParameter, WriteParameter or WriteBlock.
 * These check the number, set the bus address, transfer and report errors. An answer stays in the
 * bus object until it is fetched, so it has to be taken before the next transfer. Successful
 * transfers note their time, and Poll sends a keep-alive when that time is too long ago.
 */
#include "model/QorDevice.h"

#include "model/DeviceCalendar.h"
#include "model/GenericParameterTable.h"
#include "platform/Folders.h"
#include "platform/Prompt.h"
#include "platform/Windows1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

using devlink::BusCode;
using model::Family;

namespace model {
namespace {
bool g_serviceMode = false;
} // namespace

// ResetToDefaults copies the mode into pinAccepted, so a change made during a connection takes
// effect at the next Connect.
void setServiceMode(bool on)
{
    g_serviceMode = on;
}

bool serviceMode()
{
    return g_serviceMode;
}

} // namespace model

namespace {

// Equals the -1 that MapGenericParameter returns for an id the family does not have, once that is
// converted to unsigned.
constexpr std::uint32_t kUnmapped = 0xFFFFFFFFu;
constexpr std::uint16_t kFirmware = 0;
constexpr std::uint16_t kProductionDate = 1;
constexpr std::uint16_t kTypeCode = 2;
constexpr std::uint16_t kFactoryReset = 3;
constexpr std::uint16_t kSerialNumber = 6;
constexpr std::uint16_t kOldRarorCommit = 10004;
// Raror2 devices up to this firmware commit their settings through kOldRarorCommit instead of the
// generic parameter.
constexpr int kOldRarorCommitUpTo = 135;
constexpr std::uint16_t kOperatingMode = 10097;
constexpr std::uint16_t kChannelValue = 10350;
constexpr std::uint16_t kKelvraLightValues = 10399;
constexpr std::uint16_t kControllerLightValues = 10391;
// From this firmware on a KV6 takes its light values as one block; before it they go channel by
// channel.
constexpr int kKelvraBlockSince = 105;
constexpr std::uint16_t kCardConfiguration = 10342;
constexpr std::uint16_t kSelectAccessory = 10805;
constexpr std::uint16_t kUpdateMode = 65001;
// The light setters send nothing unless operatingMode has this value.
constexpr int kManualLightMode = 6;

constexpr platform::Millis kKeepAliveAfter{500};
constexpr platform::Millis kStatusPollEvery{1000};

// The program-wide time of the last status read: one read a second for all devices.
std::optional<platform::TimePoint> g_lastStatusPoll;

// Tells under which number a family reports its status word and from which firmware on. PollStatus
// stops at the first row of its family, so a second row for the same family would have no effect.
struct StatusRow
{
    Family family;
    int sinceFirmware;
    std::uint16_t parameter;
};
constexpr StatusRow kStatusRows[] = {
    {Family::KelvraKV6, 117, 10403}, {Family::KelvraKV7, 0, 10403}, {Family::Vantorix3, 608, 10283},
    {Family::Vantorix4, 0, 10283},   {Family::Vazu, 0, 10283},      {Family::Halvaro, 0, 10283},
};

bool oneOf(Family f, std::initializer_list<Family> set)
{
    return std::find(set.begin(), set.end(), f) != set.end();
}

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(CQorDevice)
};

} // namespace

// The sensors and pumps get a plain pointer back to this device, so they must not be used after it
// is gone.
CQorDevice::CQorDevice()
{
    for (int i = 0; i < kSensors; ++i) {
        sensors[i].index = static_cast<std::uint8_t>(i);
        sensors[i].device = this;
        dosingPumps[i].index = static_cast<std::uint8_t>(i);
        dosingPumps[i].device = this;
    }
}

// May still write to the device, because Disconnect commits changed settings. The connection is
// not owned and therefore has to outlive this object.
CQorDevice::~CQorDevice()
{
    Disconnect();
}

// --- connecting -----------------------------------------------------------------

bool CQorDevice::Connect(devlink::CConnection* connection, devlink::IResponseTimeMonitor* monitor)
{
    if (!connection)
        return false;
    m_connection = connection;
    // Clears what an earlier device left behind, before anything is read from the new one; this
    // also makes the PIN due again outside service mode.
    ResetToDefaults();
    communicationError = false;
    m_bus = std::make_unique<devlink::CSWMBus>(*connection, monitor);
    m_bus->SetDeviceAddress(static_cast<std::uint8_t>(connection->busAddress));
    // On a serial line only a device of the connection's family is taken.
    m_bus->SetFamilyResolver(
        [](std::uint8_t type) { return static_cast<std::uint8_t>(model::familyFromType(type)); });
    std::uint8_t reportedType = 0;
    std::uint32_t reportedSerial = 0;
    // Finds out which device answers. Without an answer there is nothing to identify, and the
    // connection keeps its former type code.
    if (!m_bus->Open(reportedType, reportedSerial))
        return false;
    connection->deviceTypeCode = reportedType;

    bool result = Identify();
    // Tested before the configuration is read, so that a device with too old a firmware is not
    // asked for it.
    if (result && firmware < minimumFirmware) {
        platform::tell(
            628,
            Texts::tr("Der angeschlossene Vantorix hat einen zu niedrigen Firmwarestand\nund kann mit dieser "
                      "Version von Nerevo nicht bedient werden!"),
            platform::Icon::Error);
        result = false;
    } else if (result) {
        // The configuration comes before the descriptions, since LoadDescriptions takes the number
        // of texts of each kind from capacity.
        result = ReadConfiguration();
        if (result)
            LoadDescriptions();
    }
    // Set when all steps have passed. After a failure the bus object stays until Disconnect or the
    // next Connect.
    connected = result;
    return result;
}

// A second call does nothing, as the bus is gone by then.
void CQorDevice::Disconnect()
{
    if (!m_bus)
        return;
    // The commit needs the bus, so it comes before the bus is released.
    if (settingsChanged) {
        CommitSettings();
        settingsChanged = false;
    }
    connected = false;
    m_bus.reset();
}

// Reads what the rest of the session depends on, in a fixed order. The type code comes before the
// PIN and the reset flag, because these are generic parameters and their numbers follow from the
// family. A failed read, a cancelled or wrong PIN, or a failed reactivation makes Connect fail.
bool CQorDevice::Identify()
{
    // Reads one number and leaves the target as it was on failure. The double goes through a
    // 64-bit integer first, because converting it straight to a narrower type that cannot hold it
    // is undefined.
    const auto readInt = [this](model::Parameter p, auto& into) {
        const auto r = readValue(p);
        if (r)
            into = static_cast<std::remove_reference_t<decltype(into)>>(static_cast<std::int64_t>(r.value));
        return static_cast<bool>(r);
    };
    std::uint32_t dateValue = 0;
    if (!readInt(model::Parameter::device(kFirmware), firmware) ||
        !readInt(model::Parameter::device(kTypeCode), typeCode) ||
        !readInt(model::Parameter::device(kProductionDate), dateValue))
        return false;
    productionDate = model::ProductionDateFromValue(dateValue);
    // The PIN's number depends on the family, known from here on; the debug
    // echo never shows its value.
    markSecret(model::Parameter::genericId(model::generic::pin));
    if (!readInt(model::Parameter::device(kSerialNumber), serialNumber) ||
        !readInt(model::Parameter::genericId(model::generic::pin), pin))
        return false;

    // A device with PIN 0 is not asked about, and neither is one whose PIN was waived by service
    // mode.
    if (!pinAccepted && pin != 0) {
        for (;;) {
            platform::TextRequest request;
            request.id = 147;
            request.title = Texts::tr("PIN eingeben");
            request.label = Texts::tr("PIN:");
            request.secret = true;
            // Every keystroke is taken; what is no 16-bit whole number is refused
            // with the usual message, and the dialog asks again.
            const std::optional<QString> typed = platform::prompt().enterText(request);
            // Cancelling the dialog gives up the whole connection.
            if (!typed)
                return false;
            bool number = false;
            const int entered = typed->trimmed().toInt(&number);
            if (!number || entered < -32768 || entered > 32767) {
                platform::tell(0, Texts::tr("Bitte geben Sie eine ganze Zahl ein."), platform::Icon::Warning);
                continue;
            }
            // Compared as 16-bit patterns, so that the sign does not matter: a stored 65535 is
            // matched by typing -1, and 40000 by -25536.
            if (static_cast<std::uint16_t>(entered) != static_cast<std::uint16_t>(pin)) {
                platform::tell(115, Texts::tr("Zugriff verweigert!"), platform::Icon::Error);
                return false;
            }
            break;
        }
        pinAccepted = true;
    }

    const auto reset = readValue(model::Parameter::genericId(model::generic::settingsReset));
    if (!reset)
        return false;
    // The low byte alone carries the flag.
    settingsReset = static_cast<std::uint8_t>(static_cast<std::int64_t>(reset.value) & 0xFF);
    if (settingsReset != 0) {
        const platform::Answer answer = platform::ask(
            362,
            Texts::tr(
                "Die Einstellungen wurden zurückgesetzt, eventuell aufgrund eines Firmwareupdates.\nAlle "
                "Steuerungen "
                "sind daher derzeit inaktiv.\nBitte prüfen Sie alle Einstellungen bzw. laden Sie zuvor "
                "gespeicherte "
                "Einstellungen zurück.\nMöchten Sie die Steuerung jetzt wieder aktivieren? Dann <Ja> "
                "anklicken.\nFalls Sie jetzt <Nein> anklicken können Sie die Aktivierung später nachholen."),
            platform::Buttons::YesNo, platform::Icon::Warning, platform::Answer::Yes);
        // Writing 0 takes the flag back and reactivates the device. If that write fails, so does
        // the connection; with No the connection goes on and the flag stays set.
        if (answer == platform::Answer::Yes)
            return WriteGenericParameter(0, model::generic::settingsReset, false) == BusCode::Ok;
    }
    return true;
}

void CQorDevice::ResetToDefaults()
{
    // In service mode the PIN counts as accepted from the start.
    pinAccepted = model::serviceMode();
    settingsReset = 0;
    typeCode = 255;
    serialNumber = 0;
    firmware = 0;
    pin = 0;
    qsbAddress = 0;
    resetSensors(kSensors);
    for (int i = 0; i < kPumps; ++i)
        dosingPumps[i].index = static_cast<std::uint8_t>(i);
}

// Resets the first sensors, at most as many as the program keeps, and starts all kind counters
// again from zero.
void CQorDevice::resetSensors(int count)
{
    for (int i = 0; i < count && i < kSensors; ++i)
        sensors[i].resetSettings(static_cast<std::uint8_t>(i));
    sensorKindCounters.fill(0);
}

// Makes the device keep the settings written so far. There are three ways: an own number for old
// Raror2 firmware, nothing at all for a family without the generic parameter, and a write of 0 to
// that parameter otherwise.
bool CQorDevice::CommitSettings()
{
    const Family f = family();
    if (f == Family::Raror2 && firmware <= kOldRarorCommitUpTo) {
        if (!m_bus || !m_connection)
            return false;
        m_bus->SetDeviceAddress(static_cast<std::uint8_t>(m_connection->busAddress));
        // Goes straight to the bus, so the steps that WriteParameter would take have to be done
        // here: setting the address before, and testing the acknowledgement and noting the traffic
        // after. A failure shows no message.
        const BusCode code = m_bus->WriteValue(kOldRarorCommit, 1.0);
        if (code != BusCode::Ok || !m_bus->Acknowledged())
            return false;
        noteGoodTraffic();
        return true;
    }
    // The KV6 keeps its settings as they are written.
    if (!model::genericNumber(f, model::generic::commitSettings))
        return true;
    return WriteGenericParameter(0, model::generic::commitSettings, false) == BusCode::Ok;
}

// This version asks nothing and leaves the three values as passed, so askDescriptor then marks the
// layout already held as valid.
bool CQorDevice::ReadBlockDescriptor(std::uint16_t, std::uint8_t&, std::uint8_t&, std::uint8_t&)
{
    return true;
}

// Refreshes the stored layout of one block. The base number is kept even if the read fails; the
// layout itself is replaced as a whole or not at all.
bool CQorDevice::askDescriptor(model::Block b, std::uint16_t baseParameter, bool silent)
{
    BlockDescriptor& d = block(b);
    d.baseParameter = baseParameter;
    // 0 means that the block has no number to ask under.
    if (baseParameter == 0)
        return false;
    // Local copies, so that a failed read cannot leave a half-changed descriptor.
    std::uint8_t perBank = d.perBank;
    std::uint8_t banks = d.banks;
    std::uint8_t stride = d.stride;
    // ReadBlockDescriptor has no argument for silence, so the wish travels in a member to
    // readDescriptorFromDevice. It is taken back at once, or later descriptor reads would hide
    // their errors.
    m_silentDescriptor = silent;
    const bool ok = ReadBlockDescriptor(baseParameter, perBank, banks, stride);
    m_silentDescriptor = false;
    if (!ok) {
        d.valid = false;
        return false;
    }
    d.perBank = perBank;
    d.banks = banks;
    d.stride = stride;
    d.valid = true;
    return true;
}

// A block is described 20000 above its own number, in one word with a byte for each value.
// 0x180204 means 4 per bank, 2 banks and a stride of 24. The arguments stay unchanged when the
// read fails.
bool CQorDevice::readDescriptorFromDevice(std::uint16_t blockNumber, std::uint8_t& perBank,
                                          std::uint8_t& banks, std::uint8_t& stride)
{
    constexpr std::uint32_t kDescriptorDistance = 20000;
    const auto r =
        readValue(model::Parameter::device(static_cast<std::uint16_t>(blockNumber + kDescriptorDistance)),
                  model::Access{m_silentDescriptor});
    if (!r)
        return false;
    const auto word = static_cast<std::uint32_t>(static_cast<std::int64_t>(r.value));
    perBank = static_cast<std::uint8_t>(word & 0xFF);
    banks = static_cast<std::uint8_t>((word >> 8) & 0xFF);
    stride = static_cast<std::uint8_t>((word >> 16) & 0xFF);
    return true;
}

std::optional<std::uint16_t> CQorDevice::elementOffset(model::Block b, int index) const
{
    return block(b).offsetOf(index);
}

// Called repeatedly to read the status word and keep the link alive. A successful status read
// counts as traffic, so the keep-alive then has nothing to do.
void CQorDevice::Poll()
{
    if (pollSuspended)
        return;
    if (!statusPollSuspended)
        PollStatus();
    // After an error nothing more is sent from here until communicationError is cleared.
    if (!m_connection || communicationError)
        return;
    if (m_lastGoodTraffic && platform::elapsedSince(*m_lastGoodTraffic) < kKeepAliveAfter)
        return;
    if (!m_connection->device || !m_connection->device->connected || !m_bus)
        return;
    m_bus->SetDeviceAddress(static_cast<std::uint8_t>(m_connection->busAddress));
    // Reads the firmware number just to cause traffic. Going past ReadParameter keeps a failure
    // from raising an error message.
    if (m_bus->ReadValue(kFirmware, false) == BusCode::Ok)
        noteGoodTraffic();
}

void CQorDevice::PollStatus()
{
    const platform::TimePoint now = platform::clock().now();
    if (g_lastStatusPoll && now - *g_lastStatusPoll < kStatusPollEvery)
        return;
    // Noted before the family and the read are looked at, so a device without a status word, or
    // one that fails to answer, uses up this second too.
    g_lastStatusPoll = now;
    const Family f = family();
    for (const StatusRow& row : kStatusRows) {
        if (row.family != f)
            continue;
        // Older firmware lacks the status word, and statusWord keeps its value.
        if (firmware < row.sinceFirmware)
            return;
        const auto r = readValue(model::Parameter::device(row.parameter));
        if (r)
            statusWord = static_cast<std::uint32_t>(static_cast<std::int64_t>(r.value));
        return;
    }
}

// Lets the next PollStatus read at once, whichever device it belongs to.
void CQorDevice::resetStatusPollTime()
{
    g_lastStatusPoll.reset();
}

// Needs the bus and a known family. When the parameter has no number for the family, nothing is
// marked.
void CQorDevice::markSecret(model::Parameter p)
{
    const auto argument = resolve(p);
    if (argument && m_bus)
        m_bus->MarkSecret(static_cast<std::uint32_t>(model::addressedNumber(*argument)));
}

void CQorDevice::noteGoodTraffic()
{
    m_lastGoodTraffic = platform::clock().now();
}

// --- low-level access -------------------------------------------------------------

std::optional<std::uint32_t> CQorDevice::checkedNumber(std::uint32_t argument) const
{
    // An unmapped generic id: there is nothing on the device to address.
    if (argument == kUnmapped)
        return std::nullopt;
    const int number = model::addressedNumber(argument);
    if (number < 0 || number > 0xFFFF)
        return std::nullopt;
    return static_cast<std::uint32_t>(number);
}

// The bus keeps the address of the last access, which may have been an accessory's, so it is set
// anew ahead of each transfer. An address from 0 up is taken as given, and a negative one stands
// for the connection's address, or 1 without a connection.
bool CQorDevice::prepareBus(int address)
{
    if (!m_bus)
        return false;
    const int target = address >= 0 ? address : (m_connection ? m_connection->busAddress : 1);
    m_bus->SetDeviceAddress(static_cast<std::uint8_t>(target));
    return true;
}

// Tells the user and raises communicationError, which stops the keep-alive. A missing link is told
// once per connection until noLinkReported is lowered; a repeat returns early and leaves
// communicationError as it is.
void CQorDevice::reportError(BusCode code)
{
    if (code == BusCode::NoLink && m_connection) {
        if (m_connection->noLinkReported)
            return;
        m_connection->noLinkReported = true;
    }
    platform::tell(381, devlink::communicationErrorText(code), platform::Icon::Error);
    communicationError = true;
}

// Leaves the answer in the bus object, to be fetched with the getter that fits: the number
// unsigned or signed, the text or the raw bytes. A number that cannot be addressed yields
// NotAvailable without a message and without traffic.
BusCode CQorDevice::ReadParameter(std::uint32_t argument, bool silent, int address, bool sendPoll)
{
    const auto number = checkedNumber(argument);
    if (!number)
        return BusCode::NotAvailable;
    if (!prepareBus(address))
        return BusCode::NoLink;
    const BusCode code = m_bus->ReadValue(*number, sendPoll);
    if (code == BusCode::Ok) {
        noteGoodTraffic();
        return code;
    }
    if (!silent)
        reportError(code);
    return code;
}

// Valid right after a successful ReadParameter, as the next transfer replaces the answer. Without
// a bus the result is 80.
double CQorDevice::GetValue() const
{
    return m_bus ? m_bus->LastUnsignedValue() : 80.0;
}

double CQorDevice::GetSignedValue() const
{
    return m_bus ? m_bus->LastSignedValue() : 80.0;
}

QString CQorDevice::GetStringValue() const
{
    // A device's text ends at its first zero byte.
    const QString text = m_bus ? m_bus->GetAnswerText() : QString();
    const auto end = text.indexOf(QChar(0));
    return end < 0 ? text : text.left(end);
}

QByteArray CQorDevice::GetRawAnswer() const
{
    return m_bus ? m_bus->LastRawData() : QByteArray();
}

// The common end of each write. The bus must exist, which the callers ensure through prepareBus.
BusCode CQorDevice::finishWrite(BusCode code, bool silent)
{
    if (code == BusCode::Ok)
        noteGoodTraffic();
    else if (!silent)
        reportError(code);
    // Returned ahead of the acknowledgement test, which would otherwise turn a missing link into
    // Refused.
    if (code == BusCode::NoLink)
        return code;
    // A write counts only when the device acknowledged it.
    return m_bus->Acknowledged() ? code : BusCode::Refused;
}

// A write that was sent but not acknowledged returns Refused without a message, so the caller has
// to look at the result.
BusCode CQorDevice::WriteParameter(std::uint32_t argument, bool silent, int address, double value)
{
    const auto number = checkedNumber(argument);
    if (!number)
        return BusCode::NotAvailable;
    if (!prepareBus(address))
        return BusCode::NoLink;
    return finishWrite(m_bus->WriteValue(*number, value), silent);
}

// An id that the family lacks maps to -1, becomes kUnmapped in the conversion and ends as
// NotAvailable in WriteParameter.
BusCode CQorDevice::WriteGenericParameter(double value, std::uint32_t genericArgument, bool silent)
{
    return WriteParameter(static_cast<std::uint32_t>(MapGenericParameter(genericArgument)), silent, -1,
                          value);
}

BusCode CQorDevice::WriteBlock(std::uint32_t argument, const QByteArray& bytes, bool silent, int address,
                               bool raw)
{
    const auto number = checkedNumber(argument);
    if (!number)
        return BusCode::NotAvailable;
    // The count travels as one byte.
    if (bytes.size() > 255)
        return BusCode::TooLong;
    if (!prepareBus(address))
        return BusCode::NoLink;
    return finishWrite(m_bus->WriteBlock(*number, bytes, raw), silent);
}

BusCode CQorDevice::WriteStringParameter(std::uint32_t argument, const QString& text, bool silent,
                                         int address)
{
    // Devices keep their texts in Windows-1252: "€" is 0x80 there.
    QByteArray bytes = platform::toWindows1252(text);
    // A block of no bytes has no frame: an empty text goes as its end mark alone.
    if (bytes.isEmpty())
        bytes.append('\0');
    return WriteBlock(argument, bytes, silent, address, false);
}

BusCode CQorDevice::SendCommand(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d)
{
    // The first argument is the lowest byte: 1, 2, 0, 0 gives 0x0201, or 513. Widening to unsigned
    // first keeps the shift by 24 clear of the sign bit, and with a last byte from 0x80 up the
    // word goes out as a negative number.
    const auto word =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b) << 8 |
                                  static_cast<std::uint32_t>(c) << 16 | static_cast<std::uint32_t>(d) << 24);
    return WriteGenericParameter(word, model::generic::commandWord, false);
}

std::int32_t CQorDevice::MapGenericParameter(std::uint32_t genericArgument) const
{
    const auto mapped = model::mapGeneric(family(), genericArgument);
    return mapped ? static_cast<std::int32_t>(*mapped) : -1;
}

// --- checked access ------------------------------------------------------------------

std::optional<std::uint32_t> CQorDevice::resolve(model::Parameter p) const
{
    // A plain number passes as it is. A generic one depends on the family, so it resolves
    // correctly once Identify has read the type code.
    if (!p.generic)
        return p.argument();
    return model::mapGeneric(family(), p.argument());
}

// The four checked reads work alike: resolve, transfer, then fetch the answer at once. They differ
// in the getter, and the result carries either a value or the bus code.
model::Read<double> CQorDevice::readValue(model::Parameter p, model::Access a)
{
    const auto argument = resolve(p);
    if (!argument)
        return model::Read<double>::failure(BusCode::NotAvailable);
    const BusCode code = ReadParameter(*argument, a.silent, a.address, a.sendPoll);
    return code == BusCode::Ok ? model::Read<double>::success(GetValue())
                               : model::Read<double>::failure(code);
}

// For settings that may be negative; readValue would take the same answer as unsigned.
model::Read<double> CQorDevice::readSigned(model::Parameter p, model::Access a)
{
    const auto argument = resolve(p);
    if (!argument)
        return model::Read<double>::failure(BusCode::NotAvailable);
    const BusCode code = ReadParameter(*argument, a.silent, a.address, a.sendPoll);
    return code == BusCode::Ok ? model::Read<double>::success(GetSignedValue())
                               : model::Read<double>::failure(code);
}

model::Read<QString> CQorDevice::readText(model::Parameter p, model::Access a)
{
    const auto argument = resolve(p);
    if (!argument)
        return model::Read<QString>::failure(BusCode::NotAvailable);
    const BusCode code = ReadParameter(*argument, a.silent, a.address, a.sendPoll);
    return code == BusCode::Ok ? model::Read<QString>::success(GetStringValue())
                               : model::Read<QString>::failure(code);
}

// Hands over the answer as it came, including zero bytes, at which readText would stop.
model::Read<QByteArray> CQorDevice::readBytes(model::Parameter p, model::Access a)
{
    const auto argument = resolve(p);
    if (!argument)
        return model::Read<QByteArray>::failure(BusCode::NotAvailable);
    const BusCode code = ReadParameter(*argument, a.silent, a.address, a.sendPoll);
    return code == BusCode::Ok ? model::Read<QByteArray>::success(GetRawAnswer())
                               : model::Read<QByteArray>::failure(code);
}

BusCode CQorDevice::write(model::Parameter p, double value, model::Access a)
{
    const auto argument = resolve(p);
    return argument ? WriteParameter(*argument, a.silent, a.address, value) : BusCode::NotAvailable;
}

BusCode CQorDevice::writeText(model::Parameter p, const QString& text, model::Access a)
{
    const auto argument = resolve(p);
    return argument ? WriteStringParameter(*argument, text, a.silent, a.address) : BusCode::NotAvailable;
}

BusCode CQorDevice::writeBytes(model::Parameter p, const QByteArray& bytes, model::Access a)
{
    const auto argument = resolve(p);
    return argument ? WriteBlock(*argument, bytes, a.silent, a.address, false) : BusCode::NotAvailable;
}

// --- light --------------------------------------------------------------------------

int CQorDevice::SetOperatingMode(int mode)
{
    // -1 tells an unsupported family apart from the bus codes returned below.
    if (!oneOf(family(), {Family::KelvraKV6, Family::Vantorix3, Family::Raror2, Family::Vazu,
                          Family::KelvraKV7, Family::Vantorix4, Family::Halvaro}))
        return -1;
    const BusCode code = WriteParameter(kOperatingMode, false, -1, mode);
    // Kept when the device has taken the mode, so that the light setters below go by the mode
    // really in force.
    if (code == BusCode::Ok)
        operatingMode = mode;
    return static_cast<int>(code);
}

int CQorDevice::SetChannelValue(int channel, double value)
{
    // Outside manual mode the value is dropped, and the result is 0 as for a success.
    if (operatingMode != kManualLightMode)
        return 0;
    if (!oneOf(family(), {Family::KelvraKV6, Family::KelvraKV7}))
        return static_cast<int>(BusCode::NotAvailable);
    // Channels lie 4 numbers apart and values go in tenths: 50.5 for channel 2 is written to 10358
    // as 505.
    return static_cast<int>(WriteParameter(static_cast<std::uint32_t>(kChannelValue + 4 * channel), false, -1,
                                           static_cast<double>(model::nearest(value * 10))));
}

// Sets all channels at once where the device can take a block. Values beyond the number of
// channels are ignored.
int CQorDevice::SetLightValuesManual(const std::vector<double>& values)
{
    if (operatingMode != kManualLightMode)
        return 0;
    const int n = std::min(static_cast<int>(values.size()), capacity.illuminationChannels);
    const Family f = family();
    if (f == Family::KelvraKV6 && firmware < kKelvraBlockSince) {
        for (int i = 0; i < n; ++i) {
            // The first channel that fails ends the loop, and the channels before it keep their
            // new values.
            const int r = SetChannelValue(i, values[i]);
            if (r != 0)
                return r;
        }
        return n == 0 ? 1 : 0;
    }
    QByteArray bytes;
    for (int i = 0; i < n; ++i) {
        // Two bytes for each channel, the low one first: 50.5 becomes 505, or 0x01F9, and is sent
        // as F9 01.
        const auto v = static_cast<std::uint16_t>(model::nearest(values[i] * 10));
        bytes.append(static_cast<char>(v & 0xFF));
        bytes.append(static_cast<char>(v >> 8));
    }
    if (oneOf(f, {Family::KelvraKV6, Family::KelvraKV7}))
        return static_cast<int>(WriteBlock(kKelvraLightValues, bytes, false, -1, false));
    if (oneOf(f, {Family::Vantorix3, Family::Vazu, Family::Vantorix4, Family::Halvaro}))
        return static_cast<int>(WriteBlock(kControllerLightValues, bytes, false, -1, false));
    return static_cast<int>(BusCode::NotAvailable);
}

// Channels that cannot be read are passed over, and the result is true even then.
bool CQorDevice::ReadIlluminationChannels()
{
    const int n = std::min(capacity.illuminationChannels, static_cast<int>(channels.size()));
    for (int i = 0; i < n; ++i)
        (void)channels[i].Read(false, CIlluminationPara::All);
    return true;
}

QString CQorDevice::GetChannelColourName(int channel) const
{
    // The name is empty when GetChannelColourType knows no type for the channel, as is the case
    // with the version below.
    unsigned type = 0;
    return GetChannelColourType(channel, type) ? GetColourTypeName(type) : QString();
}

QString CQorDevice::GetColourTypeName(unsigned) const
{
    return {};
}

bool CQorDevice::GetChannelColourType(int, unsigned&) const
{
    return false;
}

model::Colorref CQorDevice::GetColourTypeRgb(unsigned) const
{
    return 255;
}

void CQorDevice::appendDefaultChannels(int n)
{
    for (int i = 0; i < n; ++i) {
        CIlluminationPara channel;
        // The index is the current length of the list, so a second call carries on the numbering
        // instead of starting again at 0.
        channel.index = static_cast<std::uint8_t>(channels.size());
        channel.device = this;
        channels.push_back(channel);
    }
}

// --- direct writes ----------------------------------------------------------------------

namespace {
// Writes without the number check and error message of WriteParameter, and is true when the device
// has acknowledged. Callers note the good traffic themselves.
bool directWrite(devlink::CSWMBus* bus, devlink::CConnection* connection, std::uint16_t number, double value)
{
    if (!bus || !connection)
        return false;
    bus->SetDeviceAddress(static_cast<std::uint8_t>(connection->busAddress));
    return bus->WriteValue(number, value) == BusCode::Ok && bus->Acknowledged();
}
} // namespace

bool CQorDevice::ResetDeviceSettings()
{
    const bool done = directWrite(m_bus.get(), m_connection, kFactoryReset, 0);
    if (done)
        noteGoodTraffic();
    return done;
}

bool CQorDevice::RequestUpdateMode()
{
    const bool done = directWrite(m_bus.get(), m_connection, kUpdateMode, 0);
    if (done)
        noteGoodTraffic();
    return done;
}

bool CQorDevice::SetCardConfiguration(std::uint8_t slot, std::uint8_t setting)
{
    // Other families have no card to set up here, which counts as done.
    if (!oneOf(family(), {Family::Vantorix3, Family::Vantorix4}))
        return true;
    if (!m_bus || !m_connection)
        return false;
    m_bus->SetDeviceAddress(static_cast<std::uint8_t>(m_connection->busAddress));
    // Three bytes: the slot, a plus sign and the setting.
    QByteArray bytes;
    bytes.append(static_cast<char>(slot));
    bytes.append('+');
    bytes.append(static_cast<char>(setting));
    if (m_bus->WriteBlock(kCardConfiguration, bytes, false) != BusCode::Ok || !m_bus->Acknowledged())
        return false;
    noteGoodTraffic();
    return true;
}

// --- accessory bus ---------------------------------------------------------------------

int CQorDevice::FindQSBDevice(int type) const
{
    // With several accessories of the same type the first one in the list is found, and -1 means
    // there is none.
    for (std::size_t i = 0; i < qsbDevices.size(); ++i) {
        if (qsbDevices[i].type == type)
            return static_cast<int>(i);
    }
    return -1;
}

bool CQorDevice::SelectQSBDevice(int index)
{
    return selectAccessory(index) == BusCode::Ok;
}

// Directs the accessory window to one list entry. The families named below need this before
// WriteQSBDeviceParameter, which does not select anything itself; for the others a valid index is
// simply confirmed.
BusCode CQorDevice::selectAccessory(int index)
{
    if (index < 0 || index >= static_cast<int>(qsbDevices.size()))
        return BusCode::NotAvailable;
    // Only these route the accessory window through the selection; the Raror 3
    // read-out selects its list entries itself.
    if (!oneOf(family(), {Family::Vantorix3, Family::Raror2, Family::Vantorix4}))
        return BusCode::Ok;
    return WriteParameter(kSelectAccessory, false, -1, index);
}

// Writes setting n of the accessory, counted from the family's base number.
BusCode CQorDevice::WriteQSBDeviceParameter(int n, double value)
{
    const auto base = model::genericNumber(family(), model::generic::accessorySetting);
    if (!base)
        return BusCode::NotAvailable;
    const auto number = static_cast<std::uint16_t>(*base + n);
    // Keeps the low 16 bits, so -1 is sent as 65535.
    const auto word = static_cast<std::uint16_t>(static_cast<std::int64_t>(value) & 0xFFFF);
    return WriteParameter(number, false, -1, word);
}

std::vector<std::uint8_t> CQorDevice::portKinds() const
{
    // Limited to the slots that exist, so that a capacity outside the range cannot run past the
    // array.
    const int n = std::clamp(capacity.ports, 0, kPortSlots);
    return {portSlotCodes.begin(), portSlotCodes.begin() + n};
}

void CQorDevice::addLiveRefresh(CResource* set)
{
    // Null and entries already present are skipped. The list does not own its sets, so each must
    // be removed before it is destroyed.
    if (set && std::find(m_liveRefresh.begin(), m_liveRefresh.end(), set) == m_liveRefresh.end())
        m_liveRefresh.push_back(set);
}

void CQorDevice::removeLiveRefresh(CResource* set)
{
    m_liveRefresh.erase(std::remove(m_liveRefresh.begin(), m_liveRefresh.end(), set), m_liveRefresh.end());
    if (refreshCursor > static_cast<int>(m_liveRefresh.size()))
        refreshCursor = 0;
}

// --- descriptions --------------------------------------------------------------------------

QString CQorDevice::GetDataFolder() const
{
    // Each device has its own folder, named after its serial number, which must therefore have
    // been read before. The folder is created if need be.
    QString folder = QDir(platform::dataFolder()).filePath(QString::number(serialNumber));
    QDir().mkpath(folder);
    return folder;
}

model::DescriptionProblems CQorDevice::LoadDescriptions()
{
    using K = model::DescriptionKind;
    model::DescriptionCounts counts{};
    // A negative capacity counts as 0.
    const auto set = [&counts](K k, int n) { counts[static_cast<int>(k)] = std::max(n, 0); };
    set(K::Illumination, capacity.illuminationChannels);
    set(K::Timers, capacity.timers);
    // Written directly, because set() would turn the -1 into 0.
    counts[static_cast<int>(K::Levels)] = -1;
    set(K::DigitalInputs, capacity.digitalInputs);
    set(K::Reminders, capacity.reminders);
    set(K::OneToTen, capacity.oneToTen);
    set(K::ProgLogic, capacity.progLogic);
    set(K::CurrentPumps, capacity.currentPumps);
    set(K::SwitchOutputs, capacity.switchOutputs);
    set(K::VorTech, 11);
    set(K::Sensors, capacity.sensors);
    set(K::Maintenance, capacity.maintenance);
    set(K::FeedPauses, capacity.feedPauses);
    set(K::Feeders, capacity.feedPauses);
    set(K::DosingPumps, capacity.dosingPumps);
    set(K::CurrentPumpGroups, capacity.currentPumpGroups);
    model::DescriptionProblems problems = model::loadDescriptions(GetDataFolder(), counts, m_descriptions);
    // The pumps carry the user's texts; the read-out ran before these were loaded.
    const QStringList& pumpTexts = descriptions(K::DosingPumps);
    // Stops at the shorter of the two, the list of texts or the pumps the program keeps.
    for (qsizetype i = 0; i < pumpTexts.size() && i < kPumps; ++i) {
        dosingPumps[static_cast<std::size_t>(i)].description = pumpTexts[i];
        doserPumps[static_cast<std::size_t>(i)].description = pumpTexts[i];
    }
    if (!problems.setAside.isEmpty())
        platform::tell(0,
                       Texts::tr("Beschädigte Beschreibungsdateien wurden beiseitegelegt:\n%1")
                           .arg(problems.setAside.join(QLatin1Char('\n'))),
                       platform::Icon::Warning);
    return problems;
}

// Writes the texts held in memory to the device's folder. Failures are shown here and also
// returned, so a caller need not tell the user again.
model::DescriptionProblems CQorDevice::SaveDescriptions()
{
    model::DescriptionProblems problems = model::saveDescriptions(GetDataFolder(), m_descriptions);
    if (!problems.unwritten.isEmpty())
        platform::tell(0,
                       Texts::tr("Die Beschreibungen konnten nicht gespeichert werden:\n%1")
                           .arg(problems.unwritten.join(QLatin1Char('\n'))),
                       platform::Icon::Error);
    return problems;
}

namespace {
// Fills up with empty texts as far as needed: index 3 in a list of one entry makes it four long.
// The change stays in memory until SaveDescriptions writes it.
bool setEntry(QStringList& list, int index, const QString& text)
{
    while (list.size() < index + 1)
        list.append(QString());
    list[index] = text;
    return true;
}
} // namespace

bool CQorDevice::SetIlluminationDescription(std::uint8_t index, const QString& text)
{
    return setEntry(descriptions(model::DescriptionKind::Illumination), index, text);
}

bool CQorDevice::SetTimerDescription(std::uint8_t index, const QString& text)
{
    return setEntry(descriptions(model::DescriptionKind::Timers), index, text);
}

bool CQorDevice::SetLevelDescription(std::uint8_t index, const QString& text)
{
    return setEntry(descriptions(model::DescriptionKind::Levels), index, text);
}

bool CQorDevice::SetCurrentPumpDescription(std::uint8_t index, const QString& text)
{
    return setEntry(descriptions(model::DescriptionKind::CurrentPumps), index, text);
}

bool CQorDevice::SetSensorDescription(std::uint8_t index, const QString& text)
{
    return setEntry(descriptions(model::DescriptionKind::Sensors), index, text);
}

// Changes the list of texts; the descriptions inside dosingPumps and doserPumps are filled from it
// in LoadDescriptions.
bool CQorDevice::SetDosingPumpDescription(std::uint8_t index, const QString& text)
{
    return setEntry(descriptions(model::DescriptionKind::DosingPumps), index, text);
}
