#pragma once

#include <optional>
#include <string>
#include <string_view>

// Which device a port name COM<n> stands for.
//
// A link <folder>/COM<n> names the device of COM<n>; the folder is $KIVO_COM_DIR, else
// /dev/serial/com. Without such a link a fixed rule applies:
//   COM1..COM100    /dev/ttyS0..ttyS99
//   COM101..COM200  /dev/ttyUSB0..ttyUSB99
//   COM201..COM300  /dev/ttyACM0..ttyACM99
namespace serialjni {

std::string comLinkFolder();

// The path to open for COM<n>; nothing when n has neither a link nor a fixed device.
std::optional<std::string> devicePathForPort(int n);

// The port number of a tty by its kernel name ("ttyUSB0"): the lowest COM<n> link whose
// target has that name, else the fixed rule unless a link of that name points elsewhere.
// Never opens a device.
std::optional<int> portNumberForTty(std::string_view ttyName);

// The fixed rule in both directions (no links involved).
std::optional<std::string> fixedDeviceName(int n);
std::optional<int> fixedPortNumber(std::string_view ttyName);

// "COM12" -> 12; nothing for any other text (leading zeros, sign, junk).
std::optional<int> parseComName(std::string_view name);

}  // namespace serialjni
