#include "app/Startup.h"

#include "app/LightDemonstration.h"
#include "app/PageTable.h"
#include "app/TemperatureCalibration.h"
#include "firmware/FirmwareService.h"
#include "link/ConnectionArray.h"
#include "model/QorDevice.h"
#include "platform/Folders.h"
#include "platform/Prompt.h"
#include "settings/notifications/MailService.h"
#include "shell/AboutDlg.h"
#include "shell/CommandLine.h"
#include "shell/CommunicationMonitor.h"
#include "shell/DialogPrompt.h"
#include "shell/LanguageCatalogue.h"
#include "shell/MainFrame.h"
#include "shell/NavigationBarManager.h"
#include "shell/NerevoApp.h"
#include "shell/SetLanguage.h"
#include "shell/ThunderSounds.h"
#include "shell/TipOfTheDay.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

// Exit code of a run that ended on an unexpected fault.
constexpr int kFaultExit = 3;

void reportFault(const char* what)
{
    const QString text =
        QCoreApplication::translate("Startup", "Nerevo wurde wegen eines unerwarteten Fehlers "
                                               "beendet:\n%1")
            .arg(QString::fromLocal8Bit(what));
    std::fprintf(stderr, "nerevo: %s\n", text.toLocal8Bit().constData());
    if (qApp != nullptr && QApplication::instance()->thread() == QThread::currentThread())
        QMessageBox::critical(nullptr, QStringLiteral("Nerevo"), text);
}

// Every event handler runs inside notify(); a fault that reaches it ends the
// program with a report instead of silently.
class CNerevoApplication final : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            reportFault(e.what());
        } catch (...) {
            reportFault("?");
        }
        std::_Exit(kFaultExit);
    }
};

// The language of this run; the first run asks before any window exists.
void loadLanguage(CAppSettings& settings)
{
    const bool ask = settings.language == -1;
    if (ask) {
        int language = 0;
        CSetLanguage dialog(nullptr, language);
        if (dialog.exec() == QDialog::Accepted)
            settings.language = language;
        else
            settings.language = 0;
        LanguageCatalogue::Install(settings.language);
        return;
    }
    // A language that this installation does not ship (chosen with another
    // one, or written by hand) is no fault of the installation: the program
    // is German, the tips too.
    if (!LanguageCatalogue::Ships(settings.language))
        settings.language = 0;
    // German too: Qt's own texts come from a catalogue in every language.
    if (!LanguageCatalogue::Install(settings.language)) {
        platform::tell(0,
                       QCoreApplication::translate("Startup", "Fehler beim Laden der Sprachbibliothek: %1")
                           .arg(LanguageCatalogue::FileName(settings.language)),
                       platform::Icon::Error);
    }
}

} // namespace

int RunNerevoLoop(const QStringList& arguments)
{
    CNerevoApp app;
    RegisterPages(app.pages());
    firmware::CFirmwareService::install(app);
    InstallLightDemonstration(app);
    InstallTemperatureCalibration(app);

    CDialogPrompt dialogs;
    platform::ScopedPrompt promptScope(dialogs);

    app.settings.loadFirst();
    loadLanguage(app.settings);
    app.settings.loadRest();
    // The e-mail notifications live until exit, when their settings are saved.
    CMailService mail(platform::dataFolder());
    app.setConnections(std::make_unique<devlink::CConnectionArray>(platform::dataFolder()));

    CMainFrame frame(app);
    dialogs.setParent(&frame);
    // The window owns the monitor: it goes after the window has closed the
    // documents, whose links report to it until they are disconnected.
    app.setMonitor(new CCommunicationMonitor(&frame));

    const CStartupCommandLine line =
        CStartupCommandLine::Parse(arguments, app.settings.serviceToken, app.connections());
    if (line.serviceMode) {
        app.serviceMode = true;
        model::setServiceMode(true);
    }
    if (line.connectionIndex >= 0) {
        app.connections().SetDefaultIndex(static_cast<std::uint16_t>(line.connectionIndex));
        app.settings.autoConnect = true;
        app.saveConnections();
    }

    // The sounds are there before a device can flash.
    CThunderSounds sounds;
    sounds.Load();
    app.playLightning = [&sounds](int index) { sounds.Play(index); };

    frame.show();
    frame.navigationBar()->Update();
    if (devlink::CConnection* c = app.connections().DefaultConnection())
        frame.navigationBar()->ActivateConnectionPage(c->name);
    frame.placeStartDialog();
    frame.updateCommands();
    // From here the timer runs, also under the dialogs that follow.
    frame.startTimer();

    {
        CTipOfTheDay tip(&frame, std::max(0, app.settings.language));
        if (tip.ShowAtStartup())
            tip.exec();
    }
    {
        CAboutDlg splash(&frame, AboutLinks::FromSettings(), true);
        splash.exec();
    }

    const int code = QApplication::exec();
    app.settings.save();
    app.saveConnections();
    app.setMonitor(nullptr);
    // The sounds go before the window: no flash may reach them as it closes.
    app.playLightning = {};
    return code;
}

int RunNerevo(int argc, char** argv)
{
    CNerevoApplication qt(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Qor"));
    QCoreApplication::setApplicationName(QStringLiteral("Nerevo"));
    // Numbers are shown as they are typed: the user's decimal point, no group separators.
    QLocale numbers;
    numbers.setNumberOptions(numbers.numberOptions() | QLocale::OmitGroupSeparator);
    QLocale::setDefault(numbers);
    try {
        return RunNerevoLoop(CNerevoApplication::arguments().mid(1));
    } catch (const std::exception& e) {
        reportFault(e.what());
    } catch (...) {
        reportFault("?");
    }
    return kFaultExit;
}
