#include "Project/Scripts/Core/AudioManager.h"

// The pool of track players is not built yet, so there is nothing to clean up.
void AudioManager::ResetTracks() {}
