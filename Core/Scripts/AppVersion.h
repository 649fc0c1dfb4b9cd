#pragma once

#include "Platform/Engine/Component.h"

#include <string>

namespace QVR {

// Shows the application version and the proxy-peer country on a label of its own object.
class AppVersion : public Engine::Component {
public:
    // The application version + "#" + the current country code (empty when unset).
    static std::string Text();

protected:
    void Awake() override;
};

} // namespace QVR
