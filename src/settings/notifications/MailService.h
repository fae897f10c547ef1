#pragma once

// The PC's e-mail notifications while the program runs: the settings with
// their file and password, the sender, and the check that the controller polls
// run. The program makes one at start-up, after its settings are read, and
// destroys it at exit, which saves the settings. The e-mail page reaches it
// through current().

#include "settings/notifications/EmailSettings.h"
#include "settings/notifications/MailSender.h"
#include "settings/notifications/PasswordStore.h"

#include <memory>

class CQorDevice;

class CMailService
{
public:
    // `store` null: the desktop's secret service. `senderProgram` empty: the
    // sender beside this program.
    explicit CMailService(const QString& dataFolder,
                          std::unique_ptr<notifications::IPasswordStore> store = {},
                          const QString& senderProgram = {});
    // Saves the settings and stops the controllers' checks.
    ~CMailService();
    CMailService(const CMailService&) = delete;
    CMailService& operator=(const CMailService&) = delete;

    [[nodiscard]] static CMailService* current();

    [[nodiscard]] CEmailSettings& settings() { return *m_settings; }
    [[nodiscard]] const notifications::CMailSender& sender() const { return m_sender; }

    // Sends an entry whose text is composed; a failure is shown to the user,
    // and also returned.
    notifications::MailResult SendEmail(const CEmail& composed);

    // The check of one controller at the PC's current time.
    void CheckDevice(CQorDevice& device);

private:
    std::unique_ptr<notifications::IPasswordStore> m_store;
    std::unique_ptr<CEmailSettings> m_settings;
    notifications::CMailSender m_sender;
};
