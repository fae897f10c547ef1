/*
 * Reads and writes the mail account file and keeps the password apart from it in a key store. The
 * constructor calls Load, which hands the password slot to loadPassword; the destructor calls
 * Save, which first tries storePassword and then writes the fields in the order in which Load
 * reads them. Flags tie the two halves together: m_passwordStored and m_keepMarker decide whether
 * the slot gets the marker or stays empty, and m_loadFailed makes Save move an unreadable file
 * aside before writing a new one.
 */
#include "settings/notifications/EmailSettings.h"

#include "settings/notifications/PasswordStore.h"

#include "platform/Archive.h"
#include "platform/Prompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(CEmailSettings)
};

} // namespace

const QString& CEmailSettings::passwordMarker()
{
    // No typed password holds a control character, so the marker cannot be one.
    static const QString marker = QStringLiteral("\x01secret-service");
    return marker;
}

CEmailSettings::CEmailSettings(const QString& dataFolder, notifications::IPasswordStore* store)
    : m_store(store), m_filePath(QDir(dataFolder).filePath(QStringLiteral("EmailSettings.dat")))
{
    // The result is dropped on purpose of the flags: without a readable file the members keep
    // their defaults, and m_loadFailed remembers the damage for Save.
    Load();
}

CEmailSettings::~CEmailSettings()
{
    const platform::FileResult saved = Save();
    if (!saved)
        platform::tell(
            0, Texts::tr("Die E-Mail-Einstellungen konnten nicht gespeichert werden:\n%1").arg(saved.error),
            platform::Icon::Error);
}

bool CEmailSettings::Load()
{
    const platform::FileContent file = platform::readWholeFile(m_filePath);
    // A missing file is no failure: m_loadFailed stays false, so Save has nothing to set aside.
    if (!file.exists)
        return false;
    if (!file.ok) {
        m_loadFailed = true;
        return false;
    }
    platform::ArchiveReader in(file.bytes);
    entries.clear();
    const std::uint16_t count = in.readU16();
    for (std::uint16_t i = 0; i < count && !in.failed(); ++i) {
        CEmail entry;
        if (!entry.Serialize(in))
            break;
        entries.push_back(std::move(entry));
    }
    if (in.failed()) {
        m_loadFailed = true;
        return false;
    }
    // Each account field read before a cut stays; the rest keep their values.
    const auto take = [&in](auto& field, auto value) {
        // The value has been read before this check runs, so a read that hits the end leaves its
        // field untouched, and the && chain below then skips the remaining reads.
        if (!in.failed())
            field = value;
        return !in.failed();
    };
    if (!take(server, in.readString())) {
        m_loadFailed = true;
        return false;
    }
    const QString slot = in.readString();
    if (in.failed()) {
        m_loadFailed = true;
        return false;
    }
    // Reached only with a slot read in full; a cut string would differ from the marker and be
    // taken for a plain password.
    loadPassword(slot);
    const bool complete = take(senderAddress, in.readString()) && take(senderName, in.readString()) &&
                          take(userName, in.readString()) && take(authentication, in.readU8() != 0) &&
                          take(port, in.readU16());
    if (!complete) {
        m_loadFailed = true;
        return false;
    }
    return true;
}

void CEmailSettings::loadPassword(const QString& slot)
{
    m_passwordStored = false;
    m_keepMarker = false;
    if (slot != passwordMarker()) {
        // An older file with the password in its slot: used now, moved to the
        // secret service at the next save.
        m_password = slot;
        return;
    }
    QString why;
    std::optional<QString> secret = m_store ? m_store->read(keychainKey(), why) : std::nullopt;
    if (!secret) {
        // The secret may well still be there (a locked keyring, a service not
        // yet started): it stays, and is read again at the next start.
        m_password.clear();
        m_keepMarker = true;
        platform::tell(
            0,
            Texts::tr("Das Passwort des E-Mail-Kontos konnte nicht vom Schlüsselbund gelesen werden. "
                      "Es bleibt dort gespeichert und wird beim nächsten Start wieder gelesen. "
                      "Bis dahin werden E-Mails ohne Passwort gesendet, oder Sie geben es in den "
                      "E-Mail-Einstellungen neu ein.\n%1")
                .arg(why),
            platform::Icon::Warning);
        return;
    }
    m_password = *secret;
    m_passwordStored = true;
}

