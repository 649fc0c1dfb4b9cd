/*
 * Drops pickups in front of a simulated runner, steps frames until they are collected, and checks
 * what changed: inventory counters, log lines, sounds, pooled effects, running power-ups and the
 * sweetorb meter. A test calls Run() before Place(), because Place() measures from the runner's
 * current position, and then UntilCollected() advances the game until the pickup has left the
 * track. Later checks read the player, HUD and log that the fixture shares. The parameterised
 * suites pass the placing step as a function, so one test body serves pickups of different types.
 */
#include "Project/Support/AbilityFixture.h"

#include "Project/Scripts/Collectables/Coin.h"
#include "Project/Scripts/Collectables/CoinPouch.h"
#include "Project/Scripts/Collectables/DoubleCoins.h"
#include "Project/Scripts/Collectables/Gem.h"
#include "Project/Scripts/Collectables/Magnet.h"
#include "Project/Scripts/Collectables/Shield.h"
#include "Project/Scripts/Collectables/Sweetorb.h"
#include "Project/Scripts/Core/Constants.h"
#include "Project/Scripts/Core/TrackSegment.h"

#include "Platform/Engine/Handheld.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>

using namespace Engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

using Settings = DynamicColliderObject::CollisionSettings;
using Check = DynamicColliderObject::CollisionCheckType;

class Pickups : public Testing::AbilityFixture {
public:
    // A pickup as a track piece holds it: a box `ahead` units in front of the runner on lane x,
    // with its editor values set before it wakes (under `piece`, when given, it wakes with it).
    template <typename T>
    T& Place(float ahead, float x = 0.0f, const std::function<void(T&)>& edit = {}, Transform* piece = nullptr)
    {
        GameObject& go = GameObject::Create("Pickup", piece);
        // Switched off before any component is added, so the pickup wakes only at SetActive(true),
        // when its settings, sound and edits are already in place.
        go.SetActive(false);
        go.transform().SetPosition({x, 1.0f, RunnerPosition().z + ahead});
        go.AddComponent<BoxCollider>();
        T& pickup = go.AddComponent<T>();
        // Both tag lists start empty. The edit callback runs afterwards, so a test can replace
        // these settings as a whole.
        pickup.collisionSettings = Settings{Check::CheckAllowedTags, {}, {}};
        pickup.sfxTrack.Reset(pickupTrack);
        if (edit) {
            edit(pickup);
        }
        go.SetActive(true);
        return pickup;
    }

protected:
    void SetUp() override
    {
        AbilityFixture::SetUp();
        // The clip has to exist before it is loaded by name below, and the tests look for this
        // same name in Sounds().
        AudioClip::Create("Pickup Sfx", 0.1f);
        pickupTrack = &Resources::AddAsset<AudioTrack>("PickupTrack");
        pickupTrack->clips = {Resources::Load<AudioClip>("Pickup Sfx")};
    }

    // Steps until the pickup is gone from the track (at most `seconds`).
    bool UntilCollected(const Collectable& pickup, double seconds = 2.0)
    {
        // A pickup marked shouldDestroy can die inside Frame(), which leaves `pickup` dangling.
        // The Ref turns false instead, so it is tested before each use and the loop never goes
        // back to `pickup`.
        const Ref<GameObject> go(&pickup.gameObject());
        // Time is counted in steps of 1/60 second: the default 2.0 gives at most 120 frames. The
        // state is checked before each step, so a pickup that is already hidden costs no frame.
        for (int i = 0; i < static_cast<int>(seconds * 60.0) && go && go->activeSelf() && !go->IsPendingDestroy();
             ++i) {
            Frame();
        }
        // False means the time ran out with the pickup still active. True only says that it has
        // gone, so the tests check the inventory separately.
        return !go || !go->activeSelf() || go->IsPendingDestroy();
    }

    // A second body tagged "Player", standing on `pickup`.
    void SecondRunnerOn(const Collectable& pickup)
    {
        GameObject& other = GameObject::Create("Other runner");
        other.SetTag("Player");
        other.AddComponent<CharacterController>().SetCenter({0.0f, 1.0f, 0.0f});
        Vector3 at = pickup.transform().position();
        // The pickup sits at height 1 and the controller's centre is 1 above its own origin, so
        // standing the body at height 0 puts that centre right on the pickup.
        at.y = 0.0f;
        other.transform().SetPosition(at);
    }

