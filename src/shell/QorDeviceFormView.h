#pragma once

// The base of every page that shows part of a connected device.
//
// Who owns what: a page belongs to its frame (CChildFrame), the frame to the
// main window's page area; the document (CQorDeviceDoc) keeps guarded
// pointers to its pages and never deletes one itself. A page reaches its
// device only through the document's connection.
//
// Pages have no timers of their own. The application's idle work calls
// OnPollTick() on every open page in turn; a tick does at most one job:
// write pending changes, read everything, read what may have changed, or -
// for the first page of a document - keep the link alive. At the end of an
// idle tick, GetConnectedDoc() lets the page refresh its live values.
//
// A page declares its controls to `form()` (the form binding), which owns the
// change flags, the read and write order, the limits and the rule that the
// first failed read or write stops the sequence. The base's UpdateFromDevice
// and WriteToDevice run the binding; pages with records of their own override
// them or add steps to the binding.

#include "platform/Prompt.h"
#include "widgets/chart/ChartHost.h"
#include "widgets/form/DevicePort.h"
#include "widgets/form/FormBinding.h"

#include <QPointer>
#include <QScrollArea>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class CChildFrame;
class CQorDevice;
class QKeyEvent;
class QLabel;
namespace widgets {
class CIsiLcdDisplay;
}
#include "shell/QorDeviceDoc.h"

namespace devlink {
class CConnection;
}

class CQorDeviceFormView : public QScrollArea, public widgets::ChartHost
{
    Q_OBJECT
public:
    explicit CQorDeviceFormView(QWidget* parent = nullptr);
    ~CQorDeviceFormView() override;

