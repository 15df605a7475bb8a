/*
 * Checks the text the writer produces, byte for byte, and the calls it refuses. Text comes from
 * two sides: node trees that write themselves, and direct calls on a writer, which must follow the
 * grammar, with a container opened first, a name before each value in an object and nothing after
 * the root is closed. A refused call throws JsonException and must leave the text as it was, so a
 * caller can catch it and go on. The number and misuse tables hold small functions, which lets one
 * test body run many call sequences.
 */
#include "foundation/json/Json.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <string>

namespace {

using namespace KPlugin::Data::Json;

TEST(JsonWriter, WritesTheCompactAndIndentedFormsByteForByte) {
    JObject o = JObject::New();
    o.Add("a", 1);
    JArray b = JArray::New();
    b.Add(1);
    b.Add(2);
    o.Add("b", b);
    EXPECT_EQ(o.ToString(), R"({"a":1,"b":[1,2]})");
    // The indented form puts each item on its own line with one tab for each level, and one space
    // after the colon.
    EXPECT_EQ(o.ToFormatString(), "{\n\t\"a\": 1,\n\t\"b\": [\n\t\t1,\n\t\t2\n\t]\n}");
}

TEST(JsonWriter, IndentsEmptyContainersAtTheirOwnLevel) {
    JObject o = JObject::New();
    // An empty container still gets a line break before its closing bracket, which lines up with
    // the level of the container, not of its items.
    EXPECT_EQ(o.ToFormatString(), "{\n}");
    o.Add("e", JArray::New());
    o.Add("n", nullptr);
    EXPECT_EQ(o.ToFormatString(), "{\n\t\"e\": [\n\t],\n\t\"n\": null\n}");
    EXPECT_EQ(o.ToString(), R"({"e":[],"n":null})");
}

TEST(JsonWriter, EscapesEverythingOutsidePrintableAscii) {
    JObject o = JObject::New();
    o.Add("s", "line\nquote\"é中/\\\t\x01\x7F\U0001F600");
    EXPECT_EQ(o.ToString(), R"({"s":"line\nquote\"\u00E9\u4E2D/\\\t\u0001\u007F\uD83D\uDE00"})");
    // Bytes that are not UTF-8 still give ASCII output.
    JArray bad = JArray::New();
    bad.Add(std::string("a\xFF"
                        "b\xC3"));
    EXPECT_EQ(bad.ToString(), R"(["a\uFFFDb\uFFFD"])");
}

struct NumberCase {
    // A function rather than a value, because the C++ type of the argument selects the overload
    // under test: 0.1f and 0.1 follow different precision rules.
    std::function<void(JsonWriter&)> write;
    const char* text;
};

class WriterNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(WriterNumbers, UseTheGeneralFormatWithAPoint) {
    JsonWriter writer;
    // The array is there because a scalar can't be the root of a text.
    writer.WriteArrayStart();
    GetParam().write(writer);
    writer.WriteArrayEnd();
    EXPECT_EQ(writer.ToString(), std::string("[") + GetParam().text + "]");
}

