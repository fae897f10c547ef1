#pragma once

// The loop of a long transfer between the program and a device: a list of
// settings, a memory dump. It shows its progress, keeps the windows painting
// between two steps and stops when the user cancels or the program quits.
//
//   platform::TransferLoop loop(372, tr("Lade Einstellungen ..."), count);
//   for (int i = 0; i < count; ++i) {
//       if (!loop.step(i + 1, entry.name))
//           return Cancelled;
//       ... one exchange ...
//   }

#include <QString>

#include <functional>

namespace platform {

class TransferLoop
{
public:
    TransferLoop(int id, const QString& caption, int count);
    ~TransferLoop();
    TransferLoop(const TransferLoop&) = delete;
    TransferLoop& operator=(const TransferLoop&) = delete;

    // Before a step: lets waiting events through, then shows the step. False
    // when the user cancelled or the program is quitting; nothing may be sent then.
    [[nodiscard]] bool step(int position, const QString& text);
    // The same test without showing a step.
    [[nodiscard]] bool stopped() const;

    // What tells the loop that the program is quitting (the application sets it).
    static void setQuitQuery(std::function<bool()> query);

private:
    bool m_stopped = false;
};

} // namespace platform
