#pragma once

#include <optional>
#include <string>

namespace App {

// One session at a time over a data folder: two sessions would each write back the save they
// loaded, undoing the other's progress. The lock is an advisory lock on a file in the folder,
// which the system lets go when the process ends in any way, a kill included.
class DataFolderLock {
public:
    static constexpr const char* FileName = ".session-lock";

    // The folder's lock, made with the folder when it is missing. None when another session holds
    // it (`inUse` then set) or when the folder cannot hold a lock file at all, which the session's
    // own save then reports.
    static std::optional<DataFolderLock> Take(const std::string& folder, bool& inUse);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int descriptor) : descriptor_(descriptor) {}

    int descriptor_ = -1;
};

} // namespace App
