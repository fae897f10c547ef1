// The controllers' own boot loaders, over a pseudo-terminal and TCP to the simulator.
#include "FirmwareRig.h"

#include "firmware/ControllerTransfer.h"
#include "model/QorDevice.h"
#include "platform/Prompt.h"
#include "shell/LanguageCatalogue.h"
#include "support/Simulator.h"

#include <gtest/gtest.h>

namespace {

// Simulator and connection must both use this number, or they do not meet.
constexpr int kCom = 14;
const QString kToken3 = QStringLiteral("Qk7#x");
const QString kToken4 = QStringLiteral("Vx4-erase-token-2026");

// Gives each test a simulator, a device and replaced clock and prompt of its own. Members are
// destroyed in reverse order, so each scoped object is declared after the object it refers to, and
// the device after the connection whose address it is given.
class ControllerTransfer : public ::testing::Test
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

    // Starts the simulator, then connects. The family is set to Vantorix 3 whatever device is
    // named, so this way serves only that one. False covers both a simulator that did not start
    // and a failed connection; callers print the simulator's error text with it.
    bool connectSerial(const QString& simDevice, QStringList extra = {})
    {
        extra += {QStringLiteral("--com"), QString::number(kCom)};
        if (!sim.start(simDevice, extra))
            return false;
        connection = test::Simulator::serialConnection(kCom);
        connection.deviceFamily = static_cast<std::uint8_t>(model::Family::Vantorix3);
        return device.Connect(&connection);
    }
    bool connectTcp(const QString& simDevice, const QStringList& extra = {})
    {
        if (!sim.start(simDevice, extra))
            return false;
        connection = sim.tcpConnection();
        return device.Connect(&connection);
    }
    // Sets both erase tokens, matching those handed to the simulator with --boot-token. A test
    // that needs a missing token clears it in its own copy.
    firmware::FirmwareOptions options(int linkTest = 3) const
    {
        firmware::FirmwareOptions o;
        o.eraseTokenVantorix3 = kToken3;
        o.eraseTokenVantorix4 = kToken4;
        o.linkTestExchanges = linkTest;
        return o;
    }
    // The trace from the boot-loader request on.
    QStringList bootTrace() const
    {
        // Drops the ordinary traffic that follows a connection. If no request was made the list is
        // empty, so a comparison with the expected steps fails instead of matching something else.
        const QStringList all = sim.trace();
        const qsizetype at = all.indexOf(QStringLiteral("W 65001 1"));
        return at < 0 ? QStringList() : all.mid(at);
    }
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const platform::Message& m : prompt.messages())
            texts.append(m.text);
        return texts;
    }
};

// Pairs the file on disk with the lines the simulator should log for it, so that a test can append
// the records to its expected trace.
struct Firmware
{
    test::FirmwareFile file;
    QStringList records; // as the boot loader receives them
};

// Builds a small valid S-record file of a header, three data records and an end record, and writes
// it out. Tests that damage the file add their line before or after this call.
void fill(Firmware& f, int addressBytes = 3)
{
    // S2 records carry addresses of three bytes, S3 records of four.
    const int type = addressBytes == 3 ? 2 : 3;
    // The header is a line of the file only. It is not added to the expected records, because the
    // boot loader does not get it.
    f.file.add("S0030000FC");
    for (std::uint32_t a = 0; a < 3; ++a) {
        // The ninth byte is the record's number, so no two records have the same data and a
        // swapped or repeated one shows in the trace.
        const QByteArray data = QByteArray::fromHex("0102030405060708") + QByteArray(1, static_cast<char>(a));
        // The addresses run 0x010000, 0x010010, 0x010020. With 9 bytes in each record, 7 are left
        // free before the next.
        f.file.add(test::sRecord(type, 0x010000 + a * 16, addressBytes, data));
        f.records.append(QStringLiteral("REC ") +
                         test::recordHex(type, 0x010000 + a * 16, addressBytes, data));
    }
    // The end record has an address but no data. It is sent to the device like the others, yet
    // adds nothing to the byte count.
    f.file.add(test::sRecord(8, 0x010000, 3, {}));
    f.records.append(QStringLiteral("REC ") + test::recordHex(8, 0x010000, 3, {}));
    (void)f.file.write();
}

} // namespace

