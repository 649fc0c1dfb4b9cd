#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"

// The camera turns of the witch chase and under bridges, bound to the triggers of those track
// pieces. The chase shows the black witch and her portal behind the runner; both ride the floating
// origin with the runner until the chase ends.
class RotateFollowTarget : public Engine::Component {
public:
    // Witch chase start: the camera turns to look backwards.
    void RotateBackward();
    // Witch chase end: the witch and the portal go and the camera turns forwards again.
    void RotateForward();
    void RotateUnderBridge();
    void ResetRotateUnderBridge();

    // Keeps `chaser` at its distance behind the runner across origin resets for as long as it is
    // shown; once hidden it lets go by itself.
    static void FollowOrigin(Engine::GameObject& chaser);
};
