#pragma once

#include "engine/net/WebForm.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class HttpClient;
struct HttpClientAccess;

// One HTTP(S) request, or a read of a local file for "file://" URLs. It advances only inside
// HttpClient::Poll, so every state change and the completion callback happen on the thread
// that polls (the main thread). The client keeps a sent request alive until it completes, so
// a caller may drop its pointer at any time.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Completed = std::function<void(WebRequest&)>;

    static std::shared_ptr<WebRequest> Get(std::string url);
    // A form POST; the body is the form's encoded data.
    static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form);
    // A POST of raw bytes with the given content type.
    static std::shared_ptr<WebRequest> Post(std::string url, Bytes body, std::string contentType);

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Before Send only; std::logic_error afterwards.
    void SetRequestHeader(std::string name, std::string value);
    void SetUploadData(Bytes body);
    // Runs once, from HttpClient::Poll, after the request is done (also after Abort).
    void SetCompleted(Completed completed);

    // Starts the request; it proceeds with each HttpClient::Poll. Sending twice is a
    // std::logic_error.
    void Send();
    // Stops a request at once; it completes with the error "Request aborted" and its
    // callback runs on the next poll. Does nothing once the request is done.
    void Abort();

    const std::string& url() const { return url_; }
    const std::string& method() const { return method_; }
    bool isDone() const { return state_ == State::Done; }
    // Empty on success. Transport failures give a short description (never the URL), an
    // HTTP status outside 200-299 gives "HTTP <status>" while the body stays readable.
    const std::string& error() const { return error_; }
    // The HTTP status, 0 before a reply and for file reads.
    long responseCode() const { return responseCode_; }
    // 0 to 1 from the reply's announced length; 1 once done.
    float downloadProgress() const;
    const Bytes& bytes() const { return body_; }
    std::string text() const { return {body_.begin(), body_.end()}; }

private:
    friend class HttpClient;
    friend struct HttpClientAccess;
    struct HttpClientAccess;
    enum class State { Created, Sending, Done };

    WebRequest(std::string method, std::string url);

    std::string method_;
    std::string url_;
    Bytes upload_;
    std::vector<std::pair<std::string, std::string>> headers_;
    Completed completed_;

    State state_ = State::Created;
    std::string error_;
    long responseCode_ = 0;
    Bytes body_;
    void* easy_ = nullptr;       // CURL*, owned by HttpClient while the transfer runs
    void* headerList_ = nullptr; // curl_slist*, freed with the transfer
};

} // namespace engine
