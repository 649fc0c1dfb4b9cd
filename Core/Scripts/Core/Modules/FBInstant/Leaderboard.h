/*
 * Holds a leaderboard as an id with its list of entries, and declares it as a JSON record.
 */
#pragma once

#include "Core/Scripts/Core/Modules/FBInstant/LeaderboardEntry.h"

#include "Platform/Engine/Json.h"

#include <string>
#include <vector>

namespace QVR::FBInstant::Leaderboard {

struct Leaderboard {
    std::string Id;
    std::vector<LeaderboardEntry> Entries;
};

ENGINE_JSON_RECORD(Leaderboard, Id, Entries)

} // namespace QVR::FBInstant::Leaderboard
