/*
 * Searches, creates and deletes folders, and stores and reads files and pictures, under the
 * engine's persistent data folder. GetFullPath joins a relative path to that folder and
 * InsideDataFolder tests the result, through ContainedPath for folders and reads and through
 * WritablePath for new files. The downloads await their request and hand it to StoreDownload,
 * which shares EnsureDir and WriteAllBytes with SaveTexture2D. No state is kept between calls, so
 * each operation tests its path again before it acts on it. Failures while storing or deleting end
 * in the log, whereas LoadTexture2D and the folder searches throw.
 */
#include "Core/Scripts/Core/Networking/Storage.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/HttpOperation.h"
#include "Platform/Engine/HttpRequest.h"
#include "Platform/Engine/ImageConversion.h"
#include "Platform/Engine/Log.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace QVR::Core::DataManagement {

namespace {

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The path part of a file address: letters, digits, "/-._~" stay, every other byte is escaped.
std::string EscapeFilePath(const std::string& path)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            // One byte becomes three characters, high half first: a space (0x20) gives "%20" and
            // "#" (0x23) gives "%23", which an address would otherwise read as the start of a
            // fragment.
            out += '%';
            out += Hex[byte >> 4];
            out += Hex[byte & 0x0F];
        }
    }
    return out;
}

// Links are followed as far as they exist, so a link inside the folder cannot lead out of it.
bool InsideDataFolder(const std::string& full, bool allowRoot)
{
    std::error_code error;
    const fs::path root = fs::weakly_canonical(Engine::Application::persistentDataPath(), error);
    const fs::path resolved = error ? fs::path() : fs::weakly_canonical(full, error);
    const fs::path relative = error ? fs::path() : resolved.lexically_relative(root);
    // An error above leaves `relative` empty, which counts as outside, so a path that cannot be
    // resolved is refused. With the root at /data, "a/b" stays "a/b", "../x" starts with ".." and
    // the root itself gives ".", accepted only with allowRoot.
    return !relative.empty() && *relative.begin() != ".." && (allowRoot || relative != ".");
}

// An error that is present but empty counts as success. After a false answer the callers may
// dereference request.error() without testing it again.
bool Succeeded(const Engine::HttpRequest& request) { return !request.error() || request.error()->empty(); }

} // namespace

bool Storage::DirExists(const std::string& dirPath)
{
    const std::optional<std::string> full = ContainedPath(dirPath, true);
    return full && fs::is_directory(*full);
}

bool Storage::FileExists(const std::string& filePath)
{
    const std::optional<std::string> full = ContainedPath(filePath, false);
    return full && fs::is_regular_file(*full);
}

void Storage::DirCreate(const std::string& dirPath)
{
    if (const std::optional<std::string> full = ContainedPath(dirPath, true)) {
        fs::create_directories(*full);
    }
}

std::optional<std::string> Storage::ContainedPath(const std::string& path, bool allowRoot)
{
    const std::string full = GetFullPath(path);
    if (!InsideDataFolder(full, allowRoot)) {
        Engine::Debug::LogError("Refused a path outside the data folder: " + path);
        return std::nullopt;
    }
    return full;
}

std::string Storage::GetFullPath(const std::string& filePath)
{
    return Engine::Application::persistentDataPath() + "/" + filePath;
}

void Storage::EnsureDir(const std::string& filePath)
{
    const std::string root = Engine::Application::persistentDataPath();
    // rfind with position 0 matches only at the very start. With the root /data, "/data/a/b.png"
    // is cut to "/a/b.png" and joined below to "/data//a/b.png", whose parent is the folder
    // /data/a; a relative "a/b.png" passes unchanged.
    const std::string relative = filePath.rfind(root, 0) == 0 ? filePath.substr(root.size()) : filePath;
    if (!ContainedPath(relative, false)) {
        return;
    }
    const std::string full = GetFullPath(relative);
    const fs::path parent = fs::path(full).parent_path();
    if (!parent.empty() && !fs::is_directory(parent)) {
        fs::create_directories(parent);
    }
}