void CEmailSettings::SetPassword(const QString& password)
{
    // An unchanged password that is not stored yet goes on, so entering it again retries the
    // store.
    if (password == m_password && (m_passwordStored || password.isEmpty()))
        return;
    const bool hadSecret = m_passwordStored || m_keepMarker;
    m_password = password;
    // Both flags fall before the new attempt: until storePassword succeeds, a marker in the file
    // would stand for the previous secret.
    m_passwordStored = false;
    m_keepMarker = false;
    if (password.isEmpty()) {
        if (hadSecret)
            forgetPassword();
        return;
    }
    storePassword();
}

void CEmailSettings::forgetPassword()
{
    QString why = Texts::tr("Es ist kein Schlüsselbund vorhanden.");
    if (m_store != nullptr && m_store->remove(keychainKey(), why))
        return;
    platform::tell(
        0,
        Texts::tr(
            "Das alte Passwort des E-Mail-Kontos konnte nicht aus dem Schlüsselbund entfernt werden.\n%1")
            .arg(why),
        platform::Icon::Warning);
}

bool CEmailSettings::storePassword()
{
    // Makes the call repeatable: Save runs it each time, but only a password that is present and
    // not yet stored is written, such as one taken from an older file.
    if (m_password.isEmpty() || m_passwordStored)
        return true;
    QString why = Texts::tr("Es ist kein Schlüsselbund vorhanden.");
    if (m_store != nullptr && m_store->write(keychainKey(), m_password, why)) {
        m_passwordStored = true;
        return true;
    }
    tellRunOnly(why);
    return false;
}

void CEmailSettings::tellRunOnly(const QString& why)
{
    // SetPassword and Save can both run into the same failure; the user hears of it once per
    // object.
    if (m_toldRunOnly)
        return;
    m_toldRunOnly = true;
    platform::tell(
        0,
        Texts::tr("Das Passwort des E-Mail-Kontos kann nicht sicher gespeichert werden und gilt nur bis "
                  "zum Ende dieser Sitzung.\n%1")
            .arg(why),
        platform::Icon::Warning);
}

QString CEmailSettings::keychainKey() const
{
    // The absolute path keeps the passwords of two data folders apart. A folder that is moved
    // looks under a new key.
    return QStringLiteral("mail account ") + QFileInfo(m_filePath).absoluteFilePath();
}

platform::FileResult CEmailSettings::Save()
{
    // Has to come before the slot is written, because it may set m_passwordStored.
    storePassword();
    platform::ArchiveWriter out;
    // Count and loop share one cap. With 70000 entries both stop at 65535; a bare cast would give
    // 4464, and Load would then look for the server name in the middle of the entries.
    out.writeU16(static_cast<std::uint16_t>(std::min<std::size_t>(entries.size(), 0xFFFF)));
    for (std::size_t i = 0; i < entries.size() && i < 0xFFFF; ++i)
        entries[i].Serialize(out);
    out.writeString(server);
    // A password that could not be stored leaves an empty slot; its plain text does not reach the
    // file.
    out.writeString(m_passwordStored || m_keepMarker ? passwordMarker() : QString());
    out.writeString(senderAddress);
    out.writeString(senderName);
    out.writeString(userName);
    out.writeU8(authentication ? 1 : 0);
    out.writeU16(port);
    if (m_loadFailed) {
        // If the old file cannot be moved, the save ends here and leaves it in place. After a
        // successful move the flag is cleared, so a later save does not set aside the good file.
        platform::FileResult aside = platform::setAside(m_filePath);
        if (!aside)
            return aside;
        m_loadFailed = false;
    }
    return platform::replaceFile(m_filePath, out.data(), platform::FileAccess::OwnerOnly);
}
