/*
 * Moves the settings structs to and from their INI files, whose places CBurnlinkFolders chooses.
 * Loading reads the copy that find picks and gives missing keys a default. Saving loads the file
 * anew, sets only the keys of that one method and writes the whole to the writable place, so that
 * what another method stored is carried along. The time log differs: it writes back to the very
 * file it found and never creates one.
 */
#include "burnlink/BurnlinkSettings.h"

#include "burnlink/IniFile.h"

#include <QFileInfo>

namespace burnlink {

namespace {

const QString kCustomize = QStringLiteral("Customize.ini");
const QString kDataFile = QStringLiteral("DATAFILE.TXT");
const QString kTimeTest = QStringLiteral("TIMETEST.TXT");

// On the first save into the data folder the target does not exist yet, so the content comes from
// the copy that find picks. Without this step the new file would hold only the keys being saved,
// and since the data folder is read first it would hide the rest.
CIniFile openForWrite(const CBurnlinkFolders& folders, const QString& name)
{
    CIniFile file;
    const QString target = folders.writable(name);
    if (!file.load(target))
        file.load(folders.find(name)); // carry over a file that is read from elsewhere
    return file;
}

void saveTo(const CBurnlinkFolders& folders, const CIniFile& file, const QString& name)
{
    file.save(folders.writable(name));
}

} // namespace

std::optional<std::array<std::uint8_t, 4>> parseGuard(const QString& text)
{
    const QString t = text.trimmed();
    // With exactly eight characters, each mid call below yields a full pair: "12AB34CD" gives
    // 0x12, 0xAB, 0x34, 0xCD.
    if (t.size() != 8)
        return std::nullopt;
    std::array<std::uint8_t, 4> guard{};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        guard[std::size_t(i)] = static_cast<std::uint8_t>(t.mid(2 * i, 2).toUInt(&ok, 16));
        // One bad pair discards the whole guard, so a caller never gets a half-filled one.
        if (!ok)
            return std::nullopt;
    }
    return guard;
}

void CustomizeSettings::load(const CBurnlinkFolders& folders, bool automatic)
{
    const CIniFile file(folders.find(kCustomize));
    if (!automatic) {
        // A missing ComNo gives index 255 here; the port edit then shows 1 and writes it.
        portIndex =
            static_cast<std::uint8_t>(file.intValue(QStringLiteral("Com"), QStringLiteral("ComNo"), 0) - 1);
        // ComNo=3 gives portIndex 2 and comNo 3. The default here is 1, not 0, so with no entry
        // the edit has a usable number to show although portIndex is 255.
        comNo = file.intValue(QStringLiteral("Com"), QStringLiteral("ComNo"), 1);
    }
    const QString sound = QStringLiteral("Sound");
    soundOn = file.intValue(sound, QStringLiteral("Sound"), 0);
    errorEnable = file.intValue(sound, QStringLiteral("ErrorEnable"), 0);
    errorType = file.intValue(sound, QStringLiteral("ErrorType"), 0);
    errorWave = file.value(sound, QStringLiteral("ErrorPass"), QStringLiteral("<none>"));
    endEnable = file.intValue(sound, QStringLiteral("EndEnable"), 0);
    endType = file.intValue(sound, QStringLiteral("EndType"), 0);
    endWave = file.value(sound, QStringLiteral("EndPass"), QStringLiteral("<none>"));
    toolTips = file.intValue(QStringLiteral("Tool"), QStringLiteral("ToolTips"), 0);
    crGuard = parseGuard(file.value(QStringLiteral("CR"), QStringLiteral("Guard")));
}

