// The PC-side e-mail check against simulated controllers: which entries fire
// for which device, what an alarm mail says when a value cannot be known, and
// how a sender that hangs or is missing comes back to the user.
#include "settings/MemoryPasswordStore.h"
#include "support/Simulator.h"
#include "support/TestEnvironment.h"

#include "settings/notifications/Email.h"
#include "settings/notifications/EmailCheck.h"
#include "settings/notifications/EmailSettings.h"
#include "settings/notifications/EmailText.h"
#include "settings/notifications/MailSender.h"
#include "settings/notifications/MailService.h"

#include "model/DevicePoll.h"
#include "model/Vantorix.h"
#include "model/VantorixMini.h"
#include "platform/Prompt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <memory>

namespace {

using notifications::SendCondition;

// A controller on its own simulator, connected.
struct Controller
{
    explicit Controller(const QString& kind, const QStringList& extra = {}, int timeoutMs = 3000)
        : sim(kind, extra)
    {
        if (!sim.ready())
            return;
        if (kind == QLatin1String("vantorix3"))
            device = std::make_unique<CVantorix>();
        else
            device = std::make_unique<CVantorixMini>();
        connection = sim.tcpConnection(timeoutMs);
        connection.device = device.get();
        connected = device->Connect(&connection);
    }
    ~Controller()
    {
        if (connected)
            device->Disconnect();
    }
    void setAlarm(bool on) const
    {
        ASSERT_EQ(device->write(model::Parameter::device(10090), on ? 1 : 0), devlink::BusCode::Ok);
    }

