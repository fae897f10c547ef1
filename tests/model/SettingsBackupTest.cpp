// Backup and restore over a real link to the simulated device: what is read,
// what is written, in which order, and how each way of ending a run ends.
#include "support/Simulator.h"

#include "model/KelvraKV7xxx.h"
#include "model/ListEntryName.h"
#include "model/ParameterArray.h"
#include "model/QorDoser3.h"
#include "model/SettingsBackup.h"
#include "model/Vantorix.h"
#include "model/Vantorix4.h"
#include "model/VantorixMini.h"
#include "platform/Folders.h"
#include "platform/Progress.h"
#include "platform/Prompt.h"
#include "platform/Settings.h"
#include "platform/TransferLoop.h"
#include "platform/Windows1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <optional>

#include <functional>
#include <map>
#include <memory>

using platform::Answer;
using test::Simulator;

namespace {

// The text of the last message `id` the user was told, word for word.
std::string toldText(const platform::ScriptedPrompt& prompt, int id)
{
    // The loop has no break, so a message told twice gives its later text, and an id that was not
    // told gives an empty string, which fails against the expected wording instead of crashing.
    std::string text;
    for (const platform::Message& m : prompt.messages()) {
        if (m.id == id)
            text = m.text.toStdString();
    }
    return text;
}

// Joins a list into one string, so that a failed comparison prints two readable lines that can be
// set side by side. An empty list becomes an empty string.
std::string lines(const QStringList& list)
{
    return list.join(QStringLiteral(", ")).toStdString();
}

// Compares through the joined text. The preprocessor splits macro arguments at commas inside
// braces, so an expected list of more than one entry has to stand in its own parentheses, as in
// (QStringList{a, b}); a list of one entry can go without.
#define EXPECT_TRACE(actual, expected) EXPECT_EQ(lines(actual), lines(expected))

// Writes a whole text file. A fatal assertion needs a function that returns void, and it leaves
// just this helper: the caller carries on after a failed open, with the test already marked as
// failed.
void writeFile(const QString& path, const QStringList& content)
{
    // The folder may not exist yet, as with ParaDefs in the data folder, and QFile does not create
    // folders when it opens a file.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // Opening with WriteOnly empties an existing file, so a definition left by an earlier test, or
    // by the Rig itself, is replaced and not mixed with the new one.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(platform::textFileBytes(content));
}

QStringList readFile(const QString& path)
{
    // A file that cannot be read comes back as an empty list, so a missing backup shows up as a
    // wrong number of lines in the calling test.
    return platform::readTextFile(path).value_or(QStringList());
}

// A progress display that the test can cancel after a number of steps.
class CountingProgress final : public platform::IProgress
{
public:
    // Notes the id of each run and its maximum. It leaves position as the last run set it, so a
    // test that uses one display twice has to mind cancelAt before the second run.
    void begin(int id, const QString&, int maximum) override
    {
        ids.push_back(id);
        this->maximum = maximum;
    }
    void setPosition(int p) override { position = p; }
    void setText(const QString& t) override { texts << t; }
    void end() override {}
    // Turns true once the position reaches cancelAt and stays so while the position does not fall
    // back; a negative cancelAt switches cancelling off. With cancelAt at 3, a backup stops after
    // three reads, and a restore stops after the third entry of its file.
    [[nodiscard]] bool cancelled() const override { return cancelAt >= 0 && position >= cancelAt; }

