/*
 * Runs WebRequest against a real HTTP server on the loopback address and against local files. A
 * request is built, given headers and a callback, then sent; unless it is aborted, its completion
 * shows up through HttpClient::Poll, which the tests pump in place of a game loop. Transfer
 * failures are reported in the finished request's error text, while misuse such as sending twice
 * throws at once. HttpClient is reached through static calls, so requests left active by one test
 * could be seen by the next.
 */
#include "engine/net/WebRequest.h"

#include "engine/net/HttpClient.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/support/TestSupport.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::HttpClient;
using engine::WebRequest;

// GoogleTest builds a new fixture for each test, so each gets its own server and port, and the
// member's destructor stops that server and joins its thread.
class WebRequestTest : public testing::Test {
protected:
    // Handlers are registered before Start because from then on another thread is serving them.
    void SetUp() override {
        auto& server = loopback.server;
        server.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("hello there", "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("not here", "text/plain");
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(4 << 20, 'x'), "application/octet-stream");
        });
        server.Get("/to-ftp", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("ftp://127.0.0.1/file");
        });
        // Echoes what arrived, so a test sees the request as the server parsed it.
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            std::string out = "type=" + request.get_header_value("Content-Type") + "\n";
            out += "x-test=" + request.get_header_value("X-Test") + "\n";
            // For a form post, params holds the decoded fields of the body; a raw post shows up in
            // the body line instead.
            for (const auto& [name, value] : request.params)
                out += name + "=" + value + "\n";
            out += "body=" + request.body;
            response.set_content(out, "text/plain");
        });
        loopback.Start();
    }

    // Polls as the player loop would, one frame at a time; the deadline only stops a hung test.
    static void PollUntilDone(const std::shared_ptr<WebRequest>& request,
                              const std::function<void()>& eachFrame = {}) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!request->isDone() && std::chrono::steady_clock::now() < deadline) {
            HttpClient::Poll();
            // This also runs after the Poll that completes the request, so the last sample a test
            // takes sees the finished state.
            if (eachFrame) eachFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(request->isDone());
    }

    testsupport::LoopbackServer loopback;
};

TEST_F(WebRequestTest, GetCompletesFromPollWithBodyAndCallback) {
    auto request = WebRequest::Get(loopback.Url("/hello"));
    int calls = 0;
    request->SetCompleted([&](WebRequest& done) {
        ++calls;
        EXPECT_TRUE(done.isDone());
    });
    request->Send();
    // Send merely starts the transfer: even if the server has answered already, nothing is
    // reported before Poll.
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(calls, 0);
    PollUntilDone(request);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "hello there");
    EXPECT_EQ(request->downloadProgress(), 1.0f);
    HttpClient::Poll();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(HttpClient::activeCount(), 0u);
}

TEST_F(WebRequestTest, FormPostArrivesDecodedAsSent) {
    engine::WebForm form;
    form.AddField("json", R"({"a":"b c"})");
    // The value holds the characters the encoding itself uses, & = + %, so a missed or doubled
    // escape would change the echoed line.
    form.AddField("名前", "値 & = + % \"quoted\"");
    auto request = WebRequest::Post(loopback.Url("/echo"), form);
    request->Send();
    PollUntilDone(request);
    EXPECT_EQ(request->error(), "");
    EXPECT_THAT(request->text(), testing::HasSubstr("type=application/x-www-form-urlencoded\n"));
    EXPECT_THAT(request->text(), testing::HasSubstr("json={\"a\":\"b c\"}\n"));
    EXPECT_THAT(request->text(), testing::HasSubstr("名前=値 & = + % \"quoted\"\n"));
}

TEST_F(WebRequestTest, RawPostCarriesHeadersAndBytes) {
    auto request = WebRequest::Post(loopback.Url("/echo"), {'{', '}', 0, 1}, "application/json");
    request->SetRequestHeader("X-Test", "yes");
    request->Send();
    PollUntilDone(request);
    // Length 42 is 22 + 11 + 9 for the three lines; it is passed so that the zero byte in the body
    // does not end the expected text.
    EXPECT_EQ(request->text(), std::string("type=application/json\nx-test=yes\nbody={}\0\1", 42));
    EXPECT_THROW(request->SetRequestHeader("X-Late", "1"), std::logic_error);
    EXPECT_THROW(request->Send(), std::logic_error);
}

TEST_F(WebRequestTest, HeadersCannotSmuggleLines) {
    auto request = WebRequest::Get(loopback.Url("/hello"));
    // A line break would start another header and a colon would end the name, so these are refused
    // when set, before anything is sent.
    EXPECT_THROW(request->SetRequestHeader("X-Test", "a\r\nX-Other: b"), std::invalid_argument);
    EXPECT_THROW(request->SetRequestHeader("X-Test\n", "a"), std::invalid_argument);
    EXPECT_THROW(request->SetRequestHeader("X:Test", "a"), std::invalid_argument);
    EXPECT_THROW(request->SetRequestHeader("", "a"), std::invalid_argument);
}

