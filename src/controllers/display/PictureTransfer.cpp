#include "controllers/display/PictureTransfer.h"

#include "model/QorDevice.h"
#include "platform/Clock.h"
#include "platform/Prompt.h"
#include "platform/Wait.h"
#include "shell/QorDeviceFormView.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>

#include <cstdio>
#include <optional>

using devlink::BusCode;
using model::Parameter;
using namespace std::chrono_literals;

namespace touch {

namespace {

constexpr int kTouchModule = 6; // accessory type
constexpr int kStart = 62000;
constexpr int kMode = 62001;
constexpr int kPictureId = 62002;
constexpr int kPixels = 63000;
constexpr int kKeepAlive = 10421;
constexpr auto kKeepAliveEvery = 5000ms;

bool uploadsThroughController(const CQorDevice& d)
{
    return d.family() == model::Family::Vantorix3 || d.family() == model::Family::Vantorix4;
}

} // namespace

std::uint16_t toRgb565(int r, int g, int b)
{
    // 255 / 31 and 255 / 63, as the module's own conversion has them.
    const auto red = static_cast<unsigned>(static_cast<float>(r) / 8.225806f + 0.4999999f);
    const auto green = static_cast<unsigned>(static_cast<float>(g) / 4.047619f + 0.4999999f);
    const auto blue = static_cast<unsigned>(static_cast<float>(b) / 8.225806f + 0.4999999f);
    return static_cast<std::uint16_t>((red & 0x1F) << 11 | (green & 0x3F) << 5 | (blue & 0x1F));
}

int pictureIdFromName(const QString& path)
{
    const QByteArray name = QFileInfo(path).fileName().toLocal8Bit();
    int id = -1;
    if (std::sscanf(name.constData(), "%d", &id) != 1 || id < 0)
        return -1;
    return id;
}

bool TransferPicture(CPictureTransferState& state, const QString& path, int id,
                     const std::function<void(int x, int y, QColor colour)>& preview)
{
    QImage image;
    if (!image.load(path)) {
        platform::tell(0, QCoreApplication::translate("CPictureTransfer", "Keine gültige Bilddatei!"),
                       platform::Icon::Error);
        return false;
    }
    if (image.width() != kWidth || image.height() != kHeight) {
        platform::tell(
            0,
            QCoreApplication::translate("CPictureTransfer", "Die Bilddatei muss 480 x 272 Pixel groß sein!"),
            platform::Icon::Error);
        return false;
    }
    if (id < 0)
        id = pictureIdFromName(path);
    if (id < 0) {
        platform::tell(0, QCoreApplication::translate("CPictureTransfer", "Ungültige Bildnummer"),
                       platform::Icon::Error);
        return false;
    }
    CQorDevice* d = state.device;
    if (d == nullptr || d->bus() == nullptr)
        return false;
    const bool send = uploadsThroughController(*d);
    // Set before the first exchange: a cancel during the handshake stops the picture too.
    state.running = true;
    // The first write the module refused is told once, at the end; bus
    // errors have been reported by the device already.
    BusCode failure = BusCode::Ok;
    const auto sent = [&failure](BusCode code) {
        if (code != BusCode::Ok && failure == BusCode::Ok)
            failure = code;
        return code == BusCode::Ok;
    };
    if (send) {
        // The module must be the selected accessory for the whole picture.
        const int module = d->FindQSBDevice(kTouchModule);
        if (module < 0 || !sent(d->selectAccessory(module)) ||
            !sent(d->write(Parameter::device(kStart), 0)) || !sent(d->write(Parameter::device(kMode), 2))) {
            state.running = false;
            CQorDeviceFormView::TellRefused(failure);
            return false;
        }
    }
    // The device's own poll pauses; the keep-alive below takes its place.
    d->pollSuspended = true;
    std::optional<platform::TimePoint> lastKeepAlive;
    QByteArray block;
    block.reserve(kBlockBytes);
    for (int y = 0; y < kHeight && state.running; ++y) {
        if (send && (!lastKeepAlive || platform::elapsedSince(*lastKeepAlive) > kKeepAliveEvery)) {
            (void)d->write(Parameter::device(kKeepAlive), 10);
            lastKeepAlive = platform::clock().now();
        }
        for (int x = 0; x < kWidth && state.running; ++x) {
            const QColor colour = image.pixelColor(x, y);
            const std::uint16_t pixel = toRgb565(colour.red(), colour.green(), colour.blue());
            block.append(static_cast<char>(pixel >> 8));
            block.append(static_cast<char>(pixel & 0xFF));
            if (preview)
                preview(x, y, colour);
            if (block.size() == kBlockBytes) {
                if (send && !sent(d->writeBytes(Parameter::device(kPixels), block)))
                    state.running = false;
                block.clear();
                // The dialog's Cancel and the windows stay alive; no other
                // page's tick runs while this is delivered.
                platform::deliverPending();
            }
        }
    }
    // The module keeps the picture only under its id: without it the
    // picture did not go through.
    const bool complete = state.running && (!send || sent(d->write(Parameter::device(kPictureId), id)));
    const bool ended = !send || sent(d->write(Parameter::device(kMode), 0));
    d->pollSuspended = false;
    state.running = false;
    CQorDeviceFormView::TellRefused(failure);
    return complete && ended;
}

} // namespace touch
