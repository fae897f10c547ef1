// An accessory's firmware through the controller, over TCP to the simulator.
#include "FirmwareRig.h"

#include "firmware/BootLink.h"
#include "firmware/QsbTransfer.h"
#include "model/QorDevice.h"
#include "platform/Prompt.h"
#include "shell/LanguageCatalogue.h"
#include "support/Simulator.h"

#include <QFileInfo>

#include <optional>

#include <gtest/gtest.h>

namespace {

class QsbTransfer : public ::testing::Test
{
protected:
    test::JumpingClock clock;
    platform::ScopedClock useClock{clock};
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt usePrompt{prompt};
    test::RecordingProgress progress;
    test::Simulator sim;
    devlink::CConnection connection;
    CQorDevice device;
    test::FirmwareFile file{QStringLiteral("Plugrail6E-QSB_V120.mhx")};
    QStringList records;

    bool connect(const QStringList& extra = {})
    {
        if (!sim.start(QStringLiteral("vantorix4"), extra))
            return false;
        connection = sim.tcpConnection();
        return device.Connect(&connection);
    }
    void addRecord(std::uint32_t address, const QByteArray& data)
    {
        file.add(test::sRecord(2, address, 3, data));
        records.append(QStringLiteral("REC ") + test::recordHex(2, address, 3, data));
    }
    // Records at 000100 and 000110 around the one at FFFFDC, and the end record.
    void writeFile()
    {
        file.add("S0030000FC");
        addRecord(0x000100, QByteArray::fromHex("A1A2A3A4"));
        addRecord(0xFFFFDC, QByteArray::fromHex("C0DE"));
        addRecord(0x000110, QByteArray::fromHex("B1B2B3B4"));
        (void)file.write();
    }
};

const QStringList kOpenAndErase = {
    QStringLiteral("QSB 41040000f00b"), QStringLiteral("QSB 4504ff0000fc"),
    QStringLiteral("QSB 4204ff0000fc"), QStringLiteral("QSB 4504fe0000fd"),
    QStringLiteral("QSB 4204fe0000fd"), QStringLiteral("QSB 4504fd0000fe"),
    QStringLiteral("QSB 4204fd0000fe"), QStringLiteral("QSB 4504fc0000ff"),
    QStringLiteral("QSB 4204fc0000ff"),
};

} // namespace

TEST(QsbFrames, AreShapedLikeRecordsWithALetter)
{
    EXPECT_EQ(firmware::qsbFrame('A', 0x0000F0), QByteArray::fromHex("41040000f00b"));
    EXPECT_EQ(firmware::qsbFrame('E', 0xFF0000), QByteArray::fromHex("4504ff0000fc"));
    EXPECT_EQ(firmware::qsbFrame('R', 0), QByteArray::fromHex("5204000000fb"));
    EXPECT_EQ(firmware::QsbFrameChecksum(QByteArray::fromHex("4504ff0000")), 0xFC);
}

TEST(QsbFiles, TheFirstIdentifierInTheNameDecides)
{
    const struct
    {
        const char* name;
        int question;
    } cases[] = {{"qor-doser2-ext_v130.mhx", 722}, {"rovovedavavi2_v105.mhx", 746},
                 {"RovovedavAvi_v105.mhx", 212},   {"plugrail6d_v120.mhx", 0},
                 {"VantorixTouch_V110.mhx", 224},  {"ion-meterix-kh-meterix.mhx", 811}};
    for (const auto& c : cases) {
        const auto found = firmware::identifyAccessoryFile(QLatin1String(c.name));
        EXPECT_EQ(found ? found->question : 0, c.question) << c.name;
    }
    EXPECT_TRUE(firmware::identifyAccessoryFile(QStringLiteral("vantorixtouch.mhx"))->touchModule);
}

