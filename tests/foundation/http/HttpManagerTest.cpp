/*
 * Runs HttpManager against a real HTTP server on the loopback interface while the test steps
 * engine frames by hand. Requests are queued through static calls and their callbacks fire during
 * later frames, so each test queues first, then advances frames, then checks what the callbacks
 * stored. Two clocks are in play: transfers take real time, while time-outs are driven by the
 * frame lengths passed to Frame and RunFrames.
 */
#include "foundation/http/HttpManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/support/EngineTest.h"

#include <atomic>
#include <gmock/gmock.h>

namespace {

using KPlugin::Http::HttpManager;
using testing::ElementsAre;
using testing::HasSubstr;

using Error = std::optional<std::string>;

// Routes are registered before the server starts, and each test gets its own server. Callbacks
// capture test locals by reference, so a request should have reported before those locals are used
// for the last check.
class HttpManagerTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& server = loopback.server;
        server.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("hello there", "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("not here", "text/plain");
        });
        // Holds its reply until the test ends.
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            // This runs on a server thread, so it blocks one reply without holding up the frames
            // of the test.
            while (!release_)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            response.set_content("late", "text/plain");
        });
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            std::string out;
            for (const auto& [name, value] : request.params)
                out += name + "=" + value + "\n";
            response.set_content(out, "text/plain");
        });
        loopback.Start();
    }

    void TearDown() override {
        // The handlers must be let go before anything waits for the server to finish; otherwise a
        // test that used /slow would hang on the loop above.
        release_ = true;
        EngineTest::TearDown();
    }

    // Steps short frames while the transfers run in real time; the deadline only stops a hung
    // test.
    void FramesUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frame(0.001);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A fatal failure here returns from this helper only, so the calling test still runs its
        // remaining lines.
        ASSERT_TRUE(done());
    }

    testsupport::LoopbackServer loopback;

private:
    // Atomic because the test thread writes it while server threads read it.
    std::atomic<bool> release_{false};
};

TEST_F(HttpManagerTest, GetAndFormPostReportFromOnePersistentManager) {
    // The starting text differs from the expected nullopt, so the check below also proves that the
    // callback ran.
    Error getError = "unset";
    std::string getText;
    HttpManager::Get(loopback.Url("/hello"), [&](const Error& error, const auto& request) {
        getError = error;
        getText = request->text();
    });
    engine::WebForm form;
    // Quotes, an ampersand, spaces and non-ASCII text survive only if the form is encoded
    // properly: a raw & would split the value into two parameters at the server.
    form.AddField("q", "{\"a\": \"b\"} & 中文");
    std::string postText;
    HttpManager::SimplePost(loopback.Url("/echo"), form,
                            [&](const Error&, const auto& request) { postText = request->text(); });

    auto* holder = engine::GameObject::Find("HttpManager(Auto)");
    ASSERT_NE(holder, nullptr);
    // No frame has run yet, so both requests still wait in the one manager object.
    EXPECT_EQ(holder->GetComponent<HttpManager>()->queued(), 2u);

    FramesUntil([&] { return !getText.empty() && !postText.empty(); });
    EXPECT_EQ(getError, std::nullopt);
    EXPECT_EQ(getText, "hello there");
    EXPECT_EQ(postText, "q={\"a\": \"b\"} & 中文\n");
    EXPECT_EQ(holder->GetComponent<HttpManager>()->queued(), 0u);
}

TEST_F(HttpManagerTest, FailuresArriveAsErrorTexts) {
    Error notFound, refused;
    std::string body;
    HttpManager::Get(loopback.Url("/missing"), [&](const Error& error, const auto& request) {
        notFound = error;
        body = request->text();
    });
    HttpManager::Get("http://127.0.0.1:" + std::to_string(testsupport::ClosedLoopbackPort()),
                     [&](const Error& error, const auto&) { refused = error; });
    // An Error holds a value only on failure, so this waits until both requests have failed.
    FramesUntil([&] { return notFound && refused; });
    EXPECT_EQ(*notFound, "HTTP 404");
    // An HTTP error status still delivers the response body to the callback along with the error
    // text.
    EXPECT_EQ(body, "not here");
    EXPECT_FALSE(refused->empty());
}