TEST_F(ControllerTransfer, AVantorix3OnSerialTakesEveryRecordAfterTheToken)
{
    ASSERT_TRUE(connectSerial(QStringLiteral("vantorix3"), {QStringLiteral("--boot-token"), kToken3}))
        << sim.error().toStdString();
    Firmware f{test::FirmwareFile(QStringLiteral("Vantorix3_V650.mhx")), {}};
    fill(f);
    firmware::CControllerTransfer transfer(device, firmware::kVantorix3BootLoader, options(), progress);
    // The second argument asks for the wait for the power strips, which would add a step before
    // the transfer; most tests leave it out.
    EXPECT_TRUE(transfer.run(f.file.path(), false));

    // The order matters: the request hands the link to the boot loader, the token permits the
    // erase, and records follow only after the erase.
    QStringList expected = {QStringLiteral("W 65001 1"), QStringLiteral("TOKEN ") + kToken3,
                            QStringLiteral("ERASE")};
    expected += f.records;
    EXPECT_EQ(bootTrace(), expected);
    EXPECT_TRUE(prompt.messages().empty()) << messageTexts().join(QLatin1Char('\n')).toStdString();
    // The link is closed even after a success.
    EXPECT_FALSE(device.isConnected());
    EXPECT_EQ(progress.titles, (QStringList{QStringLiteral("Prüfe Firmwaredatei ..."),
                                            QStringLiteral("Übertrage Firmwaredatei ...")}));
    // Three records of 9 data bytes and the end record: 27 on both sides at the end.
    ASSERT_FALSE(progress.texts.empty());
    EXPECT_EQ(progress.texts.last(), QStringLiteral("10000 - 27/27"))
        << progress.texts.join(QLatin1Char('|')).toStdString();
}

TEST_F(ControllerTransfer, ADamagedLastLineIsFoundBeforeTheDeviceIsTouched)
{
    ASSERT_TRUE(connectSerial(QStringLiteral("vantorix3"), {QStringLiteral("--boot-token"), kToken3}))
        << sim.error().toStdString();
    // The name is in lower case here. The error expected below is the checksum and not an
    // unsuitable file, so the model word is found in either case.
    Firmware f{test::FirmwareFile(QStringLiteral("vantorix3_v650.mhx")), {}};
    fill(f);
    QByteArray last = test::sRecord(8, 0x010000, 3, {});
    // Puts in 0, or 1 where a 0 already stands, so the line always differs from the correct one in
    // its last digit.
    last.back() = last.back() == '0' ? '1' : '0';
    // The bad line follows a complete, valid file. To find it the transfer has to check every
    // line, up to the last, before it sends the request.
    f.file.add(last);
    (void)f.file.write();
    firmware::CControllerTransfer transfer(device, firmware::kVantorix3BootLoader, options(), progress);
    EXPECT_FALSE(transfer.run(f.file.path(), false));

    EXPECT_FALSE(sim.trace().join(QLatin1Char('|')).contains(QStringLiteral("65001")));
    ASSERT_EQ(prompt.askedIds(), std::vector<int>{137});
    ASSERT_FALSE(messageTexts().empty());
    EXPECT_TRUE(messageTexts().first().startsWith(
        QStringLiteral("Fehler beim Übertragen der Firmware!: File Checksum\n")));
}

