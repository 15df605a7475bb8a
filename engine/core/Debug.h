#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

// Receives every line of the engine log. Sinks are called on the main thread only.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogType type, std::string_view message) = 0;
};

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // Logs the exception's message; the type of a non-standard exception cannot be named, so it
    // is logged as "unknown exception".
    static void LogException(const std::exception& exception);
    static void LogException(std::exception_ptr exception);

    // Installs a sink (nullptr restores the default stderr sink) and returns the previous one.
    // The sink is not owned.
    static ILogSink* SetSink(ILogSink* sink);
    static ILogSink* sink();
};

} // namespace engine