TEST_F(WebRequestTest, StatusOutside2xxIsAnErrorWithReadableBody) {
    auto request = WebRequest::Get(loopback.Url("/missing"));
    request->Send();
    PollUntilDone(request);
    EXPECT_EQ(request->error(), "HTTP 404");
    EXPECT_EQ(request->responseCode(), 404);
    EXPECT_EQ(request->text(), "not here");
}

TEST_F(WebRequestTest, TransportFailuresCompleteWithAnErrorText) {
    const std::string refused =
        "http://127.0.0.1:" + std::to_string(testsupport::ClosedLoopbackPort()) + "/x";
    // A refused connection, an unsupported scheme, a redirect to that scheme and a port above
    // 65535: each has to surface through completion, not as an exception from Get or Send.
    for (const std::string& url :
         {refused, std::string("ftp://127.0.0.1/x"), loopback.Url("/to-ftp"),
          std::string("http://127.0.0.1:99999/x")}) {
        auto request = WebRequest::Get(url);
        request->Send();
        PollUntilDone(request);
        EXPECT_FALSE(request->error().empty()) << url;
        // The error text is safe to show: it never repeats the address.
        EXPECT_THAT(request->error(), testing::Not(testing::HasSubstr("127.0.0.1"))) << url;
        EXPECT_TRUE(request->bytes().empty() || request->responseCode() != 200) << url;
    }
}

TEST_F(WebRequestTest, ProgressStaysWithinRangeAndEndsAtOne) {
    auto request = WebRequest::Get(loopback.Url("/big"));
    request->Send();
    // The first sample is taken before any Poll of this request. The sorted check below lets
    // progress stall but not run backwards.
    std::vector<float> seen{request->downloadProgress()};
    PollUntilDone(request, [&] { seen.push_back(request->downloadProgress()); });
    EXPECT_EQ(request->bytes().size(), std::size_t{4} << 20);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GE(seen.front(), 0.0f);
    EXPECT_EQ(seen.back(), 1.0f);
}

TEST_F(WebRequestTest, DroppedRequestsStillCompleteAndAbortedOnesReportIt) {
    // Declared outside the block because the callback writes it later by reference. Once the block
    // ends the test holds no handle, so the sent request has to be kept alive elsewhere for its
    // callback to run.
    bool dropped = false;
    {
        auto request = WebRequest::Get(loopback.Url("/hello"));
        request->SetCompleted([&](WebRequest& done) { dropped = done.text() == "hello there"; });
        request->Send();
    }
    auto aborted = WebRequest::Get(loopback.Url("/big"));
    std::string abortError;
    aborted->SetCompleted([&](WebRequest& done) { abortError = done.error(); });
    aborted->Send();
    HttpClient::Poll();
    aborted->Abort();
    // Abort takes effect without waiting for another Poll.
    EXPECT_TRUE(aborted->isDone());
    EXPECT_EQ(aborted->error(), "Request aborted");
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The first request has no handle left to ask, so the loop waits on the active count instead.
    // Both callbacks refer to locals, so they must be finished before the test returns.
    while (HttpClient::activeCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        HttpClient::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(dropped);
    EXPECT_EQ(abortError, "Request aborted");
}

TEST_F(WebRequestTest, CallbacksMaySendNewRequests) {
    auto first = WebRequest::Get(loopback.Url("/hello"));
    std::shared_ptr<WebRequest> second;
    first->SetCompleted([&](WebRequest&) {
        second = WebRequest::Get(loopback.Url("/missing"));
        second->Send();
        HttpClient::Poll(); // ignored inside a callback
    });
    first->Send();
    PollUntilDone(first);
    // Stops the test if the callback did not run, as the next call would dereference a null
    // pointer.
    ASSERT_TRUE(second);
    PollUntilDone(second);
    EXPECT_EQ(second->error(), "HTTP 404");
}

TEST_F(WebRequestTest, FileUrlsReadLocalFilesInBothForms) {
    testsupport::TempDir dir;
    auto path = (dir.Path() / "data.txt").string();
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read.
    std::ofstream(path, std::ios::binary) << "local\ncontent";
    for (const std::string& url : {"file://" + path, "file:///" + path}) {
        auto request = WebRequest::Get(url);
        request->Send();
        EXPECT_FALSE(request->isDone());
        PollUntilDone(request);
        EXPECT_EQ(request->error(), "") << url;
        EXPECT_EQ(request->text(), "local\ncontent") << url;
        EXPECT_EQ(request->downloadProgress(), 1.0f);
    }
    for (const std::string& url :
         {"file://" + path + ".missing", "file://" + dir.Path().string()}) {
        auto request = WebRequest::Get(url);
        request->Send();
        PollUntilDone(request);
        EXPECT_FALSE(request->error().empty()) << url;
        EXPECT_TRUE(request->bytes().empty());
    }
}

} // namespace
