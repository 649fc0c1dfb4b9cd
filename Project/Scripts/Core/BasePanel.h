#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"

class Header;
class Footer;
class Transition;
class PrivacyPolicy;
class UiTutorial;
class CharacterRelease;

// Base of the overlay panels shown on top of the current screen through ScreenManager::ShowPanel
// and HidePanel. Like the screens, every panel class has one static property here, named after the
// class, filled by Initialize and never cleared.
class BasePanel : public Engine::Component {
public:
    static ::Header* Header() { return _header.get(); }
    static ::Footer* Footer() { return _footer.get(); }
    static ::Transition* Transition() { return _transition.get(); }
    static ::PrivacyPolicy* PrivacyPolicy() { return _privacyPolicy.get(); }
    static ::UiTutorial* UiTutorial() { return _uiTutorial.get(); }
    static ::CharacterRelease* CharacterRelease() { return _characterRelease.get(); }

    // Stores this panel in its class's property; an object of any other class is ignored.
    void Initialize();

    // After ShowPanel has activated the panel's object.
    virtual void OnShow() {}
    // Whenever the panel's object is deactivated, by anyone.
    virtual void OnHide() {}
    // The back key while the panel is shown, after the current screen's.
    virtual void OnBack() {}

protected:
    // Derived panels that override this call it.
    void OnDisable() override;

private:
    static inline Engine::Ref<::Header> _header;
    static inline Engine::Ref<::Footer> _footer;
    static inline Engine::Ref<::Transition> _transition;
    static inline Engine::Ref<::PrivacyPolicy> _privacyPolicy;
    static inline Engine::Ref<::UiTutorial> _uiTutorial;
    static inline Engine::Ref<::CharacterRelease> _characterRelease;
};
