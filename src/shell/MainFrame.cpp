/*
 * Runs the main window: it turns the selected connection into open device pages and keeps the
 * ribbon, the navigation bar, the title and the start dialog in step with them. Commands are
 * QActions whose state comes from the rules set in installRules and applied by updateCommands().
 * Control enters through these actions, a timer, page activation and an application-wide event
 * filter. Two states steer the rest: the connection selected in the bar and the page in front.
 * When the selected device has no open document, a panel covers another device's page and
 * activeView() gives null.
 */
#include "shell/MainFrame.h"

#include "shell/AboutDlg.h"
#include "shell/ChildFrame.h"
#include "shell/ConnectionsDlg.h"
#include "shell/ConnectionServices.h"
#include "shell/IsConnectingDialog.h"
#include "shell/MeasDataDoc.h"
#include "shell/NavigationBarManager.h"
#include "shell/NavTreeCtrl.h"
#include "shell/NRVStartDialog.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"
#include "shell/SetLanguage.h"
#include "shell/TipOfTheDay.h"

#include "link/ConnectionArray.h"
#include "link/SWMBus.h"
#include "model/QorDevice.h"
#include "platform/Prompt.h"
#include "platform/Wait.h"
#include "widgets/ApplicationLook.h"
#include "widgets/ColourRef.h"
#include "widgets/FocusAfterDialogs.h"
#include "widgets/Pictures.h"
#include "widgets/Ribbon.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDockWidget>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QToolBox>
#include <QUrl>
#include <QVBoxLayout>

using namespace std::chrono_literals;
using Command = CMainFrame::Command;

namespace {

// OnTimer does its work on alternate ticks, so about every 200 ms.
constexpr auto kTick = 100ms;
// The time the connecting box gets between its show() and the start of the probe.
constexpr auto kBeforeProbe = 100ms;

// The ribbon context of each family's pages.
QString contextOf(model::Family f)
{
    // The strings must equal the keys in kContexts, because makeRibbon registers the contexts
    // under those keys and updateRibbonContexts asks for them by this result. Several families may
    // share one context. An empty result means that the family has none.
    switch (f) {
    case model::Family::KelvraKV6:
    case model::Family::KelvraKV7:
        return QStringLiteral("Kelvra KV");
    case model::Family::Vantorix3:
        return QStringLiteral("Vantorix 3");
    case model::Family::Raror2:
    case model::Family::Raror3:
        return QStringLiteral("Qor Raror");
    case model::Family::Vazu:
        return QStringLiteral("Vantorix Vazu");
    case model::Family::Vantorix4:
        return QStringLiteral("Vantorix 4");
    case model::Family::Halvaro:
        return QStringLiteral("LED Control");
    default:
        return {};
    }
}

// What each device context offers beyond the commands all of them have.
struct ContextRow
{
    const char* key;
    bool capTouch;
    bool controller; // accessory bus, expansion box, sensor data
    bool smsModule;
    bool wifiModule;
};

// The flags decide which buttons makeRibbon adds. "Vantorix 4" has all four set and gets seven
// buttons under Extras and five for backup; "Qor Raror" has none set and gets three and two. A new
// row also needs a case in contextOf, or its context is not shown.
constexpr ContextRow kContexts[] = {
    {"Kelvra KV", true, false, false, false},  {"Vantorix 3", false, true, true, false},
    {"Vantorix 4", true, true, true, true},    {"Vantorix Vazu", false, true, false, false},
    {"Qor Raror", false, false, false, false}, {"LED Control", false, false, false, false},
};

QString notInThisVersion()
{
    // A free function has no tr() of its own, so the context is named by hand; with "CMainFrame"
    // the text is looked up beside the class's other texts.
    return QCoreApplication::translate("CMainFrame", "Diese Version hat diese Funktion noch nicht.");
}

} // namespace

// The order of the steps matters. The ribbon is built from the actions, the start dialog sits on
// the page area's viewport, and the rules read the navigation bar. OnApplicationLook needs the
// ribbon and ends in updateCommands(), so it follows installRules().
CMainFrame::CMainFrame(CNerevoApp& app, QWidget* parent) : QMainWindow(parent), m_app(app)
{
    setWindowTitle(QStringLiteral("Nerevo"));
    setWindowIcon(Pictures::icon(QStringLiteral("pictures/nerevo.svg")));
    makeActions();
    makeRibbon();
    m_pageArea = new QMdiArea(this);
    m_pageArea->setViewMode(QMdiArea::TabbedView);
    m_pageArea->setTabsClosable(true);
    m_pageArea->setTabsMovable(true);
    m_pageArea->setDocumentMode(true);
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_ribbon);
    layout->addWidget(m_pageArea, 1);
    setCentralWidget(central);
    makeNavigationBar();
    makeStartDialog();
    m_connecting = new CIsConnectingDialog(this);
    installRules();
    OnApplicationLook(static_cast<int>(m_app.settings.applicationLook));
    // The two display controls start with the stored values; later changes come back through
    // OnMeasurementDisplayStyle and OnMeasurementDisplayTextColor.
    m_ribbon->setComboIndex(action(Command::DisplayStyle), m_app.settings.measurementDisplayStyle);
    m_ribbon->setColour(action(Command::DisplayColour),
                        widgets::fromColorRef(m_app.settings.measurementDisplayColor));
    connect(m_pageArea, &QMdiArea::subWindowActivated, this, &CMainFrame::onPageActivated);
    // The panel is a child of the central widget but in no layout, so it can lie over the page
    // area. Its position therefore has to be set by hand, which placeNotConnectedPanel does.
    m_notConnected = new QWidget(central);
    m_notConnected->setObjectName(QStringLiteral("notConnected"));
    m_notConnected->setAutoFillBackground(true);
    {
        QPalette palette = m_notConnected->palette();
        palette.setColor(QPalette::Window, Qt::white);
        m_notConnected->setPalette(palette);
        auto* lines = new QVBoxLayout(m_notConnected);
        lines->addStretch(1);
        m_notConnectedName = new QLabel(m_notConnected);
        m_notConnectedName->setAlignment(Qt::AlignCenter);
        QFont bold = m_notConnectedName->font();
        bold.setBold(true);
        bold.setPointSizeF(bold.pointSizeF() * 1.3);
        m_notConnectedName->setFont(bold);
        lines->addWidget(m_notConnectedName);
        auto* state = new QLabel(tr("Nicht verbunden"), m_notConnected);
        state->setAlignment(Qt::AlignCenter);
        lines->addWidget(state);
        lines->addStretch(2);
    }
    m_notConnected->hide();
    m_pageArea->installEventFilter(this);
    // A filter on the application sees the events of other objects too. It goes in after the bar
    // and the page area exist, because eventFilter uses both without a null check.
    qApp->installEventFilter(this);
    // After any dialog the keys go to the window it was opened over again;
    // where the widget that had the focus has gone, to the page in front.
    new widgets::FocusAfterDialogs(
        [this]() -> QWidget* {
            if (CQorDeviceFormView* page = activeView())
                return page;
            if (m_covering)
                return m_bar;
            return m_pageArea->currentSubWindow();
        },
        this);
    // The timer is only prepared here; ticks begin with startTimer(). A coarse timer may be a few
    // per cent off, which does not matter for polling of this kind.
    m_timer.setInterval(kTick);
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &CMainFrame::OnTimer);
    m_app.setHost(this);
    resize(1200, 760);
    updateCommands();
}