    std::vector<int> ids;
    QStringList texts;
    int maximum = 0;
    int position = 0;
    int cancelAt = -1;
};

// A Vantorix 4 on its simulator with a small definition file.
struct Rig
{
    // The extra arguments go to the simulator, mostly its faults. A muted parameter is tried six
    // times before the read fails, so tests that mute one pass a short timeout; at the default
    // their waits would add up.
    explicit Rig(const QStringList& extra = {}, int timeoutMs = 3000)
        : sim(QStringLiteral("vantorix4"), extra)
    {
        // Written before the connection is made, and again for each Rig, because the data folder
        // outlives a test. The block has two items 22 apart, so its one line stands for parameters
        // 310 and 332, and the seven lines of entries and block become eight reads. The block
        // comes last in the file although its numbers lie between 6 and 905, which lets the tests
        // see that the entries are sorted.
        writeFile(
            QDir(platform::dataFolder()).filePath(QStringLiteral("ParaDefs/ParaList_V743_Vantorix4.def")),
            {QStringLiteral("0, \"CODE_SOFTWAREVERSION\", 0"), QStringLiteral("2, \"CODE_PRODUCTID\", 0"),
             QStringLiteral("6, \"CODE_SERIALNUMBER\", 0"), QStringLiteral("905, \"Uhrzeit\", 0"),
             QStringLiteral("907, \"Format\", 0"), QStringLiteral("18032, \"Kanal 1\", \"\""),
             QStringLiteral("[STARTBLOCK]"), QStringLiteral("BLOCKCOUNT=2"), QStringLiteral("BLOCKSIZE=22"),
             QStringLiteral("310, \"Timer\", 0"), QStringLiteral("[ENDBLOCK]")});
        // A constructor cannot use the fatal assertions, since they return a value expression. It
        // leaves ok false instead, and each test begins by asserting ok.
        if (!sim.ready())
            return;
        connection = sim.tcpConnection(timeoutMs);
        // Set after the assignment above, which replaces the connection as a whole, and before
        // Connect, which gets the connection with its device already known.
        connection.device = &device;
        ok = device.Connect(&connection);
        // What connecting itself exchanged lies before the mark. The tests can then expect exact
        // lists from traceSinceMark and writesSinceMark, while trace still holds everything from
        // the start.
        sim.mark();
    }
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // The order of the members matters. They are built from top to bottom, so the scripted prompt
    // and the progress display are in place before the device connects, and they are destroyed
    // from bottom to top, so the connection goes before the device it points to and the simulator
    // outlives both.
    QTemporaryDir dir;
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt scoped{prompt};
    CountingProgress progress;
    platform::ScopedProgress scopedProgress{progress};
    Simulator sim;
    CVantorix4 device;
    devlink::CConnection connection;
    bool ok = false;
};

// One read for each entry in rising order of number: 332 is 310 + 22, the second item of the
// block, and both come before 905 although the definition names them last.
const QStringList kBackupReads = {QStringLiteral("R 0"),   QStringLiteral("R 2"),    QStringLiteral("R 6"),
                                  QStringLiteral("R 310"), QStringLiteral("R 332"),  QStringLiteral("R 905"),
                                  QStringLiteral("R 907"), QStringLiteral("R 18032")};

TEST(SettingsBackup, BackUpChangeRestoreBringsTheValuesBack)
{
    Rig r;
    ASSERT_TRUE(r.ok);
    const QString saved = r.file("Einstellungen.par");
    // The path has to be scripted before the call, since the dialog is answered from the script
    // while the function runs.
    r.prompt.pickFile(saved);
    ASSERT_TRUE(model::SaveSettingsToFile(r.device));
    EXPECT_TRACE(r.sim.traceSinceMark(), kBackupReads);
    // A backup reads first and asks for the file last, so its closing message 184 comes before the
    // dialog 243. The restore further down has them the other way round, because it needs the file
    // before it can do anything.
    EXPECT_EQ(r.prompt.askedIds(), (std::vector<int>{184, 243}));
    EXPECT_EQ(r.progress.ids, std::vector<int>{371});
    ASSERT_FALSE(r.progress.texts.empty());
    EXPECT_EQ(r.progress.texts.first(), QStringLiteral("CODE_SOFTWAREVERSION"));
    const QStringList file = readFile(saved);
    ASSERT_EQ(file.size(), 8);
    EXPECT_EQ(file.at(0), QStringLiteral("0, \"CODE_SOFTWAREVERSION\", 743"));
    EXPECT_EQ(file.at(3), QStringLiteral("310, \"Timer - 0 - 0\", 0"));
    EXPECT_EQ(file.at(7), QStringLiteral("18032, \"Kanal 1\", \"Tageslicht\""));
    // The flag has to be down again when the backup is over, whatever was done with it during the
    // reads.
    EXPECT_FALSE(r.device.statusPollSuspended);

    // Both values are moved away from what was saved, so the restore has something to bring back.
    // This happens before the next mark and stays out of the expected writes.
    ASSERT_EQ(r.device.write(model::Parameter::device(907), 0), devlink::BusCode::Ok);
    ASSERT_EQ(r.device.writeText(model::Parameter::device(18032), QStringLiteral("Anders")),
              devlink::BusCode::Ok);
    r.sim.mark();
    // Clearing drops the questions of the backup, so askedIds below holds the restore's alone.
    // Tests that do not clear see both runs in one list.
    r.prompt.clear();
    r.prompt.pickFile(saved);
    ASSERT_TRUE(model::RestoreSettingsFromFile(r.device));
    // The value of 905 is not fixed in the test but taken from the saved line, as the part behind
    // its last comma.
    const QString clock = file.at(5).section(QStringLiteral(", "), -1);
    // The identity entries 0, 2 and 6 are in the file but are not written. The text goes out as a
    // block, shown as the hex of its bytes, and the write to 10456 closes a restore that went
    // through.
    EXPECT_TRACE(
        r.sim.writesSinceMark(),
        (QStringList{QStringLiteral("W 310 0"), QStringLiteral("W 332 0"), QStringLiteral("W 905 ") + clock,
                     QStringLiteral("W 907 1"),
                     QStringLiteral("B 18032 ") + QString::fromLatin1(QByteArray("Tageslicht").toHex()),
                     QStringLiteral("W 10456 0")}));
    EXPECT_EQ(r.prompt.askedIds(), (std::vector<int>{243, 184}));
    // The restore leaves this flag set, and the Disconnect below then writes 10455. The mark
    // between them keeps the restore's own writes out of that check.
    EXPECT_TRUE(r.device.settingsChanged);
    r.sim.mark();
    r.device.Disconnect();
    EXPECT_TRACE(r.sim.writesSinceMark(), QStringList{QStringLiteral("W 10455 0")});
}

// A restored empty text reaches the device as the pages write one: its end
// mark alone, never a block of no bytes.
TEST(SettingsBackup, AnEmptyTextIsRestoredAsItsEndMark)
{
    Rig r;
    ASSERT_TRUE(r.ok);
    // The device must hold some other text first; otherwise the empty text read back at the end
    // would prove nothing about the write.
    ASSERT_EQ(r.device.writeText(model::Parameter::device(18032), QStringLiteral("Anders")),
              devlink::BusCode::Ok);
    const QString file = r.file("Einstellungen.par");
    writeFile(file, {QStringLiteral("0, \"CODE_SOFTWAREVERSION\", 743"),
                     QStringLiteral("18032, \"Kanal 1\", \"\"")});
    // Works on the list directly, without the checks of RestoreSettingsFromFile, so the file gets
    // by without a device type and no write to 10456 follows: the block for 18032 is the one write
    // expected.
    CParameterArray list(&r.device);
    ASSERT_TRUE(list.LoadFromFile(file));
    r.sim.mark();
    EXPECT_EQ(list.WriteToDevice(), 0);
    EXPECT_TRACE(r.sim.writesSinceMark(), QStringList{QStringLiteral("B 18032 00")});
    const auto back = r.device.readText(model::Parameter::device(18032));
    ASSERT_TRUE(back);
    // Qt treats a null and an empty QString as equal, so this holds whichever of the two the read
    // returns.
    EXPECT_EQ(back.value, QString());
}

TEST(SettingsBackup, AFileOfAnotherFamilyWritesNothing)
{
    Rig r;
    ASSERT_TRUE(r.ok);
    const QString raror = r.file("raror.par");
    // Type 50 does not belong to this device. The version differs as well, yet message 124 about
    // the type is the one thing told after the file dialog.
    writeFile(raror, {QStringLiteral("0, \"CODE_SOFTWAREVERSION\", 140"),
                      QStringLiteral("2, \"CODE_PRODUCTID\", 50"), QStringLiteral("905, \"Dosis\", 12")});
    r.prompt.pickFile(raror);
    EXPECT_FALSE(model::RestoreSettingsFromFile(r.device));
    EXPECT_EQ(r.prompt.askedIds(), (std::vector<int>{243, 124}));
    // Checks the whole trace and not just the writes: the refusal comes from the file's contents
    // and what is already known of the device, without a single exchange.
    EXPECT_TRUE(r.sim.traceSinceMark().isEmpty());
}

TEST(SettingsBackup, OlderFirmwareFilesAreRenumbered)
{
    // The dynamic set-points moved at 7.24: the file's 4500 and 4484 land at 4820 and 4800.
    Rig r;
    ASSERT_TRUE(r.ok);
    const QString old = r.file("old.par");
    // The file's 7.20 lies before the change and the device's 7.43 after it. The shift is not the
    // same for both set-points: 4484 moves by 316 to 4800, but 4500 by 320 to 4820, since entries
    // that were 16 apart are now 20 apart. 4536 lies behind the moved range and keeps its number.
    writeFile(old, {QStringLiteral("0, \"CODE_SOFTWAREVERSION\", 720"),
                    QStringLiteral("2, \"CODE_PRODUCTID\", 23"), QStringLiteral("4484, \"Dyn\", 3"),
                    QStringLiteral("4500, \"Dyn\", 7"), QStringLiteral("4536, \"Danach\", 1")});
    r.prompt.pickFile(old);
    for (int i = 0; i < 3; ++i)
        r.prompt.answer(Answer::Ignore); // the simulator knows no 4800
    // The result is not checked, because the simulator refuses some of these numbers. What counts
    // is which numbers the writes went to.
    model::RestoreSettingsFromFile(r.device);
    const QStringList trace = r.sim.traceSinceMark();
    ASSERT_FALSE(trace.isEmpty());
    EXPECT_EQ(trace.first(), QStringLiteral("R 0"));
    // Compares the first three writes, one for each setting of the file, and leaves open what
    // follows them.
    EXPECT_TRACE(
        r.sim.writesSinceMark().mid(0, 3),
        (QStringList{QStringLiteral("W 4800 3"), QStringLiteral("W 4820 7"), QStringLiteral("W 4536 1")}));
}

TEST(SettingsBackup, EachEndOfAFailedReadEndsAsItShould)
{
    // Parameter 907 is refused by the simulator's fault plan.
    struct Case
    {
        // The answers are used up in the order of the questions. Each failed round of reads takes
        // two: Ok for the device's own report 381, then the choice for message 127.
        std::vector<Answer> answers;
        bool saved;
        std::vector<int> ids;
        int reads907; // the bus tries six times a read
    };
    // Abort ends the first case after one round of 6 reads, with no file dialog. In the second,
    // Retry starts another round, 6 + 6 = 12 reads; Ignore then skips the entry, and the run ends
    // with the warning 183 but still goes on to the file dialog 243.
    const Case cases[] = {
        {{Answer::Ok, Answer::Abort}, false, {127}, 6},
        {{Answer::Ok, Answer::Retry, Answer::Ok, Answer::Ignore}, true, {127, 127, 183, 243}, 12},
    };
    for (const Case& c : cases) {
        Rig r({QStringLiteral("--fault"), QStringLiteral("mute=907")}, 100);
        ASSERT_TRUE(r.ok);
        for (Answer a : c.answers)
            r.prompt.answer(a);
        // The path is scripted in the Abort case too. A run that wrongly went on to save would
        // then leave a file behind and fail the check for its existence.
        const QString saved = r.file("x.par");
        r.prompt.pickFile(saved);
        EXPECT_EQ(model::SaveSettingsToFile(r.device), c.saved);
        std::vector<int> ids;
        for (int id : r.prompt.askedIds()) {
            if (id != 381) // the device's own report of the failed exchange
                ids.push_back(id);
        }
        EXPECT_EQ(ids, c.ids);
        if (c.saved) {
            EXPECT_EQ(toldText(r.prompt, 183),
                      "Ein oder mehrere Parameter wurden nicht korrekt aus Vantorix ausgelesen!");
        }
        // Counts over the whole trace, connecting included. The anchors keep longer numbers that
        // begin with 907 out of the count.
        EXPECT_EQ(r.sim.trace().filter(QRegularExpression(QStringLiteral("^R 907$"))).size(), c.reads907);
        EXPECT_EQ(QFile::exists(saved), c.saved);
        if (c.saved) {
            // The ignored entry is left out, not saved with a default.
            for (const QString& line : readFile(saved))
                EXPECT_FALSE(line.startsWith(QStringLiteral("907,")));
            // The definition gives eight entries, and without 907 there are seven lines.
            EXPECT_EQ(readFile(saved).size(), 7);
        }
    }
}

TEST(SettingsBackup, CancelAndQuitSaveNothing)
{
    Rig r;
    ASSERT_TRUE(r.ok);
    // Three entries are read before the display reports the cancel: 0, 2 and 6.
    r.progress.cancelAt = 3;
    r.prompt.pickFile(r.file("x.par"));
    EXPECT_FALSE(model::SaveSettingsToFile(r.device));
    // A cancelled backup of the controller ends in silence: no closing message and no file dialog,
    // although a path was scripted.
    EXPECT_TRUE(r.prompt.asked().empty());
    EXPECT_EQ(r.sim.traceSinceMark().size(), 3);

    r.sim.mark();
    bool quitting = true;
    // The query is shared by the whole program and refers to a local variable here. It has to be
    // taken out again before this test returns, or later transfers would call it with that
    // variable gone.
    platform::TransferLoop::setQuitQuery([&] { return quitting; });
    // Cancelling is switched off, because the display still stands at the position where the first
    // run stopped. The quit query is then the one thing that can end this run, and it does so
    // before the first read.
    r.progress.cancelAt = -1;
    EXPECT_FALSE(model::SaveSettingsToFile(r.device));
    platform::TransferLoop::setQuitQuery({});
    EXPECT_TRUE(r.sim.traceSinceMark().isEmpty());
    EXPECT_FALSE(QFile::exists(r.file("x.par")));
}

TEST(SettingsBackup, AFailedWriteAbortRetryIgnore)
{
    struct Case
    {
        // Answers to message 121, the writes that must show on the link, and the questions in
        // order, beginning with the file dialog 243.
        std::vector<Answer> answers;
        QStringList writes;
        std::vector<int> ids;
    };
    // A refused write is sent once per attempt, unlike an unanswered read with its six tries, so
    // one Retry makes exactly two writes of 905. Ignore goes on to 961, yet the run counts as
    // failed. All three cases end with message 182, and none of them reaches the write to 10456.
    const Case cases[] = {
        {{Answer::Abort}, {QStringLiteral("W 905 2")}, {243, 121, 182}},
        {{Answer::Ignore}, {QStringLiteral("W 905 2"), QStringLiteral("W 961 3")}, {243, 121, 182}},
        {{Answer::Retry, Answer::Abort},
         {QStringLiteral("W 905 2"), QStringLiteral("W 905 2")},
         {243, 121, 121, 182}},
    };
    for (const Case& c : cases) {
        Rig r({QStringLiteral("--fault"), QStringLiteral("refuse=905")});
        ASSERT_TRUE(r.ok);
        const QString file = r.file("in.par");
        writeFile(file, {QStringLiteral("0, \"CODE_SOFTWAREVERSION\", 743"),
                         QStringLiteral("2, \"CODE_PRODUCTID\", 23"), QStringLiteral("905, \"Uhr\", 2"),
                         QStringLiteral("961, \"Zone\", 3")});
        r.prompt.pickFile(file);
        for (Answer a : c.answers)
            r.prompt.answer(a);
        EXPECT_FALSE(model::RestoreSettingsFromFile(r.device));
        EXPECT_TRACE(r.sim.writesSinceMark(), c.writes);
        EXPECT_EQ(r.prompt.askedIds(), c.ids);
        EXPECT_EQ(toldText(r.prompt, 182),
                  "Ein oder mehrere Parameter wurden nicht korrekt zum Vantorix übertragen!");
    }
}

TEST(SettingsBackup, ACancelledRestoreStopsAndSaysSo)
{
    Rig r;
    ASSERT_TRUE(r.ok);
    const QString file = r.file("in.par");
    writeFile(file, {QStringLiteral("0, \"CODE_SOFTWAREVERSION\", 743"),
                     QStringLiteral("2, \"CODE_PRODUCTID\", 23"), QStringLiteral("905, \"Uhr\", 2"),
                     QStringLiteral("961, \"Zone\", 3")});
    r.prompt.pickFile(file);
    // The file has four entries, and the identity entries count as steps though they are not
    // written. Entries 0, 2 and 905 take the position to 3, so 905 is still written and 961 is
    // not.
    r.progress.cancelAt = 3;
    EXPECT_FALSE(model::RestoreSettingsFromFile(r.device));
    EXPECT_TRACE(r.sim.writesSinceMark(), QStringList{QStringLiteral("W 905 2")});
    // No question is asked, but unlike a cancelled backup the restore closes with message 182,
    // since part of the file is already in the device.
    EXPECT_EQ(r.prompt.askedIds(), (std::vector<int>{243, 182}));
}

TEST(SettingsBackup, ARetryThatSucceedsCarriesOnAndEndsInSuccess)
{
    // The first read of 907 goes unanswered through all six tries; the retry is answered.
    {
        // The number behind the @ limits the fault to the first six reads, which is exactly one
        // failed round.
        Rig r({QStringLiteral("--fault"), QStringLiteral("mute=907@6")}, 100);
        ASSERT_TRUE(r.ok);
        r.prompt.answer(Answer::Ok); // 381, the device's report
        r.prompt.answer(Answer::Retry);
        const QString saved = r.file("x.par");
        r.prompt.pickFile(saved);
        EXPECT_TRUE(model::SaveSettingsToFile(r.device));
        EXPECT_EQ(r.prompt.askedIds(), (std::vector<int>{381, 127, 184, 243}));
        // The failed round must not leave its mark: once the retry is answered, the error flag is
        // down and the run ends with 184 in place of the warning 183.
        EXPECT_FALSE(r.device.communicationError);
        // Six unanswered tries and the one that got its answer.
        EXPECT_EQ(r.sim.trace().filter(QRegularExpression(QStringLiteral("^R 907$"))).size(), 7);
        EXPECT_EQ(readFile(saved).size(), 8);
    }
    // A write refused once and then taken.
    {
        Rig r({QStringLiteral("--fault"), QStringLiteral("refuse-once=905")});
        ASSERT_TRUE(r.ok);
        const QString file = r.file("in.par");
        writeFile(file, {QStringLiteral("0, \"CODE_SOFTWAREVERSION\", 743"),
                         QStringLiteral("2, \"CODE_PRODUCTID\", 23"), QStringLiteral("905, \"Uhr\", 2"),
                         QStringLiteral("961, \"Zone\", 3")});
        r.prompt.pickFile(file);
        r.prompt.answer(Answer::Retry);
        EXPECT_TRUE(model::RestoreSettingsFromFile(r.device));
        // 905 goes out twice, refused and then accepted. Since nothing stays undone, the closing
        // write to 10456 follows and the message is 184.
        EXPECT_TRACE(r.sim.writesSinceMark(),
                     (QStringList{QStringLiteral("W 905 2"), QStringLiteral("W 905 2"),
                                  QStringLiteral("W 961 3"), QStringLiteral("W 10456 0")}));
        EXPECT_EQ(r.prompt.askedIds(), (std::vector<int>{243, 121, 184}));
        EXPECT_TRUE(r.device.settingsChanged);
    }
}

TEST(SettingsBackup, ANewBusAddressHoldsOnlyOnceTheDeviceTookIt)
{
    // Runs the same file twice: once with the write of the new address 7 refused, once with it
    // accepted.
    for (const bool known : {false, true}) {
        SCOPED_TRACE(known ? "acknowledged" : "refused");
        Rig r(known ? QStringList{} : QStringList{QStringLiteral("--fault"), QStringLiteral("refuse=5")},
              300);
        ASSERT_TRUE(r.ok);
        const QString file = r.file("in.par");
        writeFile(file, {QStringLiteral("0, \"CODE_SOFTWAREVERSION\", 743"),
                         QStringLiteral("2, \"CODE_PRODUCTID\", 23"), QStringLiteral("5, \"Adresse\", 7"),
                         QStringLiteral("905, \"Uhr\", 2")});
        r.prompt.pickFile(file);
        // Scripted in both rounds, but the round that accepts the address asks no such question
        // and leaves the answer unused.
        r.prompt.answer(Answer::Ignore); // 121 for the refused address
        model::RestoreSettingsFromFile(r.device);
        // The connection may move to address 7 only after the device has accepted it. Had it moved
        // after a refusal, or stayed at 1 after an accepted change, the write of 905 that follows
        // would look for the device in the wrong place.
        EXPECT_EQ(r.connection.busAddress, known ? 7 : 1);
        // The device is where the program now looks for it: the restore goes on.
        EXPECT_TRUE(r.sim.writesSinceMark().contains(QStringLiteral("W 905 2")));
        const std::vector<int> asked = r.prompt.askedIds();
        EXPECT_EQ(std::count(asked.begin(), asked.end(), 121), known ? 0 : 1);
    }
}

TEST(SettingsBackup, SensorDataHoldsThePresentSensors)
{
    Rig r;
    ASSERT_TRUE(r.ok);
    CParameterArray list(&r.device);
    ASSERT_TRUE(list.BuildSensorList());
    // The device describes its sensor block first, then says which sensors are in use.
    const QStringList trace = r.sim.traceSinceMark();
    ASSERT_FALSE(trace.isEmpty());
    EXPECT_EQ(trace.first(), QStringLiteral("R 20025"));
    // The kinds are read one stride apart: 25 for sensor 0 and 25 + 26 = 51 for sensor 1.
    EXPECT_EQ(trace.mid(1, 2), (QStringList{QStringLiteral("R 25"), QStringLiteral("R 51")}));
    // Five sensors in use; each brings the settings of its stride (26) from slot
    // 10 on but the kind (25), the identifier (34) and slot 35, and its resistance.
    const int stride = r.device.block(model::Block::Sensors).stride;
    ASSERT_EQ(stride, 26);
    // Of a sensor's 26 slots three are left out and the resistance is added, which makes 24
    // entries. Five sensors give 120, and with three entries that belong to no sensor the list has
    // 123.
    EXPECT_EQ(list.GetSize(), 3 + 5 * (stride - 3 + 1));
    ASSERT_TRUE(list.FindParameter(10));
    EXPECT_EQ(list.FindParameter(10)->name, QStringLiteral("CODE_SENSORPARA0ITEM0"));
    // 33 is 10 + 23, the last slot before the identifier at 34, so the items of sensor 0 run from
    // 0 to 23.
    ASSERT_TRUE(list.FindParameter(33));
    EXPECT_EQ(list.FindParameter(33)->name, QStringLiteral("CODE_SENSORPARA0ITEM23"));
    EXPECT_FALSE(list.FindParameter(25)); // the kind itself is not a setting
    EXPECT_FALSE(list.FindParameter(34)); // nor the identifier
    EXPECT_FALSE(list.FindParameter(35));
    ASSERT_TRUE(list.FindParameter(36)); // sensor 1 starts one stride on
    EXPECT_EQ(list.FindParameter(36)->name, QStringLiteral("CODE_SENSORPARA1ITEM0"));
    // The resistances lie in a range of their own, 8 apart: 10002 + 8 x 1 for sensor 1.
    EXPECT_EQ(list.FindParameter(10010)->name, QStringLiteral("CODE_SENSORPARA1_OHM1"));
    EXPECT_TRUE(list.HasSensorParameters());
}

// A sensor in a later bank: its settings and its resistance lie by its index
// within the bank, its names carry its number over all banks.
TEST(SettingsBackup, SensorDataOfASensorInALaterBank)
{
    // Sensor 9 is the second of bank 1: base 1000 + 26, present at 1051.
    Rig r({QStringLiteral("--set"), QStringLiteral("1051=2")});
    ASSERT_TRUE(r.ok);
    CParameterArray list(&r.device);
    ASSERT_TRUE(list.BuildSensorList());
    // The first setting of sensor 9 is 1000 + 26 + 10 = 1036, and its last is 23 further on at
    // 1059. The name counts 8 sensors of bank 0 and one more, hence 9.
    ASSERT_TRUE(list.FindParameter(1036));
    EXPECT_EQ(list.FindParameter(1036)->name, QStringLiteral("CODE_SENSORPARA9ITEM0"));
    ASSERT_TRUE(list.FindParameter(1059));
    EXPECT_EQ(list.FindParameter(1059)->name, QStringLiteral("CODE_SENSORPARA9ITEM23"));
    // 1000 + 26 + 25 is this sensor's kind, which is left out here as it is in bank 0.
    EXPECT_FALSE(list.FindParameter(1051));
    // 1000 + 8 x 1 + 10002.
    ASSERT_TRUE(list.FindParameter(11010));
    EXPECT_EQ(list.FindParameter(11010)->name, QStringLiteral("CODE_SENSORPARA9_OHM9"));
    // 10074 would be 10002 + 8 x 9, the place reached by counting over all banks without the base
    // of the bank.
    EXPECT_FALSE(list.FindParameter(10074)) << "not by the sensor's number over all banks";
}

} // namespace

