#pragma once

// Hands a composed e-mail to the mail sender program: the text goes into
// MyMail.txt in the data folder and arrives as that attachment, the body stays
// empty. The sender is started by its full path beside this program, without
// a shell; the password travels on its standard input, never on its command
// line. A run that does not end in time is stopped, and every failure comes
// back with its reason, for the caller to show.

#include <QString>
#include <QStringList>

#include <chrono>

class CEmail;
class CEmailSettings;

namespace notifications {

struct MailResult
{
    bool ok = false;
    QString error;
};

// The sender's arguments, in the order the sender expects them; the password
// itself is not among them ("-pass -" announces it on standard input).
[[nodiscard]] QStringList mailSenderArguments(const CEmail& email, const CEmailSettings& account,
                                              const QString& mailFile);

class CMailSender
{
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{90000};

    // `program`: the sender's full path; empty for the one beside this program.
    explicit CMailSender(QString dataFolder, QString program = {},
                         std::chrono::milliseconds timeout = kDefaultTimeout);

    // Writes the entry's composed text and runs the sender until it ends.
    MailResult Send(const CEmail& email, const CEmailSettings& account) const;

    [[nodiscard]] const QString& program() const { return m_program; }
    [[nodiscard]] QString mailFile() const;

    // The sender beside the running program, else in the installation's
    // libexec/nerevo.
    [[nodiscard]] static QString defaultProgram();
    // The same for a program in `programFolder`.
    [[nodiscard]] static QString defaultProgramOf(const QString& programFolder);

private:
    QString m_dataFolder;
    QString m_program;
    std::chrono::milliseconds m_timeout;
};

} // namespace notifications
