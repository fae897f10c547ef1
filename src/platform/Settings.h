#pragma once

// The program's settings: QSettings("Qor", "Nerevo"), kept in
// $XDG_CONFIG_HOME/Qor/Nerevo.conf with one group per section ("Settings",
// "Dimmcurves", "Charts", "Tip"). Keys are case-sensitive: every key has one
// spelling.

#include <QSettings>
#include <QVariant>

#include <memory>

namespace platform {

[[nodiscard]] std::unique_ptr<QSettings> openSettings();

[[nodiscard]] QVariant setting(const QString& section, const QString& key, const QVariant& defaultValue = {});
void setSetting(const QString& section, const QString& key, const QVariant& value);

} // namespace platform
