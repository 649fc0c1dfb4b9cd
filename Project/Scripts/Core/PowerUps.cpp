/*
 * Turns a PowerUps value into text through a compile-time table of value and name pairs.
 */
#include "Project/Scripts/Core/PowerUps.h"

#include "Platform/Engine/TextForm.h"

namespace {
// A new enumerator needs its own pair here, spelled exactly like the member, because the text
// serves as a pool key. Without a pair the value has no name to be found under.
constexpr auto PowerUpsNames = Engine::NamesOf<PowerUps>({{PowerUps::None, "None"},
                                                          {PowerUps::Magneto, "Magneto"},
                                                          {PowerUps::Armor, "Armor"},
                                                          {PowerUps::CoinMultiplier, "CoinMultiplier"},
                                                          {PowerUps::EpicCharge, "EpicCharge"},
                                                          {PowerUps::EnchantedCharm, "EnchantedCharm"},
                                                          {PowerUps::MegaLeap, "MegaLeap"},
                                                          {PowerUps::MightyCape, "MightyCape"},
                                                          {PowerUps::RollCharge, "RollCharge"},
                                                          {PowerUps::ScoreMultiplier, "ScoreMultiplier"},
                                                          {PowerUps::Tornado, "Tornado"},
                                                          {PowerUps::Invincible, "Invincible"}});
} // namespace

// PowerUps::EpicCharge gives "EpicCharge". The string is returned by value, so the caller may keep
// or change it.
std::string ToString(PowerUps powerUp) { return Engine::TextForm::Enum(PowerUpsNames, powerUp); }
