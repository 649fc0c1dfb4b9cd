#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Event.h"

#include <string>

namespace Engine {

// Plays a local video file. Headless, nothing is decoded: a playable file is a text file whose first
// line reads "video <width>x<height> <seconds>" (tests and the content write such files); anything
// else, or a missing file, is reported through errorReceived as a device player reports a file it
// cannot open. Preparing takes one frame; playback then runs on real time and ends (or loops) after
// the file's length. Events come on the main thread, from the frame driver.
class VideoPlayer final : public Component {
public:
    // A plain file path (a "file://" prefix is accepted).
    std::string url;
    bool playOnAwake = true;
    bool isLooping = false;

    Event<VideoPlayer&, const std::string&> errorReceived;
    Event<VideoPlayer&> started;
    Event<VideoPlayer&> loopPointReached;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    bool isPrepared() const { return width_ > 0; }
    // Pixels of the video being played; 0 until it is prepared.
    int width() const { return width_; }
    int height() const { return height_; }
    double time() const { return time_; }

    // Writes a file that this player plays: `width` x `height` pixels, `seconds` long.
    static void WritePlayableFile(const std::string& path, int width, int height, double seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Prepare();

    bool pending_ = false;
    bool playing_ = false;
    int width_ = 0;
    int height_ = 0;
    double length_ = 0.0;
    double time_ = 0.0;
};

} // namespace Engine
