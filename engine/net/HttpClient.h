#pragma once

#include <cstddef>
#include <memory>

namespace engine {

class WebRequest;

// Drives every sent WebRequest over one libcurl multi handle, without threads of its own:
// transfers advance only inside Poll, which the player calls once per frame. Only http and
// https are spoken, with TLS verification on; "file://" URLs are read from disk. Nothing here
// logs URLs, bodies or replies. Main thread only.
class HttpClient {
public:
    // Advances the transfers and completes finished requests, calling their callbacks in the
    // order they finished. A callback may send new requests (they advance from the next poll);
    // a Poll from inside a callback does nothing.
    static void Poll();

    // Requests sent and not yet completed (callbacks still to run included).
    static std::size_t activeCount();

    // Makes the running engine world call Poll in its EarlyUpdate phase, so completions are
    // seen by every Update of the same frame. Idempotent per world; a world started later
    // needs its own call. Without a world it does nothing.
    static void AttachToPlayerLoop();

private:
    friend class WebRequest;
    static void Start(std::shared_ptr<WebRequest> request);
    static void Abort(WebRequest& request);
};

} // namespace engine
