/*
 * Puts up a two-button dialog from a template and reports the choice to a callback. Show starts
 * ShowAsync on the QVRManager, which instantiates the template, fills in the texts and then polls
 * optionSelected once a frame. Awake's click listeners and Update's Escape key set that field, so
 * input and callback meet only there. The dialog is destroyed one frame after the callback has
 * run.
 */
#include "Core/Scripts/Core/UI/Dialogbox.h"

#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/EventSystem.h"
#include "Platform/Engine/UI/Text.h"

namespace QVR::Core::UI {

namespace {

Engine::Button* ButtonAt(const Engine::Transform& root, const std::string& path)
{
    Engine::Transform* found = root.Find(path);
    return found != nullptr ? found->gameObject().GetComponent<Engine::Button>() : nullptr;
}

Engine::Text* LabelIn(Engine::Button* button)
{
    return button != nullptr ? button->gameObject().GetComponentInChildren<Engine::Text>(true) : nullptr;
}

} // namespace

void Dialogbox::Show(std::string message, std::string ok, std::string cancel, Callback onOptionSelected,
                     const std::string& resourcesPrefabName)
{
    const Engine::Prefab prefab{Engine::Resources::HasTemplate(resourcesPrefabName) ? resourcesPrefabName : ""};
    Show(std::move(message), std::move(ok), std::move(cancel), std::move(onOptionSelected), prefab);
}

void Dialogbox::Show(std::string message, std::string ok, std::string cancel, Callback onOptionSelected,
                     Engine::Prefab prefab)
{
    QVRManager* host = QVRManager::Instance();
    // Without a manager there is nothing to run the coroutine on, so the call ends here and the
    // callback is not invoked.
    if (host == nullptr) {
        return;
    }
    host->StartCoroutine(
        ShowAsync(std::move(message), std::move(ok), std::move(cancel), std::move(onOptionSelected), prefab));
}

Engine::Routine Dialogbox::ShowAsync(std::string message, std::string ok, std::string cancel, Callback onOptionSelected,
                                     Engine::Prefab prefab)
{
    QVRManager* host = QVRManager::Instance();
    const std::string name = prefab.IsValid() ? prefab.name : DefaultTemplate;
    Engine::GameObject* copy = Engine::Resources::Instantiate(name, host != nullptr ? &host->transform() : nullptr);
    if (copy == nullptr) {
        co_return; // the missing template is logged by the instantiation
    }
    Dialogbox* found = copy->GetComponent<Dialogbox>();
    // A template without a Dialogbox gets one added, and the texts below are written only where a
    // label was found.
    Engine::Ref<Dialogbox> dialog(found != nullptr ? found : &copy->AddComponent<Dialogbox>());
    if (dialog->message) {
        dialog->message->SetText(message);
    }
    if (dialog->ok) {
        dialog->ok->SetText(ok);
    }
    if (dialog->cancel) {
        dialog->cancel->SetText(cancel);
    }
    // The dialog can be destroyed from elsewhere during the wait, so the Ref is tested before each
    // read; in that case the callback is skipped.
    while (dialog && dialog->optionSelected == Option::NONE) {
        co_await Engine::NextFrame{};
    }
    if (!dialog) {
        co_return;
    }
    if (onOptionSelected) {
        onOptionSelected(dialog->optionSelected);
    }
    co_await Engine::NextFrame{};
    // Tested again because the dialog may have been destroyed by the callback or during the extra
    // frame.
    if (dialog) {
        Engine::Object::Destroy(&dialog->gameObject());
    }
}

void Dialogbox::Awake()
{
    const Engine::Transform& root = transform();
    if (Engine::Transform* label = root.Find("panel/message")) {
        message.Reset(label->gameObject().GetComponent<Engine::Text>());
    }
    // A missing button gives null here and then a null label from LabelIn, so a template may lack
    // either one.
    btnOk.Reset(ButtonAt(root, "panel/ok"));
    btnCancel.Reset(ButtonAt(root, "panel/cancel"));
    ok.Reset(LabelIn(btnOk.get()));
    cancel.Reset(LabelIn(btnCancel.get()));
    if (btnOk) {
        okClick_ = btnOk->onClick.Listen([this] { optionSelected = Option::OK; });
    }
    if (btnCancel) {
        cancelClick_ = btnCancel->onClick.Listen([this] { optionSelected = Option::CANCEL; });
    }
}

void Dialogbox::Update()
{
    // Once a choice is made, Escape no longer changes it: pressed before ShowAsync has read the
    // field, it does not turn OK into CANCEL.
    if (optionSelected != Option::NONE) {
        return;
    }
    // Handled before the focus code so that Escape also works without an event system or an OK
    // button.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) {
        optionSelected = Option::CANCEL;
        return;
    }
    Engine::EventSystem* events = Engine::EventSystem::current();
    if (events == nullptr || !btnOk) {
        return;
    }
    const Engine::GameObject* focused = events->currentSelectedGameObject();
    const bool onButton = focused != nullptr && ((btnOk && focused == &btnOk->gameObject()) ||
                                                 (btnCancel && focused == &btnCancel->gameObject()));
    if (!onButton) {
        // Focus that is on neither button, or nowhere, is brought back to OK, so it cannot stay on
        // controls outside the dialog.
        events->SetSelectedGameObject(&btnOk->gameObject());
    }
}

namespace {
constexpr auto DialogboxOptionNames = Engine::NamesOf<Dialogbox::Option>(
    {{Dialogbox::Option::NONE, "NONE"}, {Dialogbox::Option::OK, "OK"}, {Dialogbox::Option::CANCEL, "CANCEL"}});
} // namespace

std::string ToString(Dialogbox::Option option) { return Engine::TextForm::Enum(DialogboxOptionNames, option); }

} // namespace QVR::Core::UI
