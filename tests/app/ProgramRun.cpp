/*
 * Starts a child process with a prepared environment, waits for it to end and returns its exit
 * code and everything it printed. The output goes to a file rather than a pipe, so the parent can
 * wait first and read afterwards without a full pipe blocking the child.
 */
#include "tests/app/ProgramRun.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace apptest {

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& outputFile,
                         const std::vector<std::string>& dropEnvironment,
                         const std::vector<std::string>& setEnvironment) {
    // Without an '=' find gives npos and the whole entry is the name, so "DISPLAY" matches
    // "DISPLAY=:0".
    auto nameOf = [](std::string_view entry) { return entry.substr(0, entry.find('=')); };
    auto listed = [&](const std::vector<std::string>& list, std::string_view name) {
        return std::any_of(list.begin(), list.end(),
                           [&](const std::string& item) { return nameOf(item) == name; });
    };
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view line(*entry);
        // Variables about to be set are left out too, or the child would get two entries of one
        // name.
        if (!listed(dropEnvironment, nameOf(line)) && !listed(setEnvironment, nameOf(line)))
            env.emplace_back(line);
    }
    env.insert(env.end(), setEnvironment.begin(), setEnvironment.end());
    // These pointers aim into env, so env must not change once they are taken; the closing null
    // ends the list.
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    // By convention the first argument is the program's own name. The copies provide the writable
    // strings that argv needs.
    std::vector<std::string> argStore{program};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : argStore)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // Must follow the open above, as actions run in the order added. Duplicating the descriptor
    // makes both streams share one file offset, so they do not overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);

    ProgramResult result;
    pid_t pid = 0;
    const int spawned =
        posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so strerror gets that and not errno.
    if (spawned != 0) {
        result.output = "could not start " + program + ": " + std::strerror(spawned);
        return result;
    }
    int status = 0;
    // A signal can interrupt the wait before the child ends; EINTR means wait again.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    std::ifstream in(outputFile);
    result.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return result;
}

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::stringstream folders(path);
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        // An empty entry, as in "/bin::/usr/bin", is skipped rather than taken as the current
        // folder.
        if (folder.empty()) continue;
        if (access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

} // namespace apptest
