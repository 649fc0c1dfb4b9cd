#include "Core/Scripts/Core/Modules/Firebase_Core.h"

namespace QVR::Core::Modules {

Engine::Ref<Firebase_Core> Firebase_Core::instance_;

Firebase_Core* Firebase_Core::Instance() { return instance_.get(); }

void Firebase_Core::SetInstance(Firebase_Core* instance) { instance_.Reset(instance); }

} // namespace QVR::Core::Modules
