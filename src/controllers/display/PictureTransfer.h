#pragma once

// Uploads a background picture of 480 x 272 pixels to the touch display
// module on a controller's accessory bus: the start handshake, the pixels as
// RGB565 in 64-byte blocks, the picture's id and the end handshake.

#include <QColor>
#include <QString>

#include <cstdint>
#include <functional>

class CQorDevice;

// One upload run, shared with the dialog that can cancel it.
struct CPictureTransferState
{
    CQorDevice* device = nullptr;
    bool running = false;
};

namespace touch {

inline constexpr int kWidth = 480;
inline constexpr int kHeight = 272;
inline constexpr int kBlockBytes = 64;

// The module's 16-bit colour of an 8-bit colour.
[[nodiscard]] std::uint16_t toRgb565(int r, int g, int b);
// The id at the start of a file's name ("12 Riff.png" is 12); -1 when none.
[[nodiscard]] int pictureIdFromName(const QString& path);

// Sends one picture; `id` -1 takes it from the file name. `preview` (may be
// empty) is told each pixel as it goes. True when the picture went through
// completely; the messages for an unusable picture are shown here.
bool TransferPicture(CPictureTransferState& state, const QString& path, int id,
                     const std::function<void(int x, int y, QColor colour)>& preview);

} // namespace touch
