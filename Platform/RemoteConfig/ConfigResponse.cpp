/*
 * Turns a ConfigRequestStatus into its text through one fixed table built at compile time. "None"
 * is also passed to the lookup as its fallback text, and a new status needs its own row here.
 */
#include "Platform/RemoteConfig/ConfigResponse.h"

#include "Platform/Engine/TextForm.h"

namespace Engine::RemoteConfig {

namespace {
constexpr auto ConfigRequestStatusNames =
    Engine::NamesOf<ConfigRequestStatus>({{ConfigRequestStatus::None, "None"},
                                          {ConfigRequestStatus::Pending, "Pending"},
                                          {ConfigRequestStatus::Success, "Success"},
                                          {ConfigRequestStatus::Failed, "Failed"}});
} // namespace

const char* ToString(ConfigRequestStatus status)
{
    return Engine::TextForm::Enum(ConfigRequestStatusNames, status, "None");
}

} // namespace Engine::RemoteConfig
