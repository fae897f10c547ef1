/*
 * Replaces the placeholders of a mail text with values read from the device at that moment.
 * ComposeEmailText runs the steps in a fixed order on the same string: sensors, alarm, sockets,
 * level. Each step looks for its placeholder first, so a text without it costs no device reads. A
 * failed sensor read shows as unknown and the work goes on, while a failed socket read ends the
 * composition before the level report.
 */
#include "settings/notifications/EmailText.h"

#include "settings/notifications/Email.h"

#include "model/Family.h"
#include "model/QorDevice.h"

#include <QCoreApplication>

namespace {

using model::Block;
using model::Parameter;

constexpr std::uint16_t kAlarm = 10090;
constexpr std::uint16_t kSensorText = 10250;
constexpr std::uint16_t kSocketStates = 10126;
constexpr std::uint16_t kLevelStates = 10070;
// Offset between the banks of the socket and level parameters: bank 2 is read at offset 2000.
constexpr int kBankStep = 1000;
constexpr int kGroupSize = 8;
constexpr int kGroups = 8;
constexpr std::uint8_t kLevelAlarm = 0x80;
constexpr std::uint8_t kLevelFilling = 0x40;
constexpr std::uint8_t kLevelDraining = 0x20;

const QString kUnknown = QStringLiteral("---");

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(EmailText)
};

QString groupPlaceholder(int group)
{
    // Groups count from 0, sockets from 1: group 2 gives "[SOCKETS17-24]".
    return QStringLiteral("[SOCKETS%1-%2]").arg(group * kGroupSize + 1).arg((group + 1) * kGroupSize);
}

bool hasSensorText(model::Family family)
{
    return family == model::Family::Vantorix3 || family == model::Family::Vantorix4 ||
           family == model::Family::Vazu;
}

void composeSensors(QString& text, CQorDevice& device)
{
    const int count = std::min(device.capacity.sensors, CQorDevice::kSensors);
    for (int k = 1; k <= count; ++k) {
        // The closing bracket belongs to the search text, so "[SENSOR1]" does not match inside
        // "[SENSOR10]".
        const QString placeholder = QStringLiteral("[SENSOR%1]").arg(k);
        if (!text.contains(placeholder))
            continue;
        QString value = kUnknown;
        const CSensor& sensor = device.sensors[k - 1];
        const auto offset = device.elementOffset(Block::SensorLive2, sensor.index);
        // The Halvaro edition and a device without the text block have no sensor texts to read.
        if (sensor.sensorKind != 0 && offset && hasSensorText(device.family())) {
            const auto read = device.readText(Parameter::device(kSensorText, *offset));
            if (read)
                value = read.value;
        }
        text.replace(placeholder, value);
    }
}

bool containsAnyGroup(const QString& text)
{
    for (int g = 0; g < kGroups; ++g) {
        if (text.contains(groupPlaceholder(g)))
            return true;
    }
    return false;
}

// False when a read failed: the composition ends there.
bool composeSockets(QString& text, CQorDevice& device)
{
    if (!containsAnyGroup(text))
        return true;
    const int sockets = std::min(device.capacity.switchOutputs, kGroups * kGroupSize);
    const BlockDescriptor& block = device.block(Block::SwitchOutputs);
    if (!block.valid || block.perBank == 0) {
        // Without the device's layout the states cannot be read.
        for (int g = 0; g * kGroupSize < sockets && g < kGroups; ++g)
            text.replace(groupPlaceholder(g), kUnknown);
        return true;
    }
    // Sized by the layout, not by the socket count, since whole banks are read. No placeholder is
    // touched until every bank has been read, so a failure leaves the socket part of the text as
    // it was.
    std::vector<bool> on(static_cast<std::size_t>(block.banks) * block.perBank, false);
    for (int bank = 0; bank < block.banks; ++bank) {
        const auto read = device.readValue(Parameter::device(kSocketStates, bank * kBankStep));
        if (!read)
            return false;
        const auto bits = static_cast<std::uint32_t>(read.value);
        // Bit 0 is the first socket of the bank. With 16 per bank, bit 3 of bank 1 lands at index
        // 19, which is socket 20. The limit of 32 keeps the shift within the width of the word.
        for (int i = 0; i < block.perBank && i < 32; ++i)
            on[static_cast<std::size_t>(bank * block.perBank + i)] = ((bits >> i) & 1U) != 0;
    }
    // With 12 sockets, groups 0 and 1 start below 12 and are filled; group 2 would start at 16.
    for (int g = 0; g * kGroupSize < sockets && g < kGroups; ++g)
        text.replace(groupPlaceholder(g), notifications::socketGroupText(on, g * kGroupSize));
    return true;
}

