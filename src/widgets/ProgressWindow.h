#pragma once

// The shell's progress display for code without widgets: each begin() opens a
// progress dialog with a Cancel button, end() closes it. Cancel keeps working
// while the step waits for a device, and cancelled() tells the step.
//
//   widgets::ProgressWindow window(mainWindow);
//   platform::ScopedProgress use(window);

#include "platform/Progress.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace widgets {

class CProgressDialog;

class ProgressWindow final : public platform::IProgress
{
public:
    explicit ProgressWindow(QWidget* parent = nullptr);
    ~ProgressWindow() override;

    void begin(int id, const QString& text, int maximum) override;
    void setPosition(int position) override;
    void setText(const QString& text) override;
    void end() override;
    [[nodiscard]] bool cancelled() const override { return m_cancelled; }

    // The open dialog, or null between steps.
    [[nodiscard]] CProgressDialog* dialog() const { return m_dialog.get(); }

private:
    QPointer<QWidget> m_parent;
    std::unique_ptr<CProgressDialog> m_dialog;
    bool m_cancelled = false;
};

} // namespace widgets
