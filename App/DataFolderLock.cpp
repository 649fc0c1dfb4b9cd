/*
 * Holds an exclusive flock through an open descriptor: closing it frees the folder, and a move
 * leaves -1 behind so that one object closes it.
 */
#include "App/DataFolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace App {

std::optional<DataFolderLock> DataFolderLock::Take(const std::string& folder, bool& inUse)
{
    inUse = false;
    std::error_code made;
    // A failure here is not read; the open below then fails in its place.
    std::filesystem::create_directories(folder, made);
    const std::string path = (std::filesystem::path(folder) / FileName).string();
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        return std::nullopt;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Read before close, which may change errno. Only a lock held elsewhere counts as in use.
        inUse = errno == EWOULDBLOCK;
        ::close(descriptor);
        return std::nullopt;
    }
    return DataFolderLock(descriptor);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept
{
    if (this != &other) {
        // The lock held so far is released before the other one is taken over.
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

DataFolderLock::~DataFolderLock()
{
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

} // namespace App
