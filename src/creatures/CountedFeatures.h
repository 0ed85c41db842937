#pragma once
// The counting features: frozen and hidden count finished Vorns ("CharacterDone"), a lock counts the keys of its
// colour carried out ("CharacterDraggingDone"). Every segment of the Vorn counts in step, so the whole Vorn ends
// its feature at the same event; the segment's flag and counter follow every step.
#include "core/EventManager.h"
#include "creatures/FeatureComponent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Label.h"

namespace vorn {

class CountedFeatureComponent : public FeatureComponent {
  public:
    int count = 0;
    bool isActive = false;  // counting; clear once the count has reached 0
    Weak<Label> countText;  // the count, on the segment that shows it
    Weak<ParticleSystem> hitParticle, destructParticle;

    void Init(Segment& owner, const CharacterValue& value) override;
    // One step down; at exactly 0 the feature ends. A count authored as 0 or less never ends it.
    void Decrease(const EventPayload& data);

  protected:
    virtual const char* EventName() const = 0;
    virtual int InitialCount() const = 0;
    virtual bool Counts(const EventPayload& data) const = 0;
    // Writes the count and the flag onto the segment (the head also wakes when it reaches 0).
    virtual void Write() = 0;
    // After each counted step; `ended` when this step ended the feature.
    virtual void OnStep(const EventPayload& data, bool ended) = 0;
    virtual std::string CountLabel() const;
    void ShowCount();
    void Handle(const EventPayload& data);
};

// Ice over every segment; the head shows the count and plays the ice sound.
class FrozenComponent : public CountedFeatureComponent {
  public:
    static constexpr const char* iceSound = "SFX_Booster_BreakIce";
    void Init(Segment& owner, const CharacterValue& value) override;
    void SetRotate(bool bent, float angle) override;

  protected:
    const char* EventName() const override { return "CharacterDone"; }
    int InitialCount() const override { return characterValue.frozenCharacterValue.frozenValue; }
    bool Counts(const EventPayload& data) const override;
    void Write() override;
    void OnStep(const EventPayload& data, bool ended) override;
};

// The grey look; the tail shows how many Vorns must still finish.
class HiddenComponent : public CountedFeatureComponent {
  public:
    void Disconnect() override;

  protected:
    const char* EventName() const override { return "CharacterDone"; }
    int InitialCount() const override { return characterValue.hiddenCharacterValue.hiddenValue; }
    bool Counts(const EventPayload& data) const override;
    void Write() override;
    void OnStep(const EventPayload& data, bool ended) override;
    std::string CountLabel() const override;
};

// A gold (Yellow) or silver padlock on the body next to the head (on the head of a Vorn without a body); the key
// that opens one step flies to it.
class LockComponent : public CountedFeatureComponent {
  public:
    static constexpr double keyFlightSeconds = 0.7;
    ColorType lockColor = ColorType::Cream;
    bool isGold = false;
    bool showsIcon = false;  // this segment carries the padlock
    Weak<Object> goldIcon, silverIcon;
    Weak<ParticleSystem> goldParticle, silverParticle;

    void Init(Segment& owner, const CharacterValue& value) override;
    void SetRotate(bool bent, float angle) override;
    // Where a key flies to.
    Vector3 IconPosition() const;

  protected:
    const char* EventName() const override { return "CharacterDraggingDone"; }
    int InitialCount() const override { return characterValue.lockCharacterValue.lockValue; }
    bool Counts(const EventPayload& data) const override;
    void Write() override;
    void OnStep(const EventPayload& data, bool ended) override;
    std::string CountLabel() const override;

  private:
    static Task OpenLater(Weak<LockComponent> self);
};

}  // namespace vorn
