/*
 * Shows a transfer's progress from construction to destruction and lets step() decide before each
 * exchange whether to go on.
 */
#include "platform/TransferLoop.h"

#include "platform/Progress.h"
#include "platform/Wait.h"

namespace platform {

namespace {
std::function<bool()> g_quitting;
} // namespace

TransferLoop::TransferLoop(int id, const QString& caption, int count)
{
    progress().begin(id, caption, count);
    progress().setPosition(0);
}

TransferLoop::~TransferLoop()
{
    progress().end();
}

bool TransferLoop::stopped() const
{
    return m_stopped || progress().cancelled() || (g_quitting && g_quitting());
}

bool TransferLoop::step(int position, const QString& text)
{
    // Events go first, so that a cancel still in the queue counts for this step.
    deliverPending();
    if (stopped()) {
        // Latched: the loop stays stopped even if cancelled() later returns false.
        m_stopped = true;
        return false;
    }
    progress().setPosition(position);
    progress().setText(text);
    return true;
}

void TransferLoop::setQuitQuery(std::function<bool()> query)
{
    g_quitting = std::move(query);
}

} // namespace platform
