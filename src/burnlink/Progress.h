#pragma once

// What the engine needs of a progress window: a bar, a text, an icon and one
// button that it polls for Cancel and that ends the result display.

#include "burnlink/BurnlinkSettings.h"
#include "platform/Prompt.h"

#include <QString>

namespace burnlink {

// Option bits of a progress window.
namespace progress {
inline constexpr int OkText = 1;
inline constexpr int CancelText = 2;
inline constexpr int ButtonPolled = 4;
inline constexpr int Bar = 8;
inline constexpr int Usual = OkText | ButtonPolled | Bar; // 13
// While blocks move, the one button cancels and says so.
inline constexpr int Cancellable = CancelText | ButtonPolled | Bar;
} // namespace progress

class IProgress
{
public:
    virtual ~IProgress() = default;

    virtual void setOptions(int options, bool centre = false, const QString& caption = QString()) = 0;
    virtual void setStatusText(const QString& text) = 0;
    virtual void setRange(int low, int high) = 0;
    virtual void setPos(int pos) = 0;
    virtual void stepIt() = 0;
    // True once after the button was pressed, when the button is polled.
    virtual bool checkPressed() = 0;
    virtual void setIcon(platform::Icon icon) = 0;
    virtual void setButtonText(const QString& text) = 0;
    // Waits until the user presses the button.
    virtual void waitForButton() = 0;
};

class ISoundPlayer
{
public:
    virtual ~ISoundPlayer() = default;
    virtual void play(SoundEvent event) = 0;
};

} // namespace burnlink
