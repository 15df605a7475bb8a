#pragma once

#include "engine/core/Handle.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/board/BlockData.h"
#include "game/board/BoardPos.h"
#include "game/board/GridColor.h"

#include <cstdint>
#include <vector>

namespace UIScripts::Game {

// A tray shape: its cell offsets (rows grow downward), colour, greyed state and template
// index. Its cells are the children marked BlockItem, in the order of the offsets.
class Block : public engine::MonoBehaviour {
    ENGINE_TYPE(Block, engine::MonoBehaviour)

public:
    const std::vector<BoardPos>& Shape() const { return _list; }
    // Offsets must be pairs of numbers 0 or more; others throw std::invalid_argument.
    void SetShape(std::vector<BoardPos> offsets);

    GridColor Color() const { return _color; }
    // Every cell shows the colour's sprite.
    void SetColor(GridColor color);
    bool Dark() const { return _isDark; }
    // Greyed cells are tinted (0.5, 0.5, 0.5).
    void SetDark(bool dark);

    // The cells' screen points, in child order.
    std::vector<engine::Vector2> ScreenPoses() const;
    BlockData Data() const { return BlockData{_color, _isDark, Index}; }
    engine::RectTransform* Rt() const;

    std::int32_t Index = 0;

    static void Bind(engine::TypeBuilder<Block>& type);

private:
    // The cells' images in child order, found once: greying runs after every drop.
    const std::vector<engine::Handle<engine::Image>>& Items() const;
    std::vector<std::vector<int>> OffsetsValue() const;
    void SetOffsetsValue(std::vector<std::vector<int>> pairs);

    std::vector<BoardPos> _list;
    GridColor _color = GridColor::Empty;
    bool _isDark = false;
    mutable std::vector<engine::Handle<engine::Image>> _items;
};

} // namespace UIScripts::Game