TEST_F(QsbTransfer, TheAccessoryTakesEveryRecordTheOneAtFFFFDCLastAndPollingResumes)
{
    ASSERT_TRUE(connect({QStringLiteral("--set"), QStringLiteral("10820=1")})) << sim.error().toStdString();
    writeFile();
    sim.mark();
    firmware::CQsbTransfer transfer(device, progress);
    EXPECT_TRUE(transfer.run(file.path(), false));

    QStringList expected = {QStringLiteral("W 10820 0"), QStringLiteral("R 10820"),
                            QStringLiteral("W 10415 0"), QStringLiteral("W 10416 65546")};
    expected += kOpenAndErase;
    expected += {records.at(0), records.at(2), records.at(1)};
    expected += {QStringLiteral("QSB 4104000000fb"), QStringLiteral("QSB 5204000000fb")};
    EXPECT_EQ(sim.traceSinceMark(), expected);
    EXPECT_EQ(prompt.askedIds(), (std::vector<int>{677, 138}));
    // The record held back goes out with the bar at the end of the file.
    const qsizetype held = progress.texts.indexOf(QStringLiteral("ffffdc - 10/10"));
    ASSERT_GE(held, 0) << progress.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(progress.positionAtText.at(held), static_cast<int>(QFileInfo(file.path()).size() >> 4));

    // The controller is itself again, on the same link.
    sim.mark();
    EXPECT_TRUE(device.readValue(model::Parameter::device(0)));
    EXPECT_EQ(sim.traceSinceMark(), QStringList{QStringLiteral("R 0")});
    EXPECT_EQ(device.bus()->AnswerTimeout(), std::chrono::milliseconds(connection.timeoutMs));
}

TEST_F(QsbTransfer, MoreThanOneAccessoryOrNoneStopsBeforeAnythingIsSent)
{
    ASSERT_TRUE(connect()) << sim.error().toStdString();
    writeFile();
    firmware::CQsbTransfer transfer(device, progress);
    EXPECT_FALSE(transfer.run(file.path(), false));
    EXPECT_EQ(prompt.askedIds(), std::vector<int>{528});
    EXPECT_FALSE(sim.trace().join(QLatin1Char('|')).contains(QStringLiteral("10415")));
}

TEST_F(QsbTransfer, EveryBrokenStepEndsInAClearFailure)
{
    writeFile();
    for (const char* fault : {"open", "block", "record", "close"}) {
        SCOPED_TRACE(fault);
        sim.stop();
        prompt.clear();
        ASSERT_TRUE(
            sim.start(QStringLiteral("vantorix4"),
                      {QStringLiteral("--set"), QStringLiteral("10820=1"), QStringLiteral("--boot-fault"),
                       QStringLiteral("drop=") + QLatin1String(fault)}));
        devlink::CConnection link = sim.tcpConnection();
        CQorDevice controller; // goes before the link record it holds
        ASSERT_TRUE(controller.Connect(&link));
        firmware::CQsbTransfer transfer(controller, progress);
        EXPECT_FALSE(transfer.run(file.path(), false));
        EXPECT_EQ(prompt.askedIds(), (std::vector<int>{677, 137}));
    }
}

TEST_F(QsbTransfer, AFileWithoutFirmwareSendsNothingToTheAccessory)
{
    ASSERT_TRUE(connect({QStringLiteral("--set"), QStringLiteral("10820=1")})) << sim.error().toStdString();
    file.add("S0030000FC");
    file.add(test::sRecord(8, 0x000100, 3, {}));
    (void)file.write();
    firmware::CQsbTransfer transfer(device, progress);
    EXPECT_FALSE(transfer.run(file.path(), false));
    EXPECT_EQ(prompt.askedIds(), std::vector<int>{137});
    EXPECT_FALSE(sim.trace().join(QLatin1Char('|')).contains(QStringLiteral("10415")));
}

// A controller of type code 17 carries its touch module on a connector of its
// own: the file for it goes there when the user says so, whatever the count.
TEST_F(QsbTransfer, TheTouchModuleInsideAType17ControllerIsTheTargetWhenChosen)
{
    ASSERT_TRUE(sim.start(QStringLiteral("vantorix3"), {QStringLiteral("--set"), QStringLiteral("2=17"),
                                                        QStringLiteral("--set"), QStringLiteral("10820=2")}))
        << sim.error().toStdString();
    connection = sim.tcpConnection();
    ASSERT_TRUE(device.Connect(&connection));
    ASSERT_EQ(device.typeCode, 17);
    writeFile();
    for (const auto& [answer, value, messages] :
         {std::tuple{platform::Answer::Yes, QStringLiteral("W 10416 66058"), std::vector<int>{760, 677, 138}},
          std::tuple{platform::Answer::No, QStringLiteral("W 10416 65802"),
                     std::vector<int>{760, 761, 677, 138}}}) {
        prompt.clear();
        prompt.answer(answer);
        sim.mark();
        firmware::CQsbTransfer transfer(device, progress);
        EXPECT_TRUE(transfer.run(file.path(), true));
        EXPECT_TRUE(sim.writesSinceMark().contains(value))
            << sim.writesSinceMark().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(prompt.askedIds(), messages);
    }
}