    // Called once by the document when the page's frame is made: the page's
    // key, sub-index (8 bits) and frame title; asks for a full read on the next tick.
    virtual void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title);

    // --- the view operations, in the order pages override them ----------------
    virtual void SetModified(bool modified);
    // Reads the page's parameters (all of them when `full`). False when a read failed.
    virtual bool UpdateFromDevice(bool full);
    // Writes the page's changes. False when a write failed or the page is not
    // completely read; the page then stays modified.
    virtual bool WriteToDevice();
    // Puts the values into the controls and applies the enable rules.
    virtual void ShowValues() {}
    virtual bool OnViewActivated();
    virtual bool OnViewDeactivated();
    // The live-update hook, run at the end of every tick that had no job.
    virtual CQorDeviceDoc* GetConnectedDoc();
    virtual CQorDeviceDoc* TrackActivation();
    // Asks whether to save a modified page; false keeps it open.
    virtual bool QuerySaveChanges();
    // Another page of the document changed shared records (see
    // CQorDeviceDoc::UpdateAllViews).
    virtual void OnUpdate(CQorDeviceFormView* sender, std::uint32_t hint,
                          std::optional<std::uint32_t> channelMask)
    {
        Q_UNUSED(sender)
        Q_UNUSED(hint)
        Q_UNUSED(channelMask)
    }
    // The expert mode changed.
    virtual void Refresh() { ShowValues(); }
    // The measurement display's style or colour changed.
    virtual void ApplyDisplayStyle() {}
    // A chart's mouse button was released over it.
    void OnChartChanged(widgets::CChartPrint* chart) override { Q_UNUSED(chart) }
    // Ends a manual, test or calibration mode the page entered; called when the
    // page or its document closes. A page also lets go here of what it holds of
    // the device (live-value registrations): its destructor may run after the
    // device is gone, and touches neither the device nor the document.
    virtual void EndModes() {}
    // Drops edits that live in the device's shared objects (No to the save question).
    virtual void DiscardChanges() {}

    // One tick of the idle work.
    void OnPollTick();
    // A key meant for one of the page's controls, before the control sees it:
    // Page Down scrolls the page to its bottom and Page Up to its top, and
    // neither reaches the control. True when the key was taken.
    bool PreTranslateKey(const QKeyEvent& key);

    // --- the shared device commands of the ribbon's device contexts -----------
    // Each acts on this page's device; the main window offers it only while
    // its rule below holds, and the handler checks again.
    virtual void OnSettingsUpdateView();
    virtual void OnExtrasDefaults();
    virtual void OnExtrasFirmwareUpdate();
    // The firmware of a device on the accessory bus, through this page's device.
    virtual void OnExtrasQsbFirmwareUpdate();
    virtual void OnExtrasPin();
    virtual void OnExtrasExpBoxCalibration();
    // "Tasten...": the touch keys' diagnosis and calibration of a light or controller that has them.
    virtual void OnExtrasCapTouch();
    virtual void OnCommMonitor();
    virtual void OnCommAdjustAddress();
    // Backup and restore of the device's settings, sensor data and SMS module.
    virtual void OnExtrasSettingsToFile();
    virtual void OnExtrasSensorDataToFile();
    virtual void OnExtrasFileToVantorix();
    virtual void OnExtrasSmsToFile();
    virtual void OnExtrasFileToSms();
    [[nodiscard]] bool CanSaveSensorData() const;
    [[nodiscard]] bool CanSaveSmsModule() const;
    [[nodiscard]] bool CanRestoreSmsModule() const;
    // The page of the SMS module: factory settings reset only the module.
    [[nodiscard]] virtual bool IsSmsModulePage() const { return false; }
    // "Werkseinstellungen..." or, on the SMS module page, its own label.
    [[nodiscard]] QString DefaultsLabel() const;
    // The document's connection has a connected device.
    [[nodiscard]] bool HasConnectedDevice() const;
    // ... and the device has its bus engine.
    [[nodiscard]] bool HasBus() const;
    [[nodiscard]] bool CanResetToDefaults() const;
    [[nodiscard]] bool CanCalibrateExpansionBox() const;
    [[nodiscard]] bool CanSetUpCapacitiveKeys() const;
    [[nodiscard]] bool CanUpdateFirmware() const;
    [[nodiscard]] bool CanUpdateQsbFirmware() const;
    // Forgets the page's edits: after a factory reset they describe settings
    // the device no longer has.
    void DropEdits();
    // Ends an edit still open on the page (a field typed into, a list cell's
    // editor) as leaving it would, so that what was typed counts as a change
    // before the page is asked about its changes. The field keeps the focus.
    void FinishEditing();

    // What every page of a document is asked to do on its next tick.
    enum class Request
    {
        Write,       // write its changes
        FullRefresh, // read everything again (after the device's settings changed)
    };
    // Asks every page of the document, each given the keyboard focus in turn
    // so that an edit still open on it is taken first; the user stays on the
    // page and in the field they were on.
    static void RequestEveryPage(CQorDeviceDoc& document, Request request);

    // --- state ------------------------------------------------------------------
    [[nodiscard]] CQorDeviceDoc* document() const { return m_document; }
    [[nodiscard]] CQorDevice* device() const;
    [[nodiscard]] devlink::CConnection* connection() const;
    [[nodiscard]] CChildFrame* frame() const;
    [[nodiscard]] int pageKey() const { return m_pageKey; }
    [[nodiscard]] int subIndex() const { return m_subIndex; }
    // A value differs from what was read, or the page marked a change of its own.
    [[nodiscard]] bool isModified() const { return m_modified; }
    // The page has shown what it read: until then its fields are empty and
    // disabled, and it says that it is reading.
    [[nodiscard]] bool showsValues() const { return m_showsValues; }
    [[nodiscard]] bool isClosing() const { return m_closing; }
    [[nodiscard]] bool isOrphaned() const { return m_orphaned; }
    [[nodiscard]] bool isLoaded() const { return m_loaded; }
    [[nodiscard]] bool isVisibleTab() const { return m_visible; }
    [[nodiscard]] bool isUpdating() const { return m_updating || m_form.isUpdating(); }
    [[nodiscard]] bool hasNoDevice() const { return m_noDevice; }

    void RequestWrite() { m_writePending = true; }
    void RequestRefresh() { m_refreshPending = true; }
    void RequestFullRefresh() { m_fullRefreshPending = true; }
    [[nodiscard]] bool writePending() const { return m_writePending; }
    [[nodiscard]] bool refreshPending() const { return m_refreshPending; }
    [[nodiscard]] bool fullRefreshPending() const { return m_fullRefreshPending; }

    // Marks the page as orphaned: its document lost its device, or the user
    // chose to drop a failing link.
    void SetOrphaned() { m_orphaned = true; }
    // Asks whether to drop the link after a failure the device did not report
    // itself; Yes orphans the page and closes its document once the running
    // handler has returned. True on Yes.
    // A question that is already open is not asked a second time (false).
    bool AskToDropLink();
    // A quiet write (one the device does not report, a description) failed:
    // a refusal is told, another failure asks about the link.
    void TellQuietFailure(devlink::BusCode code);
    // Writes a description, quietly as the device takes it, and tells a
    // failure (TellQuietFailure). The bus code.
    devlink::BusCode WriteDescription(std::uint16_t number, const QString& text);
    // The page cannot be read (the device did not say where its items lie):
    // the user is told why, once for the page. Always false, for the read to return.
    bool TellUnreadable(const QString& why);
    [[nodiscard]] bool isAskingAboutLink() const { return m_askingAboutLink; }
    // The device has reported a failed exchange to the user: its document
    // closes on the next tick, and no page sends anything more.
    [[nodiscard]] bool LinkFailed() const;

    // The widget that holds the page's controls (inside the scroll area).
    [[nodiscard]] QWidget* formWidget() const { return m_formWidget; }

    // Rounds halves away from zero.
    [[nodiscard]] static double RoundToDecimals(double value, int digits);

    // Gives a display the program's measurement display style and text
    // colour; the unlit and the glow colour follow from the text colour.
    static void ApplyDisplaySettings(widgets::CIsiLcdDisplay& display);
    // A command sent at once that the device did not acknowledge: the device
    // has told the user nothing, so its sender does (once). Other codes say nothing.
    static void TellRefused(devlink::BusCode code);

