/*
 * Chooses between two dialogs by the connectivity check and hands the chosen one to the screen
 * manager; the offline text is rebuilt on each call, so it follows the manager's current highlight
 * colour.
 */
#include "Project/Scripts/UI/NoAdDialog.h"

#include "Project/Scripts/Core/ScreenManager.h"

#include "Core/Scripts/Core/Networking/InternetConnectivity.h"

#include <optional>

void NoAdDialog::Show()
{
    ScreenManager* screens = ScreenManager::Instance();
    if (screens == nullptr) {
        return;
    }
    if (QVR::Core::Utils::InternetConnectivity::IsConnected()) {
        screens->ShowDialogBoxMessage(NoAdTitle, NoAdMessage, NoAdButton, {}, std::nullopt, {}, {});
        return;
    }
    // The start-up dialog lower-cases the colour; these screens use it as it is stored.
    screens->ShowDialogBoxMessage(NoInternetTitle, NoInternetMessage(screens->dialogBoxHighlightColor),
                                  NoInternetButton, {}, std::nullopt, {}, {});
}

std::string NoAdDialog::NoInternetMessage(const std::string& color)
{
    // The colour is spliced into three tags, one for each highlighted phrase, so it must already
    // be in a form the label's markup accepts.
    return "Please \n <color=" + color + ">turn on the internet</color> \nfor <color=" + color +
           ">better experience</color> \nand <color=" + color + ">latest content</color>.";
}
