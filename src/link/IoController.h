#pragma once

// A device opened by its path, as the serial port builds on it.

#include <QString>

namespace devlink {

class CSerialCommState;

class CIoController
{
public:
    explicit CIoController(QString path) : m_path(std::move(path)) {}
    virtual ~CIoController() = default;
    CIoController(const CIoController&) = delete;
    CIoController& operator=(const CIoController&) = delete;

    virtual bool Open() = 0;
    virtual bool Close() = 0;
    [[nodiscard]] virtual bool IsOpen() const = 0;
    virtual bool GetState(CSerialCommState& state) const = 0;

    [[nodiscard]] const QString& Path() const { return m_path; }

private:
    QString m_path;
};

} // namespace devlink
