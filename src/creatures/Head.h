#pragma once
// The front of a Vorn: it wears the face, which blinks now and then and sleeps while the Vorn is frozen or locked,
// and it tells the board when its Vorn is done ("CharacterDraggingDone").
#include <vector>

#include "core/EventManager.h"
#include "creatures/EndSegment.h"
#include "engine/tween/Tween.h"
#include "level/ColorTypes.h"

namespace vorn {

class Head : public EndSegment {
  public:
    Weak<SpriteRenderer> sleepFace;
    std::vector<std::string> face;  // blink frames, the open face last
    Weak<Object> arrowObject;       // the picker's arrows (the picker's look comes with the picker)
    std::optional<ColorData> catchingColor;
    int hiddenValue = 0;
    bool isDirtyState = false;
    bool isCharacterPicker = false;
    bool isFirstBlink = true, isBlinking = true, isInBlinking = false;
    Tween blinkTween;

    // Blink timing: a first wait of 0 to 9 whole seconds, then 4 or 5 s between blinks of 0.2 s.
    static constexpr int firstBlinkMaxWait = 9;
    static constexpr double blinkTime = 0.2;
    static constexpr int blinkFrames = 4;

    void Init(CharacterController& baseCharacter, const CharacterValue& value, bool connected, SegmentState state,
              int id) override;
    std::string SetToHole(int count) override;
    void SetToDone() override;
    void UnFeatures() override;
    void UnLinkFeatures() override;
    void Disconnect() override;

    void SetCatchingColor(const ColorData* colorData, int hidden, bool dirtyState);
    // The colour the knot shows: Dirty over Gray (the neighbour still hidden) over the neighbour's own.
    void ShowCatchingColor();
    // Washing also shows the knot with a clean neighbour; a hidden countdown already running goes on as it was.
    void SetUnDirtyState() override;
    void SetSleepingState(bool state);
    // The frozen and lock counters write through these: at 0 the head wakes and blinks again.
    void SetFrozen(bool state, int count);
    void SetLock(bool state, int count);
    // Starts the blink loop (again, after a frozen or locked head thaws).
    void Blinking();
    void CharacterPickerPowerUpSelect(const EventPayload& data);
    void CharacterPickerPowerUpCancel(const EventPayload& data);
    void CharacterPickerPowerUpUsed(const EventPayload& data);
    void SelectCharacterPicker();
    void CharacterDone(const EventPayload& data);
    void OnDestroy() override;

  protected:
    void PlaceFace(Vector3 position, Vector3 rotation) override;

  private:
    static Task BlinkLoop(Weak<Head> self);
    void ShowFace(int frame);
};

}  // namespace vorn
