/*
 * Keeps the list of named flow presets, merges it from the shipped and the user's JSON file and
 * writes it back to the user's. Loading filters each element in turn: readable, values in range,
 * name not yet taken, usable by this device. Presets the device cannot use wait in a second list
 * that only saving looks at. loadBoth has to run before saveUser, because it notes whether the
 * user's file was damaged and must be set aside before the write.
 */
#include "editors/water/PumpPresetList.h"

#include "platform/Folders.h"
#include "platform/Prompt.h"
#include "platform/SafeFile.h"

#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

constexpr const char* kArrayKey = "CurrentPumpGroupParaSetTemplates";
const QString kFileName = QStringLiteral("PumpPresets.json");

} // namespace

bool CPumpPresetList::isSound(const CCurrentPumpGroupParaSet& p)
{
    // Both ends are included, and NaN fails because each comparison with it is false.
    const auto between = [](double v, double low, double high) { return v >= low && v <= high; };
    // Start and End stop at 1439, and the two durations run from 1 to 28800.
    return p.flowMode() <= 8 && p.activationKind() <= 3 && p.WaveForm <= 2 && p.WavePattern <= 3 &&
           between(p.MinWaveDuration, 0.4, 60.0) && between(p.MaxWaveDuration, 0.4, 60.0) &&
           between(p.MinDuration, 1, 8 * 3600) && between(p.MaxDuration, 1, 8 * 3600) &&
           p.RandomReduction <= 100 && p.WaveIntensityInverse <= 100 && p.Start < 1440 && p.End < 1440 &&
           between(p.ImageIndex, 0, 7);
}

int CPumpPresetList::indexOf(const QString& description) const
{
    // With duplicates in the list the first one is found.
    for (std::size_t i = 0; i < m_presets.size(); ++i) {
        if (m_presets[i].Description == description)
            return static_cast<int>(i);
    }
    return -1;
}

bool CPumpPresetList::load(const QString& path, bool allowDuplicates)
{
    const platform::FileContent file = platform::readWholeFile(path);
    if (!file.exists || !file.ok)
        return false;
    // With exceptions turned off, broken text comes back as a discarded value; an empty file
    // counts as broken too.
    nlohmann::json root = nlohmann::json::parse(file.bytes.constData(),
                                                file.bytes.constData() + file.bytes.size(), nullptr, false);
    if (root.is_discarded() || !(root.is_null() || root.is_object()))
        return false;
    // A literal null is what save writes for an empty list, so it loads as success with nothing
    // added.
    if (root.is_null())
        return true;
    const auto array = root.find(kArrayKey);
    if (array == root.end() || !array->is_array())
        return true;
    for (nlohmann::json& element : *array) {
        CCurrentPumpGroupParaSet preset;
        // One bad element is passed over and the rest of the file still loads.
        if (!preset.SerializeJson(element, false) || !isSound(preset))
            continue;
        if (!allowDuplicates && indexOf(preset.Description) >= 0)
            continue;
        // Without the newer functions a preset with any wave pattern, or with flow mode 8, must
        // not reach the offered list, but dropping it would lose it at the next save.
        if (!m_newerFunctions && (preset.WavePattern != 0 || preset.flowMode() == 8)) {
            // The duplicate check above sees only the offered list, so the presets held aside need
            // their own search by name.
            bool known = false;
            for (const auto& aside : m_heldAside)
                known = known || aside.Description == preset.Description;
            if (allowDuplicates || !known)
                m_heldAside.push_back(preset);
            continue;
        }
        m_presets.push_back(preset);
    }
    return true;
}

bool CPumpPresetList::save(const QString& path, QString* error) const
{
    nlohmann::json root; // null until the first element
    const auto add = [&root](CCurrentPumpGroupParaSet preset) {
        nlohmann::json element = nlohmann::json::object();
        preset.SerializeJson(element, true);
        // The first access turns the null root into an object and the first push_back turns the
        // new member into an array; with no presets the root stays null.
        root[kArrayKey].push_back(element);
    };
    for (const auto& preset : m_presets)
        add(preset);
    for (const auto& preset : m_heldAside) {
        // An offered preset of the same name takes precedence, so the one held aside is not
        // written next to it.
        if (indexOf(preset.Description) < 0)
            add(preset);
    }
    const std::string text = root.dump();
    const platform::FileResult result =
        platform::replaceFile(path, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    if (!result && error != nullptr)
        *error = result.error;
    return result.ok;
}

void CPumpPresetList::resetToBuiltIn()
{
    m_presets.clear();
    const char* names[] = {"Lagoon", "Atoll", "Reef crest", "Calm shore", "Gyre", "Short pulse", "Constant"};
    for (int i = 0; i < 7; ++i) {
        CCurrentPumpGroupParaSet preset;
        preset.Description = QString::fromLatin1(names[i]);
        // The picture index follows the position, 0 to 6, which stays inside the 0 to 7 that
        // isSound accepts.
        preset.ImageIndex = i;
        m_presets.push_back(preset);
    }
}

QString CPumpPresetList::shippedPath()
{
    // Not the data folder: the user's own file of that name lives there.
    const QDir program(platform::programFolder());
    // The folder beside the program is preferred; the installed share folder is taken only when it
    // alone has the file. With neither present the path beside the program is returned, and load
    // then fails on it.
    QString beside = program.filePath(QStringLiteral("Presets/") + kFileName);
    const QString installed = program.filePath(QStringLiteral("../share/nerevo/Presets/") + kFileName);
    if (!QFileInfo(beside).isFile() && QFileInfo(installed).isFile())
        return QDir::cleanPath(installed);
    return beside;
}

QString CPumpPresetList::userPath()
{
    return QDir(platform::dataFolder()).filePath(QStringLiteral("Presets/") + kFileName);
}

void CPumpPresetList::loadBoth()
{
    // The shipped presets go in first, so a user preset of the same name is skipped by the second
    // load.
    load(shippedPath(), true);
    const QString user = userPath();
    // A user file that does not exist is no damage; only one that exists and fails to load is
    // marked.
    m_userFileDamaged = QFileInfo::exists(user) && !load(user, false);
}

void CPumpPresetList::saveUser() const
{
    const QString path = userPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The damaged file is moved away before the new one takes its name. If that move fails nothing
    // is written, so the old content stays where it is.
    if (m_userFileDamaged && QFileInfo::exists(path)) {
        QString aside;
        if (!platform::setAside(path, &aside)) {
            platform::tell(0,
                           QCoreApplication::translate(
                               "CPumpPresetList", "Die Voreinstellungen konnten nicht gespeichert werden."),
                           platform::Icon::Error);
            return;
        }
    }
    QString error;
    if (!save(path, &error))
        platform::tell(0,
                       QCoreApplication::translate("CPumpPresetList",
                                                   "Die Voreinstellungen konnten nicht gespeichert werden.") +
                           QStringLiteral("\n") + error,
                       platform::Icon::Error);
}