TEST_F(ControllerTransfer, RefusesBeforeTheRequestWhenTheFileOrTheTokenWillNotDo)
{
    ASSERT_TRUE(connectSerial(QStringLiteral("vantorix3"), {QStringLiteral("--boot-token"), kToken3}))
        << sim.error().toStdString();
    // An empty text means that only the message's id is checked.
    struct Case
    {
        const char* what;
        QString name;
        bool token;
        int message;
        QString text;
    } cases[] = {
        {"no model word", QStringLiteral("V3_650.mhx"), true, 211, {}},
        {"below the minimum", QStringLiteral("Vantorix3_V599.mhx"), true, 592, QStringLiteral("6.00")},
        {"a version cut to 6", QStringLiteral("Vantorix3_V6.5.mhx"), true, 592, {}},
        {"no token", QStringLiteral("Vantorix3_V650.mhx"), false, 0, {}},
    };
    // One connected device serves all cases, so each refusal must leave the link open for the
    // next. V599 is below 600, the minimum of 6.00; "V6.5" is read only as far as the dot, as 6,
    // and falls below it too.
    for (const Case& c : cases) {
        prompt.clear();
        Firmware f{test::FirmwareFile(c.name), {}};
        fill(f);
        firmware::FirmwareOptions o = options();
        if (!c.token)
            o.eraseTokenVantorix3.clear();
        firmware::CControllerTransfer transfer(device, firmware::kVantorix3BootLoader, o, progress);
        EXPECT_FALSE(transfer.run(f.file.path(), false)) << c.what;
        EXPECT_EQ(prompt.askedIds(), std::vector<int>{c.message}) << c.what;
        if (!c.text.isEmpty()) {
            ASSERT_FALSE(messageTexts().empty());
            EXPECT_TRUE(messageTexts().first().endsWith(c.text)) << c.what;
        }
        EXPECT_TRUE(device.isConnected()) << c.what;
    }
    // One look at the whole trace after the loop covers every case: none of them sent the request.
    EXPECT_FALSE(sim.trace().join(QLatin1Char('|')).contains(QStringLiteral("65001")));
}

TEST_F(ControllerTransfer, AVantorix4OnTcpSynchronisesTestsTheLinkAndErases)
{
    ASSERT_TRUE(connectTcp(QStringLiteral("vantorix4"), {QStringLiteral("--boot-token"), kToken4}))
        << sim.error().toStdString();
    Firmware f{test::FirmwareFile(QStringLiteral("Vantorix4_V743_rom.mhx")), {}};
    fill(f);
    firmware::CControllerTransfer transfer(device, firmware::kVantorix4BootLoader, options(3), progress);
    EXPECT_TRUE(transfer.run(f.file.path(), false)) << messageTexts().join(QLatin1Char('\n')).toStdString();

    // Each of the three link tests asked for is preceded by a SYNC. The first exchanges 20 bytes,
    // the later ones 32. Only after all of them do token and erase follow, so a poor link shows
    // while the old firmware is still in place. The Vantorix 3 goes from the request straight to
    // the token.
    QStringList expected = {QStringLiteral("W 65001 1"),   QStringLiteral("SYNC"),
                            QStringLiteral("LINKTEST 20"), QStringLiteral("SYNC"),
                            QStringLiteral("LINKTEST 32"), QStringLiteral("SYNC"),
                            QStringLiteral("LINKTEST 32"), QStringLiteral("TOKEN ") + kToken4,
                            QStringLiteral("ERASE")};
    expected += f.records;
    EXPECT_EQ(bootTrace(), expected);
}

