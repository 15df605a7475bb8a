/*
 * Feeds JSON text to the parser and to the token reader, and checks the nodes, tokens, values and
 * error messages that come back. Whole-text cases go through Parse or OptParse, while the
 * streaming and option cases call Read by hand until it returns false and look at the token and
 * value after a call. Refusals are compared by their exact message, so a changed wording in the
 * reader breaks a row here. The error and string tables run as parameterised cases, one test for
 * each row, and the tests share no state.
 */
#include "foundation/json/Json.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using namespace KPlugin::Data::Json;

// Turns the outcome of a parse into a string, so a test can compare it in one line. JsonException
// alone is caught: another type, such as std::bad_cast, leaves the helper and fails the calling
// test. Text without a value also gives "(no error)", because Parse then returns an empty token
// instead of throwing.
std::string ParseError(std::string_view text) {
    try {
        JToken::Parse(text);
    } catch (const JsonException& e) {
        return e.what();
    }
    return "(no error)";
}

struct ErrorCase {
    const char* text;
    const char* message;
};

class ReaderErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(ReaderErrors, ThrowTheReaderMessage) {
    EXPECT_EQ(ParseError(GetParam().text), GetParam().message) << GetParam().text;
}

// Where the message names a token by number, it is the character code: 34 is the double quote, 93
// is ']' and 44 is ','. Literals are named by their token kind instead. The space in "5 " matters:
// with it the number is refused as a root value, while a bare "5" that ends with the text gives no
// node and no error.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReaderErrors,
    testing::Values(
        ErrorCase{"5 ", "Invalid token 'Number' in input string"},
        ErrorCase{"\"a\"", "Invalid token '34' in input string"},
        ErrorCase{"true", "Invalid token 'True' in input string"},
        ErrorCase{"[1,]", "Invalid token '93' in input string"},
        ErrorCase{"[1 2]", "Invalid token 'Number' in input string"},
        ErrorCase{"[,1]", "Invalid token '44' in input string"},
        ErrorCase{"{\"a\" 1}", "Invalid token 'Number' in input string"},
        ErrorCase{"{} x", "Invalid character 'x' in input string"},
        ErrorCase{"{\"a\":tru}", "Invalid character '}' in input string"},
        ErrorCase{"[01]", "Invalid character '1' in input string"},
        ErrorCase{"[.5]", "Invalid character '.' in input string"},
        ErrorCase{"[+1]", "Invalid character '+' in input string"},
        ErrorCase{"[TRUE]", "Invalid character 'T' in input string"},
        ErrorCase{"[\"\\x\"]", "Invalid character 'x' in input string"},
        ErrorCase{"[\"\\u12G4\"]", "Invalid character 'G' in input string"},
        ErrorCase{"[é]", "Invalid character 'é' in input string"},
        // A leading zero needs a delimiter; the end of the text is U+FFFF.
        ErrorCase{"[0", "Invalid character '\xEF\xBF\xBF' in input string"},
        ErrorCase{"[\"abc", "Input doesn't evaluate to proper JSON text"},
        ErrorCase{"{\"a\":[1,2", "Input doesn't evaluate to proper JSON text"},
        ErrorCase{"[1e400]", "Number '1e400' is out of range"},
        ErrorCase{"[-1e400]", "Number '-1e400' is out of range"},
        ErrorCase{"[18446744073709551616]", "Number '18446744073709551616' is out of range"},
        ErrorCase{"[-9223372036854775809]", "Number '-9223372036854775809' is out of range"},
        ErrorCase{"[1e+]", "Invalid number '1e+' in input string"}));

TEST(JsonReader, RefusesNestingBeyondTheLimitAtAnyDepthOfInput) {
    // Builds balanced text, so depth is the single thing that can be wrong with it: nested(2) is
    // "[[]]".
    const auto nested = [](int depth) {
        return std::string(static_cast<std::size_t>(depth), '[') +
               std::string(static_cast<std::size_t>(depth), ']');
    };
    // Both sides of the boundary are tested: exactly MaxDepth arrays parse, one more is refused.
    JToken deepest = JToken::Parse(nested(JsonReader::MaxDepth));
    EXPECT_TRUE(deepest.IsArray());
    EXPECT_EQ(ParseError(nested(JsonReader::MaxDepth + 1)),
              "Nesting is deeper than 512 arrays and objects");
    // Far beyond the limit the text never reaches the tree builder's stack.
    EXPECT_EQ(ParseError(std::string(200000, '[')),
              "Nesting is deeper than 512 arrays and objects");
    // Objects count towards the same limit as arrays. These are never closed either, so the
    // message also shows that the depth is checked on the way down, before the missing end is
    // noticed.
    std::string members;
    for (int i = 0; i < 100000; ++i)
        members += "{\"a\":";
    EXPECT_EQ(ParseError(members), "Nesting is deeper than 512 arrays and objects");
}

