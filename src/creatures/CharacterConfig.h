#pragma once
// The `Character` asset (configs/Character.json): the step animations every Vorn plays, the timing and touch
// settings, and the pictures of the segments. tools/vorn-frames draws the pictures and writes the movement table.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/records/JsonRecord.h"
#include "engine/records/Record.h"

namespace vorn {

// One frame of a segment animation. The feature placements (hidden mark, necklace, stack) are read by the
// feature components of the segments.
struct MovementStep {
    bool isHole = false;  // applied only to a segment whose own in-hole flag is the same
    bool isSprite = false;
    std::string sprite, outline;  // fill (tinted) and ink outline of the end's piece
    Vector3 facePosition{0, 0, 0};
    Vector3 tailPosition{0, 0, 0};
    Vector3 tailRotation{0, 0, 0};  // Euler degrees: the way the end points (the eyes and the ring turn with it)
    bool isHidden = false;
    Vector3 hiddenPosition{0, 0, 0};
    bool isNecklace = false;
    Vector3 necklacePosition{0, 0, 0};
    Vector3 necklaceRotation{0, 0, 0};
    // The stack marker of the body next to each end follows the end's frames: which layer pieces show and where
    // (local to the piece's parent). "First" is the body next to the head, "Last" the body next to the tail;
    // "Straight" the pieces of a straight body, "Rotate" those of a bent one, "Two" the second layer's.
    bool isStack = false;
    bool isFirstStraightState = true;
    Vector3 firstStraightPosition{0, 0, 0};
    bool isFirstStraightCircleState = true;
    Vector3 firstStraightCirclePosition{0, 0, 0};
    bool isFirstStraightTwoState = true;
    bool isFirstRotateState = true;
    std::string firstRotateSprite;
    bool isFirstRotateCircleState = true;
    Vector3 firstRotateCirclePosition{0, 0, 0};
    Vector3 firstRotateCircleRotation{0, 0, 0};
    bool isFirstRotateTwoState = true;
    bool isFirstRotateTwoCircleState = true;
    bool isLastStraightState = true;
    bool isLastStraightTwoState = true;
    Vector3 lastStraightPosition{0, 0, 0};
    bool isLastStraightTwoCircleState = true;
    Vector3 lastStraightTwoCirclePosition{0, 0, 0};
    bool isLastRotateTwoState = true;
    std::string lastRotateTwoSprite;
    bool isLastRotateTwoCircleState = true;
    Vector3 lastRotateTwoCirclePosition{0, 0, 0};
    Vector3 lastRotateTwoCircleRotation{0, 0, 0};
    std::string lastRotateSprite;
    Vector3 lastRotateScale{-1, 1, 1};
    Vector3 lastRotateRotation{0, 0, 90};
};
VORN_RECORD(MovementStep, (),
            (isHole, isSprite, sprite, outline, facePosition, tailPosition, tailRotation, isHidden, hiddenPosition,
             isNecklace, necklacePosition, necklaceRotation, isStack, isFirstStraightState, firstStraightPosition,
             isFirstStraightCircleState, firstStraightCirclePosition, isFirstStraightTwoState, isFirstRotateState,
             firstRotateSprite, isFirstRotateCircleState, firstRotateCirclePosition, firstRotateCircleRotation,
             isFirstRotateTwoState, isFirstRotateTwoCircleState, isLastStraightState, isLastStraightTwoState,
             lastStraightPosition, isLastStraightTwoCircleState, lastStraightTwoCirclePosition, isLastRotateTwoState,
             lastRotateTwoSprite, isLastRotateTwoCircleState, lastRotateTwoCirclePosition, lastRotateTwoCircleRotation,
             lastRotateSprite, lastRotateScale, lastRotateRotation))

struct MovementData {
    std::string movementName;
    std::vector<MovementStep> movementStep;  // index 0 is the starting frame
};
VORN_RECORD(MovementData, (), (movementName, movementStep))

struct Movement {
    int stepCount = 5;
    int blockStepCount = 2;
    int touchStepCount = 2;
    int movementStepIndex = 3;
    std::vector<MovementData> movementData;

