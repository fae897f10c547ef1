// Writes one kind of file with the program's own writer, for the test that
// kills it part-way:
//
//     savewriter <kind> <folder> old|new [stop|fail <call>]
//     savewriter <kind> <folder> load
//
// "old" and "new" write two different versions into the folder; "stop" halts
// the program before the chosen file call, "fail" lets that call fail as on a
// full disk. It prints "saved", "failed" or "loaded"/"unloadable", the number
// of file calls the save made and the file's path.

#include "FileCallHook.h"

#include "burnlink/IniFile.h"
#include "controllers/system/SystemReport.h"
#include "editors/water/PumpPresetList.h"
#include "link/Connection.h"
#include "link/ConnectionArray.h"
#include "measurement/DnvFile.h"
#include "measurement/MeasuredValueArray.h"
#include "measurement/MeasurementMemory.h"
#include "measurement/MeasurementTableFile.h"
#include "model/Descriptions.h"
#include "model/ParameterArray.h"
#include "platform/Prompt.h"
#include "platform/Settings.h"
#include "platform/Windows1252.h"
#include "settings/notifications/EmailSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>

namespace {

// Answers every question with its default and chooses nothing.
class QuietPrompt : public platform::IPrompt
{
public:
    // Nothing here waits for a user, so a save that asks a question still runs unattended.
    platform::Answer ask(const platform::Message& message) override { return message.defaultAnswer; }
    std::optional<int> choose(const platform::Choice&) override { return std::nullopt; }
    std::optional<QString> enterText(const platform::TextRequest&) override { return std::nullopt; }
};

// One kind of file as three functions. main asks path for the file's place first, then hands the
// result to write or load.
struct Kind
{
    // This is also the path main prints, so it has to name the file that write really produces,
    // even where write works from the folder or ignores the path.
    std::function<QString(const QString& folder)> path;
    // Returns whether the writer reported success. The two versions hold different data, so a file
    // can be told to be the old or the new one.
    std::function<bool(const QString& path, bool newVersion)> write;
    // Tells whether the file can be read, not which version it holds.
    std::function<bool(const QString& path)> load;
};

// Heading and rows both take their columns from here, so each row has a value for each column of
// the heading.
std::vector<measurement::TableColumn> tableColumns()
{
    return {{QStringLiteral("Temperatur"), QStringLiteral("°C"), 1},
            {QStringLiteral("pH-Wert"), QStringLiteral("pH"), 2}};
}

// A row depends only on n: row 3 is at 10:30 with 25.3 and 8.03. Rows are ten minutes apart and
// the date is fixed, so n has to stay below 84, where the time would wrap past midnight.
QString tableRow(int n)
{
    const QDateTime time(QDate(2026, 6, 1), QTime(10, 0).addSecs(600 * n));
    return measurement::TableRow(time, {25.0 + n / 10.0, 8.0 + n / 100.0}, tableColumns(), {});
}

// The heading must parse, and so must each non-empty line below it. The number of rows is not
// checked, so a table that lacks whole rows still loads.
bool loadTable(const QString& path)
{
    const std::optional<QStringList> lines = platform::readTextFile(path);
    measurement::CMeasuredValueArray table;
    table.separator = QLatin1Char(';');
    // A file that can't be read, an empty one and one with a bad heading all count as unloadable.
    // The order matters: lines is only dereferenced once it is known to hold something.
    if (!lines || lines->isEmpty() || !table.ParseHeader(lines->first()))
        return false;
    for (qsizetype i = 1; i < lines->size(); ++i) {
        if (!lines->at(i).isEmpty() && !table.ParseLine(lines->at(i)))
            return false;
    }
    return true;
}

// Rows 0..count-1 go below the heading; an appended save adds rows from `first`.
bool writeTable(const QString& path, bool replace, int first, int count)
{
    measurement::CMeasurementTableWriter writer;
    // Create starts a table with a new heading; Open goes on with the one in the folder, which has
    // its heading already.
    if (replace ? !writer.Create(path, measurement::TableHeading(tableColumns(), {})) : !writer.Open(path))
        return false;
    for (int n = first; n < first + count; ++n) {
        if (!writer.WriteLine(tableRow(n)))
            return false;
    }
    writer.Close();
    return true;
}

// The keys are the words accepted as <kind> on the command line. Several contain spaces or a
// comma, so the caller has to pass each as a single argument.
std::map<std::string, Kind> kinds()
{
    std::map<std::string, Kind> k;
    k["connections"] = {
        [](const QString& folder) { return QDir(folder).filePath(QStringLiteral("Connections.dat")); },
        [](const QString& path, bool newVersion) {
            devlink::CConnectionArray list(QFileInfo(path).absolutePath());
            // Emptied first, so that the saved list holds just the records added below.
            while (list.GetCount() > 0)
                list.RemoveAt(0);
            // The old version has one record on port 1, the new one three on port 3. The first
            // record therefore differs as well, not only the length.
            for (int n = 0; n < (newVersion ? 3 : 1); ++n) {
                auto record = std::make_unique<devlink::CConnection>();
                record->name = QStringLiteral("Becken %1").arg(n + 1);
                record->busAddress = n + 1;
                record->comPort = newVersion ? 3 : 1;
                list.Add(std::move(record));
            }
            return list.Save();
        },
        [](const QString& path) {
            devlink::CConnectionArray list(QFileInfo(path).absolutePath());
            return list.Load();
        }};
    k["e-mail settings"] = {
        [](const QString& folder) { return QDir(folder).filePath(QStringLiteral("EmailSettings.dat")); },
        [](const QString& path, bool newVersion) {
            CEmailSettings settings(QFileInfo(path).absolutePath(), nullptr);
            // Server and port differ between the versions; the sender is the same in both.
            settings.server =
                newVersion ? QStringLiteral("mail.example.org") : QStringLiteral("smtp.example.org");
            settings.senderAddress = QStringLiteral("becken@example.org");
            settings.port = newVersion ? 587 : 25;
            return static_cast<bool>(settings.Save());
        },
        [](const QString& path) {
            CEmailSettings settings(QFileInfo(path).absolutePath(), nullptr);
            return settings.Load();
        }};
    k["pump presets"] = {
        [](const QString& folder) { return QDir(folder).filePath(QStringLiteral("presets.json")); },
        [](const QString& path, bool newVersion) {
            CPumpPresetList list;
            // Must come before front() below, which needs a list that isn't empty. Both versions
            // are the built-in presets; the new one differs only in the first description.
            list.resetToBuiltIn();
            if (newVersion)
                list.presets().front().Description = QStringLiteral("Nachtruhe");
            return list.save(path);
        },
        [](const QString& path) {
            CPumpPresetList list;
            return list.load(path, false);
        }};
    k["parameter list"] = {
        [](const QString& folder) { return QDir(folder).filePath(QStringLiteral("Einstellungen.par")); },
        [](const QString& path, bool newVersion) {
            CParameterArray list;
            // The old version has numbers 100 to 102 with the values 0, 1, 2; the new one has 100
            // to 105 with 0, 2, 4, 6, 8, 10. The entry numbered 100 is the same in both.
            for (int n = 0; n < (newVersion ? 6 : 3); ++n) {
                CParameter entry;
                entry.name = QStringLiteral("Wert %1").arg(n);
                entry.number = static_cast<std::uint16_t>(100 + n);
                entry.value = newVersion ? n * 2 : n;
                list.AddSorted(entry);
            }
            return list.SaveToFile(path);
        },
        [](const QString& path) {
            CParameterArray list;
            return list.LoadFromFile(path);
        }};
    k["measurement file"] = {
        [](const QString& folder) { return QDir(folder).filePath(QStringLiteral("Messwerte.txt")); },
        [](const QString& path, bool newVersion) {
            measurement::CMeasurementMemory memory;
            memory.sources.push_back({1, QStringLiteral("Temperatur"), 1, 0});
            // The datasets are 600 apart in time, with first values from 250 up. The two of the
            // old version are also the first two of the new one, so only the number of datasets
            // tells them apart.
            for (int n = 0; n < (newVersion ? 5 : 2); ++n) {
                measurement::CMeasurementMemoryDataset d;
                d.time = 1780000000U + 600U * static_cast<unsigned>(n);
                d.sourceId = 1;
                d.details = 1;
                d.values = {static_cast<std::uint16_t>(250 + n), 0, 0, 0};
                memory.datasets.push_back(d);
            }
            return static_cast<bool>(memory.WriteFile(path));
        },
        [](const QString& path) {
            measurement::CMeasurementMemory memory;
            return static_cast<bool>(memory.ReadFile(path));
        }};
    k["set-point file"] = {
        [](const QString& folder) { return QDir(folder).filePath(QStringLiteral("Temperatur.dnv")); },
        [](const QString& path, bool newVersion) {
            std::vector<measurement::CFileRow> rows;
            rows.reserve((newVersion ? 4 : 2));
            // Row 3 is 9603, 180, 253. The casts are needed because braces refuse to narrow an int
            // that isn't constant.
            for (int n = 0; n < (newVersion ? 4 : 2); ++n)
                rows.push_back({static_cast<std::uint16_t>(9600 + n), static_cast<std::uint16_t>(60 * n),
                                static_cast<std::int16_t>(250 + n)});
            return static_cast<bool>(measurement::WriteDnvFile(path, 1, rows));
        },
        [](const QString& path) {
            // Any status but Complete makes the file unloadable, so one that was read only in part
            // doesn't pass.
            return measurement::ReadDnvFile(path).status == measurement::DnvReadStatus::Complete;
        }};
    k["measurement table, replaced"] = {
        [](const QString& folder) { return QDir(folder).filePath(QStringLiteral("Tabelle.txt")); },
        [](const QString& path, bool newVersion) {
            // The old table has rows 10 and 11, the new one rows 0 to 3. They share no row, so a
            // single row shows which version it came from.
            return newVersion ? writeTable(path, true, 0, 4) : writeTable(path, true, 10, 2);
        },
        loadTable};
    k["measurement table, appended"] = {
        [](const QString& folder) { return QDir(folder).filePath(QStringLiteral("Tabelle.txt")); },
        [](const QString& path, bool newVersion) {
            // The new version adds rows 2 to 4 to the file that holds rows 0 and 1, so "old" must
            // have run in the same folder before. The replaced table has the same file name, so
            // the two kinds need separate folders.
            return newVersion ? writeTable(path, false, 2, 3) : writeTable(path, true, 0, 2);
        },
        loadTable};
    k["burner settings"] = {
        [](const QString& folder) { return QDir(folder).filePath(QStringLiteral("burnlink.ini")); },
        [](const QString& path, bool newVersion) {
            burnlink::CIniFile ini(path);
            // Only the port's name changes between the versions; the baud rate stays.
            ini.setValue(QStringLiteral("Port"), QStringLiteral("Name"),
                         newVersion ? QStringLiteral("/dev/ttyUSB1") : QStringLiteral("/dev/ttyUSB0"));
            ini.setValue(QStringLiteral("Port"), QStringLiteral("Baud"), QStringLiteral("115200"));
            return ini.save(path);
        },
        [](const QString& path) {
            burnlink::CIniFile ini;
            // Reading alone is not enough: a file without the Port section counts as unloadable.
            return ini.load(path) && ini.hasSection(QStringLiteral("Port"));
        }};
    k["program settings"] = {
        [](const QString& folder) { return QDir(folder).filePath(QStringLiteral("Qor/Nerevo.conf")); },
        [](const QString&, bool newVersion) {
            // The path is not used: openSettings takes none, and main points the settings at the
            // folder before this runs.
            const std::unique_ptr<QSettings> settings = platform::openSettings();
            settings->setValue(QStringLiteral("Window/Width"), newVersion ? 1280 : 1024);
            settings->setValue(QStringLiteral("Window/Language"),
                               newVersion ? QStringLiteral("English") : QStringLiteral("Deutsch"));
            // Writes the values now, so that the status below tells how the writing went. Without
            // it they would only be written when the object is destroyed, after the status was
            // read.
            settings->sync();
            return settings->status() == QSettings::NoError;
        },
        [](const QString&) {
            const std::unique_ptr<QSettings> settings = platform::openSettings();
            // A missing settings file is no error for QSettings, so a key that both versions write
            // must be there too.
            return settings->status() == QSettings::NoError &&
                   settings->contains(QStringLiteral("Window/Width"));
        }};
    k["names"] = {[](const QString& folder) {
                      return QDir(folder).filePath(
                          model::descriptionFileName(model::DescriptionKind::Sensors));
                  },
                  [](const QString& path, bool newVersion) {
                      model::DescriptionLists lists;
                      // Every list gets two names, the number that load below asks for. Only the
                      // sensor list then differs between the versions.
                      for (QStringList& list : lists)
                          list = {QStringLiteral("Eins"), QStringLiteral("Zwei")};
                      lists[static_cast<int>(model::DescriptionKind::Sensors)] = {
                          newVersion ? QStringLiteral("Temperatur Becken") : QStringLiteral("Temperatur"),
                          QStringLiteral("pH-Wert")};
                      // An empty result means that nothing went wrong. All lists are handed over,
                      // while the printed path names the sensor file alone.
                      return model::saveDescriptions(QFileInfo(path).absolutePath(), lists).empty();
                  },
                  [](const QString& path) {
                      model::DescriptionCounts counts;
                      // Has to match the two names per list that write saves.
                      counts.fill(2);
                      model::DescriptionLists lists;
                      // The second sensor name is the same in both versions, so either passes.
                      // value(1) gives an empty string when the list is too short, which fails the
                      // comparison instead of reading past the end.
                      return model::loadDescriptions(QFileInfo(path).absolutePath(), counts, lists).empty() &&
                             lists[static_cast<int>(model::DescriptionKind::Sensors)].value(1) ==
                                 QStringLiteral("pH-Wert");
                  }};
    k["system report"] = {
        [](const QString& folder) { return QDir(folder).filePath(QStringLiteral("System.txt")); },
        [](const QString& path, bool newVersion) {
            SystemReportInput input;
            // The firmware number is what tells the versions apart; the serial number is the same
            // in both.
            input.firmware = newVersion ? 512 : 498;
            input.serialNumber = 4711;
            return report::writeSystemReport(path, input);
        },
        // The report is for people; it is whole when its last line ends.
        [](const QString& path) {
            const std::optional<QStringList> lines = platform::readTextFile(path);
            return lines && lines->size() > 2;
        }};
    return k;
}

} // namespace

