// A remote configuration document as the configuration service hands it over, read through the
// typed getters the game's variables use.
#include "Fuzz/FuzzTarget.h"

#include "Platform/Engine/Json.h"
#include "Platform/RemoteConfig/RuntimeConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Engine::Json values = Engine::ParseJson(Fuzz::Text(data, size));
    if (!values.is_object()) {
        return 0;
    }
    const Engine::RemoteConfig::RuntimeConfig config(std::move(values));
    for (const std::string& key : config.GetKeys()) {
        (void)config.GetBool(key);
        (void)config.GetInt(key);
        (void)config.GetLong(key);
        (void)config.GetFloat(key);
        (void)config.GetString(key);
        (void)Engine::ParseJson(config.GetJson(key));
    }
    return 0;
}