    AudioTrack* pickupTrack = nullptr;
};

struct PickupCase {
    std::string name;
    // Called inside the test after Run(), since the pickup's place depends on where the runner is
    // by then.
    std::function<Collectable&(Pickups&)> place;
    std::string line;
    std::string effect;
    double effectSeconds;
    // A pointer to the Inventory field that should grow, so the same assertion can read coins,
    // gems or sweetorbs.
    int Inventory::*counter;
    int amount;
};

// GoogleTest finds this overload by argument type and prints the case's name in its messages
// instead of raw bytes.
void PrintTo(const PickupCase& c, std::ostream* os) { *os << c.name; }

class EachPickup : public Pickups, public testing::WithParamInterface<PickupCase> {};

TEST_P(EachPickup, CountsForTheRunWithItsSoundAndEffectAndIsHidden)
{
    const PickupCase& c = GetParam();
    Run();
    Collectable& pickup = c.place(*this);
    // Drops the lines logged by the start of the run and the placing, because ElementsAre below
    // demands exactly three messages in this order.
    log.Clear();

    ASSERT_TRUE(UntilCollected(pickup));

    EXPECT_THAT(log.Messages(), ElementsAre("OnCollisionStart", "Collectable OnCollect", c.line));
    EXPECT_EQ(player->Inventory().*c.counter, c.amount);
    EXPECT_THAT(Sounds(), Contains("Pickup Sfx"));
    EXPECT_FALSE(pickup.CanCollect());
    EXPECT_FALSE(pickup.gameObject().activeSelf());
    // Without shouldDestroy the object is hidden and kept, which is why `pickup` can still be read
    // here and why it can be enabled again later.
    EXPECT_FALSE(pickup.gameObject().IsPendingDestroy());
    EXPECT_TRUE(Shown(c.effect));
    EXPECT_EQ(Pooled(c.effect)->transform().parent(), &runner->transform());
    // Brackets the moment the effect ends. For 0.25 seconds it must still show at 0.20 and be gone
    // at 0.30.
    Seconds(c.effectSeconds - 0.05);
    EXPECT_TRUE(Shown(c.effect));
    Seconds(0.1);
    EXPECT_FALSE(Shown(c.effect));
}

// Coin and CoinPouch share their log line, effect and counter, so the amount, 1 against 10, is
// what tells them apart. The names become test name suffixes and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Pickups, EachPickup,
    testing::Values(PickupCase{"Coin", [](Pickups& t) -> Collectable& { return t.Place<Coin>(2.0f); },
                               "On Coin Collected", "CollectEffect", 0.25, &Inventory::coins, 1},
                    PickupCase{"CoinPouch", [](Pickups& t) -> Collectable& { return t.Place<CoinPouch>(2.0f); },
                               "On Coin Collected", "CollectEffect", 0.25, &Inventory::coins, 10},
                    PickupCase{"Gem", [](Pickups& t) -> Collectable& { return t.Place<Gem>(2.0f); }, "On Gem Collected",
                               "GemsCollectEffect", 1.0, &Inventory::gems, 1},
                    PickupCase{"Sweetorb", [](Pickups& t) -> Collectable& { return t.Place<Sweetorb>(2.0f); },
                               "On Sweetorb Collected", "CollectEffect", 0.25, &Inventory::sweetorbs, 1}),
    [](const testing::TestParamInfo<PickupCase>& info) { return info.param.name; });

// `coin` and `pouch` are what each pickup adds, not running totals. With 2 and 20 the test expects
// 2 coins after the first pickup and 22 after the second.
struct DoublingCase {
    std::string name;
    std::vector<PowerUps> running;
    int coin;
    int pouch;
};

void PrintTo(const DoublingCase& c, std::ostream* os) { *os << c.name; }

class CoinDoubling : public Pickups, public testing::WithParamInterface<DoublingCase> {};