// While a boot loader has the stream, nothing framed reaches the link.
TEST_F(QsbTransfer, WhileTheBootLoaderHasTheLinkFramedExchangesAreRefusedUnsent)
{
    ASSERT_TRUE(connect()) << sim.error().toStdString();
    sim.mark();
    {
        firmware::CBootLink link(device);
        const model::Read<double> read = device.readValue(model::Parameter::device(0), {true});
        EXPECT_FALSE(read);
        EXPECT_EQ(read.code, devlink::BusCode::Busy);
        EXPECT_NE(device.write(model::Parameter::device(8), 1, {true}), devlink::BusCode::Ok);
    }
    EXPECT_TRUE(sim.traceSinceMark().isEmpty());
    EXPECT_TRUE(device.readValue(model::Parameter::device(0)));
    EXPECT_EQ(sim.traceSinceMark(), QStringList{QStringLiteral("R 0")});
}

// What the accessory update tells and asks, word for word in both languages:
// too many accessories or none, the emergency power cycle, the touch module's
// connector and the failure.
TEST_F(QsbTransfer, ItsWarningsAndRefusalsReadTheSameInGermanAndEnglish)
{
    struct Text
    {
        int id;
        const char* german;
        const char* english;
    };
    const Text texts[] = {
        {528, "Fehler! Mehr als ein QSB-Gerät angeschlossen!",
         "Error! More than one QSB device is connected!"},
        {529, "Fehler! Kein QSB-Gerät angeschlossen! Trotzdem Update versuchen?",
         "Error! No QSB device is connected! Try the update anyway?"},
        {677,
         "NUR im Falle eines Notfallupdates: Gerät von Spannung trennen, dann wieder anschließen, danach "
         "sofort hier auf OK klicken!\nBei einem normalen Update nichts weiter tun und auf OK klicken!",
         "ONLY for an emergency update: disconnect the device from power, connect it again, then click OK "
         "here at once!\nFor a normal update, do nothing else and click OK!"},
        {760,
         "Möchten Sie jetzt das interne Vantorix Touch updaten? Falls externes Vantorix Touch geupdatet "
         "werden soll 'Nein' klicken.",
         "Do you want to update the internal Vantorix Touch now? To update an external Vantorix Touch, click "
         "'No'."},
        {761,
         "Nur der untere QSB-Anschluss kann zum Update eines QSB-Gerätes verwendet werden. Falls nötig Gerät "
         "zuerst umstecken, dann 'OK' klicken.",
         "Only the lower QSB port can be used to update a QSB device. If needed, plug the device in there "
         "first, then click 'OK'."},
        {137, "Fehler beim Übertragen der Firmware!", "Error transferring the firmware!"},
    };
    writeFile();
    struct Run
    {
        const char* device;
        QStringList simulator;
        std::optional<platform::Answer> answer;
        std::vector<int> asked;
    };
    const auto set = [](const char* value) {
        return QStringList{QStringLiteral("--set"), QLatin1String(value)};
    };
    const QStringList noOpen{QStringLiteral("--boot-fault"), QStringLiteral("drop=open")};
    const Run runs[] = {
        {"vantorix4", set("10820=2"), std::nullopt, {528}},
        {"vantorix4", set("10820=0"), platform::Answer::No, {529}},
        {"vantorix4", set("10820=1") + noOpen, std::nullopt, {677, 137}},
        // A controller of type code 17 with its own touch module; No takes the bus connector.
        {"vantorix3", set("2=17") + set("10820=1") + noOpen, platform::Answer::No, {760, 761, 677, 137}},
    };
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language == 0 ? "German" : "English");
        ASSERT_TRUE(LanguageCatalogue::Install(language));
        for (const Run& r : runs) {
            sim.stop();
            prompt.clear();
            ASSERT_TRUE(sim.start(QLatin1String(r.device), r.simulator)) << sim.error().toStdString();
            devlink::CConnection link = sim.tcpConnection();
            CQorDevice controller;
            ASSERT_TRUE(controller.Connect(&link));
            if (r.answer)
                prompt.answer(*r.answer);
            firmware::CQsbTransfer transfer(controller, progress);
            EXPECT_FALSE(transfer.run(file.path(), true));
            EXPECT_EQ(prompt.askedIds(), r.asked);
            for (const platform::Message& m : prompt.messages()) {
                for (const Text& t : texts) {
                    if (t.id == m.id) {
                        EXPECT_EQ(m.text.toStdString(), language == 0 ? t.german : t.english) << m.id;
                    }
                }
            }
        }
    }
    LanguageCatalogue::Install(0);
}
