#pragma once

// One worker thread that runs queued jobs in order: the delayed work queue of
// the power code and the plug-and-play manager's own thread.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace serlane {

class CWorkQueue
{
public:
    CWorkQueue();
    // Runs what is queued, then ends the worker.
    ~CWorkQueue();
    CWorkQueue(const CWorkQueue&) = delete;
    CWorkQueue& operator=(const CWorkQueue&) = delete;

    void post(std::function<void()> job);
    // Returns once every job posted before the call has run.
    void drain();

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_jobs;
    bool m_running = false;
    bool m_quit = false;
    std::thread m_worker;
};

} // namespace serlane
