#pragma once

#include "Platform/Engine/ComponentList.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Engine {

// The components of type T on objects active in the hierarchy, in hierarchy order: the answer of
// World::FindObjectsOfType<T>(), kept instead of searched for. One list per type, made on first use.
template <typename T>
class ActiveComponents final : public detail::ComponentList {
public:
    static const std::vector<T*>& Get()
    {
        static ActiveComponents& list = *new ActiveComponents(); // lives as long as the process
        return list.Ordered();
    }
    // The first of them, as World::FindObjectOfType<T>() answers.
    static T* First()
    {
        const std::vector<T*>& all = Get();
        return all.empty() ? nullptr : all.front();
    }

    void Enter(Component& component) override
    {
        if (T* typed = ComponentCast<T>(&component)) {
            entries_.push_back(Entry{&component, typed});
            changed_ = true;
        }
    }

    void Leave(Component& component) override
    {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].component == &component) {
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
                changed_ = true;
                return;
            }
        }
    }

    void Clear() override
    {
        entries_.clear();
        changed_ = true;
    }

private:
    struct Entry {
        Component* component;
        T* typed;
    };

    ActiveComponents() { Fill(); }

    const std::vector<T*>& Ordered()
    {
        if (!changed_ && orderedEpoch_ == NumberingEpoch()) {
            return ordered_;
        }
        NumberComponents();
        std::sort(entries_.begin(), entries_.end(),
                  [](const Entry& a, const Entry& b) { return OrderOf(*a.component) < OrderOf(*b.component); });
        ordered_.clear();
        for (const Entry& e : entries_) {
            ordered_.push_back(e.typed);
        }
        changed_ = false;
        orderedEpoch_ = NumberingEpoch();
        return ordered_;
    }

    std::vector<Entry> entries_;
    std::vector<T*> ordered_;
    bool changed_ = true;
    std::uint64_t orderedEpoch_ = 0;
};

} // namespace Engine
