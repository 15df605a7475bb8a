/*
 * Turns a game record into a SaveValue tree and back. Writing checks nothing, while reading checks
 * the kind of each member and the range of each number before it is stored. The read helpers throw
 * Invalid with the path of the bad member, and FromSaveValue catches it, so a caller gets either a
 * complete record or none. Member names are spelled out separately on the two sides and have to
 * stay equal, or a saved record no longer reads back.
 */
#include "game/session/GameData.h"

#include <limits>
#include <stdexcept>

namespace UIScripts::Game {

// Ties the two constants together: changing one without the other stops the build.
static_assert(GameData::TypeTag.ends_with(GameData::ModuleName));

namespace {

// Slots are numbered from 1, so the valid keys are 1, 2 and 3, and 0 is refused.
constexpr int kSlotCount = 3;
constexpr std::size_t kCellCount = 100;

// Thrown inside the reader only; FromSaveValue turns it into its error text.
struct Invalid : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// No member has a default: a record that lacks one is refused, so adding a member here also
// refuses records saved before it existed. The reference points into `object` and must not outlive
// it.
const SaveValue& Member(const SaveValue& object, std::string_view name, std::string_view where) {
    const SaveValue* member = object.Find(name);
    if (!member) throw Invalid(std::string(where) + " has no " + std::string(name));
    return *member;
}

bool ReadBool(const SaveValue& object, std::string_view name, std::string_view where) {
    const SaveValue& member = Member(object, name, where);
    if (member.kind() != SaveValue::Kind::Bool)
        throw Invalid(std::string(where) + "." + std::string(name) + " is not a boolean");
    return member.boolean();
}

// Both bounds are inclusive and are compared before the narrowing cast, so a too large number is
// refused instead of wrapping. A Color of 9 in cell 4 gives "GridsData[4].Color is not a number in
// 0..8".
std::int32_t ReadInt(const SaveValue& object, std::string_view name, std::string_view where,
                     std::int64_t min, std::int64_t max) {
    const SaveValue& member = Member(object, name, where);
    if (member.kind() != SaveValue::Kind::Int || member.integer() < min || member.integer() > max)
        throw Invalid(std::string(where) + "." + std::string(name) + " is not a number in " +
                      std::to_string(min) + ".." + std::to_string(max));
    return static_cast<std::int32_t>(member.integer());
}

constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kIntMin = std::numeric_limits<std::int32_t>::min();

GridData ReadGrid(const SaveValue& value, std::size_t index) {
    const std::string where = "GridsData[" + std::to_string(index) + "]";
    if (value.kind() != SaveValue::Kind::Object) throw Invalid(where + " is not an object");
    GridData grid;
    // The range check comes before the enum cast; 0 passes here because a cell, unlike a shape,
    // may be Empty.
    grid.Color = static_cast<GridColor>(ReadInt(value, "Color", where, 0, 8));
    grid.IsUse = ReadBool(value, "IsUse", where);
    grid.IsDark = ReadBool(value, "IsDark", where);
    // Unlike the record's counters, this may be negative.
    grid.Bomb = ReadInt(value, "Bomb", where, kIntMin, kIntMax);
    grid.IsTip = ReadBool(value, "IsTip", where);
    return grid;
}

// Colour 0 is excluded for shapes: a shape looks its colour's sprite up, and there is none for
// Empty.
BlockData ReadBlock(const SaveValue& value, std::int64_t slot, int templateCount) {
    const std::string where = "BlockAreaData[" + std::to_string(slot) + "]";
    if (value.kind() != SaveValue::Kind::Object) throw Invalid(where + " is not an object");
    BlockData block;
    block.Color = static_cast<GridColor>(ReadInt(value, "Color", where, 1, 8));
    block.IsDark = ReadBool(value, "IsDark", where);
    // The bound follows the caller's template list: with 10 templates 0..9 pass, and with none
    // every shape is refused.
    block.Index = ReadInt(value, "Index", where, 0, templateCount - 1);
    return block;
}

// Stops at the first problem, so the error names only that one, and the partly filled record is
// dropped with the exception.
GameData Read(const SaveValue& value, int templateCount) {
    if (value.kind() != SaveValue::Kind::Object) throw Invalid("the record is not an object");
    GameData data;

    const SaveValue& grids = Member(value, "GridsData", "the record");
    if (grids.kind() != SaveValue::Kind::Array || grids.items().size() != kCellCount)
        throw Invalid("GridsData is not a list of 100 cells");
    data.GridsData.reserve(grids.items().size());
    for (std::size_t i = 0; i < grids.items().size(); ++i)
        data.GridsData.push_back(ReadGrid(grids.items()[i], i));

    const SaveValue& slots = Member(value, "BlockAreaData", "the record");
    // An empty map reads back as an empty object: nothing tells the two apart in the text.
    const bool emptyObject = slots.kind() == SaveValue::Kind::Object && slots.items().empty();
    if (slots.kind() != SaveValue::Kind::IntMap && !emptyObject)
        throw Invalid("BlockAreaData is not a map of slots");
    // Each slot gets an entry up front, so one that the save leaves out reads as empty: a map
    // holding only slot 2 still yields entries for 1 and 3.
    for (int slot = 1; slot <= kSlotCount; ++slot)
        data.BlockAreaData[slot] = std::nullopt;
    for (std::size_t i = 0; i < slots.keys().size(); ++i) {
        const std::int64_t slot = slots.keys()[i];
        if (slot < 1 || slot > kSlotCount)
            throw Invalid("BlockAreaData has slot " + std::to_string(slot));
        // Compares addresses, not contents. Find gives one entry per key, so of two entries for
        // slot 2 at least one is not the one found, whichever Find picks.
        if (slots.Find(slot) != &slots.items()[i])
            throw Invalid("BlockAreaData has slot " + std::to_string(slot) + " twice");
        if (!slots.items()[i].IsNull())
            data.BlockAreaData[static_cast<int>(slot)] =
                ReadBlock(slots.items()[i], slot, templateCount);
    }

    data.PutCountCache = ReadInt(value, "PutCountCache", "the record", 0, kIntMax);
    data.ReliveCount = ReadInt(value, "ReliveCount", "the record", 0, kIntMax);
    data.IsOver = ReadBool(value, "IsOver", "the record");
    data.Tool1Count = ReadInt(value, "Tool1Count", "the record", 0, kIntMax);
    data.Tool2Count = ReadInt(value, "Tool2Count", "the record", 0, kIntMax);
    data.Steps = ReadInt(value, "Steps", "the record", 0, kIntMax);
    return data;
}

} // namespace

SaveValue GameData::ToSaveValue() const {
    SaveValue grids = SaveValue::Array();
    for (const GridData& grid : GridsData) {
        grids.Append(SaveValue::Object()
                         .Add("Color", SaveValue::Int(static_cast<std::int32_t>(grid.Color)))
                         .Add("IsUse", SaveValue::Bool(grid.IsUse))
                         .Add("IsDark", SaveValue::Bool(grid.IsDark))
                         .Add("Bomb", SaveValue::Int(grid.Bomb))
                         .Add("IsTip", SaveValue::Bool(grid.IsTip)));
    }
    SaveValue slots = SaveValue::IntMap();
    // Walks the slot numbers rather than the map, so all three are written in order and an entry
    // under any other key is left out.
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const auto found = BlockAreaData.find(slot);
        // A slot missing from the map and one holding no shape are written alike, and both read
        // back as an empty slot.
        if (found == BlockAreaData.end() || !found->second) {
            slots.Add(slot, SaveValue());
            continue;
        }
        const BlockData& block = *found->second;
        slots.Add(slot, SaveValue::Object()
                            .Add("Color", SaveValue::Int(static_cast<std::int32_t>(block.Color)))
                            .Add("IsDark", SaveValue::Bool(block.IsDark))
                            .Add("Index", SaveValue::Int(block.Index)));
    }
    return SaveValue::Object()
        .Add("GridsData", std::move(grids))
        .Add("BlockAreaData", std::move(slots))
        .Add("PutCountCache", SaveValue::Int(PutCountCache))
        .Add("ReliveCount", SaveValue::Int(ReliveCount))
        .Add("IsOver", SaveValue::Bool(IsOver))
        .Add("Tool1Count", SaveValue::Int(Tool1Count))
        .Add("Tool2Count", SaveValue::Int(Tool2Count))
        .Add("Steps", SaveValue::Int(Steps));
}

// Only Invalid becomes an empty result; other exceptions, such as a failed allocation, pass
// through. `error` may be null and is left untouched on success.
std::optional<GameData> GameData::FromSaveValue(const SaveValue& value, int templateCount,
                                                std::string* error) {
    try {
        return Read(value, templateCount);
    } catch (const Invalid& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

} // namespace UIScripts::Game