// Whatever goes wrong once the boot loader has the link, the user reads a
// clear failure, never success, and the link is closed.
TEST_F(ControllerTransfer, EveryBrokenStepEndsInAClearFailure)
{
    struct Case
    {
        const char* device;
        const char* fault;
        // The ids in the order they are shown. A dropped request brings two, 381 and then 499; the
        // other faults bring message 137 alone.
        std::vector<int> messages;
        QString detail; // what message 137 names
    } cases[] = {
        {"vantorix3", "erase-wrong", {137}, QStringLiteral("FLASHERASE - Wrong response - 63")},
        {"vantorix3", "erase-silent", {137}, QStringLiteral("FLASHERASE - No response\n")},
        {"vantorix3", "nak=2", {137}, QStringLiteral("FLASHWRITE - Wrong response - 88")},
        {"vantorix4", "drop=request", {381, 499}, {}},
        {"vantorix4", "drop=sync", {137}, QStringLiteral("SYNC - No response")},
        {"vantorix4", "drop=linktest", {137}, QStringLiteral("SYNC - No response")},
        {"vantorix4", "drop=erase", {137}, QStringLiteral("FLASHERASE - No response")},
        {"vantorix4", "drop=record", {137}, QStringLiteral("FLASHWRITE - No response")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " " + c.fault);
        prompt.clear();
        // The fault is a start argument of the simulator, so each case needs a new start.
        sim.stop();
        const bool v4 = QLatin1String(c.device) == QLatin1String("vantorix4");
        const QStringList args = {QStringLiteral("--boot-token"), v4 ? kToken4 : kToken3,
                                  QStringLiteral("--boot-fault"), QLatin1String(c.fault)};
        devlink::CConnection link; // outlives the device whose link it describes
        // The fixture's own device is not used: the link is closed after each failure, and the
        // next case must begin with a new one.
        CQorDevice fresh;
        ASSERT_TRUE(sim.start(QLatin1String(c.device), args)) << sim.error().toStdString();
        link = sim.tcpConnection();
        ASSERT_TRUE(fresh.Connect(&link));
        Firmware f{test::FirmwareFile(v4 ? QStringLiteral("Vantorix4_V743.mhx")
                                         : QStringLiteral("Vantorix3_V650.mhx")),
                   {}};
        fill(f);
        firmware::CControllerTransfer transfer(
            fresh, v4 ? firmware::kVantorix4BootLoader : firmware::kVantorix3BootLoader, options(3),
            progress);
        EXPECT_FALSE(transfer.run(f.file.path(), false));
        EXPECT_EQ(prompt.askedIds(), c.messages);
        // The case of the dropped request names no step, so its text is not checked here.
        if (!c.detail.isEmpty()) {
            ASSERT_FALSE(messageTexts().isEmpty());
            EXPECT_TRUE(messageTexts().last().contains(c.detail)) << messageTexts().last().toStdString();
        }
        // After a failure in the middle the boot loader may still have the link, so ordinary
        // traffic must not go on over it.
        EXPECT_FALSE(fresh.isConnected());
    }
}

TEST_F(ControllerTransfer, ARecordIsTriedThreeTimes)
{
    // The fault makes the simulator refuse the first record, so the transfer can never reach the
    // second.
    ASSERT_TRUE(
        connectSerial(QStringLiteral("vantorix3"), {QStringLiteral("--boot-token"), kToken3,
                                                    QStringLiteral("--boot-fault"), QStringLiteral("nak=1")}))
        << sim.error().toStdString();
    Firmware f{test::FirmwareFile(QStringLiteral("Vantorix3_V650.mhx")), {}};
    fill(f);
    firmware::CControllerTransfer transfer(device, firmware::kVantorix3BootLoader, options(), progress);
    EXPECT_FALSE(transfer.run(f.file.path(), false));
    // The simulator answers the first record "ZX", and every copy of it.
    const QStringList expected = {QStringLiteral("W 65001 1"),
                                  QStringLiteral("TOKEN ") + kToken3,
                                  QStringLiteral("ERASE"),
                                  f.records.at(0),
                                  f.records.at(0),
                                  f.records.at(0)};
    // After the request, token and erase come three identical copies of the first record, with
    // nothing between them.
    EXPECT_EQ(bootTrace().mid(0, 6), expected);
}

TEST_F(ControllerTransfer, ChangedSettingsAreCommittedBeforeTheRequestAndNothingFramedFollows)
{
    ASSERT_TRUE(connectTcp(QStringLiteral("vantorix4"), {QStringLiteral("--boot-token"), kToken4}))
        << sim.error().toStdString();
    // Makes the device hold a change it has not committed yet. That has to happen while the device
    // still understands ordinary writes.
    device.settingsChanged = true;
    Firmware f{test::FirmwareFile(QStringLiteral("Vantorix4_V743_rom.mhx")), {}};
    fill(f);
    // Leaves out the traffic of the connection, so that the commit is the first line of the trace.
    sim.mark();
    firmware::CControllerTransfer transfer(device, firmware::kVantorix4BootLoader, options(2), progress);
    EXPECT_TRUE(transfer.run(f.file.path(), false));
    const QStringList trace = sim.traceSinceMark();
    ASSERT_GE(trace.size(), 2);
    EXPECT_TRUE(trace.at(0).startsWith(QStringLiteral("W ")));
    EXPECT_EQ(trace.at(1), QStringLiteral("W 65001 1"));
    // Lines beginning with "W " or "R " are ordinary parameter traffic. The boot loader's own
    // steps, such as SYNC, TOKEN and REC, begin differently and pass.
    for (const QString& line : trace.mid(2))
        EXPECT_FALSE(line.startsWith(QStringLiteral("W ")) || line.startsWith(QStringLiteral("R ")))
            << line.toStdString();
}

