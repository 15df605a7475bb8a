/*
 * Finds assets, scenes and data files, preferring a file in the download folder to the built-in
 * one. ReadDownloadDir indexes that folder by file name; the loaders look names up there, open
 * downloaded packages from memory and otherwise turn to the engine's own resources. Asynchronous
 * requests for one path or scene share a queue entry, which a coroutine answers for all waiting
 * callbacks. Objects from packages and scene bundles stay cached until the frame after a scene
 * load. The functions at the end work apart from the index and keep web files on disk under names
 * made from a hash of the address.
 */
#include "foundation/resources/ResManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Application.h"
#include "engine/device/Directory.h"
#include "engine/device/File.h"
#include "engine/device/Path.h"
#include "engine/device/Utf8.h"
#include "engine/net/HttpClient.h"

#include <filesystem>
#include <thread>

namespace KPlugin::Update {

using engine::Debug;
using engine::Object;
using engine::TypeInfo;
using engine::WebRequest;

namespace {

// The index holds only files directly inside the download folder, so a resource path has to become
// one flat file name.
std::string DownloadKey(std::string_view path) {
    std::string key;
    for (char c : path) {
        if (c == '/')
            key += ResManager::kSeparator;
        else
            key += c;
    }
    return key;
}

// For "ui/icon" this gives "icon"; a path without a slash comes back whole.
std::string LastComponent(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// A read that fails at once with the engine's own error text, for addresses that are refused
// before anything is read.
std::shared_ptr<WebRequest> RefusedRead() {
    // The request has finished before it is returned, so callers handle a refusal like an ordinary
    // failed read and need no null case.
    auto read = WebRequest::Get("refused:");
    read->Send();
    while (!read->isDone())
        engine::HttpClient::Poll();
    return read;
}

// Blocks until the read has finished or failed.
std::shared_ptr<WebRequest> BlockingRead(const std::string& url) {
    auto read = WebRequest::Get(url);
    read->Send();
    engine::HttpClient::Poll();
    // The loop polls for itself because the frame loop cannot run while this thread waits; the
    // sleep keeps it from spinning.
    while (!read->isDone()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine::HttpClient::Poll();
    }
    return read;
}

// Returns while the read is still under way; the per-frame polling set up in Awake carries it on.
std::shared_ptr<WebRequest> SentRead(const std::string& url) {
    auto read = WebRequest::Get(url);
    read->Send();
    return read;
}

// UTF-16 code units of UTF-8 text; a malformed byte counts as U+FFFD.
std::vector<std::uint16_t> Utf16(std::string_view text) {
    std::vector<std::uint16_t> out;
    for (char32_t cp : engine::DecodeUtf8(text)) {
        // Code points above the 16-bit range become a surrogate pair: U+1F600 leaves 0xF600, whose
        // upper bits give 0xD83D and lower ten bits 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<std::uint16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<std::uint16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<std::uint16_t>(cp));
        }
    }
    return out;
}

} // namespace

engine::Handle<ResManager>& ResManager::_ins() {
    static engine::Handle<ResManager> instance;
    return instance;
}

// The new component is not stored here: Awake puts it in the slot that _ins() returns. The object
// is marked to survive scene changes, since the index and queues must outlast them.
ResManager* ResManager::Ins() {
    if (ResManager* existing = _ins().Get()) return existing;
    engine::GameObject* go = engine::GameObject::Create("ResManager(AUTO)");
    Object::DontDestroyOnLoad(go);
    return go->AddComponent<ResManager>();
}

std::string ResManager::FullDownloadDir() {
    return engine::Path::Combine(engine::Application::persistentDataPath(), "Update/");
}

void ResManager::Awake() {
    // The newest instance takes the slot unconditionally, which is why OnDestroy compares before
    // it clears.
    _ins() = this;
    // The asynchronous reads advance only while the HTTP client is polled each frame.
    engine::HttpClient::AttachToPlayerLoop();
    ReadDownloadDir();
    sceneLoadedToken_ = engine::SceneManager::sceneLoaded().Subscribe(
        [handle = engine::Handle<ResManager>(this)](engine::Scene, engine::LoadSceneMode) {
            // The subscription holds a handle, not `this`, so an event that arrives after the
            // component is gone does nothing.
            if (ResManager* self = handle.Get()) self->OnSceneLoaded();
        });
}

void ResManager::OnDestroy() {
    if (_ins().Get() == this) _ins() = nullptr;
    engine::SceneManager::sceneLoaded().Unsubscribe(sceneLoadedToken_);
}

// Rebuilds the index from scratch and drops both caches, whose contents may come from files that
// have since been replaced. The loaders consult the index, not the folder, so run this again after
// the folder's contents change.
void ResManager::ReadDownloadDir() {
    DownloadedFiles.clear();
    CachedObjects.clear();
    for (auto& [name, bundle] : CachedSceneBundles)
        if (bundle) bundle->Unload(false);
    CachedSceneBundles.clear();
    const std::filesystem::path dir = FullDownloadDir();
    std::error_code ec;
    // On a first run the folder is created and the index stays empty. The error_code overloads
    // keep a failure here from throwing.
    if (!std::filesystem::is_directory(dir, ec)) {
        std::filesystem::create_directories(dir, ec);
        return;
    }
    // Only the top level is listed, and subfolders are skipped. If the folder cannot be opened,
    // the iterator starts at its end and the loop does not run.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        FileInfo info;
        info.Name = entry.path().filename().string();
        info.FullName = entry.path().string();
        info.Length = entry.file_size(ec);
        DownloadedFiles.emplace(info.Name, std::move(info));
    }
}

