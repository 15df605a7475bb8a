/*
 * Checks a read-only table store that is filled from JSON text, an object tree or a file. Each
 * top-level member is a table with a "Columes" list of names and a "Values" list of row arrays. A
 * Table handle gives access by position, and a TableReader made from it steps through the rows and
 * reads by column name. Loading is all or nothing: it replaces every table, or throws and leaves
 * the earlier ones in use.
 */
#include "foundation/json/JsonLiteDB.h"

#include "foundation/json/JValue.h"
#include "foundation/json/JsonException.h"
#include "tests/support/TestSupport.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using KPlugin::Data::Json::JArray;
using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JsonException;
using KPlugin::Data::Json::JToken;
using KPlugin::Data::JsonLiteDB::JsonLiteDB;

// "Ragged" has three columns but rows of 1, 4 and 0 values, which covers rows shorter and longer
// than the column list.
constexpr const char* kPeople = R"({
    "T": {"Columes": ["id", "name"], "Values": [[1, "ann"], [2, "bob"]]},
    "Ragged": {"Columes": ["a", "b", "c"], "Values": [[1], [1, 2, 3, 4], []]}
})";

// Binary mode writes the bytes as given. The temporary stream closes at the end of the statement,
// so the file is complete when the function returns.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(JsonLiteDB, ReaderWalksTheRowsOnceAndReadsByColumnName) {
    JsonLiteDB db;
    db.Load(kPeople);
    const JsonLiteDB::Table table = db["T"];
    ASSERT_TRUE(table);
    EXPECT_EQ(table.RowsCount(), 2);

    JsonLiteDB::TableReader reader = table.GetReader();
    // A reader starts before the first row, so Read has to be called once before any value is
    // available.
    EXPECT_FALSE(reader["name"]) << "no current row before the first Read";
    EXPECT_EQ(reader.ToString(), "");
    std::vector<std::string> names;
    while (reader.Read()) {
        names.push_back(reader["name"].AsString());
        EXPECT_TRUE(reader["id"].Is<KPlugin::Data::Json::JInt>());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"ann", "bob"}));
    // Reading again at the end must not wrap round to the first row.
    EXPECT_FALSE(reader.Read()) << "stays past the end";
    EXPECT_FALSE(reader["name"]);
    EXPECT_EQ(reader.ToString(), "");

    // Each reader has its own position, so this one starts afresh although the first is used up.
    JsonLiteDB::TableReader second = table.GetReader();
    ASSERT_TRUE(second.Read());
    EXPECT_EQ(second.ToString(), R"([1,"ann"])");
}

