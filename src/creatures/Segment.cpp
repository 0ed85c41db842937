/*
 * Holds the state that head, body and tail have in common, and makes and colours their feature
 * components. Init copies a CharacterValue into live fields; a subclass such as Tail then sets its
 * type and calls CreateFeatures and RefreshLook in that order, since the templates are picked by
 * type and RefreshLook passes the hidden state on to the components. Colour flows one way:
 * LookColor chooses from the flags, Palette finds the board's entry and the subclass's ShowLook
 * paints it. Changing a flag repaints nothing by itself.
 */
#include "creatures/Segment.h"

#include "creatures/CharacterController.h"
#include "creatures/CharacterManager.h"
#include "creatures/MarkerFeatures.h"
#include "engine/scene/Templates.h"
#include "game/GameManager.h"
#include "level/ColorTypes.h"
#include "platform/Log.h"

namespace vorn {

std::pair<std::string, std::string> HoleSprites::For(DirectionType way) const {
    switch (way) {
        case DirectionType::Left:
            return {left, leftOutline};
        case DirectionType::Right:
            return {right, rightOutline};
        case DirectionType::Up:
            return {up, upOutline};
        case DirectionType::Down:
            return {down, downOutline};
        default:
            return {};
    }
}

Vector3 DirectionVector(DirectionType direction) {
    switch (direction) {
        case DirectionType::Left:
            return {-1, 0, 0};
        case DirectionType::Right:
            return {1, 0, 0};
        case DirectionType::Up:
            return {0, 1, 0};
        case DirectionType::Down:
            return {0, -1, 0};
        default:
            return {0, 0, 0};
    }
}

const char* DirectionName(DirectionType direction) {
    switch (direction) {
        case DirectionType::Left:
            return "Left";
        case DirectionType::Right:
            return "Right";
        case DirectionType::Up:
            return "Up";
        case DirectionType::Down:
            return "Down";
        default:
            return "None";
    }
}

// Going straight on also gets a name: Left and Left give "LeftToLeft", while a direction with its
// opposite, or None on either side, gives an empty string.
std::string TurnName(DirectionType one, DirectionType two) {
    if (one == DirectionType::None || two == DirectionType::None || two == Opposite(one)) return "";
    return std::string(DirectionName(one)) + "To" + DirectionName(two);
}

void Segment::Init(CharacterController& baseCharacter, const CharacterValue& value, bool connected, SegmentState state,
                   int id) {
    character = &baseCharacter;
    characterValue = value;
    isConnected = connected;
    segmentState = state;
    index = id;
    colorType = value.normalCharacterValue.colorType;
    isLock = value.isLock;
    // A count is taken only when its flag is set: a lockValue of 3 with isLock false leaves
    // lockCount at 0.
    lockCount = value.isLock ? value.lockCharacterValue.lockValue : 0;
    isFrozen = value.isFrozen;
    frozenCount = value.isFrozen ? value.frozenCharacterValue.frozenValue : 0;
    isHidden = value.isHidden;
    hiddenCount = value.isHidden ? value.hiddenCharacterValue.hiddenValue : 0;
    isKey = value.isKey;
    isScissor = value.isScissor;
    isTimeBonus = value.isTimeBonus;
    isStraight = value.isStraight;
    isStacked = value.isStacked || value.isMultiStacked;
    stackedCount = isStacked ? static_cast<int>(value.stackedCharacterValue.size()) : 0;
    isDirty = value.isDirty;
    if (!isDirty) character->SetBucketState(false);
}

std::string Segment::Rotate(DirectionType, DirectionType, bool isReverse) {
    return isReverse ? "_Reverse" : "";
}

void Segment::SetToDone() {
    Destroy(GetObject());
}

std::string Segment::BlockMovement(DirectionType, DirectionType) {
    return "";
}

void Segment::SetMovementParticle(bool) {}

const MovementStep* Segment::GetMovementStep() const {
    return nullptr;
}

void Segment::SetScissor() {}

// Changes the flag without repainting; SetUnDirtyState does the visible part. The controller is
// tested because the pointer is null until Init.
void Segment::SetDirtyState(bool state) {
    isDirty = state;
    if (!state && character) character->SetBucketState(false);
}

// Rises as stackedCount falls: with three layers in the value, a count of 3 gives 0 and a count of
// 2 gives 1.
int Segment::GetStackIndex() const {
    return static_cast<int>(characterValue.stackedCharacterValue.size()) - stackedCount;
}

void Segment::UnHole() {
    GetObject().SetActive(false);
}

void Segment::CreateFeatures() {
    CharacterManager* roster = character ? character->Roster() : nullptr;
    const Character* asset = roster ? roster->character.get() : nullptr;
    if (!asset) return;
    // Both tables share one index with VornFeature: f picks the flag, the template set, the name
    // in the log and the slot that Feature reads. An entry moved in one table alone would give a
    // feature another one's look.
    const bool flags[featureCount] = {isStacked, isHidden,    isFrozen,   isKey,  isLock,
                                      isScissor, isTimeBonus, isStraight, isDirty};
    const SegmentTemplates* sets[featureCount] = {&asset->stackedCharactersData,
                                                  &asset->hiddenCharacterData,
                                                  &asset->frozenCharacterData,
                                                  &asset->keyCharacterData,
                                                  &asset->lockCharacterData,
                                                  &asset->scissorCharacterData,
                                                  nullptr,
                                                  &asset->straightCharacterData,
                                                  &asset->dirtyCharacterData};
    const TimeBonusTemplates& time = asset->timeBonusCharacterData;
    for (int f = 0; f < featureCount; ++f) {
        if (!flags[f]) continue;
        // The time bonus templates have a type of their own, so their place in sets is null and
        // the name comes from time instead.
        const std::string& name = type == SegmentType::Head   ? (sets[f] ? sets[f]->head : time.head)
                                  : type == SegmentType::Body ? (sets[f] ? sets[f]->body : time.body)
                                                              : (sets[f] ? sets[f]->tail : time.tail);
        // An empty name means that the asset gives this feature no look on this kind of segment;
        // the slot stays empty and nothing is logged.
        if (name.empty()) continue;
        Object* made = templates::Instantiate(name, &GetObject());
        FeatureComponent* component = made ? made->Get<FeatureComponent>() : nullptr;
        if (!component) {
            log::Error("Segment - CreateFeatures - no {} template \"{}\"", FeatureName(static_cast<VornFeature>(f)),
                       name);
            if (made) Destroy(*made);
            continue;
        }
        features[f] = component;
        component->Init(*this, characterValue);
    }
    // A stacked Vorn draws over the layers waiting under it: three orders per layer, so that the layer spawned
    // when it leaves draws just below the Vorn that stood on it.
    if (isStacked) {
        // Two layers raise by 6, so outline 1, fill 2 and face 3 become 7, 8 and 9; a Vorn over
        // one layer is raised by 3 and its face ends at 6. This runs after the features are made
        // so that their sprites rise too. The raise is added to the present orders, so a second
        // call would add it again.
        const int raise = stackRaise * static_cast<int>(characterValue.stackedCharacterValue.size());
        for (SpriteRenderer* sprite : GetObject().GetAllInChildren<SpriteRenderer>(true)) sprite->sortingOrder += raise;
    }
}

ColorType Segment::LookColor() const {
    if (isDirty) return ColorType::Dirty;
    if (isHidden) return ColorType::Gray;
    return colorType;
}

void Segment::RefreshLook() {
    if (const ColorData* colour = Palette(LookColor())) ShowLook(*colour);
    ForFeatures([this](FeatureComponent& f) { f.SetHidden(isHidden || isDirty); });
}

void Segment::SetUnDirtyState() {
    if (auto* dirt = Feature<DirtyComponent>(VornFeature::Dirty)) dirt->UnDirty();
    // The colour is worked out without isDirty, so it comes out the same whether or not
    // SetDirtyState(false) has run; RefreshLook would go on showing Dirty while the flag is set.
    if (const ColorData* colour = Palette(isHidden ? ColorType::Gray : colorType)) ShowLook(*colour);
    ForFeatures([this](FeatureComponent& f) { f.SetHidden(isHidden); });
}

// SetHiddenState has to clear isHidden first, or LookColor still gives Gray. A segment that is
// also dirty keeps the Dirty colour.
void Segment::SetUnHiddenState() {
    RefreshLook();
}

void Segment::PlayScissorAnimation(Vector3 position) {
    if (auto* scissor = Feature<ScissorComponent>(VornFeature::Scissor)) scissor->PlayAnimation(position);
}

const ColorData* Segment::Palette(ColorType type) const {
    MapManager* board = character ? character->Board() : nullptr;
    return board ? board->FindColor(type) : nullptr;
}

}  // namespace vorn
