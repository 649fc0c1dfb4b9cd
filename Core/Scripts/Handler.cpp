#include "Core/Scripts/Handler.h"

#include <utility>

namespace QVR {

Handler::Handler(std::string id, std::function<void(Handler&)> callback)
    : Id(std::move(id)), Callback(std::move(callback))
{}

void Handler::Invoke()
{
    KeepAlive = false;
    PassForward = false;
    if (Callback) {
        Callback(*this);
    }
}

} // namespace QVR
