#include "Support/EngineFixture.h"

#include "Core/Scripts/Core/Utils/AsyncComponent.h"
#include "Core/Scripts/Core/Utils/AsyncHandler.h"
#include "Core/Scripts/Core/Utils/EasingLerps.h"
#include "Core/Scripts/Core/Utils/Extensions/QV_Mathf.h"
#include "Core/Scripts/Core/Utils/JsonSerializer.h"
#include "Core/Scripts/Core/Utils/MiscMethods.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/DateTime.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/EventSystem.h"
#include "Platform/Engine/UI/GraphicRaycaster.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

using QVR::Core::Utils::AsyncHandler;
using QVR::Core::Utils::EasingLerps;
using QVR::Core::Utils::JsonSerializer;
using QVR::Core::Utils::MiscMethods;
using QVR::Core::Utils::Extension::QV_Mathf;
using Type = EasingLerps::EasingLerpsType;
using Form = EasingLerps::EasingInOutType;

namespace {

class FrameworkUtilities : public Testing::EngineFixture {};

class Host : public Engine::Component {};

TEST_F(FrameworkUtilities, EveryEasingStartsAtBAndEndsAtBPlusC)
{
    for (int type = 0; type <= 9; ++type) {
        for (const Form form : {Form::EaseIn, Form::EaseOut, Form::EaseInOut, static_cast<Form>(7)}) {
            SCOPED_TRACE(testing::Message() << "type " << type << " form " << static_cast<int>(form));
            EXPECT_NEAR(EasingLerps::EasingLerp(static_cast<Type>(type), form, 0.0f, 150.0f, -150.0f, 1.0f), 150.0f,
                        1e-3f);
            EXPECT_NEAR(EasingLerps::EasingLerp(static_cast<Type>(type), form, 1.0f, 150.0f, -150.0f, 1.0f), 0.0f,
                        1e-3f);
        }
    }
}

TEST_F(FrameworkUtilities, EasingCurvesHaveTheirShapes)
{
    struct Case {
        Type type;
        Form form;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Type::Sine, Form::EaseInOut, 0.5f, 75.0f},       // the overlay's dots halfway
        {Type::Quad, Form::EaseIn, 0.5f, 150.0f - 37.5f}, // 150 - 150 * 0.25
        {Type::Cubic, Form::EaseOut, 0.5f, 150.0f - 131.25f},
        {Type::Back, Form::EaseIn, 0.5f, 150.0f - 150.0f * 0.25f * (2.70158f * 0.5f - 1.70158f)},
        {Type::Bounce, Form::EaseOut, 0.5f, 150.0f - 150.0f * (7.5625f * std::pow(0.5f - 1.5f / 2.75f, 2.0f) + 0.75f)},
        {static_cast<Type>(12), Form::EaseInOut, 0.5f, 75.0f}, // beyond the list: Sine
        {Type::Sine, static_cast<Form>(9), 0.5f, 150.0f + 150.0f * std::cos(3.14159265f / 4) - 150.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EasingLerps::EasingLerp(c.type, c.form, c.t, 150.0f, -150.0f, 1.0f), c.expected, 1e-2f)
            << static_cast<int>(c.type) << "/" << static_cast<int>(c.form);
    }
    EXPECT_GT(EasingLerps::EasingLerp(Type::Back, Form::EaseIn, 0.2f, 0.0f, 1.0f, 1.0f), -1.0f);
    EXPECT_LT(EasingLerps::EasingLerp(Type::Back, Form::EaseIn, 0.2f, 0.0f, 1.0f, 1.0f), 0.0f) << "backs up first";
}

