#pragma once

#include <cstdint>

namespace Engine::AddressableAssets {

// Bytes an operation has to fetch and has fetched so far. An operation with nothing to fetch reads
// 0 of 0, and Percent 1 once it is done.
struct DownloadStatus {
    std::int64_t TotalBytes = 0;
    std::int64_t DownloadedBytes = 0;
    bool IsDone = false;

    float Percent() const
    {
        if (TotalBytes > 0) {
            return static_cast<float>(static_cast<double>(DownloadedBytes) / static_cast<double>(TotalBytes));
        }
        return IsDone ? 1.0f : 0.0f;
    }
};

} // namespace Engine::AddressableAssets
