#include "Project/Scripts/Abilities/Ability.h"

#include "Platform/Engine/Transform.h"

void Ability::Awake()
{
    if (transform().childCount() > 0) {
        child.Reset(&transform().GetChild(0).gameObject());
    }
}