bool Storage::SupportedImageExists(const std::string& dirPath)
{
    return AnyFileWithExtension(dirPath, {".png", ".jpg", ".jpeg", ".gif"});
}

bool Storage::SupportedVideoExists(const std::string& dirPath) { return AnyFileWithExtension(dirPath, {".mp4"}); }

// Looks at the folder's own entries, not at subfolders, and stops at the first match. The
// extensions must be given in lower case with their dot, since "photo.JPG" is compared as ".jpg";
// an empty folder answers false.
bool Storage::AnyFileWithExtension(const std::string& dirPath, const std::vector<std::string>& extensions)
{
    const std::optional<std::string> full = ContainedPath(dirPath, true);
    if (!full) {
        throw fs::filesystem_error("Outside the data folder", GetFullPath(dirPath),
                                   std::make_error_code(std::errc::permission_denied));
    }
    for (const auto& entry : fs::directory_iterator(*full)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const std::string extension = Lower(entry.path().extension().string());
        if (std::find(extensions.begin(), extensions.end(), extension) != extensions.end()) {
            return true;
        }
    }
    return false;
}

void Storage::DirDelete(const std::string& dirPath)
{
    // With allowRoot false an empty path or "." is refused, so the whole data folder cannot be
    // removed in one call.
    if (!ContainedPath(dirPath, false)) {
        return;
    }
    const std::string full = GetFullPath(dirPath);
    try {
        if (!fs::is_directory(full)) {
            throw fs::filesystem_error("Could not find the folder", full,
                                       std::make_error_code(std::errc::no_such_file_or_directory));
        }
        fs::remove_all(full);
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
}

void Storage::DirReset(const std::string& dirPath)
{
    if (!ContainedPath(dirPath, false)) {
        return;
    }
    // Without this test DirDelete would log an exception for a folder that was simply not there
    // yet.
    if (DirExists(dirPath)) {
        DirDelete(dirPath);
    }
    DirCreate(dirPath);
}

std::optional<std::string> Storage::WritablePath(const std::string& path, const std::string& what)
{
    const std::string full = GetFullPath(path);
    if (!InsideDataFolder(full, false)) {
        Engine::Debug::LogError("Refused to write outside the data folder: " + path);
        return std::nullopt;
    }
    // The trailing slash is tested on the text because is_directory is false for a folder that
    // does not exist yet: "new/" is refused either way.
    if (path.empty() || path.back() == '/' || fs::is_directory(full)) {
        Engine::Debug::LogError("Refused to write " + what + " over a folder: " + path);
        return std::nullopt;
    }
    return full;
}

void Storage::WriteAllBytes(const std::string& fullPath, const std::vector<std::uint8_t>& bytes)
{
    // Throws on failure, and both callers catch it. The temporary file sits in the target's own
    // folder, hence normally on the same file system, which the final rename needs to replace the
    // target in one step.
    const std::string temporary = fullPath + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushing pushes buffered bytes out before the stream is tested, so a write error shows
        // here rather than going unnoticed when the destructor closes the file. A file that failed
        // to open is caught by the same test.
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            fs::remove(temporary, ignored);
            throw std::runtime_error("Could not write " + fullPath);
        }
    }
    fs::rename(temporary, fullPath);
}

std::optional<std::string> Storage::StoreDownload(const Engine::HttpRequest& request, const std::string& url,
                                                  const std::string& path, bool makeDirs)
{
    // A failed download is reported as one, never stored or announced.
    if (!Succeeded(request)) {
        Engine::Debug::LogError(*request.error() + " " + url);
        return std::nullopt;
    }
    const std::optional<std::string> full = WritablePath(path);
    if (!full) {
        return std::nullopt;
    }
    try {
        if (makeDirs) {
            EnsureDir(path);
        }
        WriteAllBytes(*full, request.data());
    } catch (const std::exception& e) {
        std::error_code ignored;
        // Clears the temporary file that a failed rename leaves; the error_code form keeps the
        // clean-up itself from throwing.
        fs::remove(*full + ".part", ignored);
        Engine::Debug::LogError(std::string("Could not store the download of ") + url + ": " + e.what());
        return std::nullopt;
    }
    return full;
}

