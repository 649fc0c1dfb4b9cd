/*
 * Simulates video playback from a one-line header, without decoding. Play only marks a request;
 * the next Update prepares the file, and later ones advance the time until the end event. Stop,
 * which disabling also calls, drops the request and clears size and time.
 */
#include "Platform/Engine/VideoPlayer.h"

#include "Platform/Engine/Time.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace Engine {

namespace {

std::string FilePath(const std::string& url)
{
    constexpr const char* Scheme = "file://";
    return url.rfind(Scheme, 0) == 0 ? url.substr(std::char_traits<char>::length(Scheme)) : url;
}

} // namespace

void VideoPlayer::WritePlayableFile(const std::string& path, int width, int height, double seconds)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "video " << width << "x" << height << " " << seconds << "\n";
}

void VideoPlayer::OnEnable()
{
    if (playOnAwake) {
        Play();
    }
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::Play()
{
    if (playing_) {
        return;
    }
    pending_ = true;
}

void VideoPlayer::Stop()
{
    pending_ = false;
    playing_ = false;
    width_ = 0;
    height_ = 0;
    time_ = 0.0;
}

void VideoPlayer::Prepare()
{
    // Cleared before opening, so a bad file is reported once and not on every Update.
    pending_ = false;
    std::ifstream in(FilePath(url), std::ios::binary);
    if (!in) {
        errorReceived.Invoke(*this, "Cannot read file " + url);
        return;
    }
    std::string line;
    std::getline(in, line);
    std::istringstream header(line);
    std::string tag;
    int width = 0;
    int height = 0;
    char by = 0;
    double seconds = 0.0;
    // "video 640x360 2.5" reads as the tag, 640, 'x', 360 and 2.5; zero sizes and lengths are
    // refused.
    if (!(header >> tag >> width >> by >> height >> seconds) || tag != "video" || by != 'x' || width <= 0 ||
        height <= 0 || !std::isfinite(seconds) || seconds <= 0.0) {
        errorReceived.Invoke(*this, "Unsupported video file " + url);
        return;
    }
    width_ = width;
    height_ = height;
    length_ = seconds;
    time_ = 0.0;
    playing_ = true;
    started.Invoke(*this);
}

void VideoPlayer::Update()
{
    if (pending_) {
        Prepare();
        return;
    }
    if (!playing_) {
        return;
    }
    time_ += Time::unscaledDeltaTime();
    // The small margin keeps rounding in the summed frame times from costing an extra frame.
    if (time_ + 1e-6 < length_) {
        return;
    }
    // Listeners run before the state changes, so isPlaying() is still true for them.
    loopPointReached.Invoke(*this);
    if (isLooping) {
        time_ = 0.0;
    } else {
        playing_ = false;
    }
}

} // namespace Engine
