#pragma once
#include <string>
#include <vector>

#include "engine/render/Picture.h"

namespace vorn {

// A small particle system: bursts and a steady rate of sprites that fly, fall, spin, shrink and fade.
// Particles live in world space once emitted, so moving the emitter leaves them where they are.
class ParticleSystem : public Drawable {
  public:
    struct Range {
        float min = 0, max = 0;
    };
    std::vector<std::string> sprites;  // each particle takes one at random
    std::vector<Color> colors{colors::White};
    bool playOnAwake = false;
    bool loop = false;
    float duration = 1;  // seconds of emission
    float rate = 0;      // particles a second while emitting
    int burst = 10;      // particles at the start of each round
    Range lifetime{0.6f, 1.0f};
    Range speed{2, 4};  // units a second
    Range size{0.2f, 0.35f};
    Range spin{-180, 180};  // degrees a second
    float spreadDegrees = 360;
    float directionDegrees = 90;  // up
    float gravity = 0;            // units a second squared, downwards
    float radius = 0;             // emission from a disc of this radius
    float endScale = 0.2f;        // size at the end of life, as a factor
    float fadeStart = 0.6f;       // part of the life after which the particle fades out
    bool unscaledTime = false;

    void Play();
    void Stop(bool clear = false);
    bool IsPlaying() const { return playing || !particles.empty(); }
    size_t Alive() const { return particles.size(); }

    void Awake() override;
    void Update() override;
    void Draw(DrawContext& context) override;

  private:
    struct Particle {
        Vector3 position, velocity;
        float age, life, size, angle, spin;
        int sprite;
        Color color;
    };
    void Emit(int count);
    std::vector<Particle> particles;
    bool playing = false;
    float elapsed = 0, owed = 0;
};

// Shows frame pictures by state name on a sprite or image: Play("Walk") runs that state's frames.
class Animator : public Component {
  public:
    struct State {
        std::vector<std::string> frames;  // may be empty: a state of motion only
        float framesPerSecond = 12;
        bool loop = true;
        // A wiggle of the object while the state plays: a turn about z of this many degrees each way and a
        // swell of its scale by this part, `wiggleHz` times a second. Both return to rest when the state ends.
        float wiggleDegrees = 0;
        float wiggleScale = 0;
        float wiggleHz = 0;
    };
    std::vector<std::pair<std::string, State>> states;
    float speed = 1;

    void AddState(std::string name, State state);
    // Starts the state from its first frame; an unknown name is logged and changes nothing.
    void Play(const std::string& stateName);
    const std::string& Current() const { return current; }
    bool IsFinished() const;
    // Called with each frame's picture; by default the sprite of a SpriteRenderer on the same object.
    std::function<void(const std::string&)> setFrame;

    void Update() override;

  private:
    const State* Find(const std::string& name) const;
    void Wiggle(const State* state);
    std::string current;
    float time = 0;
    int shown = -1;
    bool wiggling = false;
    Quaternion restRotation{1, 0, 0, 0};
    Vector3 restScale{1, 1, 1};
};

}  // namespace vorn
