/*
 * Opens a zip package held in memory and loads assets from it by name. LoadFromMemory opens the
 * archive, lists its entries and adds the bundle to the runtime's list. LoadAsset turns a name
 * into candidate paths and passes each to the loader with the archive as its source. The async
 * forms queue the same work on the runtime as requests. Unload closes the archive but leaves the
 * bundle object usable: later lookups simply find nothing.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/assets/Resources.h"
#include "engine/assets/detail/Loader.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <zip.h>

namespace engine {

namespace {

// Entries larger than this are refused rather than inflated: a package is small game data, and
// a hostile archive could otherwise claim gigabytes.
constexpr zip_uint64_t kMaxEntrySize = 256u * 1024u * 1024u;

std::string Lower(std::string_view s) {
    std::string out(s);
    // The step through unsigned char is needed because tolower is undefined for negative values,
    // which bytes above 127 can be.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Cuts at the first dot of the file name, so "UI/Board.prefab.json" gives "Board".
std::string StemOf(std::string_view path) {
    const auto slash = path.rfind('/');
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    return name.substr(0, name.find('.'));
}

std::string WithoutExtension(std::string_view path) {
    const auto slash = path.rfind('/');
    // The search for a dot starts at the file name, so one in a folder name is left alone:
    // "a.b/Icon.png" gives "a.b/Icon".
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const auto dot = path.find('.', nameStart);
    return std::string(dot == std::string_view::npos ? path : path.substr(0, dot));
}

// Only files directly in the folder count; 7 is the length of "Scenes/". "Scenes/Main.JSON"
// passes, "Scenes/Old/Main.json" does not. The folder's case must match, the extension's need not.
bool IsScene(const std::string& entry) {
    return entry.starts_with("Scenes/") && Lower(entry).ends_with(".json") &&
           entry.find('/', 7) == std::string::npos;
}

} // namespace

namespace detail {

struct BundleArchive final : AssetSource {
    // The open archive reads straight from this buffer, so it must not be changed or freed before
    // Close.
    std::vector<std::uint8_t> bytes;
    zip_t* zip = nullptr;
    // The names in archive order, for listing and name matching; the set beside it answers exact
    // lookups and keeps duplicates out.
    std::vector<std::string> entries;
    std::set<std::string, std::less<>> entrySet;

    ~BundleArchive() override { Close(); }

    void Close() {
        // Discarding closes the archive without writing anything. The null test and reset let
        // Unload and the destructor both call this.
        if (zip) zip_discard(zip);
        zip = nullptr;
    }

    // The names are kept after Close, so the test on zip is what makes a closed package appear
    // empty.
    bool Exists(const std::string& file) const override { return zip && entrySet.count(file) != 0; }

    std::optional<std::vector<std::uint8_t>> Read(const std::string& file) const override {
        if (!Exists(file)) return std::nullopt;
        zip_stat_t stat;
        zip_stat_init(&stat);
        // The size must be known and within the limit before a buffer of that size is allocated.
        if (zip_stat(zip, file.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
            stat.size > kMaxEntrySize)
            return std::nullopt;
        zip_file_t* f = zip_fopen(zip, file.c_str(), 0);
        if (!f) return std::nullopt;
        std::vector<std::uint8_t> out(static_cast<std::size_t>(stat.size));
        zip_int64_t total = 0;
        // One read may return less than asked for, so it repeats until the buffer is full. An
        // early end or an error leaves total short, and the caller then gets nothing instead of a
        // partly filled buffer.
        while (total < static_cast<zip_int64_t>(out.size())) {
            const zip_int64_t n = zip_fread(f, out.data() + total, out.size() - total);
            if (n <= 0) break;
            total += n;
        }
        zip_fclose(f);
        if (total != static_cast<zip_int64_t>(out.size())) return std::nullopt;
        return out;
    }

    // Gives direct children only, without the folder part: for "UI", "UI/Board.json" gives
    // "Board.json" and "UI/Icons/A.png" is left out. An empty folder means the top level.
    std::vector<std::string> List(const std::string& folder) const override {
        std::vector<std::string> names;
        const std::string prefix = folder.empty() ? "" : folder + "/";
        for (const std::string& e : entries)
            if (e.starts_with(prefix) && e.find('/', prefix.size()) == std::string::npos)
                names.push_back(e.substr(prefix.size()));
        return names;
    }

    // Resource paths inside the package that a LoadAsset name can mean, in entry order.
    std::vector<std::string> PathsFor(std::string_view name) const {
        std::vector<std::string> out;
        const std::string wanted = Lower(name);
        for (const std::string& e : entries) {
            const std::string path = WithoutExtension(e);
            // Three ways to match: the path without extension in exact case, or the bare file name
            // or the whole entry in any case. "UI/A.png" and "UI/A.json" share the path "UI/A",
            // which is listed once.
            if ((path == name || Lower(StemOf(e)) == wanted || Lower(e) == wanted) &&
                std::find(out.begin(), out.end(), path) == out.end())
                out.push_back(path);
        }
        return out;
    }

    // Tries the candidates in order. A null result or a failed cast moves on to the next, since
    // another entry of that name may have the wanted type; any other standard exception is logged
    // and ends the search with null.
    std::shared_ptr<Object> Load(std::string_view name, const TypeInfo& type) {
        if (!zip) return nullptr;
        for (const std::string& path : PathsFor(name)) {
            try {
                if (auto asset = LoadAsset(*this, path, type)) return asset;
            } catch (const InvalidCastException&) {
            } catch (const std::exception& e) {
                Debug::LogError("AssetBundle: could not load '" + path + "': " + e.what());
                return nullptr;
            }
        }
        return nullptr;
    }
};

std::shared_ptr<AssetSource> BundleAccess::Source(const AssetBundle& bundle) {
    return bundle.archive_;
}

} // namespace detail

// The archive object exists from the start, even before a zip is opened, so the other methods use
// archive_ without a null check.
AssetBundle::AssetBundle() : archive_(std::make_shared<detail::BundleArchive>()) {}

AssetBundle::~AssetBundle() = default;

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<std::uint8_t> bytes) {
    auto& runtime = detail::AssetRuntime::Get();
    auto bundle = std::make_shared<AssetBundle>();
    detail::BundleArchive& archive = *bundle->archive_;
    // Moved into place before the zip source is made, because the source keeps pointing at this
    // buffer and does not copy it.
    archive.bytes = std::move(bytes);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source =
        archive.bytes.empty()
            ? nullptr
            : zip_source_buffer_create(archive.bytes.data(), archive.bytes.size(), 0, &error);
    if (source) {
        archive.zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
        // A successful open takes over the source; after a failed one it is still ours to free.
        if (!archive.zip) zip_source_free(source);
    }
    if (!archive.zip) {
        Debug::LogError(std::string("AssetBundle: the data is not a resource package: ") +
                        (archive.bytes.empty() ? "no data" : zip_error_strerror(&error)));
        // Only now, as the message above is read from this error.
        zip_error_fini(&error);
        return nullptr;
    }
    zip_error_fini(&error);
    const zip_int64_t count = zip_get_num_entries(archive.zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive.zip, static_cast<zip_uint64_t>(i), 0);
        if (!name) continue;
        std::string entry(name);
        // Folders and entries that would name a place outside the package are skipped.
        if (entry.empty() || entry.back() == '/' || !Resources::IsSafePath(entry)) continue;
        // Of several entries with one name the first is kept.
        if (archive.entrySet.insert(entry).second) archive.entries.push_back(entry);
    }
    archive.fallback = &runtime.catalogue();
    // The list holds weak pointers, so it keeps no bundle alive. Dead ones are cleared out here,
    // on each load.
    std::erase_if(runtime.bundles, [](const std::weak_ptr<AssetBundle>& b) { return b.expired(); });
    runtime.bundles.push_back(bundle);
    return bundle;
}

std::shared_ptr<AssetBundleCreateRequest>
AssetBundle::LoadFromMemoryAsync(std::vector<std::uint8_t> bytes) {
    // The lambda is mutable because it moves the bytes out, so it can deliver them only once. An
    // open failure shows up as a null result when the queued step runs.
    auto request = std::make_shared<AssetBundleCreateRequest>(
        [bytes = std::move(bytes)]() mutable { return LoadFromMemory(std::move(bytes)); });
    detail::AssetRuntime::Get().Enqueue([request] { request->Step(); });
    return request;
}

std::shared_ptr<Object> AssetBundle::LoadAsset(std::string_view name, const TypeInfo& type) {
    return archive_->Load(name, type);
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view name,
                                                                const TypeInfo& type) {
    // Holds the archive, not the bundle, so the request still works if the bundle is dropped
    // first. The name is copied because the caller's text may be gone by then; the type is kept by
    // reference and must outlive the request. After an Unload the load gives null.
    auto request =
        std::make_shared<AssetBundleRequest>([archive = archive_, name = std::string(name), &type] {
            return archive->Load(name, type);
        });
    detail::AssetRuntime::Get().Enqueue([request] { request->Step(); });
    return request;
}

bool AssetBundle::Contains(std::string_view name) const {
    return archive_->zip && !archive_->PathsFor(name).empty();
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    return archive_->zip ? archive_->entries : std::vector<std::string>{};
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> out;
    if (!archive_->zip) return out;
    for (const std::string& e : archive_->entries)
        if (IsScene(e)) out.push_back(e);
    return out;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    // Goes through the cache before it is cleared, as the pointers come from there. Only game
    // objects still alive are destroyed, and only while the engine runs; other assets are just
    // released.
    if (unloadAllLoadedObjects && Engine::IsInitialized())
        for (auto& [key, asset] : archive_->cache)
            if (auto* go = dynamic_cast<GameObject*>(asset.get()); go && go->IsAlive())
                Object::DestroyImmediate(go);
    archive_->cache.clear();
    // The archive is closed before its buffer is emptied, since it reads from there.
    archive_->Close();
    archive_->bytes.clear();
    // Clearing alone would keep the memory reserved.
    archive_->bytes.shrink_to_fit();
}

bool AssetBundle::isLoaded() const {
    return archive_->zip != nullptr;
}

// Skips bundles that are gone as well as those unloaded but still held by someone.
std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<std::shared_ptr<AssetBundle>> out;
    for (const auto& weak : detail::AssetRuntime::Get().bundles)
        if (auto bundle = weak.lock(); bundle && bundle->isLoaded()) out.push_back(bundle);
    return out;
}

} // namespace engine
