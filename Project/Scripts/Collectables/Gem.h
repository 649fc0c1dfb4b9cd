#pragma once

#include "Project/Scripts/Collectables/Collectable.h"

// A gem for the run.
class Gem : public Collectable {
protected:
    void OnCollect() override;
};
