#include "Content/Content.h"

namespace Content {

void RegisterAll()
{
    RegisterHomeScene();
}

} // namespace Content