TEST_F(HttpManagerTest, TimeOutCountsRealTimeAtTimeScaleZeroAndReportsOnce) {
    // With scaled time standing still, the time-out can only fire if it counts unscaled time.
    engine::Time::SetTimeScale(0.0f);
    std::vector<Error> errors;
    HttpManager::Get(
        loopback.Url("/slow"),
        [&](const Error& error, const auto&) {
            errors.push_back(error);
            // The throw checks that a failing callback is logged, and that its request is still
            // dropped and not reported again.
            throw std::runtime_error("callback failed");
        },
        {}, 5.0f);
    // No time-out is passed here, so the default applies; this request must stay silent through
    // all 35 seconds of frames.
    HttpManager::Get(loopback.Url("/slow"), [&](const Error&, const auto&) {
        ADD_FAILURE() << "a time-out of 0 never times out";
    });
    // Four frames of one second make 4, below the limit of 5; the fifth frame reaches it and
    // brings the report.
    RunFrames(4, 1.0);
    EXPECT_TRUE(errors.empty());
    RunFrames(1, 1.0);
    EXPECT_THAT(errors, ElementsAre(Error("TimeOut")));
    RunFrames(30, 1.0);
    EXPECT_EQ(errors.size(), 1u);
    // The single log entry comes from the throwing callback; the time-out itself adds none.
    EXPECT_EQ(log().count(engine::LogType::Exception) + log().count(engine::LogType::Error), 1);
}

TEST_F(HttpManagerTest, CompletionIsTestedBeforeTheTimeOut) {
    Error result = "unset";
    HttpManager::Get(
        loopback.Url("/hello"), [&](const Error& error, const auto&) { result = error; }, {}, 1.0f);
    // Let the transfer finish between frames, then let a frame pass its time-out as well.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Polling the client directly moves the transfer along without a frame, so the manager has not
    // yet seen the result.
    while (engine::HttpClient::activeCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        engine::HttpClient::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // In this one frame the request is both finished and, at 2 seconds against a limit of 1,
    // overdue; the finished result has to win.
    Frame(2.0);
    EXPECT_EQ(result, std::nullopt);
}

TEST_F(HttpManagerTest, ProgressOnEveryPollAndOnceMoreAfterTheCallback) {
    std::vector<std::string> events;
    int framesQueued = 0;
    bool done = false;
    HttpManager::Get(
        loopback.Url("/hello"),
        [&](const Error&, const auto&) {
            done = true;
            events.push_back("done");
        },
        [&](float progress) {
            EXPECT_GE(progress, 0.0f);
            EXPECT_LE(progress, 1.0f);
            events.push_back("progress " + std::to_string(progress));
        });
    // The predicate runs once before each frame, so the counter equals the frames stepped up to
    // and including the one that completes the request.
    FramesUntil([&] {
        if (!done) ++framesQueued;
        return done;
    });
    // Extra frames would expose progress reports that go on after completion.
    RunFrames(3);
    ASSERT_GE(events.size(), 2u);
    // If the request completes in the third frame, the events are progress, progress, done,
    // progress: 4, which is 3 + 1.
    EXPECT_EQ(static_cast<int>(events.size()), framesQueued + 1);
    EXPECT_EQ(events[events.size() - 2], "done");
    EXPECT_EQ(events.back(), "progress 1.000000");
}

TEST_F(HttpManagerTest, ARequestQueuedByACallbackIsPolledInTheSameFrame) {
    int doneFrame = -1;
    int firstProgressFrame = -1;
    HttpManager::Get(loopback.Url("/hello"), [&](const Error&, const auto&) {
        doneFrame = engine::Time::frameCount();
        // The empty completion callback is allowed, and /slow keeps this request unfinished so
        // that it reports progress.
        HttpManager::Get(loopback.Url("/slow"), {}, [&](float) {
            if (firstProgressFrame < 0) firstProgressFrame = engine::Time::frameCount();
        });
    });
    FramesUntil([&] { return doneFrame >= 0; });
    // Equality holds only if the manager's pass over its queue also reaches entries appended
    // during that pass.
    EXPECT_EQ(firstProgressFrame, doneFrame);
}

} // namespace