TEST_F(FrameworkUtilities, ExpandVariablesReplacesEscapedValuesAndLeavesTheCallersDocument)
{
    const Engine::Json document = Engine::ParseJson(
        R"({"a":"<x>","b":"<q>","jsonVariables":{"startChar":"<","endChar":">","x":1,"q":"say \"hi\" \\ ","w":2}})");
    const Engine::Json expanded = JsonSerializer::ExpandVariables(document);
    EXPECT_EQ(expanded["a"], "1");
    EXPECT_EQ(expanded["b"], "say \"hi\" \\ ") << "quotes and backslashes stay inside the value";
    EXPECT_EQ(expanded.size(), 3u) << "no member injected";
    EXPECT_EQ(expanded["jsonVariables"]["expanded"], true);
    EXPECT_FALSE(document["jsonVariables"].contains("expanded")) << "the caller's document is unchanged";
    EXPECT_EQ(JsonSerializer::ExpandVariables(expanded), expanded) << "a second expansion does nothing";

    const Engine::Json injection =
        Engine::ParseJson(R"({"a":"{v}","jsonVariables":{"v":"\",\"admin\":true,\"x\":\""}})");
    const Engine::Json safe = JsonSerializer::ExpandVariables(injection);
    EXPECT_FALSE(safe.contains("admin"));
    EXPECT_EQ(safe["a"], "\",\"admin\":true,\"x\":\"");

    const Engine::Json plain = Engine::ParseJson(R"({"a":"{x}"})");
    EXPECT_EQ(JsonSerializer::ExpandVariables(plain), plain) << "no variables, nothing to do";
    EXPECT_EQ(JsonSerializer::Deserialize<std::string>("\"text\""), "text");
    EXPECT_THROW(JsonSerializer::Deserialize<int>("{broken", true), std::runtime_error);
}

TEST_F(FrameworkUtilities, MovingAverageAndRandomPicksRefuseWhatHasNoAnswer)
{
    std::vector<float> values = {1, 2, 3, 4, 5};
    EXPECT_FLOAT_EQ(MiscMethods::GetMovingAverage(values, 9, 3), (2 + 3 + 4 + 5 + 9) / 5.0f);
    EXPECT_EQ(values.size(), 5u) << "one value dropped, one added";
    std::vector<float> empty;
    EXPECT_FLOAT_EQ(MiscMethods::GetMovingAverage(empty, 4, 2), 4.0f);
    EXPECT_THROW(MiscMethods::GetMovingAverage(values, 1, 0), std::invalid_argument);
    EXPECT_THROW(MiscMethods::PickRandom(std::vector<int>{}), std::invalid_argument);
    EXPECT_THROW(QV_Mathf::RandomElementFrom(std::vector<int>{}), std::invalid_argument);

    const std::vector<int> three = {1, 2, 3};
    std::set<int> picked;
    for (int i = 0; i < 60; ++i) {
        picked.insert(MiscMethods::PickRandom(three));
    }
    EXPECT_EQ(picked, (std::set<int>{1, 2, 3}));
    std::vector<int> shuffled = {1, 2, 3, 4, 5, 6};
    MiscMethods::Shuffle(shuffled);
    QV_Mathf::Shuffle(shuffled);
    EXPECT_THAT(shuffled, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6));
    std::vector<int> none;
    QV_Mathf::Shuffle(none);
    MiscMethods::Shuffle(none);
    EXPECT_TRUE(none.empty());
}

TEST_F(FrameworkUtilities, NumbersCountriesAndWeeks)
{
    EXPECT_EQ(QV_Mathf::Clamp(5, 10, 1), 10) << "the minimum test first";
    EXPECT_EQ(QV_Mathf::Clamp(-3, 0, 4), 0);
    EXPECT_EQ(QV_Mathf::Clamp(7, 0, 4), 4);
    EXPECT_EQ(QV_Mathf::GetNewArrayOf<int>(3, [](int i) { return i * i; }), (std::vector<int>{0, 1, 4}));
    EXPECT_TRUE(QV_Mathf::GetNewArrayOf<int>(0, [](int i) { return i; }).empty());

    const auto& table = MiscMethods::TimeZonesByCountry();
    EXPECT_EQ(MiscMethods::DetectCountryByTimeZone("Asia/Kolkata", table), "in");
    EXPECT_EQ(MiscMethods::DetectCountryByTimeZone("America/St_Johns", table), "ca");
    EXPECT_EQ(MiscMethods::DetectCountryByTimeZone("europe/london", table), std::nullopt) << "case counts";
    EXPECT_EQ(MiscMethods::DetectCountryByTimeZone("Mars/Olympus", table), std::nullopt);
    EXPECT_FALSE(MiscMethods::IsValidCountry({"us", "in"})) << "no native time zone here";

    // 1 January 2027 is a Friday: weeks start on it.
    Engine::Clock::SetNow(Engine::DateTime(2027, 1, 7));
    EXPECT_EQ(MiscMethods::WeekOfYear(), 1);
    Engine::Clock::SetNow(Engine::DateTime(2027, 1, 8));
    EXPECT_EQ(MiscMethods::WeekOfYear(), 2);
}

