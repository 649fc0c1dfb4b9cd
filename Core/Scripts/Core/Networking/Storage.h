#pragma once

#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Texture2D.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class HttpRequest;
}

namespace QVR::Core::DataManagement {

// Files and folders under the app's persistent data folder. Every path is relative to that folder
// and joined as folder + "/" + path without normalising ("/x" gives a double slash). Messages go to
// the engine log directly, unfiltered by the log context mask.
//
// Every operation stays inside the data folder: a path that would climb out of it ("../x"), or lead
// out through a symbolic link, is refused with an error entry ("Refused a path outside the data
// folder: x"; a query then answers false, a folder operation does nothing, a read throws), because
// the cross-promotion media names come from a downloaded catalogue. A download replaces its file in one step (written
// beside it, then renamed), so an interrupted write never leaves a cut-short file that reads as cached.
class Storage {
public:
    static bool DirExists(const std::string& dirPath);
    static bool FileExists(const std::string& filePath);
    // Creates the folder with every missing parent; an existing folder stays as it is.
    static void DirCreate(const std::string& dirPath);
    static std::string GetFullPath(const std::string& filePath);
    // Creates the parent folder of a file when missing; a path already inside the data folder is
    // not joined a second time.
    static void EnsureDir(const std::string& filePath);

    // Some file directly in the folder ends ".png", ".jpg", ".jpeg" or ".gif" (any case); a missing
    // folder throws.
    static bool SupportedImageExists(const std::string& dirPath);
    // The same for ".mp4".
    static bool SupportedVideoExists(const std::string& dirPath);

    // Deletes the folder and everything under it; a failure is logged as an exception and swallowed.
    static void DirDelete(const std::string& dirPath);
    // Deletes the folder when it exists, then creates it empty.
    static void DirReset(const std::string& dirPath);

    // GET the address and write the body to the file, creating its folder. A failed request logs
    // "<error text> <url>" and writes nothing.
    static Engine::Routine DownloadFile(std::string url, std::string path);
    // The same through a picture request; the file gets the raw downloaded bytes.
    static Engine::Routine DownloadTexture(std::string url, std::string path);
    // Straight into the file, without creating its folder; logs "File downloaded: <url> -> <full
    // path>" once written, or the failure as DownloadFile does.
    static Engine::Routine DownloadFile2(std::string url, std::string path);

    // Encodes the texture's pixels as PNG when the path ends ".png", else as JPEG at the encoder's
    // default quality, and writes the file in one step, creating its folder. The write is done when
    // the call returns; true when it landed. A refused path, a texture of no size or a failed write
    // logs an error entry and answers false, leaving any earlier file of that name as it was.
    static bool SaveTexture2D(const Engine::Texture2D& texture, const std::string& path);
    // Reads and decodes a picture file at once: the decoded size, or 4 x 4 when the bytes are no
    // picture. A missing file throws.
    static Engine::Texture2D LoadTexture2D(const std::string& path);
    // Loads a picture file through a local-file request; `onComplete` gets the texture, or none
    // after two error entries (the error text, then the address). Called exactly once.
    static Engine::Routine LoadTexture(std::string path,
                                       std::function<void(std::optional<Engine::Texture2D>)> onComplete);

private:
    static bool AnyFileWithExtension(const std::string& dirPath, const std::vector<std::string>& extensions);
    // The full path of `path` when it stays inside the data folder with ".." and symbolic links
    // resolved, the folder itself only when `allowRoot`; none (after an error entry) otherwise.
    static std::optional<std::string> ContainedPath(const std::string& path, bool allowRoot);
    // The full path to write, or none (after an error entry) when it leaves the data folder or
    // names a folder.
    static std::optional<std::string> WritablePath(const std::string& path, const std::string& what = "a download");
    static void WriteAllBytes(const std::string& fullPath, const std::vector<std::uint8_t>& bytes);
    // Writes a finished download to `path` (under the data folder); the full path, or none when the
    // request failed (logged) or the path is refused.
    static std::optional<std::string> StoreDownload(const Engine::HttpRequest& request, const std::string& url,
                                                    const std::string& path, bool makeDirs);
};

} // namespace QVR::Core::DataManagement
