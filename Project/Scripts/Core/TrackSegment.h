#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"

#include <vector>

class Collectable;
class Enemy;
class Obstacle;

// One hand-built piece of a track, laid end to end with the others along +z. Its children "Start"
// and "End" mark where it joins its neighbours: the next piece stands at this piece's z + endDistance
// + the next piece's startDistance. It brings its pickups back whenever it returns to the ring, and
// its track resets its obstacles and enemies when the ring re-lays it.
class TrackSegment : public Engine::Component {
public:
    // Distance along z from the piece's own position back to its child "Start".
    float startDistance = 0.0f;
    // Distance along z from the piece's position forward to its child "End".
    float endDistance = 0.0f;

    // Pickups under the piece (inactive ones too), and the obstacles and enemies active at wake.
    const std::vector<Engine::Ref<Collectable>>& Collectables() const { return _collectable; }
    const std::vector<Engine::Ref<Obstacle>>& Obstacles() const { return _obstacles; }
    const std::vector<Engine::Ref<Enemy>>& Enemies() const { return _enemies; }

    // The virtual reset of each cached obstacle, and of each cached enemy.
    void ResetObstacles();
    void ResetEnemies();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::vector<Engine::Ref<Collectable>> _collectable;
    std::vector<Engine::Ref<Obstacle>> _obstacles;
    std::vector<Engine::Ref<Enemy>> _enemies;
};
