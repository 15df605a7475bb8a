/*
 * Delivers an event to components by the handler interface H they implement, using small
 * forwarding functions that call the matching method. Execute sends to the components of one
 * object, GetEventHandler climbs the parents to the first object able to take H, and
 * ExecuteHierarchy joins the two. The class keeps no state. Event data travels by reference, so a
 * handler's changes to it are seen by later handlers and by the sender.
 */
#pragma once

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"

#include <stdexcept>
#include <vector>

namespace engine {

// Sends an event to the handlers of one object, or of the nearest object up the tree that has
// one. Only enabled components on active objects receive events; each handler call is guarded,
// so an exception is logged and the next handler still runs.
class ExecuteEvents {
public:
    // H is deduced from the function passed to Execute or ExecuteHierarchy. CanHandleEvent and
    // GetEventHandler take no such function, so their callers must name the interface.
    template <class H>
    using EventFunction = void (*)(H* handler, BaseEventData& eventData);

    template <class H>
    static bool Execute(GameObject* target, BaseEventData& eventData, EventFunction<H> function);
    // Returns the object that handled it, or nullptr.
    template <class H>
    static GameObject* ExecuteHierarchy(GameObject* root, BaseEventData& eventData,
                                        EventFunction<H> function);
    template <class H>
    static bool CanHandleEvent(const GameObject* go);
    // The object or its nearest ancestor that can handle the event.
    template <class H>
    static GameObject* GetEventHandler(GameObject* root);

    static void pointerEnterHandler(IPointerEnterHandler* h, BaseEventData& d) {
        h->OnPointerEnter(Pointer(d));
    }
    static void pointerExitHandler(IPointerExitHandler* h, BaseEventData& d) {
        h->OnPointerExit(Pointer(d));
    }
    static void pointerDownHandler(IPointerDownHandler* h, BaseEventData& d) {
        h->OnPointerDown(Pointer(d));
    }
    static void pointerUpHandler(IPointerUpHandler* h, BaseEventData& d) {
        h->OnPointerUp(Pointer(d));
    }
    static void pointerClickHandler(IPointerClickHandler* h, BaseEventData& d) {
        h->OnPointerClick(Pointer(d));
    }
    static void initializePotentialDrag(IInitializePotentialDragHandler* h, BaseEventData& d) {
        h->OnInitializePotentialDrag(Pointer(d));
    }
    static void beginDragHandler(IBeginDragHandler* h, BaseEventData& d) {
        h->OnBeginDrag(Pointer(d));
    }
    static void dragHandler(IDragHandler* h, BaseEventData& d) { h->OnDrag(Pointer(d)); }
    static void endDragHandler(IEndDragHandler* h, BaseEventData& d) { h->OnEndDrag(Pointer(d)); }
    static void dropHandler(IDropHandler* h, BaseEventData& d) { h->OnDrop(Pointer(d)); }
    static void scrollHandler(IScrollHandler* h, BaseEventData& d) { h->OnScroll(Pointer(d)); }
    // Selection and submit events take the base data, so they can be sent without a pointer.
    static void selectHandler(ISelectHandler* h, BaseEventData& d) { h->OnSelect(d); }
    static void deselectHandler(IDeselectHandler* h, BaseEventData& d) { h->OnDeselect(d); }
    static void submitHandler(ISubmitHandler* h, BaseEventData& d) { h->OnSubmit(d); }

private:
    static PointerEventData& Pointer(BaseEventData& data) {
        auto* pointer = dynamic_cast<PointerEventData*>(&data);
        // Execute calls the forwarders inside its try block, so there this is logged and the
        // handler method is not run.
        if (!pointer) throw std::invalid_argument("a pointer event was sent without pointer data");
        return *pointer;
    }
    static bool ShouldSend(Component* c) {
        auto* b = dynamic_cast<Behaviour*>(c);
        // A component that is not a Behaviour has no enabled flag to check, so only the active
        // state of its object counts.
        return b ? b->isActiveAndEnabled() : c->gameObject()->activeInHierarchy();
    }
};

template <class H>
bool ExecuteEvents::Execute(GameObject* target, BaseEventData& eventData,
                            EventFunction<H> function) {
    if (!target || !target->IsAlive()) return false;
    // Handles first: a handler may destroy the others or the object.
    std::vector<Handle<Component>> handlers;
    for (int i = 0; i < target->componentCount(); ++i) {
        Component* c = target->GetComponentAtIndex(i);
        // Eligibility is decided here, before the first call. A component that an earlier handler
        // disables still gets this event; one that is destroyed is skipped below, when its handle
        // yields null.
        if (c && c->IsAlive() && dynamic_cast<H*>(c) && ShouldSend(c)) handlers.emplace_back(c);
    }
    for (const Handle<Component>& h : handlers) {
        Component* c = h.Get();
        if (!c) continue;
        try {
            // Component and H are unrelated types, so reaching the interface takes a runtime cast.
            function(dynamic_cast<H*>(c), eventData);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
    // True means a handler was found, even if it threw or was destroyed before its turn.
    return !handlers.empty();
}

template <class H>
bool ExecuteEvents::CanHandleEvent(const GameObject* go) {
    if (!go || !go->IsAlive()) return false;
    for (int i = 0; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAtIndex(i);
        // The same test as in Execute, so both agree on which components can take an event.
        if (c && c->IsAlive() && dynamic_cast<H*>(c) && ShouldSend(c)) return true;
    }
    return false;
}

template <class H>
GameObject* ExecuteEvents::GetEventHandler(GameObject* root) {
    // A missing or dead root skips the loop and gives nullptr.
    for (Transform* t = root && root->IsAlive() ? root->transform() : nullptr; t; t = t->parent())
        if (CanHandleEvent<H>(t->gameObject())) return t->gameObject();
    return nullptr;
}

template <class H>
GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* root, BaseEventData& eventData,
                                            EventFunction<H> function) {
    // Only the nearest capable object gets the event; it does not carry on to that object's
    // parents.
    GameObject* handler = GetEventHandler<H>(root);
    if (handler) Execute<H>(handler, eventData, function);
    return handler;
}

} // namespace engine
