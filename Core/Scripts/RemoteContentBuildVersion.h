#pragma once

#include "Platform/Engine/Component.h"

#include <string>

namespace QVR {

// Shows the remote-content build version on a label of its own object.
class RemoteContentBuildVersion : public Engine::Component {
public:
    // "#" + the first 8 characters of the remote-content build (empty without that module).
    static std::string Text();

protected:
    void Awake() override;
};

} // namespace QVR
