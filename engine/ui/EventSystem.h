#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIBehaviour.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {

// Routes the pointer to UI objects and keeps the selection. The input layer (tests, for now)
// reports each pointer once per frame through ProcessPointer; the event system raycasts the
// canvases (topmost first, in the same order as drawing) and sends enter, exit, down, up,
// click and drag events.
class EventSystem : public UIBehaviour {
    ENGINE_TYPE(EventSystem, UIBehaviour)

public:
    // The most recently enabled event system, or nullptr.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    GameObject* firstSelectedGameObject() const { return firstSelected_.Get(); }
    void SetFirstSelectedGameObject(GameObject* go) { firstSelected_ = go; }
    // Sends deselect to the old selection and select to the new one. A call made while a
    // selection is being changed is refused with an error.
    void SetSelectedGameObject(GameObject* go);
    void SetSelectedGameObject(GameObject* go, BaseEventData& eventData);
    bool alreadySelecting() const { return selecting_; }

    // Pixels a press must move before it becomes a drag.
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }
    bool sendNavigationEvents() const { return sendNavigationEvents_; }
    void SetSendNavigationEvents(bool value) { sendNavigationEvents_ = value; }

    // Every hit under the pointer's position, topmost first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    // Whether the pointer (-1: the mouse, or any pointer when none was seen with that id) is
    // over a UI object.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // One pointer's state for this frame: position in screen pixels (origin bottom left) and
    // whether its button is held. A press and a release are the changes of `pressed` between
    // calls. A touch (pointerId >= 0) leaves its objects when it is released.
    void ProcessPointer(const Vector2& position, bool pressed, int pointerId = -1);
    // The stored state of a pointer, or nullptr.
    PointerEventData* GetPointerData(int pointerId) const;

    static void Bind(TypeBuilder<EventSystem>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct PointerState {
        std::unique_ptr<PointerEventData> data;
        bool pressed = false;
    };

    void ProcessPress(PointerEventData& data, GameObject* current);
    void ProcessRelease(PointerEventData& data, GameObject* current, bool isTouch);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* current, BaseEventData& data);

    Handle<GameObject> selected_;
    Handle<GameObject> firstSelected_;
    int pixelDragThreshold_ = 10;
    bool sendNavigationEvents_ = true;
    bool selecting_ = false;
    std::map<int, PointerState> pointers_;
    std::vector<RaycastResult> hits_;
};

} // namespace engine
