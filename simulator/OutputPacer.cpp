#include "OutputPacer.h"

#include <cerrno>
#include <ctime>
#include <poll.h>
#include <unistd.h>

COutputPacer::COutputPacer(int fd, int baud) : m_fd(fd)
{
    if (baud > 0)
        m_byteTime = std::chrono::nanoseconds(10'000'000'000LL / baud); // start, 8 data and stop bit
    m_thread = std::thread([this] { run(); });
}

COutputPacer::~COutputPacer()
{
    stop();
}

void COutputPacer::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void COutputPacer::send(const QByteArray& bytes, Clock::time_point notBefore)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping)
            return;
        // An answer that is due now on an unpaced, idle line goes out at once, without
        // the hand-over to the thread.
        if (m_byteTime.count() == 0 && !m_busy && m_queue.empty() && notBefore <= Clock::now()) {
            const ssize_t n = ::write(m_fd, bytes.constData(), static_cast<size_t>(bytes.size()));
            if (n == bytes.size())
                return;
            m_queue.push_back({bytes.mid(qMax<qsizetype>(n, 0)), notBefore});
        } else {
            m_queue.push_back({bytes, notBefore});
        }
    }
    m_wake.notify_all();
}

void COutputPacer::sleepUntil(Clock::time_point when)
{
    // steady_clock is CLOCK_MONOTONIC on Linux; an absolute sleep does not drift.
    const auto since = when.time_since_epoch();
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(std::chrono::duration_cast<std::chrono::seconds>(since).count());
    ts.tv_nsec = static_cast<long>((since - std::chrono::seconds(ts.tv_sec)).count());
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
}

bool COutputPacer::writeAll(const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(m_fd, data, static_cast<size_t>(size));
        if (n > 0) {
            data += n;
            size -= n;
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            pollfd p{m_fd, POLLOUT, 0};
            ::poll(&p, 1, 100);
            std::lock_guard lock(m_mutex);
            if (m_stopping)
                return false;
            continue;
        }
        return false; // the other side is gone
    }
    return true;
}

void COutputPacer::run()
{
    for (;;) {
        Item item;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping)
                return;
            item = std::move(m_queue.front());
            m_queue.pop_front();
            m_busy = true;
        }
        process(item);
        std::lock_guard lock(m_mutex);
        m_busy = false;
    }
}

void COutputPacer::process(const Item& item)
{
    Clock::time_point start = std::max(item.notBefore, Clock::now());
    if (m_byteTime.count() == 0) {
        if (waitUntil(start))
            writeAll(item.bytes.constData(), item.bytes.size());
        return;
    }
    // A paced line carries one byte at a time; a byte leaves once it has crossed.
    start = std::max(start, m_lineFree);
    for (qsizetype i = 0; i < item.bytes.size(); ++i) {
        const Clock::time_point due = start + m_byteTime * (i + 1);
        if (!waitUntil(due))
            return;
        writeAll(item.bytes.constData() + i, 1);
        m_lineFree = due;
    }
}

bool COutputPacer::waitUntil(Clock::time_point when)
{
    // Long waits (a held-back answer) end early when the link stops; the last
    // stretch is slept precisely, as a paced byte needs it.
    constexpr auto precise = std::chrono::milliseconds(2);
    {
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_until(lock, when - precise, [this] { return m_stopping; }))
            return false;
    }
    sleepUntil(when);
    std::lock_guard lock(m_mutex);
    return !m_stopping;
}