TEST_F(FrameworkUtilities, NavigationChainsAndHandlers)
{
    auto& a = Engine::GameObject::Create("A").AddComponent<Engine::Button>();
    auto& b = Engine::GameObject::Create("B").AddComponent<Engine::Button>();
    auto& c = Engine::GameObject::Create("C").AddComponent<Engine::Button>();
    MiscMethods::SetNavigationBetweenButtons(Engine::Navigation::Mode::Explicit, {&a, &b, &c});
    EXPECT_EQ(b.navigation().selectOnUp.get(), &a);
    EXPECT_EQ(b.navigation().selectOnDown.get(), &c);
    EXPECT_EQ(a.navigation().selectOnUp.get(), nullptr) << "the first keeps its own";
    MiscMethods::SetCustomLeftNavigation(c, &a);
    EXPECT_EQ(c.navigation().selectOnLeft.get(), &a);
    EXPECT_EQ(c.navigation().selectOnUp.get(), &b) << "the other directions kept";

    auto& root = Engine::GameObject::Create("Root");
    Engine::GameObject::Create("First", &root.transform());
    auto& second = Engine::GameObject::Create("Second", &root.transform());
    auto& leaf = Engine::GameObject::Create("Leaf", &second.transform());
    EXPECT_EQ(QV_Mathf::GetChild(root.transform(), {1, 0}), &leaf.transform());
    EXPECT_EQ(QV_Mathf::GetChild(root.transform(), {2}), nullptr);

    AsyncHandler<int> handler;
    int seen = 0;
    bool waitingWhenRaised = false;
    handler.OnComplete.Subscribe([&](int value) {
        seen = value;
        waitingWhenRaised = handler.wait;
    });
    EXPECT_TRUE(handler.wait);
    EXPECT_EQ(handler.result, 0);
    EXPECT_TRUE(handler.keepWaiting());
    handler.SetResult(42);
    EXPECT_FALSE(handler.wait);
    EXPECT_FALSE(handler.keepWaiting());
    EXPECT_EQ(handler.result, 42);
    EXPECT_EQ(handler.GetResult(), 42);
    EXPECT_EQ(seen, 42);
    EXPECT_TRUE(waitingWhenRaised) << "the wait ends after OnComplete";
}

struct FakeClickCase {
    const char* name;
    std::function<void(Engine::Button&)> arrange;
    int destroyAtFrame; // -1: never
    // Frame -> what the button shows from then on: "in" (pointer over it), "down", "focus", "click N".
    std::vector<std::pair<int, std::string>> timeline;
};

TEST_F(FrameworkUtilities, FakeClickSendsOnePointersEnterDownUpAndClickATenthOfARealSecondApart)
{
    const std::vector<FakeClickCase> cases = {
        {"a pressable button", [](Engine::Button&) {}, -1,
         {{0, "in"}, {6, "in down focus"}, {12, "in focus"}, {18, "in focus click 1"}}},
        {"a button that takes no input", [](Engine::Button& b) { b.SetInteractable(false); }, -1, {{0, "in"}}},
        {"a button destroyed between down and up", [](Engine::Button&) {}, 8,
         {{0, "in"}, {6, "in down focus"}, {8, "gone"}}},
    };
    for (const FakeClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::World::Reset();
        UseTestDataFolder();
        Engine::Time::SetTimeScale(0.0f); // the waits count real time
        auto& system = Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
        auto& host = Engine::GameObject::Create("Host").AddComponent<Host>();
        auto& button = Engine::GameObject::Create("Ok").AddComponent<Engine::Button>();
        int clicks = 0;
        button.onClick.Subscribe([&clicks] { ++clicks; });
        c.arrange(button);
        const Engine::Ref<Engine::Button> live(button);
        const auto shows = [&] {
            std::string text = !live ? "gone" : live->isPointerInside() ? "in" : "out";
            if (live) {
                text += live->isPointerDown() ? " down" : "";
                text += system.currentSelectedGameObject() == &live->gameObject() ? " focus" : "";
            }
            return clicks > 0 ? text + " click " + std::to_string(clicks) : text;
        };

        host.StartCoroutine(MiscMethods::FakeClick(&button.gameObject()));
        std::vector<std::pair<int, std::string>> seen = {{0, shows()}};
        for (int frame = 1; frame <= 30; ++frame) {
            if (frame == c.destroyAtFrame && live) {
                Engine::Object::Destroy(&live->gameObject());
            }
            Frame();
            if (shows() != seen.back().second) {
                seen.emplace_back(frame, shows());
            }
        }
        EXPECT_EQ(seen, c.timeline);
    }
}

