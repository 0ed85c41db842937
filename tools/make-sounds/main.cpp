// Writes the game's sound clips as 16-bit mono WAV files and prints a measurement of each.
//   make-sounds [folder]     (default: the project's assets/sounds)
// The same build always writes the same bytes: every random choice comes from a fixed seed.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Synth.h"

using namespace synth;

namespace {

// Loudness is the RMS of the loudest 50 ms: short sounds are judged by what the ear hears, not by their silence.
constexpr double kLoudnessWindow = 0.05;
constexpr double kTargetLoudnessDb = -18.0;
constexpr double kPeakCeilingDb = -1.0;
constexpr double kEdgeFade = 0.003;  // both ends fall to exactly zero: no click at start or stop

double Db(double gain) {
    return gain > 0 ? 20 * std::log10(gain) : -999.0;
}

double Loudness(const Buffer& b) {
    std::size_t window = Samples(kLoudnessWindow), hop = Samples(0.005);
    double best = 0;
    for (std::size_t start = 0; start + window <= std::max(b.size(), window); start += hop) {
        double sum = 0;
        for (std::size_t i = start; i < std::min(b.size(), start + window); ++i) sum += b[i] * b[i];
        best = std::max(best, std::sqrt(sum / window));
    }
    return best;
}

double Peak(const Buffer& b) {
    double peak = 0;
    for (float s : b) peak = std::max(peak, static_cast<double>(std::abs(s)));
    return peak;
}

double Rms(const Buffer& b) {
    double sum = 0;
    for (float s : b) sum += s * s;
    return b.empty() ? 0 : std::sqrt(sum / b.size());
}

// Scales to the common loudness (moved by the sound's own offset), never above the peak ceiling, and fades the
// first and last few milliseconds.
void Master(Buffer& b, double offsetDb) {
    double gain = std::pow(10.0, (kTargetLoudnessDb + offsetDb) / 20) / Loudness(b);
    gain = std::min(gain, std::pow(10.0, kPeakCeilingDb / 20) / Peak(b));
    std::size_t fade = Samples(kEdgeFade);
    for (std::size_t i = 0; i < b.size(); ++i) {
        double edge = std::min(i, b.size() - 1 - i);
        double f = edge < fade ? 0.5 - 0.5 * std::cos(std::numbers::pi * edge / fade) : 1.0;
        b[i] = static_cast<float>(b[i] * gain * f);
    }
}

std::vector<std::int16_t> Quantise(const Buffer& b) {
    std::vector<std::int16_t> out(b.size());
    for (std::size_t i = 0; i < b.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(std::lround(b[i] * 32767.0), -32767L, 32767L));
    return out;
}

void Put(std::ofstream& f, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) f.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples) {
    std::ofstream f(path, std::ios::binary);
    std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
    f.write("RIFF", 4);
    Put(f, 36 + data, 4);
    f.write("WAVEfmt ", 8);
    Put(f, 16, 4);
    Put(f, 1, 2);  // PCM
    Put(f, 1, 2);  // mono
    Put(f, kRate, 4);
    Put(f, kRate * 2, 4);
    Put(f, 2, 2);
    Put(f, 16, 2);
    f.write("data", 4);
    Put(f, data, 4);
    for (std::int16_t s : samples) Put(f, static_cast<std::uint16_t>(s), 2);
    if (!f) throw std::runtime_error("cannot write " + path.string());
}

Envelope Env(double attack, double decay, double length, double release = 0.02) {
    return Envelope{attack, decay, length, release};
}

// A marimba note: a woody FM strike that rings briefly.
Buffer Marimba(double f, double decay, double length) {
    return Fm(f, 4.0, 1.6, 0.012, Env(0.0015, decay, length));
}

// A bell note: a sweet, bright FM tone with a longer ring. High notes get a smaller index, so that their upper
// sidebands stay below the Nyquist frequency instead of folding back as a harsh whistle.
Buffer Bell(double f, double decay, double length) {
    double index = 2.2 * std::clamp(1200.0 / f, 0.2, 1.0);
    return Fm(f, 2.0, index, decay * 0.5, Env(0.002, decay, length));
}

