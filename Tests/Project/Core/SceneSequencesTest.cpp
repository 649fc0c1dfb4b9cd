/*
 * Drives the scripted sequences of a run through a simulated clock: the backward-looking chase
 * with its portal, the camera turn under a bridge, the finish celebration, and two small visual
 * effects. The level tests share one fixture that fills the pools, starts a level and adds the
 * component that starts the camera turns. Each test calls a sequence step directly, lets seconds
 * or frames pass, then reads flags, transforms, HUD objects and music. Some results are checked
 * before any time passes, because they must happen inside the call itself, while others must wait
 * for a turn or delay to finish.
 */
#include "Project/Support/LevelClientFixture.h"

#include "Project/Scripts/Core/Constants.h"
#include "Project/Scripts/Core/FadeObject.h"
#include "Project/Scripts/Core/MilestoneAchieved.h"
#include "Project/Scripts/Core/Portal.h"
#include "Project/Scripts/Core/RotateFollowTarget.h"
#include "Project/Scripts/Core/ShadowProjection.h"
#include "Project/Scripts/ScriptableObjects/SpawnData.h"

#include "Platform/Engine/Renderer.h"
#include "Platform/Engine/UI/CanvasGroup.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

// The tight tolerance is for positions read with no frame in between. Gaps measured after frames
// have run get a wider 0.2 instead.
constexpr float Near = 1e-3f;

// A plain story level being played, with the witch chase's objects in the pools: the black witch
// under her boss key and the portal effect, which carries a Portal 20 units behind the runner.
class SceneSequencesTest : public Testing::LevelClientFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the pools used below are inherited, not created
        // here.
        LevelClientFixture::SetUp();
        Resources::RegisterTemplate("BlackWitch", []() -> GameObject& { return GameObject::Create("BlackWitch"); });
        Resources::RegisterTemplate("PortalEffect", []() -> GameObject& {
            GameObject& go = GameObject::Create("PortalEffect");
            // The portal starts inactive, so finding it active later shows that a sequence or a
            // test switched it on.
            go.SetActive(false);
            go.AddComponent<Portal>().distance = 20.0f;
            return go;
        });
        // The spawn data and the effect entry go into the pools before Play starts the level, so
        // the run has them from its first frame.
        SpawnData& data = Resources::AddAsset<SpawnData>("SpawnData");
        data.blackWitch = Prefab{"BlackWitch"};
        pools->spawnData.Reset(&data);
        pools->vfxPrefabData.push_back({"PortalEffect", {"PortalEffect"}});
        Play(GameMode::Level, 1);
        sequences = &GameObject::Create("ChaseTrigger").AddComponent<RotateFollowTarget>();
    }

    // The pool is asked again on every call. The tests rely on getting the same instance back: one
    // call moves the witch and a later call reads where it is.
    GameObject* Witch() const { return pools->GetBossPrefab("BlackWitch", pools->spawnData->blackWitch); }
    GameObject* PortalObject() const { return pools->GetVfxPrefab("PortalEffect"); }
    Vector3 FollowAngles() const { return followTarget->transform().eulerAngles(); }
    Character& Runner() const { return *player->GetCharacter(); }

    RotateFollowTarget* sequences = nullptr;
};

