/*
 * Checks the JSON parser on one valid document, a table of texts it must refuse, and the position
 * given in its error message. Valid text becomes a tree of Json values that is walked with Find,
 * items and members, while bad text throws JsonError.
 */
#include "engine/assets/detail/Json.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace engine::detail {
namespace {

TEST(JsonReader, ReadsNestedValuesInOrder) {
    const Json doc = ParseJson(
        R"({"b": [1, -2.5e1, true, null], "a": {"s": "x\u00e9\ud83d\ude00\n"}, "n": 12345678901})");
    ASSERT_TRUE(doc.isObject());
    ASSERT_EQ(doc.members.size(), 3u);
    // Members keep the order of the text, so "b" comes before "a".
    EXPECT_EQ(doc.members[0].first, "b");
    const Json& list = *doc.Find("b");
    EXPECT_TRUE(list.items[0].integral);
    EXPECT_EQ(list.items[0].integer, 1);
    // -2.5e1 equals a whole number, but its fraction and exponent make it count as non-integral.
    EXPECT_FALSE(list.items[1].integral);
    EXPECT_DOUBLE_EQ(list.items[1].number, -25.0);
    EXPECT_TRUE(list.items[2].boolean);
    EXPECT_EQ(list.items[3].kind, Json::Kind::Null);
    // The surrogate pair D83D DE00 joins into U+1F600, which is F0 9F 98 80 in UTF-8.
    EXPECT_EQ(doc.Find("a")->Find("s")->text, "x\xC3\xA9\xF0\x9F\x98\x80\n");
    // The value is above 4294967295, so it would not survive storage in 32 bits.
    EXPECT_EQ(doc.Find("n")->integer, 12345678901LL);
    EXPECT_EQ(doc.Find("missing"), nullptr);
}

struct BadJson {
    const char* name;
    std::string text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BadJson;
// without it, failures print the raw bytes of the struct.
void PrintTo(const BadJson& c, std::ostream* os) {
    *os << c.name;
}

class JsonReaderRefuses : public ::testing::TestWithParam<BadJson> {};

TEST_P(JsonReaderRefuses, WithAnError) {
    // The limit of 8 matters to the "too deep" case, whose nine nested arrays exceed it by one.
    EXPECT_THROW(ParseJson(GetParam().text, 8), JsonError) << GetParam().name;
}

// The UTF-8 cases differ in kind: C3 is followed by 28, which is no continuation byte; C0 AF
// spells '/' in two bytes where one suffices; E4 BD lacks its third byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonReaderRefuses,
    ::testing::Values(BadJson{"empty", ""}, BadJson{"trailing comma", "[1,]"},
                      BadJson{"duplicate key", R"({"a":1,"a":2})"}, BadJson{"comment", "[1] // x"},
                      BadJson{"text after", "{} {}"}, BadJson{"single quotes", "{'a':1}"},
                      BadJson{"leading zero", "[01]"}, BadJson{"bare dot", "[1.]"},
                      BadJson{"control char", "[\"a\tb\"]"},
                      BadJson{"lone surrogate", R"(["\ud800"])"},
                      BadJson{"bad utf8", "[\"\xC3\x28\"]"},
                      BadJson{"overlong utf8", "[\"\xC0\xAF\"]"},
                      BadJson{"truncated utf8", "[\"\xE4\xBD"},
                      BadJson{"too deep", std::string(9, '[') + std::string(9, ']')},
                      BadJson{"unterminated", "{\"a\": \"b"}, BadJson{"huge number", "[1e999]"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "trailing comma" becomes
        // "trailing_comma". Names must also stay unique after this change.
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST(JsonReader, ErrorsGiveLineAndColumn) {
    try {
        ParseJson("{\n  \"a\": x}");
        // Reached only if parsing did not throw; without it the test would pass silently in that
        // case.
        FAIL();
    } catch (const JsonError& e) {
        // Lines and columns count from 1. On the second line, two spaces, "a", the colon and a
        // space fill columns 1 to 7, which puts x at 8.
        EXPECT_NE(std::string(e.what()).find("line 2, column 8"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace engine::detail