// Takes the window out of everything that could still call it, in a fixed order: first the event
// filter, then the docks' signals, then the open documents, and last the pointers that the
// connections and the application hold.
CMainFrame::~CMainFrame()
{
    qApp->removeEventFilter(this);
    // The docks hide while the window's widget part is torn down, after this
    // part is gone: nothing of theirs may reach this window any more.
    for (QDockWidget* dock : findChildren<QDockWidget*>())
        dock->disconnect(this);
    // The pages and the trees are this window's: documents that are still
    // open (the program ends on a fault) close while they exist.
    for (CQorDeviceDoc* doc : m_app.GetAllDocuments())
        doc->OnCloseDocument();
    // The connection records belong to the application and outlive this window, so their pointers
    // to its trees are cleared.
    for (int i = 0; i < m_app.connections().GetCount(); ++i)
        m_app.connections().GetAt(i)->navigationTree = nullptr;
    // Checked first, so that a host set after this window is not removed by it.
    if (m_app.host() == this)
        m_app.setHost(nullptr);
}

// Creates the action and files it under its command, which is how action(c) finds it later. The
// window is its parent and deletes it. Adding a command twice would replace the entry but leave
// the first action alive.
QAction* CMainFrame::add(Command c, const QString& text, const QString& icon)
{
    auto* a = new QAction(text, this);
    if (!icon.isEmpty())
        a->setIcon(QIcon::fromTheme(icon));
    m_actions[c] = a;
    return a;
}

void CMainFrame::makeActions()
{
    connect(add(Command::Connect, tr("Verbinden"), QStringLiteral("network-connect")), &QAction::triggered,
            this, &CMainFrame::OnConnectionConnect);
    connect(add(Command::Disconnect, tr("Trennen"), QStringLiteral("network-disconnect")),
            &QAction::triggered, this, &CMainFrame::OnDisconnect);
    connect(add(Command::Connections, tr("Verwalten..."), QStringLiteral("preferences-system-network")),
            &QAction::triggered, this, &CMainFrame::OnConnectionSettings);
    connect(add(Command::Exit, tr("&Beenden"), QStringLiteral("application-exit")), &QAction::triggered, this,
            &QWidget::close);
    connect(add(Command::UpdateView, tr("Anzeige aktualisieren"), QStringLiteral("view-refresh")),
            &QAction::triggered, this,
            [this] { onDeviceCommand(&CQorDeviceFormView::OnSettingsUpdateView); });
    connect(add(Command::SaveChanges, tr("Änderungen speichern"), QStringLiteral("document-save")),
            &QAction::triggered, this, [this] {
                if (CQorDeviceFormView* v = activeView(); v != nullptr && v->document() != nullptr)
                    v->document()->OnSettingsSaveChanges();
            });
    connect(add(Command::Language, tr("Sprache..."), QStringLiteral("preferences-desktop-locale")),
            &QAction::triggered, this, &CMainFrame::OnViewOptLanguage);
    QAction* expert = add(Command::ExpertMode, tr("Expertenmodus"));
    expert->setCheckable(true);
    connect(expert, &QAction::triggered, this, &CMainFrame::OnExpertMode);
    QAction* start = add(Command::StartWindow, tr("Startfenster"));
    start->setCheckable(true);
    connect(start, &QAction::triggered, this, &CMainFrame::OnNrvStartWindow);
    connect(add(Command::WindowManager, tr("Fenster..."), QStringLiteral("window-new")), &QAction::triggered,
            this, [this] {
                QStringList titles;
                const auto frames = m_pageArea->subWindowList();
                for (QMdiSubWindow* w : frames)
                    titles << w->windowTitle();
                if (titles.isEmpty())
                    return;
                // The page in front is the one offered: OK as it opens changes nothing.
                const auto front =
                    static_cast<int>(std::max<qsizetype>(0, frames.indexOf(m_pageArea->currentSubWindow())));
                bool ok = false;
                const QString chosen = QInputDialog::getItem(this, tr("Fenster"), tr("Fenster aktivieren:"),
                                                             titles, front, false, &ok);
                if (!ok)
                    return;
                QMdiSubWindow* w = frames.at(titles.indexOf(chosen));
                // Choosing the page that is already current must lift the panel too, and the area
                // need not report an activation for it. So the covered page is forgotten, which
                // gets past the early return in onPageActivated, and that method is called
                // directly.
                m_covered = nullptr;
                m_pageArea->setActiveSubWindow(w);
                onPageActivated(w);
            });
    QAction* style = add(Command::DisplayStyle, tr("Stil"));
    // The chosen index travels in the action's data, since triggered() carries no more than a
    // checked state. The colour below takes the same way.
    connect(style, &QAction::triggered, this,
            [this, style] { OnMeasurementDisplayStyle(style->data().toInt()); });
    QAction* colour = add(Command::DisplayColour, tr("Textfarbe"));
    connect(colour, &QAction::triggered, this,
            [this, colour] { OnMeasurementDisplayTextColor(colour->data().value<QColor>()); });
    connect(add(Command::SupportForum, tr("Support Forum"), QStringLiteral("help-browser")),
            &QAction::triggered, this, &CMainFrame::OnHelpSupportForum);
    connect(add(Command::TipOfTheDay, tr("Tip des Tages"), QStringLiteral("help-hint")), &QAction::triggered,
            this, &CMainFrame::OnHelpTipOfTheDay);
    connect(add(Command::MeasurementData, tr("Diagramme anzeigen"), QStringLiteral("office-chart-line")),
            &QAction::triggered, this, &CMainFrame::OnMeasDataShowGraph);
    connect(add(Command::About, tr("Info über Nerevo..."), QStringLiteral("help-about")), &QAction::triggered,
            this, &CMainFrame::OnAppAbout);

    // The device commands act on the active page.
    auto device = [this](Command c, const QString& text, void (CQorDeviceFormView::*handler)(),
                         const QString& icon = {}) {
        // The handler is stored as a member pointer, and the page is looked up when the command is
        // triggered, so one action serves whichever page is in front at that moment.
        connect(add(c, text, icon), &QAction::triggered, this, [this, handler] { onDeviceCommand(handler); });
    };
    device(Command::Defaults, tr("Werkseinstellungen..."), &CQorDeviceFormView::OnExtrasDefaults,
           QStringLiteral("edit-undo"));
    device(Command::FirmwareUpdate, tr("Firmwareupdate..."), &CQorDeviceFormView::OnExtrasFirmwareUpdate,
           QStringLiteral("system-software-update"));
    device(Command::QsbFirmwareUpdate, tr("QSB Firmwareupdate..."),
           &CQorDeviceFormView::OnExtrasQsbFirmwareUpdate);
    device(Command::Pin, tr("PIN..."), &CQorDeviceFormView::OnExtrasPin, QStringLiteral("dialog-password"));
    device(Command::ExpansionBoxCalibration, tr("Kalibrierung..."),
           &CQorDeviceFormView::OnExtrasExpBoxCalibration);
    device(Command::DeviceAddress, tr("Geräteadresse einstellen..."),
           &CQorDeviceFormView::OnCommAdjustAddress);
    device(Command::CommunicationMonitor, tr("Kommunikationsmonitor"), &CQorDeviceFormView::OnCommMonitor,
           QStringLiteral("utilities-system-monitor"));
    action(Command::CommunicationMonitor)->setCheckable(true);
    device(Command::CapTouch, tr("Tasten..."), &CQorDeviceFormView::OnExtrasCapTouch);
    // Always disabled: the program has no update of the WiFi module.
    add(Command::WifiModuleUpdate, tr("WiFi-Modul updaten..."));
    // The backup commands name the kind of device (nameBackupCommands).
    device(Command::SettingsToFile, QString(), &CQorDeviceFormView::OnExtrasSettingsToFile,
           QStringLiteral("document-save-as"));
    device(Command::SensorDataToFile, QString(), &CQorDeviceFormView::OnExtrasSensorDataToFile);
    device(Command::FileToDevice, QString(), &CQorDeviceFormView::OnExtrasFileToVantorix,
           QStringLiteral("document-open"));
    device(Command::SmsToFile, tr("Alle Einstellungen übertragen von SMS-Modul zu Datei"),
           &CQorDeviceFormView::OnExtrasSmsToFile);
    device(Command::FileToSms, tr("Übertragen von Datei zu SMS-Modul"),
           &CQorDeviceFormView::OnExtrasFileToSms);
    // Gives the three actions created above with an empty text their first wording. It must come
    // after all three exist, as it looks them up by command.
    nameBackupCommands(model::Family::None);
    action(Command::WifiModuleUpdate)->setToolTip(notInThisVersion());
    QAction* demo = add(Command::LightDemonstration, tr("Kelvra Demo"));
    demo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    // The ribbon has no button for this command. A shortcut works only when its action belongs to
    // a widget, so the action is added to the window itself.
    addAction(demo);
    connect(demo, &QAction::triggered, this, &CMainFrame::OnKelvraDemo);
    // The page in front closes as its tab's close button closes it: with the
    // save question and through the close queue, wherever the focus is.
    QAction* closePage = add(Command::ClosePage, tr("Seite schließen"), QStringLiteral("window-close"));
    closePage->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_W)});
    addAction(closePage);
    connect(closePage, &QAction::triggered, this, [this] {
        // While the panel covers the page nothing is closed: the user would lose a page that
        // cannot be seen.
        if (QMdiSubWindow* front = m_pageArea->currentSubWindow(); front != nullptr && !m_covering)
            front->close();
    });

    for (widgets::ApplicationLook look : widgets::allLooks()) {
        auto* a = new QAction(widgets::lookName(look), this);
        a->setCheckable(true);
        // The number is captured by value, because it is gone after this round of the loop while
        // the action lives on.
        const int id = widgets::lookId(look);
        connect(a, &QAction::triggered, this, [this, id] { OnApplicationLook(id); });
        m_lookActions.push_back(a);
    }
}

