#pragma once

#include "CrossPromotions/Scripts/GameData.h"
#include "CrossPromotions/Scripts/MetaData.h"
#include "CrossPromotions/Scripts/Placement.h"

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {
class RectTransform;
class VideoPlayer;
} // namespace Engine

namespace QVR::CrossPromotions {

class CrossPromotions;

// The promotion overlay under the host: shows the promoted game's video (or picture) at the
// placement of the current scene location and opens the game's store page when tapped.
class PromotionManager : public Engine::Component {
public:
    Engine::Ref<CrossPromotions> promoConfig;
    bool MetadataFetched = false;
    static inline std::shared_ptr<MetaData> metadata;
    static inline std::optional<std::string> CurrentSceneLocation;
    std::optional<Placement> currentPlacement;
    std::shared_ptr<GameData> currentGameData;

    void Init();
    void OnMetadataUpdate(std::shared_ptr<MetaData> data);
    void RegisterSceneLocation(std::optional<std::string> location);

    // The first game to promote: the one already shown, else the first that is not installed.
    std::shared_ptr<GameData> GetEligibleGameData() const;
    void Activate(std::shared_ptr<GameData> game);
    bool ShowVideo(const GameData& game);
    bool ShowImage(const GameData* game);
    void OverrideVideoSizeIfRequired();

    void OnVideoErrorReceived(Engine::VideoPlayer& source, const std::string& message);
    void OnVideoClicked();

    // Empties "promos/".
    static void ClearExistingPromotions();

    bool IsActivating() const { return activationCoroutine_.has_value(); }
    Engine::RectTransform* VideoRect() const;
    static void ResetStatics();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    static Engine::Routine ActivateAsync(Engine::Ref<PromotionManager> self);
    void BeginActivation();
    void Lay(const Placement& placement);

    Engine::Ref<Engine::GameObject> _video;
    Engine::Ref<Engine::VideoPlayer> _player;
    Engine::Subscription _errorListener;
    Engine::Subscription _clickListener;
    std::optional<Engine::RoutineHandle> activationCoroutine_;
    bool _overrideVideoSize = false;
};

} // namespace QVR::CrossPromotions
