#pragma once

#include "Project/Scripts/Core/Manager.h"

// The persistent sound player: music, one-shot effects and the pooled track players.
class AudioManager : public Manager<AudioManager> {
public:
    // Every pooled track player cleaned up and the pool emptied; at the start of each level load.
    void ResetTracks();
};
