#pragma once

// How code without widgets shows that a long step is running.
//
// The shell installs a progress window; tests install their own to see what
// was shown. Without either, progress goes nowhere.

#include <QString>

namespace platform {

class IProgress
{
public:
    virtual ~IProgress() = default;
    // Shows the text (message `id` of the catalogue) with a bar from 0 to `maximum`.
    virtual void begin(int id, const QString& text, int maximum) = 0;
    virtual void setPosition(int position) = 0;
    // Names the step now running (an entry of a long list).
    virtual void setText(const QString& text) { Q_UNUSED(text) }
    virtual void end() = 0;
    // True once the user asked to stop.
    [[nodiscard]] virtual bool cancelled() const { return false; }
};

// The progress display in use.
[[nodiscard]] IProgress& progress();

// Installs a progress display for the life of the object.
class ScopedProgress
{
public:
    explicit ScopedProgress(IProgress& replacement);
    ~ScopedProgress();
    ScopedProgress(const ScopedProgress&) = delete;
    ScopedProgress& operator=(const ScopedProgress&) = delete;

private:
    IProgress* m_previous;
};

// Shows progress for the life of the object and ends it on every way out.
class ProgressScope
{
public:
    ProgressScope(int id, const QString& text, int maximum) { progress().begin(id, text, maximum); }
    ~ProgressScope() { progress().end(); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;
    void setPosition(int position) { progress().setPosition(position); }
    void setText(const QString& text) { progress().setText(text); }
};

} // namespace platform
