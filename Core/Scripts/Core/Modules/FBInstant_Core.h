#pragma once

#include "Core/Scripts/Core/Modules/Module.h"

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Texture2D.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace QVR::Core::Modules {

// Base of an instant-games web-platform module. Once started, every save of the JSON preferences
// store is handed to the platform.
class FBInstant_Core : public Module {
public:
    enum class Platform { None = 0, Android = 1, iOS = 2, Web = 3, MobileWeb = 4 };
    using Texture = std::shared_ptr<Engine::Texture2D>;

    // Asset and platform data.
    std::string defaultLeaderboard;
    // TriggerOnFbInstantInitialized only raises its event and leaves this flag as it is.
    bool IsInitialized = false;
    Platform platform = Platform::None;
    std::string locale;
    Texture overlay;
    Texture result;

    // The three events are shared by all instances and cleared at a world reset, after which
    // listeners have to subscribe again.
    static inline Engine::Event<Texture> OnProfilePicReady;
    static inline Engine::Event<bool> OnFbPaused;
    static inline Engine::Event<> OnFbInstantInitialized;

    static FBInstant_Core* Instance();

    // This and the optional getters below hold no value until the concrete module calls the
    // matching setter. They return references to members, so copy a value that must outlive the
    // module or a later change.
    const std::optional<std::string>& ContextId() const { return contextId_; }
    const std::optional<std::string>& ContextType() const { return contextType_; }
    const std::optional<std::string>& PlayerName() const { return playerName_; }
    const std::optional<std::string>& PlayerPhoto() const { return playerPhoto_; }
    const std::optional<std::string>& PlayerId() const { return playerId_; }
    const Texture& profilePic() const { return profilePic_; }

    // Enables itself (without the base step), becomes Instance and follows the preferences saves.
    void Init(QVRManager& manager) override;

    virtual void CreateShortcut(bool force) = 0;
    virtual void ShareWithFriends() = 0;
    virtual void InviteFriends(const std::string& message, Texture image) = 0;
    virtual void SaveGameData(const Engine::Json& data) = 0;
    virtual void GetImage(const std::string& dpUrl, std::function<void(Texture)> callback) = 0;

    // For a concrete module.
    void TriggerGameDataUpdated(const Engine::Json& data);
    void TriggerOnProfilePicReady(Texture texture2D);
    static void TriggerOnFbPaused(bool isPaused);
    static void TriggerOnFbInstantInitialized();
    void ResetGameData();
    static void ResetStatics();

protected:
    void SetContextId(std::optional<std::string> value) { contextId_ = std::move(value); }
    void SetContextType(std::optional<std::string> value) { contextType_ = std::move(value); }
    void SetPlayerName(std::optional<std::string> value) { playerName_ = std::move(value); }
    void SetPlayerPhoto(std::optional<std::string> value) { playerPhoto_ = std::move(value); }
    void SetPlayerId(std::optional<std::string> value) { playerId_ = std::move(value); }

private:
    std::optional<std::string> contextId_;
    std::optional<std::string> contextType_;
    std::optional<std::string> playerName_;
    std::optional<std::string> playerPhoto_;
    std::optional<std::string> playerId_;
    Texture profilePic_;
    Engine::Subscription gameDataSave_;

    static Engine::Ref<FBInstant_Core> instance_;
};

} // namespace QVR::Core::Modules
