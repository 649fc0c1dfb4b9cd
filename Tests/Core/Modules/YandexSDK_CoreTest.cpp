/*
 * Drives the static game data store, flags and events of YandexSDK_Core, with and without a module
 * behind them. The data lives in static state, so keyed and whole-record reads work with no module
 * at all; a module is needed only to receive the JSON when the data is saved. FakeYandex plays
 * that module: it registers itself on load and keeps each payload. The Trigger calls stand for
 * answers from the SDK.
 */
#include "Support/EngineFixture.h"

#include "Core/Scripts/Core/Modules/YandexSDK_Core.h"

#include "Platform/Engine/Json.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/World.h"

#include <string>
#include <vector>

using QVR::QVRManager;
using QVR::Core::Modules::YandexSDK_Core;

namespace YandexTest {

struct Progress {
    int coins = 0;
    std::string name;
};
// Lets the JSON code read and write Progress by field name, so a stored record {30, "Pip"} can
// also be read by the keys coins and name.
ENGINE_JSON_RECORD(Progress, coins, name)

class FakeYandex : public YandexSDK_Core {
public:
    std::vector<std::string> saved;

protected:
    // The static calls find their module through this instance. Without it SaveGameData would have
    // nowhere to send the JSON and the saved list would stay empty.
    void OnLoad() override { SetInstance(this); }
    void SaveData(const std::string& jsonData) override { saved.push_back(jsonData); }
};

} // namespace YandexTest

