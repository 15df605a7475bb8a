#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace apptest {

struct ProgramResult {
    int exitCode = -1;  // -1: did not start or did not exit normally
    std::string output; // stdout and stderr together
};

// Runs a program (found on PATH when the name has no '/') with the given arguments, no shell,
// its output collected in `outputFile`. The child gets this process's environment without the
// variables named in `dropEnvironment`, and with the NAME=VALUE entries of `setEnvironment`.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& outputFile,
                         const std::vector<std::string>& dropEnvironment = {},
                         const std::vector<std::string>& setEnvironment = {});

// Whether an executable of that name is on PATH.
bool OnPath(const std::string& program);

} // namespace apptest
