/*
 * Fills one reusable dialog and wires its buttons anew for each message. ShowDialogBox switches to
 * the message panel, applies the style, writes the texts, replaces the listeners and activates the
 * object last. Each widget reference is checked before use, so an unassigned one is skipped.
 */
#include "Project/Scripts/UI/DialogBox.h"

#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Text.h"

namespace Project::Scripts::UI {

namespace {

void SetCaption(const Engine::Ref<Engine::Text>& label, const std::string& text)
{
    if (Engine::Text* shown = label.get()) {
        shown->SetText(text);
    }
}

void SetButtonActive(const Engine::Ref<Engine::Button>& button, bool active)
{
    if (Engine::Button* shown = button.get()) {
        shown->gameObject().SetActive(active);
    }
}

} // namespace

void DialogBox::ShowDialogBox(const std::string& titleText, const std::string& messageText,
                              const std::string& defaultText, Action defaultAction,
                              std::optional<std::string> ctaCaption, Action cta, Action startUpAction)
{
    ShowPopUp(true);
    // The style runs before the captions are written, so any title or message text set by
    // startUpAction is overwritten.
    if (startUpAction) {
        startUpAction();
    } else {
        SetDefaultProperties();
    }
    SetCaption(title, titleText);
    SetCaption(message, messageText);

    SetButtonActive(defaultButton, true);
    SetCaption(defaultBtnText, defaultText);
    // Off by default, so the second button of an earlier message does not linger when this one has
    // none.
    SetButtonActive(ctaButton, false);

    Engine::Ref<DialogBox> self(this);
    if (Engine::Button* button = defaultButton.get()) {
        // Without clearing, a click would also run the actions of earlier messages.
        button->onClick.Clear();
        button->onClick.Subscribe([self, action = std::move(defaultAction)] {
            if (action) {
                action();
            }
            // The action may have destroyed the dialog, so the reference is looked up again before
            // closing.
            if (DialogBox* dialog = self.get()) {
                dialog->Close();
            }
        });
    }
    // Presence decides, not content: an empty caption still shows the button.
    if (ctaCaption.has_value()) {
        SetButtonActive(ctaButton, true);
        SetCaption(ctaText, *ctaCaption);
        if (Engine::Button* button = ctaButton.get()) {
            button->onClick.Clear();
            button->onClick.Subscribe([self, action = std::move(cta)] {
                if (action) {
                    action();
                }
                if (DialogBox* dialog = self.get()) {
                    dialog->Close();
                }
            });
        }
    }
    gameObject().SetActive(true);
}

void DialogBox::ShowLoadingIcon() { ShowPopUp(false); }

void DialogBox::ShowPopUp(bool show)
{
    // Panel and spinner get opposite states, so one call never leaves both showing.
    if (Engine::GameObject* panel = popUp.get()) {
        panel->SetActive(show);
    }
    if (Engine::GameObject* spinner = loadingIcon.get()) {
        spinner->SetActive(!show);
    }
}

void DialogBox::SetDefaultProperties()
{
    // Undoes a font size left behind by an earlier message's startUpAction.
    if (Engine::Text* body = message.get()) {
        body->SetFontSize(DefaultMessageFontSize);
    }
}

void DialogBox::Close() { gameObject().SetActive(false); }

} // namespace Project::Scripts::UI
