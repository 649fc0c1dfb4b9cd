/*
 * Makes an object a trigger that the runner can pick up once per activation. A collision leads to
 * OnCollect, then the object is destroyed or hidden; enabling it again makes it collectable at the
 * place recorded at wake.
 */
#include "Project/Scripts/Collectables/Collectable.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/AudioTrack.h"

#include "Platform/Engine/Collider.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Transform.h"

void Collectable::Awake()
{
    DynamicColliderObject::Awake();
    if (Engine::Collider* own = collider.get()) {
        own->SetIsTrigger(true);
    }
    // The runner is always accepted, whatever the template lists.
    collisionSettings.allowedTags.push_back("Player");
    _currentPosition = transform().localPosition();
    _currentScale = transform().localScale();
    _currentRotation = transform().rotation();
}

// Undoes any movement since wake, such as a magnet's pull. Position and scale are restored
// relative to the parent, rotation in world space.
void Collectable::OnEnable()
{
    _canCollect = true;
    transform().SetLocalPosition(_currentPosition);
    transform().SetLocalScale(_currentScale);
    transform().SetRotation(_currentRotation);
}

void Collectable::onCollisionStart(Engine::Collider& collision)
{
    Engine::Debug::Log("OnCollisionStart");
    // The flag stops a second contact from counting the same pickup twice.
    if (!collision.CompareTag("Player") || !_canCollect) {
        return;
    }
    OnCollect();
    if (shouldDestroy) {
        Engine::Object::Destroy(&gameObject());
    } else {
        gameObject().SetActive(false);
    }
}

// Overrides must call this base step, since it is what closes the collectable to further contacts.
void Collectable::OnCollect()
{
    Engine::Debug::Log("Collectable OnCollect");
    _canCollect = false;
    AudioManager* audio = AudioManager::Instance();
    if (sfxTrack && audio != nullptr) {
        audio->PlayTrack(sfxTrack.get());
    }
}