TEST(JsonLiteDB, ValuesOutsideARowOrTheTableAreAbsent) {
    JsonLiteDB db;
    db.Load(kPeople);
    const JsonLiteDB::Table table = db["Ragged"];
    ASSERT_TRUE(table);
    EXPECT_EQ(table.GetColumeOrdinal("c"), 2);
    // -1 stands for an unknown column, and GetValue treats a negative column as absent, so the two
    // calls can be chained without a check between.
    EXPECT_EQ(table.GetColumeOrdinal("missing"), -1);
    EXPECT_EQ(table.GetColumeOrdinal("A"), -1) << "column names are case-sensitive";

    struct Case {
        int row, colume;
        bool present;
    };
    // Presence depends on the length of the row itself: row 0 is [1], so column 1 is absent
    // although "b" exists, while row 1 has four values, so column 3 is present without a name.
    const Case cases[] = {
        {0, 0, true},  {0, 1, false}, {1, 2, true},   {1, 3, true},
        {2, 0, false}, {3, 0, false}, {-1, 0, false}, {0, -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<bool>(table.GetValue(c.row, c.colume)), c.present)
            << "row " << c.row << ", colume " << c.colume;
    EXPECT_EQ(table.GetValue(1, 3).AsInt(), 4) << "a value beyond the column list is kept";
    // A row past the end gives an empty handle, but the existing row without values gives an array
    // of count 0.
    EXPECT_FALSE(table.GetRow(3));
    EXPECT_EQ(table.GetRow(2).Count(), 0);

    JsonLiteDB::TableReader reader = table.GetReader();
    ASSERT_TRUE(reader.Read());
    EXPECT_FALSE(reader["missing"]);
    // "b" has position 1 and the current row holds only position 0.
    EXPECT_FALSE(reader["b"]) << "the first row is shorter than the column list";
}

TEST(JsonLiteDB, LookupsGiveNoTableUntilLoadedAndAfterReset) {
    JsonLiteDB db;
    // Lookup before any load is allowed and gives an empty table handle.
    EXPECT_FALSE(db["T"]);
    db.Load(kPeople);
    EXPECT_TRUE(db["T"]);
    EXPECT_FALSE(db["t"]);
    // Only top-level names are tables; this key lies inside one.
    EXPECT_FALSE(db["Columes"]);

    // Taken before the reset, to show that the handle keeps its rows alive by itself.
    const JsonLiteDB::Table kept = db["T"];
    db.Reset();
    EXPECT_FALSE(db["T"]);
    JsonLiteDB::TableReader reader = kept.GetReader();
    ASSERT_TRUE(reader.Read()) << "a table handle outlives the store's reset";
    EXPECT_EQ(reader["name"].AsString(), "ann");

    db.Load("{}");
    EXPECT_FALSE(db["T"]) << "a reload replaces every table";
}

TEST(JsonLiteDB, TablesComeFromAnObjectTreeToo) {
    JObject table = JObject::New();
    table.Set("Columes", JArray::New(std::vector<std::string>{"k"}));
    JArray rows = JArray::New();
    rows.Add(JArray::New(std::vector<std::string>{"v"}));
    // Stored after its row was added, though a later change would also show, since handles share
    // the node.
    table.Set("Values", rows);
    JObject data = JObject::New();
    data.Set("Only", table);

    JsonLiteDB db;
    db.Load(data);
    ASSERT_TRUE(db["Only"]);
    EXPECT_EQ(db["Only"].GetValue(0, 0).AsString(), "v");
}

struct BadText {
    // Used both as the test name suffix and as the printed label, so it must be unique and free of
    // spaces.
    const char* what;
    const char* json;
    const char* message;
};

// gtest finds this overload by argument type and prints the short label in place of the raw
// members.
void PrintTo(const BadText& c, std::ostream* out) {
    *out << c.what;
}

class JsonLiteDBBadText : public testing::TestWithParam<BadText> {};

// A bad text fails with the tree's own message, and the tables loaded before stay in use.
TEST_P(JsonLiteDBBadText, FailsWithAClearMessageAndKeepsTheTables) {
    JsonLiteDB db;
    db.Load(kPeople);
    try {
        db.Load(GetParam().json);
        // Reached only if Load accepts the text; an exception of another type would leave the test
        // and fail it as well.
        FAIL() << "loaded";
    } catch (const JsonException& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
    ASSERT_TRUE(db["T"]);
    EXPECT_EQ(db["T"].RowsCount(), 2);
    // Several of the texts put a valid "Good" table before the damage, so a loader that stored
    // tables one by one would leave it behind.
    EXPECT_FALSE(db["Good"]) << "nothing of the failed text is added";
}

// The rows go from the outside in: the root, the syntax, a table, its two lists, a column name, a
// row. Messages name the nearest keyed node, so a bad row or column shows an empty name because
// array elements have none. A repeated column is refused because "a" at positions 0 and 2 would
// have no single ordinal.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonLiteDBBadText,
    testing::Values(BadText{"ArrayText", "[1]", "A JSON table text must be an object of tables"},
                    BadText{"EmptyText", "  ", "A JSON table text must be an object of tables"},
                    BadText{"Syntax", R"({"Good": {"Columes": [], "Values": []}, "X" 1})",
                            "Invalid token 'Number' in input string"},
                    BadText{"Truncated", R"({"Good": {"Columes": ["a"], "Values": [[1)",
                            "Input doesn't evaluate to proper JSON text"},
                    BadText{"TableNotObject",
                            R"({"Good": {"Columes": [], "Values": []}, "X": [1]})",
                            R"(Try to do AsObject() on Array token! (name="X"))"},
                    BadText{"NoColumes", R"({"X": {"Values": []}})",
                            R"(Try to do AsArray() on None token! (name="Columes"))"},
                    BadText{"ValuesNotArray", R"({"X": {"Columes": [], "Values": {}}})",
                            R"(Try to do AsArray() on Object token! (name="Values"))"},
                    BadText{"ColumeNotText", R"({"X": {"Columes": ["a", 2], "Values": []}})",
                            R"(Try to do AsString() on Number token! (name=""))"},
                    BadText{"RowNotArray", R"({"X": {"Columes": ["a"], "Values": [[1], "row"]}})",
                            R"(Try to do AsArray() on String token! (name=""))"},
                    BadText{"RepeatedColume",
                            R"({"X": {"Columes": ["a", "b", "a"], "Values": []}})",
                            R"(Colume "a" appears twice in table "X")"}),
    [](const testing::TestParamInfo<BadText>& info) { return info.param.what; });

TEST(JsonLiteDB, LoadsAFileWrittenFromATree) {
    testsupport::TempDir dir;
    const auto path = dir.Path() / "tables.json";
    // Writing the parsed tree instead of the literal also tests that written text can be loaded
    // again.
    WriteFile(path, JObject::Parse(kPeople).ToString());

    JsonLiteDB db;
    db.LoadFile(path);
    ASSERT_TRUE(db["T"]);
    // The name column has position 1 and row 1 is [2, "bob"].
    EXPECT_EQ(db["T"].GetValue(1, db["T"].GetColumeOrdinal("name")).AsString(), "bob");
    EXPECT_EQ(db["Ragged"].GetValue(1, 3).AsInt(), 4);
}

TEST(JsonLiteDB, AnUnreadableOrDamagedFileNamesThePathAndKeepsTheTables) {
    testsupport::TempDir dir;
    const std::string full = JObject::Parse(kPeople).ToString();
    WriteFile(dir.Path() / "truncated.json", full.substr(0, full.size() / 2));
    // The length is given because the text starts with a zero byte; without it the string would
    // end up empty.
    WriteFile(dir.Path() / "binary.json", std::string("\x00\xff{", 3));
    // The number is 2^64, one more than an unsigned 64-bit integer can hold.
    WriteFile(dir.Path() / "huge.json",
              R"({"T": {"Columes": ["a"], "Values": [[18446744073709551615]]}})");

    struct Case {
        std::filesystem::path path;
        std::string reason;
    };
    // The first two reasons are the system's own error texts, and the others come from parsing;
    // each must appear together with the path.
    const Case cases[] = {
        {dir.Path() / "missing.json", "No such file or directory"},
        {dir.Path(), "Is a directory"},
        {dir.Path() / "truncated.json", "Input doesn't evaluate to proper JSON text"},
        {dir.Path() / "binary.json", "Invalid character"},
        {dir.Path() / "huge.json", "bad_cast"},
    };
    JsonLiteDB db;
    db.Load(kPeople);
    for (const Case& c : cases) {
        try {
            db.LoadFile(c.path);
            ADD_FAILURE() << c.path << " loaded";
        } catch (const JsonException& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.path.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
        // Checked after each file, so the case that damaged the tables is the one reported.
        EXPECT_EQ(db["T"].RowsCount(), 2) << c.path;
    }
}

} // namespace
