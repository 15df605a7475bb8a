/*
 * Keeps a shape's offsets, colour and greyed state, and paints the last two onto the cell images.
 * Painting and ScreenPoses both go through Items, a cache that is filled on first use and rebuilt
 * when a handle in it has died. Offsets arriving through the bound _list property pass through
 * SetOffsetsValue into SetShape, so they meet the same checks as offsets set from code.
 */
#include "game/board/Block.h"

#include "engine/ui/Image.h"
#include "game/board/BlockItem.h"
#include "game/board/ColorController.h"
#include "game/board/ScreenSpace.h"

#include <stdexcept>

namespace UIScripts::Game {

void Block::SetShape(std::vector<BoardPos> offsets) {
    // All offsets are checked before the move, so a throw leaves the old shape in place.
    for (const BoardPos& p : offsets)
        if (p.Row < 0 || p.Col < 0)
            throw std::invalid_argument("Block: shape offsets must be 0 or more");
    _list = std::move(offsets);
}

std::vector<std::vector<int>> Block::OffsetsValue() const {
    std::vector<std::vector<int>> pairs;
    for (const BoardPos& p : _list)
        pairs.push_back({p.Row, p.Col});
    return pairs;
}

void Block::SetOffsetsValue(std::vector<std::vector<int>> pairs) {
    std::vector<BoardPos> offsets;
    for (const auto& pair : pairs) {
        if (pair.size() != 2) throw std::invalid_argument("Block: an offset is a [row, col] pair");
        offsets.push_back(BoardPos{pair[0], pair[1]});
    }
    SetShape(std::move(offsets));
}

const std::vector<engine::Handle<engine::Image>>& Block::Items() const {
    // A single dead handle discards the whole cache. A block without cells has an empty cache and
    // searches again on each call.
    bool stale = _items.empty();
    for (const auto& item : _items)
        stale = stale || !item;
    if (stale) {
        _items.clear();
        for (BlockItem* item : GetComponentsInChildren<BlockItem>(true))
            _items.emplace_back(item->GetComponent<engine::Image>());
    }
    return _items;
}

void Block::SetColor(GridColor color) {
    _color = color;
    ColorController* colors = ColorController::Instance();
    if (!colors)
        throw std::logic_error("Block: a colour is written before any ColorController exists");
    const auto& sprite = (*colors)[color];
    for (const auto& img : Items())
        if (img) img->SetSprite(sprite);
}

void Block::SetDark(bool dark) {
    _isDark = dark;
    const engine::Color tint = dark ? engine::Color(0.5f, 0.5f, 0.5f, 1.0f) : engine::Color::white;
    for (const auto& img : Items())
        if (img) img->SetColor(tint);
}

std::vector<engine::Vector2> Block::ScreenPoses() const {
    std::vector<engine::Vector2> points;
    // Cells without a live image are left out, so the result can be shorter than Shape().
    for (const auto& img : Items())
        if (img) points.push_back(ScreenPointOf(img->transform()));
    return points;
}

engine::RectTransform* Block::Rt() const {
    // Yields nullptr when the transform is not a RectTransform, so callers must test it.
    return dynamic_cast<engine::RectTransform*>(transform());
}

void Block::Bind(engine::TypeBuilder<Block>& type) {
    type.Property("_list", &Block::OffsetsValue, &Block::SetOffsetsValue)
        .Field("Index", &Block::Index);
}

} // namespace UIScripts::Game
