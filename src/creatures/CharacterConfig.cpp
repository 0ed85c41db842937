/*
 * Supplies one shared copy of the character asset, read, parsed and checked on first use and then
 * kept. The loader accepts the data only when the validator returns an empty string, and the
 * validator walks the names generated from the turn table. Users of a loaded asset can therefore
 * count on the required animations being there with the expected number of frames.
 */
#include "creatures/CharacterConfig.h"

#include <fmt/format.h>

#include <mutex>

#include "engine/assets/Assets.h"
#include "platform/Log.h"

namespace vorn {

namespace {
constexpr const char* turnNames[] = {"DownToLeft",   "LeftToDown",  "UpToLeft",  "LeftToUp",
                                     "RightToDown",  "DownToRight", "UpToRight", "RightToUp",
                                     "RightToRight", "LeftToLeft",  "UpToUp",    "DownToDown"};
}

const MovementData* Movement::Find(const std::string& name) const {
    if (name.empty()) return nullptr;
    // A linear scan, so with duplicate names the earlier entry wins. The pointer leads into
    // movementData and holds only while that vector is left unchanged.
    for (const MovementData& data : movementData)
        if (data.movementName == name) return &data;
    return nullptr;
}

std::vector<std::string> RequiredMovementNames() {
    std::vector<std::string> names;
    for (const char* turn : turnNames) names.emplace_back(turn);
    for (const char* turn : turnNames) names.push_back(std::string(turn) + "_Reverse");
    for (const char* turn : turnNames) names.push_back(std::string("MoveBlock_") + turn);
    for (const char* way : {"Left", "Right", "Up", "Down"}) names.push_back(std::string("Hole_") + way);
    return names;
}

std::string ValidateCharacter(const Character& character) {
    const Movement& movement = character.movement.movement;
    // The counts come first because the frame check below adds one and casts to size_t, where a
    // negative count would turn into a huge size.
    if (movement.stepCount < 1 || movement.blockStepCount < 1 || movement.touchStepCount < 1)
        return "frame counts must be positive";
    if (movement.movementStepIndex < 1 || movement.movementStepIndex > movement.stepCount)
        return "movementStepIndex must lie within the step's frames";
    if (movement.touchStepCount > movement.stepCount) return "touchStepCount exceeds stepCount";
    for (const std::string& name : RequiredMovementNames()) {
        const MovementData* data = movement.Find(name);
        if (!data) return fmt::format("movement \"{}\" is missing", name);
        const bool bump = name.starts_with("MoveBlock_");
        // The starting frame adds one: with the default counts a turn or hole entry needs 5 + 1 =
        // 6 frames and a bump 2 + 1 = 3.
        const size_t frames = static_cast<size_t>((bump ? movement.blockStepCount : movement.stepCount) + 1);
        if (data->movementStep.size() != frames)
            return fmt::format("movement \"{}\" has {} frames, not {}", name, data->movementStep.size(), frames);
    }
    const CharacterConfigs& c = character.configs;
    for (float time : {c.minMovementTime, c.maxMovementTime, c.pickerMovementTime, c.blockMovementTime,
                       c.touchMovementTime, c.holeMovementTime})
        if (!(time > 0)) return "every time must be positive";
    if (c.minMovementTime > c.maxMovementTime) return "minMovementTime exceeds maxMovementTime";
    if (c.maxMovementDistance < 1) return "maxMovementDistance must be positive";
    if (!(c.sensitiveValue > 0)) return "sensitiveValue must be positive";
    if (character.segmentArt.face.empty()) return "segmentArt.face needs at least the open face";
    return "";
}

std::shared_ptr<const Character> LoadCharacter() {
    // Read ahead of a level's build on a worker thread, and by the build itself.
    static std::mutex mutex;
    static std::shared_ptr<const Character> cached;
    // Held through reading and parsing, so a second caller waits and then gets the finished copy
    // instead of loading its own.
    std::lock_guard lock(mutex);
    if (cached) return cached;
    const char* file = "configs/Character.json";
    std::optional<std::string> text = assets::Read(file);
    if (!text) {
        log::Error("CharacterManager - LoadCharacter - {}: no such asset", file);
        return nullptr;
    }
    std::string error;
    std::optional<Character> character = records::ParseJson<Character>(*text, &error);
    if (character) error = ValidateCharacter(*character);
    if (!character || !error.empty()) {
        // Nothing is cached on refusal, so the next call reads the asset and logs again.
        log::Error("CharacterManager - LoadCharacter - {}: {}", file, error);
        return nullptr;
    }
    cached = std::make_shared<const Character>(std::move(*character));
    return cached;
}

}  // namespace vorn
