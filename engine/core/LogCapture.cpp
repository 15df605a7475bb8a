/*
 * Keeps log lines in memory by standing in as the debug sink, and answers searches and counts by
 * scanning the stored list.
 */
#include "engine/core/LogCapture.h"

#include <algorithm>

namespace engine {

LogCapture::LogCapture() : previous_(Debug::SetSink(this)) {}

// Nested captures must end in reverse order of creation; otherwise the inner one, ending last,
// would reinstall a sink that is already gone.
LogCapture::~LogCapture() {
    Debug::SetSink(previous_);
}

void LogCapture::Write(LogType type, std::string_view message) {
    entries_.push_back({type, std::string(message)});
}

bool LogCapture::contains(std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.message.find(text) != std::string::npos; });
}

bool LogCapture::contains(LogType type, std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.type == type && e.message.find(text) != std::string::npos;
    });
}

int LogCapture::count(LogType type) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const Entry& e) { return e.type == type; }));
}

} // namespace engine
