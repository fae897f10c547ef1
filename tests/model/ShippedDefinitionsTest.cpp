// The definition files that come with the program, proven on each kind of
// device: settings changed on every page, backed up, the device reset to
// its factory settings, the backup restored, and every setting is back.
#include "support/Simulator.h"

#include "model/Family.h"
#include "model/KelvraKV7xxx.h"
#include "model/ParameterArray.h"
#include "model/QorDoser3.h"
#include "model/SettingsBackup.h"
#include "model/Vantorix.h"
#include "model/Vantorix4.h"
#include "model/VantorixMini.h"
#include "platform/Folders.h"
#include "platform/Prompt.h"
#include "platform/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using test::Simulator;

namespace {

struct Device
{
    const char* simulated;
    model::Family family;
    // One change or more on each page: number=value, separated by blanks. The
    // acclimatisation dates (day 9000, August 2024) lie before any day that the
    // simulator's own dates, counted back from its clock, can take.
    const char* changes;
    // The device's clock (time and day), which a restore must leave alone.
    std::vector<int> clock;
};

const Device kDevices[] = {
    {"vantorix3",
     model::Family::Vantorix3,
     "823=2 204=73 17900=15790336 232=73 260=73 288=73 316=73 344=73 372=73 400=73 1204=9 1232=9 "
     "1260=9 1288=9 1316=9 1344=9 1372=9 1400=9 2204=9 2232=9 2260=9 2288=9 2316=9 2344=9 2372=9 "
     "2400=9 3204=9 3232=9 3260=9 3288=9 3316=9 3344=9 3372=9 3400=9 848=81 941=4 205=601 849=21 "
     "2836=2 911=1 1834=9000 6049=781 502=1 530=1 558=1 586=1 614=1 1474=1 1502=1 1530=1 "
     "1558=1 1586=1 1614=1 2474=1 2502=1 2530=1 2558=1 2586=1 2614=1 3474=1 3502=1 3530=1 3558=1 "
     "3586=1 3614=1 426=1 642=1563 663=1051 684=531 705=275 1642=1 1663=1 1684=1 1705=1 2642=1 2663=1 "
     "2684=1 2705=1 3642=1 3663=1 3684=1 3705=1 866=132 876=2 1866=1 1876=1 936=1 781=0 790=2 1790=1 "
     "2790=1 3790=1 6000=1 927=1 787=1 853=11 2837=2 756=1 728=1 919=1 950=1 4031=1 ",
     {821, 822}},
    {"vantorix4",
     model::Family::Vantorix4,
     "907=2 4000=65284 4002=73 4054=65284 4108=65283 4162=65281 4216=65281 4270=65289 4324=65281 "
     "4378=65281 5000=65281 5054=65281 5108=65281 5162=65281 5216=65281 5270=65281 5324=65281 "
     "5378=65281 6000=65281 6054=65281 6108=65281 6162=65281 6216=65281 6270=65281 6324=65281 "
     "6378=65281 7000=65281 7054=65281 7108=65281 7162=65281 7216=65281 7270=65281 7324=65281 "
     "7378=65281 4922=121 935=81 1966=31 4004=65534 941=51 2916=2 848=1 1961=9000 1901=781 "
     "326=1 348=1 370=1 392=1 414=1 436=1 458=1 1304=1 1326=1 1348=1 1370=1 1392=1 1414=1 1436=1 "
     "1458=1 2304=1 2326=1 2348=1 2370=1 2392=1 2414=1 2436=1 2458=1 256=65534 480=1563 506=1051 "
     "532=531 558=275 1480=1 1506=1 1532=1 1558=1 2480=1 2506=1 2532=1 2558=1 3480=1 3506=1 3532=1 "
     "3558=1 584=1321 1584=1381 2584=1 3584=1 861=11 218=6 1218=1 2218=1 3218=1 863=1225 800=8193 "
     "795=1 950=11 2917=4 3910=40112234 779=1 757=1 856=1 816=1 ",
     {905, 906}},
    {"vazu",
     model::Family::Vazu,
     "826=8 1383=91 1382=65534 1385=91 114=65283 142=65281 170=65281 198=65281 226=65281 254=65281 "
     "282=65281 310=65281 338=65281 366=65281 394=65281 422=65281 450=65281 478=65281 1158=65282 "
     "1186=65282 1214=65281 1242=65281 650=4353 720=81 723=31 1384=11103 701=9000 808=2 871=781 "
     "575=1 596=1 617=1 1554=1 1575=1 1596=1 1617=1 506=1 982=2 992=3 750=1 680=4 1039=1 "
     "1044=1 760=1 640=1 1028=129 ",
     {821, 822}},
    {"halvaro", model::Family::Halvaro, "826=8 104=1 114=65283 142=65281 703=1261 113=1 ", {821, 822}},
    {"kv6",
     model::Family::KelvraKV6,
     "11=73 65=73 119=73 173=73 227=73 281=73 335=73 389=73 941=4 832=81 851=9000 857=781 "
     "500=1 12=601 ",
     {821, 822}},
    {"kv7",
     model::Family::KelvraKV7,
     "119=73 113=1 120=621 173=73 227=73 281=73 335=73 389=73 443=9 941=4 832=81 851=9000 "
     "857=781 60=12821 1000=40112234 500=1 ",
     {821, 822}},
    {"raror2", model::Family::Raror2, "500=1225 582=2 845=40112234 ", {}},
    {"raror3", model::Family::Raror3, "851=0 1164=40112234 ", {}},
};

std::unique_ptr<CQorDevice> makeDevice(model::Family family)
{
    switch (family) {
    case model::Family::Vantorix3:
        return std::make_unique<CVantorix>();
    case model::Family::Vantorix4:
        return std::make_unique<CVantorix4>();
    case model::Family::Vazu:
    case model::Family::Halvaro:
        return std::make_unique<CVantorixMini>();
    case model::Family::KelvraKV6:
        return std::make_unique<CKelvraKV6xxx>();
    case model::Family::KelvraKV7:
        return std::make_unique<CKelvraKV7xxx>();
    case model::Family::Raror2:
        return std::make_unique<CQorDoser2>();
    default:
        return std::make_unique<CQorDoser3>();
    }
}

// A simulated device and the program's device connected to it.
struct Connected
{
    Connected(const char* name, model::Family family, const QStringList& extra = {})
        : sim(QString::fromLatin1(name), extra), device(makeDevice(family))
    {
        if (!sim.ready())
            return;
        connection = sim.tcpConnection();
        connection.device = device.get();
        ok = device->Connect(&connection);
    }
    Simulator sim;
    std::unique_ptr<CQorDevice> device;
    devlink::CConnection connection;
    bool ok = false;
};

// What the device holds of every entry of a definition file, as settings-file lines.
QStringList deviceState(CQorDevice& device, const QString& definitionFile,
                        const model::SmsModuleRoute& route = {})
{
    CParameterArray list(&device);
    list.numberOffset = route.numberOffset;
    list.textOffset = route.textOffset;
    list.busAddress = route.busAddress;
    if (!list.LoadFromFile(definitionFile) || list.ReadFromDevice() != CParameterArray::kDone ||
        list.ignoredCount() != 0)
        return {};
    return list.FormatLines();
}

QString shippedFile(const QString& name)
{
    return QDir(platform::programFolder()).filePath(platform::fromStoredPath(name));
}

class ShippedDefinitions : public testing::TestWithParam<Device>
{
protected:
    void SetUp() override
    {
        QDir(QDir(platform::dataFolder()).filePath(QStringLiteral("ParaDefs"))).removeRecursively();
    }
};

TEST_P(ShippedDefinitions, ChangedSettingsComeBackAfterAFactoryReset)
{
    const Device d = GetParam();
    const QStringList changes = QString::fromLatin1(d.changes).split(u' ', Qt::SkipEmptyParts);
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("Einstellungen.par"));
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt scoped{prompt};
    Connected c(d.simulated, d.family);
    ASSERT_TRUE(c.ok) << c.sim.error().toStdString();
    CQorDevice& device = *c.device;
    const auto name = model::definitionFileName(device.typeCode, device.firmware);
    ASSERT_TRUE(name.has_value());
    const QString definition = shippedFile(*name);
    ASSERT_EQ(model::definitionFilePath(*name), definition) << "the shipped file is found";
    const QStringList factory = deviceState(device, definition);
    ASSERT_GT(factory.size(), 3);