    test::Simulator sim;
    std::unique_ptr<CQorDevice> device;
    devlink::CConnection connection;
    bool connected = false;
};

CEmail alarmEntry(const QString& subject, SendCondition condition = SendCondition::OnAlarmOnce)
{
    CEmail e;
    e.condition = static_cast<std::int32_t>(condition);
    e.ParseRecipients(QStringLiteral("owner@example.org"));
    e.subject = subject;
    e.text = QStringLiteral("[ALARM]");
    return e;
}

QString composed(CQorDevice& device, const QString& text)
{
    CEmail e;
    e.text = text;
    ComposeEmailText(e, &device);
    return e.text;
}

QString writeScript(const QString& name, const QByteArray& body)
{
    QString path = QDir(test::TestEnvironment::root()).filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write("#!/bin/sh\n" + body);
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

// Every alarm entry fires for every device on its own: the state seen last is
// kept per device and entry, so neither a second entry nor a second controller
// swallows or fakes the alarm's coming on.
TEST(EmailCheck, AlarmEntriesFirePerDeviceAndEntry)
{
    test::TestEnvironment env;
    Controller a(QStringLiteral("vantorix3"));
    Controller b(QStringLiteral("vantorix3"));
    ASSERT_TRUE(a.connected && b.connected);

    test::MemoryPasswordStore store;
    CEmailSettings settings(test::TestEnvironment::root(), &store);
    settings.entries = {alarmEntry(QStringLiteral("eins")), alarmEntry(QStringLiteral("zwei"))};
    std::vector<std::pair<CQorDevice*, QString>> sent;
    auto check = [&](Controller& c) {
        CheckEmailNotifications(*c.device, settings, 0, [&](const CEmail& e) {
            sent.emplace_back(c.device.get(), e.subject + QLatin1Char(':') + e.text);
            return notifications::MailResult{true, {}};
        });
    };
    const auto of = [&](Controller& c) {
        QStringList out;
        for (const auto& [device, what] : sent) {
            if (device == c.device.get())
                out << what;
        }
        return out;
    };

    check(a);
    check(b);
    EXPECT_TRUE(sent.empty());

    a.setAlarm(true);
    check(a);
    check(b);
    EXPECT_EQ(of(a), (QStringList{"eins:Alarm aktiv!", "zwei:Alarm aktiv!"}));
    EXPECT_TRUE(of(b).isEmpty());

    // B's quiet check does not rearm A, and A's lasting alarm sends no more.
    check(a);
    EXPECT_EQ(of(a).size(), 2);

    b.setAlarm(true);
    check(b);
    check(a);
    EXPECT_EQ(of(b), (QStringList{"eins:Alarm aktiv!", "zwei:Alarm aktiv!"}));
    EXPECT_EQ(of(a).size(), 2);

    // The alarm goes and comes back: both entries fire again.
    a.setAlarm(false);
    check(a);
    a.setAlarm(true);
    check(a);
    EXPECT_EQ(of(a).size(), 4);

    // An edited entry counts as new and fires at once while the alarm lasts.
    settings.entries[1].Rearm();
    check(a);
    EXPECT_EQ(of(a).size(), 5);
    ASSERT_FALSE(of(a).empty());
    EXPECT_EQ(of(a).back(), QStringLiteral("zwei:Alarm aktiv!"));
}

// Each controller counts its own polls: polls of two controllers do not add
// up to a check.
TEST(EmailCheck, EachControllerCountsItsOwnPolls)
{
    test::TestEnvironment env;
    Controller a(QStringLiteral("vantorix3"));
    Controller b(QStringLiteral("vantorix3"));
    ASSERT_TRUE(a.connected && b.connected);
    std::vector<CQorDevice*> checked;
    model::setMailCheckHook([&checked](CQorDevice& d) { checked.push_back(&d); });

    for (int i = 0; i < 30; ++i) {
        a.device->Poll();
        b.device->Poll();
    }
    EXPECT_TRUE(checked.empty()) << "sixty polls of two controllers are not fifty-one of one";
    for (int i = 0; i < 21; ++i)
        a.device->Poll();
    EXPECT_EQ(checked, (std::vector<CQorDevice*>{a.device.get()}));
    for (int i = 0; i < 21; ++i)
        b.device->Poll();
    EXPECT_EQ(checked, (std::vector<CQorDevice*>{a.device.get(), b.device.get()}));
    model::setMailCheckHook({});
}

// A value the controller cannot give reads "---": the Halvaro edition has no
// sensor texts, and a socket block whose layout went unanswered is not read.
TEST(EmailCheck, UnknownValuesReadDashes)
{
    test::TestEnvironment env;
    Controller vazu(QStringLiteral("vazu"));
    Controller halvaro(QStringLiteral("halvaro"));
    Controller muted(QStringLiteral("vantorix3"), {QStringLiteral("--fault"), QStringLiteral("mute=20756")},
                     500);
    ASSERT_TRUE(vazu.connected && halvaro.connected && muted.connected);

    ASSERT_EQ(vazu.device->family(), model::Family::Vazu);
    ASSERT_EQ(halvaro.device->family(), model::Family::Halvaro);
    const QString vazuSensor = composed(*vazu.device, QStringLiteral("[SENSOR1]"));
    EXPECT_NE(vazuSensor, QStringLiteral("[SENSOR1]"));
    EXPECT_NE(vazuSensor, QStringLiteral("---")) << "the Vazu reads its sensor text";
    // The Halvaro reads no sensor records; give its input a kind so that only
    // the family decides.
    halvaro.device->sensors[0].sensorKind = 1;
    halvaro.sim.mark();
    EXPECT_EQ(composed(*halvaro.device, QStringLiteral("[SENSOR1]")), QStringLiteral("---"));
    for (const QString& line : halvaro.sim.traceSinceMark())
        EXPECT_FALSE(line.startsWith(QStringLiteral("R 1025"))) << line.toStdString();

    muted.sim.mark();
    EXPECT_EQ(composed(*muted.device, QStringLiteral("[SOCKETS1-8]|[SOCKETS9-16]|[ALARM]")),
              QStringLiteral("---|---|Kein Alarm"));
    for (const QString& line : muted.sim.traceSinceMark())
        EXPECT_FALSE(line.startsWith(QStringLiteral("R 10126"))) << "no traffic for an undescribed block";

    // Level circuits that went unanswered are unknown; a controller without any
    // has an empty section.
    Controller mutedLevel(QStringLiteral("vantorix3"),
                          {QStringLiteral("--fault"), QStringLiteral("mute=30070")}, 500);
    Controller noCircuits(QStringLiteral("vantorix3"), {QStringLiteral("--set"), QStringLiteral("30070=0")});
    ASSERT_TRUE(mutedLevel.connected && noCircuits.connected);
    EXPECT_EQ(composed(*mutedLevel.device, QStringLiteral("[LEVEL]")), QStringLiteral("\n---\n"));
    EXPECT_EQ(composed(*noCircuits.device, QStringLiteral("[LEVEL]")), QStringLiteral("\n"));
}

// The sender's run: the password arrives on its standard input only; one that
// hangs is stopped after the bounded wait; one that is missing or fails is
// reported to the user with its reason.
TEST(EmailCheck, SenderFailuresAreStoppedAndShown)
{
    test::TestEnvironment env;
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt scope(prompt);
    const QString root = test::TestEnvironment::root();
    const QString data = QDir(root).filePath(QStringLiteral("data"));
    QDir().mkpath(data);

    test::MemoryPasswordStore store;
    CEmailSettings account(root, &store);
    account.server = QStringLiteral("127.0.0.1");
    account.port = 2525;
    account.senderAddress = QStringLiteral("tank@example.org");
    account.authentication = true;
    account.userName = QStringLiteral("tank");
    account.SetPassword(QStringLiteral("Riff-Geheim-77"));
    CEmail mail = alarmEntry(QStringLiteral("Becken"));

    {
        const QString args = QDir(root).filePath(QStringLiteral("args"));
        const QString input = QDir(root).filePath(QStringLiteral("stdin"));
        const QString echo =
            writeScript(QStringLiteral("echo-sender"), "printf '%s\\n' \"$@\" > '" + args.toLocal8Bit() +
                                                           "'\ncat > '" + input.toLocal8Bit() + "'\n");
        const notifications::MailResult r = notifications::CMailSender(data, echo).Send(mail, account);
        EXPECT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(readFile(input), QByteArray("Riff-Geheim-77\n"));
        EXPECT_FALSE(readFile(args).contains("Riff-Geheim-77"));
        EXPECT_TRUE(readFile(args).contains("-pass\n-\n"));
    }
    {
        const QString pidFile = QDir(root).filePath(QStringLiteral("pid"));
        const QString hang = writeScript(QStringLiteral("hung-sender"),
                                         "echo $$ > '" + pidFile.toLocal8Bit() + "'\nexec sleep 600\n");
        const notifications::MailResult r =
            notifications::CMailSender(data, hang, std::chrono::milliseconds(300)).Send(mail, account);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.contains(QStringLiteral("beendet"))) << r.error.toStdString();
        const pid_t pid = readFile(pidFile).trimmed().toInt();
        ASSERT_GT(pid, 0);
        EXPECT_NE(::kill(pid, 0), 0) << "the hung sender is gone";
    }
    {
        const QString failing = writeScript(QStringLiteral("failing-sender"),
                                            "cat > /dev/null\necho 'Anmeldung abgelehnt' >&2\nexit 3\n");
        const notifications::MailResult r = notifications::CMailSender(data, failing).Send(mail, account);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, QStringLiteral("Anmeldung abgelehnt"));
    }
    {
        const QString missing = QDir(root).filePath(QStringLiteral("no-such-sender"));
        CMailService service(data, std::make_unique<test::MemoryPasswordStore>(), missing);
        const notifications::MailResult r = service.SendEmail(mail);
        EXPECT_FALSE(r.ok);
        ASSERT_EQ(prompt.messages().size(), 1u);
        EXPECT_TRUE(prompt.messages()[0].text.contains(QStringLiteral("Becken")));
        EXPECT_TRUE(prompt.messages()[0].text.contains(missing)) << prompt.messages()[0].text.toStdString();
    }
}