// There are three outcomes: nullopt means the file is not indexed and the caller may use the
// built-in asset; bytes are the file; an empty vector means it is indexed but could not be read.
// The last still counts as downloaded, so Load does not fall back to the built-in asset.
std::optional<std::vector<std::uint8_t>> ResManager::ReadDownloaded(const std::string& key) const {
    auto it = DownloadedFiles.find(key);
    if (it == DownloadedFiles.end()) return std::nullopt;
    try {
        return engine::File::ReadAllBytes(it->second.FullName);
    } catch (const std::exception& e) {
        Debug::LogException(e);
        return std::vector<std::uint8_t>{};
    }
}

// Only objects taken from downloaded packages enter CachedObjects; built-in ones are requested
// from Resources on each call.
std::shared_ptr<Object> ResManager::Load(std::string_view path, const TypeInfo& type) {
    if (auto it = CachedObjects.find(path); it != CachedObjects.end()) return it->second;
    if (!engine::Resources::IsSafePath(path)) {
        Debug::LogError("UResources: refused the path '" + std::string(path) +
                        "': resource paths stay inside the assets and download folders");
        return nullptr;
    }
    std::optional<std::vector<std::uint8_t>> bytes = ReadDownloaded(DownloadKey(path));
    if (!bytes) {
        try {
            return engine::Resources::Load(path, type);
        } catch (const engine::InvalidCastException&) {
            return nullptr; // nothing of that type at the path
        }
    }
    auto bundle = engine::AssetBundle::LoadFromMemory(std::move(*bytes));
    if (!bundle) return nullptr;
    // The whole path names the package file, but the asset inside goes by the last component:
    // "ui/icon" is looked up as "icon".
    std::shared_ptr<Object> asset = bundle->LoadAsset(LastComponent(path), type);
    // Closing before the null check covers both outcomes. Passing false leaves the loaded asset
    // usable, which the return below depends on.
    bundle->Unload(false);
    if (!asset) return nullptr;
    CachedObjects.insert_or_assign(std::string(path), asset);
    return asset;
}

