/*
 * Runs posted jobs one by one on a single thread, with the mutex released during each job so that
 * a job may post more. A job must not call drain, which would wait for that same job to end.
 */
#include "serlane/WorkQueue.h"

namespace serlane {

CWorkQueue::CWorkQueue() : m_worker([this] { run(); }) {}

CWorkQueue::~CWorkQueue()
{
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_changed.notify_all();
    m_worker.join();
}

void CWorkQueue::post(std::function<void()> job)
{
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_changed.notify_all();
}

void CWorkQueue::drain()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_jobs.empty() && !m_running; });
}

void CWorkQueue::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_quit || !m_jobs.empty(); });
        // Quitting takes effect only once the queue is empty, so jobs posted earlier still run.
        if (m_jobs.empty())
            return;
        auto job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_running = true;
        lock.unlock();
        job();
        lock.lock();
        m_running = false;
        m_changed.notify_all();
    }
}

} // namespace serlane
