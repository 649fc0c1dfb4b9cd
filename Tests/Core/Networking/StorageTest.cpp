/*
 * Checks the file operations of Storage against a real data folder on disk, from joining paths and
 * handling folders to downloads and textures. The helpers Write and Read use the standard library
 * directly, so Storage's results are prepared and verified without going through Storage itself.
 * Tests that need HTTP add their handlers and start the server on their own; the rest run without
 * it. One rule runs through many of them: a path that leaves the data folder is refused with a
 * logged error and nothing is touched there. Other failures surface as a log entry, a false result
 * or an exception, depending on the operation.
 */
#include "Core/Scripts/Core/Networking/Storage.h"

#include "Core/Networking/NetworkingFixture.h"

#include "Platform/Engine/Application.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using QVR::Core::DataManagement::Storage;
using testing::ElementsAre;

// The start of a PNG up to the end of its IHDR fields, giving a width of 5 and a height of 7, with
// no pixel data. The length is passed explicitly because the text contains zero bytes, at which a
// plain C string would end: 8 signature bytes, 4 for the chunk length, 4 for its type and 13 of
// fields make 29.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x05\0\0\0\x07\x08\x06\0\0\0", 29);

class StorageTest : public Testing::NetworkingFixture {
protected:
    static fs::path Data() { return Engine::Application::persistentDataPath(); }

