#pragma once

#include <string>
#include <vector>

namespace Engine {

// What a process holds outside the world's objects (a facade's statics, a cache, the engine's clock
// and input), and the order in which World::Reset puts it back as a fresh process has it.
//
// Each layer lists its own pieces in the order they reset and names the layers it sits on. A reset
// goes through a layer only after every layer that sits on it, so the game's state goes before the
// framework's and the engine's goes last; between layers free to go, the one named first goes first.
// Nothing registers itself: an executable names its top layer once, at its entry point, and a
// library that is not linked contributes nothing.
class ProcessState {
public:
    struct Entry {
        const char* name;
        void (*reset)();
    };

    struct Layer {
        const char* name;
        std::vector<Entry> entries;
        std::vector<const Layer*> sitsOn;
    };

    // The top layer of this executable; until then the engine's alone.
    static void Use(const Layer& top);
    // Every entry of every layer, in order; one that throws is logged and the rest go on.
    static void Reset();
    // "Layer: entry", in reset order.
    static std::vector<std::string> Order();
};

// The engine's own state and that of the platform stand-ins: the bottom layer.
const ProcessState::Layer& PlatformState();

} // namespace Engine
