/*
 * Turns a ring of items to bring the chosen one to the centre place; that item and its two
 * neighbours are shown and scaled, and the rest are hidden after a short wait. Startup turns to
 * the saved index within one call, while the buttons start a coroutine that turns over many
 * frames. Both set the current index and then refresh visibility and scale from it. A moving flag
 * drops clicks during a turn, and a pending-hide handle per item lets a returning item cancel its
 * own hiding.
 */
#include "Project/Scripts/UI/CarouselController.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/Time.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float DoneDegrees = 0.1f;
constexpr float ScaleSeconds = 0.5f;
constexpr float DeactivateSeconds = 0.5f;
constexpr float FacingDistance = 0.00001f;
// An immediate turn takes at most this many steps; a frame time too small for them jumps.
constexpr float MaxTurnSteps = 10000.0f;

} // namespace

void CarouselController::Start()
{
    _deactivations.assign(objects.size(), {});
    if (objects.empty()) {
        Engine::Debug::LogWarning("CarouselController " + gameObject().name() + ": no objects to show");
        return;
    }
    // Nothing in the game writes "CarIndex": a value from elsewhere outside the circle starts at 0.
    const int saved = Engine::PlayerPrefs::GetInt("CarIndex", 0);
    currentIndex = saved >= 0 && saved < Count() ? saved : 0;
    SetRotation(currentIndex);
    SetStartingScale();
    SetObjectScales();
    SetObjectPositions(radiusVal);
}

void CarouselController::Update()
{
    for (const Engine::Ref<Engine::Transform>& item : objects) {
        if (Engine::Transform* live = item.get()) {
            FaceCamera(*live);
        }
    }
}

void CarouselController::NextButtonClicked()
{
    if (isMoving || objects.empty()) {
        return;
    }
    StartCoroutine(SmoothMove((currentIndex + 1) % Count()));
}

void CarouselController::PreviousButtonClicked()
{
    if (isMoving || objects.empty()) {
        return;
    }
    // Adding Count() keeps the left side of % from going negative: with 5 items, index 0 gives (0
    // - 1 + 5) % 5 = 4.
    StartCoroutine(SmoothMove((currentIndex - 1 + Count()) % Count()));
}

Engine::Quaternion CarouselController::YawOf(int index) const
{
    return Engine::Quaternion::Euler(0.0f, 360.0f / static_cast<float>(Count()) * static_cast<float>(index), 0.0f);
}

void CarouselController::SetRotation(int target)
{
    if (objects.empty()) {
        return;
    }
    isMoving = true;
    const Engine::Quaternion goal = YawOf(target);
    Engine::Transform& own = transform();
    // The frame time does not change inside this call, so one step serves the whole loop. At 90
    // degrees per second and a 0.02 s frame it is 1.8 degrees, and a quarter turn takes 50 steps.
    // A zero step would keep the loop from ending, hence the jump.
    const float step = rotationSpeed * Engine::Time::deltaTime();
    if (step <= 0.0f || Engine::Quaternion::Angle(own.rotation(), goal) / step > MaxTurnSteps) {
        own.SetRotation(goal);
    }
    while (Engine::Quaternion::Angle(own.rotation(), goal) > DoneDegrees) {
        own.SetRotation(Engine::Quaternion::RotateTowards(own.rotation(), goal, step));
    }
    currentIndex = target;
    SetObjectScales();
    isMoving = false;
}

void CarouselController::SetStartingScale()
{
    for (const Engine::Ref<Engine::Transform>& item : objects) {
        if (Engine::Transform* live = item.get()) {
            live->SetLocalScale(Engine::Vector3::one() * (sideObjectScale - 1.0f));
        }
    }
}

// Neighbours wrap round the ring: with 5 items and index 0, items 4 and 1 are the sides, while 2
// and 3 are due to be hidden. With a single item the centre test matches first, so it gets the
// centre scale.
void CarouselController::SetObjectScales()
{
    const int n = Count();
    _deactivations.resize(objects.size());
    for (int i = 0; i < n; ++i) {
        if (i == currentIndex) {
            Show(i, centerObjectScale);
        } else if (i == (currentIndex - 1 + n) % n || i == (currentIndex + 1) % n) {
            Show(i, sideObjectScale);
        } else if (objects[static_cast<std::size_t>(i)]) {
            // The old wait is stopped before its handle is overwritten; otherwise Show could no
            // longer cancel it.
            StopCoroutine(_deactivations[static_cast<std::size_t>(i)]);
            _deactivations[static_cast<std::size_t>(i)] =
                StartCoroutine(DeactivateLater(objects[static_cast<std::size_t>(i)]));
        }
    }
}

