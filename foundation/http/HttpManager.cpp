/*
 * Queues web requests on one persistent component, created on first use, and reports their outcome
 * from its per-frame Update. The static entry points reach that component through ins(), and
 * Enqueue sends the request at once, then stores it with its callbacks, start time and time limit.
 * Update polls the queue, takes out a record once it is done or past its limit, and only then
 * calls back.
 */
#include "foundation/http/HttpManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"

namespace KPlugin::Http {

engine::Handle<HttpManager> HttpManager::_ins;

HttpManager& HttpManager::ins() {
    if (HttpManager* existing = _ins.Get()) return *existing;
    auto* holder = engine::GameObject::Create("HttpManager(Auto)");
    engine::Object::DontDestroyOnLoad(holder);
    holder->AddComponent<HttpManager>();
    // Awake has set _ins by now, which holds only because it runs inside AddComponent.
    return *_ins;
}

void HttpManager::Awake() {
    _ins = this;
    engine::HttpClient::AttachToPlayerLoop();
}

void HttpManager::OnDestroy() {
    // Another instance may have replaced _ins in its own Awake, so only the current holder clears
    // it.
    if (_ins.Get() == this) _ins = nullptr;
}

void HttpManager::Get(std::string url, OnHttpResponse onResponse, OnProgress onProgress,
                      float TimeOut) {
    HttpManager& manager = ins();
    manager.Enqueue(engine::WebRequest::Get(std::move(url)), std::move(onResponse),
                    std::move(onProgress), TimeOut);
}

void HttpManager::Post(std::string url, const engine::WebForm& form, OnHttpResponse onResponse,
                       OnProgress onProgress, float timeOut) {
    HttpManager& manager = ins();
    manager.Enqueue(engine::WebRequest::Post(std::move(url), form), std::move(onResponse),
                    std::move(onProgress), timeOut);
}

void HttpManager::SimpleGet(std::string url, OnHttpResponse onResponse, OnProgress onProgress) {
    Get(std::move(url), std::move(onResponse), std::move(onProgress), DEFAUT_TIMEOUT);
}

void HttpManager::SimplePost(std::string url, const engine::WebForm& form,
                             OnHttpResponse onResponse, OnProgress onProgress) {
    Post(std::move(url), form, std::move(onResponse), std::move(onProgress), DEFAUT_TIMEOUT);
}

void HttpManager::Enqueue(std::shared_ptr<engine::WebRequest> request, OnHttpResponse onResponse,
                          OnProgress onProgress, float timeOut) {
    // Sent before the record exists, so a Send that throws leaves nothing in the queue.
    request->Send();
    auto record = std::make_shared<HttpRequest>();
    record->request = std::move(request);
    record->onDone = std::move(onResponse);
    record->onProgress = std::move(onProgress);
    record->AddTime = engine::Time::realtimeSinceStartup();
    record->TimeOut = timeOut;
    _reqests.push_back(std::move(record));
}

void HttpManager::Update() {
    // Read once for the whole walk: a record appended by a callback is stamped no earlier than
    // this, so it cannot time out in the same walk.
    const float now = engine::Time::realtimeSinceStartup();
    // By position, not iterator: callbacks may append records, which this walk then reaches.
    // A record leaves the queue before its callback runs, so a callback that throws (ending
    // this frame's walk) is never called for it again.
    std::size_t position = 0;
    while (position < _reqests.size()) {
        // This copy keeps the record, and the error text read from it, alive after the queue drops
        // it.
        std::shared_ptr<HttpRequest> record = _reqests[position];
        // Completion is tested before the time limit, so a request that finishes in the frame of
        // its deadline counts as finished. With a limit of 20 queued at 100.0, an unfinished one
        // is dropped in the first frame at or after 120.0.
        if (record->request->isDone()) {
            _reqests.erase(_reqests.begin() + static_cast<std::ptrdiff_t>(position));
            const std::string& error = record->request->error();
            record->CallOnDone(error.empty() ? std::nullopt : std::optional<std::string>(error));
        } else if (record->TimeOut > 0 && now - record->AddTime >= record->TimeOut) {
            _reqests.erase(_reqests.begin() + static_cast<std::ptrdiff_t>(position));
            record->CallOnDone(std::string(TIMEOUT_ERROR));
        } else {
            // Only a record that stays advances the position; after an erase the next one has
            // already moved into this place.
            ++position;
        }
        // Also reached by a record that has just ended, so its last progress call comes after its
        // completion call.
        record->CallOnProgress();
    }
}

} // namespace KPlugin::Http
