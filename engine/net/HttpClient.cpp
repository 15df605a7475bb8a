#include "engine/net/HttpClient.h"

#include "engine/core/Engine.h"
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <curl/curl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view kFileScheme = "file://";

struct ClientState {
    CURLM* multi = nullptr;
    std::vector<std::shared_ptr<WebRequest>> transfers;
    std::vector<std::shared_ptr<WebRequest>> fileReads;
    // Done, callbacks still to run, in the order they finished.
    std::vector<std::shared_ptr<WebRequest>> finished;
    bool polling = false;

    ClientState() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("HttpClient: libcurl failed to initialise");
        multi = curl_multi_init();
        if (!multi) throw std::runtime_error("HttpClient: libcurl failed to initialise");
    }

    ~ClientState();
    ClientState(const ClientState&) = delete;
    ClientState& operator=(const ClientState&) = delete;
};

ClientState& Shared() {
    static ClientState state;
    return state;
}

bool IsFileUrl(std::string_view url) {
    if (url.size() < kFileScheme.size()) return false;
    for (std::size_t i = 0; i < kFileScheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != kFileScheme[i]) return false;
    return true;
}

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<WebRequest::Bytes*>(user);
    body->insert(body->end(), data, data + size * count);
    return size * count;
}

void Take(std::vector<std::shared_ptr<WebRequest>>& from, const WebRequest& request,
          std::vector<std::shared_ptr<WebRequest>>& to) {
    auto found = std::find_if(from.begin(), from.end(),
                              [&](const auto& held) { return held.get() == &request; });
    if (found == from.end()) return;
    to.push_back(std::move(*found));
    from.erase(found);
}

} // namespace

// Friend-level access to WebRequest's transfer fields lives in this one helper.
struct HttpClientAccess {
    static void Release(WebRequest& request) {
        if (request.easy_) {
            auto* easy = static_cast<CURL*>(request.easy_);
            curl_multi_remove_handle(Shared().multi, easy);
            curl_easy_cleanup(easy);
            request.easy_ = nullptr;
        }
        curl_slist_free_all(static_cast<curl_slist*>(request.headerList_));
        request.headerList_ = nullptr;
    }

    static void Complete(WebRequest& request, std::string error) {
        Release(request);
        request.error_ = std::move(error);
        request.state_ = WebRequest::State::Done;
    }

    static void FinishTransfer(WebRequest& request, CURLcode result) {
        long code = 0;
        curl_easy_getinfo(static_cast<CURL*>(request.easy_), CURLINFO_RESPONSE_CODE, &code);
        request.responseCode_ = code;
        std::string error;
        // The library's short text only: its detailed messages can quote host names.
        if (result != CURLE_OK)
            error = curl_easy_strerror(result);
        else if (code < 200 || code > 299)
            error = "HTTP " + std::to_string(code);
        Complete(request, std::move(error));
    }

    static void ReadFile(WebRequest& request) {
        // "file://" + "/abs/path" and "file:///" + "/abs/path" both name the same file; the
        // rest of the URL is used as the path as it stands, without percent-decoding.
        std::string path = request.url_.substr(kFileScheme.size());
        std::error_code ec;
        std::ifstream in;
        if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
        if (!in.is_open()) return Complete(request, "Cannot open the file");
        request.body_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        Complete(request, in.bad() ? "Cannot read the file" : "");
        if (!request.error_.empty()) request.body_.clear();
    }

