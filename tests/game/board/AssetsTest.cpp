/*
 * Checks the shipped assets against what the code expects of them. One test compares the drawn
 * position of each block's items with the cell offsets in its Shape(), measured in the board's
 * grid pitch. The other walks the JSON templates under assets/UI, gathers the paths they name
 * through CollectPaths and loads each one, so a missing or renamed asset fails here with its path.
 */
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/GridLayoutGroup.h"
#include "foundation/json/Json.h"
#include "game/board/Block.h"
#include "game/board/BlockArea.h"
#include "game/board/BlockItem.h"
#include "tests/game/board/BoardFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace UIScripts::Game::test {
namespace {

namespace J = KPlugin::Data::Json;

using AssetsTest = GameAssetsTest;

TEST_F(AssetsTest, ShapeItemsSitAtTheBoardPitch) {
    auto boardPrefab = engine::Resources::Load<engine::GameObject>("UI/Board");
    auto* layout = boardPrefab->GetComponentInChildren<engine::GridLayoutGroup>(true);
    ASSERT_NE(layout, nullptr);
    // Distance between the centres of neighbouring cells. It has to be equal on both axes, as the
    // item check divides x and y by the same number.
    const float pitch = layout->cellSize().x + layout->spacing().x;
    EXPECT_FLOAT_EQ(pitch, layout->cellSize().y + layout->spacing().y);

    auto trayPrefab = engine::Resources::Load<engine::GameObject>("UI/BlockArea");
    const auto& templates = trayPrefab->GetComponent<BlockArea>()->blockTemplates;
    // Stops the test on a mismatch, because fixed indexes up to 13 are read further down.
    ASSERT_EQ(templates.size(), 19u);
    for (std::size_t i = 0; i < templates.size(); ++i) {
        auto* block = templates[i]->GetComponent<Block>();
        ASSERT_NE(block, nullptr) << i;
        // A block's Index must be its place in this list.
        EXPECT_EQ(block->Index, static_cast<int>(i));
        const auto items = block->GetComponentsInChildren<BlockItem>(true);
        const auto& offsets = block->Shape();
        // Items and offsets are paired by position, so their counts must agree before the loop
        // indexes both.
        ASSERT_EQ(items.size(), offsets.size()) << i;
        auto at = [&](std::size_t k) {
            return static_cast<engine::RectTransform*>(items[k]->transform())->anchoredPosition();
        };
        for (std::size_t k = 0; k < items.size(); ++k) {
            // Measured from the first item, so the place of the whole shape does not matter. In a
            // 2 x 2 block the item at offset (1, 1) gives d = (1, -1).
            const engine::Vector2 d = (at(k) - at(0)) / pitch;
            EXPECT_FLOAT_EQ(d.x, static_cast<float>(offsets[k].Col - offsets[0].Col)) << i;
            // Rows count downwards while y grows upwards, hence the sign.
            EXPECT_FLOAT_EQ(-d.y, static_cast<float>(offsets[k].Row - offsets[0].Row)) << i;
        }
    }
    // What the tutorial relies on.
    EXPECT_EQ(templates[5]->GetComponent<Block>()->Shape(),
              (std::vector<BoardPos>{{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
    EXPECT_EQ(templates[6]->GetComponent<Block>()->Shape(),
              (std::vector<BoardPos>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(templates[13]->GetComponent<Block>()->Shape(),
              (std::vector<BoardPos>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
}

// Every {"asset": path} and nested template anywhere in a template file.
void CollectPaths(const J::JToken& node, std::vector<std::string>& assets,
                  std::vector<std::string>& audio) {
    // Plain values match neither branch and end the recursion.
    if (node.IsArray()) {
        for (int i = 0; i < node.Count(); ++i)
            CollectPaths(node[i], assets, audio);
    } else if (node.IsObject()) {
        for (const auto& member : node.AsObject()) {
            // A non-string value under these keys is not a path, so it falls through to the last
            // branch and is searched like any other node.
            if ((member.Key == "asset" || member.Key == "template") &&
                member.Value.Is(J::JType::String))
                assets.push_back(member.Value.AsString());
            else if (member.Key == "MusicList")
                for (int i = 0; i < member.Value.Count(); ++i)
                    audio.push_back(member.Value[i].AsString());
            else
                CollectPaths(member.Value, assets, audio);
        }
    }
}

TEST_F(AssetsTest, EverySpriteSoundAndTemplateNamedExists) {
    // The list starts with one sound that is checked whether or not a template names it.
    std::vector<std::string> assets, audio = {"Audio/btndown"};
    const auto root = testsupport::SourceDir() / "assets/UI";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        CollectPaths(J::JToken::Parse(text), assets, audio);
        ++files;
    }
    // Without these lower bounds, an empty folder or a walk that collects nothing would let the
    // loops below pass unnoticed.
    EXPECT_GT(files, 20);
    EXPECT_GT(assets.size(), 100u);
    for (const std::string& path : assets)
        EXPECT_NE(engine::Resources::Load(path), nullptr) << path;
    // Kept apart from the other paths because these must load as audio clips.
    for (const std::string& path : audio)
        EXPECT_NE(engine::Resources::Load<engine::AudioClip>(path), nullptr) << path;
    EXPECT_NE(engine::Resources::Load<engine::TextAsset>("Config/GameConfig"), nullptr);
}

} // namespace
} // namespace UIScripts::Game::test
