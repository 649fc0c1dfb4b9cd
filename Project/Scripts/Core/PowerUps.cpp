/*
 * Turns an effect kind into its text through a switch with one case for each enumerator.
 */
#include "Project/Scripts/Core/PowerUps.h"

#include "Platform/Engine/TextForm.h"

std::string ToString(PowerUps powerUp)
{
    // With no default label, a compiler can warn when a new enumerator lacks its case.
    switch (powerUp) {
    case PowerUps::None: return "None";
    case PowerUps::Magneto: return "Magneto";
    case PowerUps::Armor: return "Armor";
    case PowerUps::CoinMultiplier: return "CoinMultiplier";
    case PowerUps::EpicCharge: return "EpicCharge";
    case PowerUps::EnchantedCharm: return "EnchantedCharm";
    case PowerUps::MegaLeap: return "MegaLeap";
    case PowerUps::MightyCape: return "MightyCape";
    case PowerUps::RollCharge: return "RollCharge";
    case PowerUps::ScoreMultiplier: return "ScoreMultiplier";
    case PowerUps::Tornado: return "Tornado";
    case PowerUps::Invincible: return "Invincible";
    }
    // A cast value such as 12 matches no case and becomes "12".
    return Engine::TextForm::Int(static_cast<std::int32_t>(powerUp));
}