void CustomizeSettings::saveSound(const CBurnlinkFolders& folders) const
{
    CIniFile file = openForWrite(folders, kCustomize);
    const QString sound = QStringLiteral("Sound");
    auto storedPath = [](const QString& path) {
        // Only a file that exists can be played later.
        return QFileInfo(path).isFile() ? QFileInfo(path).absoluteFilePath() : QStringLiteral("<none>");
    };
    file.setValue(sound, QStringLiteral("Sound"), QString::number(soundOn));
    file.setValue(sound, QStringLiteral("ErrorEnable"), QString::number(errorEnable));
    file.setValue(sound, QStringLiteral("ErrorType"), QString::number(errorType));
    file.setValue(sound, QStringLiteral("ErrorPass"), storedPath(errorWave));
    file.setValue(sound, QStringLiteral("EndEnable"), QString::number(endEnable));
    file.setValue(sound, QStringLiteral("EndType"), QString::number(endType));
    file.setValue(sound, QStringLiteral("EndPass"), storedPath(endWave));
    saveTo(folders, file, kCustomize);
}

void CustomizeSettings::saveToolTips(const CBurnlinkFolders& folders) const
{
    CIniFile file = openForWrite(folders, kCustomize);
    file.setValue(QStringLiteral("Tool"), QStringLiteral("ToolTips"), QString::number(toolTips));
    saveTo(folders, file, kCustomize);
}

// Takes the number as the user sees it, counted from 1. A CustomizeSettings that is already loaded
// keeps its old portIndex and comNo until load runs again.
void CustomizeSettings::saveComNo(const CBurnlinkFolders& folders, int number)
{
    CIniFile file = openForWrite(folders, kCustomize);
    file.setValue(QStringLiteral("Com"), QStringLiteral("ComNo"), QString::number(number));
    saveTo(folders, file, kCustomize);
}

void RecentSettings::load(const CBurnlinkFolders& folders)
{
    const CIniFile file(folders.find(kDataFile));
    const QString recent = QStringLiteral("Recent");
    // Both indexes are taken as written, with no range check here.
    chipIndex = file.intValue(recent, QStringLiteral("CPU"), 0);
    clockIndex = file.intValue(recent, QStringLiteral("RATE"), 0);
    imagePath = file.value(recent, QStringLiteral("Write File"));
}

void RecentSettings::save(const CBurnlinkFolders& folders)
{
    // An index of -1, Qt's value for no selection, becomes 0 in the struct as well as in the file,
    // which is why this method cannot be const.
    chipIndex = std::max(chipIndex, 0);
    clockIndex = std::max(clockIndex, 0);
    CIniFile file = openForWrite(folders, kDataFile);
    const QString recent = QStringLiteral("Recent");
    file.setValue(recent, QStringLiteral("CPU"), QString::number(chipIndex));
    file.setValue(recent, QStringLiteral("RATE"), QString::number(clockIndex));
    file.setValue(recent, QStringLiteral("Write File"), imagePath);
    saveTo(folders, file, kDataFile);
}

void WriteTimeLog(const CBurnlinkFolders& folders, const QString& chipName, TimedOperation op,
                  const QDateTime& start, const QDateTime& end)
{
    if (!folders.exists(kTimeTest))
        return;
    // Indexed by the value of op, so the order must match TimedOperation: BlankCheck is 2 and
    // picks "BLANK". A new operation needs an entry at the same position.
    static const char* const kKeys[] = {"DOWNLOAD", "ERACE", "BLANK", "PROGRAM", "READ", "COPY", "AUTO"};
    // If the system clock is set back during the operation the difference is negative, and 0 is
    // logged instead.
    const qint64 ms = std::max<qint64>(0, start.msecsTo(end));
    // The date is that of the end, so a run that passes midnight is logged under the later day.
    const QString section =
        end.date().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(" - ") + chipName;
    const QString path = folders.find(kTimeTest);
    CIniFile file(path);
    // The milliseconds are padded to three digits: 12045 ms becomes "12.045", where unpadded it
    // would read "12.45".
    file.setValue(section, QLatin1String(kKeys[int(op)]),
                  QStringLiteral("%1.%2").arg(ms / 1000).arg(ms % 1000, 3, 10, QLatin1Char('0')));
    file.save(path);
}

} // namespace burnlink
