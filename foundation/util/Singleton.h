#pragma once

#include "engine/core/Handle.h"
#include "engine/core/MonoBehaviour.h"

#include <stdexcept>
#include <string>
#include <type_traits>

// The component base of the game's managers: each T records its latest created instance, and
// everyone reaches it through Singleton<T>::Ins(). A second instance simply takes the record
// over; nothing is destroyed or reported.
//
//     class GameController : public Singleton<GameController> {
//         ENGINE_TYPE(GameController, Singleton<GameController>)
//     protected:
//         void Awake() override { Singleton::Awake(); /* own set-up */ }
//     };
template <class T>
class Singleton : public engine::MonoBehaviour {
    ENGINE_TYPE_NAMED(Singleton, engine::MonoBehaviour, RegisteredName())

public:
    // The recorded instance or nullptr; never creates one, so callers that may run before the
    // owner exists must test for none.
    static T* Ins() { return _instance().Get(); }

protected:
    Singleton() = default;

    // Overrides call this first, so that Ins() already names the new instance when their own
    // set-up runs.
    void Awake() override {
        T* self = dynamic_cast<T*>(this);
        if (!self) {
            throw std::logic_error(std::string("Singleton<") + T::StaticTypeName() +
                                   "> on a component of type " + GetType().name() +
                                   ", which is not a " + T::StaticTypeName());
        }
        _instance() = self;
    }

    // A newer instance may hold the record by now; it keeps it.
    void OnDestroy() override {
        if (_instance().Get() == this) _instance() = nullptr;
    }

private:
    static const char* RegisteredName() {
        static_assert(std::is_same_v<typename T::ThisType, T>,
                      "T must declare itself with ENGINE_TYPE(T, Singleton<T>)");
        static const std::string name = std::string("Singleton<") + T::StaticTypeName() + ">";
        return name.c_str();
    }

    // A handle, so the record reads as none once the instance is gone; made on first use,
    // where T is complete.
    static engine::Handle<T>& _instance() {
        static engine::Handle<T> record;
        return record;
    }
};
