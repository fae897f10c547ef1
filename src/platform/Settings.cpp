/*
 * Reads and writes single values, with a QSettings object made anew for each call.
 */
#include "platform/Settings.h"

namespace platform {

std::unique_ptr<QSettings> openSettings()
{
    return std::make_unique<QSettings>(QStringLiteral("Qor"), QStringLiteral("Nerevo"));
}

QVariant setting(const QString& section, const QString& key, const QVariant& defaultValue)
{
    auto s = openSettings();
    // Section "Charts" and key "a" give "Charts/a", which QSettings takes as a group and its key.
    return s->value(section + QLatin1Char('/') + key, defaultValue);
}

void setSetting(const QString& section, const QString& key, const QVariant& value)
{
    auto s = openSettings();
    s->setValue(section + QLatin1Char('/') + key, value);
}

} // namespace platform
