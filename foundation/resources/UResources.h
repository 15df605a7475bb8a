/*
 * Gives static entry points for loading resources, scenes, streaming assets and files cached by
 * URL, and forwards them to the single ResManager. It holds no state: the tables, caches and
 * queues live in ResManager, so its main-thread rule holds for these calls too. The typed
 * templates add the only logic found here: they ask for T by its type and then check what came
 * back. The synchronous and the callback form report a wrong type differently.
 */
#pragma once

#include "engine/assets/Resources.h"
#include "foundation/resources/ResManager.h"

#include <memory>
#include <optional>
#include <string_view>

namespace KPlugin::Update {

// Every load by resource path goes through here, so that downloaded files take the place of
// built-in resources (see ResManager). Every call first makes sure ResManager exists.
class UResources {
public:
    static std::shared_ptr<engine::Object> Load(std::string_view path,
                                                const engine::TypeInfo& type) {
        // Ins() is asked on each call and its pointer is not kept, so a call still gets an
        // instance after an earlier one was destroyed.
        return ResManager::Ins()->Load(path, type);
    }
    static std::shared_ptr<engine::Object> Load(std::string_view path) {
        return Load(path, engine::TypeOf<engine::Object>());
    }
    // A found object that is not a T (a cached object of another type) throws
    // engine::InvalidCastException.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        // Two arguments select the untyped overload above, which takes the type at run time. Null
        // means that nothing was found and is passed on, while a wrong type is an exception, so
        // callers can tell the two apart.
        std::shared_ptr<engine::Object> found = Load(path, engine::TypeOf<T>());
        if (!found) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(found);
        if (!typed)
            throw engine::InvalidCastException("UResources: '" + std::string(path) + "' is a " +
                                               found->GetType().name() + ", not a " +
                                               T::StaticTypeName());
        return typed;
    }

    static void LoadAsync(std::string_view path, const engine::TypeInfo& type,
                          LoadCallback onDone) {
        ResManager::Ins()->LoadAsync(path, type, std::move(onDone));
    }
    static void LoadAsync(std::string_view path, LoadCallback onDone) {
        LoadAsync(path, engine::TypeOf<engine::Object>(), std::move(onDone));
    }
    // onDone gets none for a found object that is not a T.
    template <class T>
    static void LoadAsync(std::string_view path, std::function<void(std::shared_ptr<T>)> onDone) {
        LoadAsync(path, engine::TypeOf<T>(),
                  [onDone = std::move(onDone)](std::shared_ptr<engine::Object> found) {
                      // An empty onDone is skipped. The cast gives null both for a missing object
                      // and for one of another type, so the callback cannot tell these apart as
                      // the synchronous form can.
                      if (onDone) onDone(std::dynamic_pointer_cast<T>(found));
                  });
    }

    static std::optional<FileInfo> ReqFile(std::string_view name) {
        return ResManager::Ins()->ReqFile(name);
    }
    static bool ReqScene(std::string_view name) { return ResManager::Ins()->ReqScene(name); }
    static void ReqSceneAsync(std::string_view name, SceneCallback onDone) {
        ResManager::Ins()->ReqSceneAsync(name, std::move(onDone));
    }
    static std::shared_ptr<engine::WebRequest> LoadStreamingAsset(std::string_view path) {
        return ResManager::Ins()->LoadStreamingAsset(path);
    }
    static void LoadStreamingAssetAsync(std::string_view path, ReadCallback onDone) {
        ResManager::Ins()->LoadStreamingAssetAsync(path, std::move(onDone));
    }
    static std::shared_ptr<engine::WebRequest> LoadAsset(std::string_view dir,
                                                         std::string_view url) {
        return ResManager::Ins()->LoadAsset(dir, url);
    }
    static void LoadAssetAsync(std::string_view dir, std::string_view url, ReadCallback onDone) {
        ResManager::Ins()->LoadAssetAsync(dir, url, std::move(onDone));
    }
    static bool SaveAsset(std::string_view dir, std::string_view url,
                          const engine::WebRequest& read) {
        return ResManager::Ins()->SaveAsset(dir, url, read);
    }
    static bool RemoveAsset(std::string_view dir, std::string_view url) {
        return ResManager::Ins()->RemoveAsset(dir, url);
    }
};

} // namespace KPlugin::Update
