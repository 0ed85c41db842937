#pragma once
// The calls the AppMetrica analytics back-end makes of its SDK.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/AnalyticsFile.h"
#include "platform/sdk/SdkSlot.h"

namespace vorn::sdk {

struct AppMetricaConfig {
    std::string apiKey;
    bool logs = false;
    bool locationTracking = false;
    int sessionTimeoutSeconds = 10;
};

// An amount of money in micro-units (millionths of the unit).
struct AppMetricaMoney {
    std::int64_t micros = 0;
    std::string currency;
};

struct AppMetricaProduct {
    std::string sku;
    std::string name;
    std::vector<std::string> categoryPath;
    std::vector<std::pair<std::string, std::string>> payload;
    AppMetricaMoney actualPrice;
};

struct AppMetricaCartItem {
    AppMetricaProduct product;
    AppMetricaMoney revenue;
    double quantity = 1;
};

// The purchase event of one order.
struct AppMetricaOrder {
    std::string identifier;
    std::vector<AppMetricaCartItem> items;
    std::vector<std::pair<std::string, std::string>> payload;
};

struct AppMetricaRevenue {
    AppMetricaMoney price;
    std::string productId;
    int quantity = 1;
    std::string payload;  // JSON text
};

class AppMetricaSdk {
  public:
    using StartupParams = std::map<std::string, std::string>;
    // A result, or none with the reason.
    using StartupAnswer = std::function<void(const std::optional<StartupParams>&, const std::string& errorReason)>;

    virtual ~AppMetricaSdk() = default;
    virtual void Activate(const AppMetricaConfig& config) = 0;
    virtual void RequestStartupParams(StartupAnswer answer, const std::vector<std::string>& identifiers) = 0;
    virtual void ReportEvent(const std::string& name) = 0;
    virtual void ReportEvent(const std::string& name, const std::string& jsonText) = 0;
    virtual void ReportECommerce(const AppMetricaOrder& purchase) = 0;
    virtual void ReportRevenue(const AppMetricaRevenue& revenue) = 0;
    virtual void SendEventsBuffer() = 0;
};

// Desktop stand-in: every call becomes a line of "appmetrica.jsonl". It has no device identifiers to report.
class DesktopAppMetricaSdk : public AppMetricaSdk {
  public:
    void Activate(const AppMetricaConfig& config) override;
    void RequestStartupParams(StartupAnswer answer, const std::vector<std::string>& identifiers) override;
    void ReportEvent(const std::string& name) override;
    void ReportEvent(const std::string& name, const std::string& jsonText) override;
    void ReportECommerce(const AppMetricaOrder& purchase) override;
    void ReportRevenue(const AppMetricaRevenue& revenue) override;
    void SendEventsBuffer() override;

  private:
    AnalyticsFile file{"appmetrica"};
};

using AppMetrica = SdkSlot<AppMetricaSdk, DesktopAppMetricaSdk>;

}  // namespace vorn::sdk
