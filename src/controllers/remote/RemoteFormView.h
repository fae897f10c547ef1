#pragma once

// The "Fernsteuerung" page of a Vantorix 3: a picture of the controller's
// front panel whose keys press the real controller's keys, and whose display
// shows what the controller's display shows, refreshed while the page is
// visible. The page writes nothing but key presses.

#include "shell/QorDeviceFormView.h"

#include <QPoint>

#include <cstdint>
#include <optional>
#include <vector>

namespace widgets {
class CFrontVantorix3;
}

// One pictured key: its centre in the panel's pixels and its code.
struct CVantorixKey
{
    QPoint centre;
    std::uint8_t code = 0;
};

class CRemoteFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    explicit CRemoteFormView(QWidget* parent = nullptr);

    bool UpdateFromDevice(bool full) override;
    bool WriteToDevice() override;
    CQorDeviceDoc* GetConnectedDoc() override;

    // The key a click at `point` (panel pixels) presses: the nearest centre
    // within 15 pixels in both directions, the earlier key on a tie.
    [[nodiscard]] static std::optional<std::uint8_t> keyAt(QPoint point);
    [[nodiscard]] static const std::vector<CVantorixKey>& keys();

    [[nodiscard]] widgets::CFrontVantorix3* panel() const { return m_panel; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RefreshDisplay();

    widgets::CFrontVantorix3* m_panel = nullptr;
    int m_chunk = 0; // the next four display rows to read, 0 to 7
};
