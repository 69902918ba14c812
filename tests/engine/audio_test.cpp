/*
 * Judges playback in two ways. The first two tests ask AudioSource::IsPlaying and take the names
 * of started sounds from Audio::TakePlayed. The fixture's tests open SDL's disk driver and look
 * for non-zero bytes in the file it writes. Audio and frame state are global, so what a test sets
 * there lasts until it is put back.
 */
#include "engine/audio/audio.h"

#include <filesystem>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/object/frame.h"
#include "engine/object/scenes.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

AudioSource& NewSource(AudioSource::Settings settings = {}) {
    return Scenes::Current().AddChild("Source").Add<AudioSource>(settings);
}

TEST(Audio, WithoutADeviceOneShotsOverlapAndLastTheirLength) {
    setenv("SDL_AUDIODRIVER", "missing", 1);
    EXPECT_FALSE(Audio::Open());
    const float scale = std::exchange(Time::scale, 0.0f);  // Sounds keep to the clock that never stops.
    AudioSource& source = NewSource();
    const AudioClip fanfare("level_end");
    source.PlayOneShot(fanfare);
    source.PlayOneShot("click");
    // An empty clip plays nothing and logs nothing: the list below holds two names, and the one
    // fault belongs to the missing sound.
    source.PlayOneShot({});
    // Stops 0.1 s short of the fanfare's end; the next run goes 0.1 s past it.
    Frame::RunFor(*fanfare.Length() - 0.1f);
    EXPECT_TRUE(source.IsPlaying());
    Frame::RunFor(0.2f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(Audio::TakePlayed(), ElementsAre("level_end", "click"));

    EXPECT_FALSE(AudioClip("no_such_sound"));
    EXPECT_EQ(Log::TakeFaults().size(), 1u);
    Time::scale = scale;
}

TEST(Audio, ALoopFollowsItsObjectAndMutingKeepsTheVolume) {
    AudioSource& source = NewSource({.clip = "fuse", .loop = true, .playOnEnable = true});
    // Volume is capped at 1, so 1.3 reads back as 1, and muting does not turn it to 0.
    source.SetVolume(1.3f);
    source.SetMuted(true);
    Frame::RunFor(3);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Volume(), 1);

    source.object.SetActive(false);
    // Play on a hidden object starts nothing; showing the object again starts the loop through
    // playOnEnable.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.object.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_THAT(Audio::TakePlayed(), ElementsAre("fuse")) << "the muted start is not heard";
}

// SDL's disk driver is a device that writes what it would play to a file.
class AudioDevice : public testing::Test {
protected:
    void SetUp() override {
        // The variables have to be set before Open, because SDL reads them while it opens the
        // device.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", _path.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        ASSERT_TRUE(Audio::Open());
    }

    void TearDown() override {
        Audio::Close();
        std::filesystem::remove(_path);
    }

    // Listens to half a second, leaving out what may have been mixed before the call.
    bool IsSounding() const {
        // Both sizes are in bytes: 88200 for half a second means 176400 a second. Sound mixed
        // before a change of state may still be on its way to the file, so that much is skipped
        // first.
        constexpr size_t kMixedAhead = 32768;
        constexpr size_t kStretch = 88200;
        const size_t from = std::filesystem::file_size(_path) + kMixedAhead;
        // The file grows only while the device is open, so this wait relies on SetUp having
        // succeeded.
        while (std::filesystem::file_size(_path) < from + kStretch)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::string bytes(kStretch, '\0');
        std::ifstream(_path, std::ios::binary).seekg(from).read(bytes.data(), kStretch);
        // Silence is written as zero bytes, so a single other byte counts as sound.
        return bytes.find_first_not_of('\0') != bytes.npos;
    }

private:
    // The process id keeps test processes running side by side from writing to one file.
    std::string _path = testing::TempDir() + "stackmoor-audio-" + std::to_string(getpid());
};

TEST_F(AudioDevice, PlaysEffectsUnlessMutedOrInTheBackground) {
    AudioSource& source = NewSource({.clip = "fuse", .loop = true, .playOnEnable = true});
    EXPECT_TRUE(IsSounding());
    source.SetMuted(true);
    EXPECT_FALSE(IsSounding());
    source.SetMuted(false);
    Frame::SetPaused(true);
    EXPECT_FALSE(IsSounding());
    Frame::SetPaused(false);
    EXPECT_TRUE(IsSounding());
    source.Stop();
    EXPECT_FALSE(IsSounding());
}

TEST_F(AudioDevice, LaterMusicTakesOverAndHandsBack) {
    NewSource({.clip = "menu_music", .loop = true, .playOnEnable = true});
    EXPECT_TRUE(IsSounding());
    // At volume 0 the new music adds no sound itself, so silence shows that the menu music gave
    // way and is not mixed in.
    AudioSource& island =
        NewSource({.clip = "island_music", .volume = 0, .loop = true, .playOnEnable = true});
    EXPECT_FALSE(IsSounding());
    Destroy(island.object);
    // Destroy takes effect at the end of a frame, so frames must run before the menu music can
    // return.
    Frame::RunFor(1);
    EXPECT_TRUE(IsSounding());
}

}  // namespace