namespace {

using YandexTest::FakeYandex;
using YandexTest::Progress;

class YandexSDK_CoreTest : public Testing::EngineFixture {};

TEST_F(YandexSDK_CoreTest, WithoutModuleSavingDoesNothingAndTheFlagsStayDown)
{
    YandexSDK_Core::SetGameData("coins", 10);
    EXPECT_EQ(YandexSDK_Core::Instance(), nullptr);
    // With no instance registered, saving and resetting must return quietly, because game code
    // calls them without checking for a module.
    EXPECT_NO_THROW(YandexSDK_Core::SaveGameData());
    EXPECT_NO_THROW(YandexSDK_Core::ResetGameData());
    EXPECT_FALSE(YandexSDK_Core::IsInitialized);
    EXPECT_FALSE(YandexSDK_Core::IsPlayerInitialized);
    EXPECT_EQ(YandexSDK_Core::Language, "en");
}

TEST_F(YandexSDK_CoreTest, KeyedReadsFallBackUnlessTheValueFits)
{
    EXPECT_EQ(YandexSDK_Core::GetGameData<int>("coins", 5), 5); // no game data yet
    YandexSDK_Core::SetGameData("coins", std::vector<int>{1, 2});
    YandexSDK_Core::SetGameData("gems", 12);
    YandexSDK_Core::SetGameData("name", std::string("Nessa"));

    // The key exists but holds an array, which cannot be read as an int, so the fallback 5 comes
    // back just as it does for a missing key.
    EXPECT_EQ(YandexSDK_Core::GetGameData<int>("coins", 5), 5);
    EXPECT_EQ(YandexSDK_Core::GetGameData<int>("gems", 5), 12);
    EXPECT_EQ(YandexSDK_Core::GetGameData<int>("name", 5), 5);
    EXPECT_EQ(YandexSDK_Core::GetGameData<int>("missing", 5), 5);
    EXPECT_EQ(YandexSDK_Core::GetGameData<std::string>("name", "?"), "Nessa");

    EXPECT_EQ(YandexSDK_Core::GetGameDataAsIEnumerable<int>("coins", {9}), (std::vector<int>{1, 2}));
    // A single number is not wrapped into a one-element list: gems holds 12, yet the answer is the
    // fallback {9}.
    EXPECT_EQ(YandexSDK_Core::GetGameDataAsIEnumerable<int>("gems", {9}), (std::vector<int>{9}));
    // The elements are ints, so a read as strings gives the whole fallback rather than a partly
    // converted list.
    EXPECT_EQ(YandexSDK_Core::GetGameDataAsIEnumerable<std::string>("coins", {"x"}), (std::vector<std::string>{"x"}));
}

TEST_F(YandexSDK_CoreTest, WholeGameDataIsARecordOrNothing)
{
    EXPECT_EQ(YandexSDK_Core::GetGameData<Progress>().coins, 0);

    YandexSDK_Core::SetGameData(Progress{30, "Pip"});
    EXPECT_EQ(YandexSDK_Core::GetGameData<Progress>().coins, 30);
    // Storing a record replaces the whole game data, and its fields become ordinary keys.
    EXPECT_EQ(YandexSDK_Core::GetGameData<std::string>("name", ""), "Pip");

    YandexSDK_Core::SetGameData(7); // not an object: the game data goes
    EXPECT_EQ(YandexSDK_Core::GetGameData<Progress>().name, "");
    EXPECT_EQ(YandexSDK_Core::GetGameData<int>("coins", -1), -1);
}

TEST_F(YandexSDK_CoreTest, ModuleReceivesTheGameDataAsCompactJson)
{
    auto& module = Engine::Resources::AddAsset<FakeYandex>("Yandex");
    YandexSDK_Core::SaveGameData(); // nothing set yet
    YandexSDK_Core::SetGameData("coins", 3);
    YandexSDK_Core::SetGameData("levels", std::vector<int>{1, 2});
    YandexSDK_Core::SetGameData("coins", 4);
    YandexSDK_Core::SaveGameData();
    YandexSDK_Core::ResetGameData();

    // Three payloads are expected from two saves and a reset. Saving before anything is set sends
    // "null", the second save carries coins as 4 because the later set replaced 3, and the reset
    // itself sends "{}" without a separate save.
    EXPECT_EQ(module.saved, (std::vector<std::string>{"null", R"({"coins":4,"levels":[1,2]})", "{}"}));
}

TEST_F(YandexSDK_CoreTest, TriggersSetTheirFlagsThenRaiseTheirEvents)
{
    auto& module = Engine::Resources::AddAsset<FakeYandex>("Yandex");
    std::vector<std::string> seen;
    // The handlers read the flag while the event is being raised, so a "1" in the text proves that
    // the flag was set first.
    YandexSDK_Core::OnSDKInitialized.Subscribe([&](QVRManager::DeviceFormType form) {
        seen.push_back(std::string("sdk ") + QVR::ToString(form) + " " + (YandexSDK_Core::IsInitialized ? "1" : "0"));
    });
    YandexSDK_Core::OnPlayerInitialized.Subscribe(
        [&] { seen.push_back(std::string("player ") + (YandexSDK_Core::IsPlayerInitialized ? "1" : "0")); });
    YandexSDK_Core::OnGameDataUpdated.Subscribe([&](const Engine::Json& data) {
        // Reading gems here shows that the new data is already stored when listeners run: the
        // event and the keyed read must both give 8.
        seen.push_back("data " + Engine::DumpJson(data) + " " +
                       std::to_string(YandexSDK_Core::GetGameData<int>("gems", 0)));
    });
    YandexSDK_Core::OnRewardedAdStatus.Subscribe([&](bool v) { seen.push_back(v ? "rewarded on" : "rewarded off"); });
    YandexSDK_Core::OnInterstitialAdStatus.Subscribe([&](bool v) { seen.push_back(v ? "inter on" : "inter off"); });

    module.TriggerSDKInitialized(QVRManager::DeviceFormType::Desktop);
    module.TriggerPlayerInitialized();
    module.TriggerGameDataUpdated(Engine::ParseJson(R"({"gems":8})"));
    YandexSDK_Core::TriggerRewardedAdStatus(true);
    YandexSDK_Core::TriggerInterstitialAdStatus(false);

    EXPECT_EQ(seen, (std::vector<std::string>{"sdk Desktop 1", "player 1", "data {\"gems\":8} 8", "rewarded on",
                                              "inter off"}));
}

TEST_F(YandexSDK_CoreTest, WorldResetPutsTheStartValuesBack)
{
    YandexSDK_Core::IsInitialized = true;
    YandexSDK_Core::Language = "ru";
    YandexSDK_Core::SetGameData("coins", 1);
    YandexSDK_Core::OnPlayerInitialized.Subscribe([] {});

    // Static state would otherwise leak from one test into the next, so a reset has to restore
    // flags, language and data and also drop the event subscribers.
    Engine::World::Reset();

    EXPECT_FALSE(YandexSDK_Core::IsInitialized);
    EXPECT_EQ(YandexSDK_Core::Language, "en");
    EXPECT_EQ(YandexSDK_Core::GetGameData<int>("coins", 0), 0);
    EXPECT_TRUE(YandexSDK_Core::OnPlayerInitialized.Empty());
}

} // namespace
