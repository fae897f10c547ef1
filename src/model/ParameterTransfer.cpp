// The transfers of a parameter list to and from its device.

#include "model/ParameterArray.h"

#include "model/ListEntryName.h"
#include "model/QorDevice.h"
#include "platform/Prompt.h"
#include "platform/TransferLoop.h"
#include "platform/Windows1252.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

using devlink::BusCode;
using model::Family;

namespace {

// Q_DECLARE_TR_FUNCTIONS gives this struct a tr() with the context CParameterArray, so the texts
// below are looked up in the translations under that name.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(CParameterArray)
};

constexpr std::uint16_t kVersion = 0;
constexpr std::uint16_t kBusAddress = 5;
constexpr int kSensorPresent = 25; // the sensor's kind, 0 when none is plugged in
constexpr int kSensorOhmBase = 10002;

// The bus number of an entry; nothing when the offset carries it past 65535.
std::optional<model::Parameter> onBus(std::uint16_t number, int offset)
{
    // Summed as int, so that 65530 + 10 gives 65540 and is turned down instead of wrapping round
    // to 4, another parameter.
    const int n = number + offset;
    if (n < 0 || n > 0xFFFF)
        return std::nullopt;
    return model::Parameter::device(static_cast<std::uint16_t>(n));
}

// True when exactly one of the two versions has reached the boundary, whichever it is: 607 and 608
// cross 608, while 608 and 615 do not.
bool crossed(int boundary, int a, int b)
{
    return (a >= boundary) != (b >= boundary);
}

bool within(int n, int from, int to)
{
    return n >= from && n <= to;
}

// The four banks of a range: n, n + 1000, n + 2000, n + 3000.
bool inBanks(int n, int from, int to, int banks = 4)
{
    // With 642 to 725, bank 1 covers 1642 to 1725, so 1700 matches and 1000 does not.
    for (int b = 0; b < banks; ++b) {
        if (within(n, from + 1000 * b, to + 1000 * b))
            return true;
    }
    return false;
}

platform::Answer askAbortRetryIgnore(int id, const QString& text)
{
    return platform::ask(id, text, platform::Buttons::AbortRetryIgnore, platform::Icon::Warning,
                         platform::Answer::Abort);
}

// What changed between the file's firmware F and the device's D.
struct VersionRules
{
    Family family = Family::None;
    int file = 0;
    int device = 0;

    [[nodiscard]] bool crosses(int boundary) const { return crossed(boundary, file, device); }

    // True when the entry is left out; otherwise the entry may be renumbered
    // or its value changed.
    bool apply(CParameter& e) const
    {
        const int n = e.number;
        switch (family) {
        case Family::Vantorix3:
            if ((crosses(628) || crosses(608)) && inBanks(n, 642, 725))
                return true;
            if (crosses(608) && (n == 4041 || n == 4042))
                return true;
            if (crosses(615) && within(n, 1833, 1835))
                return true;
            return false;
        // Concerns the numbers 58, 86, 114 and so on up to 478, one every 28. The OR sets the high
        // byte and keeps the low one: 0x0103 becomes 0xFF03.
        case Family::Vazu:
            // The light source in a channel's options word becomes "none".
            if (crosses(118) && within(n, 58, 478) && (n - 58) % 28 == 0 &&
                e.kind == CParameter::Kind::Number)
                e.value = static_cast<std::uint16_t>(static_cast<std::int64_t>(e.value) | 0xFF00);
            return false;
        case Family::Vantorix4:
            // An entry moves by 320 or by 316: 4500 goes to 4820 and 4484 to 4800. The other banks
            // move likewise, so 5500 goes to 5820.
            if (crosses(724)) {
                if (inBanks(n, 4500, 4535))
                    e.number = static_cast<std::uint16_t>(n + 320);
                else if (n == 4484 || n == 5484 || n == 6484 || n == 7484)
                    e.number = static_cast<std::uint16_t>(n + 316);
            }
            return false;
        default:
            return false;
        }
    }
};

} // namespace

