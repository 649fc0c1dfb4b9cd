#pragma once

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Random.h"

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {
class RectTransform;
class Transform;
} // namespace Engine

namespace QVR::Core::Utils::Extension {

// Small numeric and collection helpers.
class QV_Mathf {
public:
    QV_Mathf() = delete;

    // The minimum test comes first: Clamp(5, 10, 1) is 10.
    static int Clamp(int value, int min, int max) { return value < min ? min : value > max ? max : value; }

    template <typename T>
    static std::vector<T> GetNewArrayOf(int length, const std::function<T(int)>& make)
    {
        std::vector<T> array;
        array.reserve(static_cast<std::size_t>(std::max(0, length)));
        for (int i = 0; i < length; ++i) {
            array.push_back(make(i));
        }
        return array;
    }

    // An empty list is std::invalid_argument.
    template <typename T>
    static const T& RandomElementFrom(const std::vector<T>& list)
    {
        if (list.empty()) {
            throw std::invalid_argument("RandomElementFrom: the list is empty");
        }
        return list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
    }

    // n random pair swaps.
    template <typename T>
    static void Shuffle(std::vector<T>& list)
    {
        const int n = static_cast<int>(list.size());
        for (int k = 0; k < n; ++k) {
            const int a = Engine::Random::Range(0, n);
            const int b = Engine::Random::Range(0, n);
            if (a != b) {
                std::swap(list[static_cast<std::size_t>(a)], list[static_cast<std::size_t>(b)]);
            }
        }
    }

    // Down the hierarchy by child index; none when an index is out of range.
    static Engine::Transform* GetChild(Engine::Transform& transform, const std::vector<int>& indices);

    // The rectangle's world corners, lower-left and upper-right: x and y of the first, the size
    // their difference (negative for an inverted rectangle).
    static Engine::Rect WorldRect(const Engine::RectTransform& rect);
    // The world rectangles overlap with positive area: on both axes each one's minimum (x, y) lies
    // below the other's maximum (x + width, y + height), taken as they stand.
    static bool Overlaps(const Engine::RectTransform& a, const Engine::RectTransform& b);
    // The same; with `allowInverse`, an inverted rectangle is first turned the right way round.
    static bool Overlaps(const Engine::RectTransform& a, const Engine::RectTransform& b, bool allowInverse);
};

} // namespace QVR::Core::Utils::Extension
