/*
 * Provides scoped helpers for device tests that capture log messages and override environment
 * variables. Both alter state of the whole process and undo it in their destructors, so captures
 * must not overlap and overrides should end in the reverse order of their creation.
 */
#pragma once

#include "engine/device/DeviceLog.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace devicetest {

// Collects device log lines for the life of the object.
class LogCapture {
public:
    LogCapture() {
        // The list outlives the object, so lines from an earlier capture must be dropped first.
        Lines().clear();
        engine::SetDeviceLogSink(&Record);
    }
    ~LogCapture() { engine::SetDeviceLogSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return Lines(); }
    std::string all() const {
        std::string text;
        for (const auto& line : Lines())
            text += line + "\n";
        return text;
    }

private:
    // Shared and static because Record is a static function with no object to write to.
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
    static void Record(engine::DeviceLogLevel, std::string_view message) {
        Lines().emplace_back(message);
    }
};

// Sets (or, with nullopt, removes) environment variables and puts the old values back.
class EnvOverride {
public:
    void Set(const char* name, std::optional<std::string> value) {
        // The old text is copied before Apply runs, since setenv may invalidate the pointer from
        // getenv.
        const char* old = std::getenv(name);
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        Apply(name, value);
    }
    ~EnvOverride() { Restore(); }
    void Restore() {
        // Newest first, so a variable set twice ends with its original value: unset, "a", "b" goes
        // back to "a" and then to unset.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            Apply(it->first, it->second);
        // Once emptied, the destructor's second Restore changes nothing.
        saved_.clear();
    }

private:
    static void Apply(const std::string& name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

} // namespace devicetest
