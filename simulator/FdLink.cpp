/*
 * Carries bytes between one descriptor and the simulated device. The notifier calls onReadable(),
 * which parses requests, passes them to the device and queues the answers with the pacer. While
 * the device has a boot loader active, the bytes go to that instead, unparsed. Either path can end
 * the link through close() followed by the closed signal.
 */
#include "FdLink.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

CFdLink::CFdLink(int fd, CSimulatedDevice& device, int baud, QObject* parent)
    : QObject(parent), m_fd(fd), m_device(device)
{
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) | O_NONBLOCK);
    m_output = std::make_unique<COutputPacer>(m_fd, baud);
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &CFdLink::onReadable);
}

CFdLink::~CFdLink()
{
    close();
}

void CFdLink::close()
{
    // A descriptor of -1 marks a closed link, so the destructor may call this again.
    if (m_fd < 0)
        return;
    // The notifier goes first, as it must not watch a descriptor that is already closed.
    m_notifier.reset();
    m_output->stop();
    ::close(m_fd);
    m_fd = -1;
}

void CFdLink::onReadable()
{
    char buffer[512];
    const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
    // Zero bytes mean the other side closed; EAGAIN and EINTR only mean nothing could be read this
    // time.
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
        close();
        Q_EMIT closed(false);
        return;
    }
    if (n < 0)
        return;
    const auto now = COutputPacer::Clock::now();
    if (m_device.stillInBootRom(now))
        return; // the device went away from this link
    if (m_device.bootLoader() != nullptr) {
        feedBootLoader(QByteArray(buffer, static_cast<qsizetype>(n)), now);
        return;
    }
    if (m_parser.idle())
        m_frameStart = now;
    m_parser.feed(QByteArray(buffer, static_cast<qsizetype>(n)));
    while (std::optional<Request> request = m_parser.next()) {
        // On a paced line the answer cannot start before the request has crossed it.
        const auto requestDone = m_frameStart + m_output->byteTime() * request->length;
        // Requests read together crossed the line one after another: at 1 ms per byte, lengths 10
        // and 20 are done 10 and 30 ms after the start.
        m_frameStart = requestDone;
        for (const Outgoing& out : m_device.handle(*request, m_session)) {
            if (out.drop) {
                close();
                Q_EMIT closed(true);
                return;
            }
            const auto notBefore = std::max(now, requestDone) + std::chrono::milliseconds(out.delayMs);
            m_output->send(out.bytes, notBefore);
        }
        // The request just handled may have started the boot loader, so the bytes behind it are no
        // longer frames.
        if (m_device.bootLoader() != nullptr) {
            feedBootLoader(m_parser.takeRest(), now);
            return;
        }
    }
    if (m_parser.idle())
        m_frameStart = {};
}

void CFdLink::feedBootLoader(const QByteArray& bytes, COutputPacer::Clock::time_point now)
{
    if (bytes.isEmpty())
        return;
    const BootAnswer answer = m_device.bootLoader()->feed(bytes);
    if (answer.drop) {
        close();
        Q_EMIT closed(true);
        return;
    }
    if (!answer.bytes.isEmpty())
        m_output->send(answer.bytes, now);
    if (answer.done)
        m_device.leaveBootLoader();
}
