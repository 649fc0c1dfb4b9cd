#pragma once

#include "Project/Scripts/Collectables/Coin.h"

// A pouch of ten coins (twenty while coins count double); the magnet pulls it as it pulls a coin.
class CoinPouch : public Coin {
protected:
    int Value() const override { return 10; }
};
