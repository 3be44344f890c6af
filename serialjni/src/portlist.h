#pragma once

#include <optional>
#include <string>
#include <vector>

// The serial ports present, read from sysfs (<root>/class/tty) without opening any of them.
// The root is $KIVO_SYSFS_ROOT, else /sys.
namespace serialjni {

struct PortInfo {
    int number = 0;
    std::string name;                        // "COM<n>", at most 127 bytes
    std::optional<std::string> description;  // valid UTF-8, at most 255 bytes
};

std::string sysfsRoot();

// Ports in the order of their numbers; nothing when the tty class cannot be read.
// A tty counts when it has a device behind it, is not a legacy port the kernel registered
// without hardware (type 0), and has a port name (see comname.h). Its description is the
// USB product string, else the USB maker string, else the name of the nearest driver
// of the device or its parents that is not a generic serial-core one.
std::optional<std::vector<PortInfo>> listPorts(const std::string& root);
std::optional<std::vector<PortInfo>> listPorts();

}  // namespace serialjni
