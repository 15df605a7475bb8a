#pragma once

#include "engine/assets/TextAsset.h"
#include "foundation/util/Singleton.h"
#include "game/board/BoardPos.h"
#include "game/board/Lines.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace UIScripts::Game {

// Score threshold -> (shape number k, 1-based -> weight). A row applies to scores from the
// previous threshold (or 0) up to, not including, its own; the last row to everything above.
using BlockWeights = std::map<int, std::map<int, int>>;

// The game's configuration: the shape-weight table read from its text when the component is
// created, and the score formulas.
class Config : public Singleton<Config> {
    ENGINE_TYPE(Config, Singleton<Config>)

public:
    const BlockWeights& BlocksConfig() const { return _blocksConfig; }

    // {"blocks": {"Values": [[threshold, weight of shape 1, ...], ...]}}. Throws the JSON
    // tree's exceptions for a malformed table and std::invalid_argument for a negative weight,
    // a repeated threshold or more weights than `shapeCount` shapes.
    static BlockWeights ParseBlocks(std::string_view json, int shapeCount);

    // One point per placed cell.
    static int PutScore(const std::vector<BoardPos>& poses);
    // The cleared cells times (lines - 1), one line counting as one.
    static int MergeScore(const std::vector<BoardPos>& poses, const Lines& lines);

    std::shared_ptr<engine::TextAsset> JsonConfig;
    // How many shape templates the tray has: the table may not weigh more.
    int ShapeCount = 19;

    static void Bind(engine::TypeBuilder<Config>& type);

protected:
    void Awake() override;

private:
    BlockWeights _blocksConfig;
};

} // namespace UIScripts::Game
