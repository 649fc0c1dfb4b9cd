#pragma once

#include "Project/Scripts/Collectables/Collectable.h"

// A sweet for the run; the HUD fills a third of the ability meter with it.
class Sweetorb : public Collectable {
protected:
    void OnCollect() override;
};