namespace {

// A device of any family on its simulator, for restores.
template <typename Device>
struct Restore
{
    // The firmware is given as a whole number, 612 for 6.12, so that a restore can be played
    // against a device on either side of a version limit. A simulator that is not ready leaves ok
    // false, as in Rig.
    Restore(const char* name, int firmware, const QStringList& extra = {})
        : // Parameters 1834 and 4041 lie outside the simulated layout.
          sim(QString::fromLatin1(name),
              QStringList{QStringLiteral("--firmware"), QString::number(firmware), QStringLiteral("--set"),
                          QStringLiteral("1834=0"), QStringLiteral("--set"), QStringLiteral("4041=0")} +
                  extra)
    {
        if (!sim.ready())
            return;
        connection = sim.tcpConnection();
        connection.device = &device;
        ok = device.Connect(&connection);
        sim.mark();
    }
    // Declared in the same order as in Rig and for the same reason, but without a progress
    // display: these tests look at questions and writes alone.
    QTemporaryDir dir;
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt scoped{prompt};
    Simulator sim;
    Device device;
    devlink::CConnection connection;
    bool ok = false;
};

// One restore from start to end: the device and its firmware, the lines of the file, the scripted
// answers, and then the exact questions and writes expected.
struct VersionCase
{
    const char* device;
    int deviceFirmware;
    QStringList file;
    std::vector<Answer> answers;
    std::vector<int> ids;
    QStringList writes;
};

// Device has to be the class that fits the simulator named in c.device, because the two are chosen
// separately by the caller.
template <typename Device>
void runVersionCase(const VersionCase& c)
{
    // Names the device, its firmware and the file's version line in each failure, since many cases
    // pass through the same checks below.
    SCOPED_TRACE(std::string(c.device) + " " + std::to_string(c.deviceFirmware) + " " +
                 c.file.first().toStdString());
    Restore<Device> r(c.device, c.deviceFirmware);
    ASSERT_TRUE(r.ok);
    const QString path = r.dir.filePath(QStringLiteral("in.par"));
    writeFile(path, c.file);
    r.prompt.pickFile(path);
    for (Answer a : c.answers)
        r.prompt.answer(a);
    // The result is left unchecked; the list of questions shows how the run ended, for instance
    // with 184 or 182.
    model::RestoreSettingsFromFile(r.device);
    EXPECT_EQ(r.prompt.askedIds(), c.ids);
    EXPECT_TRACE(r.sim.writesSinceMark(), c.writes);
}

// Four of the entries, 700, 1700, 1834 and 4041, depend on the versions on both sides, while 818
// goes over whenever anything does. It stands last in the file but is written before 1700, so the
// expected writes also show the sorting by number.
QStringList vantorix3File(int version)
{
    return {QStringLiteral("0, \"CODE_SOFTWAREVERSION\", %1").arg(version),
            QStringLiteral("2, \"CODE_PRODUCTID\", 12"),
            QStringLiteral("700, \"Zeitschaltuhr\", 1"),
            QStringLiteral("1700, \"Zeitschaltuhr\", 1"),
            QStringLiteral("1834, \"Dosierung\", 1"),
            QStringLiteral("4041, \"Zeitschaltuhr\", 1"),
            QStringLiteral("818, \"Logo\", 460")};
}

} // namespace

