#pragma once

#include "engine/device/NetworkReachability.h"
#include "engine/device/RuntimePlatform.h"
#include "engine/device/SystemLanguage.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Facts about the running application and its device. Main thread only. Every setter exists
// for the player and for tests; game code only reads.
class Application {
public:
    // Starts `program` with `arguments` (each one argv entry, no shell) and returns whether it
    // started.
    using Launcher =
        std::function<bool(const std::string& program, const std::vector<std::string>& arguments)>;

    // "com.zelt.blocks" unless set. An identifier is one folder name: not empty, no '/', not
    // "." or "..".
    static const std::string& identifier();
    static void SetIdentifier(std::string identifier);

    // Where the game keeps its own files: the set path, else $BLOCKS_DATA_DIR, else
    // $XDG_DATA_HOME/<identifier>, else $HOME/.local/share/<identifier>. Created (mode 0700)
    // when first asked for, so callers can write into it at once.
    static std::string persistentDataPath();
    // An empty path returns to the environment's choice.
    static void SetPersistentDataPath(std::string path);

    // The read-only assets: the set root, else $BLOCKS_ASSETS_DIR, else an "assets" folder beside
    // the executable or up to three folders above it, else the source tree's.
    static std::string dataPath();
    // "<assets root>/data".
    static std::string streamingAssetsPath();
    static void SetAssetsRoot(std::string path);

    // Android unless set: the desktop player stands in for the device.
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isMobilePlatform();

    // From the environment: the first entry of LANGUAGE, else LC_ALL, LC_MESSAGES, LANG (the
    // first that is set and not empty); none gives English. A set value wins; nullopt returns
    // to the environment.
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(std::optional<SystemLanguage> language);

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Frames per second the player aims for; -1 leaves it to the platform.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static const std::string& version();
    static void SetVersion(std::string version);

    // Hands an http:// or https:// address to the system browser ("xdg-open <url>", started
    // without a shell). Any other address is refused with an error in the log. Addresses may
    // carry tokens, so they are never logged.
    static void OpenURL(std::string_view url);
    // Tests replace the launcher so that no browser starts; an empty one restores StartProcess.
    static void SetUrlLauncher(Launcher launcher);
    // The default launcher: posix_spawnp without waiting; finished children are reaped on
    // later calls.
    static bool StartProcess(const std::string& program, const std::vector<std::string>& arguments);

    // Runs the handler the engine core installs; without one the request is only logged.
    static void Quit();
    static void SetQuitHandler(std::function<void()> handler);

    // Back to the defaults above, handlers and launcher included.
    static void ResetForTests();
};

} // namespace engine
