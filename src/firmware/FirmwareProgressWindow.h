#pragma once

// The progress window of a firmware transfer: shown for the whole run,
// without Cancel, closed on every way out.

#include "firmware/FirmwareProgress.h"

#include <memory>

class QWidget;
namespace widgets {
class CProgressDialog;
}

namespace firmware {

class CFirmwareProgressWindow final : public IFirmwareProgress
{
public:
    explicit CFirmwareProgressWindow(QWidget* parent);
    ~CFirmwareProgressWindow() override;

    void setTitle(const QString& title) override;
    void setText(const QString& text) override;
    void setRange(int maximum) override;
    void setPosition(int position) override;
    [[nodiscard]] int position() const override;
    [[nodiscard]] widgets::CProgressDialog* dialog() const { return m_dialog.get(); }

private:
    std::unique_ptr<widgets::CProgressDialog> m_dialog;
};

} // namespace firmware
