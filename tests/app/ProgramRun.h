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
// its output collected in `outputFile`. `dropEnvironment` names variables the child must not
// see.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& outputFile,
                         const std::vector<std::string>& dropEnvironment = {});

// Whether an executable of that name is on PATH.
bool OnPath(const std::string& program);

} // namespace apptest
