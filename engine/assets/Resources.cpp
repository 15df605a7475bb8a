/*
 * Checks a resource path, then hands it to the loader together with the runtime's shared
 * catalogue. Load is the core: LoadAsync queues a call to it, while LoadAll lists a folder and
 * goes to the loader itself. Load logs ordinary failures and returns nullptr but lets
 * InvalidCastException through; LoadAsync logs that exception and LoadAll skips the asset.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/detail/Loader.h"
#include "engine/core/Debug.h"

#include <algorithm>

namespace engine {

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // The bound is <= so that a trailing slash gets one more pass: for "UI/" start becomes 3,
    // which is the size, and the empty last part is refused.
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string_view part = path.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::shared_ptr<Object> Resources::Load(std::string_view path, const TypeInfo& type) {
    auto& runtime = detail::AssetRuntime::Get();
    if (!IsSafePath(path)) {
        Debug::LogError("Resources: refused the path '" + std::string(path) +
                        "': resource paths stay inside the assets folder");
        return nullptr;
    }
    try {
        return detail::LoadAsset(runtime.catalogue(), path, type);
    } catch (const InvalidCastException&) {
        // InvalidCastException is a std::exception too, so its handler has to come before the
        // general one, or a wrong type would be logged as a plain failure.
        throw;
    } catch (const std::exception& e) {
        Debug::LogError("Resources: could not load '" + std::string(path) + "': " + e.what());
        return nullptr;
    }
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path, const TypeInfo& type) {
    // The request runs later, so it owns a copy of the path. The type is captured by reference and
    // must outlive the request.
    auto request = std::make_shared<ResourceRequest>(
        [path = std::string(path), &type]() -> std::shared_ptr<Object> {
            try {
                return Load(path, type);
            } catch (const InvalidCastException& e) {
                Debug::LogError(e.what());
                return nullptr;
            }
        });
    detail::AssetRuntime::Get().Enqueue([request] { request->Step(); });
    return request;
}

std::vector<std::shared_ptr<Object>> Resources::LoadAll(std::string_view folder,
                                                        const TypeInfo& type) {
    std::vector<std::shared_ptr<Object>> out;
    if (!folder.empty() && !IsSafePath(folder)) {
        Debug::LogError("Resources: refused the folder '" + std::string(folder) + "'");
        return out;
    }
    auto& catalogue = detail::AssetRuntime::Get().catalogue();
    std::vector<std::string> seen;
    for (const std::string& file : catalogue.List(std::string(folder))) {
        // A file's resource path is its name up to the first '.', so sidecars and compound
        // extensions fold into the asset they belong to.
        const std::string stem = file.substr(0, file.find('.'));
        if (stem.empty() || std::find(seen.begin(), seen.end(), stem) != seen.end()) continue;
        seen.push_back(stem);
        const std::string path = folder.empty() ? stem : std::string(folder) + "/" + stem;
        // A folder can mix kinds, so an asset of another type is skipped silently; other failures
        // are logged and the loop goes on.
        try {
            if (auto asset = detail::LoadAsset(catalogue, path, type)) out.push_back(asset);
        } catch (const InvalidCastException&) {
        } catch (const std::exception& e) {
            Debug::LogError("Resources: could not load '" + path + "': " + e.what());
        }
    }
    return out;
}

void Resources::RegisterImporter(std::string extension, const TypeInfo& type,
                                 AssetImporter importer) {
    // A second importer for an extension replaces the first. Only the address of the type is kept,
    // so the TypeInfo must outlive its entry.
    detail::AssetRuntime::Get().importers.insert_or_assign(
        std::move(extension), std::make_pair(&type, std::move(importer)));
}

void Resources::UnloadAll() {
    detail::AssetRuntime::Get().ResetCatalogue();
}

} // namespace engine