// The callback may run before this returns, when the object is cached or the path is refused;
// otherwise it waits for Answer.
void ResManager::LoadAsync(std::string_view path, const TypeInfo& type, LoadCallback onDone) {
    if (auto it = CachedObjects.find(path); it != CachedObjects.end()) {
        if (onDone) onDone(it->second);
        return;
    }
    // One load serves a path at a time: of three calls made while it is pending, the first starts
    // a coroutine and the other two only queue their callbacks.
    if (auto it = AsyncLoadingQueue.find(path); it != AsyncLoadingQueue.end()) {
        it->second.push_back(std::move(onDone));
        return;
    }
    // The refusal comes before queueing, so it leaves no entry that later calls would join without
    // ever being answered.
    if (!engine::Resources::IsSafePath(path)) {
        Debug::LogError("UResources: refused the path '" + std::string(path) +
                        "': resource paths stay inside the assets and download folders");
        if (onDone) onDone(nullptr);
        return;
    }
    // The entry must exist before the coroutine starts, because Answer finds its callbacks there
    // and drops the result if there is no entry.
    AsyncLoadingQueue[std::string(path)].push_back(std::move(onDone));
    if (auto bytes = ReadDownloaded(DownloadKey(path)))
        StartCoroutine(LoadDownloadedRoutine(std::string(path), &type, std::move(*bytes)));
    else
        StartCoroutine(LoadBuiltInRoutine(std::string(path), &type));
}

// Path and bytes are taken by value because the caller's view may be gone after the first
// suspension. `type` is only a pointer, so the TypeInfo must outlive the load.
engine::IEnumerator ResManager::LoadDownloadedRoutine(std::string path, const TypeInfo* type,
                                                      std::vector<std::uint8_t> bytes) {
    auto open = engine::AssetBundle::LoadFromMemoryAsync(std::move(bytes));
    co_await open;
    std::shared_ptr<Object> asset;
    if (auto bundle = open->assetBundle()) {
        auto load = bundle->LoadAssetAsync(LastComponent(path), *type);
        co_await load;
        asset = load->asset();
        bundle->Unload(false);
        // A blocking Load of the same path may have filled the cache during the waits; that entry
        // is kept, while the waiting callbacks still get this asset.
        if (asset && CachedObjects.find(path) == CachedObjects.end())
            CachedObjects.emplace(path, asset);
    }
    // Reached also when the package or the asset failed to open, so waiting callbacks receive null
    // instead of hanging.
    Answer(path, asset);
}

engine::IEnumerator ResManager::LoadBuiltInRoutine(std::string path, const TypeInfo* type) {
    auto request = engine::Resources::LoadAsync(path, *type);
    co_await request;
    Answer(path, request->asset());
}