// A box of `size` pixels with its lower-left corner at `at` on a root canvas of scale 1.
Engine::GameObject& ScreenBox(const std::string& name, Engine::Vector2 at, Engine::Vector2 size, bool button)
{
    Engine::GameObject* canvas = Engine::GameObject::Find("Canvas");
    Engine::GameObject& box = Engine::GameObject::Create(name, &canvas->transform());
    Engine::RectTransform& rect = Engine::RectTransform::Of(box);
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta(size);
    box.AddComponent<Engine::Image>();
    if (button) {
        box.AddComponent<Engine::Button>();
    }
    return box;
}

struct FocusCase {
    const char* name;
    bool tv;
    std::function<Engine::GameObject*()> arrange; // builds more of the scene; answers the object to pass
    std::string focus;                            // the focus afterwards; empty for none
    bool answer;
};

TEST_F(FrameworkUtilities, SelectActiveButtonFallsBackToTheFirstSelectableTheCastingPointsHit)
{
    const auto named = [](const char* name) { return Engine::GameObject::Find(name); };
    const std::vector<FocusCase> cases = {
        {"off TV, a valid object", false, [&] { return named("Shown"); }, "Kept", false},
        {"the given object", true, [&] { return named("Shown"); }, "Shown", true},
        {"an inactive object keeps the live focus", true,
         [&] {
             named("Shown")->SetActive(false);
             return named("Shown");
         },
         "Kept", true},
        // Points go up the screen's first column before the next one: the top-left button before
        // the bottom one further right; a plain picture is no button, and neither hides one.
        {"the search, with the focus gone", true,
         [&] {
             Engine::Object::DestroyImmediate(named("Kept"));
             return nullptr;
         },
         "TopLeft", true},
        {"no main camera, no search", true,
         [&] {
             Engine::Object::DestroyImmediate(named("Kept"));
             Engine::Object::DestroyImmediate(named("Main Camera"));
             return nullptr;
         },
         "", false},
        {"no raycaster, no search", true,
         [&] {
             Engine::Object::DestroyImmediate(named("Kept"));
             named("Canvas")->GetComponent<Engine::GraphicRaycaster>()->SetEnabled(false);
             return nullptr;
         },
         "", false},
    };
    for (const FocusCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::World::Reset();
        UseTestDataFolder();
        Engine::Screen::SetSize(1080, 1920);
        Engine::SystemInfo::SetDeviceModel(c.tv ? "AFTMM" : "Pixel 7");
        QVR::QVRManager::DetectEnvironment();
        auto& system = Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
        auto& camera = Engine::GameObject::Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<Engine::Camera>();
        auto& canvas = Engine::GameObject::Create("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::GraphicRaycaster>();
        ScreenBox("Picture", {0.0f, 0.0f}, {60.0f, 100.0f}, false);     // under point (0, 0)
        ScreenBox("Bottom", {500.0f, 0.0f}, {100.0f, 100.0f}, true);    // under (540, 0)
        ScreenBox("TopLeft", {0.0f, 1800.0f}, {100.0f, 100.0f}, true);  // under (0, 1824)
        ScreenBox("Cover", {0.0f, 1800.0f}, {100.0f, 100.0f}, false);   // drawn over TopLeft
        ScreenBox("Shown", {300.0f, 900.0f}, {10.0f, 10.0f}, true);     // between the points
        system.SetSelectedGameObject(&ScreenBox("Kept", {700.0f, 900.0f}, {10.0f, 10.0f}, true));

        EXPECT_EQ(MiscMethods::SelectActiveButton(c.arrange()), c.answer);
        const Engine::GameObject* focus = system.currentSelectedGameObject();
        EXPECT_EQ(focus != nullptr ? focus->name() : "", c.focus);
    }
}

TEST_F(FrameworkUtilities, WorldRectsOverlapOnlyWithPositiveAreaAndInvertedOnesWhenAllowed)
{
    Engine::Screen::SetSize(1080, 1920);
    Engine::GameObject::Create("Canvas").AddComponent<Engine::Canvas>();
    const auto rect = [](const std::string& name, Engine::Vector2 at, Engine::Vector2 size) -> Engine::RectTransform& {
        return *ScreenBox(name, at, size, false).GetComponent<Engine::RectTransform>();
    };
    Engine::RectTransform& base = rect("Base", {100.0f, 100.0f}, {100.0f, 50.0f});
    EXPECT_EQ(QV_Mathf::WorldRect(base), Engine::Rect(100.0f, 100.0f, 100.0f, 50.0f));

    const struct {
        const char* name;
        Engine::Vector2 at;
        Engine::Vector2 size;
        bool overlaps;
        bool overlapsInverted;
    } cases[] = {
        {"inside", {120.0f, 110.0f}, {10.0f, 10.0f}, true, true},
        {"across a corner", {190.0f, 140.0f}, {50.0f, 50.0f}, true, true},
        {"edge to edge", {200.0f, 100.0f}, {50.0f, 50.0f}, false, false},
        {"above", {100.0f, 150.0f}, {100.0f, 10.0f}, false, false},
        {"a line inside it", {150.0f, 100.0f}, {0.0f, 50.0f}, true, true}, // the test is on the edges only
        {"inverted, its corner x inside", {190.0f, 110.0f}, {-20.0f, 10.0f}, true, true},
        {"inverted, reaching back over it", {210.0f, 110.0f}, {-20.0f, 10.0f}, false, true},
        {"inverted beside it", {260.0f, 110.0f}, {-20.0f, 10.0f}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::RectTransform& other = rect(c.name, c.at, c.size);
        EXPECT_EQ(QV_Mathf::Overlaps(base, other), c.overlaps);
        EXPECT_EQ(QV_Mathf::Overlaps(other, base), c.overlaps);
        EXPECT_EQ(QV_Mathf::Overlaps(base, other, true), c.overlapsInverted);
        EXPECT_EQ(QV_Mathf::Overlaps(base, other, false), c.overlaps);
    }
}

class Worker : public QVR::Core::Utils::AsyncComponent {};

TEST_F(FrameworkUtilities, AsyncComponentRunsActionsWithItsTokenLogsFailuresAndCancelsWhenDestroyed)
{
    auto& host = Engine::GameObject::Create("Host").AddComponent<Host>();
    auto& worker = Engine::GameObject::Create("Worker").AddComponent<Worker>();
    using Token = Engine::CancellationToken;

    auto result = std::make_shared<AsyncHandler<int>>();
    Engine::Routine answer = worker.RunAsync<int>(
        [](Token, std::shared_ptr<int> slot) -> Engine::Routine {
            co_await Engine::NextFrame{};
            *slot = 7;
        },
        result);
    host.StartCoroutine(std::move(answer));
    EXPECT_TRUE(result->keepWaiting());
    Frames(2);
    EXPECT_FALSE(result->keepWaiting());
    EXPECT_EQ(result->GetResult(), 7);

    auto failed = std::make_shared<AsyncHandler<int>>();
    host.StartCoroutine(worker.RunAsync<int>(
        [](Token, std::shared_ptr<int> slot) -> Engine::Routine {
            *slot = 9;
            co_await Engine::NextFrame{};
            throw std::runtime_error("the action broke");
        },
        failed));
    host.StartCoroutine(worker.RunAsync(
        [](Token) -> Engine::Routine { throw std::runtime_error("the plain action broke"); }));
    host.StartCoroutine(worker.RunAsync(nullptr));
    Frames(2);
    EXPECT_FALSE(failed->keepWaiting());
    EXPECT_EQ(failed->GetResult(), 0) << "the default, not what it wrote before it failed";
    EXPECT_THAT(log.Messages(Engine::LogType::Error),
                testing::ElementsAre("the plain action broke", "bad_function_call", "the action broke"));
    EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty()) << "the failures end inside RunAsync";

    // An action that runs on another host sees the token cancelled once the component is gone.
    int rounds = 0;
    bool cancelled = false;
    host.StartCoroutine(worker.RunAsync([&rounds, &cancelled](Token token) -> Engine::Routine {
        while (!token.IsCancellationRequested()) {
            ++rounds;
            co_await Engine::NextFrame{};
        }
        cancelled = true;
    }));
    Frames(3);
    EXPECT_FALSE(cancelled);
    Engine::Object::Destroy(&worker.gameObject());
    Frames(2);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(rounds, 5) << "one round a frame until the destroy lands at the end of its frame";
}

} // namespace