// Exit code 2 means too few arguments or an unknown kind. Otherwise the code is 0 even when the
// save failed: the caller must read the outcome from the printed line.
int main(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[2]);
    // The program's settings live in the folder, as everything else does.
    qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
    QCoreApplication app(argc, argv);
    // Affects only QSettings objects made afterwards, so it has to precede the first use of the
    // settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    // Declared before the scoped prompt that refers to it, so it is destroyed after it.
    QuietPrompt quiet;
    const platform::ScopedPrompt prompt(quiet);

    const std::map<std::string, Kind> all = kinds();
    const auto found = all.find(argv[1]);
    if (found == all.end())
        return 2;
    const Kind& kind = found->second;
    const QString path = kind.path(folder);
    const std::string mode = argv[3];
    if (mode == "load") {
        // Nothing is armed for loading; the 0 keeps the output in the same three fields as a save.
        std::printf("%s 0 %s\n", kind.load(path) ? "loaded" : "unloadable", qPrintable(path));
        return 0;
    }
    // "new fail 2" lets the third file call fail. Any word but "fail" in that place stops the
    // program instead. Without both arguments, the calls are only counted, which tells a caller
    // how many there are to choose from.
    if (argc >= 6)
        filehook::arm(std::atol(argv[5]), std::strcmp(argv[4], "fail") == 0);
    else
        filehook::arm(-1, false);
    // Only "new" gives the new version; any other word here writes the old one.
    const bool saved = kind.write(path, mode == "new");
    // Ends the counting before the result is printed, since standard output may itself be a
    // regular file whose write would be counted.
    const long calls = filehook::disarm();
    // The path comes last because it may contain spaces.
    std::printf("%s %ld %s\n", saved ? "saved" : "failed", calls, qPrintable(path));
    return 0;
}
