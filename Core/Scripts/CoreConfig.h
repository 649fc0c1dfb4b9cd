#pragma once

#include "Core/Scripts/Core/Modules/Module.h"

#include "Platform/Engine/Object.h"

#include <string>

namespace QVR {

// The first framework module: frame rate, the privacy and terms addresses, the COPPA flag and the
// store platform. Its start-up starts the backend pre-configuration and local notifications.
class CoreConfig : public Core::Modules::Module {
public:
    static constexpr const char* DefaultPreConfigMetadataUrl = "https://nexo.example.com/default/getPreConfigMetadata";

    enum class Platform {
        Google_PlayStore = 0,
        Amazon_AppStore = 1,
        Apple_AppStore = 2,
        Unity_UDP = 3,
        LG_WebOS = 4,
        Yandex = 5,
        FB_Instant = 6
    };

    // Settings of the asset.
    int targetFrameRate = 60;
    std::string PrivacyPolicyUrl = "https://www.quorvel.com/privacy-policy";
    std::string TermsOfServiceUrl = "https://www.quorvel.com/terms-of-service";
    bool COPPA = false;
    bool debugSymbols = false;
    // The backend's pre-configuration endpoint.
    std::string PreConfigMetadataUrl = DefaultPreConfigMetadataUrl;

    static CoreConfig* Instance();

    // The store the build is for: Google_PlayStore unless the environment names another store.
    Platform platform() const;

    void Init(QVRManager& manager) override;

    static bool DebugSymbols();
    std::string GetStoreURL() const;
    std::string GetDeveloperPageURL() const;
    void SetCoppa();

    // Settings: the public store's app-details page and the maker's games page.
    static constexpr const char* StoreDetailsUrl = "https://play.google.com/store/apps/details";
    static constexpr const char* DeveloperPageUrl = "https://www.quorvel.com/games";

protected:
    void OnLoad() override;

private:
    static Engine::Ref<CoreConfig> instance_;
};

const char* ToString(CoreConfig::Platform value);

} // namespace QVR