    // The first animation of that name, or null (also for the empty name).
    const MovementData* Find(const std::string& name) const;
};
VORN_RECORD(Movement, (), (stepCount, blockStepCount, touchStepCount, movementStepIndex, movementData))

struct CharacterMovement {
    Movement movement;
};
VORN_RECORD(CharacterMovement, (), (movement))

// Times are in hundredths of a second.
struct CharacterConfigs {
    float minMovementTime = 0.01f;
    float maxMovementTime = 0.5f;
    float pickerMovementTime = 0.5f;
    float blockMovementTime = 0.5f;
    float touchMovementTime = 0.05f;
    float holeMovementTime = 0.5f;
    int maxMovementDistance = 10;
    float deadZoneWorld = 0.01f;
    float sensitiveValue = 0.5f;
};
VORN_RECORD(CharacterConfigs, (),
            (minMovementTime, maxMovementTime, pickerMovementTime, blockMovementTime, touchMovementTime,
             holeMovementTime, maxMovementDistance, deadZoneWorld, sensitiveValue))

// The still pictures of the segments: the body's two looks and a segment standing in a hole, per way of travel.
struct SegmentArt {
    std::string bodyStraight, bodyStraightOutline, bodyBent, bodyBentOutline;
    std::string holeLeft, holeLeftOutline, holeRight, holeRightOutline;
    std::string holeUp, holeUpOutline, holeDown, holeDownOutline;
    std::vector<std::string> face;  // the blink, the open face last
    std::string sleepFace, tailFace;
};
VORN_RECORD(SegmentArt, (),
            (bodyStraight, bodyStraightOutline, bodyBent, bodyBentOutline, holeLeft, holeLeftOutline, holeRight,
             holeRightOutline, holeUp, holeUpOutline, holeDown, holeDownOutline, face, sleepFace, tailFace))

// The segment templates of one kind of Vorn, by template name (engine/scene/Templates).
struct SegmentTemplates {
    std::string head, body, tail;
};
VORN_RECORD(SegmentTemplates, (), (head, body, tail))

struct TimeBonusTemplates {
    int timeBonus = 20;
    std::string head, body, tail;
};
VORN_RECORD(TimeBonusTemplates, (), (timeBonus, head, body, tail))

struct BoosterInGameData {
    std::string scissorTailBooster = "Vorn/ScissorTailBooster";
    std::string timerBoosterIcon, scissorBoosterIcon;
};
VORN_RECORD(BoosterInGameData, (), (scissorTailBooster, timerBoosterIcon, scissorBoosterIcon))

struct Character {
    CharacterMovement movement;
    CharacterConfigs configs;
    SegmentTemplates normalCharactersData{"Vorn/Head", "Vorn/Body", "Vorn/Tail"};
    // The feature looks; an empty name means the feature has no look yet.
    SegmentTemplates stackedCharactersData, frozenCharacterData, keyCharacterData, lockCharacterData,
        hiddenCharacterData, scissorCharacterData;
    TimeBonusTemplates timeBonusCharacterData;
    SegmentTemplates straightCharacterData, dirtyCharacterData;
    BoosterInGameData boosterInGameData;
    SegmentArt segmentArt;
};
VORN_RECORD(Character, (),
            (movement, configs, normalCharactersData, stackedCharactersData, frozenCharacterData, keyCharacterData,
             lockCharacterData, hiddenCharacterData, scissorCharacterData, timeBonusCharacterData,
             straightCharacterData, dirtyCharacterData, boosterInGameData, segmentArt))

// The names every complete table holds: twelve turns, the same reversed, twelve bumps and four hole entries.
std::vector<std::string> RequiredMovementNames();
// "" when the asset can drive every Vorn: all 40 animations, every turn with stepCount + 1 frames and a jump frame
// inside them, every bump with blockStepCount + 1, positive times; else the reason.
std::string ValidateCharacter(const Character& character);
// configs/Character.json, loaded and checked once; null (logged with the file and the reason) when refused.
std::shared_ptr<const Character> LoadCharacter();

}  // namespace vorn

namespace vorn::records {

// A vector is written [x, y, z].
template <>
struct JsonCodec<Vector3> {
    static void Write(nlohmann::json& out, const Vector3& value) {
        out = nlohmann::json::array({value.x, value.y, value.z});
    }
    static bool Read(const nlohmann::json& in, Vector3& value, std::string& error) {
        if (!in.is_array() || in.size() != 3 || !in[0].is_number() || !in[1].is_number() || !in[2].is_number()) {
            error = "expected [x, y, z]";
            return false;
        }
        value = {in[0].get<float>(), in[1].get<float>(), in[2].get<float>()};
        return true;
    }
};

}  // namespace vorn::records