TEST_P(CoinDoubling, CoinsAndPouchesCountDoubleAtMost)
{
    const DoublingCase& c = GetParam();
    Run();
    for (PowerUps kind : c.running) {
        // Special abilities are set off through Fire() and the other power-ups through Start().
        Ability::IsSpecial(kind) ? Fire(kind) : Start(kind);
    }

    ASSERT_TRUE(UntilCollected(Place<Coin>(2.0f)));
    EXPECT_EQ(player->Inventory().coins, c.coin);
    ASSERT_TRUE(UntilCollected(Place<CoinPouch>(3.0f)));
    EXPECT_EQ(player->Inventory().coins, c.coin + c.pouch);
}

// "Both" expects 2 and 20 rather than 4 and 40, so two doublers do not multiply each other.
// "Magneto" shows that a running power-up does not double by itself.
INSTANTIATE_TEST_SUITE_P(Pickups, CoinDoubling,
                         testing::Values(DoublingCase{"Nothing", {}, 1, 10},
                                         DoublingCase{"CoinMultiplier", {PowerUps::CoinMultiplier}, 2, 20},
                                         DoublingCase{"EnchantedCharm", {PowerUps::EnchantedCharm}, 2, 20},
                                         DoublingCase{
                                             "Both", {PowerUps::CoinMultiplier, PowerUps::EnchantedCharm}, 2, 20},
                                         DoublingCase{"Magneto", {PowerUps::Magneto}, 1, 10}),
                         [](const testing::TestParamInfo<DoublingCase>& info) { return info.param.name; });

TEST_F(Pickups, ACoinWhoseAllowedListIsEmptyInTheEditorStillTakesTheRunner)
{
    Run();
    Coin& coin = Place<Coin>(2.0f);

    // Place() left this list empty and set no trigger flag, so both were filled in by the coin as
    // it woke.
    EXPECT_THAT(coin.collisionSettings.allowedTags, ElementsAre("Player"));
    EXPECT_TRUE(coin.collider->isTrigger());
    ASSERT_TRUE(UntilCollected(coin));
    EXPECT_EQ(player->Inventory().coins, 1);
}

TEST_F(Pickups, APickupThatIgnoresTheRunnerIsNeverCollected)
{
    Run();
    Coin& coin = Place<Coin>(2.0f, 0.0f, [](Coin& c) {
        c.collisionSettings = Settings{Check::CheckIgnoredTags, {}, {"Player"}};
    });
    log.Clear();

    // Here the expected result is the timeout: 60 frames pass and the coin is still active.
    EXPECT_FALSE(UntilCollected(coin, 1.0));
    EXPECT_EQ(player->Inventory().coins, 0);
    EXPECT_FALSE(log.Contains("OnCollisionStart"));
}

TEST_F(Pickups, AContactFromAnotherObjectIsHeardButCollectsNothing)
{
    Run();
    // At 30 units ahead the runner stays clear during the two frames below, so the enemy is the
    // one making contact. AllObjects lets that contact through whatever its tag.
    Coin& coin = Place<Coin>(30.0f, 0.0f, [](Coin& c) { c.collisionSettings = Settings{Check::AllObjects, {}, {}}; });
    GameObject& enemy = GameObject::Create("Enemy");
    enemy.SetTag("Enemy");
    enemy.AddComponent<CharacterController>().SetCenter({0.0f, 1.0f, 0.0f});
    enemy.transform().SetPosition({0.0f, 0.0f, coin.transform().position().z});
    log.Clear();
    Frames(2);

    EXPECT_TRUE(log.Contains("OnCollisionStart"));
    EXPECT_FALSE(log.Contains("Collectable OnCollect"));
    EXPECT_TRUE(coin.CanCollect());
    EXPECT_TRUE(coin.gameObject().activeSelf());
}

TEST_F(Pickups, TwoRunnersTouchingInOneStepCollectItOnce)
{
    Run();
    Coin& coin = Place<Coin>(1.0f);
    SecondRunnerOn(coin);

    ASSERT_TRUE(UntilCollected(coin));
    // Two more frames give a late second contact the chance to count before the totals are
    // checked.
    Frames(2);

    EXPECT_EQ(player->Inventory().coins, 1);
    const std::vector<std::string> sounds = Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Pickup Sfx"), 1);
}