    // Creates missing parent folders and replaces an existing file. The temporary stream closes at
    // the end of its statement, so the content is on disk when this returns.
    static void Write(const std::string& relative, const std::string& content)
    {
        const fs::path file = Data() / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

    // A file that does not exist reads as an empty string, the same as an empty file, so tests
    // that care about absence ask fs::exists instead.
    static std::string Read(const std::string& relative)
    {
        std::ifstream in(Data() / relative, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // True when the routine ended within the frame bound, whatever its outcome; failed and refused
    // downloads also end normally.
    bool Run(Engine::Routine routine)
    {
        const auto handle = Runner().StartCoroutine(std::move(routine));
        return StepUntil([&] { return !Runner().IsRoutineRunning(handle); });
    }
};

TEST_F(StorageTest, PathsAreJoinedToTheDataFolderWithoutNormalising)
{
    const std::string root = Engine::Application::persistentDataPath();
    EXPECT_EQ(Storage::GetFullPath("promos/a.png"), root + "/promos/a.png");
    // A leading slash is kept after the joining one, so callers get "//promos" and must not
    // compare such paths as plain text with normalised ones.
    EXPECT_EQ(Storage::GetFullPath("/promos"), root + "//promos");
}

TEST_F(StorageTest, DirResetCreatesAMissingFolderAndEmptiesAnExistingOne)
{
    EXPECT_FALSE(Storage::DirExists("promos/"));
    Storage::DirReset("promos/");
    EXPECT_TRUE(Storage::DirExists("promos/"));

    Write("promos/a.mp4", "video");
    // A file in a nested folder means that emptying has to be recursive to pass.
    Write("promos/deep/b.png", "image");
    Storage::DirReset("promos/");
    EXPECT_TRUE(Storage::DirExists("promos/"));
    EXPECT_TRUE(fs::is_empty(Data() / "promos"));
    // Resetting a folder that was missing is no error, whereas DirDelete on a missing one logs an
    // exception.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(StorageTest, DirDeleteOfAMissingFolderLogsOneExceptionAndGoesOn)
{
    // The call returns normally although the folder is absent; the problem is visible only in the
    // log.
    Storage::DirDelete("nothing-here/");
    ASSERT_EQ(log.Messages(Engine::LogType::Exception).size(), 1u);
    EXPECT_THAT(log.Messages(Engine::LogType::Exception)[0], testing::HasSubstr("Could not find the folder"));
}

TEST_F(StorageTest, EnsureDirCreatesTheParentOnceWhetherThePathIsRelativeOrAlreadyFull)
{
    // The last component is taken as a file name, so only "promos" is created.
    Storage::EnsureDir("promos/a.png");
    EXPECT_TRUE(fs::is_directory(Data() / "promos"));

    Storage::EnsureDir(Storage::GetFullPath("cache/b.png"));
    EXPECT_TRUE(fs::is_directory(Data() / "cache"));
    // This is where a second join would land: with a data folder of /tmp/x, the wrong folder would
    // be /tmp/x/tmp/x/cache.
    EXPECT_FALSE(fs::exists(Data() / Data().relative_path() / "cache")) << "a full path is not joined again";
}

TEST_F(StorageTest, SupportedMediaCountOnlyFilesDirectlyInTheFolderByExtensionInAnyCase)
{
    Storage::DirCreate("promos/");
    EXPECT_FALSE(Storage::SupportedImageExists("promos/"));
    // Three near misses: an image one level too deep, an image type that is not supported, and a
    // name where .png is not the final extension.
    Write("promos/sub/c.png", "x");
    Write("promos/d.webp", "x");
    Write("promos/e.png.txt", "x");
    EXPECT_FALSE(Storage::SupportedImageExists("promos/"));
    EXPECT_FALSE(Storage::SupportedVideoExists("promos/"));

    for (const std::string name : {"A.PNG", "b.jpg", "c.JPEG", "d.Gif"}) {
        // Emptying the folder each round makes the current name the only candidate, so an earlier
        // match cannot hide a failing one.
        Storage::DirReset("promos/");
        Write("promos/" + name, "x");
        EXPECT_TRUE(Storage::SupportedImageExists("promos/")) << name;
    }
    Write("promos/clip.MP4", "x");
    EXPECT_TRUE(Storage::SupportedVideoExists("promos/"));
    // A missing folder throws, while an existing folder without images gives false; callers have
    // to make sure the folder exists first.
    EXPECT_THROW(Storage::SupportedImageExists("missing/"), fs::filesystem_error);
}

TEST_F(StorageTest, DownloadFileCreatesTheFolderAndReplacesTheFileWithTheBody)
{
    server.server().Get("/media/clip.mp4", [](const httplib::Request&, httplib::Response& res) {
        // The length of 9 counts the leading zero byte, \1, the six letters and \xff. The zero
        // would cut a C string short, and \xff is not valid UTF-8, so handling the body as text
        // would show.
        res.set_content(std::string("\0\1binary\xff", 9), "video/mp4");
    });
    StartServer();

    ASSERT_TRUE(Run(Storage::DownloadFile(server.Url("/media/clip.mp4"), "promos/clip.mp4")));
    EXPECT_EQ(Read("promos/clip.mp4"), std::string("\0\1binary\xff", 9));

    // At 21 bytes this is longer than the 9-byte download, so leftovers would show if the file
    // were overwritten in place without being cut.
    Write("promos/clip.mp4", "an older, longer file");
    ASSERT_TRUE(Run(Storage::DownloadFile(server.Url("/media/clip.mp4"), "promos/clip.mp4")));
    EXPECT_EQ(Read("promos/clip.mp4"), std::string("\0\1binary\xff", 9));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Data() / "promos")) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_THAT(names, ElementsAre("clip.mp4")) << "no half-written file is left beside it";
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(StorageTest, AFailedDownloadLogsItsErrorAndTheAddressAndWritesNothing)
{
    server.server().Get("/gone.png", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    StartServer();
    const std::string missing = server.Url("/gone.png");
    ASSERT_TRUE(Run(Storage::DownloadFile(missing, "promos/gone.png")));

    // The address is built while the server is up; after the stop nothing answers there, which
    // gives a connection failure in place of an HTTP status.
    const std::string unreachable = server.Url("/a.png");
    server.Stop();
    ASSERT_TRUE(Run(Storage::DownloadFile(unreachable, "promos/a.png")));
    ASSERT_TRUE(Run(Storage::DownloadFile2(unreachable, "promos/b.png")));

    EXPECT_THAT(log.Messages(Engine::LogType::Error),
                ElementsAre("HTTP/1.1 404 Not Found " + missing, "Couldn't connect to server " + unreachable,
                            "Couldn't connect to server " + unreachable));
    // Neither kind of failure may leave even the target folder behind.
    EXPECT_FALSE(Storage::DirExists("promos/"));
}

TEST_F(StorageTest, ADownloadNeverWritesOutsideTheDataFolder)
{
    server.server().Get("/x",
                        [](const httplib::Request&, httplib::Response& res) { res.set_content("x", "text/plain"); });
    StartServer();
    // From promos, one ".." leads back to the data folder and the second climbs out of it.
    ASSERT_TRUE(Run(Storage::DownloadFile(server.Url("/x"), "promos/../../escaped.bin")));
    EXPECT_THAT(log.Messages(Engine::LogType::Error),
                ElementsAre("Refused to write outside the data folder: promos/../../escaped.bin"));
    EXPECT_FALSE(fs::exists(Data().parent_path() / "escaped.bin"));

    // Dots alone are no reason to refuse: this path resolves to inside.bin in the data folder and
    // is written there.
    ASSERT_TRUE(Run(Storage::DownloadFile(server.Url("/x"), "promos/../inside.bin")));
    EXPECT_EQ(Read("inside.bin"), "x");
}

TEST_F(StorageTest, NoOperationReachesOutsideTheDataFolderByDotsOrThroughALink)
{
    // Beside the data folder: what a climbing name or a link inside the folder would reach.
    const fs::path outside = Data().parent_path() / (Data().filename().string() + "-outside");
    fs::create_directories(outside / "keep");
    // A real picture outside makes the checks below meaningful: a false or a throw must come from
    // where the path leads, not from a missing file.
    std::ofstream(outside / "keep" / "file.png", std::ios::binary) << kPng;
    // The data folder has to exist before a link can be created in it.
    fs::create_directories(Data());
    fs::create_directory_symlink(outside, Data() / "link");
    const std::string up = "../" + outside.filename().string();

    // Both spellings reach the same outside folder, one by climbing and one through the link. The
    // second contains no dots, so comparing path text alone would let it pass.
    for (const std::string& path : {up + "/keep/", std::string("link/keep/")}) {
        SCOPED_TRACE(path);
        // The last check of each round expects the first error to name this round's path, so
        // earlier entries must go.
        log.Clear();
        EXPECT_FALSE(Storage::DirExists(path));
        EXPECT_FALSE(Storage::FileExists(path + "file.png"));
        // These four return nothing, so their refusal is shown by the outside folder staying
        // unchanged and by the log.
        Storage::DirReset(path);
        Storage::DirDelete(path);
        Storage::DirCreate(path + "made/");
        Storage::EnsureDir(path + "made2/x.png");
        EXPECT_THROW(Storage::LoadTexture2D(path + "file.png"), fs::filesystem_error);
        EXPECT_THROW(Storage::SupportedImageExists(path), fs::filesystem_error);
        // Starts with a texture so that the later check proves the callback ran and handed over
        // none; an empty start would pass even without a call.
        std::optional<Engine::Texture2D> loaded = Engine::Texture2D("", 1, 1);
        ASSERT_TRUE(Run(Storage::LoadTexture(path + "file.png", [&](auto texture) { loaded = texture; })));
        EXPECT_FALSE(loaded.has_value());
        EXPECT_TRUE(fs::exists(outside / "keep" / "file.png"));
        EXPECT_FALSE(fs::exists(outside / "keep" / "made"));
        EXPECT_FALSE(fs::exists(outside / "keep" / "made2"));
        const auto errors = log.Messages(Engine::LogType::Error);
        ASSERT_FALSE(errors.empty());
        // The first refused call in the round is DirExists, which was given exactly this path, so
        // its message comes first.
        EXPECT_EQ(errors.front(), "Refused a path outside the data folder: " + path);
    }

    server.server().Get("/x",
                        [](const httplib::Request&, httplib::Response& res) { res.set_content("x", "text/plain"); });
    StartServer();
    log.Clear();
    ASSERT_TRUE(Run(Storage::DownloadFile(server.Url("/x"), "link/keep/new.bin")));
    // The trailing slash names a folder, which is inside the data folder but cannot be the target
    // of a file, hence a different message.
    ASSERT_TRUE(Run(Storage::DownloadFile(server.Url("/x"), "promos/")));
    EXPECT_THAT(log.Messages(Engine::LogType::Error),
                ElementsAre("Refused to write outside the data folder: link/keep/new.bin",
                            "Refused to write a download over a folder: promos/"));
    EXPECT_FALSE(fs::exists(outside / "keep" / "new.bin"));
    EXPECT_FALSE(fs::exists(Data() / "promos")) << "and no .part file is left";
    // This folder lies beside the data folder, so the test removes it itself.
    fs::remove_all(outside);
}

TEST_F(StorageTest, DownloadFile2WritesIntoAnExistingFolderAndSaysSo)
{
    server.server().Get(
        "/x", [](const httplib::Request&, httplib::Response& res) { res.set_content("payload", "text/plain"); });
    StartServer();
    // The folder is made beforehand here, in contrast to DownloadFile, whose test relies on it
    // being created. DownloadFile2 also logs a successful download, where DownloadFile stays
    // silent.
    Storage::DirCreate("promos/");
    ASSERT_TRUE(Run(Storage::DownloadFile2(server.Url("/x"), "promos/x.bin")));
    EXPECT_EQ(Read("promos/x.bin"), "payload");
    EXPECT_THAT(log.Messages(Engine::LogType::Log),
                ElementsAre("File downloaded: " + server.Url("/x") + " -> " + Storage::GetFullPath("promos/x.bin")));
}

TEST_F(StorageTest, LoadTextureHandsTheDecodedPictureOrNoneAfterTwoErrors)
{
    Write("promos/pic one.png", kPng);
    std::vector<std::optional<Engine::Texture2D>> results;
    ASSERT_TRUE(Run(
        Storage::LoadTexture("promos/pic one.png", [&](std::optional<Engine::Texture2D> t) { results.push_back(t); })));
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0].has_value());
    EXPECT_EQ(results[0]->width(), 5);
    EXPECT_EQ(results[0]->height(), 7);

    results.clear();
    ASSERT_TRUE(Run(
        Storage::LoadTexture("promos/missing.png", [&](std::optional<Engine::Texture2D> t) { results.push_back(t); })));
    // The callback runs once for a missing file too, with an empty optional, so a caller waiting
    // for it is not left hanging.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].has_value());
    EXPECT_THAT(log.Messages(Engine::LogType::Error),
                ElementsAre("Couldn't read a file:// file", "file://" + Storage::GetFullPath("promos/missing.png")));
}

TEST_F(StorageTest, LoadTexture2DReadsThePictureSizeAtOnce)
{
    Write("a.png", kPng);
    Write("b.txt", "not a picture");
    EXPECT_EQ(Storage::LoadTexture2D("a.png").width(), 5);
    // Content that cannot be decoded gives a texture 4 wide instead of an exception; a missing
    // file does throw. Callers cannot take a normal return as proof of a real picture.
    EXPECT_EQ(Storage::LoadTexture2D("b.txt").width(), 4);
    EXPECT_THROW(Storage::LoadTexture2D("none.png"), fs::filesystem_error);
}

TEST_F(StorageTest, SaveTexture2DWritesAPngOrAJpegByTheNameAndRefusesWhatItCannotWrite)
{
    // Width and height differ so that swapping them would show when the file is read back.
    Engine::Texture2D shot("shot", 6, 4);
    shot.SetPixel(0, 0, Engine::Color::red());
    const struct {
        std::string path;
        std::string magic; // the file's first bytes; empty when nothing may be written
    } cases[] = {
        {"shots/a.png", "\x89PNG"},
        {"shots/deeper/b.jpg", "\xFF\xD8"},
        {"c.PNG", "\xFF\xD8"}, // only ".png" itself picks the PNG encoder
        {"shots/../d.png", "\x89PNG"},
    };
    // The order of the cases matters: "shots/../d.png" is read back by that same path, which needs
    // the shots folder made by the first case on systems that walk each component.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_TRUE(Storage::SaveTexture2D(shot, c.path));
        EXPECT_EQ(Read(c.path).substr(0, c.magic.size()), c.magic);
        // The loader goes by content: c.PNG holds JPEG data and still comes back as 6 by 4.
        const Engine::Texture2D read = Storage::LoadTexture2D(c.path);
        EXPECT_EQ(read.width(), 6);
        EXPECT_EQ(read.height(), 4);
    }
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());