TEST(SettingsRestore, FirmwareVersionsSkipAndWarn)
{
    // From 6.05 to 6.12 the entries 700, 1700 and 4041 drop out and 1834 stays. From 6.12 to 6.50
    // it is 700, 1700 and 1834 that drop out, and 4041 stays. With 6.50 on both sides all five go
    // over, and the version question 120 is not asked.
    const VersionCase cases[] = {
        // Across 6.00 nothing fits: refused after the version question.
        {"vantorix3", 612, vantorix3File(599), {Answer::Yes}, {243, 120, 216, 182}, {}},
        // Across 6.08 the timers are left out, with a warning; across 6.15 nothing is said.
        {"vantorix3",
         612,
         vantorix3File(605),
         {Answer::Yes},
         {243, 120, 699, 184},
         {QStringLiteral("W 818 460"), QStringLiteral("W 1834 1")}},
        // Across 6.15 and 6.28: the dosing entries and the timers' ranges are left out.
        {"vantorix3",
         650,
         vantorix3File(612),
         {Answer::Yes},
         {243, 120, 763, 184},
         {QStringLiteral("W 818 460"), QStringLiteral("W 4041 1")}},
        {"vantorix3",
         650,
         vantorix3File(650),
         {},
         {243, 184},
         {QStringLiteral("W 700 1"), QStringLiteral("W 818 460"), QStringLiteral("W 1700 1"),
          QStringLiteral("W 1834 1"), QStringLiteral("W 4041 1")}},
        // The version question answered No writes nothing.
        {"vantorix3", 612, vantorix3File(605), {Answer::No}, {243, 120}, {}},
    };
    for (const VersionCase& c : cases)
        runVersionCase<CVantorix>(c);
}

TEST(SettingsRestore, VazuChannelsAcross118LoseTheirLightSource)
{
    // 110 lies before the limit and the device's 120 after it. The low byte of each value is kept
    // and the high byte becomes 255: 3 turns into 0xFF03 = 65283 and 2 into 0xFF02 = 65282.
    const QStringList file = {QStringLiteral("0, \"CODE_FIRMWAREVERSION\", 110"),
                              QStringLiteral("2, \"CODE_PRODUCTID\", 24"), QStringLiteral("58, \"Kanal\", 3"),
                              QStringLiteral("86, \"Kanal\", 2")};
    runVersionCase<CVantorixMini>(
        {"vazu", 120, file, {}, {243, 184}, {QStringLiteral("W 58 65283"), QStringLiteral("W 86 65282")}});
    // The counter-check: with the file at the device's own version the same values are written
    // unchanged.
    QStringList same = file;
    same[0] = QStringLiteral("0, \"CODE_FIRMWAREVERSION\", 120");
    runVersionCase<CVantorixMini>(
        {"vazu", 120, same, {}, {243, 184}, {QStringLiteral("W 58 3"), QStringLiteral("W 86 2")}});
}

TEST(SettingsRestore, Vantorix4FilesOnTheSameSideOf724AreNotRenumbered)
{
    // 7.20 and 7.23 differ, but both lie before the move of the set-points, so 4500 keeps its
    // number. The difference alone does not bring up a question here.
    const QStringList file = {QStringLiteral("0, \"CODE_SOFTWAREVERSION\", 720"),
                              QStringLiteral("2, \"CODE_PRODUCTID\", 23"),
                              QStringLiteral("4500, \"Dyn\", 7")};
    runVersionCase<CVantorix4>(
        {"vantorix4", 723, file, {}, {243, 184}, {QStringLiteral("W 4500 7"), QStringLiteral("W 10456 0")}});
}

TEST(SettingsBackup, TheSmsModuleAtItsStationAddressIsSavedUnderItsOwnNumbers)
{
    Rig r;
    ASSERT_TRUE(r.ok);
    // The precondition of this test: the module is found by its station address and not through
    // the controller's bus, so the reads below carry its own numbers without an offset.
    ASSERT_TRUE(r.device.station34);
    writeFile(QDir(platform::dataFolder()).filePath(QStringLiteral("ParaDefs/ParaList_V301_SMS-Module.def")),
              {QStringLiteral("0, \"CODE_SOFTWAREVERSION\", 0"), QStringLiteral("2, \"CODE_PRODUCTID\", 0"),
               QStringLiteral("86, \"SMS-Versand\", 0"), QStringLiteral("89, \"SMS pro Tag\", 0")});
    const QString saved = r.file("SMS-Modul.par");
    r.prompt.pickFile(saved);
    ASSERT_TRUE(model::SaveSmsModuleToFile(r.device));
    // Number 0 is read twice: once for the module's version, then again as the first entry of the
    // list.
    EXPECT_TRACE(r.sim.traceSinceMark(),
                 (QStringList{QStringLiteral("R 0"), QStringLiteral("R 0"), QStringLiteral("R 2"),
                              QStringLiteral("R 86"), QStringLiteral("R 89")}));
    // Guards the access to the last entry below, which would be undefined on an empty list. The
    // last thing asked must be the file dialog, or std::get throws.
    ASSERT_FALSE(r.prompt.asked().empty());
    const auto& request = std::get<platform::FileRequest>(r.prompt.asked().back());
    EXPECT_EQ(request.defaultName, QStringLiteral("SMS-Modul"));
    EXPECT_EQ(readFile(saved), (QStringList{QStringLiteral("0, \"CODE_SOFTWAREVERSION\", 301"),
                                            QStringLiteral("2, \"CODE_PRODUCTID\", 10"),
                                            QStringLiteral("86, \"SMS-Versand\", 1"),
                                            QStringLiteral("89, \"SMS pro Tag\", 10")}));
    // The controller's own address is back for everything else.
    r.sim.mark();
    // Number 2 is the type code in both units. 23 is the controller's and 10 the module's, so the
    // value shows which of them answered.
    ASSERT_TRUE(r.device.readValue(model::Parameter::device(2)));
    EXPECT_EQ(r.device.GetValue(), 23);
}