// A socket of a later bank: each bank's state mask holds the bank's sockets
// (the switch-output block's per-bank count, eight on the Vantorix 3), lowest
// bit first, so bit 1 of bank 1 is socket 10, and bank 0's bits stay sockets 1 to 8.
TEST(EmailCheck, SocketStatesOfALaterBankNameTheirOwnSockets)
{
    test::TestEnvironment env;
    Controller c(QStringLiteral("vantorix3"), {QStringLiteral("--set"), QStringLiteral("10126=1"),
                                               QStringLiteral("--set"), QStringLiteral("11126=2")});
    ASSERT_TRUE(c.connected);
    EXPECT_EQ(composed(*c.device, QStringLiteral("[SOCKETS1-8]|[SOCKETS9-16]")).toStdString(),
              "1X 2- 3- 4- 5- 6- 7- 8- |9- 10X 11- 12- 13- 14- 15- 16- ");
}

// The mail helper is found beside the program, as in the build, or, as
// installed, in libexec/nerevo beside the program's bin folder; with neither
// the name beside the program stays, so that the failure names it.
TEST(EmailCheck, TheMailHelperIsFoundInTheBuildAndWhereItIsInstalled)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir dir(root.path());
    const QString bin = dir.filePath(QStringLiteral("bin"));
    const QString beside = dir.filePath(QStringLiteral("bin/vivezoreruri"));
    const QString installed = dir.filePath(QStringLiteral("libexec/nerevo/vivezoreruri"));
    const auto place = [](const QString& path) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    };
    QDir().mkpath(bin);
    EXPECT_EQ(notifications::CMailSender::defaultProgramOf(bin).toStdString(), beside.toStdString())
        << "neither";
    place(installed);
    EXPECT_EQ(notifications::CMailSender::defaultProgramOf(bin).toStdString(), installed.toStdString())
        << "installed";
    place(beside);
    EXPECT_EQ(notifications::CMailSender::defaultProgramOf(bin).toStdString(), beside.toStdString())
        << "in the build";
}
