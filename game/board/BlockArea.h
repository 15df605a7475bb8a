#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "game/board/Block.h"
#include "game/board/BlockData.h"
#include "game/board/GridColor.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace UIScripts::Game {

// The tray below the board: three slots of shapes made from templates, picked up and dragged
// by the primary pointer. It reports the pick-up, the drag and the drop, and sends a shape the
// session did not take back to its slot.
class BlockArea : public engine::MonoBehaviour,
                  public engine::IPointerDownHandler,
                  public engine::IDragHandler,
                  public engine::IPointerUpHandler {
    ENGINE_TYPE(BlockArea, engine::MonoBehaviour)

public:
    static constexpr int kSlots = 3;

    // Empties the tray and fills the slots with these templates, each in a random shape colour.
    void Init(int index1, int index2, int index3);
    // Each puts a shape into an empty slot (an occupied slot is left as it is).
    void Create1(int index, GridColor color, bool dark) { Create(1, index, color, dark); }
    void Create2(int index, GridColor color, bool dark) { Create(2, index, color, dark); }
    void Create3(int index, GridColor color, bool dark) { Create(3, index, color, dark); }
    void Create(int slot, int index, GridColor color, bool dark);
    void Destroy1() { DestroySlot(1); }
    void Destroy2() { DestroySlot(2); }
    void Destroy3() { DestroySlot(3); }
    void DestroySlot(int slot);
    void DestroyAllBlock();
    // The slide-in: each shape starts 100 units to the right and moves back in 0.15 s.
    void BlockAni();
    // Slot -> its shape's data, none for an empty slot.
    std::map<int, std::optional<BlockData>> Data() const;
    void Set(const std::map<int, std::optional<BlockData>>& data);
    // Moves the shape back to its slot anchor in 0.1 s.
    void Recover(Block* block);

    Block* Block1() const { return _slots[0].Get(); }
    Block* Block2() const { return _slots[1].Get(); }
    Block* Block3() const { return _slots[2].Get(); }
    Block* GetBlock(int slot) const;
    int templateCount() const { return static_cast<int>(blockTemplates.size()); }

    // The shape and the screen point of its centre.
    engine::Event<Block*, engine::Vector2> OnDownBlock;
    engine::Event<Block*, engine::Vector2> OnDragBlock;
    engine::Event<Block*, engine::Vector2> OnUpBLock;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    static void Bind(engine::TypeBuilder<BlockArea>& type);

    // Template index k - 1 is shape k of the weight table.
    std::vector<engine::GameObject*> blockTemplates;
    engine::Handle<engine::RectTransform> m_Area1;
    engine::Handle<engine::RectTransform> m_Area2;
    engine::Handle<engine::RectTransform> m_Area3;
    std::shared_ptr<engine::AudioClip> blockBackAudio;
    std::shared_ptr<engine::AudioClip> blockClickAudio;

protected:
    void OnDisable() override;

private:
    engine::RectTransform* Anchor(int slot) const;
    void RebuildLayout();
    void ResetPointer();
    void PlaySfx(const std::shared_ptr<engine::AudioClip>& clip) const;
    static bool IsPrimary(const engine::PointerEventData& eventData);

    engine::Handle<Block> _slots[kSlots];
    engine::Vector2 _lastScreenPos;
    engine::Handle<Block> _selectBlock;
    engine::Tweener _lastTweener;
    bool _isSelect = false;
    int _pointerId = -1;
};

} // namespace UIScripts::Game
