/*
 * Files each panel under its own class, so other code reaches it through a static property, and
 * turns every deactivation of the object into OnHide.
 */
#include "Project/Scripts/Core/BasePanel.h"

#include "Project/Scripts/UI/StoryBoard/CharacterRelease.h"
#include "Project/Scripts/UI/Footer.h"
#include "Project/Scripts/UI/Header.h"
#include "Project/Scripts/UI/PrivacyPolicy.h"
#include "Project/Scripts/UI/StoryBoard/Transition.h"
#include "Project/Scripts/UI/UiTutorial.h"

namespace {

// Fills the slot only when the panel's runtime type fits; the result tells Initialize whether to
// go on.
template <typename T>
bool Register(BasePanel* panel, Engine::Ref<T>& slot)
{
    if (T* typed = dynamic_cast<T*>(panel)) {
        slot.Reset(typed);
        return true;
    }
    return false;
}

} // namespace

void BasePanel::Initialize()
{
    Register(this, _header) || Register(this, _footer) || Register(this, _transition) ||
        Register(this, _privacyPolicy) || Register(this, _uiTutorial) || Register(this, _characterRelease);
}

void BasePanel::OnDisable() { OnHide(); }
