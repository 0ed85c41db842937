#pragma once
// The enumerations that the saved game, the configs and the levels share. Their member names are part of the
// saved-game and asset formats: never rename one, only add at the end.
#include "engine/records/Record.h"

namespace vorn {

enum class CurrencyType { Coin, Heart };
VORN_ENUM(CurrencyType, Coin, Heart)

enum class Booster { None, Timer, Scissor };
VORN_ENUM(Booster, None, Timer, Scissor)

enum class PowerUp { None, TimeFreezer, Hammer, CharacterPicker };
VORN_ENUM(PowerUp, None, TimeFreezer, Hammer, CharacterPicker)

enum class LevelDifficulty { Easy, Medium, Hard, VeryHard };
VORN_ENUM(LevelDifficulty, Easy, Medium, Hard, VeryHard)

// Gray is the look of a hidden Vorn, Dirty the look of a dirty one.
enum class ColorType {
    Cream,
    Red,
    Green,
    Blue,
    Black,
    Yellow,
    Brown,
    Orange,
    Pink,
    Purple,
    Copper,
    DarkGreen,
    DarkBlue,
    DarkViolet,
    Cyan,
    LightTeal,
    LightPink,
    Gray,
    Peach,
    Dirty
};
VORN_ENUM(ColorType, Cream, Red, Green, Blue, Black, Yellow, Brown, Orange, Pink, Purple, Copper, DarkGreen, DarkBlue,
          DarkViolet, Cyan, LightTeal, LightPink, Gray, Peach, Dirty)

// The board features that levels introduce.
enum class Feature {
    None,
    StackedCharacter,
    FrozenCharacter,
    FrozenHole,
    KeyLock,
    StoneWall,
    HiddenCharacter,
    MultiStackedCharacter,
    ColoredPath,
    ConnectedCharacter,
    Crate,
    ScissorRope,
    ColoredStone,
    MovableBox,
    MultiHole,
    SlidingGate,
    TimeBonus,
    StraightCharacter,
    PermanentHole,
    DirtyCharacter
};
VORN_ENUM(Feature, None, StackedCharacter, FrozenCharacter, FrozenHole, KeyLock, StoneWall, HiddenCharacter,
          MultiStackedCharacter, ColoredPath, ConnectedCharacter, Crate, ScissorRope, ColoredStone, MovableBox,
          MultiHole, SlidingGate, TimeBonus, StraightCharacter, PermanentHole, DirtyCharacter)

enum class QuestType { Daily, Weekly };
VORN_ENUM(QuestType, Daily, Weekly)

// "Nune", not "None": the saved games already hold this name.
enum class QuestStep { Nune, One, Two, Three };
VORN_ENUM(QuestStep, Nune, One, Two, Three)

enum class TaskState { Active, Complete, Collected, Lock };
VORN_ENUM(TaskState, Active, Complete, Collected, Lock)

// The fourteen quest task kinds.
enum class TaskType {
    UsePowerUp,
    UseBooster,
    BeatLevel,
    BeatLevelLeftTime,
    BeatLevelDifficulty,
    BeatLevelFirstTry,
    ReachLevel,
    CollectAllVorn,
    CollectColorVorn,
    CollectTailVorn,
    SpentAllHeart,
    PlayLevelForTime,
    CollectCoin,
    BuyKeepPlaying
};
VORN_ENUM(TaskType, UsePowerUp, UseBooster, BeatLevel, BeatLevelLeftTime, BeatLevelDifficulty, BeatLevelFirstTry,
          ReachLevel, CollectAllVorn, CollectColorVorn, CollectTailVorn, SpentAllHeart, PlayLevelForTime, CollectCoin,
          BuyKeepPlaying)

// Stage arithmetic uses the numbers: the next stage is the current one + 1.
enum class AncientStage { None = 0, Stage1 = 1, Stage2 = 2, Stage3 = 3 };
VORN_ENUM(AncientStage, None, Stage1, Stage2, Stage3)

}  // namespace vorn