TEST(JsonReader, ClassifiesNumbersByTheirText) {
    // Integers take the narrowest signed type that holds them: 2147483648 is one above the 32-bit
    // maximum and -2147483649 one below the minimum, so both become JLong. A point or an exponent
    // makes the number a float, even for 1.0, and it turns into a double when it is too large for
    // float, as 1e39 is against a maximum of about 3.4e38.
    JArray a = JArray::Parse("[12, 3000000000, 0.5, 1.0, 2147483648, -2147483649, 1e39, 1e-39,"
                             " 1e-400, -0, 9223372036854775807, 0.1]");
    // Stops here on an empty result, since the checks below index into the array.
    ASSERT_TRUE(a);
    EXPECT_TRUE(a[0].Is<JInt>());
    EXPECT_EQ(a[0].Cast<JInt>().Value(), 12);
    EXPECT_TRUE(a[1].Is<JLong>());
    EXPECT_EQ(a[1].Cast<JLong>().Value(), 3000000000LL);
    EXPECT_TRUE(a[2].Is<JFloat>());
    EXPECT_EQ(a[2].Cast<JFloat>().Value(), 0.5f);
    EXPECT_TRUE(a[3].Is<JFloat>());
    EXPECT_EQ(a[3].Cast<JFloat>().Value(), 1.0f);
    EXPECT_TRUE(a[4].Is<JLong>());
    EXPECT_TRUE(a[5].Is<JLong>());
    EXPECT_EQ(a[5].AsLong(), -2147483649LL);
    EXPECT_TRUE(a[6].Is<JDouble>());
    EXPECT_EQ(a[6].Cast<JDouble>().Value(), 1e39);
    // Below the float range is still a float: a subnormal, or zero.
    EXPECT_TRUE(a[7].Is<JFloat>());
    EXPECT_GT(a[7].AsFloat(), 0.0f);
    EXPECT_LT(a[7].AsFloat(), std::numeric_limits<float>::min());
    EXPECT_TRUE(a[8].Is<JFloat>());
    EXPECT_EQ(a[8].AsFloat(), 0.0f);
    // Without a point or an exponent, -0 is an integer.
    EXPECT_TRUE(a[9].Is<JInt>());
    EXPECT_EQ(a[10].AsLong(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(a[11].Cast<JFloat>().Value(), 0.1f);
}

TEST(JsonReader, UnsignedOnlyIntegersFailAsAnInvalidCastNotAsJson) {
    // This is 2 to the power 63, one more than a signed 64-bit integer holds. The reader accepts
    // it as unsigned, but it can't become a node, so the failure is a std::bad_cast and a handler
    // for JsonException doesn't see it.
    EXPECT_THROW(JToken::Parse("[9223372036854775808]"), std::bad_cast);
    JToken fallback = JObject::New();
    // OptParse turns this failure into the fallback too, although it isn't a JsonException.
    EXPECT_EQ(JToken::OptParse("[18446744073709551615]", fallback), fallback);
    JsonReader reader(std::string_view("[18446744073709551615]"));
    ASSERT_TRUE(reader.Read());
    // The first Read gives the start of the array, the second the number.
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader.Token(), JsonToken::Long);
    // The token kind alone doesn't tell which alternative the value holds: it is Long here, yet
    // the value is an unsigned 64-bit one, and std::get with the signed type would throw.
    EXPECT_EQ(std::get<std::uint64_t>(reader.Value()), 18446744073709551615ULL);
}

TEST(JsonReader, TextWithoutAValueGivesNoNode) {
    for (const char* text : {"", "   \n\t", "/* only */ // comments", "5", "-12.5e3"})
        EXPECT_FALSE(JToken::Parse(text)) << text;
}

TEST(JsonReader, ReadsOnlyTheFirstValueButLexesTheLookAhead) {
    // The reader has to lex one token past the closing bracket. Whatever forms a token there is
    // ignored, even when it opens a container that never ends; a character that can't start one
    // still fails, as "{} x" does in the error table.
    EXPECT_EQ(JToken::Parse("{} [").ToString(), "{}");
    EXPECT_EQ(JToken::Parse("{}12").ToString(), "{}");
    EXPECT_EQ(JToken::Parse("[1] {\"x\"").ToString(), "[1]");
}

// Parsed nodes share large blocks; each node must still live exactly as long as its handles,
// whatever is dropped first. The sanitizer build turns a mistake here into a failure.
TEST(JsonReader, ParsedNodesOutliveTheirTreeInAnyOrder) {
    // Makes a tree of 20000 objects, each holding a number, an array and a string. The comma goes
    // before each element but the first.
    std::string text = "[";
    for (int i = 0; i < 20000; ++i)
        text += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i) +
                R"(,"tags":["a long tag that needs its own heap text",true,null,0.5]})";
    text += "]";
    std::vector<JToken> kept;
    JObject moved = JObject::New();
    {
        JArray tree = JArray::Parse(text);
        ASSERT_EQ(tree.Count(), 20000);
        // Keeps an object, an array, a string and a number, taken from elements far apart in the
        // text, so the handles don't depend on one another.
        kept = {tree[0], tree[19999]["tags"], tree[9000]["tags"][0], tree[12345]["id"]};
        moved.Add("from", tree[500]);
        // Clearing drops the tree's own hold on its elements. Element 500 must stay alive and
        // writable through its new parent, and the kept handles must stay valid after the scope
        // ends.
        tree.Clear();
        moved["from"].Set("id", "changed");
    }
    EXPECT_EQ(kept[0]["id"].AsInt(), 0);
    EXPECT_EQ(kept[1].ToString(), R"(["a long tag that needs its own heap text",true,null,0.5])");
    // Erasing the front shifts the rest down by one, so kept[1] is now the string and kept[2] the
    // number.
    kept.erase(kept.begin());
    EXPECT_EQ(kept[1].AsString(), "a long tag that needs its own heap text");
    EXPECT_EQ(kept[2].AsInt(), 12345);
    kept.clear();
    EXPECT_EQ(
        moved.ToString(),
        R"({"from":{"id":"changed","tags":["a long tag that needs its own heap text",true,null,0.5]}})");
}