TEST_F(SceneSequencesTest, TheWitchChaseLooksBackForItsLengthAndTurnsForwardAtItsEnd)
{
    int portalCloses = 0;
    // Subscribing before the chase starts means a close raised during the backward half would be
    // counted too, and the later expectation of exactly 1 would fail.
    player->OnPortalClose.Subscribe([&portalCloses] { ++portalCloses; });

    sequences->RotateBackward();

    EXPECT_TRUE(level->IsCameraRotating());
    EXPECT_TRUE(level->IsWitchSegment());
    EXPECT_TRUE(Witch()->activeSelf());
    EXPECT_TRUE(PortalObject()->activeSelf());
    EXPECT_FALSE(hud->powerUpBar->activeSelf());
    EXPECT_FALSE(hud->speedEffect->activeSelf());
    EXPECT_EQ(audio->musicSource->clip(), audio->witchMusic.get());
    // Two seconds outlast the turn, so the angles are read at rest. They match
    // Constants::FollowTargetBackRotation, which is (7, 180, 0).
    Seconds(2.0);
    EXPECT_FALSE(level->IsCameraRotating());
    EXPECT_NEAR(FollowAngles().x, 7.0f, 0.1f);
    EXPECT_NEAR(FollowAngles().y, 180.0f, 0.1f);
    EXPECT_FLOAT_EQ(camera->playerCam->FieldOfView(), 55.0f);

    sequences->RotateForward();

    EXPECT_TRUE(level->IsCameraRotating());
    EXPECT_FALSE(Witch()->activeSelf());
    EXPECT_FALSE(PortalObject()->activeSelf());
    EXPECT_EQ(portalCloses, 1);
    // The witch and the portal vanish within the call, but the segment flag stays set until the
    // camera has finished turning. Code that reads the flag must not take it to mean the witch is
    // visible.
    EXPECT_TRUE(level->IsWitchSegment());
    Seconds(2.0);
    EXPECT_FALSE(level->IsCameraRotating());
    EXPECT_FALSE(level->IsWitchSegment());
    EXPECT_NEAR(FollowAngles().x, 15.0f, 0.1f);
    EXPECT_NEAR(FollowAngles().y, 0.0f, 0.1f);
    EXPECT_TRUE(hud->powerUpBar->activeSelf());
    EXPECT_FLOAT_EQ(camera->playerCam->FieldOfView(), 60.0f);
    EXPECT_EQ(audio->musicSource->clip(), audio->gameplayMusic.get());
}

TEST_F(SceneSequencesTest, TheWitchAndHerPortalKeepTheirDistanceBehindTheRunnerWhenTheRingWraps)
{
    Seconds(1.0);
    sequences->RotateBackward();
    // The witch is placed by hand and then half a second is run, so the gap to preserve is
    // measured below instead of being assumed to be still 20.
    Witch()->transform().SetPosition({0.0f, 0.0f, player->Position().z - 20.0f});
    Seconds(0.5);
    const float witchBehind = player->Position().z - Witch()->transform().position().z;
    const float portalBehind = player->Position().z - PortalObject()->transform().position().z;
    // The runner must be well away from the origin, or moving everything back would shift the
    // objects too little to prove anything.
    ASSERT_GT(player->Position().z, 10.0f);
    EXPECT_NEAR(portalBehind, 20.0f, 0.2f);

    // Resetting the origin puts the runner at z 0, so both followers must move by the same amount.
    // With the runner at 15 and the portal at -5, taking 15 from each gives 0 and -20, and the gap
    // is still 20.
    player->ResetOrigin();

    EXPECT_FLOAT_EQ(player->Position().z, 0.0f);
    // The runner is now at 0, so the gap is simply the negated z of the follower.
    EXPECT_NEAR(-Witch()->transform().position().z, witchBehind, Near);
    EXPECT_NEAR(-PortalObject()->transform().position().z, portalBehind, Near);

    // Once the chase is over the witch stays where it was left.
    sequences->RotateForward();
    Witch()->transform().SetPosition({0.0f, 0.0f, 5.0f});
    player->ResetOrigin();
    EXPECT_FLOAT_EQ(Witch()->transform().position().z, 5.0f);
}

TEST_F(SceneSequencesTest, TheWitchsPortalKeepsPaceWithTheRunnerUntilItDies)
{
    Seconds(0.5);
    PortalObject()->SetActive(true);
    // No frame runs between activation and this check, so the portal has to take its place as part
    // of being activated.
    EXPECT_NEAR(PortalObject()->transform().position().z, player->Position().z - 20.0f, Near);

    Seconds(1.0);
    EXPECT_NEAR(player->Position().z - PortalObject()->transform().position().z, 20.0f, 0.2f);

    Runner().StopRunning();
    Runner().SetState(Character::State::Dead);
    // The position is stored after the death and before the next frame, so a single further step
    // by the portal would show up as a difference.
    const float stoppedAt = PortalObject()->transform().position().z;
    Frame();
    EXPECT_TRUE(player->IsDead());
    EXPECT_FLOAT_EQ(PortalObject()->transform().position().z, stoppedAt);
}

// One lane and the camera turn expected there: runnerX is the lane's x position and angles are
// Euler degrees.
struct BridgeCase {
    const char* name;
    float runnerX;
    Vector3 angles;
};

