#include "foundation/json/JsonLiteDB.h"

#include "foundation/json/JsonException.h"

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace KPlugin::Data::JsonLiteDB {

using Json::JArray;
using Json::JObject;
using Json::JsonException;
using Json::JToken;

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    auto fail = [&](int error) {
        throw JsonException("Can't read the JSON table file \"" + path.string() +
                            "\": " + std::generic_category().message(error));
    };
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         &std::fclose);
    if (!file) fail(errno);
    std::string text;
    char buffer[64 * 1024];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        text.append(buffer, got);
    // A directory opens fine and fails only on the first read.
    if (std::ferror(file.get())) fail(errno);
    return text;
}

} // namespace

void JsonLiteDB::Load(std::string_view json) {
    Load(JObject::Parse(json));
}

void JsonLiteDB::Load(const JObject& data) {
    if (!data) throw JsonException("A JSON table text must be an object of tables");
    // Built aside and swapped in, so that a bad member leaves the current tables untouched.
    std::map<std::string, Table, std::less<>> tables;
    for (const JObject::Member& member : data)
        tables.insert_or_assign(member.Key, Table(member.Value.AsObject()));
    tables_ = std::move(tables);
    inited_ = true;
}

void JsonLiteDB::LoadFile(const std::filesystem::path& path) {
    const std::string text = ReadFile(path);
    try {
        Load(text);
    } catch (const std::exception& error) {
        // Also the reader's std::bad_cast for an integer no node can hold: whatever the text
        // did wrong, the caller learns which file it was.
        throw JsonException("JSON table file \"" + path.string() + "\": " + error.what(),
                            std::current_exception());
    }
}

void JsonLiteDB::Reset() {
    tables_.clear();
    inited_ = false;
}

JsonLiteDB::Table JsonLiteDB::operator[](std::string_view name) const {
    if (!inited_) return {};
    const auto found = tables_.find(name);
    return found == tables_.end() ? Table() : found->second;
}

JsonLiteDB::Table::Table(const JObject& table) {
    auto data = std::make_shared<Data>();
    int ordinal = 0;
    for (const JToken& name : table["Columes"].AsArray()) {
        if (!data->columes.emplace(name.AsString(), ordinal).second) {
            const std::string tableName = table.Name().value_or("");
            throw JsonException("Colume \"" + name.AsString() + "\" appears twice in table \"" +
                                tableName + "\"");
        }
        ++ordinal;
    }
    for (const JToken& row : table["Values"].AsArray())
        data->values.push_back(row.AsArray());
    data_ = std::move(data);
}

const JsonLiteDB::Table::Data& JsonLiteDB::Table::Get() const {
    if (!data_) throw std::logic_error("JsonLiteDB::Table: the handle holds no table");
    return *data_;
}

int JsonLiteDB::Table::RowsCount() const {
    return static_cast<int>(Get().values.size());
}

int JsonLiteDB::Table::GetColumeOrdinal(std::string_view name) const {
    const auto& columes = Get().columes;
    const auto found = columes.find(name);
    return found == columes.end() ? -1 : found->second;
}

JToken JsonLiteDB::Table::GetValue(int row, int colume) const {
    const JArray values = GetRow(row);
    if (!values || colume < 0 || colume >= values.Count()) return {};
    return values[colume];
}

JArray JsonLiteDB::Table::GetRow(int row) const {
    const auto& values = Get().values;
    if (row < 0 || row >= static_cast<int>(values.size())) return {};
    return values[static_cast<std::size_t>(row)];
}

JsonLiteDB::TableReader JsonLiteDB::Table::GetReader() const {
    Get();
    return TableReader(*this);
}

JsonLiteDB::TableReader::TableReader(Table table) : table_(std::move(table)) {}

bool JsonLiteDB::TableReader::Read() {
    // Stops at one past the last row so that reading on never overflows the position.
    if (index_ < table_.RowsCount()) ++index_;
    return index_ < table_.RowsCount();
}

JToken JsonLiteDB::TableReader::operator[](std::string_view colume) const {
    return table_.GetValue(index_, table_.GetColumeOrdinal(colume));
}

std::string JsonLiteDB::TableReader::ToString() const {
    const JArray row = table_.GetRow(index_);
    return row ? row.ToString() : std::string();
}

} // namespace KPlugin::Data::JsonLiteDB
