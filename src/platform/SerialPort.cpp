#include "platform/SerialPort.h"

#include "platform/Wait.h"

#include <QFileInfo>
#include <QSerialPort>

#include <cerrno>
#include <linux/serial.h>
#include <sys/ioctl.h>

namespace platform {

namespace {

QSerialPort::Parity toQt(Parity p)
{
    switch (p) {
    case Parity::Odd:
        return QSerialPort::OddParity;
    case Parity::Even:
        return QSerialPort::EvenParity;
    case Parity::Mark:
        return QSerialPort::MarkParity;
    case Parity::Space:
        return QSerialPort::SpaceParity;
    case Parity::None:
        break;
    }
    return QSerialPort::NoParity;
}

QSerialPort::StopBits toQt(StopBits s)
{
    switch (s) {
    case StopBits::OneAndHalf:
        return QSerialPort::OneAndHalfStop;
    case StopBits::Two:
        return QSerialPort::TwoStop;
    case StopBits::One:
        break;
    }
    return QSerialPort::OneStop;
}

// A port over Qt's serial port. Qt keeps a lock file for every port it opens
// and sets exclusive mode; the lock is what keeps out a second opener that
// runs as root.
class QtSerialPort final : public ISerialPort
{
public:
    explicit QtSerialPort(const QString& devicePath) : m_path(devicePath)
    {
        // Links in the port directory are resolved first, so that every opener
        // of one terminal takes the same lock whatever name it used.
        const QFileInfo info(devicePath);
        m_device = info.isSymLink() ? info.canonicalFilePath() : devicePath;
        m_port.setPortName(m_device);
        QObject::connect(&m_port, &QSerialPort::errorOccurred, &m_port,
                         [this](QSerialPort::SerialPortError e) {
                             // A line that went away (a closed pseudo-terminal, an unplugged
                             // adapter) would otherwise wake every wait for ever.
                             // A pseudo-terminal whose other end closed reads as the end of
                             // the file, which Qt reports as a read error, again and again.
                             const bool gone = e == QSerialPort::ResourceError || e == QSerialPort::ReadError;
                             if (gone && m_port.isOpen()) {
                                 m_error = m_port.errorString();
                                 m_port.close();
                             }
                         });
    }

    bool open() override
    {
        if (m_port.isOpen())
            return true;
        if (m_device.isEmpty() || !QFileInfo::exists(m_device)) {
            m_error = QStringLiteral("%1 does not exist").arg(m_path);
            return false;
        }
        if (!m_port.open(QIODevice::ReadWrite)) {
            m_error = m_port.errorString();
            m_port.clearError();
            return false;
        }
        // Bytes that an earlier user left unread survive a close.
        m_port.clear(QSerialPort::AllDirections);
        m_port.readAll();
        m_error.clear();
        m_lineErrors = lineErrorCount();
        return true;
    }

    void close() override
    {
        if (m_port.isOpen())
            m_port.close();
    }

    [[nodiscard]] bool isOpen() const override { return m_port.isOpen(); }
    [[nodiscard]] QString path() const override { return m_path; }
    [[nodiscard]] QString errorText() const override { return m_error; }

    bool setLine(const LineSettings& s) override
    {
        if (!m_port.isOpen())
            return false;
        const bool ok = m_port.setBaudRate(static_cast<qint32>(s.baudRate)) &&
                        m_port.setDataBits(static_cast<QSerialPort::DataBits>(s.dataBits)) &&
                        m_port.setParity(toQt(s.parity)) && m_port.setStopBits(toQt(s.stopBits));
        if (!ok) {
            m_error = m_port.errorString();
            m_port.clearError();
            return false;
        }
        m_line = s;
        return true;
    }

    [[nodiscard]] LineSettings line() const override { return m_line; }

    bool setDataTerminalReady(bool on) override { return setModemLine(on, true); }
    bool setRequestToSend(bool on) override { return setModemLine(on, false); }

    std::int64_t write(const QByteArray& bytes) override
    {
        if (!m_port.isOpen())
            return -1;
        const qint64 n = m_port.write(bytes);
        // Hand the bytes to the driver now rather than on the next event.
        m_port.flush();
        return n;
    }

    [[nodiscard]] std::int64_t bytesToWrite() const override
    {
        return m_port.isOpen() ? m_port.bytesToWrite() : 0;
    }
    [[nodiscard]] std::int64_t bytesAvailable() const override
    {
        return m_port.isOpen() ? m_port.bytesAvailable() : 0;
    }

    QByteArray read(std::int64_t maximum) override
    {
        if (!m_port.isOpen() || maximum <= 0)
            return {};
        return m_port.read(maximum);
    }

    void clearInput() override
    {
        if (!m_port.isOpen())
            return;
        m_port.readAll();
        m_port.clear(QSerialPort::Input);
    }

    void clearOutput() override
    {
        if (m_port.isOpen())
            m_port.clear(QSerialPort::Output);
    }

    bool takeLineError() override
    {
        if (!m_port.isOpen())
            return false;
        const int now = lineErrorCount();
        const bool changed = now != m_lineErrors;
        m_lineErrors = now;
        return changed;
    }

    [[nodiscard]] QIODevice* notifier() override { return &m_port; }

private:
    // Qt does not report framing, overrun, parity or break errors; the driver counts them.
    [[nodiscard]] int lineErrorCount() const
    {
        serial_icounter_struct counts{};
        if (::ioctl(static_cast<int>(m_port.handle()), TIOCGICOUNT, &counts) != 0)
            return 0;
        return counts.frame + counts.overrun + counts.parity + counts.brk + counts.buf_overrun;
    }

    bool setModemLine(bool on, bool dtr)
    {
        if (!m_port.isOpen())
            return false;
        // A pseudo-terminal has no modem lines: the request fails with ENOTTY.
        int bits = 0;
        if (::ioctl(static_cast<int>(m_port.handle()), TIOCMGET, &bits) != 0 && errno == ENOTTY)
            return true;
        const bool ok = dtr ? m_port.setDataTerminalReady(on) : m_port.setRequestToSend(on);
        if (!ok) {
            m_error = m_port.errorString();
            m_port.clearError();
        }
        return ok;
    }

    QString m_path;
    QString m_device;
    QSerialPort m_port;
    LineSettings m_line;
    QString m_error;
    int m_lineErrors = 0;
};

} // namespace

std::unique_ptr<ISerialPort> makeSerialPort(const QString& devicePath)
{
    return std::make_unique<QtSerialPort>(devicePath);
}

bool waitForBytes(ISerialPort& port, std::int64_t count, Millis timeout)
{
    return waitUntil([&] { return !port.isOpen() || port.bytesAvailable() >= count; }, timeout) &&
           port.bytesAvailable() >= count;
}

} // namespace platform
