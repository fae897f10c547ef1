#pragma once

// What a firmware transfer shows while it runs: a window title, a text and a
// bar. The shell shows it in a progress window without Cancel - a transfer
// stopped halfway leaves the device in its boot loader.

#include <QString>

namespace firmware {

class IFirmwareProgress
{
public:
    virtual ~IFirmwareProgress() = default;
    virtual void setTitle(const QString& title) = 0;
    virtual void setText(const QString& text) = 0;
    virtual void setRange(int maximum) = 0;
    virtual void setPosition(int position) = 0;
    [[nodiscard]] virtual int position() const = 0;
};

// Shows nothing; for callers without a window.
class NoFirmwareProgress final : public IFirmwareProgress
{
public:
    void setTitle(const QString&) override {}
    void setText(const QString&) override {}
    void setRange(int) override {}
    void setPosition(int position) override { m_position = position; }
    [[nodiscard]] int position() const override { return m_position; }

private:
    int m_position = 0;
};

} // namespace firmware
