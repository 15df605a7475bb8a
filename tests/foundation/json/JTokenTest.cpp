/*
 * Pins down the behaviour of the JSON tree: reading values, converting numbers, editing, merging,
 * copying, comparing and writing text. JToken and its relatives are handles to shared nodes, so
 * copying a handle does not copy the node, and a default-made handle has no node at all. Three
 * kinds of nothing are kept apart throughout: such an empty handle, a null node, and the None node
 * that a failed lookup returns. Many tests compare the written text, because it shows member order
 * and content at once.
 */
#include "engine/device/CultureInfo.h"
#include "foundation/json/Json.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace KPlugin::Data::Json;

// Returns the message of the exception so that tests can compare it whole. The fixed text at the
// end makes a call that does not throw fail with a readable difference.
std::string Thrown(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no throw)";
}

// One row per node kind: what each accessor family gives.
struct AccessorCase {
    // Doubles as the test name suffix, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::function<JToken()> make;
    // Also the value expected from AsInt when asIntThrows is false.
    int optInt; // with default 7
    std::optional<int> getInt;
    bool asIntThrows;
    std::string optString; // with default "d"
    std::optional<std::string> getString;
    bool optBool; // with default false
    std::optional<bool> getBool;
    double optDouble; // with default 0.5
};

class Accessors : public testing::TestWithParam<AccessorCase> {};

// The Opt calls fall back to the given default, the Get calls return an empty optional, and the As
// calls throw when the node does not fit.
TEST_P(Accessors, FollowTheirFamily) {
    const AccessorCase& c = GetParam();
    JToken t = c.make();
    // The default 7 is not the content of any row, so a 7 in the table means that the fallback was
    // taken.
    EXPECT_EQ(t.OptInt(7), c.optInt);
    EXPECT_EQ(t.GetInt(), c.getInt);
    if (c.asIntThrows)
        EXPECT_THROW(t.AsInt(), JInvalidTypeException);
    else
        EXPECT_EQ(t.AsInt(), c.optInt);
    EXPECT_EQ(t.OptString("d"), c.optString);
    EXPECT_EQ(t.GetString(), c.getString);
    EXPECT_EQ(t.OptBool(false), c.optBool);
    EXPECT_EQ(t.GetBool(), c.getBool);
    EXPECT_DOUBLE_EQ(t.OptDouble(0.5), c.optDouble);
    // No row holds an object, so these three lines expect the same for every kind; OptObject
    // without a default still gives a usable object.
    EXPECT_FALSE(t.GetObject());
    EXPECT_THROW(t.AsObject(), JInvalidTypeException);
    EXPECT_TRUE(t.OptObject().IsObject());
}

// Opt calls read text leniently while Get and As do not: the string "12" gives OptInt 12, but
// GetInt is empty and AsInt throws. " TRUE " counts as true despite case and spaces, yet its text
// comes back unchanged. "1,234.5" reads as the double 1234.5 but not as an int, hence 7. Among
// numbers, -2.7 truncates to -2, and 4294967297, which is 2^32 + 1, keeps its low 32 bits and
// gives 1.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Accessors,
    testing::Values(
        AccessorCase{
            "String12", [] { return JToken("12"); }, 12, {}, true, "12", "12", false, {}, 12.0},
        AccessorCase{"StringTrue",
                     [] { return JToken(" TRUE "); },
                     7,
                     {},
                     true,
                     " TRUE ",
                     " TRUE ",
                     true,
                     {},
                     0.5},
        AccessorCase{"StringGrouped",
                     [] { return JToken("1,234.5"); },
                     7,
                     {},
                     true,
                     "1,234.5",
                     "1,234.5",
                     false,
                     {},
                     1234.5},
        AccessorCase{"Int", [] { return JToken(12); }, 12, 12, false, "12", {}, false, {}, 12.0},
        AccessorCase{"Bool", [] { return JToken(true); }, 7, {}, true, "True", {}, true, true, 0.5},
        AccessorCase{"NegativeDouble",
                     [] { return JToken(-2.7); },
                     -2,
                     -2,
                     false,
                     "-2.7",
                     {},
                     false,
                     {},
                     -2.7},
        AccessorCase{"WideLong",
                     [] { return JToken(4294967297LL); },
                     1,
                     1,
                     false,
                     "4294967297",
                     {},
                     false,
                     {},
                     4294967297.0},
        AccessorCase{
            "Float", [] { return JToken(0.25f); }, 0, 0, false, "0.25", {}, false, {}, 0.25},
        AccessorCase{"Null", [] { return JNull::New(); }, 7, {}, true, "d", {}, false, {}, 0.5},
        AccessorCase{"None", [] { return JNone::New("k"); }, 7, {}, true, "d", {}, false, {}, 0.5},
        AccessorCase{"Array", [] { return JArray::New(); }, 7, {}, true, "d", {}, false, {}, 0.5}),
    [](const auto& info) { return std::string(info.param.name); });

