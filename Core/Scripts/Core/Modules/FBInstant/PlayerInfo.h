/*
 * Carries a player's name, id and DPUrl text together as one JSON record.
 */
#pragma once

#include "Platform/Engine/Json.h"

#include <string>

namespace QVR::FBInstant::Leaderboard {

struct PlayerInfo {
    std::string Name;
    std::string Id;
    std::string DPUrl;
};

ENGINE_JSON_RECORD(PlayerInfo, Name, Id, DPUrl)

} // namespace QVR::FBInstant::Leaderboard
