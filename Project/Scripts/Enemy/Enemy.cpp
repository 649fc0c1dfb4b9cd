#include "Project/Scripts/Enemy/Enemy.h"

#include "Platform/Engine/GameObject.h"

void Enemy::Awake()
{
    DynamicColliderObject::Awake();
    gameObject().SetTag("Enemy");
    if (collider) {
        collider->SetIsTrigger(true);
    }
    collisionSettings.allowedTags.push_back("Player");
}