// Settings that change while the boot loader has the link are not framed
// into its stream when the link closes.
TEST_F(ControllerTransfer, SettingsChangedDuringTheTransferAreNotCommittedToTheBootLoader)
{
    // Uses the progress display as a hook into the running transfer: its text tells which step has
    // been reached, so the change falls after the request and before the records.
    struct ChangingProgress final : firmware::IFirmwareProgress
    {
        CQorDevice* device = nullptr;
        int at = 0;
        void setTitle(const QString&) override {}
        void setText(const QString& text) override
        {
            // The text has to match that of the erase step word for word, since the flag is set on
            // nothing else.
            if (text == QStringLiteral("Lösche Flash"))
                device->settingsChanged = true;
        }
        void setRange(int) override {}
        // Kept because position() has to give back what was set last.
        void setPosition(int p) override { at = p; }
        [[nodiscard]] int position() const override { return at; }
    } changing;
    // Must be set before the transfer runs, as setText uses the pointer without a check.
    changing.device = &device;
    ASSERT_TRUE(connectSerial(QStringLiteral("vantorix3"), {QStringLiteral("--boot-token"), kToken3}))
        << sim.error().toStdString();
    Firmware f{test::FirmwareFile(QStringLiteral("Vantorix3_V650.mhx")), {}};
    fill(f);
    firmware::CControllerTransfer transfer(device, firmware::kVantorix3BootLoader, options(), changing);
    EXPECT_TRUE(transfer.run(f.file.path(), false));
    QStringList expected = {QStringLiteral("W 65001 1"), QStringLiteral("TOKEN ") + kToken3,
                            QStringLiteral("ERASE")};
    expected += f.records;
    // A commit on closing would add a "W " line after the last record. The trace therefore has to
    // equal that of an undisturbed transfer.
    EXPECT_EQ(bootTrace(), expected);
    EXPECT_FALSE(device.isConnected());
}

TEST_F(ControllerTransfer, WaitingForThePowerStripsCountsToFortyAfterTheRequest)
{
    ASSERT_TRUE(connectSerial(QStringLiteral("vantorix3"), {QStringLiteral("--boot-token"), kToken3}))
        << sim.error().toStdString();
    Firmware f{test::FirmwareFile(QStringLiteral("Vantorix3_V650.mhx")), {}};
    fill(f);
    firmware::CControllerTransfer transfer(device, firmware::kVantorix3BootLoader, options(), progress);
    EXPECT_TRUE(transfer.run(f.file.path(), true));
    // The wait is displayed as a progress range of its own, with 40 steps.
    EXPECT_TRUE(progress.ranges.contains(40));
    EXPECT_TRUE(progress.texts.contains(QStringLiteral("Warten bis Plugrails geschaltet haben ...")));
}

