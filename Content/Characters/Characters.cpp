#include "Content/Content.h"

#include "Content/Characters/CharacterRoster.h"

namespace Content {

// The controller first: the templates look it up by name when they are built.
void RegisterCharacters()
{
    RegisterRunnerAnimator();
    RegisterToran();
    RegisterCharacterRoster();
}

} // namespace Content