// GoogleTest finds this overload by argument type and prints the case by name in failure messages
// instead of dumping its bytes.
void PrintTo(const BridgeCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one the fixture already has.
class SceneSequencesBridge : public SceneSequencesTest, public testing::WithParamInterface<BridgeCase> {};

TEST_P(SceneSequencesBridge, UnderABridgeTheCameraTurnsByTheRunnersLaneAndBackAfterIt)
{
    const BridgeCase& c = GetParam();
    // Only x is replaced, so the runner keeps its height and its distance along the track. Writing
    // the transform directly avoids waiting for a lane change.
    Vector3 position = Runner().transform().position();
    position.x = c.runnerX;
    Runner().transform().SetPosition(position);

    sequences->RotateUnderBridge();
    Seconds(1.0);
    const Quaternion turned = followTarget->transform().rotation();
    // The rotations are compared by the angle between them because one turn has several Euler
    // forms: -5 and 355 degrees are the same yaw.
    EXPECT_LT(Quaternion::Angle(turned, Quaternion::Euler(c.angles)), 0.1f);

    sequences->ResetRotateUnderBridge();
    Seconds(1.5);
    EXPECT_LT(Quaternion::Angle(followTarget->transform().rotation(),
                                Quaternion::Euler(Constants::FollowTargetFrontRotation)),
              0.1f);
}

// The outer lanes turn by equal and opposite amounts and the centre lane does not turn at all. The
// last argument makes the name part of the test's name, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Lanes, SceneSequencesBridge,
                         testing::Values(BridgeCase{"Left", -1.25f, {0.0f, 5.0f, 0.0f}},
                                         BridgeCase{"Centre", 0.0f, {0.0f, 0.0f, 0.0f}},
                                         BridgeCase{"Right", 1.25f, {0.0f, -5.0f, 0.0f}}),
                         [](const testing::TestParamInfo<BridgeCase>& info) { return info.param.name; });

// The finish piece's sequence, with its confetti, victory and win-camera objects.
class FinishSequenceTest : public SceneSequencesTest {
protected:
    void SetUp() override
    {
        // The base set-up has already started the level, so the finish objects are added to a run
        // in progress.
        SceneSequencesTest::SetUp();
        GameObject& holder = GameObject::Create("Finish");
        finish = &holder.AddComponent<MilestoneAchieved>();
        // Each pair holds the address of a field and the name for its object, so one loop creates
        // and links all three. A braced list needs elements of one type, so a field of another
        // type could not join it.
        for (auto [field, name] : {std::pair{&finish->confetti, "Confetti"}, std::pair{&finish->victory, "Victory"},
                                   std::pair{&finish->winCamera, "WinCamera"}}) {
            GameObject& go = GameObject::Create(name, &holder.transform());
            go.SetActive(false);
            field->Reset(&go);
        }
        // Completions are counted rather than flagged, so the tests can tell one from two.
        LevelManager::OnLevelComplete.Subscribe([this] { ++completions; });
    }

    MilestoneAchieved* finish = nullptr;
    int completions = 0;
};

TEST_F(FinishSequenceTest, TheFinishFadesTheWinMusicInStepsToTheCentreLaneCelebratesAndCompletesTheLevel)
{
    // Set to true first, so that reading false afterwards is the work of PlayWinMusic and not a
    // value left from the start.
    player->canUseAbility = true;
    finish->PlayWinMusic();
    EXPECT_FALSE(player->canUseAbility);
    EXPECT_FALSE(hud->powerUpBar->activeSelf());
    EXPECT_FALSE(hud->speedEffect->activeSelf());
    EXPECT_EQ(audio->musicSource->clip(), audio->winMusic.get());

    // The runner is moved off the centre first. Otherwise finding it at x 0 after PlayEffects
    // would prove nothing.
    player->OnSwipeRight();
    Seconds(0.5);
    ASSERT_NEAR(player->Position().x, 1.25f, 0.05f);

    finish->PlayEffects();
    EXPECT_TRUE(finish->confetti->activeSelf());
    EXPECT_FALSE(level->IsLevelPlaying());
    Seconds(0.5);
    EXPECT_NEAR(player->Position().x, 0.0f, 0.05f);
    EXPECT_FALSE(finish->victory->activeSelf());

    // Called here for its effects, not as a query. It is what brings on the victory object and the
    // win camera, which PlayEffects leaves hidden.
    finish->IsMilestoneAchieved();
    Frame();
    EXPECT_FLOAT_EQ(hud->GetComponent<CanvasGroup>()->alpha(), 0.0f);
    EXPECT_TRUE(finish->victory->activeSelf());
    EXPECT_TRUE(finish->winCamera->activeSelf());
    // The two waits bracket a delay of about five seconds: nothing has completed after 4.9, and
    // 0.2 more takes the total past 5.
    Seconds(4.9);
    EXPECT_EQ(completions, 0);

    Seconds(0.2);
    Settle();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Current(), BaseScreen::LevelComplete());
}

