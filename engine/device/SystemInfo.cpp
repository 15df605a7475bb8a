/*
 * Supplies the device facts. The identifier is found in stages: the cached string, then the file
 * in the persistent data folder, and last a new Guid written back to that file, so later calls
 * need no file access until a reset. Model and system name are asked of uname on each call and
 * fall back to fixed text.
 */
#include "engine/device/SystemInfo.h"

#include "engine/device/Application.h"
#include "engine/device/DeviceLog.h"
#include "engine/device/FileInternal.h"
#include "engine/device/Guid.h"
#include "engine/device/IOException.h"

#include <cerrno>
#include <filesystem>
#include <sys/utsname.h>

namespace engine {

namespace {

// An empty string means not read yet; ResetForTests relies on that.
std::string& CachedId() {
    static std::string id;
    return id;
}

bool IsDeviceId(std::string_view text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// On failure every name is empty, which the callers detect by the first character.
utsname Uname() {
    utsname names{};
    if (::uname(&names) != 0) return utsname{};
    return names;
}

} // namespace

const std::string& SystemInfo::deviceUniqueIdentifier() {
    std::string& id = CachedId();
    if (!id.empty()) return id;
    const std::filesystem::path path =
        std::filesystem::path(Application::persistentDataPath()) / DeviceIdFileName;
    try {
        int error = 0;
        std::string text = detail::ReadWholeFile(path, &error);
        // Must come before the check, since the file is written with a newline and IsDeviceId
        // wants exactly 32 characters.
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
            text.pop_back();
        if (IsDeviceId(text)) return id = text;
        // A missing file is normal on a first run, so only other cases are logged.
        if (error != ENOENT)
            DeviceLog(DeviceLogLevel::Warning,
                      "SystemInfo: " + path.string() + " holds no device id; making a new one");
    } catch (const IOException& error) {
        DeviceLog(DeviceLogLevel::Warning, std::string("SystemInfo: ") + error.what());
    }
    id = Guid::NewGuid().ToString("N");
    try {
        const std::string text = id + "\n";
        detail::WriteFileAtomically(path, text.data(), text.size());
    } catch (const IOException& error) {
        // The id still holds for this run; the next run makes another.
        DeviceLog(DeviceLogLevel::Error, std::string("SystemInfo: ") + error.what());
    }
    return id;
}

std::string SystemInfo::deviceModel() {
    const utsname names = Uname();
    return names.machine[0] ? std::string("Desktop ") + names.machine : "Desktop";
}

std::string SystemInfo::operatingSystem() {
    const utsname names = Uname();
    if (!names.sysname[0]) return "Linux";
    return std::string(names.sysname) + " " + names.release;
}

std::string SystemInfo::deviceName() {
    return "Desktop";
}

void SystemInfo::ResetForTests() {
    CachedId().clear();
}

} // namespace engine
