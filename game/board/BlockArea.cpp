/*
 * Runs the tray from filling its slots to dropping a shape. Create clones a template onto a slot's
 * anchor, and _slots holds a handle to each clone. A press selects the shape under the pointer,
 * drags move it, and the release raises OnUpBLock before deciding whether the shape goes back.
 * Listeners may destroy shapes or reset the tray while an event is raised, so the selection is
 * kept as a handle and read again after the pick-up and drop events. Slots are numbered from 1,
 * while _slots is indexed from 0.
 */
#include "game/board/BlockArea.h"

#include "engine/device/CultureInfo.h"
#include "engine/device/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerEventData.h"
#include "game/board/ScreenSpace.h"
#include "game/screens/AudioManager.h"

#include <stdexcept>

namespace UIScripts::Game {

namespace {

constexpr float kTrayScale = 0.5f;
constexpr float kPickScaleSeconds = 0.1f;
// This is a target local y, not a distance added to the present one.
constexpr float kPickHeight = 300.0f;
constexpr float kRecoverSeconds = 0.1f;
constexpr float kSlideOffset = 100.0f;
constexpr float kSlideSeconds = 0.15f;

// Guards the slot - 1 indexing: only 1 to kSlots pass.
void CheckSlot(int slot) {
    if (slot < 1 || slot > BlockArea::kSlots)
        throw std::out_of_range("BlockArea: no slot " + engine::NumberText::FormatInt(slot));
}

} // namespace

engine::RectTransform* BlockArea::Anchor(int slot) const {
    switch (slot) {
    case 1:
        return m_Area1.Get();
    case 2:
        return m_Area2.Get();
    case 3:
        return m_Area3.Get();
    default:
        return nullptr;
    }
}

Block* BlockArea::GetBlock(int slot) const {
    CheckSlot(slot);
    return _slots[slot - 1].Get();
}

// Create copies anchor positions, so Init and Set call this first to have the anchors laid out.
void BlockArea::RebuildLayout() {
    if (auto* rt = dynamic_cast<engine::RectTransform*>(transform()))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}

// The id -1 also passes IsPrimary, so _isSelect, not the id, tells whether a press is being held.
void BlockArea::ResetPointer() {
    _isSelect = false;
    _selectBlock = nullptr;
    _pointerId = -1;
}

void BlockArea::OnDisable() {
    // Without this, a press cut short by disabling could leave _isSelect true, and OnPointerDown
    // would then ignore each new press.
    ResetPointer();
}

void BlockArea::PlaySfx(const std::shared_ptr<engine::AudioClip>& clip) const {
    AudioManager* audio = AudioManager::Ins();
    if (audio && audio->SfxPlayer) audio->SfxPlayer->Play(clip);
}

void BlockArea::Create(int slot, int index, GridColor color, bool dark) {
    CheckSlot(slot);
    // This comes before the index check, so an occupied slot returns quietly even for a bad index.
    if (_slots[slot - 1]) return;
    if (index < 0 || index >= templateCount() || !blockTemplates[static_cast<std::size_t>(index)])
        throw std::out_of_range("BlockArea: no shape template " +
                                engine::NumberText::FormatInt(index));
    // The anchor is checked before anything is instantiated, so a missing one leaves no stray copy
    // behind.
    engine::RectTransform* anchor = Anchor(slot);
    if (!anchor) throw std::logic_error("BlockArea: slot anchor missing");
    engine::GameObject* copy =
        Instantiate(blockTemplates[static_cast<std::size_t>(index)], transform());
    auto* block = copy->GetComponent<Block>();
    if (!block) {
        DestroyImmediate(copy);
        throw std::logic_error("BlockArea: shape template without a Block");
    }
    auto* element = copy->GetComponent<engine::LayoutElement>();
    if (!element) element = copy->AddComponent<engine::LayoutElement>();
    // The copy is a child of the tray itself, so a layout group there would otherwise move it off
    // its anchor.
    element->SetIgnoreLayout(true);
    copy->transform()->SetPosition(anchor->position());
    copy->transform()->SetLocalScale(engine::Vector3(kTrayScale, kTrayScale, kTrayScale));
    block->Index = index;
    block->SetColor(color);
    block->SetDark(dark);
    _slots[slot - 1] = block;
}

void BlockArea::DestroySlot(int slot) {
    CheckSlot(slot);
    // The handle is empty if the shape was already destroyed elsewhere; the slot is cleared in
    // either case.
    if (Block* block = _slots[slot - 1].Get()) DestroyImmediate(block->gameObject());
    _slots[slot - 1] = nullptr;
}

void BlockArea::DestroyAllBlock() {
    for (int slot = 1; slot <= kSlots; ++slot)
        DestroySlot(slot);
}

void BlockArea::Init(int index1, int index2, int index3) {
    ResetPointer();
    DestroyAllBlock();
    RebuildLayout();
    const int indices[kSlots] = {index1, index2, index3};
    for (int slot = 1; slot <= kSlots; ++slot)
        Create(slot, indices[slot - 1],
               static_cast<GridColor>(engine::Random::Range(1, kShapeColorCount + 1)), false);
}

std::map<int, std::optional<BlockData>> BlockArea::Data() const {
    std::map<int, std::optional<BlockData>> data;
    // Each slot gets a key, even an empty one, so the map can be handed back to Set as it is.
    for (int slot = 1; slot <= kSlots; ++slot) {
        const Block* block = _slots[slot - 1].Get();
        data[slot] = block ? std::optional<BlockData>(block->Data()) : std::nullopt;
    }
    return data;
}

void BlockArea::Set(const std::map<int, std::optional<BlockData>>& data) {
    ResetPointer();
    RebuildLayout();
    DestroyAllBlock();
    // Slots that are absent from the map or hold no value stay empty after the clearing above.
    for (const auto& [slot, entry] : data)
        if (entry) Create(slot, entry->Index, entry->Color, entry->IsDark);
}

void BlockArea::BlockAni() {
    for (const auto& slot : _slots) {
        Block* block = slot.Get();
        if (!block) continue;
        engine::Transform* t = block->transform();
        // The present position becomes the end of the slide, so shapes should be at rest when this
        // runs. A shape at x = -200 jumps to -100 and slides back to -200.
        const engine::Vector3 home = t->localPosition();
        t->SetLocalPosition(home + engine::Vector3(kSlideOffset, 0, 0));
        engine::DoLocalMove(t, home, kSlideSeconds);
    }
}

void BlockArea::Recover(Block* block) {
    if (!block) return;
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (_slots[slot - 1].Get() != block) continue;
        // The anchor's local position is a valid target only while anchor and shape share a
        // parent; shapes are children of the tray.
        if (engine::RectTransform* anchor = Anchor(slot))
            engine::DoLocalMove(block->transform(), anchor->localPosition(), kRecoverSeconds);
    }
}

