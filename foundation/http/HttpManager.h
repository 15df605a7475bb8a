#pragma once

#include "engine/core/Handle.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/net/WebForm.h"
#include "foundation/http/HttpRequest.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace KPlugin::Http {

// Starts GET and form POST requests and polls them once per frame, so that completion,
// time-out and progress callbacks all run on the main thread. It lives on a persistent object
// "HttpManager(Auto)" made on first use. No retries, no headers of its own: a caller sees an
// error text or none, and the finished request (whose status and body stay readable).
class HttpManager : public engine::MonoBehaviour {
    ENGINE_TYPE(HttpManager, engine::MonoBehaviour)

public:
    static constexpr std::string_view TIMEOUT_ERROR = "TimeOut";
    static constexpr float DEFAUT_TIMEOUT = 20.0f;

    // A time-out of 0 or less never times out. Time-outs count real time, so they run on while
    // the game's time scale is 0; a timed-out request is not aborted, only forgotten.
    static void Get(std::string url, OnHttpResponse onResponse = {}, OnProgress onProgress = {},
                    float TimeOut = 0.0f);
    static void Post(std::string url, const engine::WebForm& form, OnHttpResponse onResponse = {},
                     OnProgress onProgress = {}, float timeOut = 0.0f);
    static void SimpleGet(std::string url, OnHttpResponse onResponse = {},
                          OnProgress onProgress = {});
    static void SimplePost(std::string url, const engine::WebForm& form,
                           OnHttpResponse onResponse = {}, OnProgress onProgress = {});

    // Records still queued.
    std::size_t queued() const { return _reqests.size(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static HttpManager& ins();
    void Enqueue(std::shared_ptr<engine::WebRequest> request, OnHttpResponse onResponse,
                 OnProgress onProgress, float timeOut);

    static engine::Handle<HttpManager> _ins;
    std::vector<std::shared_ptr<HttpRequest>> _reqests;
};

} // namespace KPlugin::Http
