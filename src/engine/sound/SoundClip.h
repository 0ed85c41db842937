#pragma once
// A sound clip: 16-bit PCM samples in memory, mono or stereo, read from a WAV file. Clips are immutable once made
// and shared between every source that plays them.
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace vorn {

// A clip that cannot be read; the message names the file and the reason.
class SoundError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class SoundClip {
  public:
    // Interleaved samples; `samples.size()` must be a multiple of `channels` (1 or 2).
    SoundClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);

    // The clip of a WAV file, read once and kept for later calls with the same path. Throws SoundError.
    static std::shared_ptr<const SoundClip> Load(const std::string& path);
    // Forgets the clips read so far (sources playing them keep theirs).
    static void ClearCache();

    // Decodes a WAV file held in memory; `origin` names it in errors. Throws SoundError.
    static std::shared_ptr<const SoundClip> Decode(std::span<const std::uint8_t> bytes, const std::string& name,
                                                   const std::string& origin);

    // The file's stem for a loaded clip ("SFX_Move" for ".../SFX_Move.wav").
    const std::string& Name() const { return name; }
    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }
    std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    // Seconds at pitch 1.
    double Length() const { return static_cast<double>(Frames()) / sampleRate; }
    const std::vector<std::int16_t>& Samples() const { return samples; }
    // Unique for the life of the program, unlike the clip's address: backends key their uploaded copies by it.
    std::uint64_t Id() const { return id; }

  private:
    std::string name;
    int sampleRate;
    int channels;
    std::vector<std::int16_t> samples;
    std::uint64_t id;
};

}  // namespace vorn
