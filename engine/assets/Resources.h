#pragma once

#include "engine/assets/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Load<T> found an asset at the path, but not one of type T.
class InvalidCastException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file handed to an importer: where it came from and its bytes.
struct AssetFile {
    std::string path;      // resource path with extension, e.g. "Sounds/click.wav"
    std::string extension; // lower case, with the dot: ".wav", ".mat.json"
    std::vector<std::uint8_t> bytes;
};
using AssetImporter = std::function<std::shared_ptr<Object>(const AssetFile& file)>;

// The built-in resource catalogue over the assets root (engine/device's Application::dataPath:
// the set root or $BLOCKS_ASSETS_DIR). A resource path has no extension and uses '/':
// "UI/MainBoard" is <root>/UI/MainBoard.json. Paths with ".." components, absolute paths and
// backslashes are refused (logged, none returned), so no path leaves the assets folder.
//
// Which files can give which types, by extension:
//   .json       TextAsset; GameObject (a template: a prefab, below); a ScriptableObject when the
//               object has "type"; DataAsset otherwise; the object's own kind when asked for
//               Object
//   .mat.json   Material
//   .txt .bytes TextAsset
//   .png .svg   Texture2D; Sprite (whole image, or as "<name>.sprite.json" beside it says)
//   .atlas.json SpriteAtlas
//   .ttf .otf   Font; a .json {"type": "Font", "family": "..."} names an OS font
//   others      whatever an importer registered for the extension (AudioClip for .wav/.ogg)
//
// One path and type load once: later loads return the same object until the engine is
// initialised again. Templates load as prefabs: object trees kept under an inactive holder
// that survives scene loads, so they get no lifecycle calls; Object::Instantiate copies them
// into the active scene. A returned GameObject pointer is only good while the engine world
// that built it runs.
class Resources {
public:
    // nullptr when nothing is at the path. Throws InvalidCastException when something is, but
    // not of type T.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        std::shared_ptr<Object> found = Load(path, TypeOf<T>());
        return std::dynamic_pointer_cast<T>(found);
    }
    // The same by registry type; the result is of that type or a subclass.
    static std::shared_ptr<Object> Load(std::string_view path, const TypeInfo& type);
    // Any type: the file's own kind.
    static std::shared_ptr<Object> Load(std::string_view path) {
        return Load(path, TypeOf<Object>());
    }

    // Completes on a later frame. A wrong type or a bad path is reported in the log when the
    // request completes, with asset() none.
    template <class T>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
        return LoadAsync(path, TypeOf<T>());
    }
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path, const TypeInfo& type);

    // Every asset of the type directly in a folder ("" for the root), in name order.
    static std::vector<std::shared_ptr<Object>> LoadAll(std::string_view folder,
                                                        const TypeInfo& type);

    // Teaches the catalogue a new file kind: files with `extension` (lower case, with the dot)
    // can give `type`. Used by engine/audio for AudioClip.
    static void RegisterImporter(std::string extension, const TypeInfo& type,
                                 AssetImporter importer);

    // Forgets every cached asset (prefabs are destroyed). Objects already handed out stay valid
    // while referenced.
    static void UnloadAll();

    // True for a path that stays inside the assets folder (see above).
    static bool IsSafePath(std::string_view path);
};

} // namespace engine