struct ConversionCase {
    const char* name;
    JToken value;
    std::int32_t asInt;
    std::int64_t asLong;
    float asFloat;
};

class NumberConversions : public testing::TestWithParam<ConversionCase> {};

// Integers that are too wide wrap, whereas floating-point values out of range stop at the nearest
// limit.
TEST_P(NumberConversions, TruncateWrapAndSaturate) {
    const ConversionCase& c = GetParam();
    EXPECT_EQ(c.value.AsInt(), c.asInt);
    EXPECT_EQ(c.value.AsLong(), c.asLong);
    // NaN is unequal to itself, so EXPECT_EQ could not confirm it.
    if (std::isnan(c.asFloat))
        EXPECT_TRUE(std::isnan(c.value.AsFloat()));
    else
        EXPECT_EQ(c.value.AsFloat(), c.asFloat);
}

// The long -4294967297 is -(2^32 + 1), whose low 32 bits read as -1. The double 1e30 exceeds both
// integer types and gives their maximum, -3e38 gives their minimum, and NaN gives 0. Narrowing
// 1e300 to float yields infinity, not the largest float.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberConversions,
    testing::Values(
        ConversionCase{"LongWraps", JToken(-4294967297LL), -1, -4294967297LL, -4294967297.0f},
        ConversionCase{"DoubleSaturates", JToken(1e30), std::numeric_limits<int>::max(),
                       std::numeric_limits<std::int64_t>::max(), 1e30f},
        ConversionCase{"FloatSaturatesLow", JToken(-3e38f), std::numeric_limits<int>::min(),
                       std::numeric_limits<std::int64_t>::min(), -3e38f},
        ConversionCase{"NaNIsZero", JToken(std::numeric_limits<double>::quiet_NaN()), 0, 0,
                       std::numeric_limits<float>::quiet_NaN()},
        ConversionCase{"DoubleBeyondFloat", JToken(1e300), std::numeric_limits<int>::max(),
                       std::numeric_limits<std::int64_t>::max(),
                       std::numeric_limits<float>::infinity()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JToken, MissingKeysGiveANamedNoneAndStoreNothing) {
    JObject o = JObject::Parse(R"({"a":1})");
    // The None node carries the key that was asked for, so a later error can say which member was
    // missing.
    JToken score = o["score"];
    EXPECT_TRUE(score.IsNone());
    EXPECT_EQ(score.Name(), "score");
    EXPECT_EQ(score.OptInt(7), 7);
    EXPECT_EQ(Thrown([&] { score.AsInt(); }), "Try to do AsInt() on None token! (name=\"score\")");
    // A lookup on None throws, so chained indexing stops at the first level below the missing key.
    EXPECT_EQ(Thrown([&] { score["x"]; }),
              "Try to do Get[string]() on None token! (name=\"score\")");
    EXPECT_EQ(o["token"].OptString(), "");
    // Three lookups of absent keys were made above; reading must not insert them as std::map's
    // operator[] would.
    EXPECT_EQ(o.Count(), 1);
}

TEST(JToken, OperationsOutsideTheNodeKindThrowWithTheirName) {
    JToken number = JToken(5);
    // The message names the operation and the node kind; the name part is empty for a node that
    // was never stored under a key.
    EXPECT_EQ(Thrown([&] { number.Count(); }), "Try to do Count() on Number token! (name=\"\")");
    EXPECT_EQ(Thrown([&] { number.Set("k", 1); }),
              "Try to do Set[string]() on Number token! (name=\"\")");
    EXPECT_EQ(Thrown([&] { number[0]; }), "Try to do Get[int]() on Number token! (name=\"\")");
    EXPECT_EQ(Thrown([&] { number.AsString(); }),
              "Try to do AsString() on Number token! (name=\"\")");

    JArray a = JArray::Parse("[5,6]");
    a.SetName("list");
    // Arrays treat a bad position as an error, unlike objects, where an absent key gives None. The
    // message carries count and name to help find the array.
    EXPECT_EQ(Thrown([&] { a[2]; }), "Index 2 out of array range! (count=2,name=\"list\")");
    EXPECT_EQ(Thrown([&] { a.Set(-1, 1); }),
              "Index -1 out of array range! (count=2,name=\"list\")");
    EXPECT_EQ(Thrown([&] { a["x"]; }), "Try to do Get[string]() on Array token! (name=\"list\")");
    // An array accepts a string key if it is a decimal position: "1" selects the second element,
    // while "x" above throws.
    EXPECT_EQ(a["1"].AsInt(), 6);
    EXPECT_EQ(a.ToString(), "[5,6]"); // failed operations changed nothing
}

TEST(JToken, NullHandlesThrowInsteadOfCrashing) {
    // This handle refers to no node, which is different from a handle to a JNull node, as the last
    // check shows.
    JToken none;
    EXPECT_FALSE(none);
    EXPECT_THROW(none.OptInt(1), std::logic_error);
    EXPECT_THROW(none.ToString(), std::logic_error);
    EXPECT_THROW(JObject().Add("a", 1), std::logic_error);
    // The empty handle is the argument here, not the target; Merge rejects it too.
    EXPECT_THROW(JObject::New().Merge(JObject()), std::logic_error);
    EXPECT_TRUE(none == nullptr);
    EXPECT_FALSE(none == JNull::New());
}

TEST(JToken, StoringNoNodeStoresANull) {
    JObject o = JObject::New();
    // The tree never holds an empty handle, so code that walks it can call methods on each
    // element.
    o.Set("a", JToken());
    JArray a = JArray::New();
    a.Add(nullptr);
    a.Insert(0, JToken());
    EXPECT_TRUE(o["a"].IsNull());
    EXPECT_EQ(o.ToString(), R"({"a":null})");
    EXPECT_EQ(a.ToString(), "[null,null]");
}

TEST(JToken, ReplacingAMemberKeepsItsPlace) {
    JObject o = JObject::New();
    for (const char* key : {"x", "y", "z"})
        o.Add(key, 1);
    // Setting an existing key swaps the value in its slot; removing and adding again would move
    // "x" to the end.
    o.Set("x", "new");
    EXPECT_EQ(o.ToString(), R"({"x":"new","y":1,"z":1})");
    EXPECT_EQ(o.Keys(), (std::vector<std::string>{"x", "y", "z"}));
    // The return value tells whether a member was removed, so the second call gives false and is
    // harmless.
    EXPECT_TRUE(o.Remove("y"));
    EXPECT_FALSE(o.Remove("y"));
    EXPECT_EQ(o.ToString(), R"({"x":"new","z":1})");
}

// Enough members to catch a lookup index that goes stale when values are replaced or members
// removed.
TEST(JToken, LargeObjectsFindEveryMemberInOrder) {
    JObject o = JObject::New();
    for (int i = 0; i < 300; ++i)
        o.Add("k" + std::to_string(i), i);
    for (int i = 0; i < 300; i += 2)
        o.Set("k" + std::to_string(i), -i);
    for (int i = 0; i < 300; i += 3)
        o.Remove("k" + std::to_string(i));
    // Walks the numbers that should have survived: multiples of 3 are skipped, even ones are
    // negated. The sequence starts k1 = 1, k2 = -2, k4 = -4, k5 = 5.
    int expected = 0;
    for (const JObject::Member& m : o) {
        while (expected % 3 == 0)
            ++expected;
        EXPECT_EQ(m.Key, "k" + std::to_string(expected));
        EXPECT_EQ(m.Value.AsInt(), expected % 2 == 0 ? -expected : expected);
        // Compares lookup by key with iteration, so the two views of the object must agree.
        EXPECT_EQ(o[m.Key].AsInt(), m.Value.AsInt());
        ++expected;
    }
    // The 100 multiples of 3 from 0 to 297 were removed, which leaves 300 - 100.
    EXPECT_EQ(o.Count(), 200);
    EXPECT_TRUE(o["k3"].IsNone());
}

TEST(JToken, TheKeyTableNotTheNameDecidesHowMembersAreWritten) {
    JObject first = JObject::New();
    JObject second = JObject::New();
    // One node is stored in three places. It has room for a single name, so the name cannot serve
    // as the key when writing.
    JToken shared = 1;
    first.Add("a", shared);
    first.Add("b", shared);
    second.Add("c", shared);
    EXPECT_EQ(shared.Name(), "c"); // the last store names it
    EXPECT_EQ(first.ToString(), R"({"a":1,"b":1})");
    // The copy goes by the keys as well; going by the names would give "c" twice.
    EXPECT_EQ(first.Copy().ToString(), R"({"a":1,"b":1})");
    JObject merged = JObject::New();
    merged.Merge(first);
    EXPECT_EQ(merged.Keys(), (std::vector<std::string>{"a", "b"}));
    shared.SetName("renamed");
    EXPECT_EQ(second.ToString(), R"({"c":1})");
    // Each copied member is a node of its own, named after its key, so renaming the shared node
    // does not matter.
    EXPECT_EQ(first.Copy()["a"].Name(), "a");
}

TEST(JToken, MergesDeeplyAndNeverRemoves) {
    JObject target = JObject::Parse(R"({"a":{"p":1},"b":[1,{"q":2}],"c":3,"e":[1,2,3]})");
    JObject source = JObject::Parse(R"({"a":{"r":2},"b":[5,{"w":3},7],"c":"s","d":null,"e":[9]})");
    target.Merge(source);
    // Objects merge by key and arrays by position: in "b", 1 becomes 5, the two objects combine,
    // and 7 is appended. "e" keeps its 2 and 3 because the source array is shorter. The new member
    // "d" goes last and is stored although its value is null.
    EXPECT_EQ(target.ToString(),
              R"({"a":{"p":1,"r":2},"b":[5,{"q":2,"w":3},7],"c":"s","e":[9,2,3],"d":null})");
    // Merged values are copies: changing the source afterwards leaves the target alone.
    source["b"][2].AsInt();
    source["a"].Set("r", 100);
    EXPECT_EQ(target["a"]["r"].AsInt(), 2);
    // Merging an object into itself must end, and must leave the content as it was.
    EXPECT_EQ(target.Merge(target).ToString(), target.ToString());
}

TEST(JToken, CopiesDeeplyWithoutTheName) {
    JObject o = JObject::Parse(R"({"a":[1,{"b":"c"}],"n":null})");
    o.SetName("root");
    JObject copy = o.Copy();
    // The name belongs to the place where the original was stored, so a copy starts with none.
    EXPECT_FALSE(copy.Name());
    EXPECT_EQ(copy.ToString(), o.ToString());
    copy["a"][1].Set("b", "changed");
    EXPECT_EQ(o["a"][1]["b"].AsString(), "c");
    // Equal text is not enough for arrays and objects; two handles match only when they refer to
    // the same node. Nulls, in the next check, compare equal across copies.
    EXPECT_NE(copy["a"], o["a"]); // collections compare by identity
    EXPECT_EQ(copy["n"], o["n"]);
}

TEST(JToken, GetWalksPathsOfKeysAndPositions) {
    EXPECT_EQ(JToken::Parse(R"({"a":{"b":1}})").Get("a.b").AsInt(), 1);
    // The walk reaches the number under "a" and cannot go further, so the None node is named after
    // the rest of the path, "b". The last check stops at the root and therefore keeps the whole
    // "x.y".
    JToken missing = JToken::Parse(R"({"a":1})").Get("a.b");
    EXPECT_TRUE(missing.IsNone());
    EXPECT_EQ(missing.Name(), "b");
    EXPECT_EQ(JToken::Parse(R"({"a":[5,6]})").Get("a.1").AsInt(), 6);
    // A position past the end throws even inside a path; only the object and scalar cases above
    // yield None.
    EXPECT_THROW(JToken::Parse(R"({"a":[5,6]})").Get("a.2"), JIndexOutOfRangeException);
    EXPECT_EQ(JToken(3).Get("x.y").Name(), "x.y");
}

TEST(JToken, ParseHelpersOfEachCollection) {
    const JObject d = JObject::New();
    // Blank text is not a syntax error: it parses to an empty handle.
    EXPECT_FALSE(JToken::Parse("  "));
    // For JToken, blank text counts as parsed, so the default is not used; only broken text such
    // as "[" brings it in. JObject's version returns the default for blank text too.
    EXPECT_FALSE(JToken::OptParse("  ", d));
    // Objects compare by identity, so this proves that the very node passed as default comes back.
    EXPECT_EQ(JToken::OptParse("[", d), d);
    EXPECT_EQ(JObject::OptParse("  ", d), d);
    EXPECT_EQ(JObject::OptParse("  ").Count(), 0);
    // Valid text of the wrong kind gives an empty handle instead of throwing.
    EXPECT_FALSE(JObject::Parse("[1]"));
    EXPECT_TRUE(JArray::OptParse("{}").IsArray());
    EXPECT_EQ(JArray::OptParse("{}").Count(), 0);
}

TEST(JToken, TextFormsFollowTheNodeKindAndCulture) {
    EXPECT_EQ(JToken(true).ToString(), "True");
    // A string node returns its bare text, without quotes or escapes, so this output is not JSON
    // when the root is a string.
    EXPECT_EQ(JToken("raw \"text\"").ToString(), "raw \"text\"");
    EXPECT_EQ(JNull::New().ToString(), "null");
    EXPECT_EQ(JNone::New().ToString(), "null");
    EXPECT_EQ(JToken(2.5f).ToString(), engine::NumberText::FormatFloat(2.5f));
    EXPECT_EQ(JToken(1e20).ToString(), "1E+20");
    EXPECT_EQ(JToken(1.0f).ToString(), "1");
    // The float is written in its own short form; widened to double first it would show digits
    // like 0.10000000149.
    EXPECT_EQ(JToken(0.1f).OptString(), "0.1");
}

TEST(JToken, EqualityComparesScalarsByClassAndValue) {
    EXPECT_EQ(JToken(1), JToken(1));
    // The number class takes part in equality, so an int 1 and a long 1 differ.
    EXPECT_NE(JToken(1), JToken(1LL));
    EXPECT_NE(JToken(std::nan("")), JToken(std::nan("")));
    // Names do not count when None nodes are compared.
    EXPECT_EQ(JNone::New("a"), JNone::New("b"));
    EXPECT_NE(JNone::New(), JNull::New());
    EXPECT_EQ(JToken("s"), JToken(std::string("s")));
    // Equal tokens must hash alike to work as keys in unordered containers.
    EXPECT_EQ(std::hash<JToken>{}(JToken("s")), std::hash<JToken>{}(JToken("s")));
    JArray a = JArray::Parse(R"([1,"x",null])");
    EXPECT_EQ(a.IndexOf(JToken("x")), 1);
    EXPECT_TRUE(a.Contains(JNull::New()));
    // Remove takes a value here, not a position: the element 1 goes. Removing at position 1 would
    // have left [1,null].
    EXPECT_TRUE(a.Remove(1));
    EXPECT_EQ(a.ToString(), R"(["x",null])");
}

TEST(JToken, CreateBuildsNodesFromPlainValues) {
    JToken list = JToken::Create(std::vector<JToken>{1, "a"});
    EXPECT_EQ(list.ToString(), R"([1,"a"])");
    // Elements keep their C++ type, so an int becomes a JInt, and likewise long long and double
    // below.
    JToken mixed = JArray::New(std::list<int>{1, 2});
    EXPECT_TRUE(mixed[0].Is<JInt>());
    EXPECT_TRUE(JToken::Create(std::optional<int>()).IsNull());
    EXPECT_TRUE(JToken::Create(5LL).Is<JLong>());
    EXPECT_TRUE(JToken::Create(JToken()).IsNull());
    EXPECT_TRUE(JToken::Create(std::vector<std::vector<double>>{{1.5}})[0][0].Is<JDouble>());
    // The map is taken as a sequence of pairs, and the pair is what cannot be converted, so the
    // message names std::pair and not std::map.
    std::string message = Thrown([] { JToken::Create(std::map<std::string, int>{{"a", 1}}); });
    // Only the start and end are compared, because the spelling of the template arguments depends
    // on the standard library.
    EXPECT_TRUE(message.starts_with("Can not cast from std::pair<")) << message;
    EXPECT_TRUE(message.ends_with(" to KPlugin.Data.Json.JToken!")) << message;
}

TEST(JToken, CastsBetweenHandleClassesAreChecked) {
    JToken t = JToken::Parse(R"({"a":[1]})");
    JObject o = t.AsObject();
    EXPECT_EQ(o["a"].Cast<JArray>().First().Cast<JInt>().Value(), 1);
    EXPECT_TRUE(t.Is<JCollection>());
    // Is answers for base classes as well: an object is a JCollection but not a JValue.
    EXPECT_FALSE(t.Is<JValue>());
    // A failed Cast names the two handle classes, while a failed AsArray names the operation and
    // the node kind.
    EXPECT_EQ(Thrown([&] { t.Cast<JArray>(); }),
              "Can not cast from KPlugin.Data.Json.JObject to KPlugin.Data.Json.JArray!");
    EXPECT_EQ(Thrown([&] { t.AsArray(); }), "Try to do AsArray() on Object token! (name=\"\")");
}

TEST(JToken, ArrayConversionsRunTheConverterPerElement) {
    JArray a = JArray::Parse("[1,2,3]");
    EXPECT_EQ(a.ToList<int>([](const JToken& t) { return t.AsInt() * 2; }),
              (std::vector<int>{2, 4, 6}));
    // Without a converter ToArray still has one default value per element, here three zeros,
    // whereas ToList gives an empty list.
    EXPECT_EQ(a.ToArray<int>(nullptr), (std::vector<int>(3)));
    EXPECT_TRUE(a.ToList<int>(nullptr).empty());
    std::vector<JObject> objects{JObject::Parse(R"({"k":1})")};
    EXPECT_EQ(JArray::From(objects).ToString(), R"([{"k":1}])");
    EXPECT_EQ(JArray::From(std::vector<int>{4}, [](int v) { return v + 1; }).ToString(), "[5]");
    // Copying three elements from position 1 fills 1 to 3 of the four slots; from position 2 it
    // would need five, so that call throws.
    std::vector<JToken> target(4);
    a.CopyTo(target, 1);
    EXPECT_EQ(target[3].AsInt(), 3);
    EXPECT_THROW(a.CopyTo(target, 2), JIndexOutOfRangeException);
}

TEST(JToken, ObjectsTakePositionsAsDecimalKeys) {
    JObject o = JObject::New();
    // On an object the integer is turned into the key "3", so no gap filling takes place and the
    // order stays that of insertion.
    o.Set(3, "three");
    EXPECT_EQ(o["3"].AsString(), "three");
    EXPECT_EQ(o[3].AsString(), "three");
    EXPECT_EQ(o.ToString(), R"({"3":"three"})");
}

} // namespace
