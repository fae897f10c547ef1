/*
 * Writes, reads and deletes secrets through QtKeychain and makes its asynchronous jobs look like
 * plain calls. Each method prepares a job on its own stack and leaves starting, waiting and error
 * reporting to runJob.
 */
#include "settings/notifications/PasswordStore.h"

#include "platform/Wait.h"

#include <QCoreApplication>
#include <qt6keychain/keychain.h>

namespace notifications {
namespace {

// A secret service that does not answer within this time counts as absent.
constexpr platform::Millis kJobTimeout{20000};

// True means the job finished without error, or found no entry while `missingIsFine` is set;
// otherwise `error` holds the reason.
bool runJob(QKeychain::Job& job, QString& error, bool missingIsFine = false)
{
    bool done = false;
    QObject::connect(&job, &QKeychain::Job::finished, &job, [&done] { done = true; });
    // The jobs are locals of the calling methods. With auto-delete on, QtKeychain would delete an
    // object that lives on the stack.
    job.setAutoDelete(false);
    job.start();
    if (!platform::waitUntil([&done] { return done; }, kJobTimeout)) {
        error = QCoreApplication::translate("CKeychainPasswordStore",
                                            "Der Passwortspeicher des Systems antwortet nicht.");
        return false;
    }
    if (job.error() == QKeychain::EntryNotFound && missingIsFine)
        return true;
    if (job.error() != QKeychain::NoError) {
        error = job.errorString();
        return false;
    }
    return true;
}

} // namespace

CKeychainPasswordStore::CKeychainPasswordStore(QString service) : m_service(std::move(service)) {}

bool CKeychainPasswordStore::write(const QString& key, const QString& secret, QString& error)
{
    QKeychain::WritePasswordJob job(m_service);
    // Never a plain file in place of the secret service.
    job.setInsecureFallback(false);
    job.setKey(key);
    job.setTextData(secret);
    return runJob(job, error);
}

std::optional<QString> CKeychainPasswordStore::read(const QString& key, QString& error)
{
    QKeychain::ReadPasswordJob job(m_service);
    job.setInsecureFallback(false);
    job.setKey(key);
    // A missing entry is a failure here and gives nullopt, whereas a stored empty secret comes
    // back as an empty string.
    if (!runJob(job, error))
        return std::nullopt;
    return job.textData();
}

bool CKeychainPasswordStore::remove(const QString& key, QString& error)
{
    QKeychain::DeletePasswordJob job(m_service);
    job.setInsecureFallback(false);
    job.setKey(key);
    return runJob(job, error, true);
}

} // namespace notifications