// Fills the field that belongs to the entry's kind; on a failure the old content stays. The offset
// shifts the number for this transfer without changing the entry, and a negative address means the
// connection's own device, as CQorDevice::prepareBus decides.
BusCode CParameter::ReadFromDevice(CQorDevice& device, int offset, int address)
{
    const auto p = onBus(number, offset);
    if (!p)
        return BusCode::NotAvailable;
    const model::Access access{false, address, false};
    switch (kind) {
    case Kind::Number: {
        // A negative setting is kept as a negative number, so that writing
        // the entry back gives the device the value it answered.
        const auto r = device.readSigned(*p, access);
        if (r)
            value = r.value;
        return r.code;
    }
    case Kind::Text: {
        // Read as raw bytes, because readText ends at the first zero byte, while here the zeros
        // are dropped and what follows them is kept.
        const auto r = device.readBytes(*p, access);
        if (r) {
            QByteArray raw = r.value;
            raw.replace('\0', QByteArray());
            text = u'"' + platform::fromWindows1252(raw) + u'"';
        }
        return r.code;
    }
    case Kind::Bytes: {
        const auto r = device.readBytes(*p, access);
        if (r)
            bytes = r.value;
        return r.code;
    }
    }
    return BusCode::NotAvailable;
}

BusCode CParameter::WriteToDevice(CQorDevice& device, int offset, int address) const
{
    // An identity entry reports Ok although nothing is sent, so a caller that counts writes or
    // acts on them has to test isIdentity() itself.
    if (isIdentity())
        return BusCode::Ok;
    const auto p = onBus(number, offset);
    if (!p)
        return BusCode::NotAvailable;
    switch (kind) {
    case Kind::Number:
        return device.write(*p, value, model::Access{false, address, false});
    case Kind::Text: {
        // Takes off the one pair of quotes that ReadFromDevice puts round a text. The size test
        // leaves a lone quote character as it is, since it both starts and ends with a quote.
        const QString plain = text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"')
                                  ? text.mid(1, text.size() - 2)
                                  : text;
        // As the pages write a text, so that an empty one goes as its end mark.
        return device.writeText(*p, plain, model::Access{true, address, false});
    }
    case Kind::Bytes:
        return device.writeBytes(*p, bytes, model::Access{false, address, false});
    }
    return BusCode::NotAvailable;
}

// Reads the entries in list order into the list itself. A transfer that is stopped half-way
// returns kCancelled, with the entries read so far holding the device's values and the rest their
// old ones.
int CParameterArray::ReadFromDevice()
{
    // Cleared before the device is checked, so that RemoveIgnored cannot act on the indexes of an
    // earlier transfer.
    m_ignored.clear();
    if (!m_device)
        return kCancelled;
    platform::TransferLoop loop(371, Texts::tr("Speichere Einstellungen (Gerät -> PC) ..."), GetSize());
    for (int i = 0; i < GetSize(); ++i) {
        CParameter& e = at(i);
        if (!loop.step(i + 1, model::shownEntryName(e.name)))
            return kCancelled;
        bool retried = false;
        // Goes round until the entry is read, is ignored or the transfer ends; Retry falls through
        // to another pass.
        for (;;) {
            const BusCode code = e.ReadFromDevice(*m_device, offsetFor(e), busAddress);
            if (code == BusCode::Ok) {
                // A failed attempt may have raised communicationError, which keeps
                // CQorDevice::Poll from its keep-alive read. A retry that succeeds lowers it
                // again.
                if (retried)
                    m_device->communicationError = false;
                break;
            }
            const platform::Answer a =
                askAbortRetryIgnore(127, Texts::tr("Empfang von \"%1\" (Parameternummer %2) schlug fehl!")
                                             .arg(model::shownEntryName(e.name))
                                             .arg(e.number));
            if (a == platform::Answer::Abort || loop.stopped())
                return kCancelled;
            if (a == platform::Answer::Ignore) {
                m_ignored.push_back(static_cast<std::size_t>(i));
                break;
            }
            retried = true;
        }
    }
    return kDone;
}

