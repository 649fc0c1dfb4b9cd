#pragma once

#include <functional>
#include <string>

namespace QVR {

// One back-key handler. Its callback decides, through the two flags, whether it stays on the stack
// and whether the press goes on to the next handler.
class Handler {
public:
    std::string Id;
    std::function<void(Handler&)> Callback;
    bool KeepAlive = false;
    bool PassForward = false;

    Handler(std::string id, std::function<void(Handler&)> callback);

    // Clears both flags, then runs the callback.
    void Invoke();
};

} // namespace QVR