namespace {

// Has to run before the backup of a module, which takes its entries from this list. The file name
// carries the module's version 3.01 and not the controller's.
void writeSmsDefinition()
{
    writeFile(QDir(platform::dataFolder()).filePath(QStringLiteral("ParaDefs/ParaList_V301_SMS-Module.def")),
              {QStringLiteral("0, \"CODE_SOFTWAREVERSION\", 0"), QStringLiteral("2, \"CODE_PRODUCTID\", 0"),
               QStringLiteral("86, \"SMS-Versand\", 0"), QStringLiteral("89, \"SMS pro Tag\", 0")});
}

// What the simulated module holds before a test changes it. The same lines are expected whether
// the module is reached by its station address or over the controller's bus.
const QStringList kSmsFile = {
    QStringLiteral("0, \"CODE_SOFTWAREVERSION\", 301"), QStringLiteral("2, \"CODE_PRODUCTID\", 10"),
    QStringLiteral("86, \"SMS-Versand\", 1"), QStringLiteral("89, \"SMS pro Tag\", 10")};

} // namespace

TEST(SettingsBackup, AnSmsModuleOnTheControllersBusIsReachedThroughItsNumbers)
{
    Rig r({QStringLiteral("--sms-module")});
    ASSERT_TRUE(r.ok);
    // The module sits at position 3 on the bus, and this is the value that the write to 10805
    // below uses to select it.
    ASSERT_EQ(r.device.FindQSBDevice(4), 3);
    writeSmsDefinition();
    const QString saved = r.file("SMS-Modul.par");
    r.prompt.pickFile(saved);
    ASSERT_TRUE(model::SaveSmsModuleToFile(r.device));
    // Selected first; the module's version, then its list under the controller's numbers.
    EXPECT_TRACE(r.sim.traceSinceMark(), (QStringList{QStringLiteral("W 10805 3"), QStringLiteral("R 60000"),
                                                      QStringLiteral("R 60000"), QStringLiteral("R 60002"),
                                                      QStringLiteral("R 60086"), QStringLiteral("R 60089")}));
    // On the link the numbers are shifted by 60000, so 60086 stands for 86, but the file holds the
    // module's own numbers.
    EXPECT_EQ(readFile(saved), kSmsFile);
    EXPECT_EQ(r.prompt.askedIds(), (std::vector<int>{184, 243}));

    // Back, with other values; the identity stays unwritten and nothing is announced.
    r.sim.mark();
    // Drops the questions of the backup, so that the lists below belong to the restore alone.
    r.prompt.clear();
    const QString changed = r.file("changed.par");
    writeFile(changed, {kSmsFile[0], kSmsFile[1], QStringLiteral("86, \"SMS-Versand\", 0"),
                        QStringLiteral("89, \"SMS pro Tag\", 5")});
    r.prompt.pickFile(changed);
    EXPECT_TRUE(model::RestoreSmsModuleFromFile(r.device));
    // The module has to be selected again before the first write. Numbers 0 and 2 are in the file
    // but stay unwritten, and there is no closing write to 10456 as for the controller.
    EXPECT_TRACE(
        r.sim.writesSinceMark(),
        (QStringList{QStringLiteral("W 10805 3"), QStringLiteral("W 60086 0"), QStringLiteral("W 60089 5")}));
    EXPECT_EQ(r.prompt.askedIds(), (std::vector<int>{243}));

    // The controller's own settings never go into the module.
    r.sim.mark();
    r.prompt.clear();
    const QString controller = r.file("controller.par");
    // Type 23 is the controller's, and the module's is 10. The restore ends with message 124
    // before the module is even selected, which the empty trace shows.
    writeFile(controller, {QStringLiteral("0, \"CODE_SOFTWAREVERSION\", 743"),
                           QStringLiteral("2, \"CODE_PRODUCTID\", 23"), QStringLiteral("905, \"Uhr\", 2")});
    r.prompt.pickFile(controller);
    EXPECT_FALSE(model::RestoreSmsModuleFromFile(r.device));
    EXPECT_TRUE(r.sim.traceSinceMark().isEmpty());
    EXPECT_EQ(r.prompt.askedIds(), (std::vector<int>{243, 124}));
}

TEST(SettingsBackup, APumpsSmsModuleAnswersAtItsStationAddress)
{
    Restore<CQorDoser2> r("raror2", 154, {QStringLiteral("--sms-module")});
    ASSERT_TRUE(r.ok);
    // Here it is enough that a module is found; its position does not appear in the writes checked
    // below.
    ASSERT_GE(r.device.FindQSBDevice(4), 0);
    writeSmsDefinition();
    const QString saved = r.dir.filePath(QStringLiteral("SMS-Modul.par"));
    r.prompt.pickFile(saved);
    ASSERT_TRUE(model::SaveSmsModuleToFile(r.device));
    // The module's own values (its firmware 3.01, type 10), not the pump's 1.54 and 52.
    EXPECT_EQ(readFile(saved), kSmsFile);

    r.sim.mark();
    const QString changed = r.dir.filePath(QStringLiteral("changed.par"));
    writeFile(changed, {kSmsFile[0], kSmsFile[1], QStringLiteral("89, \"SMS pro Tag\", 5")});
    r.prompt.pickFile(changed);
    EXPECT_TRUE(model::RestoreSmsModuleFromFile(r.device));
    // The pump has no parameter 89: it was the module that took the write.
    const QStringList writes = r.sim.writesSinceMark();
    ASSERT_FALSE(writes.isEmpty());
    // Looks at the last write alone and leaves open what may be written before it. The number is
    // the module's own 89, without the shift by 60000.
    EXPECT_EQ(writes.back(), QStringLiteral("W 89 5"));
    // The prompt was not cleared: 184 and the first 243 come from the backup, the second 243 from
    // the restore, which ends without a message of its own.
    EXPECT_EQ(r.prompt.askedIds(), (std::vector<int>{184, 243, 243}));
}

TEST(SettingsBackup, ACancelledSmsBackupSaysSoAndSavesNothing)
{
    Rig r({QStringLiteral("--sms-module")});
    ASSERT_TRUE(r.ok);
    writeSmsDefinition();
    // Stops the run after the first entries. A path is scripted all the same, so a wrongly opened
    // dialog would leave a file behind.
    r.progress.cancelAt = 2;
    r.prompt.pickFile(r.file("x.par"));
    EXPECT_FALSE(model::SaveSmsModuleToFile(r.device));
    // Unlike the backup of the controller, which ends in silence when cancelled, this one tells
    // message 183.
    EXPECT_EQ(r.prompt.askedIds(), (std::vector<int>{183}));
    EXPECT_FALSE(QFile::exists(r.file("x.par")));
}

TEST(SettingsRestore, SensorDataOfAnotherUnitLeaveTheCalibrationOut)
{
    // Sensor 0 of the Vazu: 11 is part of its calibration, 15 and 21 are settings.
    const QStringList file = {QStringLiteral("0, \"CODE_FIRMWAREVERSION\", 120"),
                              QStringLiteral("2, \"CODE_PRODUCTID\", 24"),
                              QStringLiteral("6, \"CODE_SERIALNUMBER\", 9127999"),
                              QStringLiteral("11, \"CODE_SENSORPARA0ITEM1\", 5"),
                              QStringLiteral("15, \"CODE_SENSORPARA0ITEM5\", 250"),
                              QStringLiteral("21, \"CODE_SENSORPARA0ITEM11\", 3")};
    // The file's serial number is not the simulated device's, so 186 asks whether to go on without
    // the calibration. With Ok, 11 is dropped and 15 and 21 are written.
    runVersionCase<CVantorixMini>({"vazu",
                                   120,
                                   file,
                                   {Answer::Ok},
                                   {243, 186, 184},
                                   {QStringLiteral("W 15 250"), QStringLiteral("W 21 3")}});
    // Declining ends the run at once: nothing is written and no closing message follows.
    runVersionCase<CVantorixMini>({"vazu", 120, file, {Answer::Cancel}, {243, 186}, {}});
    // A file without a serial number is refused.
    QStringList unnamed = file;
    // Takes out the line with the serial number. Message 185 then ends the run, and since it
    // offers no choice, no answer is scripted.
    unnamed.removeAt(2);
    runVersionCase<CVantorixMini>({"vazu", 120, unnamed, {}, {243, 185}, {}});

    // Sensor 9 of a Vantorix 3 is the second of bank 1 (8 a bank, stride 24):
    // its calibration is 1034 to 1037, whatever its number over all banks.
    runVersionCase<CVantorix>(
        {"vantorix3",
         612,
         {QStringLiteral("0, \"CODE_SOFTWAREVERSION\", 612"), QStringLiteral("2, \"CODE_PRODUCTID\", 12"),
          QStringLiteral("6, \"CODE_SERIALNUMBER\", 1"), QStringLiteral("1034, \"CODE_SENSORPARA9ITEM0\", 5"),
          QStringLiteral("1037, \"CODE_SENSORPARA9ITEM3\", 6"),
          QStringLiteral("1038, \"CODE_SENSORPARA9ITEM4\", 7")},
         {Answer::Ok},
         {243, 186, 184},
         {QStringLiteral("W 1038 7")}});
}

