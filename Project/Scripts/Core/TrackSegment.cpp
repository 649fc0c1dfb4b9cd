/*
 * Measures a piece and gathers its contents once at wake, then restores them from those lists.
 * Pickups return through OnEnable, while obstacles and enemies wait for the track to call their
 * resets.
 */
#include "Project/Scripts/Core/TrackSegment.h"

#include "Project/Scripts/Collectables/Collectable.h"
#include "Project/Scripts/Enemy/Enemy.h"
#include "Project/Scripts/Obstacles/Obstacle.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"

#include <cmath>

namespace {

template <typename T>
std::vector<Engine::Ref<T>> Cache(const Engine::GameObject& piece, bool includeInactive)
{
    std::vector<Engine::Ref<T>> out;
    for (T* found : piece.GetComponentsInChildren<T>(includeInactive)) {
        out.emplace_back(found);
    }
    return out;
}

// Distance along z from the piece to a marker child; a piece without the marker joins at its own z.
float MarkerDistance(const Engine::Transform& piece, const char* marker)
{
    const Engine::Transform* child = piece.Find(marker);
    // A piece at z = 50 with "End" at 65 gives 15. The absolute value keeps the distance positive
    // on either side.
    return child != nullptr ? std::fabs(child->position().z - piece.position().z) : 0.0f;
}

} // namespace

void TrackSegment::Awake()
{
    startDistance = MarkerDistance(transform(), "Start");
    endDistance = MarkerDistance(transform(), "End");
    // Inactive pickups are included, so one that was off at wake is switched on by OnEnable too.
    _collectable = Cache<Collectable>(gameObject(), true);
    _obstacles = Cache<Obstacle>(gameObject(), false);
    _enemies = Cache<Enemy>(gameObject(), false);
}

// Pickups come back whenever the piece returns to the ring.
void TrackSegment::OnEnable()
{
    // Re-laying a piece that stays active does not pass through here, so its pickups are left as
    // they are.
    for (const auto& pickup : _collectable) {
        if (pickup) {
            pickup->gameObject().SetActive(true);
        }
    }
}

void TrackSegment::ResetObstacles()
{
    // Objects destroyed since wake read as null and are skipped.
    for (const auto& obstacle : _obstacles) {
        if (obstacle) {
            obstacle->ResetObstacle();
        }
    }
}

void TrackSegment::ResetEnemies()
{
    for (const auto& enemy : _enemies) {
        if (enemy) {
            enemy->ResetEnemy();
        }
    }
}