void CMainFrame::makeRibbon()
{
    using widgets::RibbonElement;
    widgets::RibbonContent content;
    content.applicationButtonText = tr("Datei");
    // The application menu names the connection commands in its own words.
    auto menuItem = [this](Command c, const QString& text) {
        // An action has one text, so a menu entry with other words needs an action of its own. It
        // passes its trigger on to the command and copies the command's enabled state now and at
        // each change, which keeps the rules in one place.
        QAction* command = action(c);
        auto* item = new QAction(command->icon(), text, this);
        item->setEnabled(command->isEnabled());
        connect(item, &QAction::triggered, command, &QAction::trigger);
        connect(command, &QAction::changed, item,
                [item, command] { item->setEnabled(command->isEnabled()); });
        return item;
    };
    content.applicationMenu = {
        menuItem(Command::Connect, tr("&Verbinden")), menuItem(Command::Disconnect, tr("&Trennen")),
        menuItem(Command::Connections, tr("V&erbindungen verwalten ...")), nullptr, action(Command::Exit)};
    content.looks = m_lookActions;
    content.about = action(Command::About);
    content.categories = {
        {tr("Geräte"),
         {{tr("Verbindung"),
           {RibbonElement::largeButton(action(Command::Connect)),
            RibbonElement::largeButton(action(Command::Disconnect)),
            RibbonElement::largeButton(action(Command::Connections))}},
          {tr("Einstellungen"),
           {RibbonElement::largeButton(action(Command::UpdateView)),
            RibbonElement::largeButton(action(Command::SaveChanges))}}}},
        {tr("Ansicht"),
         {{tr("Optionen"), {RibbonElement::largeButton(action(Command::Language))}},
          {tr("Modus"), {RibbonElement::checkBox(action(Command::ExpertMode))}},
          {tr("Fenster"),
           {RibbonElement::checkBox(action(Command::StartWindow)),
            RibbonElement::smallButton(action(Command::WindowManager))}},
          {tr("Messwerte Displays"),
           {RibbonElement::comboBox(action(Command::DisplayStyle),
                                    {tr("7-Segment"), tr("Dot-Matrix"), tr("Text")}, 108),
            RibbonElement::colourButton(action(Command::DisplayColour))}}}},
        {tr("Hilfe"),
         {{tr("Support"),
           {RibbonElement::largeButton(action(Command::SupportForum)),
            RibbonElement::largeButton(action(Command::TipOfTheDay))}}}},
        {tr("Tools"), {{tr("Messdaten"), {RibbonElement::largeButton(action(Command::MeasurementData))}}}},
    };
    const QColor colours[] = {QColor(0xE0, 0x9A, 0x3E), QColor(0x4F, 0x9A, 0xD8), QColor(0x5C, 0xB8, 0x5C),
                              QColor(0x9C, 0x6A, 0xC8), QColor(0xD8, 0x5C, 0x6A), QColor(0x3E, 0xB8, 0xB0)};
    // Counts the contexts to give each its colour. Six rows meet six colours; the modulo would
    // give a seventh row the first colour again instead of reading past the array.
    int n = 0;
    for (const ContextRow& row : kContexts) {
        // Every context gets these two commands, PIN and the two file transfers of the settings;
        // the flags of the row add the others. The order of the push_back calls is the order in
        // the ribbon.
        std::vector<RibbonElement> extras = {RibbonElement::largeButton(action(Command::Defaults)),
                                             RibbonElement::largeButton(action(Command::FirmwareUpdate))};
        if (row.wifiModule)
            extras.push_back(RibbonElement::smallButton(action(Command::WifiModuleUpdate)));
        if (row.capTouch)
            extras.push_back(RibbonElement::smallButton(action(Command::CapTouch)));
        extras.push_back(RibbonElement::smallButton(action(Command::Pin)));
        if (row.controller) {
            extras.push_back(RibbonElement::smallButton(action(Command::QsbFirmwareUpdate)));
            extras.push_back(RibbonElement::smallButton(action(Command::ExpansionBoxCalibration)));
        }
        std::vector<RibbonElement> backup = {RibbonElement::smallButton(action(Command::SettingsToFile))};
        if (row.controller)
            backup.push_back(RibbonElement::smallButton(action(Command::SensorDataToFile)));
        backup.push_back(RibbonElement::smallButton(action(Command::FileToDevice)));
        if (row.smsModule) {
            backup.push_back(RibbonElement::smallButton(action(Command::SmsToFile)));
            backup.push_back(RibbonElement::smallButton(action(Command::FileToSms)));
        }
        // Used twice below, as the key showContext looks for and as the title. The title is
        // therefore not translated.
        const QString key = QString::fromLatin1(row.key);
        content.contexts.push_back(
            {key,
             key,
             colours[n++ % std::size(colours)],
             {{tr("Extras"), {{tr("Extras"), extras}}},
              {tr("Sichern und Wiederherstellen"), {{tr("Sichern und Wiederherstellen"), backup}}},
              {tr("Kommunikation"),
               {{tr("Kommunikation"),
                 {RibbonElement::largeButton(action(Command::DeviceAddress)),
                  RibbonElement::largeButton(action(Command::CommunicationMonitor))}}}}}});
    }
    m_ribbon = new widgets::Ribbon(content, this);
}

