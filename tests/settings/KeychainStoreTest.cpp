// The mail account's password in the desktop's secret service: a keyring
// daemon on a session bus of its own, reached through the real store.

#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"

#include "settings/notifications/EmailSettings.h"
#include "settings/notifications/PasswordStore.h"

#include "platform/Prompt.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// A session bus with an unlocked keyring. It lasts as long as the program: the
// secret-service library ends a program whose session bus goes away, so the
// session is never closed from inside; it ends when the program's end closes
// the shell's input.
class KeyringSession
{
public:
    explicit KeyringSession(const QString& home)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_DATA_HOME"), QDir(home).filePath(QStringLiteral("data")));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        // The daemon creates the login keyring with this password and unlocks it;
        // the shell then holds the session open until its input closes.
        m_process.start(QStringLiteral("dbus-run-session"),
                        {QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                         QStringLiteral("printf tank | gnome-keyring-daemon --unlock --components=secrets "
                                        ">/dev/null && echo \"$DBUS_SESSION_BUS_ADDRESS\" && exec cat")});
        if (!m_process.waitForStarted(10000))
            return;
        while (!m_process.canReadLine() && m_process.state() == QProcess::Running)
            m_process.waitForReadyRead(10000);
        address = QString::fromUtf8(m_process.readLine()).trimmed();
        if (!address.isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    }
    KeyringSession(const KeyringSession&) = delete;
    KeyringSession& operator=(const KeyringSession&) = delete;

    QString address;

private:
    test::ChildProcess m_process;
};

TEST(KeychainStore, KeepsReadsBackAndRemovesThePasswordInTheSecretService)
{
    test::TestEnvironment env;
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt scope(prompt);
    const QString home = QDir(test::TestEnvironment::root()).filePath(QStringLiteral("home"));
    const QString data = QDir(test::TestEnvironment::root()).filePath(QStringLiteral("data"));
    QDir().mkpath(home);
    QDir().mkpath(data);
    static const KeyringSession* session = new KeyringSession(home);
    ASSERT_FALSE(session->address.isEmpty()) << "no session bus with a keyring";

    {
        notifications::CKeychainPasswordStore store;
        CEmailSettings settings(data, &store);
        settings.SetPassword(QStringLiteral("Riff-Geheim-77"));
        EXPECT_FALSE(settings.passwordKeptForRunOnly());
    }
    QFile file(QDir(data).filePath(QStringLiteral("EmailSettings.dat")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains(QStringLiteral("Riff-Geheim-77").toUtf8().constData()));
    file.close();

    // A new store, as at the next start.
    {
        notifications::CKeychainPasswordStore store;
        CEmailSettings settings(data, &store);
        EXPECT_EQ(settings.password(), QStringLiteral("Riff-Geheim-77"));
        settings.SetPassword(QString());
    }
    notifications::CKeychainPasswordStore store;
    QString why;
    EXPECT_FALSE(
        store
            .read(QStringLiteral("mail account ") + QDir(data).filePath(QStringLiteral("EmailSettings.dat")),
                  why)
            .has_value());
    EXPECT_TRUE(store.remove(QStringLiteral("no such entry"), why)) << why.toStdString();
    EXPECT_TRUE(prompt.messages().empty());
}

} // namespace
