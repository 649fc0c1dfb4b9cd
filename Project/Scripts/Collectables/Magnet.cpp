/*
 * Runs the shared collection step, then starts the ability Magneto.
 */
#include "Project/Scripts/Collectables/Magnet.h"

#include "Platform/Engine/Log.h"

void Magnet::OnCollect()
{
    Collectable::OnCollect();
    Engine::Debug::Log("On Magnet Collected");
    PlayPowerVfxEffect("Magneto");
}