void composeLevel(QString& text, CQorDevice& device)
{
    const QString placeholder = QStringLiteral("[LEVEL]");
    if (!text.contains(placeholder))
        return;
    const BlockDescriptor& block = device.block(Block::LevelStates);
    // A base parameter of 0 means there are no such circuits: that case goes on and leaves just a
    // line break in place of the placeholder.
    if (block.baseParameter != 0 && !block.valid) {
        // The circuits are unknown, not absent.
        text.replace(placeholder, QStringLiteral("\n") + kUnknown + QStringLiteral("\n"));
        return;
    }
    QString value = QStringLiteral("\n");
    // Runs on across the banks: with 4 circuits per bank, circuit 2 of bank 1 is read at offset
    // 1002 and reported as number 7.
    int number = 1;
    for (int bank = 0; block.valid && bank < block.banks; ++bank) {
        for (int c = 0; c < block.perBank; ++c, ++number) {
            const auto read = device.readValue(Parameter::device(kLevelStates, bank * kBankStep + c));
            // The text is replaced only after the last read, so no half report gets into the mail.
            if (!read)
                return;
            value += notifications::levelLine(
                number, static_cast<std::uint8_t>(static_cast<std::uint32_t>(read.value)));
        }
    }
    text.replace(placeholder, value);
}

} // namespace

namespace notifications {

QString socketGroupText(const std::vector<bool>& on, int first)
{
    QString text;
    for (int s = first; s < first + kGroupSize; ++s) {
        // The size check comes first, so a group may reach past the end of the vector.
        const bool set = s < static_cast<int>(on.size()) && on[static_cast<std::size_t>(s)];
        text += QString::number(s + 1) + (set ? QStringLiteral("X ") : QStringLiteral("- "));
    }
    return text;
}

QString levelLine(int number, std::uint8_t state)
{
    // The three bits are tested independently: 0xC0 for circuit 2 gives "Regelkreis 2: Alarm,
    // Füllen", and 0x40 gives "Ok, Füllen" after the number.
    QString line = Texts::tr("Regelkreis") + QStringLiteral(" %1: ").arg(number);
    line += (state & kLevelAlarm) != 0 ? Texts::tr("Alarm") : QStringLiteral("Ok");
    if ((state & kLevelFilling) != 0)
        line += QStringLiteral(", ") + Texts::tr("Füllen");
    if ((state & kLevelDraining) != 0)
        line += QStringLiteral(", ") + Texts::tr("Ablassen");
    return line + QLatin1Char('\n');
}

} // namespace notifications

bool ReadDeviceAlarmState(CQorDevice& device)
{
    const auto read = device.readValue(Parameter::device(kAlarm));
    return read && read.value != 0;
}

void ComposeEmailText(CEmail& email, CQorDevice* device)
{
    if (device == nullptr || !device->isConnected() || device->bus() == nullptr)
        return;
    // The entry's own text is overwritten, so a second call finds no placeholders to refresh. A
    // caller that needs the template again has to pass a copy.
    QString& text = email.text;
    composeSensors(text, *device);
    if (text.contains(QStringLiteral("[ALARM]")))
        text.replace(QStringLiteral("[ALARM]"),
                     ReadDeviceAlarmState(*device) ? Texts::tr("Alarm aktiv!") : Texts::tr("Kein Alarm"));
    if (!composeSockets(text, *device))
        return;
    composeLevel(text, *device);
}
