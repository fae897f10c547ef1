/*
 * Turns function numbers into the translated texts shown for switch channels, 1-10 V outputs,
 * digital inputs and logic gates. For switch functions, GetOutputFunctionText builds the sensor
 * types 2 to 5 and 11 from sensorName and takes other types from plainName, adding an instance
 * number when GetOutputFunctionCount returns more than 0. The other text functions decode their
 * own packed codes. Nothing is cached: names and counts come from the device passed in, so a text
 * reflects its state at the time of the call.
 */
#include "editors/switching/OutputFunctionNames.h"

#include "link/util/MyString.h"
#include "model/QorDevice.h"

#include <QCoreApplication>

#include <algorithm>

namespace switching {
namespace {

// Gives the free functions a tr(). The context name has to equal the one in the QT_TRANSLATE_NOOP
// entries below, or their translations are not found.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(OutputFunctionNames)
};

// For these sensor kinds types 2 and 3 read as cooling and heating; for other kinds they read as
// regulating down and up.
bool isTemperatureKind(int kind)
{
    return kind == 1 || kind == 8;
}

// The name of each switch function that is not a sensor's; empty where the
// type names a sensor or has no text.
QString plainName(int type, int index)
{
    // Types 2 to 5 and 11 fall to the default because their text needs the sensor's name, which
    // GetOutputFunctionText adds.
    switch (type) {
    case 0:
        return Texts::tr("Beleuchtung");
    case 1:
        return Texts::tr("Zeitschaltuhr");
    case 6:
        return Texts::tr("Wasser füllen");
    case 7:
        return Texts::tr("Strömungspumpe");
    case 8:
        return Texts::tr("Wasser ablassen");
    case 9:
        return Texts::tr("Programmierbare Logik");
    case 10:
        return Texts::tr("Variable Beleuchtung");
    case 12:
        return Texts::tr("Digitaler Eingang");
    case 13:
        return Texts::tr("Wartung");
    case 14:
        return Texts::tr("Filter");
    case 15:
        return Texts::tr("Wasser füllen (nur Wasserw.)");
    case 16:
        return Texts::tr("Wasser füllen (nur Füllst.)");
    case 17:
        return Texts::tr("Dosierpumpe");
    case 18:
        return Texts::tr("Automatischer Wasserwechsel");
    case 19:
        return Texts::tr("Magnetrührwerk");
    case 20:
        return Texts::tr("Durchfluss-Sensor Alarm");
    case 24:
        return Texts::tr("Regentag");
    case 25:
        return Texts::tr("Gewitter");
    case 26: {
        // QT_TRANSLATE_NOOP only marks the texts for extraction; the lookup happens in tr() at
        // each call, so the static table holds no translated text.
        static const char* const raise[] = {
            QT_TRANSLATE_NOOP("OutputFunctionNames", "KH-Wert aufwärts regeln (heben)"),
            QT_TRANSLATE_NOOP("OutputFunctionNames", "Kalzium aufwärts regeln (heben)"),
            QT_TRANSLATE_NOOP("OutputFunctionNames", "Magnesium aufwärts regeln (heben)"),
            QT_TRANSLATE_NOOP("OutputFunctionNames", "Kalium aufwärts regeln (heben)"),
            QT_TRANSLATE_NOOP("OutputFunctionNames", "Natrium aufwärts regeln (heben)"),
            QT_TRANSLATE_NOOP("OutputFunctionNames", "Nitrat aufwärts regeln (heben)")};
        // Only the upper bound is tested because both callers mask the index to 0-255, so it
        // cannot be negative.
        return index < 6 ? Texts::tr(raise[index]) : QString();
    }
    case 27: {
        // Same order of water values as in the table above, so that an index means the same value
        // for types 26 and 27.
        static const char* const lower[] = {
            QT_TRANSLATE_NOOP("OutputFunctionNames", "KH-Wert abwärts regeln (senken)"),
            QT_TRANSLATE_NOOP("OutputFunctionNames", "Kalzium abwärts regeln (senken)"),
            QT_TRANSLATE_NOOP("OutputFunctionNames", "Magnesium abwärts regeln (senken)"),
            QT_TRANSLATE_NOOP("OutputFunctionNames", "Kalium abwärts regeln (senken)"),
            QT_TRANSLATE_NOOP("OutputFunctionNames", "Natrium abwärts regeln (senken)"),
            QT_TRANSLATE_NOOP("OutputFunctionNames", "Nitrat abwärts regeln (senken)")};
        return index < 6 ? Texts::tr(lower[index]) : QString();
    }
    case 28:
        return Texts::tr("Summen-Alarm");
    case 29:
        return Texts::tr("Immer an");
    case 30:
        return Texts::tr("Immer aus");
    case 31:
        return Texts::tr("Donner");
    default:
        return {};
    }
}

} // namespace