    static std::string Configure(WebRequest& request) {
        CURL* easy = curl_easy_init();
        if (!easy) return "Cannot create a transfer";
        request.easy_ = easy;

        curl_slist* headers = nullptr;
        for (const auto& [name, value] : request.headers_) {
            std::string line = name + (value.empty() ? ";" : ": " + value);
            headers = curl_slist_append(headers, line.c_str());
        }
        // Large bodies would otherwise wait for a "100 Continue" many servers never send.
        headers = curl_slist_append(headers, "Expect:");
        request.headerList_ = headers;

        bool ok = curl_easy_setopt(easy, CURLOPT_URL, request.url_.c_str()) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_VERBOSE, 0L) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "") == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request.body_) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_PRIVATE, &request) == CURLE_OK;
        if (ok && request.method_ == "POST") {
            static const char empty[] = "";
            const char* data = request.upload_.empty()
                                   ? empty
                                   : reinterpret_cast<const char*>(request.upload_.data());
            ok = curl_easy_setopt(easy, CURLOPT_POST, 1L) == CURLE_OK &&
                 curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                                  static_cast<curl_off_t>(request.upload_.size())) == CURLE_OK &&
                 curl_easy_setopt(easy, CURLOPT_POSTFIELDS, data) == CURLE_OK;
        }
        if (!ok) return "Cannot configure the transfer";
        if (curl_multi_add_handle(Shared().multi, easy) != CURLM_OK)
            return "Cannot start the transfer";
        return {};
    }

    static void Start(std::shared_ptr<WebRequest> request) {
        ClientState& state = Shared();
        request->state_ = WebRequest::State::Sending;
        if (IsFileUrl(request->url_)) {
            state.fileReads.push_back(std::move(request));
            return;
        }
        if (std::string error = Configure(*request); !error.empty()) {
            Complete(*request, std::move(error));
            state.finished.push_back(std::move(request));
            return;
        }
        state.transfers.push_back(std::move(request));
    }

    static void RunCallbacks(ClientState& state) {
        auto ready = std::move(state.finished);
        state.finished.clear();
        for (std::size_t i = 0; i < ready.size(); ++i) {
            WebRequest::Completed completed = std::move(ready[i]->completed_);
            ready[i]->completed_ = nullptr;
            if (!completed) continue;
            try {
                completed(*ready[i]);
            } catch (...) {
                // The rest still get their callbacks, on the next poll.
                state.finished.insert(state.finished.begin(),
                                      std::make_move_iterator(ready.begin() + i + 1),
                                      std::make_move_iterator(ready.end()));
                throw;
            }
        }
    }
};

ClientState::~ClientState() {
    for (auto& request : transfers)
        HttpClientAccess::Release(*request);
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

void HttpClient::Poll() {
    ClientState& state = Shared();
    if (state.polling) return;
    state.polling = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{state.polling};

    if (!state.transfers.empty()) {
        int running = 0;
        curl_multi_perform(state.multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(state.multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            WebRequest* request = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
            CURLcode result = message->data.result;
            if (!request) continue;
            HttpClientAccess::FinishTransfer(*request, result);
            Take(state.transfers, *request, state.finished);
        }
    }
    auto reads = std::move(state.fileReads);
    state.fileReads.clear();
    for (auto& request : reads) {
        HttpClientAccess::ReadFile(*request);
        state.finished.push_back(std::move(request));
    }
    HttpClientAccess::RunCallbacks(state);
}

std::size_t HttpClient::activeCount() {
    const ClientState& state = Shared();
    return state.transfers.size() + state.fileReads.size() + state.finished.size();
}

void HttpClient::AttachToPlayerLoop() {
    // Systems belong to one world; a new world forgets them, and so must this flag.
    static bool attached = false;
    static const EventToken reset = Engine::initialized().Subscribe([] { attached = false; });
    (void)reset;
    if (attached || !Engine::IsInitialized()) return;
    Engine::AddToPlayerLoop(PlayerLoopPhase::EarlyUpdate, [] { HttpClient::Poll(); });
    attached = true;
}

void HttpClient::Start(std::shared_ptr<WebRequest> request) {
    HttpClientAccess::Start(std::move(request));
}

void HttpClient::Abort(WebRequest& request) {
    ClientState& state = Shared();
    HttpClientAccess::Complete(request, "Request aborted");
    Take(state.transfers, request, state.finished);
    Take(state.fileReads, request, state.finished);
}

} // namespace engine
