/*
 * Opens a class handle for a single call, which carries a new listener and the three texts.
 */
#include "Core/Scripts/Core/Natives/Android/DialogBox.h"

#include "Core/Scripts/Core/Natives/Android/DialogBoxCallbackListener.h"
#include "Platform/Android/JavaClass.h"

#include <memory>

namespace QVR::Core::Natives::Android {

void DialogBox::Show(const std::string& message, const std::string& yes, const std::string& no)
{
    Engine::Android::JavaClass dialog(JavaClassName);
    // Released on the way out, also when the call throws.
    struct Release {
        // A reference, so dialog has to be declared first: locals are destroyed in reverse order,
        // and Dispose needs the handle alive.
        Engine::Android::JavaClass& handle;
        ~Release() { handle.Dispose(); }
    } release{dialog};
    dialog.CallStatic("ShowDialogBox", std::make_shared<DialogBoxCallbackListener>(), message, yes, no);
}

} // namespace QVR::Core::Natives::Android
