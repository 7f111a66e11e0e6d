#pragma once

#include <memory>
#include <string>

namespace kerbside {

class Audio;
class Voice;

/// Plays one playlist at a time, round and round, whatever happens to the scenes.
class MusicPlayer {
public:
    explicit MusicPlayer(Audio& audio);
    ~MusicPlayer();

    /// From its beginning, while the one before fades away. An unknown name is a fault.
    void Start(const std::string& name);
    void Pause();
    /// Goes on from where it was paused.
    void Resume();
    /// Fades out quickly.
    void Stop();

    /// False while paused.
    bool IsPlaying() const;
    /// The name of the playlist that is playing or paused; otherwise empty.
    const std::string& Playlist() const { return playlist; }

    void Advance(float seconds);

private:
    Audio& audio;
    std::string playlist;
    std::unique_ptr<Voice> current;
    std::unique_ptr<Voice> fading;
    float fadingLevel = 0;
};

}  // namespace kerbside
