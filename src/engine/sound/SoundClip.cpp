/*
 * Turns WAV bytes into shared clips of 16-bit samples. Load looks the path up in a cache that
 * lives as long as the program; on a miss it reads the whole file and hands it to Decode, which
 * walks the RIFF chunks and builds the clip from the first data chunk. The constructor checks the
 * shape of the samples again, since a clip can also be made without Decode. Failures of these
 * checks come out as SoundError, and a clip enters the cache only once it is complete.
 */
#include "engine/sound/SoundClip.h"

#include <fmt/format.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_map>

namespace vorn {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// The first id is 1, so 0 is left free.
std::uint64_t NextClipId() {
    static std::uint64_t next = 0;
    return ++next;
}

// Built on the first call, so it is ready even for a Load that runs during static initialisation.
std::unordered_map<std::string, std::shared_ptr<const SoundClip>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<const SoundClip>> cache;
    return cache;
}

// Little-endian reads over a bounded byte range.
struct Reader {
    // The reads below check no bounds: the caller compares sizes first, as Decode does with the
    // chunk's size.
    std::span<const std::uint8_t> bytes;
    std::uint16_t U16(std::size_t at) const { return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8); }
    std::uint32_t U32(std::size_t at) const {
        // Each byte is widened before its shift, as a top byte of 0x80 or more would otherwise
        // reach an int's sign bit.
        return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
               static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
    }
    bool Tag(std::size_t at, const char* tag) const { return std::memcmp(bytes.data() + at, tag, 4) == 0; }
};

}  // namespace

SoundClip::SoundClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
    : name(std::move(name)), sampleRate(sampleRate), channels(channels), samples(std::move(samples)), id(NextClipId()) {
    // The parameters `name` and `samples` are moved from by now, hence `this->`. This check comes
    // before the remainder below, which would divide by zero for 0 channels.
    if (channels != 1 && channels != 2)
        throw SoundError(fmt::format("{}: {} channels (1 or 2 wanted)", this->name, channels));
    if (sampleRate <= 0) throw SoundError(fmt::format("{}: sample rate {}", this->name, sampleRate));
    if (this->samples.size() % static_cast<std::size_t>(channels) != 0)
        throw SoundError(fmt::format("{}: a partial frame at the end", this->name));
}

std::shared_ptr<const SoundClip> SoundClip::Decode(std::span<const std::uint8_t> bytes, const std::string& name,
                                                   const std::string& origin) {
    auto fail = [&](std::string_view why) { return SoundError(fmt::format("Sound clip {}: {}", origin, why)); };
    Reader in{bytes};
    if (bytes.size() < 12 || !in.Tag(0, "RIFF") || !in.Tag(8, "WAVE")) throw fail("not a RIFF WAVE file");

    std::uint16_t format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::uint32_t size = in.U32(at + 4);
        std::size_t body = at + 8;
        // Subtracting cannot wrap, as the loop's condition keeps `body` within the bytes; adding a
        // huge `size` to `body` could where std::size_t has 32 bits.
        if (size > bytes.size() - body) throw fail("a chunk runs past the end of the file (truncated?)");
        if (in.Tag(at, "fmt ")) {
            if (size < 16) throw fail("format chunk too short");
            format = in.U16(body);
            channels = in.U16(body + 2);
            rate = in.U32(body + 4);
            bits = in.U16(body + 14);
            // The extensible form keeps the real format code in the first two bytes of its sub-format GUID.
            if (format == kFormatExtensible && size >= 40) format = in.U16(body + 24);
            haveFormat = true;
        } else if (in.Tag(at, "data")) {
            if (!haveFormat) throw fail("data before the format chunk");
            if (format != kFormatPcm) throw fail(fmt::format("format code {} (only PCM is read)", format));
            if (bits != 16) throw fail(fmt::format("{}-bit samples (only 16-bit is read)", bits));
            if (channels != 1 && channels != 2) throw fail(fmt::format("{} channels (mono or stereo only)", channels));
            if (rate == 0 || rate > 384000) throw fail(fmt::format("sample rate {}", rate));
            std::size_t frameBytes = 2u * channels;
            // Only whole frames are kept: 10 bytes of stereo make 10 / 4 = 2 frames, so 4 samples,
            // and the last 2 bytes are ignored.
            std::vector<std::int16_t> samples((size / frameBytes) * channels);
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] = static_cast<std::int16_t>(in.U16(body + 2 * i));
            return std::make_shared<const SoundClip>(name, static_cast<int>(rate), channels, std::move(samples));
        }
        // A chunk of 5 bytes with its body at 20 puts the next header at 26. A missing last pad
        // byte only takes `at` past the end, which ends the loop.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    throw fail(haveFormat ? "no data chunk" : "no format chunk");
}

std::shared_ptr<const SoundClip> SoundClip::Load(const std::string& path) {
    auto& cache = Cache();
    // The key is the path as written, so two spellings of one file give two clips.
    if (auto found = cache.find(path); found != cache.end()) return found->second;
    std::ifstream file(path, std::ios::binary);
    if (!file) throw SoundError(fmt::format("Sound clip {}: cannot be opened", path));
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) throw SoundError(fmt::format("Sound clip {}: read error", path));
    auto clip = Decode(bytes, std::filesystem::path(path).stem().string(), path);
    cache.emplace(path, clip);
    return clip;
}

void SoundClip::ClearCache() {
    Cache().clear();
}

}  // namespace vorn