void ResManager::Answer(const std::string& path, const std::shared_ptr<Object>& asset) {
    auto it = AsyncLoadingQueue.find(path);
    if (it == AsyncLoadingQueue.end()) return;
    // The list is moved out and its entry erased before any callback runs. A callback may call
    // LoadAsync for the same path, which would otherwise change the list during the loop or join a
    // load that is already over.
    std::vector<LoadCallback> waiting = std::move(it->second);
    AsyncLoadingQueue.erase(it);
    for (auto& callback : waiting) {
        if (!callback) continue;
        // Catching per callback keeps one that throws from silencing those behind it.
        try {
            callback(asset);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

// Returns a copy, which stays valid when ReadDownloadDir rebuilds the index.
std::optional<FileInfo> ResManager::ReqFile(std::string_view name) const {
    auto it = DownloadedFiles.find(name);
    if (it == DownloadedFiles.end()) return std::nullopt;
    return it->second;
}

// Keeps the bundle only if it holds a scene of that name, compared without folder and extension:
// "Scenes/Town.unity" matches "Town". A cached bundle stays open until OnSceneLoaded closes it.
bool ResManager::CacheScenePackage(const std::string& name,
                                   std::shared_ptr<engine::AssetBundle> bundle) {
    if (!bundle) return false;
    for (const std::string& scene : bundle->GetAllScenePaths())
        if (engine::Path::GetFileNameWithoutExtension(scene) == name) {
            CachedSceneBundles.insert_or_assign(name, std::move(bundle));
            return true;
        }
    // A package without the scene would otherwise stay open for nothing.
    bundle->Unload(false);
    return false;
}

// The answer comes from the SceneManager, not from whether a package was cached, so a built-in
// scene succeeds without a download. The scene name is used as the file name unchanged.
bool ResManager::ReqScene(std::string_view name) {
    const std::string key(name);
    if (CachedSceneBundles.find(key) == CachedSceneBundles.end())
        if (auto bytes = ReadDownloaded(key))
            CacheScenePackage(key, engine::AssetBundle::LoadFromMemory(std::move(*bytes)));
    return engine::SceneManager::CanLoadScene(name);
}

void ResManager::ReqSceneAsync(std::string_view name, SceneCallback onDone) {
    const std::string key(name);
    // With the package already cached, or none downloaded, there is nothing to open and the
    // callback runs before this returns.
    if (CachedSceneBundles.count(key) || !DownloadedFiles.count(key)) {
        if (onDone) onDone(engine::SceneManager::CanLoadScene(name));
        return;
    }
    if (auto it = AsyncLoadingSceneQueue.find(key); it != AsyncLoadingSceneQueue.end()) {
        it->second.push_back(std::move(onDone));
        return;
    }
    AsyncLoadingSceneQueue[key].push_back(std::move(onDone));
    auto bytes = ReadDownloaded(key);
    // An unreadable file goes on as empty bytes, so the coroutine still runs and answers the
    // queued callbacks.
    StartCoroutine(ReqSceneRoutine(key, bytes ? std::move(*bytes) : std::vector<std::uint8_t>{}));
}

engine::IEnumerator ResManager::ReqSceneRoutine(std::string name, std::vector<std::uint8_t> bytes) {
    auto open = engine::AssetBundle::LoadFromMemoryAsync(std::move(bytes));
    co_await open;
    if (auto bundle = open->assetBundle()) {
        // ReqScene may have cached the package while this one was opening; the second copy is then
        // closed.
        if (CachedSceneBundles.find(name) == CachedSceneBundles.end())
            CacheScenePackage(name, bundle);
        else
            bundle->Unload(false);
    }
    // Asked only after the package has been cached, since the scene may come from it.
    const bool canLoad = engine::SceneManager::CanLoadScene(name);
    auto it = AsyncLoadingSceneQueue.find(name);
    if (it == AsyncLoadingSceneQueue.end()) co_return;
    // Detached before the calls for the same reason as in Answer: a callback may request this
    // scene again.
    std::vector<SceneCallback> waiting = std::move(it->second);
    AsyncLoadingSceneQueue.erase(it);
    for (auto& callback : waiting) {
        if (!callback) continue;
        try {
            callback(canLoad);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

// Works in two stages: the bundles are closed now, but the map entries and cached objects are
// released a frame later. Clearing drops only the manager's references, so objects that callers
// still hold live on.
void ResManager::OnSceneLoaded() {
    for (auto& [name, bundle] : CachedSceneBundles)
        if (bundle) bundle->Unload(false);
    StartCoroutine(FlushCachesRoutine());
}

engine::IEnumerator ResManager::FlushCachesRoutine() {
    co_await engine::NextFrame{};
    CachedObjects.clear();
    CachedSceneBundles.clear();
}

// The index is searched by bare name, without folder or extension: "data/items.json" looks for a
// downloaded file called "items".
std::shared_ptr<WebRequest> ResManager::LoadStreamingAsset(std::string_view path) {
    const std::string key = engine::Path::GetFileNameWithoutExtension(path);
    if (auto it = DownloadedFiles.find(key); it != DownloadedFiles.end())
        return BlockingRead("file://" + it->second.FullName);
    if (path.find("://") == std::string_view::npos && !engine::Resources::IsSafePath(path)) {
        Debug::LogError("UResources: refused the data file path '" + std::string(path) + "'");
        return RefusedRead();
    }
    std::string address = engine::Path::Combine(engine::Application::streamingAssetsPath(), path);
    // The scheme is added only where the combined path has none, so a streaming folder that is
    // already an address stays as it is.
    if (address.find("://") == std::string::npos) address = "file://" + address;
    return BlockingRead(address);
}

// Resolves the path in the same order as LoadStreamingAsset. A refused path also goes through
// ReadRoutine, so the callback still receives a failed read.
void ResManager::LoadStreamingAssetAsync(std::string_view path, ReadCallback onDone) {
    const std::string key = engine::Path::GetFileNameWithoutExtension(path);
    std::shared_ptr<WebRequest> read;
    if (auto it = DownloadedFiles.find(key); it != DownloadedFiles.end()) {
        read = SentRead("file://" + it->second.FullName);
    } else if (path.find("://") == std::string_view::npos && !engine::Resources::IsSafePath(path)) {
        Debug::LogError("UResources: refused the data file path '" + std::string(path) + "'");
        read = RefusedRead();
    } else {
        std::string address =
            engine::Path::Combine(engine::Application::streamingAssetsPath(), path);
        if (address.find("://") == std::string::npos) address = "file://" + address;
        read = SentRead(address);
    }
    StartCoroutine(ReadRoutine(std::move(read), std::move(onDone)));
}

// Checks before it waits, so a read that is already finished costs no frame here. Failed reads are
// delivered too, and the callback has to inspect the result.
engine::IEnumerator ResManager::ReadRoutine(std::shared_ptr<WebRequest> read, ReadCallback onDone) {
    // A plain loop: GCC 12 mishandles a capturing lambda temporary inside co_await.
    while (!read->isDone())
        co_await engine::NextFrame{};
    if (onDone) onDone(read);
}

// Even and odd UTF-16 units feed separate accumulators, and a zero unit ends the text. The
// arithmetic is unsigned so that overflow wraps at 32 bits. For "a", first becomes (5381 * 33) ^
// 97 = 177604, second stays 5381, and the result is 372029373. Cache file names are built from
// this value, so changing the computation would orphan files already saved.
std::int32_t ResManager::StringHash(std::string_view text) {
    std::uint32_t first = 5381;
    std::uint32_t second = 5381;
    const std::vector<std::uint16_t> units = Utf16(text);
    for (std::size_t i = 0; i < units.size() && units[i] != 0; ++i) {
        std::uint32_t& accumulator = i % 2 == 0 ? first : second;
        accumulator = (accumulator * 33u) ^ units[i];
    }
    return static_cast<std::int32_t>(first + second * 1566083941u);
}

// `dir` is a name prefix, not necessarily a folder: "cache/img" with the address "a" gives
// "cache/img_372029373". The hash is signed, so a minus sign can follow the underscore.
std::string ResManager::CacheFile(std::string_view dir, std::string_view url) {
    return std::string(dir) + "_" + std::to_string(StringHash(url));
}

namespace {
bool IsWebUrl(std::string_view url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}
} // namespace

std::shared_ptr<WebRequest> ResManager::LoadAsset(std::string_view dir, std::string_view url) {
    if (!IsWebUrl(url)) {
        Debug::LogError("UResources: LoadAsset takes http and https addresses only");
        return RefusedRead();
    }
    const std::string cache = CacheFile(dir, url);
    // A saved copy wins whenever it exists, without asking the server. Nothing is stored here;
    // that is left to SaveAsset.
    return BlockingRead(engine::File::Exists(cache) ? "file:///" + cache : std::string(url));
}

void ResManager::LoadAssetAsync(std::string_view dir, std::string_view url, ReadCallback onDone) {
    std::shared_ptr<WebRequest> read;
    if (!IsWebUrl(url)) {
        Debug::LogError("UResources: LoadAsset takes http and https addresses only");
        read = RefusedRead();
    } else {
        const std::string cache = CacheFile(dir, url);
        read = SentRead(engine::File::Exists(cache) ? "file:///" + cache : std::string(url));
    }
    StartCoroutine(ReadRoutine(std::move(read), std::move(onDone)));
}

// An existing file is kept and reported as success, so replacing a saved copy takes a RemoveAsset
// first. Errors from creating the folder or writing are logged and returned as false.
bool ResManager::SaveAsset(std::string_view dir, std::string_view url, const WebRequest& read) {
    const std::string cache = CacheFile(dir, url);
    try {
        if (engine::File::Exists(cache)) return true;
        const std::string folder = engine::Path::GetDirectoryName(cache);
        // A cache name without a folder part has nothing to create.
        if (!folder.empty()) std::filesystem::create_directories(folder);
        engine::File::WriteAllBytes(cache, read.bytes());
        return true;
    } catch (const std::exception& e) {
        Debug::LogException(e);
        return false;
    }
}

// A file that is already absent counts as removed; only a failed delete gives false, and it is not
// logged.
bool ResManager::RemoveAsset(std::string_view dir, std::string_view url) {
    const std::string cache = CacheFile(dir, url);
    if (!engine::File::Exists(cache)) return true;
    try {
        engine::File::Delete(cache);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace KPlugin::Update