void CMainFrame::makeNavigationBar()
{
    auto* dock = new QDockWidget(tr("Geräte"), this);
    dock->setObjectName(QStringLiteral("navigation"));
    dock->setFeatures(QDockWidget::DockWidgetMovable);
    dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    m_bar = new QToolBox(dock);
    m_bar->setMinimumWidth(180);
    dock->setWidget(m_bar);
    addDockWidget(Qt::LeftDockWidgetArea, dock);
    // A stored width below 180, such as 0 from settings that hold none, is raised to the bar's
    // minimum width.
    resizeDocks({dock}, {std::max(180, m_app.settings.navigationBarWidth)}, Qt::Horizontal);
    m_navigation = new CNavigationBarManager(m_bar, &m_app.connections(), this);
    connect(m_navigation, &CNavigationBarManager::selectionChanged, this, [this] {
        // The device's page comes forward before the panel is decided on, so followSelectedDevice
        // judges the new page in front. The other way round, a covered page of another device
        // could be uncovered first.
        bringSelectedDeviceToFront();
        followSelectedDevice();
        updateCommands();
    });
    // The bar's width is kept for the next start.
    connect(dock, &QDockWidget::visibilityChanged, this,
            [this, dock] { m_app.settings.navigationBarWidth = dock->width(); });
}

void CMainFrame::makeStartDialog()
{
    m_startDialog =
        new CNRVStartDialog(m_app.connections(), DefaultConnectionServices(), m_pageArea->viewport());
    connect(m_startDialog, &CNRVStartDialog::connectionAdded, this, [this](devlink::CConnection*) {
        // The new list is saved first, then the bar is brought up to date, and only then is the
        // default connection's page opened in it, since that page may be a new one.
        m_app.saveConnections();
        m_navigation->Update();
        if (devlink::CConnection* d = m_app.connections().DefaultConnection())
            m_navigation->ActivateConnectionPage(d->name);
        updateCommands();
    });
    connect(m_startDialog, &CNRVStartDialog::switchedOff, this, [this] {
        m_app.settings.showStartDialog = false;
        placeStartDialog();
        updateCommands();
    });
}

// Ties the state of each command to a question about the program. The rules hold functions and not
// values, because the selection, the page in front and the settings change long after this method
// has run.
void CMainFrame::installRules()
{
    // These helpers are locals, so the rules take copies of them with [=]; a capture by reference
    // would point to nothing once this method returns.
    auto view = [this] { return activeView(); };
    auto selected = [this] { return m_navigation->GetSelectedConnection(); };
    // A record without a device object counts as not connected, so Connect is offered for it and
    // Disconnect is not.
    auto connected = [](const devlink::CConnection* c) {
        return c != nullptr && c->device != nullptr && c->device->isConnected();
    };
    m_rules.enableWhen(action(Command::Connect), [=] {
        const devlink::CConnection* c = selected();
        return c != nullptr && !connected(c);
    });
    m_rules.enableWhen(action(Command::Disconnect), [=] { return connected(selected()); });
    m_rules.enableWhen(action(Command::Connections), [this, connected] {
        // One connected device is enough to disable the command; an empty list leaves it enabled.
        for (int i = 0; i < m_app.connections().GetCount(); ++i) {
            if (connected(m_app.connections().GetAt(i)))
                return false;
        }
        return true;
    });
    m_rules.enableWhen(action(Command::UpdateView), [=] { return view() != nullptr; });
    m_rules.enableWhen(action(Command::SaveChanges), [=] {
        const CQorDeviceFormView* v = view();
        return v != nullptr && v->document() != nullptr && v->document()->IsModified();
    });
    m_rules.checkWhen(action(Command::ExpertMode), [this] { return m_app.settings.expertMode; });
    m_rules.checkWhen(action(Command::StartWindow), [this] { return m_app.settings.showStartDialog; });
    m_rules.enableWhen(action(Command::SupportForum),
                       [this] { return !m_app.settings.supportForumAddress.isEmpty(); });
    m_rules.enableWhen(action(Command::MeasurementData),
                       [this] { return m_app.pages().hasPage(CMeasDataDoc::kPageKey); });
    m_rules.enableWhen(action(Command::Defaults), [=] {
        const CQorDeviceFormView* v = view();
        return v != nullptr && v->CanResetToDefaults();
    });
    m_rules.labelWith(action(Command::Defaults), [=] {
        const CQorDeviceFormView* v = view();
        return v != nullptr ? v->DefaultsLabel() : tr("Werkseinstellungen...");
    });
    m_rules.enableWhen(action(Command::FirmwareUpdate), [=] {
        const CQorDeviceFormView* v = view();
        return v != nullptr && v->CanUpdateFirmware();
    });
    // Shared by the commands that need no more than a page whose device has a bus: PIN, device
    // address, and saving and restoring the settings.
    auto withBus = [=] {
        const CQorDeviceFormView* v = view();
        return v != nullptr && v->HasBus();
    };
    m_rules.enableWhen(action(Command::Pin), withBus);
    m_rules.enableWhen(action(Command::DeviceAddress), withBus);
    m_rules.enableWhen(action(Command::ExpansionBoxCalibration), [=] {
        const CQorDeviceFormView* v = view();
        return v != nullptr && v->CanCalibrateExpansionBox();
    });
    m_rules.enableWhen(action(Command::CommunicationMonitor), [=] {
        const CQorDeviceFormView* v = view();
        return v != nullptr && v->HasConnectedDevice();
    });
    m_rules.checkWhen(action(Command::CommunicationMonitor), [this] {
        // The monitor is handed out through an interface that does not say it is a widget, hence
        // the dynamic_cast. It gives null for no monitor as well as for one that is no widget, and
        // the command is then unchecked.
        auto* monitor = dynamic_cast<QWidget*>(m_app.monitor());
        return monitor != nullptr && monitor->isVisible();
    });
    m_rules.enableWhen(action(Command::SettingsToFile), withBus);
    m_rules.enableWhen(action(Command::FileToDevice), withBus);
    m_rules.enableWhen(action(Command::SensorDataToFile), [=] {
        const CQorDeviceFormView* v = view();
        return v != nullptr && v->CanSaveSensorData();
    });
    m_rules.enableWhen(action(Command::SmsToFile), [=] {
        const CQorDeviceFormView* v = view();
        return v != nullptr && v->CanSaveSmsModule();
    });
    m_rules.enableWhen(action(Command::FileToSms), [=] {
        const CQorDeviceFormView* v = view();
        return v != nullptr && v->CanRestoreSmsModule();
    });
    m_rules.enableWhen(action(Command::QsbFirmwareUpdate), [=] {
        const CQorDeviceFormView* v = view();
        return v != nullptr && v->CanUpdateQsbFirmware();
    });
    m_rules.enableWhen(action(Command::CapTouch), [=] {
        const CQorDeviceFormView* v = view();
        return v != nullptr && v->CanSetUpCapacitiveKeys();
    });
    m_rules.enableWhen(action(Command::WifiModuleUpdate), [] { return false; });
    m_rules.enableWhen(action(Command::LightDemonstration),
                       [this] { return bool(m_app.openLightDemonstration); });
    // The rule compares names, as the action keeps no look but carries its name as text. Exactly
    // the action of the current look is checked, provided that no two looks have the same name.
    for (QAction* a : m_lookActions) {
        const QString name = a->text();
        m_rules.checkWhen(a,
                          [this, name] { return widgets::lookName(m_app.settings.applicationLook) == name; });
    }
}

