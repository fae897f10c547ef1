#pragma once

// A raw pseudo-terminal that stands for the port. An outside program opens
// its other end; the opening and closing become the port's create and close,
// the bytes it writes become write requests, the bytes the device sends come
// back through wait-on-mask and reads of exactly what is queued, and a flush
// becomes a purge.

#include "serlane/Request.h"

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace serlane {

class CPtyPort
{
public:
    using Dispatch = std::function<void(const RequestPtr&)>;

    // Opens the pseudo-terminal; isOpen() tells whether that worked.
    CPtyPort();
    ~CPtyPort();
    CPtyPort(const CPtyPort&) = delete;
    CPtyPort& operator=(const CPtyPort&) = delete;

    [[nodiscard]] bool isOpen() const { return m_master >= 0; }
    [[nodiscard]] const std::string& terminalPath() const { return m_slavePath; }

    // Starts serving the terminal; requests go to `dispatch`.
    void serve(Dispatch dispatch);
    // Closes the port if an application has it open and stops serving.
    void stop();

private:
    void watch();
    void upstream();
    bool openSession();
    void closeSession();
    void forwardWrite(const std::uint8_t* data, std::size_t length);
    void purge(std::uint32_t mask);
    bool writeAll(const std::uint8_t* data, std::size_t length);
    RequestPtr call(const RequestPtr& request);

    int m_master = -1;
    int m_wake = -1; // an eventfd that ends every wait at stop
    std::string m_slavePath;
    Dispatch m_dispatch;
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_sessionOpen{false};
    std::thread m_watcher;
    std::thread m_upstream;
};

} // namespace serlane
