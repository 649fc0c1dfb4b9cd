/*
 * Creates clips by handing their name and length to the Resources asset store.
 */
#include "Platform/Engine/AudioClip.h"

#include "Platform/Engine/Resources.h"

namespace Engine {

AudioClip& AudioClip::Create(const std::string& name, float length)
{
    return Resources::AddAsset<AudioClip>(name, length);
}

} // namespace Engine
