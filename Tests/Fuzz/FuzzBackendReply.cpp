// The backend's pre-configuration reply, as the configuration client reads it.
#include "Fuzz/FuzzTarget.h"

#include "Core/Scripts/Core/Utils/PreConfigMetadata.h"

#include "Platform/Engine/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Engine::Json reply = Engine::ParseJson(Fuzz::Text(data, size));
    // Text that fails to parse is passed on as no document at all, so the constructor meets the
    // empty optional as well as JSON values of every kind, not only objects.
    const QVR::Core::Utils::PreConfigMetadata metadata(reply.is_discarded() ? std::nullopt
                                                                            : std::optional<Engine::Json>(reply));
    (void)metadata.adConfigUrl;
    return 0;
}