// Short bright noise grains scattered over a span: crumbs, splinters, ice.
void Grains(Buffer& into, Noise& noise, int count, double from, double to, double lo, double hi, double gain) {
    for (int i = 0; i < count; ++i) {
        double at = noise.Between(from, to);
        double f = noise.Between(lo, hi);
        double fade = 1.0 - 0.6 * i / count;
        Mix(into, BandNoise(noise, f, f, 4.0, Env(0.001, 0.008, 0.03, 0.01)), at, gain * fade);
    }
}

struct Sound {
    const char* name;
    double offsetDb;  // relative to the common loudness: repeated or background sounds sit lower
    std::function<Buffer(Noise&)> make;
};

const std::vector<Sound>& Sounds() {
    static const std::vector<Sound> sounds{
        // A Vorn's step: heard a thousand times a session, so only a breath of air over a soft low tap.
        {"SFX_Move", -9,
         [](Noise& n) {
             Buffer b = BandNoise(n, 700, 1300, 1.4, Env(0.012, 0.02, 0.085, 0.03));
             Mix(b, Tone(300, 210, 0.03, Env(0.002, 0.016, 0.07, 0.025)), 0, 0.55);
             return b;
         }},
        // A drop into the hole; played at rising pitch as the Vorn sinks, so it climbs a little scale by itself.
        {"SFX_Vorn_Hole", -3,
         [](Noise&) {
             Buffer b = Tone(560, 250, 0.11, Env(0.003, 0.05, 0.2, 0.04));
             Mix(b, Tone(1120, 500, 0.11, Env(0.003, 0.025, 0.12, 0.03)), 0, 0.18);
             return b;
         }},
        {"SFX_Click", -4,
         [](Noise& n) {
             Buffer b = Marimba(Note(84), 0.025, 0.12);
             Mix(b, BandNoise(n, 3000, 3000, 2.0, Env(0.0008, 0.004, 0.02, 0.008)), 0, 0.25);
             return b;
         }},
        // Two rising marimba notes: yes!
        {"SFX_Correct_Button", 0,
         [](Noise&) {
             Buffer b = Marimba(Note(76), 0.07, 0.2);
             Mix(b, Marimba(Note(83), 0.11, 0.3), 0.075);
             return b;
         }},
        // A pop that swells upwards, a soft swish, and a tiny bell as the panel lands.
        {"SFX_PopupPanel", -2,
         [](Noise& n) {
             Buffer b = Tone(300, 720, 0.06, Env(0.004, 0.05, 0.18, 0.05));
             Mix(b, BandNoise(n, 1800, 4200, 1.2, Env(0.02, 0.04, 0.12, 0.04)), 0, 0.25);
             Mix(b, Bell(Note(91), 0.06, 0.2), 0.05, 0.22);
             return b;
         }},
        // A rising sparkle of four bells: time given back.
        {"SFX_Booster_AddTime", 0,
         [](Noise&) {
             Buffer b;
             const int notes[] = {84, 88, 91, 96};
             for (int i = 0; i < 4; ++i) Mix(b, Bell(Note(notes[i]), 0.12, 0.34), 0.06 * i, 0.6 + 0.1 * i);
             return b;
         }},
        // The hammer: a round thump, a burst of dust and falling crumbs.
        {"SFX_Booster_BreakBlock", 0,
         [](Noise& n) {
             Buffer b = Tone(150, 55, 0.08, Env(0.002, 0.07, 0.3, 0.06));
             Mix(b, BandNoise(n, 1400, 450, 0.8, Env(0.002, 0.05, 0.22, 0.05)), 0, 0.7);
             Grains(b, n, 9, 0.05, 0.32, 1800, 3800, 0.35);
             return b;
         }},
        // Wood giving way: a snap, two hollow knocks, splinters.
        {"SFX_Booster_BreakBox", 0,
         [](Noise& n) {
             Buffer b = BandNoise(n, 2600, 1800, 2.0, Env(0.001, 0.015, 0.06, 0.02));
             Mix(b, Fm(210, 1.0, 2.0, 0.02, Env(0.002, 0.04, 0.16, 0.04)), 0.005, 0.9);
             Mix(b, Fm(320, 1.0, 1.8, 0.02, Env(0.002, 0.035, 0.14, 0.04)), 0.06, 0.7);
             Grains(b, n, 6, 0.03, 0.25, 1500, 3200, 0.3);
             return b;
         }},
        // Ice: a light crack and a tinkle of glassy partials.
        {"SFX_Booster_BreakIce", 0,
         [](Noise& n) {
             Buffer b = BandNoise(n, 5000, 3000, 1.0, Env(0.001, 0.03, 0.12, 0.03));
             Mix(b, Tone(420, 200, 0.03, Env(0.001, 0.02, 0.08, 0.02)), 0, 0.5);
             for (int i = 0; i < 16; ++i) {
                 double f = n.Between(2000, 4800);
                 double decay = n.Between(0.025, 0.07);
                 double at = 0.2 * std::pow(n.Uniform(), 1.5);  // thick at first, thinning out
                 Mix(b, Tone(f, f, 0, Env(0.001, decay, 0.25, 0.05)), at, 0.22);
             }
             return b;
         }},
        // Snip, snip, and the rope's loose twang.
        {"SFX_Booster_CutRope", 0,
         [](Noise& n) {
             Buffer b;
             for (double at : {0.0, 0.09}) {
                 Mix(b, BandNoise(n, 3600, 3600, 3.0, Env(0.0008, 0.004, 0.02, 0.008)), at, 1.0);
                 Mix(b, Tone(3300, 3300, 0, Env(0.001, 0.015, 0.05, 0.02)), at, 0.1);
             }
             Mix(b, Pluck(n, 196, 0.994, Env(0.004, 0.12, 0.32, 0.06)), 0.11, 0.5);
             return b;
         }},
        // A magic lift: a gliding whistle that lands on a bell.
        {"SFX_Booster_Pick", 0,
         [](Noise&) {
             Buffer b = Tone(420, 1050, 0.15, Env(0.01, 0.12, 0.3, 0.06), 6, 0.01);
             Mix(b, Bell(Note(91), 0.12, 0.3), 0.13, 0.55);
             return b;
         }},
        // Frost spreading: an icy swoosh that falls through a cascade of bells.
        {"SFX_Booster_FreezeTime_Init", 0,
         [](Noise& n) {
             Buffer b = BandNoise(n, 5000, 1500, 1.5, Env(0.06, 0.2, 0.7, 0.15));
             const int notes[] = {100, 95, 92, 88};
             for (int i = 0; i < 4; ++i) Mix(b, Bell(Note(notes[i]), 0.18, 0.45), 0.07 * i, 0.5);
             return b;
         }},
        // While time stands still: a quiet shimmering chord with seldom twinkles, for the freeze's ten seconds.
        {"SFX_Booster_FreezeTime_Ambience", -10,
         [](Noise& n) {
             constexpr double kLength = 10.0;
             Buffer b(Samples(kLength), 0.0f);
             for (int midi : {76, 83, 88, 92}) {
                 double f = Note(midi), rate = n.Between(0.25, 0.6), phase = n.Between(0, kTau);
                 for (std::size_t i = 0; i < b.size(); ++i) {
                     double t = static_cast<double>(i) / kRate;
                     double tremolo = 0.7 + 0.3 * std::sin(kTau * rate * t + phase);
                     b[i] += static_cast<float>(0.12 * tremolo * std::sin(kTau * f * t));
                 }
             }
             const int pentatonic[] = {88, 90, 92, 95, 97, 100};
             for (int i = 0; i < 22; ++i) {
                 int midi = pentatonic[static_cast<int>(n.Uniform() * 6)];
                 Mix(b, Bell(Note(midi), 0.3, 0.9), n.Between(0.3, kLength - 1.6), n.Between(0.12, 0.25));
             }
             b.resize(Samples(kLength));
             Envelope fade = Env(0.6, 1e9, kLength, 1.5);
             for (std::size_t i = 0; i < b.size(); ++i) b[i] *= static_cast<float>(fade.At(double(i) / kRate));
             return b;
         }},
        // The thaw: a swoosh rising out of the cold into a warm two-bell chord.
        {"SFX_Booster_FreezeTime_End", 0,
         [](Noise& n) {
             Buffer b = BandNoise(n, 1200, 5000, 1.5, Env(0.15, 0.08, 0.3, 0.08));
             Mix(b, Bell(Note(88), 0.14, 0.38), 0.17, 0.5);
             Mix(b, Bell(Note(95), 0.14, 0.38), 0.17, 0.35);
             Mix(b, Marimba(Note(76), 0.1, 0.3), 0.17, 0.5);
             return b;
         }},
        // The last seconds' tick: a small woodblock, every second for half a minute, so kept soft.
        {"SFX_Timer", -6,
         [](Noise& n) {
             Buffer b = Fm(1250, 1.48, 1.2, 0.006, Env(0.001, 0.014, 0.07, 0.02));
             Mix(b, BandNoise(n, 3200, 3200, 2.0, Env(0.0005, 0.003, 0.015, 0.006)), 0, 0.3);
             return b;
         }},
        // A little fanfare: a running arpeggio up to a ringing chord, and sparkles over it.
        {"SFX_Win", 0,
         [](Noise& n) {
             Buffer b;
             const int run[] = {72, 76, 79};
             for (int i = 0; i < 3; ++i) {
                 Mix(b, Marimba(Note(run[i]), 0.12, 0.3), 0.11 * i, 0.7);
                 Mix(b, Fm(Note(run[i]), 1.0, 1.2, 0.1, Env(0.01, 0.12, 0.3)), 0.11 * i, 0.4);
             }
             for (int midi : {72, 76, 79, 84}) {
                 Mix(b, Fm(Note(midi), 1.0, 1.3, 0.3, Env(0.015, 0.5, 1.3, 0.4)), 0.36, 0.3);
                 Mix(b, Marimba(Note(midi), 0.2, 0.5), 0.36, 0.35);
             }
             const int sparkle[] = {91, 96, 100, 98, 96, 100};
             for (int i = 0; i < 6; ++i)
                 Mix(b, Bell(Note(sparkle[i]), 0.15, 0.4), 0.45 + 0.12 * i + n.Between(0, 0.03), 0.12);
             return b;
         }},
        // A descending sad tune: four soft horn notes sliding down, the last one wavering.
        {"SFX_Lose", 0,
         [](Noise&) {
             Buffer b;
             const int notes[] = {67, 66, 65};
             for (int i = 0; i < 3; ++i)
                 Mix(b, Fm(Note(notes[i]), 1.0, 1.1, 0.5, Env(0.025, 0.45, 0.32, 0.06)), 0.3 * i, 1.0);
             double last = Note(64);
             Mix(b, Fm(last, 1.0, 1.1, 0.8, Env(0.03, 0.9, 1.0, 0.35)), 0.9, 1.0);
             // The held note sinks a little and wavers, as a sigh does.
             Mix(b, Tone(last, last * 0.97, 0.9, Env(0.05, 0.9, 1.0, 0.35), 5.0, 0.006), 0.9, 0.35);
             return b;
         }},
    };
    return sounds;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder = argc > 1 ? argv[1] : VORN_SOUNDS_DIR;
    std::filesystem::create_directories(folder);
    std::printf("%-34s %7s %9s %9s %10s %6s %6s\n", "clip", "seconds", "peak dB", "RMS dB", "loud dB", "first", "last");
    std::uint32_t seed = 20270110;
    for (const Sound& sound : Sounds()) {
        Noise noise(seed++);
        Buffer b = sound.make(noise);
        Master(b, sound.offsetDb);
        std::vector<std::int16_t> pcm = Quantise(b);
        WriteWav(folder / (std::string(sound.name) + ".wav"), pcm);
        Buffer heard(pcm.begin(), pcm.end());
        for (float& s : heard) s /= 32768.0f;
        std::printf("%-34s %7.3f %9.1f %9.1f %10.1f %6d %6d\n", sound.name, double(pcm.size()) / kRate, Db(Peak(heard)),
                    Db(Rms(heard)), Db(Loudness(heard)), pcm.front(), pcm.back());
    }
    return 0;
}
