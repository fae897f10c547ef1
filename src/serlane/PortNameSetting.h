#pragma once

// The device's "PortName" setting: the COM name under which its port is
// published, in $XDG_CONFIG_HOME/Qor/Serlane.conf.

#include "serlane/Status.h"

#include <string>

namespace serlane {

class CPortNameSetting
{
public:
    static constexpr const char* key = "PortName";

    // ObjectNameNotFound when missing; Unsuccessful when it is not one text
    // or not "COM" followed by a number: the name becomes a file name in the
    // port directory, so nothing else may pass.
    static Status read(std::string& portName);
    [[nodiscard]] static bool isValid(const std::string& portName);
    // The settings file the name is read from.
    [[nodiscard]] static std::string fileName();
    // What is wrong with the setting after a failed read, naming the key and
    // its file, for the user who has to set it.
    [[nodiscard]] static std::string problem(Status failure);
};

} // namespace serlane
