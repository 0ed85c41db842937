/*
 * Simulates short-lived particles and steps frame animations chosen by state name. For particles,
 * Play opens a round with a burst, Update emits what the rate owes, then moves and ages the
 * particles and removes the expired, and Draw works out size and fade from age alone. For
 * animations, Play picks a state and calls Update at once; Update advances the time, moves the
 * object through Wiggle and hands a picture on when the frame number changes.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/async/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace vorn {
namespace {
// Effects draw from a generator of their own, so that how many sparks fly never changes the game's draws.
Random& EffectRandom() {
    static Random random(7);
    return random;
}
float Pick(const ParticleSystem::Range& r) {
    return r.min + (r.max - r.min) * EffectRandom().Float01();
}
}  // namespace

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    playing = true;
    elapsed = 0;
    owed = 0;
    Emit(burst);
}

void ParticleSystem::Stop(bool clear) {
    playing = false;
    if (clear) particles.clear();
}

void ParticleSystem::Emit(int count) {
    Matrix4 world = GetObject().WorldMatrix();
    for (int i = 0; i < count; ++i) {
        // The spread is centred on the direction: 90 degrees with a spread of 60 gives angles from
        // 60 to 120.
        float angle = glm::radians(directionDegrees + (EffectRandom().Float01() - 0.5f) * spreadDegrees);
        // The square root spreads the points evenly over the disc's area: a draw of 0.25 gives
        // half the radius, within which lies a quarter of the area. Without it they would crowd
        // the centre.
        float r = radius * std::sqrt(EffectRandom().Float01());
        float around = EffectRandom().Float01() * 6.2831853f;
        // The matrix is applied to the starting place alone. Velocity and size stay in world units
        // and axes, so turning or scaling the emitter does not turn the flight.
        glm::vec4 at = world * glm::vec4(r * std::cos(around), r * std::sin(around), 0, 1);
        float v = Pick(speed);
        Particle p{};
        p.position = {at.x, at.y, at.z};
        p.velocity = {std::cos(angle) * v, std::sin(angle) * v, 0};
        // Kept above zero because Draw divides by it.
        p.life = std::max(0.01f, Pick(lifetime));
        p.size = Pick(size);
        p.angle = EffectRandom().Float01() * 360;
        p.spin = Pick(spin);
        p.sprite = sprites.empty() ? -1 : EffectRandom().Int(0, static_cast<int>(sprites.size()));
        p.color = colors.empty() ? colors::White : colors[EffectRandom().Int(0, static_cast<int>(colors.size()))];
        particles.push_back(p);
    }
}

void ParticleSystem::Update() {
    float dt = static_cast<float>(unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
    if (playing) {
        elapsed += dt;
        owed += rate * dt;
        int whole = static_cast<int>(owed);
        // The fraction is carried over: a rate of 10 over 0.25 seconds owes 2.5, so two are
        // emitted now and 0.5 counts towards the next frame.
        owed -= whole;
        if (whole > 0) Emit(whole);
        if (elapsed >= duration) {
            if (loop) {
                elapsed = 0;
                Emit(burst);
            } else {
                playing = false;
            }
        }
    }
    // Runs whether or not emission goes on, so particles in flight finish their lives after a stop
    // that does not clear them.
    for (Particle& p : particles) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleSystem::Draw(DrawContext& context) {
    for (const Particle& p : particles) {
        float t = p.age / p.life;
        // With an end scale of 0.2, a particle halfway through its life is drawn at 0.6 of its
        // size.
        float s = p.size * (1 + (endScale - 1) * t);
        Color c = p.color;
        // With a fade start of 0.6, a particle at 0.8 of its life has half its alpha left. The
        // lower bound avoids a division by zero when the fade start is 1.
        if (t > fadeStart) c.a *= 1 - (t - fadeStart) / std::max(1e-3f, 1 - fadeStart);
        Matrix4 m = glm::translate(Matrix4(1), p.position);
        m = glm::rotate(m, glm::radians(p.angle), Vector3(0, 0, 1));
        m = context.toScreen * m;
        Rect local{-s / 2, -s / 2, s, s};
        // DrawPicture multiplies in the context's alpha itself; the plain square drawn for a
        // particle without a sprite needs it applied here.
        if (p.sprite >= 0)
            DrawPicture(context, sprites[p.sprite], local, m, c, {});
        else
            context.renderer.FillRect(local, m, c.WithAlpha(c.a * context.alpha));
    }
}

void Animator::AddState(std::string name, State state) {
    states.emplace_back(std::move(name), std::move(state));
}

const Animator::State* Animator::Find(const std::string& name) const {
    // The first state of a name wins. The pointer aims into `states`, so it holds only until that
    // list changes.
    for (auto& [stateName, state] : states)
        if (stateName == name) return &state;
    return nullptr;
}

void Animator::Play(const std::string& stateName) {
    if (!Find(stateName)) {
        log::Warning("Animator - Play - No State Named: {}", stateName);
        return;
    }
    Wiggle(nullptr);  // the state before comes to rest first
    current = stateName;
    time = 0;
    // No frame is shown yet: this makes the Update below show the first frame without advancing
    // the time.
    shown = -1;
    Update();
}

void Animator::Wiggle(const State* state) {
    Object& o = GetObject();
    bool wanted = state && state->wiggleHz > 0 && (state->wiggleDegrees != 0 || state->wiggleScale != 0);
    if (!wanted) {
        if (wiggling) o.localRotation = restRotation, o.localScale = restScale;
        wiggling = false;
        return;
    }
    // The rest pose is taken only as a wiggle begins. Later frames start from it again, so the
    // motion does not add up, and rotation or scale set elsewhere meanwhile is overwritten.
    if (!wiggling) restRotation = o.localRotation, restScale = o.localScale;
    wiggling = true;
    float wave = std::sin(time * state->wiggleHz * 6.2831853f);
    o.localRotation = restRotation * glm::angleAxis(glm::radians(state->wiggleDegrees * wave), Vector3(0, 0, 1));
    // The absolute value makes the scale peak twice in each turn back and forth, at both ends of
    // the swing.
    o.localScale = restScale * (1 + state->wiggleScale * std::abs(wave));
}

bool Animator::IsFinished() const {
    const State* state = Find(current);
    if (!state || state->loop) return false;
    // The last frame gets its full time: six frames at 12 a second finish at 0.5. A state without
    // frames that does not loop is finished at once.
    return time * state->framesPerSecond >= static_cast<float>(state->frames.size());
}

void Animator::Update() {
    const State* state = Find(current);
    if (!state) return;
    if (shown >= 0 || state->frames.empty()) time += static_cast<float>(Time::deltaTime) * speed;
    Wiggle(state);
    if (state->frames.empty()) {
        shown = 0;
        return;
    }
    int count = static_cast<int>(state->frames.size());
    int frame = static_cast<int>(time * state->framesPerSecond);
    // With four frames, frame number 5 becomes 1 in a loop and stays at 3 otherwise.
    frame = state->loop ? frame % count : std::min(frame, count - 1);
    if (frame == shown) return;
    shown = frame;
    if (setFrame) {
        setFrame(state->frames[frame]);
    } else if (auto* sprite = Get<SpriteRenderer>()) {
        sprite->sprite = state->frames[frame];
    }
}

}  // namespace vorn
