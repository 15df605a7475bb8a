#pragma once

#include <string>
#include <string_view>

namespace engine {

// Facts about the device. Main thread only.
class SystemInfo {
public:
    static constexpr std::string_view DeviceIdFileName = "device-id";

    // 32 lower-case hex digits, made at random on the first run of an installation and kept in
    // the persistent data folder (mode 0600). It never derives from the machine's own
    // identifiers, so it cannot track the machine across installations.
    static const std::string& deviceUniqueIdentifier();

    static std::string deviceModel();
    static std::string operatingSystem();
    static std::string deviceName();

    // Forgets the identifier read so far; the next call reads the file again.
    static void ResetForTests();
};

} // namespace engine