    // An ordinary file named blocker makes it impossible to create a folder of that name, and
    // kept.png has old content that a failed save must not destroy.
    Write("blocker", "a file where a folder should be");
    Write("kept.png", "old");
    // Each entry fails at a different stage: the location check, a target that is a folder,
    // encoding a texture with no pixels, and creating the parent folder.
    const struct {
        Engine::Texture2D texture;
        std::string path;
        std::string error;
    } refused[] = {
        {shot, "../escaped.png", "Refused to write outside the data folder: ../escaped.png"},
        {shot, "shots/", "Refused to write a texture over a folder: shots/"},
        {Engine::Texture2D("empty", 0, 0), "kept.png", "Could not encode the texture empty (0 x 0) for kept.png"},
        {shot, "blocker/e.png", "Could not save the texture to blocker/e.png: "},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.path);
        log.Clear();
        EXPECT_FALSE(Storage::SaveTexture2D(c.texture, c.path));
        const auto errors = log.Messages(Engine::LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        // Only the beginning is compared, because the message for blocker goes on after the colon
        // with a reason that is not fixed here.
        EXPECT_EQ(errors[0].substr(0, c.error.size()), c.error);
    }
    EXPECT_FALSE(fs::exists(Data().parent_path() / "escaped.png"));
    // The encoding failure has to come before the old file is opened for writing, or its content
    // would be gone.
    EXPECT_EQ(Read("kept.png"), "old");
    EXPECT_EQ(Read("blocker"), "a file where a folder should be");
}

} // namespace
