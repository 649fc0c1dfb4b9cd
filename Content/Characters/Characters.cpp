#include "Content/Content.h"

namespace Content {

// The controller first: the templates look it up by name when they are built.
void RegisterCharacters()
{
    RegisterRunnerAnimator();
    RegisterToran();
}

} // namespace Content
