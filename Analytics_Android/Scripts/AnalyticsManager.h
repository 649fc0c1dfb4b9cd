#pragma once

#include "Analytics_Android/Scripts/EventsHandler.h"

#include "Core/Scripts/Core/Modules/Module.h"

#include "Platform/Engine/Event.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace com::quorvel::analytics::android {

// Binds the maker's native analytics library and registers an EventsHandler with the analytics hub.
// Without the library (a device or machine that lacks it) the failure is logged and nothing listens.
class AnalyticsManager : public QVR::Core::Modules::Module {
public:
    static constexpr const char* JavaClassName = "com.quorvel.analytics.AnalyticsManager";
    using Config = std::vector<std::pair<std::string, std::string>>;

    // The native library's configuration keys (editor data; never logged).
    std::string flurryApiKey;
    std::string appsflyerDevKey;

    // Receives the configuration from SaveConfig.
    static inline Engine::Event<const Config&> OnSaveConfig;

    void Init(QVR::QVRManager& manager) override;

    // Hands the library's keys to OnSaveConfig's listener (nothing here calls it).
    void SaveConfig() const;

    const EventsHandler* Handler() const { return _handler.get(); }

protected:
    void OnLoad() override {}

private:
    std::shared_ptr<Engine::Android::JavaObject> _nativeInstance;
    std::unique_ptr<EventsHandler> _handler;
};

} // namespace com::quorvel::analytics::android
