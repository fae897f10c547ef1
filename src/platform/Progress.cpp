/*
 * Keeps one shared pointer to the display in use; it starts at a silent one, so progress() has a
 * target before any ScopedProgress exists.
 */
#include "platform/Progress.h"

namespace platform {

namespace {

class SilentProgress final : public IProgress
{
public:
    void begin(int, const QString&, int) override {}
    void setPosition(int) override {}
    void end() override {}
};

SilentProgress g_silent;
IProgress* g_progress = &g_silent;

} // namespace

IProgress& progress()
{
    return *g_progress;
}

ScopedProgress::ScopedProgress(IProgress& replacement) : m_previous(g_progress)
{
    g_progress = &replacement;
}

ScopedProgress::~ScopedProgress()
{
    // Nested scopes must end in reverse order.
    g_progress = m_previous;
}

} // namespace platform
