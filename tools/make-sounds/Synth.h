#pragma once
// The few voices the game's sounds are made of: sines that glide, FM bells and marimbas, filtered noise and a
// plucked string, each shaped by a soft envelope. Everything is mono float at one sample rate, -1..1.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

namespace synth {

inline constexpr int kRate = 22050;
inline constexpr double kTau = 2 * std::numbers::pi;

using Buffer = std::vector<float>;

inline std::size_t Samples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

// Equal temperament from MIDI note numbers: 69 is A4, 72 is C5.
inline double Note(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A fixed-seed source of noise. The Mersenne Twister gives the same numbers everywhere; the conversion
// to floats is done here so that every build writes the same files.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : engine(seed) {}
    double Uniform() { return engine() / 4294967296.0; }  // 0..1
    double Between(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    float Sample() { return static_cast<float>(2 * Uniform() - 1); }  // -1..1

  private:
    std::mt19937 engine;
};

// A soft envelope: a raised-cosine attack, an exponential decay with time constant `decay`, and a raised-cosine
// release over the last `release` seconds of `length`, so every voice starts and ends at exactly zero.
struct Envelope {
    double attack = 0.004;
    double decay = 0.1;
    double length = 0.3;
    double release = 0.02;

    double At(double t) const {
        if (t < 0 || t >= length) return 0;
        double a = t < attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack) : 1.0;
        double d = std::exp(-std::max(0.0, t - attack) / decay);
        double left = length - t;
        double r = left < release ? 0.5 - 0.5 * std::cos(std::numbers::pi * left / release) : 1.0;
        return a * d * r;
    }
};

// Adds `voice` into `into` at `at` seconds, growing `into` when needed.
inline void Mix(Buffer& into, const Buffer& voice, double at, double gain = 1.0) {
    std::size_t start = Samples(at);
    if (into.size() < start + voice.size()) into.resize(start + voice.size(), 0.0f);
    for (std::size_t i = 0; i < voice.size(); ++i) into[start + i] += static_cast<float>(gain * voice[i]);
}

// A sine gliding exponentially from `from` to `to` Hz over `glide` seconds, then holding, with light vibrato.
inline Buffer Tone(double from, double to, double glide, const Envelope& env, double vibratoHz = 0,
                   double vibratoDepth = 0) {
    Buffer out(Samples(env.length));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double k = glide > 0 ? std::min(1.0, t / glide) : 1.0;
        double f = from * std::pow(to / from, k) * (1 + vibratoDepth * std::sin(kTau * vibratoHz * t));
        phase += kTau * f / kRate;
        out[i] = static_cast<float>(std::sin(phase) * env.At(t));
    }
    return out;
}

// Two-operator FM: the modulator at `ratio` times the carrier, its index falling from `index` with time constant
// `indexDecay`. Ratio 4 with a quick index decay is a marimba; ratio 2 or 3.5 a bell; ratio 1 a soft horn.
inline Buffer Fm(double carrier, double ratio, double index, double indexDecay, const Envelope& env) {
    Buffer out(Samples(env.length));
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double mod = index * std::exp(-t / indexDecay) * std::sin(kTau * carrier * ratio * t);
        out[i] = static_cast<float>(std::sin(kTau * carrier * t + mod) * env.At(t));
    }
    return out;
}

// Noise through a band-pass whose centre glides exponentially from `from` to `to` Hz over the envelope's length.
// A state-variable filter in its trapezoidal form: stable at any centre below the Nyquist frequency.
inline Buffer BandNoise(Noise& noise, double from, double to, double q, const Envelope& env) {
    Buffer out(Samples(env.length));
    double ic1 = 0, ic2 = 0, k = 1 / q;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double fc = std::min(from * std::pow(to / from, t / env.length), 0.45 * kRate);
        double g = std::tan(std::numbers::pi * fc / kRate);
        double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        double v3 = noise.Sample() - ic2;
        double v1 = a1 * ic1 + a2 * v3;
        double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        out[i] = static_cast<float>(k * v1 * env.At(t));
    }
    return out;
}

// A plucked string: a delay line of softened noise, averaged on every pass so that the highs die first.
inline Buffer Pluck(Noise& noise, double frequency, double damping, const Envelope& env) {
    Buffer out(Samples(env.length));
    std::vector<double> line(static_cast<std::size_t>(kRate / frequency));
    double last = 0;
    // Twice-softened noise with its offset removed: a rounder, warmer pluck that settles on zero.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < line.size(); ++i)
            line[i] = last = 0.5 * last + 0.5 * (pass == 0 ? noise.Sample() : line[i]);
    double mean = 0;
    for (double s : line) mean += s / line.size();
    for (double& s : line) s -= mean;
    std::size_t at = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        std::size_t next = (at + 1) % line.size();
        double value = line[at];
        line[at] = damping * 0.5 * (line[at] + line[next]);
        at = next;
        out[i] = static_cast<float>(value * env.At(t));
    }
    return out;
}

}  // namespace synth
