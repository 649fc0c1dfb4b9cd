#pragma once

namespace QVR::Core::Utils {

// Hands the server-decided local-notification schedule to the native scheduler after each
// remote-configuration update.
class NotificationManager {
public:
    static NotificationManager& Instance();

    // Called once by the core configuration module's start-up.
    static void Init();
};

} // namespace QVR::Core::Utils
