#pragma once

#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JToken.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace KPlugin::Data::JsonLiteDB {

// Read-only data tables loaded from one JSON object whose members are the tables:
//   {"<table>": {"Columes": ["id", "name"], "Values": [[1, "a"], [2, "b"]]}}
// ("Columes" is the format's own spelling). Rows may be shorter or longer than the column
// list; values keep their node type.
class JsonLiteDB {
public:
    class Table;
    class TableReader;

    JsonLiteDB() = default;

    // Replace every table with those of `json`. Throws Json::JsonException (or a subclass) when
    // the text is not such an object. A failed load leaves the store exactly as it was, so a
    // bad reload never takes away tables already in use.
    void Load(std::string_view json);
    void Load(const Json::JObject& data);
    // Load the whole file at `path`. An unreadable file, like a bad text, throws
    // Json::JsonException naming the path and leaves the store as it was.
    void LoadFile(const std::filesystem::path& path);
    // Drop every table; the store counts as not loaded until the next successful Load.
    void Reset();

    // The table of that name; no table while the store is not loaded or when there is none.
    // A table handle stays usable after the store is reset or reloaded.
    Table operator[](std::string_view name) const;

private:
    std::map<std::string, Table, std::less<>> tables_;
    bool inited_ = false;
};

// A handle to an immutable table; copies share it. A default handle holds no table: `if
// (table)` tells, and every other member call on it throws std::logic_error.
class JsonLiteDB::Table {
public:
    Table() noexcept = default;
    // Reads "Columes" (texts, ordinals 0, 1, 2, ...) and "Values" (arrays) of `table`; throws
    // Json::JInvalidTypeException for a missing or mistyped member and Json::JsonException for
    // a repeated column name.
    explicit Table(const Json::JObject& table);

    explicit operator bool() const noexcept { return data_ != nullptr; }

    int RowsCount() const;
    // -1 for an unknown column.
    int GetColumeOrdinal(std::string_view name) const;
    // No node when the row is out of range or the row has no value at that ordinal.
    Json::JToken GetValue(int row, int colume) const;
    // No node when the row is out of range.
    Json::JArray GetRow(int row) const;
    // A reader before the first row.
    TableReader GetReader() const;

private:
    struct Data {
        std::map<std::string, int, std::less<>> columes;
        std::vector<Json::JArray> values;
    };
    const Data& Get() const;

    std::shared_ptr<const Data> data_;
};

// Forward-only cursor over the rows of a table; keeps the table alive.
class JsonLiteDB::TableReader {
public:
    explicit TableReader(Table table);

    // Moves to the next row; false once past the last one (and on every call after that).
    bool Read();
    // The current row's value in that column; no node for an unknown column or when there is no
    // current row.
    Json::JToken operator[](std::string_view colume) const;
    // The compact JSON text of the current row; the empty text when there is none (before the
    // first Read or after the last).
    std::string ToString() const;

private:
    Table table_;
    int index_ = -1;
};

} // namespace KPlugin::Data::JsonLiteDB
