// The alarm mail from end to end: a simulated Vantorix 3 raises its alarm, the
// poll's check composes the mail and the sender program delivers it over
// STARTTLS with a verified certificate and a login to a mail server on loopback.
#include "settings/MemoryPasswordStore.h"
#include "support/ChildProcess.h"
#include "support/Simulator.h"
#include "support/TestEnvironment.h"

#include "settings/notifications/EmailText.h"
#include "settings/notifications/MailService.h"

#include "model/Vantorix.h"
#include "platform/Prompt.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <map>

namespace {

// Given to both the server and the mail settings; the test later searches the sender's arguments
// and the data folder for the password.
constexpr auto kUser = "tank";
constexpr auto kPassword = "Riff-Geheim-77";

// A Python mail server in a child process, with a fresh self-signed certificate. It announces its
// port on standard output, and received() reads the mails from JSON files in its folder.
class MailServer
{
public:
    explicit MailServer(const QString& folder) : m_folder(folder)
    {
        QDir(folder).mkpath(QStringLiteral("mails"));
        cert = QDir(folder).filePath(QStringLiteral("cert.pem"));
        const QString key = QDir(folder).filePath(QStringLiteral("key.pem"));
        test::ChildProcess openssl;
        openssl.start(QStringLiteral("/usr/bin/openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                       "/CN=localhost", "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost", "-keyout",
                       key, "-out", cert});
        openssl.waitForFinished(60000);
        m_process.start(QStringLiteral("/usr/bin/python3"),
                        {QDir(test::TestEnvironment::sourceDir())
                             .filePath(QStringLiteral("tests/settings/smtp-server.py")),
                         cert, key, mails(), QString::fromLatin1(kUser), QString::fromLatin1(kPassword)});
        // The line may come in pieces.
        while (!m_process.canReadLine() && m_process.waitForReadyRead(30000)) {
        }
        if (m_process.canReadLine()) {
            // Expects a line such as "ready 40123"; any other leaves port at 0, the sign of a
            // failed start.
            const QList<QByteArray> line = m_process.readLine().trimmed().split(' ');
            if (line.size() == 2 && line[0] == "ready")
                port = line[1].toUShort();
        }
        if (port == 0)
            failure = QString::fromLocal8Bit(m_process.readAllStandardError());
    }
    ~MailServer() { stop(); }
    // Called by the test to take the server away, and again by the destructor.
    void stop()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    QString mails() const { return QDir(m_folder).filePath(QStringLiteral("mails")); }
    QList<QJsonObject> received() const
    {
        QList<QJsonObject> out;
        // Reads the folder anew on each call, in order of file name, so the result holds the mails
        // stored so far.
        for (const QString& name :
             QDir(mails()).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
            QFile f(QDir(mails()).filePath(name));
            f.open(QIODevice::ReadOnly);
            out.append(QJsonDocument::fromJson(f.readAll()).object());
        }
        return out;
    }
    QString cert;
    std::uint16_t port = 0;
    QString failure; // what the server said when it did not start

private:
    QString m_folder;
    test::ChildProcess m_process;
};

} // namespace

