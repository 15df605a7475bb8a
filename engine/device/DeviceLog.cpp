/*
 * Passes each message to one process-wide sink, stderr by default.
 */
#include "engine/device/DeviceLog.h"

#include <cstdio>

namespace engine {

namespace {

void StderrSink(DeviceLogLevel level, std::string_view message) {
    const char* prefix = level == DeviceLogLevel::Error     ? "error: "
                         : level == DeviceLogLevel::Warning ? "warning: "
                                                            : "";
    // A string_view need not end in a null character, so the precision bounds the read.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

DeviceLogSink& Sink() {
    static DeviceLogSink sink = &StderrSink;
    return sink;
}

} // namespace

void SetDeviceLogSink(DeviceLogSink sink) {
    // Null is replaced here so that DeviceLog can call the sink unchecked.
    Sink() = sink ? sink : &StderrSink;
}

void DeviceLog(DeviceLogLevel level, std::string_view message) {
    Sink()(level, message);
}

} // namespace engine
