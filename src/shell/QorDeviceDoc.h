#pragma once

// The document of one connected device.
//
// Its name is the name of a saved connection. Opening it has the device object
// made for the connection's family and connected, checks the family the device
// reports, and fills the connection's navigation tree with the device's pages.
// Closing it saves the device's description files and disconnects.
//
// The document keeps guarded pointers to its pages; frames and pages are owned
// by the main window's page area. Closing is deferred: frames go through the
// application's close queue, and a document is closed by the idle work, never
// from inside a handler that still uses it.

#include "model/Family.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <optional>

class CChildFrame;
class CNavTreeCtrl;
class CQorDevice;
class CQorDeviceFormView;

namespace devlink {
class CConnection;
}

class CQorDeviceDoc : public QObject
{
    Q_OBJECT
public:
    explicit CQorDeviceDoc(model::Family family, QObject* parent = nullptr);
    ~CQorDeviceDoc() override;

    // Finds the connection by its exact name, makes and connects its device.
    // False (no message here; the device tells the user why) when the
    // connection is unknown or in use, the device cannot be made or connected,
    // or it reports another family than the document expects.
    virtual bool OnOpenDocument(const QString& connectionName);
    // Saves the descriptions, disconnects, closes every frame; the document is
    // deleted later.
    virtual void OnCloseDocument();
    // Fills the connection's navigation tree with the device's pages.
    virtual bool FillNavigationTree() { return false; }

    // Activates the page with this key and sub-index, or opens it.
    CQorDeviceFormView* OpenPage(int pageKey, int subIndex, const QString& caption);
    virtual CQorDeviceFormView* OpenPageVirtual(int pageKey, int subIndex, const QString& caption)
    {
        return OpenPage(pageKey, subIndex, caption);
    }
    // Asks every frame to close (each page asks its save question).
    void CloseFrames();
    // Whether a frame may close now; otherwise it is queued once its page agreed.
    bool CanCloseFrame(CChildFrame* frame);
    [[nodiscard]] bool IsModified() const;
    // "Änderungen speichern": every page writes on its next tick.
    void OnSettingsSaveChanges();

    [[nodiscard]] devlink::CConnection* connection() const { return m_connection; }
    [[nodiscard]] CQorDevice* device() const;
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] model::Family family() const { return m_family; }
    [[nodiscard]] CNavTreeCtrl* tree() const;
    [[nodiscard]] bool isClosed() const { return m_closed; }
    // A document of stored data: it has no connection and no device.
    [[nodiscard]] bool hasNoDevice() const { return m_noDevice; }

    // Pages in the order they were opened; closed pages drop out.
    [[nodiscard]] QList<CQorDeviceFormView*> views() const;
    void addView(CQorDeviceFormView* view);
    // Tells every other page that `sender` changed shared records. With hint
    // bit 0 and a mask, bit j of the mask marks illumination channel j.
    void UpdateAllViews(CQorDeviceFormView* sender, std::uint32_t hint,
                        std::optional<std::uint32_t> channelMask = std::nullopt);
    // A page's frame has closed: the page leaves the document, and the
    // document closes on a later idle step when it was the last one. (The
    // frame itself is deleted later, so its deletion cannot be what counts.)
    void FrameClosed(CChildFrame* frame);

Q_SIGNALS:
    void closed(CQorDeviceDoc* doc);

protected:
    // Opens the document on nothing: its pages' tabs carry only their caption.
    void OpenWithoutDevice(const QString& title);

private:
    model::Family m_family;
    devlink::CConnection* m_connection = nullptr;
    QString m_title;
    QList<QPointer<CQorDeviceFormView>> m_views;
    bool m_closed = false;
    bool m_noDevice = false;
};
