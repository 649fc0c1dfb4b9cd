#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Project::Scripts::UI {

// The game's one modal dialog under the UI canvas: a title, a rich-text message, an always-present
// button and an optional call-to-action, or a spinner in place of the message panel. A second
// message replaces the first, texts and listeners alike.
class DialogBox : public Engine::Component {
public:
    using Action = std::function<void()>;

    static constexpr float DefaultMessageFontSize = 65.0f;

    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Text> message;
    Engine::Ref<Engine::Button> defaultButton;
    Engine::Ref<Engine::Text> defaultBtnText;
    Engine::Ref<Engine::Button> ctaButton;
    Engine::Ref<Engine::Text> ctaText;
    // The message panel.
    Engine::Ref<Engine::GameObject> popUp;
    // Shown instead of the message panel.
    Engine::Ref<Engine::GameObject> loadingIcon;

    // Fills and opens the dialog. A `startUpAction` restyles it in place of the default style; a
    // null `ctaText` leaves the call-to-action off (an empty one shows it with no caption). Either
    // button runs its action, if any, then closes the dialog.
    void ShowDialogBox(const std::string& titleText, const std::string& messageText, const std::string& defaultText,
                       Action defaultAction, std::optional<std::string> ctaCaption, Action cta, Action startUpAction);
    // The spinner in place of the message panel; the dialog object itself keeps its state.
    void ShowLoadingIcon();
    void ShowPopUp(bool show);
    void SetDefaultProperties();
    void Close();
};

} // namespace Project::Scripts::UI
