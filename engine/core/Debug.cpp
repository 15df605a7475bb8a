/*
 * Sends each log message, tagged with its type, to the installed sink or to a default one that
 * prints to stderr. The public methods all go through the file-local Write, which picks the sink
 * at the time of the call.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <string>

namespace engine {
namespace {

class StderrSink final : public ILogSink {
public:
    void Write(LogType type, std::string_view message) override {
        const char* prefix = "";
        switch (type) {
        case LogType::Log:
            break;
        case LogType::Warning:
            prefix = "Warning: ";
            break;
        case LogType::Error:
            prefix = "Error: ";
            break;
        case LogType::Exception:
            prefix = "Exception: ";
            break;
        }
        // The precision bounds the read, since a string_view need not end in a null character.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
    }
};

StderrSink& DefaultSink() {
    static StderrSink sink;
    return sink;
}

// Null means that the default sink is in use.
ILogSink* g_sink = nullptr;

void Write(LogType type, std::string_view message) {
    (g_sink ? *g_sink : static_cast<ILogSink&>(DefaultSink())).Write(type, message);
}

} // namespace

void Debug::Log(std::string_view message) {
    Write(LogType::Log, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogType::Error, message);
}
void Debug::LogException(const std::exception& exception) {
    Write(LogType::Exception, exception.what());
}

void Debug::LogException(std::exception_ptr exception) {
    // Rethrowing a null exception_ptr is undefined, so it is ignored here.
    if (!exception) return;
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        LogException(e);
    } catch (...) {
        Write(LogType::Exception, "unknown exception");
    }
}

ILogSink* Debug::SetSink(ILogSink* sink) {
    // Null when the default was in use, so passing the result back to SetSink restores the earlier
    // state. sink() differs in returning the default sink itself.
    ILogSink* previous = g_sink;
    g_sink = sink;
    return previous;
}

ILogSink* Debug::sink() {
    return g_sink ? g_sink : &DefaultSink();
}

} // namespace engine