// Floats are written with up to 7 significant digits and doubles with up to 15. A whole number
// gets ".0" unless it has an exponent, and negative zero loses its sign. 8.6e9f shows the
// rounding: the nearest float is 8600000512, which at 7 digits is 8.600001E+09.
INSTANTIATE_TEST_SUITE_P(
    Values, WriterNumbers,
    testing::Values(
        NumberCase{[](JsonWriter& w) { w.Write(1.0f); }, "1.0"},
        NumberCase{[](JsonWriter& w) { w.Write(2.5f); }, "2.5"},
        NumberCase{[](JsonWriter& w) { w.Write(3.0f); }, "3.0"},
        NumberCase{[](JsonWriter& w) { w.Write(0.1f); }, "0.1"},
        NumberCase{[](JsonWriter& w) { w.Write(12345678.0f); }, "1.234568E+07"},
        NumberCase{[](JsonWriter& w) { w.Write(0.00001f); }, "1E-05"},
        NumberCase{[](JsonWriter& w) { w.Write(8.6e9f); }, "8.600001E+09"},
        NumberCase{[](JsonWriter& w) { w.Write(5e-324); }, "4.94065645841247E-324"},
        NumberCase{[](JsonWriter& w) { w.Write(100.0); }, "100.0"},
        NumberCase{[](JsonWriter& w) { w.Write(1e20); }, "1E+20"},
        NumberCase{[](JsonWriter& w) { w.Write(0.1); }, "0.1"},
        NumberCase{[](JsonWriter& w) { w.Write(-0.0); }, "0.0"},
        NumberCase{[](JsonWriter& w) { w.Write(1.0 / 3); }, "0.333333333333333"},
        NumberCase{[](JsonWriter& w) { w.Write(-7L); }, "-7"},
        NumberCase{[](JsonWriter& w) { w.Write(18446744073709551615ULL); }, "18446744073709551615"},
        NumberCase{[](JsonWriter& w) { w.Write(true); }, "true"},
        NumberCase{[](JsonWriter& w) { w.Write(static_cast<const char*>(nullptr)); }, "null"}));

// The before function brings the writer into a valid state, and refused makes the single call that
// must throw.
struct MisuseCase {
    std::function<void(JsonWriter&)> before;
    std::function<void(JsonWriter&)> refused;
    const char* message;
};

class WriterMisuse : public testing::TestWithParam<MisuseCase> {};