    for (const QString& change : changes) {
        const auto number = static_cast<std::uint16_t>(change.section(u'=', 0, 0).toUInt());
        ASSERT_EQ(device.write(model::Parameter::device(number), change.section(u'=', 1).toDouble()),
                  devlink::BusCode::Ok)
            << change.toStdString();
    }
    prompt.pickFile(saved);
    ASSERT_TRUE(model::SaveSettingsToFile(device));
    const QStringList changed = platform::readTextFile(saved).value_or(QStringList());
    for (const QString& change : changes) {
        const QString prefix = change.section(u'=', 0, 0) + QStringLiteral(", ");
        const auto line = std::find_if(changed.begin(), changed.end(),
                                       [&](const QString& l) { return l.startsWith(prefix); });
        ASSERT_NE(line, changed.end()) << "the file lists " << change.toStdString();
        EXPECT_TRUE(line->endsWith(QStringLiteral(", ") + change.section(u'=', 1))) << line->toStdString();
        EXPECT_FALSE(factory.contains(*line)) << line->toStdString();
    }

    // Neither the clock nor the flag of a settings reset is a setting: a restore
    // must not set the time back to that of the backup, nor answer the reset.
    for (const int n : d.clock)
        EXPECT_FALSE(changed.join(u'\n').contains(QStringLiteral("\n%1, ").arg(n))) << n;
    EXPECT_FALSE(changed.join(u'\n').contains(QStringLiteral("\n8, ")));

