/*
 * Connects the controller polls with the PC's mail sender. A hook registered in the model calls
 * CheckDevice, which passes the current minute and a callback to CheckEmailNotifications; the
 * callback ends in SendEmail. The newest instance is the one current() returns.
 */
#include "settings/notifications/MailService.h"

#include "settings/notifications/EmailCheck.h"

#include "model/DeviceCalendar.h"
#include "model/DevicePoll.h"
#include "platform/Clock.h"
#include "platform/Prompt.h"

#include <QCoreApplication>

namespace {
CMailService* g_current = nullptr;
}

CMailService::CMailService(const QString& dataFolder, std::unique_ptr<notifications::IPasswordStore> store,
                           const QString& senderProgram)
    : m_store(store ? std::move(store) : std::make_unique<notifications::CKeychainPasswordStore>()),
      m_settings(std::make_unique<CEmailSettings>(dataFolder, m_store.get())),
      m_sender(dataFolder, senderProgram)
{
    g_current = this;
    model::setMailCheckHook([this](CQorDevice& device) { CheckDevice(device); });
}

CMailService::~CMailService()
{
    // The hook captures this object, so it goes first; no poll can then reach a service that is
    // being taken down.
    model::setMailCheckHook({});
    // A service created later has replaced the pointer and stays current.
    if (g_current == this)
        g_current = nullptr;
    // The settings hold a plain pointer to the password store, so they must go while m_store is
    // still alive.
    m_settings.reset();
}

CMailService* CMailService::current()
{
    return g_current;
}

notifications::MailResult CMailService::SendEmail(const CEmail& composed)
{
    notifications::MailResult result = m_sender.Send(composed, *m_settings);
    if (!result.ok) {
        platform::tell(
            0,
            QCoreApplication::translate("CMailService", "Die E-Mail \"%1\" konnte nicht gesendet werden:\n%2")
                .arg(composed.subject, result.error),
            platform::Icon::Error);
    }
    return result;
}

void CMailService::CheckDevice(CQorDevice& device)
{
    const int minute = static_cast<int>(model::TimeToMinuteOfDay(platform::clock().localNow()));
    CheckEmailNotifications(device, *m_settings, minute, [this](const CEmail& e) { return SendEmail(e); });
}