bool BlockArea::IsPrimary(const engine::PointerEventData& eventData) {
    return eventData.pointerId <= 0;
}

void BlockArea::OnPointerDown(engine::PointerEventData& eventData) {
    if (_isSelect || !IsPrimary(eventData)) return;
    // The press is held even if it hits no shape, so other pointers are ignored until this one is
    // released.
    _isSelect = true;
    _pointerId = eventData.pointerId;
    const engine::Vector2 point = eventData.position;
    _selectBlock = nullptr;
    for (int slot = 1; slot <= kSlots; ++slot) {
        engine::RectTransform* anchor = Anchor(slot);
        if (!anchor) continue;
        const engine::Vector2 size = anchor->rect().size();
        // Adding half the size moves the origin from the centre to a corner. For a 200 by 200
        // anchor, (-100, 40) becomes (0, 140) and is inside, while (100, 40) becomes (200, 140)
        // and is outside.
        const engine::Vector2 local = ScreenToLocal(anchor, point) + size / 2.0f;
        if (local.x >= 0 && local.x < size.x && local.y >= 0 && local.y < size.y)
            _selectBlock = _slots[slot - 1];
    }
    Block* block = _selectBlock.Get();
    if (!block || block->Dark()) return;
    OnDownBlock.Raise(block, ScreenPointOf(block->transform()));
    // A listener may have destroyed the shape or reset the pointer, in which case block must not
    // be used any more.
    if (!_selectBlock) return;
    _lastScreenPos = point;
    _lastTweener = engine::DoScale(block->transform(), 1.0f, kPickScaleSeconds);
    engine::DoLocalMoveY(block->transform(), kPickHeight, kPickScaleSeconds);
    PlaySfx(blockClickAudio);
}

void BlockArea::OnDrag(engine::PointerEventData& eventData) {
    if (!_isSelect || eventData.pointerId != _pointerId) return;
    const engine::Vector2 point = eventData.position;
    Block* block = _selectBlock.Get();
    if (block && !block->Dark()) {
        // Both points are converted to the tray's local space first, so the shape moves by local
        // units, not raw pixels.
        const engine::Vector2 delta =
            ScreenToLocal(transform(), point) - ScreenToLocal(transform(), _lastScreenPos);
        if (engine::RectTransform* rt = block->Rt())
            rt->SetAnchoredPosition(rt->anchoredPosition() + delta);
        OnDragBlock.Raise(block, ScreenPointOf(block->transform()));
    }
    _lastScreenPos = point;
}

void BlockArea::OnPointerUp(engine::PointerEventData& eventData) {
    if (!_isSelect || eventData.pointerId != _pointerId) return;
    // Cleared before the event, so the press is already over when listeners run.
    _isSelect = false;
    Block* block = _selectBlock.Get();
    if (!block) {
        _selectBlock = nullptr;
        return;
    }
    OnUpBLock.Raise(block, ScreenPointOf(block->transform()));
    // The handle is read again because a listener that takes the shape may destroy it; only a
    // surviving, undarkened shape returns to its slot.
    block = _selectBlock.Get();
    if (block && block->IsAlive() && !block->Dark()) {
        // After a quick release the growing tween may still be running and would work against the
        // shrinking one.
        _lastTweener.Kill();
        block->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        engine::DoScale(block->transform(), kTrayScale, kPickScaleSeconds);
        Recover(block);
        PlaySfx(blockBackAudio);
    }
    _selectBlock = nullptr;
}

void BlockArea::Bind(engine::TypeBuilder<BlockArea>& type) {
    type.Field("blockTemplates", &BlockArea::blockTemplates)
        .Field("m_Area1", &BlockArea::m_Area1)
        .Field("m_Area2", &BlockArea::m_Area2)
        .Field("m_Area3", &BlockArea::m_Area3)
        .Field("blockBackAudio", &BlockArea::blockBackAudio)
        .Field("blockClickAudio", &BlockArea::blockClickAudio)
        .Method("BlockAni", &BlockArea::BlockAni)
        .Method("DestroyAllBlock", &BlockArea::DestroyAllBlock);
}

} // namespace UIScripts::Game
