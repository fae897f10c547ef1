#include "burnlink/BurnlinkApp.h"

#include "burnlink/BoxPrompt.h"
#include "burnlink/BurnlinkDlg.h"
#include "burnlink/BurnlinkEngine.h"
#include "burnlink/ChipFile.h"
#include "burnlink/CommandLine.h"
#include "burnlink/ComPort.h"
#include "burnlink/Messages.h"
#include "burnlink/ProgressDlg.h"

#include <QApplication>
#include <QDir>

namespace burnlink {

int CBurnlinkApp::startupFailure(bool automatic, const char* text, const QString& detail)
{
    if (automatic) {
        CComPort port;
        CBurnlinkEngine reporter(port, m_folders);
        reporter.WriteMessFile(0, QStringLiteral("flash : ") + QLatin1String(text));
        return 1;
    }
    platform::Message box;
    box.id = ask::StartupError;
    box.text = QLatin1String(text);
    if (!detail.isEmpty())
        box.text += QLatin1Char('\n') + detail;
    box.icon = platform::Icon::Error;
    box.title = QLatin1String(kResetPromptCaption);
    platform::prompt().ask(box);
    return 0;
}

QString CBurnlinkApp::chipFileProblem() const
{
    const QString name = QStringLiteral("CHIPDEF.INI");
    if (!m_folders.exists(name)) {
        // An owner's file is read from the data folder first, and that folder
        // can be written also where the program's own is not.
        return message(msg::FileMissing).arg(name, QDir::toNativeSeparators(m_folders.dataFolder()));
    }
    return message(msg::NoChipListed).arg(QDir::toNativeSeparators(m_folders.find(name)));
}

int CBurnlinkApp::run(const QStringList& arguments)
{
    const CommandLine line = CommandLine::parse(arguments);
    CBoxPrompt boxes(line.automatic);
    platform::ScopedPrompt scopedPrompt(boxes);

    RecentSettings recent;
    recent.load(m_folders);
    if (line.imagePath)
        recent.imagePath = *line.imagePath;
    CChipFile chips;
    if (!chips.load(m_folders) || chips.chips().isEmpty())
        return startupFailure(line.automatic, "REGIST FAILED!", chipFileProblem());

    CustomizeSettings settings;
    settings.portIndex = line.portIndex;
    settings.load(m_folders, line.automatic);

    CComPort port;
    CBurnlinkEngine engine(port, m_folders);
    engine.setClockIndex(recent.clockIndex);
    engine.setCrGuard(settings.crGuard);

    if (line.automatic) {
        engine.setChip(chips.definition(line.chip));
        engine.setImagePath(recent.imagePath);
        engine.setPortNumber(settings.portNumber());
        engine.setShowProgress(line.showProgress);
        std::unique_ptr<CProgressDlg> progress;
        if (line.showProgress) {
            progress = std::make_unique<CProgressDlg>(nullptr);
            progress->setOptions(progress::Usual, true, QStringLiteral("Full Operation"));
            engine.setProgress(progress.get());
        }
        const int code = engine.RunAutomatic();
        engine.setProgress(nullptr);
        port.close();
        return code;
    }

    CBurnlinkDlg dialog(engine, chips, settings, recent);
    dialog.show();
    QApplication::exec();
    port.close();
    return engine.errorFlag();
}

} // namespace burnlink
