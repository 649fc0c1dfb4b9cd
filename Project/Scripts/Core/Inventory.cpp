#include "Project/Scripts/Core/Inventory.h"

#include "Project/Scripts/Core/PlayerData.h"

#include <algorithm>
#include <limits>

namespace {

// A wallet at the top of the range stays there instead of wrapping to a negative balance.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b)
{
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace

void Inventory::AddInventory(const Inventory& other)
{
    // Copied first so that adding a record to itself doubles it.
    const Inventory add = other;
    sweetorbs = SaturatingAdd(sweetorbs, add.sweetorbs);
    coins = SaturatingAdd(coins, add.coins);
    gems = SaturatingAdd(gems, add.gems);
    score = SaturatingAdd(score, add.score);
}

void Inventory::Save() const { PlayerData::SetInventory(*this); }
