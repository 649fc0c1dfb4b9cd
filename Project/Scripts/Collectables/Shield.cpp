/*
 * Runs the shared collection step, then starts the ability Armor.
 */
#include "Project/Scripts/Collectables/Shield.h"

#include "Platform/Engine/Log.h"

void Shield::OnCollect()
{
    Collectable::OnCollect();
    Engine::Debug::Log("On Shield Collected");
    PlayPowerVfxEffect("Armor");
}
