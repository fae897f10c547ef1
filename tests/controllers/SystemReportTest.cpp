/*
 * Checks the text report built from a controller's data, the CRLF file written from it, and the
 * lookup of expansion cards by code. The report tests start from one shared controller, change the
 * fields they need and compare the lines with literal lists, so order, blank lines and wording are
 * all fixed here. Cards reach the report through slotRecord(), and the code lookup is tested
 * separately at the end.
 */
#include "controllers/system/SystemReport.h"
#include "controllers/system/ExpansionCardTypes.h"
#include "model/ControllerModel.h"
#include "model/SensorKind.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The second field holds the sensor kinds by input. The zero at the third input gives no line, so
// the report numbers the sensors 1, 2 and 4.
const ControllerModelRow kModel{23, {2, 1, 0, 3}, 6, 8, "Vantorix 4", 4};

SystemReportInput controller()
{
    SystemReportInput in;
    in.model = &kModel;
    in.typeCode = 23;
    in.firmware = 700;
    in.deviceAddress = 1;
    in.busAddress = -3;
    // Above 2147483647, so a serial number handled as signed 32-bit would print as negative.
    in.serialNumber = 3000000000U;
    return in;
}

// Cuts out count lines beginning with the heading itself. A heading that is missing gives index -1
// and a slice from the top of the list, so the comparison fails.
QStringList after(const QStringList& lines, const QString& first, int count)
{
    return lines.mid(lines.indexOf(first), count);
}

} // namespace

TEST(SystemReport, ControllerSectionWithSensorsNumberedByInput)
{
    SystemReportInput in = controller();
    in.typeCode = 13; // a type whose bus devices are not listed
    in.busDevices.push_back({});
    const QStringList lines = report::systemReportLines(in);
    // The whole list is compared, so a QSB section for the device added above would fail the test.
    // Firmware 700 prints as 7.00.
    EXPECT_EQ(lines, (QStringList{"***** System report *****", "", "Controller properties", "",
                                  "Name: Vantorix 4", "Firmwareversion: 7.00", "Device address: 1",
                                  "QSB address: -3", "Serialnumber: 3000000000", "Slot count: 0",
                                  "Level inputs: 4", "Sensor 1: " + GetSensorKindName(2),
                                  "Sensor 2: " + GetSensorKindName(1), "Sensor 4: " + GetSensorKindName(3),
                                  "Onboard 1-10V outputs: 6", "Onboard socket outputs: 8"}));
}

TEST(SystemReport, SlotsAndBusDevices)
{
    SystemReportInput in = controller();
    in.slotCount = 3;
    in.slots[0] = cards::slotRecord(0, 2, 105, 20); // the older number of "PH & TEMP"
    in.slots[1] = cards::slotRecord(1, 1, 0, 3);    // a LAN card without a version
    in.slots[2] = cards::slotRecord(2, 2, 100, 99); // no such card
    CQSBDeviceEntry e;
    e.type = 12;
    e.firmwareVersion = 99;
    e.busAddress = 3;
    e.serialNumber = 4000000000U;
    in.busDevices.push_back(e);
    const QStringList lines = report::systemReportLines(in);
    // The 18 lines run up to the next heading, which fixes the blank lines between the sections as
    // well. Version 105 prints as 1.05, while the LAN card's version 0 gives no firmware line.
    EXPECT_EQ(
        after(lines, "Slot/card properties", 18),
        (QStringList{"Slot/card properties", "", "Slot number 0", "Name: PH & TEMP", "Class: Analoge Karte",
                     "Firmwareversion: 1.05", "Sensor 1: " + GetSensorKindName(2),
                     "Sensor 2: " + GetSensorKindName(1), "", "Slot number 1", "Name: LAN",
                     "Class: Kommunikationskarte", "", "Slot number 2", "none", "", "", "QSB devices"}));
    EXPECT_EQ(lines.mid(lines.indexOf("QSB devices") + 1),
              (QStringList{"", "Name: KH Meterix", "Firmwareversion: 0.99", "QSB-address: 3",
                           "Serialnumber: 4000000000"}));
}

TEST(SystemReport, IsWrittenWithCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Systemreport.txt"));
    ASSERT_TRUE(report::writeSystemReport(path, controller()));
    QFile f(path);
    // Opened without the Text flag, so the bytes arrive untranslated and CR LF can be checked on
    // every platform.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("***** System report *****\r\n\r\nController properties\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n\r\n\r\nQSB devices\r\n"));
    // A plain file stands where the path below needs a directory, so the report cannot be created
    // there and the writer must return false.
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(
        report::writeSystemReport(dir.filePath(QStringLiteral("blocker/Systemreport.txt")), controller()));
}

TEST(ExpansionCards, OlderCodesAreLookedUpSixteenHigher)
{
    struct Case
    {
        int code;
        const char* name;
    } cases[] = {{16, "PH"},  {18, "COND S"}, {20, "PH & TEMP"}, {27, "PH & REDOX"}, {28, "REDOX & TEMP"},
                 {48, "VWC"}, {0, nullptr},   {5, nullptr},      {99, nullptr}};
    for (const Case& c : cases) {
        const ExpansionCardType* t = cards::findCardType(c.code);
        // A null name marks a code that must not be found.
        if (c.name == nullptr) {
            EXPECT_EQ(t, nullptr) << c.code;
            EXPECT_EQ(cards::slotRecord(0, 2, 1, c.code).slotNumber, -1)
                << "an unknown card leaves the slot empty";
        } else {
            // Stops the test before a null pointer is dereferenced in the next check.
            ASSERT_NE(t, nullptr) << c.code;
            EXPECT_STREQ(t->name, c.name);
        }
    }
}