TEST(AlarmMail, OneMailWhenTheAlarmComesOnAndFailuresAreShown)
{
    test::TestEnvironment env;
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt scope(prompt);
    MailServer server(test::TestEnvironment::root());
    ASSERT_NE(server.port, 0) << "the mail server did not start: " << server.failure.toStdString();
    // The certificate is its own issuer, so verification can succeed only if the sending side
    // trusts it; the path is set before the first mail goes out.
    qputenv("NEREVO_MAIL_CA_FILE", server.cert.toLocal8Bit());

    test::Simulator sim(QStringLiteral("vantorix3"));
    ASSERT_TRUE(sim.ready()) << sim.error().toStdString();
    auto device = std::make_unique<CVantorix>();
    devlink::CConnection connection = sim.tcpConnection();
    connection.device = device.get();
    ASSERT_TRUE(device->Connect(&connection));

    const QString data = QDir(test::TestEnvironment::root()).filePath(QStringLiteral("data"));
    QDir().mkpath(data);
    {
        // The enclosing block ends the service before the data folder is searched, so files
        // written until its end are covered too.
        CMailService service(data, std::make_unique<test::MemoryPasswordStore>(),
                             test::TestEnvironment::program(QStringLiteral("vivezoreruri")));
        // A reference into the service: the changes below are what the polls and SendEmail work
        // with.
        CEmailSettings& s = service.settings();
        s.server = QStringLiteral("127.0.0.1");
        s.port = server.port;
        s.senderAddress = QStringLiteral("tank@example.org");
        s.authentication = true;
        s.userName = QString::fromLatin1(kUser);
        s.SetPassword(QString::fromLatin1(kPassword));
        CEmail alarm;
        alarm.condition = static_cast<std::int32_t>(notifications::SendCondition::OnAlarmOnce);
        alarm.ParseRecipients(QStringLiteral("owner@example.org"));
        alarm.subject = QStringLiteral("Becken Süd");
        alarm.text = QStringLiteral("Zustand: [ALARM]\n");
        s.entries.push_back(alarm);

        auto polls = [&device](int n) {
            for (int i = 0; i < n; ++i)
                device->Poll();
        };
        // Checks fall on calls 51, 102 and 153. The alarm is raised after call 51, so calls 52 to
        // 101 must send nothing and call 102 sends the mail.
        polls(51); // the first check: no alarm
        EXPECT_TRUE(server.received().isEmpty());
        ASSERT_EQ(device->write(model::Parameter::device(10090), 1), devlink::BusCode::Ok);
        polls(50);
        EXPECT_TRUE(server.received().isEmpty()) << "the 50th call does not check";
        polls(1);
        const QList<QJsonObject> mails = server.received();
        ASSERT_EQ(mails.size(), 1) << prompt.messages().size();
        EXPECT_TRUE(mails[0][QStringLiteral("authenticated")].toBool());
        EXPECT_EQ(mails[0][QStringLiteral("subject")].toString(), QStringLiteral("Becken Süd"));
        EXPECT_EQ(mails[0][QStringLiteral("to")].toArray().at(0).toString(),
                  QStringLiteral("owner@example.org"));
        // The text travels as an attachment, with [ALARM] replaced by the state; the replacement
        // must not reach the stored entry.
        const QJsonArray attachments = mails[0][QStringLiteral("attachments")].toArray();
        ASSERT_EQ(attachments.size(), 1);
        EXPECT_EQ(attachments[0][QStringLiteral("name")].toString(), QStringLiteral("MyMail.txt"));
        EXPECT_TRUE(
            attachments[0][QStringLiteral("text")].toString().contains(QStringLiteral("Alarm aktiv!")));
        EXPECT_EQ(s.entries[0].text, QStringLiteral("Zustand: [ALARM]\n")) << "the list keeps the template";

        // Call 153 checks again with the alarm still on: no second mail may come, and no error may
        // have been shown so far.
        polls(51);
        EXPECT_EQ(server.received().size(), 1) << "once while the alarm lasts";
        EXPECT_TRUE(prompt.messages().empty());

        // With the server gone the user sees why.
        server.stop();
        // The copy goes straight to SendEmail, past the polling and its once-only condition. The
        // failure must reach both the result and a single prompt naming the mail's subject.
        CEmail test = s.entries[0];
        const notifications::MailResult result = service.SendEmail(test);
        EXPECT_FALSE(result.ok);
        ASSERT_EQ(prompt.messages().size(), 1u);
        EXPECT_TRUE(prompt.messages()[0].text.contains(QStringLiteral("Becken Süd")));
        EXPECT_FALSE(result.error.isEmpty());
        // A process's command line can be read from outside it, so the password must not be among
        // the sender's arguments.
        EXPECT_FALSE(notifications::mailSenderArguments(test, s, QString()).join(' ').contains(kPassword));
    }
    // The password is in no file of the data folder.
    for (const QString& name : QDir(data).entryList(QDir::Files)) {
        QFile f(QDir(data).filePath(name));
        f.open(QIODevice::ReadOnly);
        EXPECT_FALSE(f.readAll().contains(kPassword)) << name.toStdString();
    }
    device->Disconnect();
}

TEST(AlarmMail, ComposedTexts)
{
    // Twelve sockets, numbers 1 and 5 on. The second argument is the first index of a group of
    // eight; numbers past the end of the vector, 13 to 16, show as off.
    std::vector<bool> on(12, false);
    on[0] = on[4] = true;
    EXPECT_EQ(notifications::socketGroupText(on, 0), QStringLiteral("1X 2- 3- 4- 5X 6- 7- 8- "));
    EXPECT_EQ(notifications::socketGroupText(on, 8), QStringLiteral("9- 10- 11- 12- 13- 14- 15- 16- "));
    // Bit 0x80 is the alarm, 0x40 filling and 0x20 draining: 0xA0 = 0x80 + 0x20 gives alarm and
    // draining, and without 0x80 the line says Ok.
    EXPECT_EQ(notifications::levelLine(1, 0xA0), QStringLiteral("Regelkreis 1: Alarm, Ablassen\n"));
    EXPECT_EQ(notifications::levelLine(1, 0x60), QStringLiteral("Regelkreis 1: Ok, Füllen, Ablassen\n"));
    EXPECT_EQ(notifications::levelLine(2, 0x40), QStringLiteral("Regelkreis 2: Ok, Füllen\n"));
}
