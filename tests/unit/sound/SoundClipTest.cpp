/*
 * Builds WAV files byte by byte, writes them to a scratch folder and checks what SoundClip::Load
 * makes of them: the decoded samples, the cache, and the errors for files it refuses. A test
 * describes a file as a WavShape, MakeWav turns that into bytes, and the fixture's Write puts them
 * on disk. The clip cache outlives a single test, so the fixture clears it on both sides.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/sound/SoundClip.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// WAV numbers are little-endian: 22050, or 0x5622, is written as 22 56, and Put32 adds 00 00 after
// it.
void Put16(Bytes& b, unsigned v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
// The tag must have at least four characters; the terminating zero is not written.
void PutTag(Bytes& b, const char* tag) {
    b.insert(b.end(), tag, tag + 4);
}

// The defaults describe a valid mono file, so a test changes only what it is about. The samples
// are interleaved by channel and include both 16-bit extremes, where a mistake in sign or width
// would show.
struct WavShape {
    unsigned format = 1, channels = 1, rate = 22050, bits = 16;
    bool extensible = false;
    bool oddChunkBeforeData = false;
    std::vector<std::int16_t> samples{0, 1000, -1000, 32767, -32768, 0};
};

// The header follows the shape's fields, but the samples are always written as 16 bits. An 8-bit
// or float shape therefore differs in its header alone, enough for a file that should be refused.
Bytes MakeWav(const WavShape& wav) {
    Bytes body;
    PutTag(body, "WAVE");
    PutTag(body, "fmt ");
    // The extensible form adds a 2-byte size and 22 more bytes to the basic 16, which makes 40.
    Put32(body, wav.extensible ? 40 : 16);
    Put16(body, wav.extensible ? 0xFFFE : wav.format);
    Put16(body, wav.channels);
    Put32(body, wav.rate);
    // Bytes per second, then bytes per frame: 44100 Hz stereo at 16 bits gives 176400 and 4.
    Put32(body, wav.rate * wav.channels * wav.bits / 8);
    Put16(body, wav.channels * wav.bits / 8);
    Put16(body, wav.bits);
    if (wav.extensible) {
        Put16(body, 22);
        Put16(body, wav.bits);
        // The speaker mask: front left and right for stereo, front centre otherwise.
        Put32(body, wav.channels == 2 ? 3 : 4);
        Put16(body, wav.format);  // the sub-format GUID starts with the format code
        for (int i = 0; i < 14; ++i) body.push_back(0);
    }
    if (wav.oddChunkBeforeData) {
        PutTag(body, "LIST");
        // The size leaves out the pad byte, so a reader must round 3 up to 4 to find the data
        // chunk.
        Put32(body, 3);
        body.insert(body.end(), {'a', 'b', 'c', 0});  // three bytes and a pad byte
    }
    PutTag(body, "data");
    Put32(body, static_cast<std::uint32_t>(wav.samples.size() * 2));
    for (std::int16_t s : wav.samples) Put16(body, static_cast<std::uint16_t>(s));
    Bytes file;
    PutTag(file, "RIFF");
    // Counts from the WAVE tag on, without the 8 bytes of the RIFF tag and this size.
    Put32(file, static_cast<std::uint32_t>(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

// A scratch folder of its own, removed afterwards.
class SoundClipFiles : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vorn-clips-XXXXXX").string();
        // mkdtemp replaces the X's in place, so the string must be writable, and dir can be set
        // only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        SoundClip::ClearCache();
    }
    void TearDown() override {
        SoundClip::ClearCache();
        fs::remove_all(dir);
    }
    std::string Write(const std::string& name, const Bytes& bytes) {
        std::string path = (dir / name).string();
        // The temporary stream closes at the end of the statement, so the file is complete before
        // its path is returned.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return path;
    }
    fs::path dir;
};

TEST_F(SoundClipFiles, ReadsMonoStereoAndExtensiblePcm) {
    WavShape stereo;
    stereo.channels = 2;
    stereo.rate = 44100;
    stereo.extensible = true;
    stereo.oddChunkBeforeData = true;
    for (const WavShape& wav : {WavShape{}, stereo}) {
        std::string path = Write(wav.channels == 2 ? "Stereo.wav" : "SFX_Pop.wav", MakeWav(wav));
        auto clip = SoundClip::Load(path);
        EXPECT_EQ(clip->Name(), wav.channels == 2 ? "Stereo" : "SFX_Pop");
        EXPECT_EQ(clip->Channels(), static_cast<int>(wav.channels));
        EXPECT_EQ(clip->SampleRate(), static_cast<int>(wav.rate));
        EXPECT_EQ(clip->Samples(), wav.samples);
        // The same six samples are 6 frames in mono but 3 in stereo.
        EXPECT_EQ(clip->Frames(), wav.samples.size() / wav.channels);
        EXPECT_DOUBLE_EQ(clip->Length(), static_cast<double>(clip->Frames()) / wav.rate);
    }
}

TEST_F(SoundClipFiles, ClipsAreCachedByPath) {
    std::string path = Write("a.wav", MakeWav({}));
    auto first = SoundClip::Load(path);
    fs::remove(path);  // a cached clip no longer needs its file
    // Compares pointers: the second load must return the same clip, not an equal one.
    EXPECT_EQ(SoundClip::Load(path), first);
    SoundClip::ClearCache();
    EXPECT_THROW(SoundClip::Load(path), SoundError);
}

TEST_F(SoundClipFiles, ErrorsNameTheFileAndTheReason) {
    WavShape eightBit;
    eightBit.bits = 8;
    WavShape floats;
    floats.format = 3;
    WavShape surround;
    surround.channels = 6;
    // Twelve samples make two whole frames of six channels, so nothing but the channel count is
    // out of order.
    surround.samples.resize(12);
    Bytes truncated = MakeWav({});
    // The data chunk still claims 12 bytes, but only 7 are left.
    truncated.resize(truncated.size() - 5);
    Bytes noData = MakeWav({});
    // Keeps the 12-byte RIFF header, the 8-byte chunk header and the 16 bytes of format, and so
    // ends just before the data chunk.
    noData.resize(12 + 8 + 16);
    // Twelve bytes, as long as a RIFF header, so it is the content that gets it refused; the empty
    // file covers the length.
    Bytes junk{'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e', ' ', '!'};

    struct Case {
        const char* file;
        Bytes bytes;
        const char* reason;
    };
    std::vector<Case> cases{
        {"eight.wav", MakeWav(eightBit), "8-bit"},    {"float.wav", MakeWav(floats), "format code 3"},
        {"six.wav", MakeWav(surround), "6 channels"}, {"cut.wav", truncated, "truncated"},
        {"nodata.wav", noData, "no data chunk"},      {"junk.wav", junk, "not a RIFF WAVE"},
        {"empty.wav", {}, "not a RIFF WAVE"}};
    for (const Case& c : cases) {
        std::string path = Write(c.file, c.bytes);
        try {
            SoundClip::Load(path);
            // Without this, a bad file that loads without an error would pass unnoticed.
            ADD_FAILURE() << c.file << " was read";
        } catch (const SoundError& error) {
            std::string message = error.what();
            EXPECT_NE(message.find(path), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
    std::string missing = (dir / "missing.wav").string();
    // The inner handler checks that the message names the path, then rethrows so that the outer
    // check still sees the exception and its type.
    EXPECT_THROW(
        {
            try {
                SoundClip::Load(missing);
            } catch (const SoundError& error) {
                EXPECT_NE(std::string(error.what()).find(missing), std::string::npos);
                throw;
            }
        },
        SoundError);
}

}  // namespace
}  // namespace vorn