namespace {

// The refusals and warnings of a restore, word for word in German and, with
// the English library, in English: each one keeps the device as it is unless
// the user agrees, so a translation that says otherwise would mislead.
TEST(SettingsRestore, RefusalsAndWarningsReadTheSameInGermanAndEnglish)
{
    // The id picks the message whose wording is compared; other questions of the same run do not
    // matter here.
    struct Case
    {
        const char* device;
        QStringList file;
        int id;
        const char* german;
        const char* english;
    };
    const QString version = QStringLiteral("0, \"CODE_SOFTWAREVERSION\", 612");
    const QString type = QStringLiteral("2, \"CODE_PRODUCTID\", 12");
    const QString setting = QStringLiteral("700, \"Zeitschaltuhr\", 1");
    const QString vazuSensor = QStringLiteral("15, \"CODE_SENSORPARA0ITEM5\", 250");
    // Each file has one thing missing or wrong, so that exactly this check is reached. For the
    // Vantorix 3 these are the version and the type, each once absent and once different. For the
    // Vazu both of those fit, and it is the serial number that is absent or different.
    const Case cases[] = {
        {"vantorix3",
         {type, setting},
         119,
         "Softwareversion konnte in dieser Datei nicht gefunden werden!",
         "The software version could not be found in this file!"},
        {"vantorix3",
         {QStringLiteral("0, \"CODE_SOFTWAREVERSION\", 605"), type, setting},
         120,
         "Softwareversion der Datei und des Gerätes stimmen nicht überein! Trotzdem Einstellungen "
         "übertragen?",
         "The software version of the file and of the device do not match! Transfer the settings anyway?"},
        {"vantorix3",
         {version, setting},
         125,
         "Gerätetyp konnte in dieser Datei nicht gefunden werden!",
         "The device type could not be found in this file!"},
        {"vantorix3",
         {version, QStringLiteral("2, \"CODE_PRODUCTID\", 40"), setting},
         124,
         "Gerätetyp der Datei und des Gerätes stimmen nicht überein! Die Einstellungen können nicht "
         "übertragen "
         "werden!",
         "The device type of the file and of the device do not match! The settings cannot be transferred!"},
        {"vazu",
         {QStringLiteral("0, \"CODE_FIRMWAREVERSION\", 120"), QStringLiteral("2, \"CODE_PRODUCTID\", 24"),
          vazuSensor},
         185,
         "Seriennummer konnte in dieser Datei nicht gefunden werden!",
         "The serial number could not be found in this file!"},
        {"vazu",
         {QStringLiteral("0, \"CODE_FIRMWAREVERSION\", 120"), QStringLiteral("2, \"CODE_PRODUCTID\", 24"),
          QStringLiteral("6, \"CODE_SERIALNUMBER\", 1"), vazuSensor},
         186,
         "Seriennummer der Datei und des Gerätes stimmen nicht überein, daher dürfen keine Kalibrierdaten "
         "übertragen werden! Möchten Sie die übrigen Sensordaten ohne Kalibrierdaten übertragen?",
         "The serial number of the file and of the device do not match, so no calibration data may be "
         "transferred! Do you want to transfer the other sensor data without calibration data?"},
    };
    QTranslator english;
    ASSERT_TRUE(
        english.load(QCoreApplication::applicationDirPath() + QStringLiteral("/translations/nerevo_en.qm")));
    // German comes first, as the program's texts are German without a translator. The catalogue is
    // installed at the start of the second round and stays for all its cases.
    for (const bool inEnglish : {false, true}) {
        if (inEnglish)
            QCoreApplication::installTranslator(&english);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.device) + " " + std::to_string(c.id) +
                         (inEnglish ? " English" : " German"));
            // Generic, because the two kinds of Restore are different types. A fatal assertion
            // inside leaves just the lambda, so the other cases still run and the translator is
            // still removed at the end.
            const auto run = [&c, inEnglish](auto& r) {
                ASSERT_TRUE(r.ok);
                const QString path = r.dir.filePath(QStringLiteral("in.par"));
                writeFile(path, c.file);
                r.prompt.pickFile(path);
                // Two refusals are scripted so that whichever question comes is declined. The
                // cases that only tell the user something leave them unused.
                r.prompt.answer(Answer::No);
                r.prompt.answer(Answer::Cancel);
                model::RestoreSettingsFromFile(r.device);
                QString text;
                for (const platform::Message& m : r.prompt.messages()) {
                    if (m.id == c.id)
                        text = m.text;
                }
                EXPECT_EQ(text.toStdString(), inEnglish ? c.english : c.german);
                // Holds for each case in both languages: a refused or declined restore has written
                // nothing.
                EXPECT_TRUE(r.sim.writesSinceMark().isEmpty());
            };
            // The simulator's name and the device class have to match, so the name decides which
            // type is built. Each case gets a fresh simulator.
            if (qstrcmp(c.device, "vazu") == 0) {
                Restore<CVantorixMini> r(c.device, 120);
                run(r);
            } else {
                Restore<CVantorix> r(c.device, 612);
                run(r);
            }
        }
    }
    // The tests after this one expect German wording, so the translator must not stay installed.
    QCoreApplication::removeTranslator(&english);
}

// The English catalogue beside the program, for the life of the object.
struct English
{
    // Loading comes first, and the && keeps a catalogue that failed to load from being installed.
    // The caller finds the outcome in ok.
    English()
    {
        ok = translator.load(
                 QDir(platform::programFolder()).filePath(QStringLiteral("translations/nerevo_en.qm"))) &&
             QCoreApplication::installTranslator(&translator);
    }
    // Brings the German texts back even when a fatal assertion ends a test early, which a call at
    // the end of the test would not do.
    ~English() { QCoreApplication::removeTranslator(&translator); }
    // The application keeps the address of the translator inside this object, so the object must
    // stay where it was built. With the copies deleted there is no implicit move either.
    English(const English&) = delete;
    English& operator=(const English&) = delete;
    QTranslator translator;
    bool ok = false;
};

// A restore whose write the device refuses ends with its failure, never
// with words that say it went well: in German and in English.
TEST(SettingsRestore, AFailedWriteSaysSoInGermanAndEnglish)
{
    for (const bool inEnglish : {false, true}) {
        SCOPED_TRACE(inEnglish ? "English" : "German");
        // Empty in the German round. It is declared before the Rig and so destroyed after it,
        // which keeps the language the same for as long as the device exists.
        std::optional<English> english;
        if (inEnglish) {
            english.emplace();
            ASSERT_TRUE(english->ok);
        }
        Rig r({QStringLiteral("--fault"), QStringLiteral("refuse=905")});
        ASSERT_TRUE(r.ok);
        const QString file = r.file("in.par");
        writeFile(file, {QStringLiteral("0, \"CODE_SOFTWAREVERSION\", 743"),
                         QStringLiteral("2, \"CODE_PRODUCTID\", 23"), QStringLiteral("905, \"Uhr\", 2")});
        r.prompt.pickFile(file);
        // One answer is enough: a refused write brings up message 121 alone, and the closing 182
        // needs no choice.
        r.prompt.answer(Answer::Abort);
        EXPECT_FALSE(model::RestoreSettingsFromFile(r.device));
        QString text;
        for (const platform::Message& m : r.prompt.messages()) {
            if (m.id == 182)
                text = m.text;
        }
        EXPECT_EQ(text.toStdString(),
                  inEnglish ? "One or more parameters were not transferred correctly to the Vantorix!"
                            : "Ein oder mehrere Parameter wurden nicht korrekt zum Vantorix übertragen!");
    }
}

QStringList textsAfterIdentity(const QStringList& texts)
{
    // Works on a copy, because removeIf changes the list. It drops each name that starts with
    // CODE_, wherever it stands, since those are identifiers and not words for the user.
    QStringList shown = texts;
    shown.removeIf([](const QString& t) { return t.startsWith(QStringLiteral("CODE_")); });
    return shown;
}