// Long runs of plain text and white space are taken several bytes at a time; a quote, an
// escape or the end must stop the run at any offset.
TEST(JsonReader, FindsQuotesEscapesAndTokensAtAnyOffsetInLongRuns) {
    for (std::size_t k = 0; k < 20; ++k) {
        // With k = 2 the text is [  "aa\"aa",  'aa\'"aa'  ] followed by two spaces. Each step
        // moves the quotes, escapes and brackets to other offsets, and k = 0 covers runs of no
        // length.
        const std::string plain(k, 'a');
        const std::string spaces(k, ' ');
        const std::string text = "[" + spaces + "\"" + plain + "\\\"" + plain + "\"," + spaces +
                                 "'" + plain + "\\'\"" + plain + "'" + spaces + "]" + spaces;
        JArray a = JArray::Parse(text);
        ASSERT_TRUE(a) << text;
        ASSERT_EQ(a.Count(), 2) << text;
        EXPECT_EQ(a[0].AsString(), plain + "\"" + plain) << text;
        // Inside single quotes a double quote is plain text and must not end the string.
        EXPECT_EQ(a[1].AsString(), plain + "'\"" + plain) << text;
        // The text ends inside the string here, so the run has to stop at the end of the input.
        EXPECT_EQ(ParseError("[\"" + plain + plain), "Input doesn't evaluate to proper JSON text");
    }
}

TEST(JsonReader, KeepsTheLastOfRepeatedKeysInThePlaceOfTheFirst) {
    // The second "a" replaces the value in the existing member, so the order stays a, b.
    JObject o = JObject::Parse(R"({"a":1,"b":2,"a":3})");
    EXPECT_EQ(o.ToString(), R"({"a":3,"b":2})");
}

