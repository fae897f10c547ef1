#pragma once

// The main window: the ribbon on top, the navigation bar on the left (one page
// per saved connection), the device pages as tabs, and the start panel in the
// empty page area.
//
// Who owns what: the window owns its ribbon, its command actions, the
// navigation bar with its trees, the page area with the frames of the device
// pages, and the start panel. The application (CNerevoApp) owns the
// connection list and the documents; it reaches the window as its host.
//
// The window's timer is the program's only periodic timer. Every second
// 100 ms tick runs one step of the application's idle work, and once after
// start-up it connects the default connection when "AutoConnect" is on. A
// tick never starts while another one runs or while the program waits for a
// device: every device call and every page close happens from here, one at a
// time.

#include "shell/NerevoApp.h"
#include "shell/NRVStartDialog.h"
#include "shell/QorDeviceFormView.h"

#include "widgets/ActionRules.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <map>

class CIsConnectingDialog;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QToolBox;

namespace widgets {
class Ribbon;
}

class CMainFrame final : public QMainWindow, public IMainWindowHost
{
    Q_OBJECT
public:
    // The main window's commands, also the names tests use.
    enum class Command
    {
        Connect,
        Disconnect,
        Connections,
        Exit,
        UpdateView,
        SaveChanges,
        Language,
        ExpertMode,
        StartWindow,
        WindowManager,
        DisplayStyle,
        DisplayColour,
        SupportForum,
        TipOfTheDay,
        MeasurementData,
        About,
        Defaults,
        FirmwareUpdate,
        CapTouch,
        Pin,
        ExpansionBoxCalibration,
        WifiModuleUpdate,
        SettingsToFile,
        SensorDataToFile,
        FileToDevice,
        SmsToFile,
        FileToSms,
        QsbFirmwareUpdate,
        DeviceAddress,
        CommunicationMonitor,
        LightDemonstration,
        ClosePage,
    };

    explicit CMainFrame(CNerevoApp& app, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // --- IMainWindowHost ----------------------------------------------------------
    [[nodiscard]] QMdiArea* pageArea() override { return m_pageArea; }
    [[nodiscard]] CNavigationBarManager* navigationBar() override { return m_navigation; }
    void updateRibbonContexts(CQorDeviceFormView* view) override;
    void placeStartDialog() override;
    void requestClose() override;

    // --- commands -------------------------------------------------------------------
    void OnConnectionConnect();
    void OnDisconnect();
    void OnConnectionSettings();
    void OnExpertMode();
    void OnNrvStartWindow();
    void OnMeasurementDisplayStyle(int index);
    void OnMeasurementDisplayTextColor(const QColor& colour);
    void OnMeasDataShowGraph();
    void OnApplicationLook(int lookId);
    void OnViewOptLanguage();
    void OnHelpTipOfTheDay();
    void OnHelpSupportForum();
    void OnAppAbout();
    // The light demonstration: no ribbon element, only its shortcut.
    void OnKelvraDemo();
    // The connection list follows the order of the navigation pages.
    void SortConnectionsByPages();

    [[nodiscard]] QAction* action(Command c) const { return m_actions.at(c); }
    [[nodiscard]] widgets::Ribbon* ribbon() const { return m_ribbon; }
    [[nodiscard]] QToolBox* navigationPages() const { return m_bar; }
    [[nodiscard]] CNRVStartDialog* startDialog() const { return m_startDialog; }
    [[nodiscard]] CIsConnectingDialog* connectingBox() const { return m_connecting; }
    // What covers the pages while a device without pages is chosen in the bar.
    [[nodiscard]] QWidget* notConnectedPanel() const { return m_notConnected; }
    [[nodiscard]] bool pagesCovered() const { return m_covering; }
    // The page whose commands the device contexts act on: the active tab's.
    [[nodiscard]] CQorDeviceFormView* activeView() const;
    // Applies every command's enable and check rule now.
    void updateCommands();
    // Starts the 100 ms timer (start-up does it once the window is shown).
    void startTimer();
    // One tick of the timer, as the timer runs it.
    void OnTimer();
    [[nodiscard]] bool autoConnectDone() const { return m_autoConnectDone; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeActions();
    void makeRibbon();
    void makeNavigationBar();
    void makeStartDialog();
    void installRules();
    QAction* add(Command c, const QString& text, const QString& icon = {});
    void onDeviceCommand(void (CQorDeviceFormView::*handler)());
    bool probe(devlink::CConnection& c, model::Family& family);
    // The navigation bar follows the page in front: its device's page and its item.
    void showInNavigation(const CQorDeviceFormView* view);
    // Choosing the navigation page of a connected device brings that device's
    // page to the front, so that the bar, the page in front and the ribbon
    // always name one device.
    void bringSelectedDeviceToFront();
    // The backup commands' texts name the kind of device whose page is shown.
    void nameBackupCommands(model::Family family);
    // A page came to the front (or none is active): the bar, the ribbon, the
    // commands and the window's title follow it.
    void onPageActivated(QMdiSubWindow* w);
    // While the navigation page of a device without open pages is chosen, the
    // other devices' pages are covered: no page is in front, and no command
    // of the ribbon acts on a device the bar does not name.
    void followSelectedDevice();
    void placeNotConnectedPanel();

    CNerevoApp& m_app;
    std::map<Command, QAction*> m_actions;
    std::vector<QAction*> m_lookActions;
    widgets::ActionRules m_rules;
    widgets::Ribbon* m_ribbon = nullptr;
    QMdiArea* m_pageArea = nullptr;
    QToolBox* m_bar = nullptr;
    CNavigationBarManager* m_navigation = nullptr;
    QPointer<CNRVStartDialog> m_startDialog;
    QWidget* m_notConnected = nullptr;
    QLabel* m_notConnectedName = nullptr;
    QPointer<QMdiSubWindow> m_covered; // the page in front when the cover came
    bool m_covering = false;
    CIsConnectingDialog* m_connecting = nullptr;
    QTimer m_timer;
    bool m_busy = false;
    bool m_tickToggle = false;
    bool m_autoConnectDone = false;
    bool m_closing = false;
    bool m_showingInNavigation = false;
};