void CMainFrame::updateCommands()
{
    m_rules.update();
}

// The page that device commands may act on. Null stands for several cases: the panel covers the
// page, no page is open, the window in front is no device frame, or its view is already closing.
// Each caller must therefore test the result.
CQorDeviceFormView* CMainFrame::activeView() const
{
    if (m_covering)
        return nullptr;
    auto* frame = qobject_cast<CChildFrame*>(m_pageArea->currentSubWindow());
    if (frame == nullptr || frame->view() == nullptr || frame->view()->isClosing())
        return nullptr;
    return frame->view();
}

// Brings the rest of the window in line with a page that came to the front: it lifts the panel,
// chooses the ribbon context, selects the page in the tree and sets the title. With a null window
// the context is cleared only if no page is left.
void CMainFrame::onPageActivated(QMdiSubWindow* w)
{
    // The area reports the page again when the window is active again (after a
    // dialog, say): that brings nothing new to the front.
    if (m_covering && w != nullptr && w == m_covered)
        return;
    auto* frame = qobject_cast<CChildFrame*>(w);
    if (frame != nullptr && m_covering) {
        // Another page came to the front: it is shown, and the bar follows it.
        m_covering = false;
        m_covered = nullptr;
        m_notConnected->hide();
    }
    // The area also reports no active page while another window has the focus.
    if (frame != nullptr && frame->view() != nullptr) {
        // The panel's flag is already cleared here. The ribbon takes the family from the page, and
        // the bar then selects the same device, so that the selection and the page in front agree.
        updateRibbonContexts(frame->view());
        showInNavigation(frame->view());
    } else if (m_pageArea->subWindowList().isEmpty()) {
        m_ribbon->showContext({});
    }
    // Asked after the bar has moved; before that, the old selection could bring the panel back
    // over the page just activated.
    followSelectedDevice();
    updateCommands();
    // The active page's document is named before the program.
    const CQorDeviceFormView* view = activeView();
    // Null while the panel covers the page, so the title then names the program alone.
    const CQorDeviceDoc* doc = view != nullptr ? view->document() : nullptr;
    setWindowTitle(doc != nullptr ? doc->title() + QStringLiteral(" - Nerevo") : QStringLiteral("Nerevo"));
    // A tab reads "&" as the mark of a shortcut letter: a page title that holds
    // one ("Kelvra Lightbar & Duzoravo") keeps it once the area has named its tab.
    QTimer::singleShot(0, this, [this] {
        auto* tabs = m_pageArea != nullptr ? m_pageArea->findChild<QTabBar*>() : nullptr;
        if (tabs == nullptr)
            return;
        // Tab i is taken to be the tab of frame i, and the loop stops at the shorter of the two. A
        // title that already holds "&&" is left alone, so "A & B" becomes "A && B" once and is not
        // doubled again.
        const QList<QMdiSubWindow*> frames = m_pageArea->subWindowList(QMdiArea::CreationOrder);
        for (int i = 0; i < tabs->count() && i < frames.size(); ++i) {
            const QString title = frames.at(i)->windowTitle();
            if (title.contains(u'&') && !title.contains(QStringLiteral("&&")))
                tabs->setTabText(i, QString(title).replace(u'&', QStringLiteral("&&")));
        }
    });
}

// Decides whether the panel lies over the pages. It does when the selected connection has no open
// document while the page in front belongs to a connection, since that page would otherwise be
// taken for the selected device.
void CMainFrame::followSelectedDevice()
{
    const devlink::CConnection* c = m_navigation != nullptr ? m_navigation->GetSelectedConnection() : nullptr;
    // Only another device's page is covered: a page of no device (the charts
    // of a measurement file) stays in front.
    const auto* front =
        qobject_cast<CChildFrame*>(m_covering ? m_covered.data() : m_pageArea->currentSubWindow());
    const bool deviceInFront =
        front != nullptr && front->view() != nullptr && front->view()->connection() != nullptr;
    const bool cover = c != nullptr && m_app.FindDocument(c) == nullptr && deviceInFront;
    // With A open and B and C not, selecting B shows the panel, selecting C changes just the name
    // on it, and selecting A removes it.
    if (cover == m_covering) {
        if (cover)
            m_notConnectedName->setText(c->name);
        return;
    }
    // Set before the branches, because activeView() and with it the rules for the device commands
    // depend on it.
    m_covering = cover;
    if (cover) {
        // Remembered so that onPageActivated can tell a repeated report of this page from the
        // arrival of another one.
        m_covered = m_pageArea->currentSubWindow();
        m_notConnectedName->setText(c->name);
        placeNotConnectedPanel();
        m_notConnected->show();
        m_notConnected->raise();
        // Keys typed now are not meant for a page that cannot be seen.
        if (QWidget* focus = QApplication::focusWidget(); focus != nullptr && m_pageArea->isAncestorOf(focus))
            m_bar->setFocus();
        m_ribbon->showContext({});
        nameBackupCommands(model::Family::None);
        setWindowTitle(QStringLiteral("Nerevo"));
    } else {
        m_covered = nullptr;
        m_notConnected->hide();
        // activeView() finds the page again because m_covering is already false. The context and
        // the title that the panel had cleared are restored from it.
        if (CQorDeviceFormView* view = activeView()) {
            updateRibbonContexts(view);
            const CQorDeviceDoc* doc = view->document();
            setWindowTitle(doc != nullptr ? doc->title() + QStringLiteral(" - Nerevo")
                                          : QStringLiteral("Nerevo"));
        }
    }
    updateCommands();
}

