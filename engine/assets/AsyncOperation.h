#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class AssetBundle;

// A load that finishes on a later frame. The engine steps pending operations once per frame,
// before Update, so the earliest an operation is done is the frame after it was started.
// Routines wait on one with `co_await request;` (a shared_ptr) and resume on the frame it is
// done.
class AsyncOperation : public CustomYieldInstruction {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }
    bool keepWaiting() override { return !done_; }

    // Runs once when the operation is done, on the main thread inside the engine's exception
    // boundary; at once when it is done already.
    void OnCompleted(std::function<void(AsyncOperation&)> handler);

protected:
    AsyncOperation() = default;
    // Called by the stepper; runs the completion handlers.
    void Finish();

private:
    bool done_ = false;
    std::vector<std::function<void(AsyncOperation&)>> handlers_;
};

// Resources::LoadAsync and AssetBundle::LoadAssetAsync.
class ResourceRequest : public AsyncOperation {
public:
    // nullptr until done, and after when nothing of the asked type was found.
    const std::shared_ptr<Object>& asset() const { return asset_; }

    // For the loaders: the work runs on the first step after the request was made.
    explicit ResourceRequest(std::function<std::shared_ptr<Object>()> load);
    void Step();

private:
    std::function<std::shared_ptr<Object>()> load_;
    std::shared_ptr<Object> asset_;
};
using AssetBundleRequest = ResourceRequest;

// AssetBundle::LoadFromMemoryAsync.
class AssetBundleCreateRequest : public AsyncOperation {
public:
    const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }

    explicit AssetBundleCreateRequest(std::function<std::shared_ptr<AssetBundle>()> open);
    void Step();

private:
    std::function<std::shared_ptr<AssetBundle>()> open_;
    std::shared_ptr<AssetBundle> bundle_;
};

} // namespace engine
