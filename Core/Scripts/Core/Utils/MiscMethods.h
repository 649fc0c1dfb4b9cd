#pragma once

namespace Engine {
class GameObject;
}

namespace QVR::Core::Utils {

// Focus and navigation for TV remotes.
class MiscMethods {
public:
    MiscMethods() = delete;

    // TV only: gives the focus to `object` when it is live and active, else keeps a live and active
    // current focus. Answers whether something holds the focus; off TV it changes nothing.
    static bool SelectActiveButton(Engine::GameObject* object);
};

} // namespace QVR::Core::Utils
