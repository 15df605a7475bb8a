#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/net/WebRequest.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KPlugin::Update {

// A file found directly in the download folder.
struct FileInfo {
    std::string Name;     // with extension
    std::string FullName; // absolute path
    std::uintmax_t Length = 0;
};

using LoadCallback = std::function<void(std::shared_ptr<engine::Object>)>;
using SceneCallback = std::function<void(bool)>;
using ReadCallback = std::function<void(std::shared_ptr<engine::WebRequest>)>;

// Serves UResources: downloaded files in "<persistent data>/Update/" take the place of
// built-in resources. Created on first use on an object "ResManager(AUTO)" that survives scene
// loads. Main thread only.
class ResManager : public engine::MonoBehaviour {
    ENGINE_TYPE(ResManager, engine::MonoBehaviour)

public:
    // The one instance; made when there is none.
    static ResManager* Ins();
    static std::string FullDownloadDir();
    // The separator that stands for "/" in downloaded file names.
    static constexpr std::string_view kSeparator = "_!_";

    // Re-reads the folder. Only the table of downloaded files and the two caches are emptied
    // (cached scene packages are closed); loads in flight keep their queues and are answered.
    void ReadDownloadDir();

    std::shared_ptr<engine::Object> Load(std::string_view path, const engine::TypeInfo& type);
    void LoadAsync(std::string_view path, const engine::TypeInfo& type, LoadCallback onDone);
    std::optional<FileInfo> ReqFile(std::string_view name) const;
    bool ReqScene(std::string_view name);
    void ReqSceneAsync(std::string_view name, SceneCallback onDone);
    std::shared_ptr<engine::WebRequest> LoadStreamingAsset(std::string_view path);
    void LoadStreamingAssetAsync(std::string_view path, ReadCallback onDone);
    std::shared_ptr<engine::WebRequest> LoadAsset(std::string_view dir, std::string_view url);
    void LoadAssetAsync(std::string_view dir, std::string_view url, ReadCallback onDone);
    bool SaveAsset(std::string_view dir, std::string_view url, const engine::WebRequest& read);
    bool RemoveAsset(std::string_view dir, std::string_view url);

    // The cache-file hash of a text (over its UTF-16 code units), and the cache file of a URL:
    // the folder text, "_", then the hash in decimal.
    static std::int32_t StringHash(std::string_view text);
    static std::string CacheFile(std::string_view dir, std::string_view url);

    std::map<std::string, FileInfo, std::less<>> DownloadedFiles;
    std::map<std::string, std::shared_ptr<engine::Object>, std::less<>> CachedObjects;
    std::map<std::string, std::shared_ptr<engine::AssetBundle>, std::less<>> CachedSceneBundles;
    std::map<std::string, std::vector<LoadCallback>, std::less<>> AsyncLoadingQueue;
    std::map<std::string, std::vector<SceneCallback>, std::less<>> AsyncLoadingSceneQueue;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Handle<ResManager>& _ins();
    void OnSceneLoaded();
    bool CacheScenePackage(const std::string& name, std::shared_ptr<engine::AssetBundle> bundle);
    std::optional<std::vector<std::uint8_t>> ReadDownloaded(const std::string& key) const;
    engine::IEnumerator LoadDownloadedRoutine(std::string path, const engine::TypeInfo* type,
                                              std::vector<std::uint8_t> bytes);
    engine::IEnumerator LoadBuiltInRoutine(std::string path, const engine::TypeInfo* type);
    engine::IEnumerator ReqSceneRoutine(std::string name, std::vector<std::uint8_t> bytes);
    engine::IEnumerator ReadRoutine(std::shared_ptr<engine::WebRequest> read, ReadCallback onDone);
    engine::IEnumerator FlushCachesRoutine();
    void Answer(const std::string& path, const std::shared_ptr<engine::Object>& asset);

    engine::EventToken sceneLoadedToken_;
};

} // namespace KPlugin::Update