TEST_F(Pickups, APickupReEnabledAfterCollectionIsBackAtItsPoseAndCollectableAgain)
{
    Run();
    Start(PowerUps::Magneto);
    // The magnet drags the coin out of its lane before it is collected, so coming back to `placed`
    // proves that the pose was restored and not merely left alone.
    Coin& coin = Place<Coin>(6.0f, 1.25f, [](Coin& c) {
        c.collectDistance = 10.0f;
        c.speed = 20.0f;
        c.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    });
    const Vector3 placed = coin.transform().localPosition();
    ASSERT_TRUE(UntilCollected(coin));

    coin.gameObject().SetActive(true);

    EXPECT_TRUE(coin.CanCollect());
    EXPECT_FALSE(coin.IsMagnetized());
    EXPECT_EQ(coin.transform().localPosition(), placed);
    EXPECT_EQ(coin.transform().localScale(), Vector3(2.0f, 2.0f, 2.0f));
}

TEST_F(Pickups, APickupMarkedToBeDestroyedGoesAtTheEndOfTheFrame)
{
    Run();
    Gem& gem = Place<Gem>(2.0f, 0.0f, [](Gem& g) { g.shouldDestroy = true; });
    // Taken while the gem is alive. After the extra Frame() below, `gem` no longer refers to an
    // object and only this handle may be asked.
    const Ref<GameObject> go(&gem.gameObject());

    ASSERT_TRUE(UntilCollected(gem));
    EXPECT_EQ(player->Inventory().gems, 1);
    Frame();
    EXPECT_FALSE(go);
}

TEST_F(Pickups, ADestroyedPickupLeavesItsPieceWithAnEmptyHandleAndTheOthersComeBack)
{
    Run();
    GameObject& pieceObject = GameObject::Create("Piece");
    // The piece stays off while it is filled, so both pickups sleep until it is switched on, and
    // the segment then reports two collectables.
    pieceObject.SetActive(false);
    pieceObject.transform().SetPosition({0.0f, 0.0f, RunnerPosition().z});
    Gem& gem = Place<Gem>(
        2.0f, 0.0f, [](Gem& g) { g.shouldDestroy = true; }, &pieceObject.transform());
    Coin& coin = Place<Coin>(4.0f, 0.0f, {}, &pieceObject.transform());
    // The piece stands at the runner's z, so the coin's local position is (0, 1, 4) however far
    // the runner has already gone.
    const Vector3 placed = coin.transform().localPosition();
    TrackSegment& piece = pieceObject.AddComponent<TrackSegment>();
    pieceObject.SetActive(true);
    ASSERT_EQ(piece.Collectables().size(), 2u);

    ASSERT_TRUE(UntilCollected(gem));
    ASSERT_TRUE(UntilCollected(coin));
    // Lets the gem's destruction finish before the piece is switched off and on, as happens when a
    // piece is used again.
    Frame();
    pieceObject.SetActive(false);
    pieceObject.SetActive(true);

    const auto& held = piece.Collectables();
    // Counts the handles that still refer to an object: the coin's does, the destroyed gem's does
    // not.
    EXPECT_EQ(std::count_if(held.begin(), held.end(), [](const Ref<Collectable>& c) { return static_cast<bool>(c); }),
              1);
    EXPECT_TRUE(coin.gameObject().activeSelf());
    EXPECT_TRUE(coin.CanCollect());
    EXPECT_EQ(coin.transform().localPosition(), placed);
    EXPECT_EQ(player->Inventory().gems, 1);
    EXPECT_EQ(player->Inventory().coins, 1);
}

TEST_F(Pickups, TheMagnetPullsACoinWithinReachFromAnotherLane)
{
    Run();
    Start(PowerUps::Magneto);
    // At 8 ahead and 1.25 aside the pouch is about 8.1 units off, inside its reach of 10.
    CoinPouch& pouch = Place<CoinPouch>(8.0f, 1.25f, [](CoinPouch& p) {
        p.collectDistance = 10.0f;
        p.speed = 15.0f;
    });
    Frame();
    EXPECT_TRUE(pouch.IsMagnetized());

    ASSERT_TRUE(UntilCollected(pouch));
    EXPECT_EQ(player->Inventory().coins, 10);
}

