#pragma once

// Publishes the port: the device object is a pseudo-terminal, the link is
// COM<n> in the port directory pointing at its terminal, and the serial
// port entry is COM<n>.description, which reads "SERLANE" so that the
// update wizard finds the port. Everything is removed with the device.

#include "serlane/ObjectDirectory.h"
#include "serlane/PtyPort.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace serlane {

class CPortDirectory final : public IObjectDirectory
{
public:
    static constexpr const char* description = "SERLANE";

    // `announce` hears of each port published and removed.
    explicit CPortDirectory(std::function<void(const std::string&)> announce = {});
    ~CPortDirectory() override;

    // $QOR_PORTS_DIR, else qor-ports in the user's run-time folder.
    [[nodiscard]] static QString folder();

    Status createDevice(const std::string& deviceName) override;
    void deleteDevice(const std::string& deviceName) override;
    Status createLink(const std::string& portName, const std::string& deviceName,
                      CPortDevice& device) override;
    [[nodiscard]] bool isStaleOwnLink(const std::string& portName) override;
    Status deleteLink(const std::string& portName) override;
    void serialCommAdd(const std::string& portName) override;
    void serialCommRemove(const std::string& portName) override;

    // Closes every port an application has open, before an orderly removal.
    void closeAll();

private:
    [[nodiscard]] static QString linkPath(const std::string& portName);

    std::function<void(const std::string&)> m_announce;
    std::mutex m_mutex;
    std::map<std::string, std::unique_ptr<CPtyPort>> m_devices;
    std::map<std::string, std::string> m_links; // port name to device name
};

} // namespace serlane