// The panel and the page area are children of the same central widget, so the geometry can be
// taken over without converting coordinates.
void CMainFrame::placeNotConnectedPanel()
{
    if (m_notConnected != nullptr)
        m_notConnected->setGeometry(m_pageArea->geometry());
}

// Selects the entry of a page in its device's tree, the opposite direction to
// bringSelectedDeviceToFront. A page without a connection, such as a chart, leaves the bar as it
// is.
void CMainFrame::showInNavigation(const CQorDeviceFormView* view)
{
    const devlink::CConnection* c = view->connection();
    if (c == nullptr || m_navigation == nullptr)
        return;
    const QString name = c->name;
    // Selecting in the bar can raise selectionChanged, whose handler would look for a page to
    // bring forward. The flag makes it return at once, and the guard restores the old value on the
    // way out.
    const QScopedValueRollback<bool> guard(m_showingInNavigation, true);
    // The pages that quitting brings to the front leave the tree as it was.
    if (CNavTreeCtrl* tree = m_navigation->ActivateConnectionPage(name))
        tree->SelectItemByKey(view->pageKey(), view->subIndex(), !m_app.quitRequested);
}

// Follows a selection made in the bar. Nothing happens if the device has no open document or if
// one of its pages is already in front, so the page the user is working on is not swapped for
// another of the same device.
void CMainFrame::bringSelectedDeviceToFront()
{
    if (m_showingInNavigation)
        return;
    const devlink::CConnection* c = m_navigation->GetSelectedConnection();
    const CQorDeviceDoc* doc = c != nullptr ? m_app.FindDocument(c) : nullptr;
    if (doc == nullptr)
        return;
    if (const CQorDeviceFormView* front = activeView(); front != nullptr && front->document() == doc)
        return;
    // The page of that device that was in front last.
    const QList<QMdiSubWindow*> history = m_pageArea->subWindowList(QMdiArea::ActivationHistoryOrder);
    // The activation history ends with the latest window, so it is walked backwards. With A1, B1,
    // A2 in the history, selecting device A brings A2 forward. Views that are closing are passed
    // over.
    for (auto it = history.rbegin(); it != history.rend(); ++it) {
        const auto* frame = qobject_cast<CChildFrame*>(*it);
        if (frame != nullptr && frame->view() != nullptr && frame->view()->document() == doc &&
            !frame->view()->isClosing()) {
            m_pageArea->setActiveSubWindow(*it);
            return;
        }
    }
}

// Runs a command on the page in front and then refreshes the commands, as the handler may have
// changed what is allowed. Without a page it does nothing.
void CMainFrame::onDeviceCommand(void (CQorDeviceFormView::*handler)())
{
    QPointer<CQorDeviceFormView> view = activeView();
    if (!view)
        return;
    (view.data()->*handler)();
    updateCommands();
}

void CMainFrame::startTimer()
{
    m_timer.start();
}

void CMainFrame::OnTimer()
{
    // No tick inside another one, and none while the program waits for a
    // device: the waiting code is in the middle of its own exchange.
    if (m_busy || platform::waitDepth() > 0)
        return;
    const bool before = m_tickToggle;
    // A tick that finds the flag false sets it and returns; the next one finds it true, clears it
    // and does the work.
    m_tickToggle = !before;
    if (!before)
        return;
    // Connecting processes events, during which the timer can fire again; the flag turns those
    // ticks away until this one is finished.
    m_busy = true;
    m_app.DoIdleWork();
    if (m_app.settings.autoConnect && !m_autoConnectDone && !m_app.autoConnectSuppressed) {
        bool anyConnected = false;
        for (int i = 0; i < m_app.connections().GetCount(); ++i) {
            const devlink::CConnection* c = m_app.connections().GetAt(i);
            anyConnected = anyConnected || (c->device != nullptr && c->device->isConnected());
        }
        if (!anyConnected) {
            // Set before the attempt, so one automatic connection is tried whether it succeeds or
            // not.
            m_autoConnectDone = true;
            OnConnectionConnect();
        }
    }
    updateCommands();
    m_busy = false;
}

// Asks the device on a connection what it is. False means that the bus could not be opened, and
// the record stays untouched. True with family None means that another family answered than the
// one recorded. True with a family means that the record now holds the family, type code and
// serial number.
bool CMainFrame::probe(devlink::CConnection& c, model::Family& family)
{
    // The bus is local and is gone when this method returns, so before OpenDocument runs.
    devlink::CSWMBus bus(c, m_app.monitor());
    bus.SetDeviceAddress(static_cast<std::uint8_t>(c.busAddress));
    std::uint8_t type = 0;
    std::uint32_t serial = 0;
    if (!bus.Open(type, serial))
        return false;
    family = model::familyFromType(type);
    // A record whose family is None has not been tied to a kind of device yet and takes whatever
    // answers; otherwise the two must be equal.
    if (c.deviceFamily != static_cast<std::uint8_t>(model::Family::None) &&
        c.deviceFamily != static_cast<std::uint8_t>(family)) {
        // The record stays as the user made it; the user decides what is wrong.
        platform::tell(
            0,
            tr("An der Verbindung \"%1\" antwortet ein %2, sie ist aber für einen %3 eingerichtet. "
               "Bitte prüfen Sie die Verbindung.")
                .arg(c.name, model::familyName(family),
                     model::familyName(static_cast<model::Family>(c.deviceFamily))),
            platform::Icon::Warning);
        family = model::Family::None;
        return true;
    }
    // Changed in memory only; OnConnectionConnect saves the list after a successful probe.
    c.deviceFamily = static_cast<std::uint8_t>(family);
    c.deviceTypeCode = type;
    c.serialNumber = static_cast<std::int32_t>(serial);
    return true;
}

