#pragma once

#include "Project/Scripts/Collectables/Collectable.h"

// A coin: one to the run (two while coins count double). Within reach of a running magnet it flies
// to the runner, and keeps flying after the magnet ends.
class Coin : public Collectable {
public:
    // Z range of the magnet.
    float collectDistance = 0.0f;
    // Magnet pull, units/s.
    float speed = 0.0f;

    bool IsMagnetized() const { return _isMagnetized; }

protected:
    void OnEnable() override;
    void OnCollect() override;
    // After every per-frame step: the runner has moved this frame.
    void LateUpdate() override;
    // Coins one pickup is worth when nothing doubles it.
    virtual int Value() const { return 1; }

private:
    bool _isMagnetized = false;
};
