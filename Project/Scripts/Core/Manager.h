#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"

// Base of the game's persistent managers, one per derived class T. The first instance to wake is
// kept across scene loads for the whole process; a copy that wakes while it lives (the home scene
// loaded again) removes its own scene object. The instance is held as a live-checked handle, so it
// reads empty once its object is gone.
template <typename T>
class Manager : public Engine::Component {
public:
    // The registered instance or null; never creates one.
    static T* Instance() { return _instance.get(); }

protected:
    // Derived managers that override these call them first.
    void Awake() override
    {
        if (_instance) {
            Engine::Object::Destroy(&gameObject());
            return;
        }
        _instance.Reset(static_cast<T*>(this));
        Engine::Object::DontDestroyOnLoad(&gameObject());
    }

    void OnDestroy() override
    {
        if (_instance.get() == static_cast<T*>(this)) {
            _instance.Reset();
        }
    }

private:
    static inline Engine::Ref<T> _instance;
};
