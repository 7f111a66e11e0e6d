/*
 * Makes one job for each clip description found, and each job reads, renders and writes its own
 * sound when it is run. The description and the shared instruments are loaded inside the job, so
 * mistakes in them surface there and not while the jobs are listed.
 */
#include "bake/sounds/SoundBaker.h"

#include <cmath>
#include <cstdint>

#include "bake/sounds/SoundReader.h"
#include "engine/base/Files.h"
#include "engine/base/Yaml.h"

namespace kerbside::bake {
namespace {

/// A WAV file of 16-bit samples with the plain 44-byte header.
std::string EncodeWave(const sounds::Channels& channels) {
    const size_t frameBytes = 2 * channels.size();
    const size_t sampleBytes = frameBytes * channels[0].size();
    std::string file;
    const auto put = [&](size_t number, int byteCount) {
        // Lowest byte first, as WAV requires.
        for (int i = 0; i < byteCount; ++i) file += static_cast<char>(number >> (8 * i));
    };
    file += "RIFF";
    // The size leaves out the first 8 bytes of the 44-byte header.
    put(36 + sampleBytes, 4);
    file += "WAVEfmt ";
    put(16, 4);  // The size of the format block.
    put(1, 2);   // Uncompressed.
    put(channels.size(), 2);
    put(sounds::sampleRate, 4);
    put(sounds::sampleRate * frameBytes, 4);
    put(frameBytes, 2);
    put(16, 2);  // Bits in a sample.
    file += "data";
    put(sampleBytes, 4);
    for (size_t i = 0; i < channels[0].size(); ++i) {
        for (const sounds::Signal& signal : channels) {
            // The cast keeps the two's complement bits of negative samples: -1 becomes -32767,
            // stored as 0x8001.
            put(static_cast<uint16_t>(std::lround(signal[i] * INT16_MAX)), 2);
        }
    }
    return file;
}

}  // namespace

std::vector<Job> SoundJobs(const Folders& folders) {
    const auto clips = folders.source / "audio/clips";
    const auto instruments = folders.source / "audio/instruments.yaml";
    std::vector<Job> jobs;
    for (const auto& clip : files::ListTree(clips, ".yaml")) {
        const std::string name = "audio/" + files::NameBelow(clips, clip);
        const auto output = folders.output / (name + ".wav");
        // Captures copies, because the job runs after the loop's variables are gone.
        const auto run = [=] {
            const sounds::Sound sound =
                sounds::ReadSound(yaml::Load(clip), yaml::Load(instruments));
            if (!files::Write(output, EncodeWave(sound.Render()))) {
                throw std::runtime_error("cannot write " + output.string());
            }
        };
        jobs.push_back({name, {clip, instruments}, run});
    }
    return jobs;
}

}  // namespace kerbside::bake