    ASSERT_TRUE(device.ResetDeviceSettings());
    ASSERT_EQ(deviceState(device, definition), factory) << "the reset undid the changes";
    prompt.pickFile(saved);
    ASSERT_TRUE(model::RestoreSettingsFromFile(device));
    EXPECT_EQ(deviceState(device, definition), changed);
    EXPECT_EQ(prompt.askedIds(), (std::vector<int>{184, 243, 243, 184}));
}

INSTANTIATE_TEST_SUITE_P(AllDevices, ShippedDefinitions, testing::ValuesIn(kDevices),
                         [](const testing::TestParamInfo<Device>& info) {
                             return std::string(info.param.simulated);
                         });

// The SMS module on a controller's accessory bus: its own settings, reached
// under the controller's numbers for the module.
TEST(ShippedDefinitions, SmsModuleSettingsComeBackAfterAFactoryReset)
{
    QDir(QDir(platform::dataFolder()).filePath(QStringLiteral("ParaDefs"))).removeRecursively();
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("SMS-Modul.par"));
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt scoped{prompt};
    Connected c("vantorix4", model::Family::Vantorix4, {QStringLiteral("--sms-module")});
    ASSERT_TRUE(c.ok) << c.sim.error().toStdString();
    CQorDevice& device = *c.device;
    const auto route = model::smsModuleRoute(device, true);
    ASSERT_TRUE(route.has_value());
    const QString definition = shippedFile(model::smsDefinitionFileName(301));
    ASSERT_EQ(model::definitionFilePath(model::smsDefinitionFileName(301)), definition);
    const QStringList factory = deviceState(device, definition, *route);
    ASSERT_GT(factory.size(), 3);

    // The connection, the daily limit, and the third message's number, text and condition.
    const std::pair<int, double> numbers[] = {{10, 0}, {86, 0}, {89, 25}, {180, 6}, {181, 30}};
    for (const auto& [n, value] : numbers)
        ASSERT_EQ(device.write(model::Parameter::device(static_cast<std::uint16_t>(route->numberOffset + n)),
                               value),
                  devlink::BusCode::Ok)
            << n;
    for (const auto& [n, text] : {std::pair<int, const char*>{160, "+49301234567"}, {170, "Temperatur!"}})
        ASSERT_EQ(
            device.writeBytes(model::Parameter::device(static_cast<std::uint16_t>(route->textOffset + n)),
                              QByteArray(text)),
            devlink::BusCode::Ok)
            << n;
    prompt.pickFile(saved);
    ASSERT_TRUE(model::SaveSmsModuleToFile(device));
    const QStringList changed = platform::readTextFile(saved).value_or(QStringList());
    EXPECT_EQ(deviceState(device, definition, *route), changed);
    for (const char* line :
         {"89, \"SMS pro Tag\", 25", "181, \"Minuten - 0 - 2\", 30",
          "160, \"Telefonnummer - 0 - 2\", \"+49301234567\"", "170, \"Nachricht - 0 - 2\", \"Temperatur!\""})
        EXPECT_TRUE(changed.contains(QString::fromLatin1(line))) << line;

    ASSERT_TRUE(device.ResetDeviceSettings());
    ASSERT_EQ(deviceState(device, definition, *route), factory);
    prompt.pickFile(saved);
    ASSERT_TRUE(model::RestoreSmsModuleFromFile(device));
    EXPECT_EQ(deviceState(device, definition, *route), changed);
}

