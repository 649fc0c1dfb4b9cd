#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Transform.h"

#include <vector>

// A 3D carousel of objects on a circle around this object. It turns about its vertical axis so that
// the current object always comes to the same place; the current object shows large, its two
// neighbours small, the rest hide; every object faces the camera. Next and previous buttons (scene
// data) turn it by one object.
class CarouselController : public Engine::Component {
public:
    // Circle order.
    std::vector<Engine::Ref<Engine::Transform>> objects;
    float rotationSpeed = 5.0f; // degrees per second
    float centerObjectScale = 2.0f;
    float sideObjectScale = 1.0f;
    float duration = 1.5f; // time base of the scale easing
    float radiusVal = 0.0f;
    Engine::Ref<Engine::GameObject> camera;
    int currentIndex = 0;
    bool isMoving = false;

    void NextButtonClicked();
    void PreviousButtonClicked();
    // Turns at once, within this call, to present item `target`.
    void SetRotation(int target);
    void SetStartingScale();
    void SetObjectScales();
    void SetObjectPositions(float radius);

protected:
    void Start() override;
    void Update() override;

private:
    int Count() const { return static_cast<int>(objects.size()); }
    Engine::Quaternion YawOf(int index) const;
    void Show(int index, float scale);
    void FaceCamera(Engine::Transform& item) const;
    Engine::Routine SmoothMove(int target);
    Engine::Routine ScaleOverTime(Engine::Ref<Engine::Transform> item, float scale);
    Engine::Routine DeactivateLater(Engine::Ref<Engine::Transform> item);

    // Per item: its pending deactivation, cancelled when the item shows again.
    std::vector<Engine::RoutineHandle> _deactivations;
};
