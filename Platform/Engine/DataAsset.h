#pragma once

#include "Platform/Engine/Object.h"

namespace Engine {

// Editor data held as an object with a name (modules, levels, characters). Its OnEnable runs when the
// asset is loaded into the world, OnDisable and OnDestroy when the world lets it go.
class DataAsset : public Object {
public:
    using Object::Object;

protected:
    friend class World;
    friend class Resources;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
};

} // namespace Engine
