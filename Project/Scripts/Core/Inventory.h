#pragma once

#include "Platform/Engine/Json.h"

#include <cstdint>

// One run's statistics or, in the instance PlayerData keeps, the saved wallet. The field names are
// the members of the stored JSON record, in this order.
struct Inventory {
    std::int32_t sweetorbs = 0;
    std::int32_t coins = 0;
    std::int32_t gems = 0;
    std::int32_t score = 0;
    std::int32_t enemiesKilled = 0;
    std::int32_t abiltyUsed = 0;

    // Pays a finished run into this record; the mission counters are the run's own and stay out.
    void AddInventory(const Inventory& other);
    // Stores this record as the wallet.
    void Save() const;

    bool operator==(const Inventory&) const = default;
};

ENGINE_JSON_RECORD(Inventory, sweetorbs, coins, gems, score, enemiesKilled, abiltyUsed)
