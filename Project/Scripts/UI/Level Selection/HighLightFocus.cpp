/*
 * Forwards a scene-bound call to the tutorial, doing nothing without one.
 */
#include "Project/Scripts/UI/Level Selection/HighLightFocus.h"

#include "Project/Scripts/UI/UiTutorial.h"

void HighLightFocus::FocusHighLight()
{
    if (::UiTutorial* tutorial = uiTutorial.get()) {
        tutorial->MoveMapLocationToFooter();
    }
}
