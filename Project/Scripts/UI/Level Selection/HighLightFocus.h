#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"

class UiTutorial;

// Puts the menu tutorial's map marker over the footer's map tab (scene-bound).
class HighLightFocus : public Engine::Component {
public:
    Engine::Ref<::UiTutorial> uiTutorial;

    void FocusHighLight();
};
