#pragma once

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/UI/Navigation.h"
#include "Platform/Engine/UI/RaycastResult.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class GraphicRaycaster;
struct PointerEventData;
} // namespace Engine

namespace QVR::Core::Utils {

// Focus and navigation for TV remotes, small numeric, random and time operations, and a guess of
// the country from the device's time zone.
class MiscMethods {
public:
    MiscMethods() = delete;

    static constexpr const char* USA = "us";
    static constexpr const char* UK = "uk";
    static constexpr const char* France = "fr";
    static constexpr const char* Canada = "ca";
    static constexpr const char* Germany = "de";
    static constexpr const char* Japan = "jp";
    static constexpr const char* India = "in";
    static constexpr const char* Brazil = "br";
    static constexpr const char* Mexico = "mx";
    static constexpr const char* Italy = "it";
    static constexpr const char* Spain = "es";
    static constexpr const char* Korea = "kr";
    static constexpr const char* Taiwan = "tw";

    // Country code and its time-zone ids, in lookup order.
    using CountryTable = std::vector<std::pair<std::string, std::vector<std::string>>>;
    static const CountryTable& TimeZonesByCountry();

    // TV only: gives the focus to `object` when it is live and active, else keeps a live and active
    // current focus, else gives it to what GetActiveSelectable finds. Answers whether something
    // holds the focus; off TV it changes nothing.
    static bool SelectActiveButton(Engine::GameObject* object);
    // The screen points searched for a selectable: the main camera's viewport points (i x 0.05,
    // j x 0.05) for i, then j, in 0..19, in screen pixels. Empty without a main camera. Made at each
    // search, so a screen that changed size is searched as it is now.
    static std::vector<Engine::Vector2> castingPoints();
    // The first selectable that a ray at one of the casting points hits, in their order, through
    // every UI raycaster of the loaded scenes; none when no point hits one.
    static Engine::GameObject* GetActiveSelectable();
    // For each raycaster in order, the hits at the pointer's position; the first hit object with a
    // selectable, or none. `results` is left empty.
    static Engine::GameObject* RaycastFromPoint(const std::vector<Engine::GraphicRaycaster*>& raycasters,
                                                const Engine::PointerEventData& pointer,
                                                std::vector<Engine::RaycastResult>& results);
    // The hit's object has a selectable (a button, a toggle, a slider, ...).
    static bool IsValidButton(const Engine::RaycastResult& hit);
    static void DeselectButton();
    static bool IsCurrentSelectedObject(const Engine::GameObject* object);
    static bool IsCurrentSelectedObject(const std::vector<Engine::GameObject*>& objects);
    static void SetAllActive(bool active, const std::vector<Engine::GameObject*>& objects);
    // Pointer-enter, down and up 0.1 s of real time apart, then the click, as one pointer's
    // gesture; an object destroyed on the way gets no further event.
    static Engine::Routine FakeClick(Engine::GameObject* object);
    // Up and down targets between neighbours; the ends keep their own, the rest of each kept.
    static void SetNavigationBetweenButtons(Engine::Navigation::Mode mode, const std::vector<Engine::Button*>& buttons);
    static void SetCustomDownNavigation(Engine::Button& button, Engine::Button* target);
    static void SetCustomUpNavigation(Engine::Button& button, Engine::Button* target);
    static void SetCustomRightNavigation(Engine::Button& button, Engine::Button* target);
    static void SetCustomLeftNavigation(Engine::Button& button, Engine::Button* target);

    // Drops the oldest value when the list holds `size` or more, appends the new one and answers the
    // mean. A size below 1 is a caller's mistake: std::invalid_argument.
    static float GetMovingAverage(std::vector<float>& values, float newValue, int size);
    // Week of the current local date: week 1 holds 1 January, weeks start on Friday.
    static int WeekOfYear();

    // An element at a uniformly drawn index; an empty array is std::invalid_argument.
    template <typename T>
    static const T& PickRandom(const std::vector<T>& array)
    {
        if (array.empty()) {
            throw std::invalid_argument("PickRandom: the array is empty");
        }
        return array[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(array.size())))];
    }
    // Swaps each element in turn with one at a uniformly drawn index.
    template <typename T>
    static void Shuffle(std::vector<T>& array)
    {
        const int n = static_cast<int>(array.size());
        for (int i = 0; i < n; ++i) {
            std::swap(array[static_cast<std::size_t>(i)], array[static_cast<std::size_t>(Engine::Random::Range(0, n))]);
        }
    }

    // The first code, in table order, listing the id exactly; none when no list holds it.
    static std::optional<std::string> DetectCountryByTimeZone(const std::string& timeZone, const CountryTable& table);
    // The device's country (from the native time zone) is one of `codes`.
    static bool IsValidCountry(const std::vector<std::string>& codes);
};

} // namespace QVR::Core::Utils