// The SMS module as a station of its own at bus address 34: everything of it
// goes to that address under the module's own numbers, its factory reset
// leaves the controller's settings, and its file goes back into a module on
// a controller's accessory bus, the one route by which a module is restored.
TEST(ShippedDefinitions, AnSmsStationsSettingsComeBackThroughAControllersBus)
{
    QDir(QDir(platform::dataFolder()).filePath(QStringLiteral("ParaDefs"))).removeRecursively();
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("SMS-Modul.par"));
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt scoped{prompt};
    const QString addresses = QStringLiteral("--trace-addresses");
    Connected c("vantorix4", model::Family::Vantorix4, {addresses});
    ASSERT_TRUE(c.ok) << c.sim.error().toStdString();
    CQorDevice& device = *c.device;
    ASSERT_TRUE(device.station34);
    const auto route = model::smsModuleRoute(device, false);
    ASSERT_TRUE(route.has_value());
    EXPECT_EQ(route->busAddress, 34);
    EXPECT_EQ(route->numberOffset, 0);
    EXPECT_EQ(route->textOffset, 0);
    const QString definition = shippedFile(model::smsDefinitionFileName(301));
    const QStringList factory = deviceState(device, definition, *route);
    ASSERT_GT(factory.size(), 3);
    const model::Access station{false, 34, false};
    ASSERT_EQ(device.write(model::Parameter::device(907), 2), devlink::BusCode::Ok);

    // The daily limit, the service centre, and the third message's number, text and condition.
    const std::pair<int, double> numbers[] = {{86, 0}, {89, 25}, {180, 6}, {181, 30}};
    for (const auto& [n, value] : numbers)
        ASSERT_EQ(device.write(model::Parameter::device(static_cast<std::uint16_t>(n)), value, station),
                  devlink::BusCode::Ok)
            << n;
    for (const auto& [n, text] :
         {std::pair<int, const char*>{90, "+491720000001"}, {160, "+49301234567"}, {170, "Temperatur!"}})
        ASSERT_EQ(device.writeBytes(model::Parameter::device(static_cast<std::uint16_t>(n)), QByteArray(text),
                                    station),
                  devlink::BusCode::Ok)
            << n;
    c.sim.mark();
    prompt.pickFile(saved);
    ASSERT_TRUE(model::SaveSmsModuleToFile(device));
    // The version, then one read an entry, all of them at the module's address.
    const QStringList backup = c.sim.traceSinceMark();
    EXPECT_EQ(backup.size(), factory.size() + 1);
    for (const QString& line : backup)
        EXPECT_TRUE(line.startsWith(QStringLiteral("@34 R "))) << line.toStdString();
    const QStringList changed = platform::readTextFile(saved).value_or(QStringList());
    EXPECT_EQ(deviceState(device, definition, *route), changed);
    for (const char* line :
         {"10, \"Verbindung zum Controller\", 0", "89, \"SMS pro Tag\", 25", "181, \"Minuten - 0 - 2\", 30",
          "90, \"SMS-Servicecenter\", \"+491720000001\"", "160, \"Telefonnummer - 0 - 2\", \"+49301234567\"",
          "170, \"Nachricht - 0 - 2\", \"Temperatur!\""})
        EXPECT_TRUE(changed.contains(QString::fromLatin1(line))) << line;

    // The module's factory reset, as its page sends it, leaves the controller's settings.
    c.sim.mark();
    ASSERT_EQ(device.write(model::Parameter::device(3), 0, station), devlink::BusCode::Ok);
    EXPECT_EQ(c.sim.traceSinceMark(), QStringList{QStringLiteral("@34 W 3 0")});
    ASSERT_EQ(deviceState(device, definition, *route), factory) << "the reset undid the changes";
    const auto clock = device.readValue(model::Parameter::device(907));
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock.value, 2);

    // No restore is offered for the station itself: nothing is asked or sent.
    c.sim.mark();
    prompt.clear();
    EXPECT_FALSE(model::smsModuleRoute(device, true).has_value());
    EXPECT_FALSE(model::RestoreSmsModuleFromFile(device));
    EXPECT_TRUE(c.sim.traceSinceMark().isEmpty());
    EXPECT_TRUE(prompt.askedIds().empty());

    // The module, now on a controller's accessory bus, takes the file under the
    // controller's numbers for it, at the controller's own address.
    Connected bus("vantorix4", model::Family::Vantorix4, {QStringLiteral("--sms-module"), addresses});
    ASSERT_TRUE(bus.ok) << bus.sim.error().toStdString();
    const auto busRoute = model::smsModuleRoute(*bus.device, true);
    ASSERT_TRUE(busRoute.has_value());
    const QString busController = QStringLiteral("@%1 ").arg(bus.connection.busAddress);
    bus.sim.mark();
    prompt.pickFile(saved);
    ASSERT_TRUE(model::RestoreSmsModuleFromFile(*bus.device));
    const QStringList restore = bus.sim.traceSinceMark();
    ASSERT_FALSE(restore.isEmpty());
    for (const QString& line : restore)
        EXPECT_TRUE(line.startsWith(busController)) << line.toStdString();
    EXPECT_TRUE(restore.contains(busController + QStringLiteral("W 60089 25")));
    EXPECT_EQ(deviceState(*bus.device, definition, *busRoute), changed);
    EXPECT_EQ(prompt.askedIds(), std::vector<int>{243});
}

// An owner's own list of the same name in the data folder is used instead of
// the shipped one; removing it brings the shipped one back.
TEST(ShippedDefinitions, AnOwnersListInTheDataFolderWins)
{
    const QString name = *model::definitionFileName(23, 743);
    const QString own = QDir(platform::dataFolder()).filePath(platform::fromStoredPath(name));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(own).path()));
    QFile file(own);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0, \"CODE_SOFTWAREVERSION\", 0\r\n");
    file.close();
    EXPECT_EQ(model::definitionFilePath(name), QDir::cleanPath(own));
    ASSERT_TRUE(QFile::remove(own));
    EXPECT_EQ(model::definitionFilePath(name), shippedFile(name));
}

} // namespace
