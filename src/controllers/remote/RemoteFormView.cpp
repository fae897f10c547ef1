/*
 * Mirrors a controller's front panel in both directions. The view filters the panel's events, so a
 * left click goes through keyAt, and a hit is written to the device at once as a key code. In the
 * other direction GetConnectedDoc calls RefreshDisplay, which reads the lamp and part of the
 * display into the panel's picture. m_chunk carries the reading position from one call to the
 * next, so a whole picture is put together over several calls.
 */
#include "controllers/remote/RemoteFormView.h"

#include "model/QorDevice.h"
#include "widgets/panel/CFrontVantorix3.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <cmath>

using model::Parameter;

namespace {

constexpr int kLamp = 10132;
constexpr int kKeyPress = 10150;
constexpr int kDisplayFirst = 10460; // eight chunks of four rows
constexpr int kChunks = 8;
constexpr int kRowsPerChunk = 4;
constexpr int kChunkBytes = kRowsPerChunk * widgets::CFrontVantorix3::kRowBytes;
// Half of the eight chunks, so a full picture takes two undisturbed ticks.
constexpr int kChunksPerTick = 4;
constexpr int kKeyReach = 15;

} // namespace

const std::vector<CVantorixKey>& CRemoteFormView::keys()
{
    static const std::vector<CVantorixKey> table = {
        {{26, 56}, 7},  {{70, 56}, 8},  {{112, 56}, 10}, {{156, 56}, 9}, {{200, 56}, 12}, {{422, 37}, 1},
        {{448, 11}, 3}, {{476, 37}, 2}, {{448, 63}, 4},  {{448, 37}, 6}, {{506, 55}, 5},
    };
    return table;
}

std::optional<std::uint8_t> CRemoteFormView::keyAt(QPoint point)
{
    std::optional<std::uint8_t> found;
    // Larger than any distance that passes the reach test: with 15 pixels each way it is at most
    // 21.
    int best = 1000;
    for (const CVantorixKey& key : keys()) {
        const int dx = point.x() - key.centre.x();
        const int dy = point.y() - key.centre.y();
        if (std::abs(dx) > kKeyReach || std::abs(dy) > kKeyReach)
            continue;
        // Cut to whole pixels, so centres 10.2 and 10.8 away tie, and the strict comparison keeps
        // the one listed first. A click at (448, 24) is 13 from both code 3 and code 6 and gives
        // 3.
        const int distance = static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
        if (distance < best) {
            best = distance;
            found = key.code;
        }
    }
    return found;
}

CRemoteFormView::CRemoteFormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    auto* page = new QVBoxLayout(formWidget());
    auto* group = new QGroupBox(tr("Fernbedienung"));
    auto* layout = new QVBoxLayout(group);
    for (const QString& text :
         {tr("Hier können Sie Ihren Vantorix fernbedienen."),
          tr("Klicken Sie dazu auf die Tasten im Bild; sie wirken wie die Tasten am Gerät."),
          tr("Die Anzeige zeigt, was das Display des Vantorix gerade zeigt.")}) {
        auto* label = new QLabel(text);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    m_panel = new widgets::CFrontVantorix3;
    m_panel->setObjectName(QStringLiteral("frontPanel"));
    m_panel->setFixedSize(widgets::CFrontPanel::kSize);
    m_panel->installEventFilter(this);
    layout->addWidget(m_panel, 0, Qt::AlignLeft);
    page->addWidget(group);
    page->addStretch();
}

bool CRemoteFormView::UpdateFromDevice(bool full)
{
    // Nothing is read here. A partial update of a loaded page is already done, and otherwise a
    // device with a model row is enough to count as loaded, which lets the polling start.
    if (!full && m_loaded)
        return true;
    CQorDevice* d = device();
    if (d == nullptr || d->modelRow == nullptr)
        return false;
    m_loaded = true;
    SetModified(false);
    ShowValues();
    return true;
}

bool CRemoteFormView::WriteToDevice()
{
    // Key presses went out when they were clicked, so only the modified state is left to clear.
    SetModified(false);
    ShowValues();
    return true;
}

bool CRemoteFormView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_panel && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && HasBus()) {
            if (const auto code = keyAt(mouse->position().toPoint()))
                TellRefused(device()->write(Parameter::device(kKeyPress), *code));
        }
    }
    return CQorDeviceFormView::eventFilter(watched, event);
}

CQorDeviceDoc* CRemoteFormView::GetConnectedDoc()
{
    // RefreshDisplay uses device() without checking it, so it is called only behind these
    // conditions.
    if (isVisibleTab() && m_loaded && HasBus() && !LinkFailed())
        RefreshDisplay();
    return CQorDeviceFormView::GetConnectedDoc();
}

void CRemoteFormView::RefreshDisplay()
{
    CQorDevice* d = device();
    // The lamp comes first; if it cannot be read the tick ends with the picture and m_chunk as
    // they were.
    const auto lamp = d->readValue(Parameter::device(kLamp));
    if (!lamp)
        return;
    if ((lamp.value != 0) != m_panel->isLampOn())
        m_panel->setLampOn(lamp.value != 0);
    widgets::CFrontVantorix3::Picture& picture = m_panel->display();
    for (int n = 0; n < kChunksPerTick; ++n) {
        const auto chunk = d->readBytes(Parameter::device(kDisplayFirst + m_chunk));
        // A short answer cannot fill its four rows: the tick ends and the
        // chunk is asked again on the next one.
        if (!chunk || chunk.value.size() < kChunkBytes)
            return;
        for (int i = 0; i < kChunkBytes; ++i) {
            // Bytes arrive row after row. In chunk 2, the byte at kRowBytes + 3 belongs to row 2 *
            // 4 + 1 = 9, column 3.
            const int row = m_chunk * kRowsPerChunk + i / widgets::CFrontVantorix3::kRowBytes;
            picture[row][i % widgets::CFrontVantorix3::kRowBytes] =
                static_cast<std::uint8_t>(chunk.value.at(i));
        }
        // The repaint is requested once per pass, when the last four rows are in.
        if (m_chunk == kChunks - 1)
            m_panel->update();
        // Moves on only after the chunk is stored, and wraps from 7 to 0.
        m_chunk = (m_chunk + 1) % kChunks;
    }
}
