/*
 * Holds the process-wide settings of the running application and answers questions about folders,
 * platform, language and how to open web addresses or quit. The public methods read and write one
 * shared state object. Folder and language lookups prefer an explicitly set value, then
 * environment variables, then a fallback. Opening an address goes through an installed launcher or
 * starts a child process, whose id is kept so that a later start can collect its exit status.
 */
#include "engine/device/Application.h"

#include "engine/device/DeviceLog.h"
#include "engine/device/FileInternal.h"
#include "engine/device/IOException.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <pwd.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

// Handed to posix_spawnp, so a started program inherits this process's environment, including the
// display and session variables.
extern char** environ;

namespace engine {

namespace {

constexpr const char* kDefaultIdentifier = "com.zelt.blocks";

struct State {
    std::string identifier = kDefaultIdentifier;
    // Empty means no override, here and in assetsRootOverride.
    std::string dataPathOverride;
    // The path persistentDataPath() last tried to create, whether or not that worked.
    std::string ensuredDataPath;
    std::string assetsRootOverride;
    std::string assetsRoot;
    RuntimePlatform platform = RuntimePlatform::Android;
    // No value means the language is read from the locale variables on each call.
    std::optional<SystemLanguage> language;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    int targetFrameRate = 60;
    std::string version = "1.0";
    Application::Launcher launcher;
    std::function<void()> quitHandler;
    // Processes begun by StartProcess whose exit status has not been collected yet.
    std::vector<pid_t> children;
};

// The function-local static is built on first use, so code running during static initialization
// can already call in.
State& S() {
    static State state;
    return state;
}

// An unset variable and one set to nothing both give an empty string, so callers fall through to
// their next source in either case.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string HomeFolder() {
    if (std::string home = Env("HOME"); !home.empty()) return home;
    // Without HOME (a service start), the password database still knows the folder.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when the user has no entry; only `found` staying null tells that
    // case apart.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir)
        return found->pw_dir;
    return ".";
}

// The override and BLOCKS_DATA_DIR are used exactly as given, while the other two get the
// identifier appended. With XDG_DATA_HOME=/srv/d and the default identifier the result is
// /srv/d/com.zelt.blocks; with XDG_DATA_HOME=d the home folder is used instead.
std::string ResolveDataPath() {
    const State& s = S();
    if (!s.dataPathOverride.empty()) return s.dataPathOverride;
    if (std::string dir = Env("BLOCKS_DATA_DIR"); !dir.empty()) return dir;
    // Relative values are invalid for XDG variables and are ignored, as the standard asks.
    if (std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/')
        return (std::filesystem::path(xdg) / s.identifier).string();
    return (std::filesystem::path(HomeFolder()) / ".local" / "share" / s.identifier).string();
}

std::string ResolveAssetsRoot() {
    if (std::string dir = Env("BLOCKS_ASSETS_DIR"); !dir.empty()) return dir;
    std::error_code ec;
    std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    for (int level = 0; !ec && !folder.empty() && level < 4; ++level) {
        if (std::filesystem::is_directory(folder / "assets", ec))
            return (folder / "assets").string();
        if (folder == folder.parent_path()) break;
        folder = folder.parent_path();
    }
    return BLOCKS_SOURCE_ASSETS_DIR;
}

// waitpid with WNOHANG returns 0 only while the child is still running. The pid (just collected)
// and -1 (no longer ours to wait for) both drop the entry.
void ReapChildren() {
    auto& children = S().children;
    std::erase_if(children, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool HasScheme(std::string_view url, std::string_view scheme) {
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        char c = url[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != scheme[i]) return false;
    }
    return true;
}

} // namespace

const std::string& Application::identifier() {
    return S().identifier;
}

// The identifier is joined to a parent folder in ResolveDataPath. A name starting with '/' would
// replace that parent, and ".." would climb out of it.
void Application::SetIdentifier(std::string identifier) {
    if (identifier.empty() || identifier == "." || identifier == ".." ||
        identifier.find('/') != std::string::npos || identifier.find('\0') != std::string::npos)
        throw std::invalid_argument("application identifier must be one folder name");
    S().identifier = std::move(identifier);
}

// Resolved afresh on each call, so a changed identifier, override or variable takes effect at
// once. The path is returned even when the folder could not be created.
std::string Application::persistentDataPath() {
    std::string path = ResolveDataPath();
    if (path != S().ensuredDataPath) {
        // Tried once per path: a folder that cannot be made is reported here, and every write
        // into it reports its own failure.
        S().ensuredDataPath = path;
        try {
            detail::CreatePrivateDirectory(path);
        } catch (const IOException& error) {
            DeviceLog(DeviceLogLevel::Error, error.what());
        }
    }
    return path;
}

void Application::SetPersistentDataPath(std::string path) {
    S().dataPathOverride = std::move(path);
}

std::string Application::dataPath() {
    State& s = S();
    if (!s.assetsRootOverride.empty()) return s.assetsRootOverride;
    // The search result is cached, so later changes to BLOCKS_ASSETS_DIR go unnoticed until
    // SetAssetsRoot clears it.
    if (s.assetsRoot.empty()) s.assetsRoot = ResolveAssetsRoot();
    return s.assetsRoot;
}

std::string Application::streamingAssetsPath() {
    return (std::filesystem::path(dataPath()) / "data").string();
}

void Application::SetAssetsRoot(std::string path) {
    S().assetsRootOverride = std::move(path);
    S().assetsRoot.clear();
}

RuntimePlatform Application::platform() {
    return S().platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
    S().platform = platform;
}

bool Application::isMobilePlatform() {
    return S().platform == RuntimePlatform::Android ||
           S().platform == RuntimePlatform::IPhonePlayer;
}

SystemLanguage Application::systemLanguage() {
    if (S().language) return *S().language;
    std::string locale = Env("LANGUAGE");
    // LANGUAGE may be a priority list, and only its first entry counts: "de:en" gives "de".
    // Without a colon, find returns npos and substr keeps the whole text.
    locale = locale.substr(0, locale.find(':'));
    // The first non-empty variable wins, in the order in which POSIX ranks them for messages.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!locale.empty()) break;
        locale = Env(name);
    }
    return locale.empty() ? SystemLanguage::English : SystemLanguageFromLocale(locale);
}

void Application::SetSystemLanguage(std::optional<SystemLanguage> language) {
    S().language = language;
}

NetworkReachability Application::internetReachability() {
    return S().reachability;
}
void Application::SetInternetReachability(NetworkReachability reachability) {
    S().reachability = reachability;
}

int Application::targetFrameRate() {
    return S().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    S().targetFrameRate = framesPerSecond;
}

const std::string& Application::version() {
    return S().version;
}
void Application::SetVersion(std::string version) {
    S().version = std::move(version);
}

// The scheme check also keeps text starting with '-' from reaching xdg-open as an option. Success
// means only that the launcher started, not that a page opened.
void Application::OpenURL(std::string_view url) {
    if (!HasScheme(url, "http://") && !HasScheme(url, "https://")) {
        DeviceLog(DeviceLogLevel::Error,
                  "OpenURL: refused an address that is not http:// or https://");
        return;
    }
    // Arguments travel as C strings, so the launched program would see the address cut off at the
    // NUL.
    if (url.find('\0') != std::string_view::npos) {
        DeviceLog(DeviceLogLevel::Error, "OpenURL: refused an address with a NUL byte");
        return;
    }
    const Launcher& launcher = S().launcher;
    const std::vector<std::string> arguments{std::string(url)};
    const bool started =
        launcher ? launcher("xdg-open", arguments) : StartProcess("xdg-open", arguments);
    if (!started) DeviceLog(DeviceLogLevel::Error, "OpenURL: could not start xdg-open");
}

void Application::SetUrlLauncher(Launcher launcher) {
    S().launcher = std::move(launcher);
}

// Returns without waiting for the program. If the child exits, its status is collected at the
// start of a later call.
bool Application::StartProcess(const std::string& program,
                               const std::vector<std::string>& arguments) {
    ReapChildren();
    std::vector<char*> argv;
    // argv borrows the callers' strings, which outlive the spawn call. The cast is there because
    // the POSIX signature takes char* const[].
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    // The browser launcher has no business with the game's files and sockets.
    ::posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t pid = 0;
    const int error =
        ::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number directly, so errno is not consulted.
    if (error != 0) {
        DeviceLog(DeviceLogLevel::Error, "cannot start '" + program + "': " + std::strerror(error));
        return false;
    }
    S().children.push_back(pid);
    return true;
}

void Application::Quit() {
    if (S().quitHandler)
        S().quitHandler();
    else
        DeviceLog(DeviceLogLevel::Info, "Application.Quit: nothing is installed to quit");
}

void Application::SetQuitHandler(std::function<void()> handler) {
    S().quitHandler = std::move(handler);
}

void Application::ResetForTests() {
    // The child ids outlive the reset; otherwise ReapChildren could no longer collect those
    // processes and they would linger as zombies.
    std::vector<pid_t> children = std::move(S().children);
    S() = State{};
    S().children = std::move(children);
}

} // namespace engine