// Sends the entries in list order. The result is kDone, kRefused before the first entry is sent,
// kCancelled when the loop is stopped, or the bus code of the failed entry when the user chooses
// Abort. Entries sent before a stop are not taken back.
int CParameterArray::WriteToDevice()
{
    m_ignored.clear();
    m_written = 0;
    if (!m_device)
        return kRefused;
    CQorDevice& device = *m_device;
    // The file's firmware version is itself an entry of the list. Without it the rules have
    // nothing to compare, so the list is refused.
    const auto version = FindParameter(kVersion);
    if (!version)
        return kRefused;
    VersionRules rules;
    rules.family = device.family();
    rules.file = static_cast<int>(std::lround(version->value));
    // Starts from equal versions: if the device's version cannot be read, no boundary is crossed
    // and the entries go out unchanged.
    rules.device = rules.file;
    if (const auto p = onBus(kVersion, numberOffset)) {
        const auto r = device.readValue(*p, model::Access{true, busAddress, false});
        if (r)
            rules.device = static_cast<int>(std::lround(r.value));
    }
    if (rules.family == Family::Vantorix3) {
        // Checked ahead of the loop, so that an incompatible file is turned down before its first
        // entry is written.
        if (rules.crosses(600)) {
            platform::tell(
                216,
                Texts::tr("Die Einstellungsdatei ist nicht kompatibel zum angeschlossenen Gerät. Die "
                          "Einstellungen können daher nicht übertragen werden."),
                platform::Icon::Warning);
            return kRefused;
        }
        if (rules.crosses(608))
            platform::tell(
                699,
                Texts::tr("Warnung! Die Einstellungen für die Zeitschaltuhren sind nicht kompatibel und "
                          "werden daher nicht komplett übertragen.\nBitte prüfen und korrigieren Sie diese "
                          "Einstellungen anschließend."),
                platform::Icon::Warning);
        if (rules.crosses(628))
            platform::tell(
                763,
                Texts::tr("Achtung! Die Einstellungen für Dosiermengen haben sich in V6.28 geändert und sind "
                          "nicht kompatibel, Dosiereinstellungen werden nicht übertragen!\nPrüfen und "
                          "korrigieren Sie die Dosiereinstellungen unbedingt im Anschluss!"),
                platform::Icon::Warning);
    }

    // Only a write to the device itself moves its bus address, not one to an
    // accessory reached through it or a station of its own.
    const bool toDevice = addressesDevice && numberOffset == 0 && busAddress < 0;
    platform::TransferLoop loop(372, Texts::tr("Lade Einstellungen (PC -> Gerät) ..."), GetSize());
    for (int i = 0; i < GetSize(); ++i) {
        // A copy, since the rules may renumber the entry or change its value for this device,
        // while the list keeps what the file holds.
        CParameter e = at(i);
        if (!loop.step(i + 1, model::shownEntryName(e.name)))
            return kCancelled;
        // An entry left out by the rules is neither counted in m_written nor noted in m_ignored.
        if (rules.apply(e))
            continue;
        bool retried = false;
        for (;;) {
            const BusCode code = e.WriteToDevice(device, offsetFor(e), busAddress);
            if (code == BusCode::Ok) {
                if (retried)
                    device.communicationError = false;
                if (!e.isIdentity())
                    ++m_written;
                // An identity entry succeeds without being sent.
                if (toDevice && e.number == kBusAddress && e.kind == CParameter::Kind::Number &&
                    !e.isIdentity() && device.connection() && device.bus()) {
                    // The remaining entries must go to the new address. CQorDevice::prepareBus
                    // takes the connection's busAddress for an access with a negative address, so
                    // without this the next entry would still be sent to the old one.
                    const int address = static_cast<int>(std::lround(e.value));
                    device.connection()->busAddress = address;
                    device.bus()->SetDeviceAddress(static_cast<std::uint8_t>(address));
                }
                break;
            }
            const platform::Answer a =
                askAbortRetryIgnore(121, Texts::tr("Übertragung von \"%1\" (Parameternummer %2) schlug fehl!")
                                             .arg(model::shownEntryName(e.name))
                                             .arg(e.number));
            if (a == platform::Answer::Abort)
                return static_cast<int>(code);
            if (loop.stopped())
                return kCancelled;
            if (a == platform::Answer::Ignore) {
                // The index refers to the list as it stands, so RemoveIgnored has to run before
                // entries are added or moved.
                m_ignored.push_back(static_cast<std::size_t>(i));
                break;
            }
            retried = true;
        }
    }
    return kDone;
}

void CParameterArray::RemoveIgnored()
{
    std::vector<std::size_t> ignored = m_ignored;
    // Erasing from the highest index down keeps the indexes still to come valid: with 2 and 5,
    // erasing 2 first would move entry 5 to place 4.
    std::sort(ignored.rbegin(), ignored.rend());
    for (const std::size_t i : ignored) {
        if (i < m_entries.size())
            m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(i));
    }
    m_ignored.clear();
}

