// Must not compile: the table leaves out a member (Tests/CMakeLists.txt expects the build to stop).
#include "Platform/Engine/TextForm.h"

enum class Lane { Left, Middle, Right };
constexpr auto LaneNames = Engine::NamesOf<Lane>({{Lane::Left, "Left"}, {Lane::Right, "Right"}});
