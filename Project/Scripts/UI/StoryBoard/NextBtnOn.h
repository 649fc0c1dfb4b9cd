#pragma once

#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"

#include <string>

// On a comic page, called by the page's animation: the page's pop-up sound and, once the page has
// played in, the Next button back.
class NextBtnOn : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> nextBtn;
    Engine::Ref<Engine::AudioClip> pagePopUp;

    void PagePopUpSfx();
    void NextNtbOn();

protected:
    bool OnAnimationEvent(const std::string& function) override;
};
