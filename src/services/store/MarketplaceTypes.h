#pragma once
// The stores: their types, the adapters' configs, the store settings and the update result.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/JsonRecord.h"

namespace vorn {

enum class MarketplaceType {
    Tester = -1,
    InGame = 0,
    Cafebazaar = 1,
    Myket = 2,
    GooglePlay = 3,
    AppStore = 4,
    AbrStudio = 5,
    Zarinpal = 6
};
VORN_ENUM(MarketplaceType, Tester, InGame, Cafebazaar, Myket, GooglePlay, AppStore, AbrStudio, Zarinpal)

struct MarketplaceConfig {
    MarketplaceType marketplaceType = MarketplaceType::InGame;
    std::string packageName;
    virtual ~MarketplaceConfig() = default;
};
VORN_RECORD(MarketplaceConfig, (), (marketplaceType, packageName))

// `apiHost`: the scheme and host of the store's API ("https://..."); empty in a build published in no store, and
// an empty host fails every update check at once.
struct MyKetConfig : MarketplaceConfig {
    std::string apiHost;
};
VORN_RECORD(MyKetConfig, (MarketplaceConfig), (apiHost))

struct CafeBazaarConfig : MarketplaceConfig {
    std::string apiHost;
};
VORN_RECORD(CafeBazaarConfig, (MarketplaceConfig), (apiHost))

// `webStoreHost`: where the app's store page opens when no app takes the market link.
struct GooglePlayConfig : MarketplaceConfig {
    std::string webStoreHost = "https://play.google.com";
};
VORN_RECORD(GooglePlayConfig, (MarketplaceConfig), (webStoreHost))

struct ZarinPalConfig : MarketplaceConfig {
    std::string webStoreHost = "https://play.google.com";
};
VORN_RECORD(ZarinPalConfig, (MarketplaceConfig), (webStoreHost))

struct InGameConfig : MarketplaceConfig {};
VORN_RECORD(InGameConfig, (MarketplaceConfig), ())

inline constexpr const char* placeholderLink = "https://www.google.com";

struct StoreConfigs {
    std::string projectName;
    std::string privacyURL = placeholderLink;
    std::string supportURL = placeholderLink;
    std::string supportMail = placeholderLink;
    std::string defaultLanguageCode = "fa-IR";
    std::vector<std::string> supportLanguages;
    int showForceAdsUnlockLevel = 15;
    int showAdsLimitPerDay = -1;
};
VORN_RECORD(StoreConfigs, (),
            (projectName, privacyURL, supportURL, supportMail, defaultLanguageCode, supportLanguages,
             showForceAdsUnlockLevel, showAdsLimitPerDay))

struct MarketplaceData {
    MarketplaceType type = MarketplaceType::InGame;
    std::shared_ptr<MarketplaceConfig> marketplaceConfig;
    StoreConfigs storeConfig;
};
VORN_RECORD(MarketplaceData, (), (type, marketplaceConfig, storeConfig))

// The config asset "configs/services/MarketplaceManager.json".
struct MarketplaceManagerConfig {
    std::vector<MarketplaceData> marketplaces;
};
VORN_RECORD(MarketplaceManagerConfig, (), (marketplaces))

struct MarketUpdateResult {
    std::string currentVersionName;
    int currentVersionCode = 0;
    std::string marketVersionName;
    int marketVersionCode = 0;
    bool updateAvailable = false;
};
VORN_RECORD(MarketUpdateResult, (),
            (currentVersionName, currentVersionCode, marketVersionName, marketVersionCode, updateAvailable))

// The stores' replies, as far as they are read.
struct BazaarDownloadInfo {
    int versionCode = 0;
};
VORN_RECORD(BazaarDownloadInfo, (), (versionCode))
struct BazaarSingleReply {
    std::optional<BazaarDownloadInfo> appDownloadInfoReply;
};
VORN_RECORD(BazaarSingleReply, (), (appDownloadInfoReply))
struct BazaarDownloadResponse {
    std::optional<BazaarSingleReply> singleReply;
};
VORN_RECORD(BazaarDownloadResponse, (), (singleReply))
struct BazaarApplicationInfo {
    int versionCode = 0;
};
VORN_RECORD(BazaarApplicationInfo, (), (versionCode))
struct MyKetAuthResponse {
    std::string token;
};
VORN_RECORD(MyKetAuthResponse, (), (token))
struct MyKetVersion {
    std::string name;
    int code = 0;
    bool isIncompatible = false;
};
VORN_RECORD(MyKetVersion, (), (name, code, isIncompatible))
struct MyKetApplicationInfo {
    std::optional<MyKetVersion> version;
};
VORN_RECORD(MyKetApplicationInfo, (), (version))

}  // namespace vorn

namespace vorn::records {
template <>
struct JsonCodec<std::shared_ptr<MarketplaceConfig>> {
    static void Write(nlohmann::json& out, const std::shared_ptr<MarketplaceConfig>& value);
    static bool Read(const nlohmann::json& in, std::shared_ptr<MarketplaceConfig>& value, std::string& error);
};
}  // namespace vorn::records
