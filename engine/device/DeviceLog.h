#pragma once

#include <string_view>

namespace engine {

enum class DeviceLogLevel { Info, Warning, Error };

// The device layer sits below the engine's log, so it reports through this hook; the engine
// core installs a sink that forwards into its own log. Messages name keys, files and line
// numbers, never the values of stored settings or the addresses handed to the browser.
using DeviceLogSink = void (*)(DeviceLogLevel level, std::string_view message);

// nullptr restores the default sink, which writes one line to stderr.
void SetDeviceLogSink(DeviceLogSink sink);
void DeviceLog(DeviceLogLevel level, std::string_view message);

} // namespace engine
