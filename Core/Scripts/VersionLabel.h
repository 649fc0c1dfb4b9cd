#pragma once

#include <string>

namespace Engine {
class GameObject;
}

namespace QVR {

// Where the version labels write: a plain text label on the object, else a rich-text one; with
// neither nothing is written.
class VersionLabel {
public:
    VersionLabel() = delete;
    static void Write(Engine::GameObject& owner, const std::string& text);
};

} // namespace QVR