// The refusals of the transfer, word for word in German and English, each run
// against a fresh device: nothing is written before a refusal of the file or
// the settings, and nothing after a refused boot-loader request.
TEST_F(ControllerTransfer, RefusalsReadTheSameInGermanAndEnglish)
{
    struct Case
    {
        const char* what;
        const char* device;
        const char* file;
        const char* bootFault; // of the simulated boot loader
        // False clears the Vantorix 4 token only, so the case without a token has to name that
        // device.
        bool token;
        // Besides being the expected id, 136 and 378 also tell the loop how to prepare the file.
        int id;
        const char* german;
        const char* english;
    } cases[] = {
        {"no model word", "vantorix3", "V3_650.mhx", nullptr, true, 211,
         "Diese Datei ist nicht zum Update dieses Gerätes geeignet!",
         "This file is not suitable for updating this device!"},
        {"below the minimum", "vantorix4", "Vantorix4_V699.mhx", nullptr, true, 592,
         "Zu niedrige Firmwareversion! Für diesen Vantorix benötigen Sie mind. Firmwareversion 7.00",
         "Firmware version too low! This Vantorix needs at least firmware version 7.00"},
        {"a corrupt line", "vantorix3", "Vantorix3_V650.mhx", nullptr, true, 136, "Fehler in Firmwaredatei!",
         "Error in the firmware file!"},
        {"no file", "vantorix3", "Vantorix3_V650.mhx", nullptr, true, 378,
         "Firmware - Datei konnte nicht geöffnet werden!", "The firmware file could not be opened!"},
        {"no erase token", "vantorix4", "Vantorix4_V743.mhx", nullptr, false, 0,
         "Der Löschcode des Bootloaders ist nicht eingerichtet (Einstellungen, Abschnitt \"Firmware\"). Die "
         "Firmware wird nicht übertragen, das Gerät bleibt unverändert.",
         "The bootloader erase code is not set up (Settings, section \"Firmware\"). The firmware is not "
         "transferred; the device stays unchanged."},
        {"request refused", "vantorix4", "Vantorix4_V743.mhx", "drop=request", true, 499,
         "Download konnte nicht gestartet werden - eventuell ist ein Download über die aktuelle "
         "Schnittstelle nicht zulässig!",
         "The download could not be started - a download over the current interface may not be allowed!"},
    };
    for (const Case& c : cases) {
        // 0 is German and 1 is English, as the catalogue counts them.
        for (const int language : {0, 1}) {
            SCOPED_TRACE(std::string(c.what) + (language == 0 ? " German" : " English"));
            // Installed before the transfer is built, so that every text it shows comes from this
            // language.
            ASSERT_TRUE(LanguageCatalogue::Install(language));
            prompt.clear();
            sim.stop();
            const bool v4 = QLatin1String(c.device) == QLatin1String("vantorix4");
            QStringList args = {QStringLiteral("--boot-token"), v4 ? kToken4 : kToken3};
            if (c.bootFault != nullptr)
                args << QStringLiteral("--boot-fault") << QLatin1String(c.bootFault);
            devlink::CConnection link;
            CQorDevice fresh;
            ASSERT_TRUE(sim.start(QLatin1String(c.device), args)) << sim.error().toStdString();
            link = sim.tcpConnection();
            ASSERT_TRUE(fresh.Connect(&link));
            // From here on only what the transfer itself writes is counted.
            sim.mark();
            Firmware f{test::FirmwareFile(QLatin1String(c.file)), {}};
            // "S1" alone has neither length nor address nor checksum. It is added before fill(),
            // so it becomes the first line of the file that fill() writes.
            if (c.id == 136)
                f.file.add("S1");
            // fill() is also what writes the file. Without it the path leads to nothing, which is
            // the case of a file that cannot be opened.
            if (c.id != 378)
                fill(f);
            firmware::FirmwareOptions o = options();
            if (!c.token)
                o.eraseTokenVantorix4.clear();
            firmware::CControllerTransfer transfer(
                fresh, v4 ? firmware::kVantorix4BootLoader : firmware::kVantorix3BootLoader, o, progress);
            EXPECT_FALSE(transfer.run(f.file.path(), false));
            const std::vector<platform::Message> asked = prompt.messages();
            ASSERT_FALSE(asked.empty());
            // The last message counts, because a refused request shows 381 before 499.
            EXPECT_EQ(asked.back().id, c.id);
            EXPECT_EQ(asked.back().text.toStdString(), language == 0 ? c.german : c.english);
            const QStringList writes = sim.writesSinceMark();
            // Here the request itself was sent and refused, so it is the one write allowed.
            if (c.id == 499)
                EXPECT_EQ(writes, QStringList{QStringLiteral("W 65001 1")});
            else
                EXPECT_TRUE(writes.isEmpty()) << writes.join(QLatin1String(", ")).toStdString();
        }
    }
    // The language applies to the whole program, and other tests compare German texts, so it is
    // set back.
    LanguageCatalogue::Install(0);
}
