#include "Platform/Engine/ComponentType.h"

#include "Platform/Engine/Component.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Engine {

namespace {

// Never destroyed: components still alive at process exit may be asked about in the static
// destruction after it.
std::unordered_map<std::type_index, std::unique_ptr<ComponentType>>& Types()
{
    static auto* types = new std::unordered_map<std::type_index, std::unique_ptr<ComponentType>>();
    return *types;
}

} // namespace

const ComponentType& ComponentType::Of(const Component& component)
{
    std::unique_ptr<ComponentType>& type = Types()[std::type_index(typeid(component))];
    if (!type) {
        type = std::make_unique<ComponentType>();
    }
    return *type;
}

std::size_t ComponentType::NewSlot()
{
    static std::size_t next = 0;
    return next++;
}

void ComponentType::Learn(std::size_t slot, std::ptrdiff_t offset) const
{
    if (slot >= offsets_.size()) {
        offsets_.resize(slot + 1, Unknown);
    }
    offsets_[slot] = offset;
}

} // namespace Engine
