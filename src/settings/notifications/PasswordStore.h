#pragma once

// Where the mail account's password rests: the desktop's secret service,
// reached through QtKeychain. The settings file holds only a marker in its
// place. Tests hand in a store of their own.

#include <QString>

#include <optional>

namespace notifications {

class IPasswordStore
{
public:
    virtual ~IPasswordStore() = default;
    // False, with the reason, when the secret could not be kept.
    virtual bool write(const QString& key, const QString& secret, QString& error) = 0;
    // The secret, or nothing (with the reason) when there is none or no store.
    virtual std::optional<QString> read(const QString& key, QString& error) = 0;
    // Forgets the secret; true also when there was none.
    virtual bool remove(const QString& key, QString& error) = 0;
};

// The desktop's secret service. Its jobs run asynchronously; each call waits
// for its job through the program's one wait, so windows keep painting.
class CKeychainPasswordStore final : public IPasswordStore
{
public:
    explicit CKeychainPasswordStore(QString service = QStringLiteral("Nerevo"));
    bool write(const QString& key, const QString& secret, QString& error) override;
    std::optional<QString> read(const QString& key, QString& error) override;
    bool remove(const QString& key, QString& error) override;

private:
    QString m_service;
};

} // namespace notifications
