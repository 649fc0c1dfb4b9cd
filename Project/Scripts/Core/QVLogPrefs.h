#pragma once

// Chooses the framework's log channels before the first scene: QVR and Ads on, Gameplay off.
class QVLogPrefs {
public:
    QVLogPrefs() = delete;

    // Load-time hook, run before the first scene loads.
    static void Init();
};