// Fills the list with three identifying entries and the items of the sensors that are plugged in.
// It returns false without a device, for another family, or when the sensor block cannot be read;
// in the last case the three first entries are already in the list.
bool CParameterArray::BuildSensorList()
{
    RemoveAll();
    if (!m_device)
        return false;
    CQorDevice& device = *m_device;
    const Family f = device.family();
    if (f != Family::Vantorix3 && f != Family::Vazu && f != Family::Vantorix4)
        return false;
    // The numbers are stored without the offset; the transfers add offsetFor(e) when they address
    // the device.
    auto add = [this](std::uint16_t number, const QString& name) {
        CParameter e;
        e.number = number;
        e.name = name;
        AddSorted(e);
    };
    add(0,
        f == Family::Vazu ? QStringLiteral("CODE_FIRMWAREVERSION") : QStringLiteral("CODE_SOFTWAREVERSION"));
    add(2, QStringLiteral("CODE_PRODUCTID"));
    add(6, QStringLiteral("CODE_SERIALNUMBER"));

    // The sensor block as the device describes it now, asked under the
    // number the family describes it by when it connects.
    const BlockDescriptor& known = device.block(model::Block::Sensors);
    // Copies, because ReadBlockDescriptor writes into its arguments and the known descriptor is to
    // stay as it is.
    std::uint8_t perBankByte = known.perBank;
    std::uint8_t banksByte = known.banks;
    std::uint8_t strideByte = known.stride;
    if (known.baseParameter == 0 ||
        !device.ReadBlockDescriptor(known.baseParameter, perBankByte, banksByte, strideByte))
        return false;
    const int perBank = perBankByte;
    const int banks = banksByte;
    const int stride = strideByte;
    for (int b = 0; b < banks; ++b) {
        for (int d = 0; d < perBank; ++d) {
            // Banks lie 1000 apart and sensors within a bank one stride apart. With 4 per bank and
            // a stride of 24, d = 2 in bank 1 has base 1048 and is sensor 6.
            const int base = b * 1000 + d * stride;
            const int sensor = b * perBank + d;
            // No device has more sensors than the program keeps.
            if (sensor >= CQorDevice::kSensors)
                return true;
            const auto present = onBus(static_cast<std::uint16_t>(base + kSensorPresent), numberOffset);
            if (!present || base + 10 + stride > 0xFFFF)
                continue;
            const auto r = device.readValue(*present, model::Access{false, busAddress, false});
            // A sensor whose kind cannot be read is passed over like one that is not plugged in.
            if (!r || r.value == 0)
                continue;
            for (int j = 0; j < stride; ++j) {
                // Item 15 is number base + 25, the sensor's kind that was just probed, and stays
                // out of the list.
                if (j == 15 || (f == Family::Vantorix4 && (j == 24 || j == 25)))
                    continue;
                add(static_cast<std::uint16_t>(base + 10 + j),
                    QStringLiteral("CODE_SENSORPARA%1ITEM%2").arg(sensor).arg(j));
            }
            // These numbers lie 8 apart whatever the stride is: d = 2 in bank 1 gives 1000 + 16 +
            // 10002 = 11018.
            const int ohm = b * 1000 + 8 * d + kSensorOhmBase;
            if (ohm <= 0xFFFF)
                add(static_cast<std::uint16_t>(ohm), QStringLiteral("CODE_SENSORPARA%1_OHM%1").arg(sensor));
        }
    }
    return true;
}

// Drops the first four items of each sensor from the list, for the two families named below; for
// others the list stays whole.
void CParameterArray::RemoveCalibrationParameters()
{
    if (!m_device)
        return;
    const Family f = m_device->family();
    if (f != Family::Vantorix3 && f != Family::Vazu)
        return;
    const BlockDescriptor& d = m_device->block(model::Block::Sensors);
    // perBank is a divisor below, so a zero must not get past this line.
    if (!d.valid || d.perBank == 0)
        return;
    for (int k = 0; k < m_device->capacity.sensors; ++k) {
        // The same layout as in BuildSensorList, here from the running number: with 4 per bank and
        // a stride of 24, sensor 6 gives 2 * 24 + 1000 = 1048, so 1058 to 1061 go.
        const int h = (k % d.perBank) * d.stride + (k / d.perBank) * 1000;
        std::erase_if(m_entries,
                      [h](const CParameter& e) { return e.number >= h + 10 && e.number <= h + 13; });
    }
}
