#pragma once

// The one application object: the program-wide state and the idle work.
//
// Who owns what: the application owns the connection list, every device
// object ever made (until exit), the open documents, the page table and the
// close queue. The main window, when there is one, hosts the pages; the
// application reaches it through IMainWindowHost so that tests can run pages
// in a plain page area.
//
// All periodic work comes from here: every 200 ms the main window's timer
// calls DoIdleWork(), which does one job: close one queued frame, close one
// document whose device was lost, run a queued firmware update, or give each
// open page one tick, in turn, within a time slice of at most 50 ms.

#include "shell/AppSettings.h"
#include "shell/PageRegistry.h"

#include "link/ConnectionArray.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CChildFrame;
class CNavigationBarManager;
class CQorDevice;
class CQorDeviceDoc;
class CQorDeviceFormView;
class QMdiArea;
class QWidget;

namespace devlink {
class IResponseTimeMonitor;
}

// What the application needs of its main window.
class IMainWindowHost
{
public:
    virtual ~IMainWindowHost() = default;
    [[nodiscard]] virtual QMdiArea* pageArea() = 0;
    [[nodiscard]] virtual CNavigationBarManager* navigationBar() = 0;
    virtual void updateRibbonContexts(CQorDeviceFormView* view) = 0;
    virtual void placeStartDialog() = 0;
    // The main window should close again (the last document closed while quitting).
    virtual void requestClose() = 0;
};

class CNerevoApp : public QObject
{
    Q_OBJECT
public:
    CNerevoApp();
    ~CNerevoApp() override;

    [[nodiscard]] static CNerevoApp& instance();
    [[nodiscard]] static bool exists();

    CAppSettings settings;
    bool serviceMode = false;
    bool autoConnectSuppressed = false;
    bool quitRequested = false;

    // --- connections and devices ---------------------------------------------
    void setConnections(std::unique_ptr<devlink::CConnectionArray> list);
    [[nodiscard]] devlink::CConnectionArray& connections() { return *m_connections; }
    // Saves the list now; the connection list is saved whenever it changes.
    bool saveConnections();
    // The device factory: a new object for the family, kept until exit; null
    // for a family without a device class.
    CQorDevice* CreateDevice(model::Family family);

    // --- pages and documents ----------------------------------------------------
    [[nodiscard]] CPageRegistry& pages() { return m_pages; }
    void setHost(IMainWindowHost* host) { m_host = host; }
    [[nodiscard]] IMainWindowHost* host() const { return m_host; }
    // The page area: the main window's, or one of the application's own (tests).
    [[nodiscard]] QMdiArea* pageArea();
    void setMonitor(devlink::IResponseTimeMonitor* monitor) { m_monitor = monitor; }
    [[nodiscard]] devlink::IResponseTimeMonitor* monitor() const { return m_monitor; }

    // Opens the document of a connection on its family's start page.
    CQorDeviceDoc* OpenDocument(const QString& connectionName, model::Family family, const QString& caption);
    [[nodiscard]] QList<CQorDeviceDoc*> GetAllDocuments() const;
    [[nodiscard]] QList<CQorDeviceFormView*> GetAllViews() const;
    [[nodiscard]] QList<CQorDeviceFormView*> GetVisibleDeviceViews() const;
    [[nodiscard]] CQorDeviceDoc* FindDocument(const devlink::CConnection* connection) const;

    // The measurement file that the charts show: set by the memory read-outs
    // (the last one saved and shown), read but never cleared by the charts.
    QString measurementFile;
    // Opens a new measurement data document on its one page, which shows the
    // measurement file or asks for one.
    CQorDeviceDoc* ShowMeasurementData();

    // --- deferred work ------------------------------------------------------------
    void queueFrameClose(CChildFrame* frame);
    [[nodiscard]] bool isQueued(const CChildFrame* frame) const;
    // A document whose device was lost closes on the next idle step, after
    // the handler that found it has returned.
    void queueDocumentClose(CQorDeviceDoc* doc);
    void setPendingFirmwareUpdate(CQorDeviceFormView* view) { m_pendingFirmware = view; }
    void setPendingQsbFirmwareUpdate(CQorDeviceFormView* view) { m_pendingQsbFirmware = view; }
    [[nodiscard]] CQorDeviceFormView* pendingFirmwareUpdate() const { return m_pendingFirmware; }
    [[nodiscard]] CQorDeviceFormView* pendingQsbFirmwareUpdate() const { return m_pendingQsbFirmware; }
    // The firmware services, handed over by the program.
    std::function<bool(CQorDeviceFormView&)> runFirmwareUpdate;
    std::function<bool(CQorDeviceFormView&)> runQsbFirmwareUpdate;
    // The firmware service's warnings before an update is queued; false cancels.
    std::function<bool(CQorDeviceFormView&)> confirmFirmwareUpdate;
    std::function<bool(CQorDeviceFormView&)> confirmQsbFirmwareUpdate;
    // Opens the light demonstration with its own link, one dialog of `owner`,
    // shown again when it was closed.
    std::function<void(QWidget* owner)> openLightDemonstration;
    // The editor of an expansion box's two calibration counts; false cancels.
    std::function<bool(QWidget* parent, std::uint32_t& adc1, std::uint32_t& adc2)> editTemperatureCalibration;

    // One step of idle work.
    void DoIdleWork();
    // True while idle work runs; the main window's timer does not start another.
    [[nodiscard]] bool idleWorkRunning() const { return m_idleBusy; }

    // --- sound ----------------------------------------------------------------------
    // Plays lightning sound 0 to 7; the shell installs the player.
    std::function<void(int)> playLightning;
    // The last lightning count seen for a device (one per device).
    std::uint32_t& lightningCount(const CQorDevice* device) { return m_lightningCounts[device]; }

    // Called by a document when it has closed.
    void documentClosed(CQorDeviceDoc* doc);

private:
    void refreshPass();

    std::unique_ptr<devlink::CConnectionArray> m_connections;
    std::vector<std::unique_ptr<CQorDevice>> m_devices;
    std::vector<std::unique_ptr<CQorDeviceDoc>> m_documents;
    QList<QPointer<CChildFrame>> m_closeQueue;
    QList<QPointer<CQorDeviceDoc>> m_documentCloseQueue;
    QPointer<CQorDeviceFormView> m_pendingFirmware;
    QPointer<CQorDeviceFormView> m_pendingQsbFirmware;
    CPageRegistry m_pages;
    IMainWindowHost* m_host = nullptr;
    QMdiArea* m_ownArea = nullptr;
    devlink::IResponseTimeMonitor* m_monitor = nullptr;
    std::map<const CQorDevice*, std::uint32_t> m_lightningCounts;
    int m_rotation = 0;
    bool m_idleBusy = false;
};