// The strings are taken by value because the coroutine may resume after the caller's own strings
// are gone. `operation` lives in the coroutine across the wait. The stored path is dropped, so a
// failure shows only in the log.
Engine::Routine Storage::DownloadFile(std::string url, std::string path)
{
    auto operation = Engine::HttpRequest::Get(url)->Send();
    co_await operation->Wait();
    StoreDownload(operation->request(), url, path, true);
}

Engine::Routine Storage::DownloadTexture(std::string url, std::string path)
{
    auto operation = Engine::HttpRequest::GetTexture(url)->Send();
    co_await operation->Wait();
    StoreDownload(operation->request(), url, path, true);
}

Engine::Routine Storage::DownloadFile2(std::string url, std::string path)
{
    auto operation = Engine::HttpRequest::Get(url)->Send();
    co_await operation->Wait();
    if (const std::optional<std::string> full = StoreDownload(operation->request(), url, path, false)) {
        Engine::Debug::Log("File downloaded: " + url + " -> " + *full);
    }
}

bool Storage::SaveTexture2D(const Engine::Texture2D& texture, const std::string& path)
{
    const std::optional<std::string> full = WritablePath(path, "a texture");
    if (!full) {
        return false;
    }
    const std::vector<std::uint8_t> bytes = path.ends_with(".png") ? Engine::ImageConversion::EncodeToPNG(texture)
                                                                   : Engine::ImageConversion::EncodeToJPG(texture);
    // Stops before the write, so an encoder that gives nothing does not replace an existing
    // picture with an empty file.
    if (bytes.empty()) {
        Engine::Debug::LogError("Could not encode the texture " + texture.name() + " (" +
                                std::to_string(texture.width()) + " x " + std::to_string(texture.height()) +
                                ") for " + path);
        return false;
    }
    try {
        EnsureDir(path);
        WriteAllBytes(*full, bytes);
    } catch (const std::exception& e) {
        std::error_code ignored;
        fs::remove(*full + ".part", ignored);
        Engine::Debug::LogError("Could not save the texture to " + path + ": " + e.what());
        return false;
    }
    return true;
}

Engine::Texture2D Storage::LoadTexture2D(const std::string& path)
{
    const std::string full = GetFullPath(path);
    if (!ContainedPath(path, false)) {
        throw fs::filesystem_error("Outside the data folder", full, std::make_error_code(std::errc::permission_denied));
    }
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        throw fs::filesystem_error("Could not find the file", full,
                                   std::make_error_code(std::errc::no_such_file_or_directory));
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Engine::Texture2D texture("", 4, 4);
    Engine::ImageConversion::LoadImage(texture, bytes);
    return texture;
}

Engine::Routine Storage::LoadTexture(std::string path, std::function<void(std::optional<Engine::Texture2D>)> onComplete)
{
    const std::string address = "file://" + EscapeFilePath(Engine::Application::persistentDataPath() + "/" + path);
    if (!ContainedPath(path, false)) {
        Engine::Debug::LogError(address);
        onComplete(std::nullopt);
        co_return;
    }
    auto operation = Engine::HttpRequest::GetLocalTexture(address)->Send();
    co_await operation->Wait();
    // Refers into `operation`, which must stay alive until onComplete has been given the texture.
    // onComplete is called without a test, so it must hold a function.
    const Engine::HttpRequest& request = operation->request();
    if (!Succeeded(request)) {
        Engine::Debug::LogError(*request.error());
        Engine::Debug::LogError(address);
        onComplete(std::nullopt);
        co_return;
    }
    onComplete(request.texture());
}

} // namespace QVR::Core::DataManagement
