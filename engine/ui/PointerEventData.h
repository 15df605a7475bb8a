#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

class EventSystem;
class GraphicRaycaster;

// What the raycast found under a pointer.
struct RaycastResult {
    Handle<GameObject> gameObject;
    GraphicRaycaster* module = nullptr; // valid while gameObject is
    float distance = 0.0f;
    int index = 0;        // position among this raycast's hits, topmost first
    int depth = 0;        // the graphic's place in the draw order
    int sortingLayer = 0; // layer value
    int sortingOrder = 0;
    Vector2 screenPosition;
    Vector3 worldPosition;

    bool isValid() const { return static_cast<bool>(gameObject); }
    void Clear() { *this = RaycastResult{}; }
};

// Data of a non-pointer event (select, deselect, submit). A handler may mark it used.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem = nullptr) : eventSystem_(eventSystem) {}
    virtual ~BaseEventData() = default;

    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }
    EventSystem* eventSystem() const { return eventSystem_; }
    GameObject* selectedObject() const;
    void SetSelectedObject(GameObject* go);

private:
    EventSystem* eventSystem_;
    bool used_ = false;
};

// One pointer's state, kept by the event system across frames. Objects are held by handle,
// so a destroyed object reads as none here.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    using BaseEventData::BaseEventData;

    Vector2 position;      // screen pixels, origin bottom left
    Vector2 delta;         // since the last update of this pointer
    Vector2 pressPosition; // where the current press started
    Vector2 scrollDelta;
    InputButton button = InputButton::Left;
    int pointerId = -1; // -1: the mouse; touches count from 0

    Handle<GameObject> pointerEnter;    // the hovered object that got the enter
    Handle<GameObject> pointerPress;    // the object that took the press
    Handle<GameObject> rawPointerPress; // what was hit at the press, handler or not
    Handle<GameObject> lastPress;       // the previous press, for counting clicks
    Handle<GameObject> pointerDrag;     // the object that takes the drag
    std::vector<Handle<GameObject>> hovered;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    int clickCount = 0;
    float clickTime = 0.0f; // unscaled time of the last press
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
};

} // namespace engine
