#pragma once

#include "engine/net/WebRequest.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace KPlugin::Http {

// `error` is empty on success.
using OnHttpResponse = std::function<void(const std::optional<std::string>& error,
                                          const std::shared_ptr<engine::WebRequest>& request)>;
using OnProgress = std::function<void(float progress)>;

// One queued request of HttpManager.
struct HttpRequest {
    std::shared_ptr<engine::WebRequest> request;
    OnHttpResponse onDone;
    OnProgress onProgress;
    // Real time since start-up when queued, in seconds.
    float AddTime = 0.0f;
    // Seconds; 0 or less never times out.
    float TimeOut = 0.0f;

    void CallOnDone(const std::optional<std::string>& error) const {
        if (onDone) onDone(error, request);
    }
    void CallOnProgress() const {
        if (onProgress) onProgress(request->downloadProgress());
    }
};

} // namespace KPlugin::Http
