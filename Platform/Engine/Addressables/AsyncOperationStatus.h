#pragma once

namespace Engine::AddressableAssets {

// None while an operation runs; Succeeded or Failed once it is done.
enum class AsyncOperationStatus { None, Succeeded, Failed };

} // namespace Engine::AddressableAssets
