/*
 * Describes one player's row on a leaderboard as a JSON record; rank and score start at -1 until
 * filled.
 */
#pragma once

#include "Platform/Engine/Json.h"

#include <string>

namespace QVR::FBInstant::Leaderboard {

struct LeaderboardEntry {
    int Rank = -1;
    std::string PlayerId;
    std::string PlayerName;
    std::string PlayerDPUrl;
    int Score = -1;
};

ENGINE_JSON_RECORD(LeaderboardEntry, Rank, PlayerId, PlayerName, PlayerDPUrl, Score)

} // namespace QVR::FBInstant::Leaderboard