protected:
    [[nodiscard]] form::CFormBinding& form() { return m_form; }
    // A control that the page handles itself, outside the binding: the page
    // is modified while the control shows something else than after the last
    // read or write. `flag` (when given) is the control's own: it is set
    // exactly while one of its controls differs, so that its step writes.
    void watchOwnControl(QObject* control, form::FlagId flag = {});
    // The user changed a watched control: the page is modified while any
    // value differs from what was read.
    void ownControlChanged();
    // Reads the live values of the form without the device reporting a
    // failure: the page asks about the link itself (AskToDropLink).
    devlink::BusCode RefreshLiveValues(const form::Field** failed);
    // The service mode and the expert mode of the program.
    [[nodiscard]] static bool serviceMode();
    [[nodiscard]] static bool expertMode();
    bool m_updating = true; // until the first read ends, notifications are ignored
    bool m_loaded = false;  // the page has read its whole configuration
    bool m_wasVisible = false;
    bool m_noDevice = false; // a page that has no device (never orphaned)

    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    // A watched control's value changed (the user's or the page's doing).
    void ownControlFilled();

private:
    // The question asked before the page's changes are written or dropped.
    [[nodiscard]] platform::Message saveQuestion() const;
    void onUserChange();
    // Modified while a bound or watched control differs from what was read,
    // or while the page marked a change of its own records.
    void updateModified();
    [[nodiscard]] bool ownControlsDiffer() const;
    // What the watched controls show now is what the device holds.
    void rememberOwnControls();
    void playLightning();
    // Shows the page as reading (empty, disabled fields and a note) or its values.
    void showReading(bool reading);
    void placeReadingNote();

    QPointer<CQorDeviceDoc> m_document;
    QWidget* m_formWidget = nullptr;
    form::CDevicePort m_port;
    form::CFormBinding m_form;
    int m_pageKey = 0;
    int m_subIndex = 0;
    bool m_closing = false;
    bool m_orphaned = false;
    bool m_askingAboutLink = false;
    bool m_frameActive = false;
    bool m_viewActive = false;
    bool m_writePending = false;
    bool m_refreshPending = false;
    bool m_fullRefreshPending = false;
    bool m_readFailed = false;     // the last read failed and its failure was told
    bool m_quietRead = false;      // a retried read does not tell the same failure again
    bool m_toldUnreadable = false; // the user was told why the page cannot be read
    bool m_visible = false;
    bool m_modified = false;
    bool m_ownChange = false;   // the page marked a change of its own records
    bool m_markingForm = false; // SetModified(true) comes from the binding's flags
    bool m_showsValues = true;
    QLabel* m_readingNote = nullptr;
    struct OwnControl
    {
        QPointer<QObject> control;
        form::FlagId flag;
        QVariant read;
        bool comparable = true;
        [[nodiscard]] bool differs() const;
    };
    std::vector<OwnControl> m_ownControls;
    std::map<QObject*, std::function<void()>> m_ownFilled;
};
