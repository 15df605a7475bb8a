#pragma once

#include "engine/core/Debug.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Collects log lines instead of printing them while it lives; the previous sink comes back when
// it goes away. Captures nest.
class LogCapture final : public ILogSink {
public:
    struct Entry {
        LogType type;
        std::string message;
    };

    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogType type, std::string_view message) override;

    const std::vector<Entry>& entries() const { return entries_; }
    // True when a line contains the text (of the given type, when one is given).
    bool contains(std::string_view text) const;
    bool contains(LogType type, std::string_view text) const;
    int count(LogType type) const;
    void Clear() { entries_.clear(); }

private:
    ILogSink* previous_;
    std::vector<Entry> entries_;
};

} // namespace engine
