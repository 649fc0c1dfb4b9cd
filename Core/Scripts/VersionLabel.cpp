/*
 * Picks one text label among an object's components and writes to that one alone.
 */
#include "Core/Scripts/VersionLabel.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Text.h"

namespace QVR {

void VersionLabel::Write(Engine::GameObject& owner, const std::string& text)
{
    Engine::Text* richLabel = nullptr;
    for (Engine::Text* label : owner.GetComponents<Engine::Text>()) {
        if (!label->supportRichText()) {
            label->SetText(text);
            return;
        }
        // The first rich-text label is kept as a fallback, and the search goes on because a later
        // plain label still wins.
        if (richLabel == nullptr) {
            richLabel = label;
        }
    }
    if (richLabel != nullptr) {
        richLabel->SetText(text);
    }
}

} // namespace QVR