TEST(SettingsBackup, TheUserReadsTheEntriesInTheProgramsLanguageAndTheFileKeepsItsNames)
{
    // Built before the Rig, so the texts are English from the first exchange on.
    English english;
    ASSERT_TRUE(english.ok);
    // Reads of 907 go unanswered, writes of 961 are refused.
    Rig r({QStringLiteral("--fault"), QStringLiteral("mute=907"), QStringLiteral("--fault"),
           QStringLiteral("refuse=961")},
          100);
    ASSERT_TRUE(r.ok);
    // Must come after the Rig, whose constructor writes its own definition to the same path. These
    // entries have names that the catalogue translates.
    writeFile(QDir(platform::dataFolder()).filePath(QStringLiteral("ParaDefs/ParaList_V743_Vantorix4.def")),
              {QStringLiteral("0, \"CODE_SOFTWAREVERSION\", 0"), QStringLiteral("2, \"CODE_PRODUCTID\", 0"),
               QStringLiteral("905, \"Geräteeinstellung\", 0"),
               QStringLiteral("907, \"Wartung/Stromausfall 1\", 0"), QStringLiteral("[STARTBLOCK]"),
               QStringLiteral("BLOCKCOUNT=2"), QStringLiteral("BLOCKSIZE=22"),
               QStringLiteral("310, \"Zeitschaltuhr 1\", 0"), QStringLiteral("[ENDBLOCK]")});
    const QString saved = r.file("Einstellungen.par");
    r.prompt.answer(Answer::Ok); // the device's report of the lost answer
    r.prompt.answer(Answer::Ignore);
    r.prompt.pickFile(saved);
    model::SaveSettingsToFile(r.device);
    // The part of the name before the block's suffix is translated, and the suffix stays as it is.
    // 907 is in the list although its read fails, so the name is shown before the answer is in.
    EXPECT_EQ(lines(textsAfterIdentity(r.progress.texts)),
              lines({QStringLiteral("Timer 1 - 0 - 0"), QStringLiteral("Timer 1 - 0 - 1"),
                     QStringLiteral("Device setting"), QStringLiteral("Maintenance/power failure 1")}));
    // Kept in a variable, so that begin and end below belong to the same vector.
    const std::vector<platform::Message> told = r.prompt.messages();
    const auto failure = std::find_if(told.begin(), told.end(), [](const auto& m) { return m.id == 127; });
    ASSERT_NE(failure, told.end());
    EXPECT_EQ(failure->text.toStdString(),
              "Receiving \"Maintenance/power failure 1\" (parameter number 907) failed!");
    EXPECT_EQ(toldText(r.prompt, 183), "One or more parameters were not read correctly from the Vantorix!");
    EXPECT_EQ(lines(readFile(saved).mid(2)), lines({QStringLiteral("310, \"Zeitschaltuhr 1 - 0 - 0\", 0"),
                                                    QStringLiteral("332, \"Zeitschaltuhr 1 - 0 - 1\", 0"),
                                                    QStringLiteral("905, \"Geräteeinstellung\", ") +
                                                        readFile(saved).value(4).section(u' ', -1)}));

    // The restore's progress and its failure: a file with the entry that goes unanswered.
    writeFile(saved, {QStringLiteral("0, \"CODE_SOFTWAREVERSION\", 743"),
                      QStringLiteral("2, \"CODE_PRODUCTID\", 23"), QStringLiteral("905, \"Allgemein\", 2"),
                      QStringLiteral("961, \"Pumpengruppe 2 - 0 - 3\", 1")});
    // Both recordings are emptied, so what follows shows the restore alone.
    r.progress.texts.clear();
    r.prompt.clear();
    r.prompt.answer(Answer::Abort);
    r.prompt.pickFile(saved);
    EXPECT_FALSE(model::RestoreSettingsFromFile(r.device));
    // The names come from the file and not from the definition: the file calls 905 \"Allgemein\",
    // shown as \"General\", while the definition has \"Geräteeinstellung\" for the same number.
    EXPECT_EQ(lines(textsAfterIdentity(r.progress.texts)),
              lines({QStringLiteral("General"), QStringLiteral("Pump group 2 - 0 - 3")}));
    const std::vector<platform::Message> restoreTold = r.prompt.messages();
    const auto writeFailure =
        std::find_if(restoreTold.begin(), restoreTold.end(), [](const auto& m) { return m.id == 121; });
    ASSERT_NE(writeFailure, restoreTold.end());
    EXPECT_TRUE(writeFailure->text.contains(QStringLiteral("\"Pump group 2 - 0 - 3\"")))
        << writeFailure->text.toStdString();
    EXPECT_EQ(toldText(r.prompt, 182),
              "One or more parameters were not transferred correctly to the Vantorix!");
}

// Names that read the same in English: words and the names of products.
const QStringList kSameInEnglish = {QStringLiteral("System"), QStringLiteral("Simulation"),
                                    QStringLiteral("Kelvra Lightbar & Duzoravo"), QStringLiteral("Eheim")};

TEST(SettingsBackup, EveryNameOfTheShippedListsHasItsEnglish)
{
    English english;
    ASSERT_TRUE(english.ok);
    // Taken from the program folder, since the data folder may hold lists that other tests have
    // written.
    const QDir shipped(QDir(platform::programFolder()).filePath(QStringLiteral("ParaDefs")));
    const QStringList files = shipped.entryList({QStringLiteral("*.def")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    QStringList untranslated;
    for (const QString& name : files) {
        // The lists are only loaded and looked at, with no exchange, so no device is needed.
        CParameterArray list(nullptr);
        ASSERT_TRUE(list.LoadFromFile(shipped.filePath(name))) << name.toStdString();
        for (int i = 0; i < list.GetSize(); ++i) {
            const QString stored = list.at(i).name;
            if (stored.startsWith(QStringLiteral("CODE_")))
                continue;
            // Cuts the name at the first \" - \", so the many items of one block, such as \"Timer
            // 1 - 0 - 0\" and \"Timer 1 - 0 - 1\", count as one name.
            const QString base = stored.section(QStringLiteral(" - "), 0, 0);
            // A name shown exactly as it is stored is taken for untranslated, unless it is known
            // to read the same in English. Each name is noted once, and the check after the loops
            // lists them together.
            if (model::shownEntryName(stored) == stored && !kSameInEnglish.contains(base) &&
                !untranslated.contains(base))
                untranslated << base;
        }
    }
    EXPECT_TRUE(untranslated.isEmpty()) << lines(untranslated);
}

TEST(SettingsBackup, TheFileDialogsOpenInTheDocumentsFolderThenWhereTheLastFileWas)
{
    // The documents folder as the desktop names it.
    QTemporaryDir documents;
    // On Linux, Qt looks up the user's documents folder in this file below XDG_CONFIG_HOME.
    const QString userDirs =
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("user-dirs.dirs"));
    writeFile(userDirs, {QStringLiteral("XDG_DOCUMENTS_DIR=\"%1\"").arg(documents.path())});
    // Forgets the folder an earlier test may have left in the settings; otherwise the first dialog
    // would open there and not in the documents folder.
    platform::openSettings()->remove(QStringLiteral("Settings/SettingsFileFolder"));
    Rig r;
    ASSERT_TRUE(r.ok);
    const QString elsewhere = r.file("backups");
    QDir().mkpath(elsewhere);
    const QString saved = QDir(elsewhere).filePath(QStringLiteral("Einstellungen.par"));
    r.prompt.pickFile(saved);
    ASSERT_TRUE(model::SaveSettingsToFile(r.device));
    // A file opened from another folder: the next dialog opens there.
    const QString other = r.file("copies");
    QDir().mkpath(other);
    const QString copy = QDir(other).filePath(QStringLiteral("Kopie.par"));
    ASSERT_TRUE(QFile::copy(saved, copy));
    r.prompt.pickFile(copy);
    ASSERT_TRUE(model::RestoreSettingsFromFile(r.device));
    r.prompt.pickFile(saved);
    ASSERT_TRUE(model::SaveSettingsToFile(r.device));
    QStringList folders;
    // asked holds messages as well as file requests, and get_if passes over the messages.
    // cleanPath makes two spellings of one folder compare equal.
    for (const auto& asked : r.prompt.asked()) {
        if (const auto* file = std::get_if<platform::FileRequest>(&asked))
            folders << QDir::cleanPath(file->directory);
    }
    // The file is shared with the tests that follow, and the folder it names disappears with this
    // test.
    QFile::remove(userDirs);
    // Three dialogs: the first backup opens in the documents folder, the restore where that backup
    // was saved, and the second backup where the restore found its copy. Opening a file moves the
    // folder just as saving does.
    EXPECT_EQ(lines(folders),
              lines({QDir::cleanPath(documents.path()), QDir::cleanPath(elsewhere), QDir::cleanPath(other)}));
}

// Light bars at 0 %, a slot's power factor of 0, a scene with a channel off:
// byte data of the shipped lists keeps its zero bytes through a backup and a
// restore, and the device gets back blocks of the length it had.
struct ZeroByteCase
{
    // The simulator's name, which also names the test, then a factory for the fitting class, and
    // the numbers of the byte parameters to try.
    const char* simulated;
    std::function<std::unique_ptr<CQorDevice>()> make;
    std::vector<int> numbers;
};

// googletest finds this function by the type of its argument and uses it in its messages; without
// it the parameter would be printed as raw bytes.
void PrintTo(const ZeroByteCase& c, std::ostream* out)
{
    *out << c.simulated;
}

// Builds a factory and not a device, because the test parameters are created while the tests are
// registered; each test then makes its own device from it.
template <class Device>
std::function<std::unique_ptr<CQorDevice>()> maker()
{
    return [] { return std::make_unique<Device>(); };
}

// A simulated device, connected, with its questions scripted.
struct ConnectedDevice
{
    // The body runs once all members are built, so the scripted prompt is already in place when
    // the device connects, though it is declared after it.
    ConnectedDevice(const char* simulated, const std::function<std::unique_ptr<CQorDevice>()>& make)
        : sim(QString::fromLatin1(simulated)), device(make())
    {
        if (!sim.ready())
            return;
        connection = sim.tcpConnection();
        connection.device = device.get();
        connected = device->Connect(&connection);
    }

    // The entries of the device's shipped list with number 0 or one of
    // `numbers` (other tests put lists of their own into the data folder,
    // which would come first); null when the list does not load.
    [[nodiscard]] std::unique_ptr<CParameterArray> shippedEntries(const std::vector<int>& numbers) const
    {
        // Needs a finished connection, because the type code and the firmware pick the list.
        const auto name = model::definitionFileName(device->typeCode, device->firmware);
        if (!name)
            return nullptr;
        CParameterArray shipped(device.get());
        if (!shipped.LoadFromFile(QDir(platform::programFolder()).filePath(platform::fromStoredPath(*name))))
            return nullptr;
        auto list = std::make_unique<CParameterArray>(device.get());
        for (const CParameter& e : shipped.entries()) {
            // Number 0 comes along without being asked for, so the result has one entry more than
            // numbers when the shipped list has them all.
            if (e.number == 0 || std::find(numbers.begin(), numbers.end(), e.number) != numbers.end())
                list->AddSorted(e);
        }
        return list;
    }

    Simulator sim;
    devlink::CConnection connection;
    std::unique_ptr<CQorDevice> device;
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt scoped{prompt};
    bool connected = false;
};

class ZeroBytes : public testing::TestWithParam<ZeroByteCase>
{};

TEST_P(ZeroBytes, SurviveBackupAndRestore)
{
    const ZeroByteCase& c = GetParam();
    ConnectedDevice connected(c.simulated, c.make);
    ASSERT_TRUE(connected.connected);
    CQorDevice* const device = connected.device.get();
    const std::unique_ptr<CParameterArray> entries = connected.shippedEntries(c.numbers);
    ASSERT_NE(entries, nullptr);
    CParameterArray& list = *entries;
    // A number that the shipped list does not have would make the list shorter and is caught here,
    // before anything is written.
    ASSERT_EQ(list.GetSize(), static_cast<int>(c.numbers.size()) + 1);

    std::map<int, QByteArray> saved;
    for (const int n : c.numbers) {
        const auto held = device->readBytes(model::Parameter::device(static_cast<std::uint16_t>(n)));
        ASSERT_TRUE(held) << n;
        // Bytes 0 and 2 are set to zero below, so a shorter block would be written out of bounds.
        ASSERT_GE(held.value.size(), 3) << n;
        QByteArray bytes = held.value;
        // One zero at the very start and one further in. Code that took the bytes for a text would
        // stop at the first and lose the whole block, or cut it at the second.
        bytes[0] = 0;
        bytes[2] = 0;
        saved[n] = bytes;
        ASSERT_EQ(device->writeBytes(model::Parameter::device(static_cast<std::uint16_t>(n)), bytes),
                  devlink::BusCode::Ok);
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Einstellungen.par"));
    ASSERT_EQ(list.ReadFromDevice(), 0);
    ASSERT_TRUE(list.SaveToFile(file));
    for (const int n : c.numbers) {
        // Overwrites each block with non-zero bytes of the same length, so that the saved bytes
        // can only come back through the file.
        ASSERT_EQ(device->writeBytes(model::Parameter::device(static_cast<std::uint16_t>(n)),
                                     QByteArray(saved[n].size(), 50)),
                  devlink::BusCode::Ok);
    }

    // A fresh list filled from the file alone, so nothing read earlier in memory can hide a loss
    // in the file.
    CParameterArray restored(device);
    ASSERT_TRUE(restored.LoadFromFile(file));
    connected.sim.mark();
    ASSERT_EQ(restored.WriteToDevice(), 0) << lines(connected.sim.traceSinceMark());
    for (const int n : c.numbers) {
        const auto back = device->readBytes(model::Parameter::device(static_cast<std::uint16_t>(n)));
        ASSERT_TRUE(back) << n;
        // Compared as hex, so that the zero bytes and the length of both blocks can be read in a
        // failure.
        EXPECT_EQ(back.value.toHex().toStdString(), saved[n].toHex().toStdString()) << n;
    }
}

// The simulator's name becomes the end of the test's name. It must therefore be unique among the
// cases and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    ShippedLists, ZeroBytes,
    testing::Values(
        // Light bars and those on the accessory bus, the scenes' channels, the slots' power factors.
        ZeroByteCase{"vantorix4", maker<CVantorix4>(), {248, 1988, 2908, 2928, 4800, 4810, 4858, 5810, 7893}},
        ZeroByteCase{"vantorix3", maker<CVantorix>(), {2840, 4042, 4046, 4049, 6840}},
        ZeroByteCase{"vazu", maker<CVantorixMini>(), {940, 956}},
        ZeroByteCase{"kv7", maker<CKelvraKV7xxx>(), {960, 1200, 1210, 2230}}),
    [](const testing::TestParamInfo<ZeroByteCase>& info) { return std::string(info.param.simulated); });

} // namespace