TEST_P(WriterMisuse, IsRefusedWithItsMessage) {
    JsonWriter writer;
    GetParam().before(writer);
    // Taken before the refused call; the comparison at the end proves that a refusal writes
    // nothing, not even a comma or a line break.
    const std::string written = writer.ToString();
    try {
        GetParam().refused(writer);
        // Reached when the call is accepted. Without it, a missing exception would pass unnoticed,
        // as the text might still match.
        FAIL() << "not refused";
    } catch (const JsonException& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
    EXPECT_EQ(writer.ToString(), written);
}

// The message depends on the call as well as on the state: in an object that awaits a name, a
// scalar gives "Can't add a value here", but the start of a container gives "Expected a property".
INSTANTIATE_TEST_SUITE_P(
    Sequences, WriterMisuse,
    testing::Values(
        MisuseCase{[](JsonWriter&) {}, [](JsonWriter& w) { w.WritePropertyName("a"); },
                   "Can't add a property here"},
        MisuseCase{[](JsonWriter&) {}, [](JsonWriter& w) { w.Write(1); }, "Can't add a value here"},
        MisuseCase{[](JsonWriter& w) { w.WriteObjectStart(); }, [](JsonWriter& w) { w.Write(1); },
                   "Can't add a value here"},
        MisuseCase{[](JsonWriter& w) { w.WriteObjectStart(); },
                   [](JsonWriter& w) { w.WriteArrayStart(); }, "Expected a property"},
        MisuseCase{[](JsonWriter& w) { w.WriteObjectStart(); },
                   [](JsonWriter& w) { w.WriteArrayEnd(); }, "Can't close an array here"},
        MisuseCase{[](JsonWriter& w) {
                       w.WriteObjectStart();
                       // The name still waits for its value, so the object can't be closed yet.
                       w.WritePropertyName("a");
                   },
                   [](JsonWriter& w) { w.WriteObjectEnd(); }, "Can't close an object here"},
        MisuseCase{[](JsonWriter& w) {
                       w.WriteObjectStart();
                       // Closing the outermost container completes the text, after which even a
                       // new container is refused.
                       w.WriteObjectEnd();
                   },
                   [](JsonWriter& w) { w.WriteObjectStart(); },
                   "A complete JSON symbol has already been written"},
        MisuseCase{[](JsonWriter& w) { w.WriteArrayStart(); },
                   [](JsonWriter& w) { w.Write(std::nan("")); },
                   "NaN and infinities have no JSON form"},
        MisuseCase{[](JsonWriter& w) { w.WriteArrayStart(); },
                   [](JsonWriter& w) { w.Write(-std::numeric_limits<float>::infinity()); },
                   "NaN and infinities have no JSON form"}));

TEST(JsonWriter, ACaughtRefusalLeavesNoStrayComma) {
    JsonWriter writer;
    writer.WriteArrayStart();
    EXPECT_THROW(writer.Write(std::numeric_limits<double>::quiet_NaN()), JsonException);
    writer.Write(1);
    // Refused between two values, where a comma written too early would give "[1,,2]".
    EXPECT_THROW(writer.WritePropertyName("x"), JsonException);
    writer.Write(2);
    writer.WriteArrayEnd();
    EXPECT_EQ(writer.ToString(), "[1,2]");

    JArray tree = JArray::New();
    // The tree takes an infinity without complaint; the refusal comes when it is written.
    tree.Add(std::numeric_limits<float>::infinity());
    EXPECT_THROW(tree.ToString(), JsonException);
}

TEST(JsonWriter, RefusesNestingBeyondTheLimitAndCycles) {
    JArray root = JArray::New();
    JArray inner = root;
    // Starts at 1 because root is already the first level, so the chain ends with exactly MaxDepth
    // arrays.
    for (int depth = 1; depth < JsonWriter::MaxDepth; ++depth) {
        JArray next = JArray::New();
        inner.Add(next);
        // Moves the handle one level down; the array just added stays alive through its parent.
        inner = next;
    }
    EXPECT_NO_THROW(root.ToString());
    // This one array more crosses the limit.
    inner.Add(JArray::New());
    EXPECT_THROW(root.ToString(), JsonException);

    JArray cycle = JArray::New();
    // An array inside itself has no finite text, so writing must end with an exception instead of
    // recursing without end.
    cycle.Add(cycle);
    EXPECT_THROW(cycle.ToString(), JsonException);
    cycle.Clear(); // breaks the cycle, so the node can be freed
}

TEST(JsonWriter, ScalarsHaveNoIndentedForm) {
    JToken value = 5;
    try {
        value.ToFormatString();
        FAIL();
    } catch (const JsonException& e) {
        EXPECT_STREQ(e.what(), "Can't add a value here");
    }
}

TEST(JsonWriter, WritesToAnOutsideBuilderOrStreamWithTheSameText) {
    JObject o = JObject::Parse(R"({"a":[1,{"b":null}],"c":"d"})");
    // The builder starts with text of its own, to show that the writer appends and doesn't clear
    // it.
    std::string builder = "x";
    JsonWriter toBuilder(builder);
    toBuilder.SetPrettyPrint(true);
    o.Write(toBuilder);
    EXPECT_EQ(builder, "x" + o.ToFormatString());
    // The text went to the outside string, so the writer has none of its own to return.
    EXPECT_EQ(toBuilder.ToString(), "");

    std::ostringstream stream;
    JsonWriter toStream(stream);
    o.Write(toStream);
    EXPECT_EQ(stream.str(), o.ToString());
    EXPECT_EQ(toStream.TextWriter(), &stream);
}

TEST(JsonWriter, ResetStartsAFreshValue) {
    JsonWriter writer;
    writer.SetPrettyPrint(true);
    writer.WriteArrayStart();
    writer.WriteArrayEnd();
    // The root is complete, so without the reset the next WriteArrayStart would be refused. The
    // output below is still indented: Reset drops the text and the state but keeps the
    // pretty-print setting.
    writer.Reset();
    writer.WriteArrayStart();
    writer.Write("s");
    writer.WriteArrayEnd();
    EXPECT_EQ(writer.ToString(), "[\n\t\"s\"\n]");
}

TEST(JsonWriter, IndentValueSetsTabsPerLevel) {
    JsonWriter writer;
    writer.SetPrettyPrint(true);
    writer.SetIndentValue(2);
    writer.WriteArrayStart();
    writer.Write(1);
    writer.WriteArrayEnd();
    EXPECT_EQ(writer.ToString(), "[\n\t\t1\n]");
}

} // namespace