void CarouselController::Show(int index, float scale)
{
    const std::size_t i = static_cast<std::size_t>(index);
    Engine::Transform* item = objects[i].get();
    if (item == nullptr) {
        return;
    }
    // An item hidden a moment ago and wanted again must not go when its old deactivation comes due.
    StopCoroutine(_deactivations[i]);
    _deactivations[i] = {};
    item->gameObject().SetActive(true);
    FaceCamera(*item);
    StartCoroutine(ScaleOverTime(objects[i], scale));
}

void CarouselController::SetObjectPositions(float radius)
{
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        Engine::Transform* item = objects[static_cast<std::size_t>(i)].get();
        if (item == nullptr) {
            continue;
        }
        // Item i's angle plus YawOf(i) is the same for each i, which is why turning to an index
        // brings that item to one fixed place. With 4 items, item 1 sits at 180 and YawOf(1) is
        // 90, giving 270; item 3 sits at 0 and YawOf(3) is 270.
        const float degrees = 360.0f / static_cast<float>(n) * static_cast<float>(n - 1 - i);
        const Engine::Quaternion yaw = Engine::Quaternion::Euler(0.0f, degrees, 0.0f);
        item->SetLocalRotation(yaw);
        item->SetLocalPosition(yaw * Engine::Vector3{0.0f, 0.0f, radius});
    }
}

void CarouselController::FaceCamera(Engine::Transform& item) const
{
    const Engine::GameObject* eye = camera.get();
    if (eye == nullptr) {
        return;
    }
    const Engine::Vector3 toCamera = eye->transform().position() - item.position();
    const Engine::Vector3 forward =
        toCamera.magnitude() < FacingDistance ? Engine::Vector3::zero() : toCamera.normalized();
    item.SetRotation(Engine::Quaternion::LookRotation(forward));
}

Engine::Routine CarouselController::SmoothMove(int target)
{
    isMoving = true;
    const Engine::Quaternion goal = YawOf(target);
    // The index changes before the turn starts, so scaling and hiding run alongside it.
    currentIndex = target;
    SetObjectScales();
    Engine::Transform& own = transform();
    // The turn may stop up to DoneDegrees short. The error does not build up, because each goal is
    // computed from the index and not from the current rotation.
    while (Engine::Quaternion::Angle(own.rotation(), goal) > DoneDegrees) {
        own.SetRotation(
            Engine::Quaternion::RotateTowards(own.rotation(), goal, rotationSpeed * Engine::Time::deltaTime()));
        co_await Engine::NextFrame{};
    }
    isMoving = false;
}

Engine::Routine CarouselController::ScaleOverTime(Engine::Ref<Engine::Transform> item, float scale)
{
    const Engine::Vector3 target = Engine::Vector3::one() * scale;
    float elapsed = 0.0f;
    while (elapsed < ScaleSeconds) {
        Engine::Transform* live = item.get();
        if (live == nullptr) {
            co_return;
        }
        // Each frame eases from where the scale stands; a zero time base goes straight there.
        const float s = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
        // Smoothstep weight, applied to the gap that is left: with duration 0.5 and elapsed 0.25,
        // s is 0.5 and the item covers half of the remaining difference in that frame.
        const float eased = 3.0f * s * s - 2.0f * s * s * s;
        const Engine::Vector3 current = live->localScale();
        live->SetLocalScale(current + (target - current) * eased);
        elapsed += Engine::Time::deltaTime();
        co_await Engine::NextFrame{};
    }
    // The loop lasts ScaleSeconds whatever duration is, so a longer duration leaves a gap that
    // this closes.
    if (Engine::Transform* live = item.get()) {
        live->SetLocalScale(target);
    }
}

Engine::Routine CarouselController::DeactivateLater(Engine::Ref<Engine::Transform> item)
{
    co_await Engine::WaitForSeconds(DeactivateSeconds);
    // The reference is read again after the wait, since the item may have gone meanwhile.
    if (Engine::Transform* live = item.get()) {
        live->gameObject().SetActive(false);
    }
}
