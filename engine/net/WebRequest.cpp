#include "engine/net/WebRequest.h"

#include "engine/net/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <curl/curl.h>
#include <stdexcept>

namespace engine {
namespace {

bool HasLineBreakOrNul(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

} // namespace

WebRequest::WebRequest(std::string method, std::string url)
    : method_(std::move(method)), url_(std::move(url)) {}

// A request is destroyed only once the client has let go of it, so no transfer can be left.
WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url)));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
    auto request = Post(std::move(url), {}, std::string(WebForm::ContentType));
    std::string data = form.data();
    request->upload_.assign(data.begin(), data.end());
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, Bytes body, std::string contentType) {
    auto request = std::shared_ptr<WebRequest>(new WebRequest("POST", std::move(url)));
    request->upload_ = std::move(body);
    request->SetRequestHeader("Content-Type",
                              contentType.empty() ? "application/octet-stream" : contentType);
    return request;
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    if (state_ != State::Created)
        throw std::logic_error("WebRequest: headers can only be set before Send");
    // A line break would let a value smuggle in headers or a second request.
    if (name.empty() || name.find(':') != std::string::npos || HasLineBreakOrNul(name) ||
        name.find(' ') != std::string::npos)
        throw std::invalid_argument("WebRequest: invalid header name");
    if (HasLineBreakOrNul(value))
        throw std::invalid_argument("WebRequest: header value contains a line break");
    auto same = [&](const auto& header) {
        return std::equal(header.first.begin(), header.first.end(), name.begin(), name.end(),
                          [](char a, char b) {
                              return std::tolower(static_cast<unsigned char>(a)) ==
                                     std::tolower(static_cast<unsigned char>(b));
                          });
    };
    std::erase_if(headers_, same);
    headers_.emplace_back(std::move(name), std::move(value));
}

void WebRequest::SetUploadData(Bytes body) {
    if (state_ != State::Created)
        throw std::logic_error("WebRequest: upload data can only be set before Send");
    upload_ = std::move(body);
}

void WebRequest::SetCompleted(Completed completed) {
    completed_ = std::move(completed);
}

void WebRequest::Send() {
    if (state_ != State::Created) throw std::logic_error("WebRequest: already sent");
    HttpClient::Start(shared_from_this());
}

void WebRequest::Abort() {
    if (state_ == State::Sending) HttpClient::Abort(*this);
}

float WebRequest::downloadProgress() const {
    if (state_ == State::Done) return 1.0f;
    if (!easy_) return 0.0f;
    curl_off_t total = -1;
    curl_off_t received = 0;
    auto* easy = static_cast<CURL*>(easy_);
    if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total) != CURLE_OK ||
        total <= 0)
        return 0.0f;
    if (curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &received) != CURLE_OK) return 0.0f;
    return std::min(1.0f, static_cast<float>(received) / static_cast<float>(total));
}

} // namespace engine
