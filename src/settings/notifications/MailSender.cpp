/*
 * Writes the mail text to an attachment file, runs an external command-line mailer on it and turns
 * the way that process ends into a MailResult. Send goes through fixed steps: file, program check,
 * start, password on standard input, wait, exit evaluation. The first step that fails returns at
 * once with a translated reason. The object keeps only its paths and its timeout, so nothing
 * carries over from one Send to the next except the attachment file on disk.
 */
#include "settings/notifications/MailSender.h"

#include "settings/notifications/Email.h"
#include "settings/notifications/EmailSettings.h"

#include "platform/Folders.h"
#include "platform/SafeFile.h"
#include "platform/Wait.h"
#include "platform/Windows1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace notifications {
namespace {

// Supplies tr() in the context "CMailSender", since that class is no QObject and has no tr() of
// its own.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(CMailSender)
};

// How long a stopped sender may take to go.
constexpr platform::Millis kStopGrace{5000};

} // namespace

QStringList mailSenderArguments(const CEmail& email, const CEmailSettings& account, const QString& mailFile)
{
    // Each option and each value is its own list element, so blanks or quotes in a subject need no
    // quoting. The empty QString() after "-M" is the empty body and must stay, or "-attach" would
    // slide into its place.
    QStringList args = {QStringLiteral("-v"),
                        QStringLiteral("-starttls"),
                        QStringLiteral("+cc"),
                        QStringLiteral("+bc"),
                        QStringLiteral("-q"),
                        QStringLiteral("-f"),
                        account.senderAddress,
                        QStringLiteral("-smtp"),
                        account.server,
                        QStringLiteral("-port"),
                        QString::number(account.port),
                        QStringLiteral("-t"),
                        email.JoinRecipients(),
                        QStringLiteral("-sub"),
                        email.subject,
                        QStringLiteral("-M"),
                        QString(),
                        QStringLiteral("-attach"),
                        mailFile};
    // This condition must match the one in Send that writes the password; otherwise the sender
    // would wait for a line that does not come, or get one it was not told of.
    if (account.authentication) {
        args << QStringLiteral("-auth") << QStringLiteral("-user") << account.userName
             << QStringLiteral("-pass") << QStringLiteral("-");
    }
    return args;
}

CMailSender::CMailSender(QString dataFolder, QString program, std::chrono::milliseconds timeout)
    : m_dataFolder(std::move(dataFolder)),
      m_program(program.isEmpty() ? defaultProgram() : std::move(program)), m_timeout(timeout)
{}

QString CMailSender::defaultProgram()
{
    return defaultProgramOf(platform::programFolder());
}

QString CMailSender::defaultProgramOf(const QString& programFolder)
{
    // Beside the program in the build, in the installation's libexec/nerevo,
    // which holds programs that only Nerevo starts.
    const QDir program(programFolder);
    const QString beside = program.filePath(QStringLiteral("vivezoreruri"));
    const QString installed =
        QDir::cleanPath(program.filePath(QStringLiteral("../libexec/nerevo/vivezoreruri")));
    // The installed copy wins only if the one beside is not executable. With neither present the
    // path beside is returned, and Send names it in its error. For a program folder /opt/n/bin the
    // second candidate is /opt/n/libexec/nerevo/vivezoreruri.
    if (!QFileInfo(beside).isExecutable() && QFileInfo(installed).isExecutable())
        return installed;
    return beside;
}

QString CMailSender::mailFile() const
{
    return QDir(m_dataFolder).filePath(QStringLiteral("MyMail.txt"));
}

MailResult CMailSender::Send(const CEmail& email, const CEmailSettings& account) const
{
    const QString path = mailFile();
    QString text = email.text;
    // Line ends are first reduced to "\n", then widened, because widening directly would turn an
    // existing "\r\n" into "\r\r\n". "a\r\nb\nc" becomes "a\nb\nc", then "a\r\nb\r\nc".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const platform::FileResult written =
        platform::replaceFile(path, platform::toWindows1252(text), platform::FileAccess::OwnerOnly);
    if (!written)
        return {false, Texts::tr("Die E-Mail-Datei konnte nicht geschrieben werden: %1").arg(written.error)};
    if (!QFileInfo(m_program).isExecutable())
        return {false, Texts::tr("Das Mail-Programm %1 wurde nicht gefunden.").arg(m_program)};

    QProcess sender;
    sender.setProgram(m_program);
    sender.setArguments(mailSenderArguments(email, account, path));
    sender.setProcessChannelMode(QProcess::SeparateChannels);
    sender.start(QIODevice::ReadWrite);
    // A program that cannot be started goes from Starting to NotRunning, so leaving Starting is
    // not enough; the state must also be Running.
    if (!platform::waitUntil([&sender] { return sender.state() != QProcess::Starting; }, m_timeout) ||
        sender.state() != QProcess::Running) {
        return {false,
                Texts::tr("Das Mail-Programm konnte nicht gestartet werden: %1").arg(sender.errorString())};
    }
    if (account.authentication)
        sender.write(account.password().toUtf8() + '\n');
    // Closing takes effect once the pending bytes are written, so the password line still goes out
    // before the sender sees the end of its input.
    sender.closeWriteChannel();

    // The timeout counts anew here. With the default, start and run may take 90 s each, and a
    // stopped sender another 5 s.
    const bool ended =
        platform::waitUntil([&sender] { return sender.state() == QProcess::NotRunning; }, m_timeout);
    if (!ended) {
        sender.kill();
        platform::waitUntil([&sender] { return sender.state() == QProcess::NotRunning; }, kStopGrace);
        return {false, Texts::tr("Das Mail-Programm hat nicht rechtzeitig geantwortet und wurde beendet.")};
    }
    const QString said = QString::fromUtf8(sender.readAllStandardError()).trimmed();
    // Tested before the exit code, which QProcess defines only after a normal exit.
    if (sender.exitStatus() != QProcess::NormalExit)
        return {false, Texts::tr("Das Mail-Programm ist abgestürzt.")};
    if (sender.exitCode() != 0) {
        return {false, said.isEmpty()
                           ? Texts::tr("Das Mail-Programm meldet Fehler %1.").arg(sender.exitCode())
                           : said};
    }
    return {true, {}};
}

} // namespace notifications
