/*
 * Checks how shapes are drawn at random from a weight table, how that table is parsed, and how the
 * table in the assets is balanced. The table maps a score threshold to a weight per shape;
 * BlockBuilder picks a band by score and draws from that band's weights. Draws come from the
 * shared engine Random stream, so tests that depend on its numbers seed it first.
 */
#include "engine/device/Random.h"
#include "foundation/json/JsonException.h"
#include "game/board/BlockBuilder.h"
#include "game/board/Config.h"
#include "game/board/RandomBuilder.h"
#include "tests/support/TestSupport.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>

namespace UIScripts::Game {
namespace {

// Each band can draw only the shape named after its threshold, so a draw shows the band.
const BlockWeights kBands = {{100, {{1, 1}}}, {300, {{1, 0}, {2, 4}}}};

TEST(GeneratorTest, ScoreBandsRunUpToTheirThreshold) {
    BlockBuilder builder(kBands);
    struct Case {
        int score, index;
    };
    // Shape keys start at 1 and drawn indices at 0, so key 1 comes out as 0. A threshold is
    // exclusive: 99 is still in the first band and 100 already in the second. Scores at or past
    // the last threshold stay in the last band.
    for (const Case& c :
         std::vector<Case>{{0, 0}, {99, 0}, {100, 1}, {299, 1}, {300, 1}, {10000, 1}}) {
        builder.SetScore(c.score);
        for (int i = 0; i < 20; ++i)
            ASSERT_EQ(builder.GetNextBlockIndex(), c.index) << "score " << c.score;
    }
}

TEST(GeneratorTest, DrawsFollowTheWeights) {
    engine::Random::InitState(7);
    const RandomBuilder<int> builder(std::vector<std::pair<int, int>>{{1, 1}, {2, 0}, {3, 3}});
    // The weights add up to 1 + 0 + 3 = 4, so the value 3 should make up 3 / 4 of the draws. Over
    // 4000 draws the tolerance of 0.03 allows 2880 to 3120 hits.
    EXPECT_EQ(builder.maxPoint(), 4);
    int counts[4] = {};
    for (int i = 0; i < 4000; ++i)
        ++counts[builder.GetNext()];
    EXPECT_EQ(counts[2], 0) << "a zero weight is never drawn";
    EXPECT_NEAR(counts[3] / 4000.0, 0.75, 0.03);
}

TEST(GeneratorTest, NothingToDrawFailsWithoutTouchingTheStream) {
    engine::Random::InitState(11);
    // Notes the first number this seed gives. After reseeding, getting the same number behind the
    // failed draw proves that the failure consumed nothing.
    const int first = engine::Random::Range(0, 1000000);
    engine::Random::InitState(11);
    const BlockBuilder zero(BlockWeights{{100, {{1, 0}, {2, 0}}}});
    try {
        zero.GetNextBlockIndex();
        ADD_FAILURE() << "expected a failed draw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "产生器逻辑出错");
    }
    EXPECT_EQ(engine::Random::Range(0, 1000000), first);
    EXPECT_THROW(BlockBuilder(BlockWeights{}).GetNextBlockIndex(), std::runtime_error);
}

TEST(GeneratorTest, TheTableIsReadAndCheckedOnLoad) {
    // The first number of a row is its threshold and the rest are weights for shapes 1, 2 and so
    // on, so [100, 0, 5] becomes {1: 0, 2: 5}. Zero weights are kept, and a row may cover fewer
    // shapes than the 19 that exist.
    const BlockWeights table =
        Config::ParseBlocks(R"({"blocks": {"Values": [[100, 0, 5], [50, 2]]}})", 19);
    EXPECT_EQ(table, (BlockWeights{{50, {{1, 2}}}, {100, {{1, 0}, {2, 5}}}}));

    struct Bad {
        const char* json;
        const char* what;
    };
    // These are parsed with a shape count of 3. The last row has five numbers, a threshold and
    // four weights, which is one shape too many.
    const std::vector<Bad> invalid = {
        {R"({"blocks": {"Values": [[100, 1, -2]]}})", "shape 2 has a negative weight"},
        {R"({"blocks": {"Values": [[100, 1], [100, 2]]}})", "threshold 100 appears twice"},
        {R"({"blocks": {"Values": [[100, 1, 1, 1, 1]]}})", "weighs 4 shapes, there are 3"},
    };
    for (const Bad& b : invalid) {
        try {
            Config::ParseBlocks(b.json, 3);
            ADD_FAILURE() << b.what;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(b.what), std::string::npos) << e.what();
        }
    }
    // A missing object or a string in place of a weight is reported as JsonException, unlike the
    // bad values above.
    EXPECT_THROW(Config::ParseBlocks(R"({"Values": []})", 3), KPlugin::Data::Json::JsonException);
    EXPECT_THROW(Config::ParseBlocks(R"({"blocks": {"Values": [[100, "a"]]}})", 3),
                 KPlugin::Data::Json::JsonException);
}

TEST(GeneratorTest, TheShippedTableStartsEasyAndGetsHarder) {
    std::ifstream in(testsupport::SourceDir() / "assets/Config/GameConfig.json");
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function instead of a string.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const BlockWeights table = Config::ParseBlocks(text, 19);
    ASSERT_GE(table.size(), 2u);
    // Share of the large or awkward shapes: lines of five, the 3 x 3 square, five-cell corners.
    auto hardShare = [](const std::map<int, int>& weights) {
        int hard = 0, total = 0;
        for (const auto& [k, w] : weights) {
            total += w;
            if (k == 8 || k == 9 || k >= 15) hard += w;
        }
        return static_cast<double>(hard) / total;
    };
    // Starts below any possible share, so the first band passes even if it has no hard shapes.
    // Each later band must be strictly harder than the one before.
    double previous = -1;
    for (const auto& [threshold, weights] : table) {
        EXPECT_EQ(weights.size(), 19u) << threshold;
        EXPECT_GT(weights.at(1), 0) << "a single cell can always come";
        EXPECT_GT(hardShare(weights), previous) << threshold;
        previous = hardShare(weights);
    }
    EXPECT_LE(hardShare(table.begin()->second), 0.1);
}

} // namespace
} // namespace UIScripts::Game
