#pragma once

// A secret service in memory for the mail account's password, or one that is
// not there (`available` false) or cannot be read (`readable` false).

#include "settings/notifications/PasswordStore.h"

#include <map>

namespace test {

class MemoryPasswordStore final : public notifications::IPasswordStore
{
public:
    bool available = true;
    bool readable = true;
    std::map<QString, QString> secrets;

    bool write(const QString& key, const QString& secret, QString& error) override
    {
        if (!available) {
            error = QStringLiteral("no secret service");
            return false;
        }
        secrets[key] = secret;
        return true;
    }
    std::optional<QString> read(const QString& key, QString& error) override
    {
        if (!available || !readable || !secrets.contains(key)) {
            error = QStringLiteral("no secret service");
            return std::nullopt;
        }
        return secrets[key];
    }
    bool remove(const QString& key, QString& error) override
    {
        if (!available) {
            error = QStringLiteral("no secret service");
            return false;
        }
        secrets.erase(key);
        return true;
    }
};

} // namespace test
