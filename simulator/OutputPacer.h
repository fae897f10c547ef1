#pragma once
#include <QByteArray>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

// Writes the device's answers to a file descriptor from a thread of its own, so
// that a held-back answer or a paced line never stalls the device. With a baud
// rate every byte leaves when its ten bits would have crossed the line.
class COutputPacer
{
public:
    using Clock = std::chrono::steady_clock;

    COutputPacer(int fd, int baud);
    ~COutputPacer();
    COutputPacer(const COutputPacer&) = delete;
    COutputPacer& operator=(const COutputPacer&) = delete;

    // Sends the bytes, starting no earlier than `notBefore`.
    void send(const QByteArray& bytes, Clock::time_point notBefore);
    // Stops the thread; what is still queued is dropped.
    void stop();

    std::chrono::nanoseconds byteTime() const { return m_byteTime; }

private:
    struct Item
    {
        QByteArray bytes;
        Clock::time_point notBefore;
    };
    void run();
    void process(const Item& item);
    // Waits until then; false when the pacer stops first.
    bool waitUntil(Clock::time_point when);
    bool writeAll(const char* data, qsizetype size);
    static void sleepUntil(Clock::time_point when);

    int m_fd;
    std::chrono::nanoseconds m_byteTime{0};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Item> m_queue;
    bool m_stopping = false;
    bool m_busy = false; // the thread is sending an item
    Clock::time_point m_lineFree{};
    std::thread m_thread;
};