TEST_F(FinishSequenceTest, ADeathInsideTheFinishPieceCompletesTheLevelOnceOnly)
{
    MeetMission();
    // The death must fall inside the win segment for this case to mean anything, so the test stops
    // here if MeetMission did not lead there.
    ASSERT_TRUE(level->IsWinSegment());
    finish->PlayEffects();
    finish->IsMilestoneAchieved();
    Frame();

    GameObject& bar = GameObject::Create("Bar");
    bar.SetTag("Obstacle");
    auto& box = bar.AddComponent<BoxCollider>();
    // The state is set by hand so that the obstacle meets a running character, after the finish
    // steps have already been taken.
    Runner().SetState(Character::State::Running);
    ASSERT_TRUE(player->OnObstacleTriggered(box));
    // Six seconds outlast the five-second delay of the finish sequence, so a second completion
    // from either the death or the celebration would have been counted by now.
    Seconds(6.0);
    Settle();

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Current(), BaseScreen::LevelComplete());
}

class FadeAndShadowTest : public Testing::EngineFixture {};

TEST_F(FadeAndShadowTest, AFadingObjectFadesOnItsTransparentMaterialAndComesBackWithItsOwn)
{
    GameObject& go = GameObject::Create("Fence");
    auto& renderer = go.AddComponent<Renderer>();
    renderer.SetMaterial(Material("Wood"));
    auto& fade = go.AddComponent<FadeObject>();
    // The fade settings are filled in before the first frame. The checks below expect the fade to
    // take one second, from the glass material's alpha of 1 down to 0.
    fade.fadeAmount = 1.0f;
    fade.transparentMat = Material("Glass", Color{1.0f, 1.0f, 1.0f, 1.0f});
    Frame();

    fade.FadeNow();
    EXPECT_EQ(renderer.material().name(), "Glass");
    Seconds(0.5);
    const float halfway = renderer.material().color().a;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    Seconds(0.5);
    EXPECT_NEAR(renderer.material().color().a, 0.0f, Near);

    fade.FadeNow();
    Seconds(0.5);
    // The reset arrives half a second into a second fade, so an unfinished fade must also end with
    // the original material back.
    fade.ResetFade();
    Seconds(0.5);
    EXPECT_EQ(renderer.material(), Material("Wood"));
}

TEST_F(FadeAndShadowTest, TheShadowIsHalfItsWidthAtTheApexOfAJumpThatHalvesIt)
{
    GameObject& go = GameObject::Create("Shadow");
    auto& shadow = go.AddComponent<ShadowProjection>();
    shadow.decalSize = {0.8f, 0.8f, 2.0f};
    shadow.shadowSaleDownPercent = 0.5f;
    Frame();

    go.transform().SetPosition({0.0f, 1.2f, 0.0f});
    // The arguments are the jump's starting height and its height. At 1.2 the jump is at its top,
    // so the full half is taken off: 0.8 * 0.5 = 0.4. The depth in z is left alone.
    shadow.ScaleShadow(0.0f, 1.2f);
    EXPECT_NEAR(shadow.decalSize.x, 0.4f, Near);
    EXPECT_NEAR(shadow.decalSize.y, 0.4f, Near);
    EXPECT_FLOAT_EQ(shadow.decalSize.z, 2.0f);

    // Far above the jump's start (a flight) the shadow is gone, never turned inside out.
    go.transform().SetPosition({0.0f, 6.0f, 0.0f});
    // At height 6 the object is five jump heights up. A straight-line shrink would give 0.8 * (1 -
    // 0.5 * 5) = -1.2, so the size has to stop at 0.
    shadow.ScaleShadow(0.0f, 1.2f);
    EXPECT_FLOAT_EQ(shadow.decalSize.x, 0.0f);
    EXPECT_FLOAT_EQ(shadow.decalSize.y, 0.0f);

    // decalSize itself is 0 by now, so the component must have kept the 0.8 it was given at the
    // start.
    shadow.ResetShadow();
    EXPECT_FLOAT_EQ(shadow.decalSize.x, 0.8f);
}

} // namespace