TEST_F(Pickups, ACoinMovesAtMostItsPullSpeedEachFrame)
{
    Run();
    Start(PowerUps::Magneto);
    Coin& coin = Place<Coin>(5.0f, 1.25f, [](Coin& c) {
        c.collectDistance = 10.0f;
        c.speed = 6.0f;
    });
    // The first frame lets the magnet catch the coin, so the distance measured over the next one
    // is a full step: 6 units a second at 60 frames is 0.1.
    Frame();
    const Vector3 before = coin.transform().position();
    Frame();

    EXPECT_NEAR(Vector3::Distance(before, coin.transform().position()), 6.0f / 60.0f, 1e-4f);
}

TEST_F(Pickups, ACoinOutOfReachOrWithoutMagnetStaysInItsLane)
{
    Run();
    Coin& far = Place<Coin>(20.0f, 1.25f, [](Coin& c) {
        c.collectDistance = 5.0f;
        c.speed = 15.0f;
    });
    // This coin is within reach, about 3.3 of 5 units, while no magnet runs. The other is out of
    // reach when one does, so each condition is tested alone.
    Coin& unpulled = Place<Coin>(3.0f, -1.25f, [](Coin& c) {
        c.collectDistance = 5.0f;
        c.speed = 15.0f;
    });
    Seconds(0.5);
    EXPECT_FALSE(unpulled.IsMagnetized());
    EXPECT_FLOAT_EQ(unpulled.transform().position().x, -1.25f);

    Start(PowerUps::Magneto);
    Frame();
    EXPECT_FALSE(far.IsMagnetized());
}

TEST_F(Pickups, AMagnetizedCoinKeepsFlyingAfterTheMagnetEndsButALaterOneIsNotPulled)
{
    Run();
    Ability& magnet = Start(PowerUps::Magneto);
    Coin& slow = Place<Coin>(4.0f, 1.25f, [](Coin& c) {
        c.collectDistance = 5.0f;
        // Slow enough to be still on its way when the magnet is ended after one frame.
        c.speed = 0.5f;
    });
    Frame();
    ASSERT_TRUE(slow.IsMagnetized());
    magnet.DeactivateAbility();
    // Has the same reach and a higher speed than the first coin, so the ended magnet is what keeps
    // it in its lane.
    Coin& late = Place<Coin>(4.0f, -1.25f, [](Coin& c) {
        c.collectDistance = 5.0f;
        c.speed = 15.0f;
    });

    Seconds(0.5);

    EXPECT_FALSE(late.IsMagnetized());
    EXPECT_FLOAT_EQ(late.transform().position().x, -1.25f);
    EXPECT_LT(slow.transform().position().x, 1.25f);
}

// `name` is also part of the expected log line, "On Shield Collected" for example, and can differ
// from the kind it starts: Shield starts Armor.
struct PowerUpCase {
    std::string name;
    std::function<Collectable&(Pickups&)> place;
    PowerUps kind;
};

void PrintTo(const PowerUpCase& c, std::ostream* os) { *os << c.name; }

class EachPowerUpPickup : public Pickups, public testing::WithParamInterface<PowerUpCase> {};

TEST_P(EachPowerUpPickup, StartsItsPowerUpOnTheRunnerForAHundredPointsAndAVibration)
{
    const PowerUpCase& c = GetParam();
    Run();
    Collectable& pickup = c.place(*this);

    ASSERT_TRUE(UntilCollected(pickup));
    Seconds(1.0);

    EXPECT_TRUE(log.Contains("On " + c.name + " Collected"));
    EXPECT_TRUE(Running(c.kind));
    EXPECT_TRUE(Listed(c.kind));
    EXPECT_EQ(Pooled(ToString(c.kind))->transform().parent(), &runner->transform());
    EXPECT_EQ(player->Inventory().score, 100);
    EXPECT_EQ(Handheld::VibrationCount(), 1);
    EXPECT_THAT(Sounds(), Contains("Pickup Sfx"));
}