QString functionName(int type, int index)
{
    // Only the low bytes count, and the index matters just for types 26 and 27: type 26 with index
    // 1 gives the calcium text.
    return plainName(type & 0xFF, index & 0xFF);
}

QString withTrailingNumber(const QString& text, int n)
{
    devlink::CMyString s(text);
    s.SetTrailingNumber(n);
    return s;
}

// The result is also the highest valid instance index: three timers give 2. A capacity of 0 gives
// -1, the same as a type without instances, so a caller cannot tell the two apart.
int GetOutputFunctionCount(int type, const CQorDevice& device)
{
    const model::Capacity& c = device.capacity;
    int n = 0;
    switch (type & 0xFF) {
    case 0:
        n = c.illuminationChannels;
        break;
    case 1:
        n = c.timers;
        break;
    // These five water functions share the level controls, so they have the same number of
    // instances.
    case 6:
    case 8:
    case 15:
    case 16:
    case 18:
        n = c.levelControls;
        break;
    case 7:
        n = c.currentPumps;
        break;
    case 9:
        n = c.progLogic;
        break;
    case 10:
        n = c.variableIllumination;
        break;
    case 12:
        n = c.digitalInputs;
        break;
    case 13:
        n = c.maintenance;
        break;
    case 14:
        n = c.feedPauses;
        break;
    case 17:
        n = c.dosingPumps;
        break;
    case 19:
        n = c.stirrers;
        break;
    case 20:
        n = c.flowSensorAlarms;
        break;
    default:
        // Types 26 and 27 end here too; their index picks a water value, not an instance, so their
        // names get no number.
        return -1;
    }
    return n - 1;
}

QString sensorName(const CQorDevice& device, int sensor)
{
    // This check keeps at() below from throwing, since the index may come straight from a stored
    // word.
    if (sensor < 0 || sensor >= CQorDevice::kSensors)
        return {};
    const CSensor& s = device.sensors.at(static_cast<std::size_t>(sensor));
    // Sensors count from 0 but are shown from 1: sensor 3 without a default name becomes "Sensor
    // 4".
    return s.defaultName.isEmpty() ? withTrailingNumber(Texts::tr("Sensor"), sensor + 1) : s.defaultName;
}

QString GetOutputFunctionText(int type, int index, bool inverted, const CQorDevice& device)
{
    type &= 0xFF;
    index &= 0xFF;
    QString text;
    // The masked index can reach 255, beyond the sensor array. Such a sensor gets kind 0, which is
    // no temperature kind, so the regulating wording is used.
    const auto kindOf = [&device](int sensor) {
        return sensor < CQorDevice::kSensors ? device.sensors.at(static_cast<std::size_t>(sensor)).sensorKind
                                             : 0;
    };
    switch (type) {
    case 2:
        text =
            sensorName(device, index) + QLatin1Char(' ') +
            (isTemperatureKind(kindOf(index)) ? Texts::tr("Kühlung") : Texts::tr("Abwärts regeln (senken)"));
        break;
    case 3:
        text =
            sensorName(device, index) + QLatin1Char(' ') +
            (isTemperatureKind(kindOf(index)) ? Texts::tr("Heizung") : Texts::tr("Aufwärts regeln (heben)"));
        break;
    case 4:
        text = sensorName(device, index) + QLatin1Char(' ') + Texts::tr("Bodenheizung");
        break;
    case 5:
        text = sensorName(device, index) + QLatin1Char(' ') + Texts::tr("Alarm");
        break;
    case 11:
        text = sensorName(device, index) + QLatin1Char(' ') + Texts::tr("VTC");
        break;
    default: {
        text = plainName(type, index);
        const int last = GetOutputFunctionCount(type, device);
        // A single instance (last is 0) stays without a number. An index beyond the device's range
        // shows the last instance: with three timers, index 7 gives min(7, 2) + 1, "Zeitschaltuhr
        // 3".
        if (last > 0)
            text = withTrailingNumber(text, std::min(index, last) + 1);
    }
    }
    if (inverted)
        text += QStringLiteral(" [") + Texts::tr("Invers") + QLatin1Char(']');
    return text;
}

