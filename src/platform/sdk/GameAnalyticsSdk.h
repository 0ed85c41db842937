/*
 * Sets out the analytics events a game can send and a desktop implementation that records them.
 * Callers reach the current implementation through the slot at the end, which creates the desktop
 * one on first use unless another was installed. They hold only the interface, so the same calls
 * serve either. No method returns a result, so a caller learns nothing here about whether an event
 * was accepted.
 */
#pragma once
// The calls the GameAnalytics back-end makes of its SDK.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/sdk/AnalyticsFile.h"
#include "platform/sdk/SdkSlot.h"

namespace vorn::sdk {

// The SDK's progression status and resource flow type: Undefined 0, Start 1, Complete 2, Fail 3 and
// Undefined 0, Source 1, Sink 2.
using GameAnalyticsProgressionStatus = int;
using GameAnalyticsResourceFlowType = int;

class GameAnalyticsSdk {
  public:
    // The slot owns its instance through a pointer to this interface, so replacing or resetting it
    // deletes through the base; the virtual destructor lets the derived members be freed as well.
    virtual ~GameAnalyticsSdk() = default;
    virtual void ConfigureAvailableResourceCurrencies(const std::vector<std::string>& currencies) = 0;
    virtual void ConfigureAvailableResourceItemTypes(const std::vector<std::string>& itemTypes) = 0;
    virtual void Initialize() = 0;
    virtual void NewDesignEvent(const std::string& eventId) = 0;
    virtual void NewDesignEvent(const std::string& eventId, float value) = 0;
    // Both extra arguments must be given, as mergeFields has no default.
    virtual void NewDesignEvent(const std::string& eventId, const nlohmann::json& customFields, bool mergeFields) = 0;
    virtual void NewBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                                  const std::string& itemId, const std::string& cartType) = 0;
    // The three overloads differ in how many progression parts stand between status and score.
    // With status 2, the arguments (2, "world1", "level3", 500) pick the two-part form, and 500 is
    // the score. Status is a plain int, so the compiler accepts a flow type or any other number in
    // its place.
    virtual void NewProgressionEvent(GameAnalyticsProgressionStatus status, const std::string& progression01,
                                     int score) = 0;
    virtual void NewProgressionEvent(GameAnalyticsProgressionStatus status, const std::string& progression01,
                                     const std::string& progression02, int score) = 0;
    virtual void NewProgressionEvent(GameAnalyticsProgressionStatus status, const std::string& progression01,
                                     const std::string& progression02, const std::string& progression03, int score) = 0;
    // The amount is a float, which holds whole numbers exactly only up to 16,777,216; 16,777,217
    // would arrive as 16,777,216. Business events take an int instead.
    virtual void NewResourceEvent(GameAnalyticsResourceFlowType flowType, const std::string& currency, float amount,
                                  const std::string& itemType, const std::string& itemId) = 0;
    virtual void NewResourceEvent(GameAnalyticsResourceFlowType flowType, const std::string& currency, float amount,
                                  const std::string& itemType, const std::string& itemId,
                                  const nlohmann::json& customFields, bool mergeFields) = 0;
};

// Desktop stand-in: every call becomes a line of "gameanalytics.jsonl".
class DesktopGameAnalyticsSdk : public GameAnalyticsSdk {
  public:
    // Each overload of the interface is repeated here. Leaving one out would keep the class
    // abstract, and the slot could no longer create it.
    void ConfigureAvailableResourceCurrencies(const std::vector<std::string>& currencies) override;
    void ConfigureAvailableResourceItemTypes(const std::vector<std::string>& itemTypes) override;
    void Initialize() override;
    void NewDesignEvent(const std::string& eventId) override;
    void NewDesignEvent(const std::string& eventId, float value) override;
    void NewDesignEvent(const std::string& eventId, const nlohmann::json& customFields, bool mergeFields) override;
    void NewBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                          const std::string& itemId, const std::string& cartType) override;
    void NewProgressionEvent(GameAnalyticsProgressionStatus status, const std::string& progression01,
                             int score) override;
    void NewProgressionEvent(GameAnalyticsProgressionStatus status, const std::string& progression01,
                             const std::string& progression02, int score) override;
    void NewProgressionEvent(GameAnalyticsProgressionStatus status, const std::string& progression01,
                             const std::string& progression02, const std::string& progression03, int score) override;
    void NewResourceEvent(GameAnalyticsResourceFlowType flowType, const std::string& currency, float amount,
                          const std::string& itemType, const std::string& itemId) override;
    void NewResourceEvent(GameAnalyticsResourceFlowType flowType, const std::string& currency, float amount,
                          const std::string& itemType, const std::string& itemId, const nlohmann::json& customFields,
                          bool mergeFields) override;

  private:
    AnalyticsFile file{"gameanalytics"};
};

using GameAnalyticsSdkSlot = SdkSlot<GameAnalyticsSdk, DesktopGameAnalyticsSdk>;

}  // namespace vorn::sdk
