#include "Core/Scripts/Core/Utils/MiscMethods.h"

#include "Core/Scripts/Core/Natives/Android/AndroidBridge.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/DateTime.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/EventSystem.h"
#include "Platform/Engine/UI/GraphicRaycaster.h"
#include "Platform/Engine/UI/PointerEventData.h"
#include "Platform/Engine/UI/PointerEvents.h"
#include "Platform/Engine/UI/UI.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace QVR::Core::Utils {

namespace {

constexpr float FakeClickStepSeconds = 0.1f;

bool LiveAndActive(const Engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

Engine::GameObject* Focus()
{
    Engine::EventSystem* system = Engine::EventSystem::current();
    return system != nullptr ? system->currentSelectedGameObject() : nullptr;
}

template <typename Field>
void SetExplicit(Engine::Button& button, Engine::Button* target, Field field)
{
    Engine::Navigation navigation = button.navigation();
    navigation.mode = Engine::Navigation::Mode::Explicit;
    navigation.*field = Engine::Ref<Engine::Selectable>(target);
    button.SetNavigation(std::move(navigation));
}

} // namespace

const MiscMethods::CountryTable& MiscMethods::TimeZonesByCountry()
{
    static const CountryTable table = {
        {USA,
         {"America/New_York", "America/Chicago", "America/Denver", "America/Los_Angeles", "America/Anchorage",
          "Pacific/Honolulu"}},
        {UK, {"Europe/London"}},
        {Germany, {"Europe/Berlin"}},
        {France, {"Europe/Paris"}},
        {Canada,
         {"America/Toronto", "America/Winnipeg", "America/Edmonton", "America/Vancouver", "America/Halifax",
          "America/St_Johns"}},
        {Japan, {"Asia/Tokyo"}},
        {India, {"Asia/Calcutta", "Asia/Kolkata"}},
        {Brazil,
         {"America/Sao_Paulo", "America/Manaus", "America/Cuiaba", "America/Recife", "America/Fortaleza",
          "America/Belem", "America/Rio_Branco", "America/Campo_Grande", "America/Araguaina", "America/Bahia",
          "America/Noronha"}},
        {Mexico,
         {"America/Mexico_City", "America/Cancun", "America/Monterrey", "America/Hermosillo", "America/Tijuana",
          "America/Ojinaga", "America/Bahia_Banderas", "America/Chihuahua", "America/Mazatlan",
          "America/Ciudad_Juarez"}},
        {Italy, {"Europe/Rome"}},
        {Spain, {"Europe/Madrid", "Atlantic/Canary"}},
        {Korea, {"Asia/Seoul", "Asia/Pyongyang"}},
        {Taiwan, {"Asia/Taipei"}},
    };
    return table;
}

bool MiscMethods::SelectActiveButton(Engine::GameObject* object)
{
    if (!QVRManager::IsTV()) {
        return false;
    }
    Engine::EventSystem* system = Engine::EventSystem::current();
    if (system == nullptr) {
        return false;
    }
    Engine::GameObject* candidate = LiveAndActive(object) ? object : system->currentSelectedGameObject();
    if (!LiveAndActive(candidate)) {
        candidate = GetActiveSelectable();
    }
    if (candidate == nullptr) {
        return false;
    }
    system->SetSelectedGameObject(candidate);
    return true;
}

std::vector<Engine::Vector2> MiscMethods::castingPoints()
{
    const Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) {
        return {};
    }
    constexpr int Steps = 20;
    constexpr float Step = 0.05f;
    std::vector<Engine::Vector2> points;
    points.reserve(Steps * Steps);
    for (int i = 0; i < Steps; ++i) {
        for (int j = 0; j < Steps; ++j) {
            const Engine::Vector3 screen =
                camera->ViewportToScreenPoint({static_cast<float>(i) * Step, static_cast<float>(j) * Step, 0.0f});
            points.emplace_back(screen.x, screen.y);
        }
    }
    return points;
}

Engine::GameObject* MiscMethods::GetActiveSelectable()
{
    const std::vector<Engine::GraphicRaycaster*> raycasters = Engine::GraphicRaycaster::All();
    if (raycasters.empty()) {
        return nullptr;
    }
    std::vector<Engine::RaycastResult> results;
    Engine::PointerEventData pointer;
    for (const Engine::Vector2 point : castingPoints()) {
        pointer.position = point;
        if (Engine::GameObject* hit = RaycastFromPoint(raycasters, pointer, results)) {
            return hit;
        }
    }
    return nullptr;
}

Engine::GameObject* MiscMethods::RaycastFromPoint(const std::vector<Engine::GraphicRaycaster*>& raycasters,
                                                  const Engine::PointerEventData& pointer,
                                                  std::vector<Engine::RaycastResult>& results)
{
    for (const Engine::GraphicRaycaster* raycaster : raycasters) {
        results.clear();
        if (raycaster == nullptr) {
            continue;
        }
        raycaster->Raycast(pointer, results);
        for (const Engine::RaycastResult& hit : results) {
            if (IsValidButton(hit)) {
                Engine::GameObject* found = hit.gameObject.get();
                results.clear();
                return found;
            }
        }
        results.clear();
    }
    return nullptr;
}

