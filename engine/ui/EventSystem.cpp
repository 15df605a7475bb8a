/*
 * Turns pointer samples into UI events and tracks the selected object. ProcessPointer drives it:
 * it refreshes the pointer's stored data, raycasts, compares the held flag with the previous call
 * and hands over to ProcessPress, ProcessRelease or ProcessDrag. These share one PointerEventData
 * per pointer id, so the targets and position recorded by a press decide what the later drag and
 * release do. Hover changes go through HandlePointerExitAndEnter, which updates the hovered list
 * as it sends the events.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Time.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/detail/UISystem.h"

#include <algorithm>

namespace engine {

namespace {

// Enabled event systems, latest last.
std::vector<Handle<EventSystem>>& Systems() {
    static std::vector<Handle<EventSystem>> systems;
    return systems;
}

constexpr float kDoubleClickTime = 0.3f;

// Returns the deepest object that is an ancestor of both, where an object counts as its own
// ancestor. Null means that one of them is missing or that they are in separate trees.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* ta = a->transform(); ta; ta = ta->parent())
        for (Transform* tb = b->transform(); tb; tb = tb->parent())
            if (ta == tb) return ta->gameObject();
    return nullptr;
}

} // namespace

GameObject* BaseEventData::selectedObject() const {
    return eventSystem_ ? eventSystem_->currentSelectedGameObject() : nullptr;
}

void BaseEventData::SetSelectedObject(GameObject* go) {
    if (eventSystem_) eventSystem_->SetSelectedGameObject(go, *this);
}

EventSystem* EventSystem::current() {
    auto& systems = Systems();
    std::erase_if(systems, [](const Handle<EventSystem>& h) { return !h; });
    return systems.empty() ? nullptr : systems.back().Get();
}

void EventSystem::OnEnable() {
    auto& systems = Systems();
    // Removing an earlier entry first keeps one entry per system and moves a re-enabled one to the
    // end, where current() looks.
    std::erase(systems, Handle<EventSystem>(this));
    systems.emplace_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Systems(), Handle<EventSystem>(this));
    // Pointers in flight end: release what they hold so nothing stays pressed.
    for (auto& [id, state] : pointers_) {
        PointerEventData& data = *state.data;
        // No click or drop is sent on this path: the gesture is cut off, not completed.
        if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
            ExecuteEvents::Execute(drag, data, ExecuteEvents::endDragHandler);
        if (GameObject* press = data.pointerPress.Get())
            ExecuteEvents::Execute(press, data, ExecuteEvents::pointerUpHandler);
        HandlePointerExitAndEnter(data, nullptr);
    }
    pointers_.clear();
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    BaseEventData data(this);
    SetSelectedGameObject(go, data);
}

void EventSystem::SetSelectedGameObject(GameObject* go, BaseEventData& eventData) {
    if (selecting_) {
        Debug::LogError("Attempting to select " + (go ? go->name() : std::string("nothing")) +
                        " while already selecting an object; select it after this one has "
                        "finished");
        return;
    }
    if (go == selected_.Get()) return;
    // Raised before the deselect event and lowered after the select event, so a handler that tries
    // to select something meanwhile is refused above. selected_ changes between the two: deselect
    // handlers still see the old selection, select handlers already see the new one.
    selecting_ = true;
    if (GameObject* old = selected_.Get())
        ExecuteEvents::Execute(old, eventData, ExecuteEvents::deselectHandler);
    selected_ = go;
    if (go) ExecuteEvents::Execute(go, eventData, ExecuteEvents::selectHandler);
    selecting_ = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData,
                             std::vector<RaycastResult>& results) {
    results.clear();
    detail::UISystem& ui = detail::UISystem::Get();
    ui.Update();
    const auto& entries = ui.entries();
    // Entries are stored in draw order, so walking from the back yields the topmost hit first, and
    // index is the hit's place in that order.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        GraphicRaycaster* raycaster = detail::UISystem::RaycasterOf(*it);
        // An entry without a raycaster is skipped entirely, so it does not block what lies behind
        // it.
        if (!raycaster) continue;
        RaycastResult hit;
        if (!detail::UISystem::HitTest(*it, eventData.position, hit)) continue;
        hit.module = raycaster;
        hit.index = static_cast<int>(results.size());
        results.push_back(hit);
    }
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (const PointerEventData* data = GetPointerData(pointerId))
        return static_cast<bool>(data->pointerEnter);
    // Reached only when no pointer with the id has been stored, for example -1 when only touches
    // were reported.
    if (pointerId == -1)
        for (const auto& [id, state] : pointers_)
            if (state.data->pointerEnter) return true;
    return false;
}

PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.data.get();
}

void EventSystem::ProcessPointer(const Vector2& position, bool pressed, int pointerId) {
    // The entry stays after a release, so lastPress and clickTime are still there when the next
    // press checks for a double click.
    auto [it, created] = pointers_.try_emplace(pointerId);
    PointerState& state = it->second;
    if (created) {
        state.data = std::make_unique<PointerEventData>(this);
        state.data->pointerId = pointerId;
        state.data->position = position;
    }
    PointerEventData& data = *state.data;
    data.Reset();
    // Must be computed before position is overwritten. A pointer seen for the first time has not
    // moved yet.
    data.delta = created ? Vector2::zero : position - data.position;
    data.position = position;
    data.button = PointerEventData::InputButton::Left;

    RaycastAll(data, hits_);
    data.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
    GameObject* current = data.pointerCurrentRaycast.gameObject.Get();

    // Held flags of false, true, true, false over four calls give a press on the second and a
    // release on the fourth.
    const bool pressedNow = pressed && !state.pressed;
    const bool releasedNow = !pressed && state.pressed;
    state.pressed = pressed;
    // Keep a handle on ourselves: a handler may destroy this event system.
    Handle<EventSystem> self(this);
    const bool isTouch = pointerId >= 0;

    if (pressedNow) ProcessPress(data, current);
    if (!self) return;
    if (releasedNow) {
        ProcessRelease(data, current, isTouch);
        return;
    }
    // The mouse hovers whether or not its button is held, a touch only while it is down. Right
    // after a press, ProcessPress has already moved the hover, so an unchanged target sends
    // nothing here.
    if (!isTouch || pressed) HandlePointerExitAndEnter(data, current);
    if (!self) return;
    if (pressed && !pressedNow) ProcessDrag(data);
}

void EventSystem::DeselectIfSelectionChanged(GameObject* current, BaseEventData& data) {
    // Compares the object that would receive the select event, not the raw hit, so pressing a
    // child of the selected object keeps the selection. Pressing empty space clears it. Nothing
    // new is selected here.
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(current);
    if (selectHandler != selected_.Get()) SetSelectedGameObject(nullptr, data);
}

void EventSystem::ProcessPress(PointerEventData& data, GameObject* current) {
    data.eligibleForClick = true;
    data.delta = Vector2::zero;
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Runs before pointer down, so an object that selects itself in its down handler is not
    // deselected again by this press.
    DeselectIfSelectionChanged(current, data);
    HandlePointerExitAndEnter(data, current);

    // The press belongs to the nearest object that takes pointer down or, failing that, the
    // nearest that takes clicks. That object later gets the up event.
    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy(current, data, ExecuteEvents::pointerDownHandler);
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);

    const float now = Time::unscaledTime();
    // Each press is timed from the one before it: presses on one object at 1.0, 1.2 and 1.4
    // seconds count 1, 2 and 3, and another at 1.8 starts again at 1.
    if (pressed && pressed == data.lastPress.Get() && now - data.clickTime < kDoubleClickTime)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;

    data.pointerPress = pressed;
    data.rawPointerPress = current;
    data.lastPress = pressed;
    // Looked up separately from the press target, so a button inside a draggable parent can take
    // the press while the parent takes the drag.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    if (GameObject* drag = data.pointerDrag.Get())
        ExecuteEvents::Execute(drag, data, ExecuteEvents::initializePotentialDrag);
}

void EventSystem::ProcessRelease(PointerEventData& data, GameObject* current, bool isTouch) {
    if (GameObject* press = data.pointerPress.Get())
        ExecuteEvents::Execute(press, data, ExecuteEvents::pointerUpHandler);
    // Looked up afresh from what is under the pointer now, so sliding off the pressed object
    // before letting go gives no click.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    GameObject* press = data.pointerPress.Get();
    if (press && press == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute(press, data, ExecuteEvents::pointerClickHandler);
    else if (data.pointerDrag && data.dragging)
        ExecuteEvents::ExecuteHierarchy(current, data, ExecuteEvents::dropHandler);

    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // Comes after the drop event, so a drop handler still finds pointerDrag and dragging set.
    if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
        ExecuteEvents::Execute(drag, data, ExecuteEvents::endDragHandler);
    data.dragging = false;
    data.pointerDrag = nullptr;

    // A lifted finger hovers nothing; the mouse goes on hovering what is under it.
    HandlePointerExitAndEnter(data, isTouch ? nullptr : current);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold_);
        // Squared lengths avoid a square root. With the default threshold of 10, a move of (6, 8)
        // gives 100 and starts the drag, while (6, 7) gives 85 and does not.
        const bool moved =
            (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold;
        // ProcessPress sets useDragThreshold before it sends initializePotentialDrag, so that
        // handler can clear it to make the drag start without any movement.
        if (data.useDragThreshold && !moved) return;
        ExecuteEvents::Execute(drag, data, ExecuteEvents::beginDragHandler);
        data.dragging = true;
        // Once a drag begins the press no longer ends in a click.
        data.eligibleForClick = false;
        // When a different object takes over the drag, the pressed one gets its up event now.
        // Clearing pointerPress keeps ProcessRelease from sending a second one.
        if (GameObject* press = data.pointerPress.Get(); press && press != drag) {
            ExecuteEvents::Execute(press, data, ExecuteEvents::pointerUpHandler);
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
    }
    // Read again because the begin handler may have destroyed the object or cleared the drag. The
    // call that begins a drag also sends its first drag event.
    if (GameObject* d = data.pointerDrag.Get(); d && data.dragging)
        ExecuteEvents::Execute(d, data, ExecuteEvents::dragHandler);
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    GameObject* oldEnter = data.pointerEnter.Get();
    if (!newEnter || !oldEnter) {
        // The loop walks a copy, so a handler that changes data.hovered does not disturb it.
        const std::vector<Handle<GameObject>> hovered = data.hovered;
        for (auto it = hovered.rbegin(); it != hovered.rend(); ++it)
            if (GameObject* h = it->Get())
                ExecuteEvents::Execute(h, data, ExecuteEvents::pointerExitHandler);
        data.hovered.clear();
        data.pointerEnter = nullptr;
        if (!newEnter) return;
        oldEnter = nullptr;
    }
    if (oldEnter == newEnter) return;
    // Only the branches below the common ancestor get events. Moving from A/B/C to A/D exits C,
    // then B, and enters D; A is still hovered and hears nothing.
    GameObject* common = CommonRoot(oldEnter, newEnter);
    if (oldEnter) {
        for (Transform* t = oldEnter->transform(); t; t = t->parent()) {
            if (common && t == common->transform()) break;
            GameObject* go = t->gameObject();
            ExecuteEvents::Execute(go, data, ExecuteEvents::pointerExitHandler);
            std::erase(data.hovered, Handle<GameObject>(go));
        }
    }
    data.pointerEnter = newEnter;
    std::vector<GameObject*> entered;
    for (Transform* t = newEnter->transform(); t; t = t->parent()) {
        if (common && t == common->transform()) break;
        entered.push_back(t->gameObject());
    }
    for (GameObject* go : entered) {
        ExecuteEvents::Execute(go, data, ExecuteEvents::pointerEnterHandler);
        data.hovered.emplace_back(go);
    }
}

void EventSystem::Bind(TypeBuilder<EventSystem>& type) {
    type.Property("pixelDragThreshold", &EventSystem::pixelDragThreshold,
                  &EventSystem::SetPixelDragThreshold)
        .Property("sendNavigationEvents", &EventSystem::sendNavigationEvents,
                  &EventSystem::SetSendNavigationEvents)
        .Property("firstSelectedGameObject", &EventSystem::firstSelectedGameObject,
                  &EventSystem::SetFirstSelectedGameObject);
}

} // namespace engine
