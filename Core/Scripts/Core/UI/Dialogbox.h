#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Routine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace QVR::Core::UI {

// A simple OK/Cancel message dialog made from an object template under the framework host; the
// chosen option goes to a callback and the dialog goes one frame later. Escape is Cancel, and a
// TV remote always finds a button under focus.
class Dialogbox : public Engine::Component {
public:
    enum class Option : std::int32_t { NONE = 0, OK = 1, CANCEL = 2 };

    static constexpr const char* DefaultTemplate = "Dialogbox";

    Engine::Ref<Engine::Text> message;
    Engine::Ref<Engine::Text> ok;
    Engine::Ref<Engine::Text> cancel;
    Engine::Ref<Engine::Button> btnOk;
    Engine::Ref<Engine::Button> btnCancel;
    Option optionSelected = Option::NONE;

    using Callback = std::function<void(Option)>;

    // The template by resource name (none when the name gives none), the routine on the host.
    static void Show(std::string message, std::string ok, std::string cancel, Callback onOptionSelected,
                     const std::string& resourcesPrefabName);
    static void Show(std::string message, std::string ok, std::string cancel, Callback onOptionSelected,
                     Engine::Prefab prefab);
    // The dialog itself: made, waited on until an option is chosen, reported, destroyed a frame later.
    static Engine::Routine ShowAsync(std::string message, std::string ok, std::string cancel, Callback onOptionSelected,
                                     Engine::Prefab prefab);

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Subscription okClick_;
    Engine::Subscription cancelClick_;
};

std::string ToString(Dialogbox::Option option);

} // namespace QVR::Core::UI