bool MiscMethods::IsValidButton(const Engine::RaycastResult& hit)
{
    const Engine::GameObject* object = hit.gameObject.get();
    return object != nullptr && object->GetComponent<Engine::Selectable>() != nullptr;
}

void MiscMethods::DeselectButton()
{
    if (Engine::EventSystem* system = Engine::EventSystem::current()) {
        system->SetSelectedGameObject(nullptr);
    }
}

bool MiscMethods::IsCurrentSelectedObject(const Engine::GameObject* object)
{
    return object != nullptr && Focus() == object;
}

bool MiscMethods::IsCurrentSelectedObject(const std::vector<Engine::GameObject*>& objects)
{
    const Engine::GameObject* focus = Focus();
    return focus != nullptr && std::find(objects.begin(), objects.end(), focus) != objects.end();
}

void MiscMethods::SetAllActive(bool active, const std::vector<Engine::GameObject*>& objects)
{
    for (Engine::GameObject* object : objects) {
        if (object != nullptr) {
            object->SetActive(active);
        }
    }
}

Engine::Routine MiscMethods::FakeClick(Engine::GameObject* object)
{
    const Engine::Ref<Engine::GameObject> target(object);
    Engine::PointerEventData pointer;
    constexpr bool (*Steps[])(Engine::GameObject&, Engine::PointerEventData&) = {
        &Engine::PointerEvents::Enter, &Engine::PointerEvents::Down, &Engine::PointerEvents::Up,
        &Engine::PointerEvents::Click};
    for (std::size_t i = 0; i < std::size(Steps); ++i) {
        if (i > 0) {
            co_await Engine::WaitForSecondsRealtime(FakeClickStepSeconds);
        }
        if (!target) {
            co_return;
        }
        Steps[i](*target, pointer);
    }
}

void MiscMethods::SetNavigationBetweenButtons(Engine::Navigation::Mode mode,
                                              const std::vector<Engine::Button*>& buttons)
{
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i] == nullptr) {
            continue;
        }
        Engine::Navigation navigation = buttons[i]->navigation();
        navigation.mode = mode;
        if (i > 0) {
            navigation.selectOnUp = Engine::Ref<Engine::Selectable>(buttons[i - 1]);
        }
        if (i + 1 < buttons.size()) {
            navigation.selectOnDown = Engine::Ref<Engine::Selectable>(buttons[i + 1]);
        }
        buttons[i]->SetNavigation(std::move(navigation));
    }
}

void MiscMethods::SetCustomDownNavigation(Engine::Button& button, Engine::Button* target)
{
    SetExplicit(button, target, &Engine::Navigation::selectOnDown);
}

void MiscMethods::SetCustomUpNavigation(Engine::Button& button, Engine::Button* target)
{
    SetExplicit(button, target, &Engine::Navigation::selectOnUp);
}

void MiscMethods::SetCustomRightNavigation(Engine::Button& button, Engine::Button* target)
{
    SetExplicit(button, target, &Engine::Navigation::selectOnRight);
}

void MiscMethods::SetCustomLeftNavigation(Engine::Button& button, Engine::Button* target)
{
    SetExplicit(button, target, &Engine::Navigation::selectOnLeft);
}

float MiscMethods::GetMovingAverage(std::vector<float>& values, float newValue, int size)
{
    if (size < 1) {
        throw std::invalid_argument("GetMovingAverage: the size must be at least 1, not " + std::to_string(size));
    }
    if (static_cast<int>(values.size()) >= size) {
        values.erase(values.begin());
    }
    values.push_back(newValue);
    return std::accumulate(values.begin(), values.end(), 0.0f) / static_cast<float>(values.size());
}

int MiscMethods::WeekOfYear()
{
    const Engine::DateTime now = Engine::DateTime::Now();
    const Engine::DateTime first(now.Year(), 1, 1);
    const int offset = (static_cast<int>(first.DayOfWeek()) - static_cast<int>(Engine::DayOfWeek::Friday) + 7) % 7;
    return (now.DayOfYear() - 1 + offset) / 7 + 1;
}

std::optional<std::string> MiscMethods::DetectCountryByTimeZone(const std::string& timeZone, const CountryTable& table)
{
    for (const auto& [code, zones] : table) {
        if (std::find(zones.begin(), zones.end(), timeZone) != zones.end()) {
            return code;
        }
    }
    return std::nullopt;
}

bool MiscMethods::IsValidCountry(const std::vector<std::string>& codes)
{
    const auto country = DetectCountryByTimeZone(Natives::Android::AndroidBridge::GetTimeZone(), TimeZonesByCountry());
    return country && std::find(codes.begin(), codes.end(), *country) != codes.end();
}

} // namespace QVR::Core::Utils
