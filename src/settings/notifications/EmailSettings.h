#pragma once

// The PC's e-mail notifications: the list of entries and the sender's mail
// account, kept in EmailSettings.dat in the data folder.
//
// One object lives from start-up to exit: it loads the file when it is made and
// saves it when it is destroyed; the e-mail page and the controller polls
// change it in place meanwhile. The file is written for its owner only. The
// account's password is not in it: the desktop's secret service keeps it and
// the file holds a marker in its place. Without a secret service the password
// is kept for this run only, and the user is told.

#include "settings/notifications/Email.h"

#include "platform/SafeFile.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace notifications {
class IPasswordStore;
}

using CEmailArray = std::vector<CEmail>;

class CEmailSettings
{
public:
    static constexpr std::uint16_t kDefaultPort = 25;

    // Loads the file of the data folder; `store` keeps the password (may be null:
    // then the password lives for the run only).
    CEmailSettings(const QString& dataFolder, notifications::IPasswordStore* store);
    // Saves; a failure is reported to the user.
    ~CEmailSettings();
    CEmailSettings(const CEmailSettings&) = delete;
    CEmailSettings& operator=(const CEmailSettings&) = delete;

    // False when there was no file or it ended or was damaged; what was read
    // before the damage stays.
    bool Load();
    platform::FileResult Save();

    [[nodiscard]] const QString& password() const { return m_password; }
    // Takes a new password and hands it to the secret service at once; when
    // that fails the user is told that it is kept for this run only. An empty
    // password removes the stored one.
    void SetPassword(const QString& password);
    // True while the password could not be given to the secret service.
    [[nodiscard]] bool passwordKeptForRunOnly() const { return !m_password.isEmpty() && !m_passwordStored; }

    [[nodiscard]] const QString& filePath() const { return m_filePath; }

    CEmailArray entries;
    QString server;
    QString senderAddress;
    QString senderName;
    QString userName;
    bool authentication = false;
    std::uint16_t port = kDefaultPort;

    // What the file's password slot holds when the secret service keeps it.
    static const QString& passwordMarker();

private:
    void loadPassword(const QString& slot);
    bool storePassword();
    void forgetPassword();
    [[nodiscard]] QString keychainKey() const;
    void tellRunOnly(const QString& why);

    notifications::IPasswordStore* m_store;
    QString m_filePath;
    QString m_password;
    bool m_passwordStored = false;
    // The secret service holds a password that could not be read in this run:
    // the file keeps its marker until the user enters or empties the password.
    bool m_keepMarker = false;
    bool m_toldRunOnly = false;
    bool m_loadFailed = false; // the file exists but did not load: set aside before replacing it
};