TEST(JsonReader, AcceptsCommentsSingleQuotesAndSlashEscapes) {
    // The "* /" inside the comment has a space in it and so doesn't close it. The tail comment
    // runs to the end of the text without needing a line break.
    JArray a = JArray::Parse("[1, /* block * / */ 2] // tail");
    EXPECT_EQ(a.ToString(), "[1,2]");
    JObject o = JObject::Parse(R"({'a': 'x"y', "b": "a\/b", 'c': 'it\'s'})");
    EXPECT_EQ(o["a"].AsString(), "x\"y");
    EXPECT_EQ(o["b"].AsString(), "a/b");
    EXPECT_EQ(o["c"].AsString(), "it's");
}

TEST(JsonReader, CanRefuseCommentsAndSingleQuotes) {
    // The reader is lazy: it throws from the Read that meets the refused character, so the whole
    // text has to be pulled through.
    const auto readAll = [](JsonReader& reader) {
        while (reader.Read()) {
        }
    };
    JsonReader comments(std::string_view("[1 /* x */]"));
    // The option is set before the first Read, so that it holds for the whole text.
    comments.SetAllowComments(false);
    EXPECT_THROW(readAll(comments), JsonException);
    JsonReader quotes(std::string_view("['a']"));
    quotes.SetAllowSingleQuotedStrings(false);
    EXPECT_THROW(readAll(quotes), JsonException);
}

// The json field includes its own quotes, and text is the expected UTF-8 after decoding.
struct StringCase {
    const char* json;
    const char* text;
};

class ReaderStrings : public testing::TestWithParam<StringCase> {};

TEST_P(ReaderStrings, DecodeToUtf8) {
    // The array is needed because a bare string is refused as a root value.
    JArray a = JArray::Parse(std::string("[") + GetParam().json + "]");
    ASSERT_TRUE(a);
    EXPECT_EQ(a[0].AsString(), GetParam().text);
}

// A valid pair is joined into one character: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
// U+1F600. A lone half becomes U+FFFD, written EF BF BD, and the character after it is kept. Some
// expected literals are split because a following "b" or "A" would otherwise be read as part of
// the hex escape.
INSTANTIATE_TEST_SUITE_P(Escapes, ReaderStrings,
                         testing::Values(StringCase{R"("caf\u00e9")", "café"},
                                         StringCase{R"("\u4E2D")", "中"},
                                         StringCase{R"("\uD83D\uDE00!")", "\U0001F600!"},
                                         StringCase{R"("\b\f\n\r\t\\\"")", "\b\f\n\r\t\\\""},
                                         StringCase{"\"raw é 中 \t\"", "raw é 中 \t"},
                                         // Lone halves of a surrogate pair have no UTF-8 form.
                                         StringCase{R"("a\uD83Db")", "a\xEF\xBF\xBD"
                                                                     "b"},
                                         StringCase{R"("\uDE00")", "\xEF\xBF\xBD"},
                                         StringCase{R"("\uD83D\u0041")", "\xEF\xBF\xBD"
                                                                         "A"},
                                         StringCase{R"("")", ""}));

TEST(JsonReader, StreamsTokensWithTheirValues) {
    std::istringstream source(R"({"k":[true,null,"s",-3]})");
    JsonReader reader(source);
    std::vector<JsonToken> tokens;
    std::vector<JsonReader::ValueType> values;
    // Tokens and values are stored side by side, so an index means the same event in both lists:
    // the property name is token 1 and its text is values[1].
    while (reader.Read()) {
        tokens.push_back(reader.Token());
        values.push_back(reader.Value());
    }
    EXPECT_EQ(tokens, (std::vector<JsonToken>{JsonToken::ObjectStart, JsonToken::PropertyName,
                                              JsonToken::ArrayStart, JsonToken::Boolean,
                                              JsonToken::Null, JsonToken::String, JsonToken::Int,
                                              JsonToken::ArrayEnd, JsonToken::ObjectEnd}));
    EXPECT_EQ(std::get<std::string>(values[1]), "k");
    EXPECT_EQ(std::get<bool>(values[3]), true);
    EXPECT_EQ(std::get<std::string>(values[5]), "s");
    EXPECT_EQ(std::get<std::int32_t>(values[6]), -3);
    EXPECT_TRUE(reader.EndOfInput());
    // Reading past the end is allowed and keeps returning false.
    EXPECT_FALSE(reader.Read());
}

} // namespace
