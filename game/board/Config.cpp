/*
 * Turns the shape-weight text into a table once, at Awake, and supplies the score formulas. Awake
 * hands the text to ParseBlocks, which checks each row as it reads it, and BlocksConfig() then
 * serves the result. A bad row throws before _blocksConfig is assigned, so a half-read table is
 * never kept.
 */
#include "game/board/Config.h"

#include "engine/device/CultureInfo.h"
#include "foundation/json/Json.h"

#include <stdexcept>
#include <string>

namespace UIScripts::Game {

using engine::NumberText::FormatInt;

BlockWeights Config::ParseBlocks(std::string_view json, int shapeCount) {
    namespace J = KPlugin::Data::Json;
    const J::JToken root = J::JToken::Parse(json);
    const J::JArray rows = root["blocks"].AsObject()["Values"].AsArray();
    BlockWeights table;
    for (int i = 0; i < rows.Count(); ++i) {
        const J::JArray row = rows[i].AsArray();
        const std::string where = "blocks.Values[" + FormatInt(i) + "]";
        const int threshold = row[0].AsInt();
        // Checked before table[threshold] below, which would otherwise merge the second row into
        // the first.
        if (table.contains(threshold))
            throw std::invalid_argument(where + ": threshold " + FormatInt(threshold) +
                                        " appears twice");
        if (row.Count() - 1 > shapeCount)
            throw std::invalid_argument(where + ": weighs " + FormatInt(row.Count() - 1) +
                                        " shapes, there are " + FormatInt(shapeCount));
        // With shapeCount 3, the row [100, 5, 0, 3] gives table[100] = {1:5, 2:0, 3:3}; a shorter
        // row leaves the later shapes without an entry.
        std::map<int, int>& weights = table[threshold];
        for (int k = 1; k < row.Count(); ++k) {
            const int weight = row[k].AsInt();
            if (weight < 0)
                throw std::invalid_argument(where + ": shape " + FormatInt(k) +
                                            " has a negative weight");
            weights[k] = weight;
        }
    }
    return table;
}

void Config::Awake() {
    Singleton::Awake();
    if (!JsonConfig) throw std::logic_error("Config: no JsonConfig text");
    _blocksConfig = ParseBlocks(JsonConfig->text(), ShapeCount);
}

int Config::PutScore(const std::vector<BoardPos>& poses) {
    return static_cast<int>(poses.size());
}

int Config::MergeScore(const std::vector<BoardPos>& poses, const Lines& lines) {
    // 28 cells over 3 lines score 28 * 2 = 56; one line and two lines both take the factor 1.
    const int factor = lines.Nums() == 1 ? 1 : lines.Nums() - 1;
    return static_cast<int>(poses.size()) * factor;
}

void Config::Bind(engine::TypeBuilder<Config>& type) {
    type.Field("JsonConfig", &Config::JsonConfig).Field("ShapeCount", &Config::ShapeCount);
}

} // namespace UIScripts::Game
