#include "shell/AppSettings.h"

#include "model/ChannelColour.h"

#include "platform/Settings.h"

namespace {

const QString kSettings = QStringLiteral("Settings");

int readInt(const QString& section, const QString& key, int fallback)
{
    bool ok = false;
    const int v = platform::setting(section, key, fallback).toInt(&ok);
    return ok ? v : fallback;
}

// Colour i is kept as two 16-bit halves, named "<letter> <i>0" and "<letter> <i>1".
QString halfName(QChar letter, int index, int half)
{
    return QStringLiteral("%1 %2%3").arg(letter).arg(index).arg(half);
}

template <std::size_t N>
void readColours(const QString& section, QChar letter, std::array<std::uint32_t, N>& colours)
{
    for (std::size_t i = 0; i < N; ++i) {
        const auto low =
            static_cast<std::uint32_t>(readInt(section, halfName(letter, int(i), 0), 0)) & 0xFFFF;
        const auto high =
            static_cast<std::uint32_t>(readInt(section, halfName(letter, int(i), 1), 0)) & 0xFFFF;
        colours[i] = low | (high << 16);
    }
}

template <std::size_t N>
void writeColours(const QString& section, QChar letter, const std::array<std::uint32_t, N>& colours)
{
    for (std::size_t i = 0; i < N; ++i) {
        platform::setSetting(section, halfName(letter, int(i), 0), colours[i] & 0xFFFF);
        platform::setSetting(section, halfName(letter, int(i), 1), (colours[i] >> 16) & 0xFFFF);
    }
}

} // namespace

void CAppSettings::loadFirst()
{
    lastFirmwareUpdatePort = readInt(kSettings, QStringLiteral("LastFWUComNumber"), 1);
    autoConnect = readInt(kSettings, QStringLiteral("AutoConnect"), 0) != 0;
    expertMode = readInt(kSettings, QStringLiteral("ExpertMode"), 0) != 0;
    showStartDialog = readInt(kSettings, QStringLiteral("ShowNRVStartDialog"), 1) != 0;
    lumenweaveProjectPath =
        platform::setting(kSettings, QStringLiteral("LWProjectPath"), QString()).toString();
    lumenweaveStartOption = readInt(kSettings, QStringLiteral("LWStartOption"), 0);
    navigationBarWidth = readInt(kSettings, QStringLiteral("NavBarWidth"), 300);
    measurementDisplayColor =
        static_cast<std::uint32_t>(readInt(kSettings, QStringLiteral("MeasurementDisplayColor"), 0xFFE089));
    measurementDisplayStyle = readInt(kSettings, QStringLiteral("MeasurementDisplayStyle"), 1);
    language = readInt(kSettings, QStringLiteral("Language"), -1);
    supportForumAddress =
        platform::setting(kSettings, QStringLiteral("SupportForumAddress"), QString()).toString();
    applicationLook =
        widgets::lookFromId(readInt(QStringLiteral("Workspace"), QStringLiteral("ApplicationLook"),
                                    widgets::lookId(widgets::kDefaultLook)));
    serviceToken =
        platform::setting(kSettings, QStringLiteral("ServiceToken"), QStringLiteral("wkx")).toString();
}

void CAppSettings::loadRest()
{
    const QString dimm = QStringLiteral("Dimmcurves");
    const QString charts = QStringLiteral("Charts");
    readColours(dimm, QLatin1Char('d'), channelColours);
    // The channels keep their colours in the model's table while the program runs.
    model::ChannelColourTable() = channelColours;
    readColours(charts, QLatin1Char('c'), chartColours);
    dimmCurveViewState = readInt(dimm, QStringLiteral("ViewState"), 255);
    columnSeparator = readInt(kSettings, QStringLiteral("ColumnCharType"), 0);
    decimalSeparator = readInt(kSettings, QStringLiteral("DecCharType"), 0);
    withUnits = readInt(kSettings, QStringLiteral("WithUnits"), 0) != 0;
    playFlashSound = readInt(kSettings, QStringLiteral("PlayFlashSound"), 0) != 0;
}

void CAppSettings::save() const
{
    // Keys keep one spelling each: the settings file is case-sensitive.
    platform::setSetting(kSettings, QStringLiteral("Language"), language);
    platform::setSetting(kSettings, QStringLiteral("ExpertMode"), int(expertMode));
    platform::setSetting(kSettings, QStringLiteral("ShowNRVStartDialog"), int(showStartDialog));
    platform::setSetting(kSettings, QStringLiteral("LastFWUComNumber"), lastFirmwareUpdatePort);
    platform::setSetting(kSettings, QStringLiteral("AutoConnect"), int(autoConnect));
    platform::setSetting(kSettings, QStringLiteral("LWProjectPath"), lumenweaveProjectPath);
    platform::setSetting(kSettings, QStringLiteral("LWStartOption"), lumenweaveStartOption);
    platform::setSetting(kSettings, QStringLiteral("NavBarWidth"), navigationBarWidth);
    platform::setSetting(kSettings, QStringLiteral("MeasurementDisplayColor"), int(measurementDisplayColor));
    platform::setSetting(kSettings, QStringLiteral("MeasurementDisplayStyle"), measurementDisplayStyle);
    platform::setSetting(QStringLiteral("Workspace"), QStringLiteral("ApplicationLook"),
                         widgets::lookId(applicationLook));
    writeColours(QStringLiteral("Dimmcurves"), QLatin1Char('d'), model::ChannelColourTable());
    writeColours(QStringLiteral("Charts"), QLatin1Char('c'), chartColours);
    platform::setSetting(QStringLiteral("Dimmcurves"), QStringLiteral("ViewState"), dimmCurveViewState);
    platform::setSetting(kSettings, QStringLiteral("ColumnCharType"), columnSeparator);
    platform::setSetting(kSettings, QStringLiteral("DecCharType"), decimalSeparator);
    platform::setSetting(kSettings, QStringLiteral("WithUnits"), int(withUnits));
    platform::setSetting(kSettings, QStringLiteral("PlayFlashSound"), int(playFlashSound));
}