namespace {

// The wireless card's address and radio channel, which its own dialog writes
// to the device, come back from a backup made with the shipped list.
struct WirelessCase
{
    const char* simulated;
    std::function<std::unique_ptr<CQorDevice>()> make;
};

const WirelessCase kWirelessCases[] = {{"vantorix3", maker<CVantorix>()}, {"vantorix4", maker<CVantorix4>()}};

TEST(SettingsBackup, TheWirelessCardsAddressAndChannelComeBack)
{
    for (const WirelessCase& c : kWirelessCases) {
        SCOPED_TRACE(c.simulated);
        const ConnectedDevice connected(c.simulated, c.make);
        ASSERT_TRUE(connected.connected);
        CQorDevice* const device = connected.device.get();
        const std::unique_ptr<CParameterArray> list = connected.shippedEntries({4});
        ASSERT_NE(list, nullptr);
        // The card's entry and number 0: the shipped list has to contain parameter 4, or a backup
        // would leave the card out.
        ASSERT_EQ(list->GetSize(), 2);

        // Address 7 on channel 10 (the channel's byte counts from the first channel).
        const model::Parameter card = model::Parameter::device(4);
        // The low byte is the address and the high byte the channel: 0x0A07 is 10 x 256 + 7.
        ASSERT_EQ(device->write(card, 0x0A07), devlink::BusCode::Ok);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Einstellungen.par"));
        ASSERT_EQ(list->ReadFromDevice(), 0);
        ASSERT_TRUE(list->SaveToFile(file));
        // Differs from the saved value in both bytes, so address and channel each have to come
        // back from the file.
        ASSERT_EQ(device->write(card, 0x0F05), devlink::BusCode::Ok);

        CParameterArray restored(device);
        ASSERT_TRUE(restored.LoadFromFile(file));
        ASSERT_EQ(restored.WriteToDevice(), 0);
        const auto back = device->readValue(card);
        ASSERT_TRUE(back);
        EXPECT_EQ(static_cast<int>(back.value), 0x0A07);
    }
}

// Short enough that an unanswered parameter costs little.
constexpr int kQuickTimeoutMs = 300;

// A controller that does not know the wireless card's setting (it leaves the
// read unanswered and refuses the write): the owner is told which entry failed
// and, with Ignore, gets a backup of everything else, without the card's entry;
// a file of a controller with a card goes into it the same way.
TEST(SettingsBackup, AControllerWithoutTheWirelessCardsSettingIsBackedUpAndRestored)
{
    // Two faults on one parameter, as reads and writes fail in different ways: the read runs out
    // of tries, while the write gets a refusal.
    Rig r({QStringLiteral("--fault"), QStringLiteral("mute=4"), QStringLiteral("--fault"),
           QStringLiteral("refuse=4")},
          kQuickTimeoutMs);
    ASSERT_TRUE(r.ok);
    const QStringList definition = {
        QStringLiteral("0, \"CODE_SOFTWAREVERSION\", 0"), QStringLiteral("2, \"CODE_PRODUCTID\", 0"),
        QStringLiteral("4, \"System\", 0"), QStringLiteral("6, \"CODE_SERIALNUMBER\", 0"),
        QStringLiteral("907, \"Format\", 0")};
    writeFile(QDir(platform::dataFolder()).filePath(QStringLiteral("ParaDefs/ParaList_V743_Vantorix4.def")),
              definition);
    // Gives 907 a known value, which the file must show and which the restore later has to bring
    // back.
    ASSERT_EQ(r.device.write(model::Parameter::device(907), 1), devlink::BusCode::Ok);

    // The link's own report of the failure, then the question: Ignore.
    r.prompt.answer(platform::Answer::Ok);
    r.prompt.answer(platform::Answer::Ignore);
    const QString saved = r.file("Einstellungen.par");
    r.prompt.pickFile(saved);
    // An ignored entry does not make the backup fail: it returns true, and the user learns of the
    // gap from message 183.
    ASSERT_TRUE(model::SaveSettingsToFile(r.device));
    EXPECT_EQ(r.prompt.askedIds(), (std::vector<int>{381, 127, 183, 243}));
    const std::vector<platform::Message> asked = r.prompt.messages();
    ASSERT_GE(asked.size(), 2U);
    // The first message is the link's report 381, so the one that names the entry is at index 1.
    EXPECT_EQ(asked.at(1).text, QStringLiteral("Empfang von \"System\" (Parameternummer 4) schlug fehl!"));
    const QStringList file = readFile(saved);
    // Five entries in the definition less the card's.
    EXPECT_EQ(file.size(), 4) << lines(file);
    EXPECT_FALSE(file.filter(QRegularExpression(QStringLiteral("^4, "))).size() > 0) << lines(file);
    EXPECT_TRUE(file.contains(QStringLiteral("907, \"Format\", 1"))) << lines(file);

    // A file of a controller with a card: address 7 on channel 10.
    QStringList withCard = file;
    // Goes in behind 0 and 2 and before 6, where its number belongs. 2567 is 0x0A07.
    withCard.insert(2, QStringLiteral("4, \"System\", 2567"));
    const QString other = r.file("Mit Funkkarte.par");
    writeFile(other, withCard);
    // Moved away from the 1 in the file, so that the last check shows that the restore went on
    // past the refused entry.
    ASSERT_EQ(r.device.write(model::Parameter::device(907), 0), devlink::BusCode::Ok);
    r.prompt.clear();
    r.prompt.pickFile(other);
    // The refusal is only asked about.
    r.prompt.answer(platform::Answer::Ignore);
    // The restore says that not everything went over, and everything else did.
    EXPECT_FALSE(model::RestoreSettingsFromFile(r.device));
    EXPECT_EQ(r.prompt.askedIds(), (std::vector<int>{243, 121, 182}));
    const auto back = r.device.readValue(model::Parameter::device(907));
    ASSERT_TRUE(back);
    EXPECT_EQ(static_cast<int>(back.value), 1);
}

} // namespace
