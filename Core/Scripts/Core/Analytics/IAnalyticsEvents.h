/*
 * Joins the five event groups into one interface, so the hub can hold every listener as a single
 * pointer type and forward any event through it.
 */
#pragma once

#include "Core/Scripts/Core/Analytics/IAdEvents.h"
#include "Core/Scripts/Core/Analytics/ICustomEvents.h"
#include "Core/Scripts/Core/Analytics/IErrorEvents.h"
#include "Core/Scripts/Core/Analytics/IProgressionEvents.h"
#include "Core/Scripts/Core/Analytics/IResourceEvents.h"

namespace QVR::Core::Analytics {

// The whole listener contract of the analytics hub.
class IAnalyticsEvents : public ICustomEvents,
                         public IAdEvents,
                         public IProgressionEvents,
                         public IResourceEvents,
                         public IErrorEvents {
public:
    // Virtual in every base, so deletion through any group pointer destroys the whole object.
    ~IAnalyticsEvents() override = default;
};

} // namespace QVR::Core::Analytics