// Connects the selected device in steps: show the box, probe, check that there are pages for the
// family, open the document and hand it to the tree. Events are processed on the way, so the
// window itself may be destroyed meanwhile; the guarded pointer is tested before members are used
// again.
void CMainFrame::OnConnectionConnect()
{
    QPointer<CMainFrame> self(this);
    devlink::CConnection* c = m_navigation->GetSelectedConnection();
    if (c == nullptr || (c->device != nullptr && c->device->isConnected()))
        return;
    // Copied, since the text is needed after the probe, when the record is looked up again by this
    // name.
    const QString name = c->name;
    c->noLinkReported = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Its destructor restores the cursor on each way out of the method, also on the early returns
    // after the window has gone, because it uses no member of the window.
    struct RestoreCursor
    {
        ~RestoreCursor() { QApplication::restoreOverrideCursor(); }
    } restore;
    m_connecting->show();
    // The box can only be painted while events are processed, so they are delivered before the
    // probe starts to take up the time.
    platform::deliverPending();
    platform::pause(kBeforeProbe);
    if (!self)
        return;
    // A network search happens when the document connects.
    const bool search = c->interfaceKind == static_cast<int>(devlink::Interface::Tcp) &&
                        c->ipAddress == QStringLiteral("0.0.0.0");
    // For a network search no probe runs, so the family recorded earlier is the one used to choose
    // the pages.
    auto family = static_cast<model::Family>(c->deviceFamily);
    if (!search) {
        const bool reached = probe(*c, family);
        if (!self)
            return;
        // The list may have changed while the probe was waiting. If the name is no longer there,
        // the connect attempt ends without a message.
        c = m_app.connections().FindByName(name);
        if (c == nullptr) {
            m_connecting->hide();
            return;
        }
        if (!reached) {
            m_connecting->hide();
            if (platform::ask(431,
                              tr("Verbinden schlug fehl. Möchten Sie jetzt die Einstellungen überprüfen?"),
                              platform::Buttons::YesNo, platform::Icon::Warning,
                              platform::Answer::No) == platform::Answer::Yes)
                QTimer::singleShot(0, this, &CMainFrame::OnConnectionSettings);
            return;
        }
        if (family == model::Family::None) {
            m_connecting->hide();
            return; // another family than recorded; the user has been told
        }
        // Keeps the family, type code and serial number that probe has just written.
        m_app.saveConnections();
    }
    // A first page of 0 means that no page is registered for the family. This is tested before
    // OpenDocument, so that no document without pages is made.
    if (m_app.pages().startPage(family) == 0) {
        m_connecting->hide();
        platform::tell(
            0,
            tr("Für das Gerät der Verbindung \"%1\" (%2) hat diese Version von Nerevo keine Seiten.")
                .arg(name, model::familyName(family)),
            platform::Icon::Information);
        return;
    }
    CQorDeviceDoc* doc = m_app.OpenDocument(name, family, tr("Allgemein"));
    if (!self)
        return;
    m_connecting->hide();
    if (doc != nullptr) {
        if (CNavTreeCtrl* tree = m_navigation->treeOf(name))
            tree->setDocument(doc);
        // A document is open now, so this call hides the start dialog.
        placeStartDialog();
    }
    updateCommands();
}

// Closes the pages of the selected device rather than the link itself. Changes that are not saved
// are thereby asked about first, and a connection without an open document is left alone.
void CMainFrame::OnDisconnect()
{
    devlink::CConnection* c = m_navigation->GetSelectedConnection();
    if (c == nullptr)
        return;
    if (CQorDeviceDoc* doc = m_app.FindDocument(c))
        doc->CloseFrames();
}

void CMainFrame::OnConnectionSettings()
{
    CConnectionsDlg dialog(this, m_app.connections(), DefaultConnectionServices(),
                           m_app.settings.autoConnect);
    // Each change is written while the dialog is still open, so it does not depend on how the
    // dialog is closed.
    connect(&dialog, &CConnectionsDlg::listChanged, this, [this] { m_app.saveConnections(); });
    dialog.exec();
    // While this is set OnTimer connects nothing by itself, even if the dialog has just switched
    // the option on.
    m_app.autoConnectSuppressed = true;
    m_app.settings.autoConnect = dialog.AutoConnect();
    m_app.saveConnections();
    m_navigation->Update();
    if (devlink::CConnection* chosen = dialog.ChosenConnection()) {
        // OnConnectionConnect works on the selected connection, so the chosen one has to be
        // selected first.
        m_navigation->ActivateConnectionPage(chosen->name);
        OnConnectionConnect();
    }
    updateCommands();
}

// Flips the stored setting instead of reading the action's check mark, which updateCommands() then
// sets from the setting. The setting changes before the trees are filled and the pages refreshed,
// so both are built for the new mode.
void CMainFrame::OnExpertMode()
{
    m_app.settings.expertMode = !m_app.settings.expertMode;
    for (CQorDeviceDoc* doc : m_app.GetAllDocuments())
        doc->FillNavigationTree();
    for (CQorDeviceFormView* v : m_app.GetAllViews())
        v->Refresh();
    updateCommands();
}

void CMainFrame::OnNrvStartWindow()
{
    m_app.settings.showStartDialog = !m_app.settings.showStartDialog;
    placeStartDialog();
    updateCommands();
}

void CMainFrame::OnMeasurementDisplayStyle(int index)
{
    // 0, 1 and 2 are the three entries of the ribbon's box. Anything else, such as -1 for no
    // selection, keeps the stored style.
    if (index < 0 || index > 2)
        return;
    m_app.settings.measurementDisplayStyle = index;
    for (CQorDeviceFormView* v : m_app.GetAllViews())
        v->ApplyDisplayStyle();
}

// Stores the colour and has the open pages draw with it. Red 255, green 128 and blue 0 are stored
// as 0x000080FF. An invalid colour changes nothing.
void CMainFrame::OnMeasurementDisplayTextColor(const QColor& colour)
{
    if (!colour.isValid())
        return;
    // Stored as a COLORREF, red in the low byte.
    m_app.settings.measurementDisplayColor = widgets::toColorRef(colour);
    for (CQorDeviceFormView* v : m_app.GetAllViews())
        v->ApplyDisplayStyle();
}

void CMainFrame::OnMeasDataShowGraph()
{
    m_app.ShowMeasurementData();
    updateCommands();
}

void CMainFrame::OnApplicationLook(int lookId)
{
    // The current look is passed as the fallback for a number that stands for no look. The
    // constructor calls this method too, to apply the stored look at the start.
    const widgets::ApplicationLook look = widgets::lookFromId(lookId, m_app.settings.applicationLook);
    m_app.settings.applicationLook = look;
    widgets::applyApplicationLook(look);
    m_ribbon->setLook(look);
    update();
    updateCommands();
}

void CMainFrame::OnViewOptLanguage()
{
    // A negative stored value is shown as 0, German. The dialog changes the variable, and the
    // comparison with the old value spares the user the restart message when nothing has changed.
    int language = std::max(0, m_app.settings.language);
    const int before = language;
    CSetLanguage dialog(this, language);
    if (dialog.exec() != QDialog::Accepted || language == before)
        return;
    m_app.settings.language = language;
    platform::tell(429, tr("Die Änderungen wirken sich erst nach Programmneustart aus!"),
                   platform::Icon::Information);
}

void CMainFrame::OnHelpTipOfTheDay()
{
    CTipOfTheDay tip(this, std::max(0, m_app.settings.language));
    tip.exec();
}

void CMainFrame::OnHelpSupportForum()
{
    if (!m_app.settings.supportForumAddress.isEmpty())
        QDesktopServices::openUrl(QUrl(m_app.settings.supportForumAddress));
}

void CMainFrame::OnAppAbout()
{
    CAboutDlg about(this, AboutLinks::FromSettings());
    about.exec();
}

void CMainFrame::OnKelvraDemo()
{
    // The opener is a function the application may leave empty; calling an empty one would throw.
    // The rule for the command tests the same thing.
    if (m_app.openLightDemonstration)
        m_app.openLightDemonstration(this);
}

