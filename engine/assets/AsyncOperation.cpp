/*
 * Implements one-shot loads that run when stepped. Step runs the stored callable, keeps its result
 * and calls Finish, which marks the operation done and runs the waiting handlers. A load that
 * throws still finishes, with a null result, so code waiting on it is released.
 */
#include "engine/assets/AsyncOperation.h"

#include "engine/assets/AssetBundle.h"
#include "engine/core/Debug.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> handler) {
    // An empty std::function would throw when called, so it is dropped here.
    if (!handler) return;
    if (done_) {
        try {
            handler(*this);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
        return;
    }
    handlers_.push_back(std::move(handler));
}

void AsyncOperation::Finish() {
    if (done_) return;
    // Set before the handlers run, so a handler that registers another one gets it called at once,
    // and the list being walked is a local that cannot change.
    done_ = true;
    auto handlers = std::move(handlers_);
    handlers_.clear();
    for (auto& handler : handlers) {
        try {
            handler(*this);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

ResourceRequest::ResourceRequest(std::function<std::shared_ptr<Object>()> load)
    : load_(std::move(load)) {}

void ResourceRequest::Step() {
    if (isDone()) return;
    try {
        if (load_) asset_ = load_();
    } catch (...) {
        Debug::LogException(std::current_exception());
        asset_.reset();
    }
    // Releases whatever the callable captured before the handlers run.
    load_ = nullptr;
    Finish();
}

AssetBundleCreateRequest::AssetBundleCreateRequest(
    std::function<std::shared_ptr<AssetBundle>()> open)
    : open_(std::move(open)) {}

void AssetBundleCreateRequest::Step() {
    if (isDone()) return;
    try {
        if (open_) bundle_ = open_();
    } catch (...) {
        Debug::LogException(std::current_exception());
        bundle_.reset();
    }
    open_ = nullptr;
    Finish();
}

} // namespace engine