QString GetOneToTenFunctionText(std::uint16_t programWord, const CQorDevice& device)
{
    // Expects the program's bit order, not the device's; bits 10-15 are ignored. 0x0041 is type 1,
    // index 2, and reads "Strömungspumpe 3".
    const int type = programWord & 0x1F;
    const int index = (programWord >> 5) & 0x1F;
    if (type == 2)
        return sensorName(device, index) + QLatin1Char(' ') + Texts::tr("Reglerausgang");
    // Has to come before the numbering below: "Immer aus" has no instance, and the types 16 to 30
    // give an empty text instead of a bare number.
    if (type >= 16)
        return type == 31 ? Texts::tr("Immer aus") : QString();
    QString text;
    switch (type) {
    case 0:
        text = Texts::tr("Beleuchtung");
        break;
    case 1:
        text = Texts::tr("Strömungspumpe");
        break;
    case 3:
        text = Texts::tr("Variable Beleuchtung");
        break;
    case 4:
        text = Texts::tr("Konstanter Durchfluss");
        break;
    case 5:
        text = Texts::tr("Futterautomat");
        break;
    default:
        break;
    }
    // Unlike the switch functions, the number is added even for a single instance, as the device's
    // counts are not consulted. Types 6 to 15 have no name and show the number alone.
    return text.isEmpty() ? QString::number(index + 1) : withTrailingNumber(text, index + 1);
}

QString GetDigitalInputFunctionName(std::uint8_t code)
{
    // The low nibble counts from 0: code 0x12 is kind 1, instance 2, and reads "Wartung 3". Kinds
    // 3 and 15 ignore it.
    const int n = (code & 0x0F) + 1;
    switch (code >> 4) {
    case 0:
        return withTrailingNumber(Texts::tr("Wasserwechsel"), n);
    case 1:
        return withTrailingNumber(Texts::tr("Wartung"), n);
    case 2:
        return withTrailingNumber(Texts::tr("Futterpause"), n);
    case 3:
        return Texts::tr("Gewitter");
    case 15:
        return Texts::tr("keine");
    default:
        return {};
    }
}

QString GetProgLogicFunctionText(int function)
{
    // The position is the logic function's number, so the order must not change. Entries 7 to 10,
    // "Puls" to "Zyklisch", are the ones for which CProgLogicPara::takesTime is true.
    static const char* const names[] = {QT_TRANSLATE_NOOP("OutputFunctionNames", "AND"),
                                        QT_TRANSLATE_NOOP("OutputFunctionNames", "OR"),
                                        QT_TRANSLATE_NOOP("OutputFunctionNames", "NAND"),
                                        QT_TRANSLATE_NOOP("OutputFunctionNames", "NOR"),
                                        QT_TRANSLATE_NOOP("OutputFunctionNames", "NOT"),
                                        QT_TRANSLATE_NOOP("OutputFunctionNames", "Gleich"),
                                        QT_TRANSLATE_NOOP("OutputFunctionNames", "Ungleich"),
                                        QT_TRANSLATE_NOOP("OutputFunctionNames", "Puls"),
                                        QT_TRANSLATE_NOOP("OutputFunctionNames", "Verzögert ein"),
                                        QT_TRANSLATE_NOOP("OutputFunctionNames", "Verzögert aus"),
                                        QT_TRANSLATE_NOOP("OutputFunctionNames", "Zyklisch"),
                                        QT_TRANSLATE_NOOP("OutputFunctionNames", "SR-Flipflop"),
                                        QT_TRANSLATE_NOOP("OutputFunctionNames", "XOR")};
    // The bound 12 is the table's last index and has to grow with it.
    return function >= 0 && function <= 12 ? Texts::tr(names[function]) : QString();
}

} // namespace switching