INSTANTIATE_TEST_SUITE_P(
    Pickups, EachPowerUpPickup,
    testing::Values(
        PowerUpCase{"Magnet", [](Pickups& t) -> Collectable& { return t.Place<Magnet>(2.0f); }, PowerUps::Magneto},
        PowerUpCase{"Shield", [](Pickups& t) -> Collectable& { return t.Place<Shield>(2.0f); }, PowerUps::Armor},
        PowerUpCase{"DoubleCoins", [](Pickups& t) -> Collectable& { return t.Place<DoubleCoins>(2.0f); },
                    PowerUps::CoinMultiplier}),
    [](const testing::TestParamInfo<PowerUpCase>& info) { return info.param.name; });

TEST_F(Pickups, ASecondShieldRestartsTheArmorAndStillScores)
{
    Run();
    ASSERT_TRUE(UntilCollected(Place<Shield>(2.0f)));
    Seconds(3.0);
    ASSERT_TRUE(UntilCollected(Place<Shield>(2.0f)));
    // Six seconds after the first shield and three after the second, the armor must still run. The
    // score is 2 x 100, but only one disablePowerUp entry remains.
    Seconds(3.0);

    EXPECT_TRUE(Running(PowerUps::Armor));
    EXPECT_EQ(player->Inventory().score, 200);
    EXPECT_EQ(player->disablePowerUp.Count(), 1u);
}

TEST_F(Pickups, WithVibrationOffAPowerUpPickupDoesNotVibrate)
{
    PlayerData::SetEnableVibration(false);
    Run();

    ASSERT_TRUE(UntilCollected(Place<Magnet>(2.0f)));

    EXPECT_TRUE(Running(PowerUps::Magneto));
    EXPECT_EQ(Handheld::VibrationCount(), 0);
}

TEST_F(Pickups, APowerUpPickupWithoutItsPooledObjectStillScoresAndVibrates)
{
    // With no "Magneto" entry to pool, the ability cannot start, yet the score and the vibration
    // must not depend on it.
    pools->vfxPrefabData.erase(std::remove_if(pools->vfxPrefabData.begin(), pools->vfxPrefabData.end(),
                                              [](const PrefabData& d) { return d.name == "Magneto"; }),
                               pools->vfxPrefabData.end());
    Run();

    ASSERT_TRUE(UntilCollected(Place<Magnet>(2.0f)));
    Seconds(1.0);

    EXPECT_TRUE(player->activeAbility.empty());
    EXPECT_EQ(player->Inventory().score, 100);
    EXPECT_EQ(Handheld::VibrationCount(), 1);
}

TEST_F(Pickups, EachSweetorbFillsAThirdOfTheMeterAndTheThirdArmsTheAbility)
{
    Run();
    ASSERT_TRUE(UntilCollected(Place<Sweetorb>(2.0f)));
    // The meter moves over time, so a wait is needed before its level can be compared.
    Seconds(0.6);
    EXPECT_NEAR(hud->sweetorbIndicator->fillAmount(), Constants::SweetorbPercent, 1e-4f);
    EXPECT_FALSE(player->canUseAbility);

    // Two orbs follow without a wait between them, so their shares must add up even while the
    // meter is still moving.
    ASSERT_TRUE(UntilCollected(Place<Sweetorb>(2.0f)));
    ASSERT_TRUE(UntilCollected(Place<Sweetorb>(2.0f)));
    Frames(2);
    // The third orb is already counted here, but the ability is armed only once the meter has
    // filled.
    EXPECT_FALSE(player->canUseAbility);
    Seconds(0.6);

    EXPECT_EQ(player->Inventory().sweetorbs, 3);
    EXPECT_FLOAT_EQ(hud->sweetorbIndicator->fillAmount(), 1.0f);
    EXPECT_TRUE(player->canUseAbility);
}

TEST_F(Pickups, ASweetorbDuringTheSpecialCountsButLeavesTheMeterDraining)
{
    Run();
    Fire(PowerUps::EnchantedCharm);
    Seconds(1.0);
    // The level one second into the special. It has to be lower still after the orb, which shows
    // that the orb neither refilled the meter nor stopped the drain.
    const float draining = hud->sweetorbIndicator->fillAmount();

    ASSERT_TRUE(UntilCollected(Place<Sweetorb>(2.0f)));
    Seconds(0.6);

    EXPECT_EQ(player->Inventory().sweetorbs, 1);
    EXPECT_LT(hud->sweetorbIndicator->fillAmount(), draining);
}

} // namespace