// Puts the kind of device into the three backup texts, for example "Übertragen von Datei zu
// Vantorix". Family None takes the default and gives the neutral "Gerät", which is also used while
// the panel covers the page.
void CMainFrame::nameBackupCommands(model::Family family)
{
    QString kind;
    switch (family) {
    case model::Family::Vantorix3:
    case model::Family::Vantorix4:
    case model::Family::Vazu:
        kind = tr("Vantorix");
        break;
    case model::Family::KelvraKV6:
    case model::Family::KelvraKV7:
        kind = tr("Kelvra KV");
        break;
    case model::Family::Raror2:
    case model::Family::Raror3:
        kind = tr("Qor Raror");
        break;
    default:
        kind = tr("Gerät");
        break;
    }
    action(Command::SettingsToFile)->setText(tr("Alle Einstellungen übertragen von %1 zu Datei").arg(kind));
    action(Command::SensorDataToFile)->setText(tr("Alle Sensordaten übertragen von %1 zu Datei").arg(kind));
    action(Command::FileToDevice)->setText(tr("Übertragen von Datei zu %1").arg(kind));
}

// Fits the ribbon to the device of a page. The family comes from the type code of the device
// itself, not from the connection record. Without a view or a device the ribbon stays as it was.
void CMainFrame::updateRibbonContexts(CQorDeviceFormView* view)
{
    if (view == nullptr || view->device() == nullptr)
        return;
    const model::Family family = model::familyFromType(view->device()->typeCode);
    nameBackupCommands(family);
    const QString wanted = contextOf(family);
    // A family without a context leaves the one shown before, as an empty name would clear the
    // ribbon's contexts.
    if (!wanted.isEmpty())
        m_ribbon->showContext(wanted);
    placeStartDialog();
    updateCommands();
}

// Shows, centres or hides the start dialog. It is called after whatever can change the answer: a
// resize, an opened document, a new ribbon context or a changed setting. It may be called at any
// time, even before the dialog exists.
void CMainFrame::placeStartDialog()
{
    if (!m_startDialog)
        return;
    QWidget* area = m_pageArea->viewport();
    const QSize room = area->size();
    // The dialog needs at least 300 by 200 pixels, the setting switched on and no open document.
    const bool show = room.width() > 299 && room.height() > 199 && m_app.settings.showStartDialog &&
                      m_app.GetAllDocuments().isEmpty();
    if (!show) {
        m_startDialog->hide();
        return;
    }
    // Both terms are limited to the room, so the result never exceeds it. In a room of 800 by 600
    // a dialog of 500 by 400 lands at 150, 100; in one of 400 by 300 it is cut to fit and starts
    // at 0, 0.
    const QSize size = m_startDialog->sizeHint().boundedTo(room).expandedTo(
        m_startDialog->minimumSizeHint().boundedTo(room));
    m_startDialog->setGeometry(
        QRect(QPoint((room.width() - size.width()) / 2, (room.height() - size.height()) / 2), size));
    m_startDialog->show();
    m_startDialog->raise();
}

// Queued, so that the caller finishes its own work before the window starts to close.
void CMainFrame::requestClose()
{
    QTimer::singleShot(0, this, &QWidget::close);
}

// Brings the connection records into the order of the bar's pages, so that the next start shows
// them in that order. Pages and records are matched by name.
void CMainFrame::SortConnectionsByPages()
{
    devlink::CConnectionArray& list = m_app.connections();
    for (int i = 0; i < m_bar->count() && i < list.GetCount(); ++i) {
        const QString label = m_bar->itemText(i);
        // With pages B, C, A and records A, B, C, the first round gives B, A, C and the second B,
        // C, A; in the third, A is already in place and nothing moves. Positions before i are
        // final.
        for (int j = 0; j < list.GetCount(); ++j) {
            if (list.GetAt(j)->name == label && j != i) {
                list.Move(j, i);
                break;
            }
        }
    }
}

// Closing takes two passes when documents are open. The first refuses the event and starts closing
// the pages; a later one finds no document and goes through. Order and list are saved in that last
// pass, while the bar still exists.
void CMainFrame::closeEvent(QCloseEvent* event)
{
    const QList<CQorDeviceDoc*> docs = m_app.GetAllDocuments();
    if (docs.isEmpty()) {
        // No tick may start an automatic connection once the window is on its way out.
        m_timer.stop();
        SortConnectionsByPages();
        m_app.saveConnections();
        event->accept();
        return;
    }
    // Every page asks its save question and closes through the close queue;
    // the last document to close asks this window to close again.
    m_app.quitRequested = true;
    // The loop runs over a list fetched beforehand, so documents that leave the application's own
    // list meanwhile do not disturb it.
    for (CQorDeviceDoc* doc : docs)
        doc->CloseFrames();
    event->ignore();
}

void CMainFrame::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    placeStartDialog();
}

// Sees the events of the whole application before their receivers do. Returning true stops an
// event; apart from a key that a page has handled and a tab bar that has gone, each event is
// passed on.
bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonDblClick) {
        // A double click on a navigation page's button connects it.
        auto* button = qobject_cast<QAbstractButton*>(watched);
        // The object name is the one QToolBox gives to its page buttons; testing it keeps out
        // other buttons that lie inside the bar.
        if (button != nullptr && button->parentWidget() != nullptr && m_bar->isAncestorOf(button) &&
            button->objectName() == QStringLiteral("qt_toolbox_toolboxbutton")) {
            // With no connection to connect, the double click opens the dialog in which one can be
            // made. Both run after the event, as they open windows of their own.
            if (m_app.connections().GetCount() > 0)
                QTimer::singleShot(0, this, &CMainFrame::OnConnectionConnect);
            else
                QTimer::singleShot(0, this, &CMainFrame::OnConnectionSettings);
        }
    }
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
        // A middle click on a page's tab closes it; the click then goes on as usual.
        if (QPointer<QTabBar> bar = qobject_cast<QTabBar*>(watched); bar && m_pageArea->isAncestorOf(bar)) {
            // The second of two quick clicks arrives as a double click, which is why both event
            // types are accepted above. A click beside the tabs gives index -1 and closes nothing.
            const int index = bar->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            const auto frames = m_pageArea->subWindowList();
            if (index >= 0 && index < frames.size())
                frames.at(index)->close();
            // If closing the page destroyed the bar, the event has no receiver left and must go no
            // further.
            if (!bar)
                return true;
        }
    }
    if (type == QEvent::KeyPress) {
        // A page sees its keys before its controls do.
        for (auto* w = qobject_cast<QWidget*>(watched); w != nullptr;
             w = w->isWindow() ? nullptr : w->parentWidget()) {
            // The search climbs from the receiver to the nearest page and ends at a window, so
            // keys typed in a dialog opened over a page do not reach that page. A key the page
            // does not want goes on to the control.
            if (auto* view = qobject_cast<CQorDeviceFormView*>(w)) {
                if (view->PreTranslateKey(*static_cast<QKeyEvent*>(event)))
                    return true;
                break;
            }
        }
    }
    // The start dialog follows the size of the viewport, and the panel follows the size and
    // position of the whole area, so the two are placed on different events.
    if (type == QEvent::Resize && watched == m_pageArea->viewport())
        placeStartDialog();
    if ((type == QEvent::Resize || type == QEvent::Move) && watched == m_pageArea)
        placeNotConnectedPanel();
    return QMainWindow::eventFilter(watched, event);
}
