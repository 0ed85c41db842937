#pragma once
// The two adapters that ask Google Play's in-app update service and open the market link of the installed app:
// one mechanism, two names.
#include "platform/sdk/PlayUpdateSdk.h"
#include "services/store/Marketplace.h"

namespace vorn {

class PlayStoreAdapter : public Marketplace {
  public:
    void Rate() override;
    void AppPage() override;

  protected:
    PlayStoreAdapter(const char* storeName, MarketplaceType type) : storeName(storeName), type(type) {}
    Task CheckForUpdateCoroutine(UpdateCallback callback) override;
    void OpenMarket();
    virtual std::string WebStoreHost() const = 0;

    const char* storeName;
    MarketplaceType type;

  private:
    static Task Check(PlayStoreAdapter* self, UpdateCallback callback);
};

class GooglePlay : public PlayStoreAdapter {
  public:
    GooglePlay() : PlayStoreAdapter("GooglePlay", MarketplaceType::GooglePlay) {}
    void Init(std::shared_ptr<MarketplaceConfig> config) override;

    std::shared_ptr<GooglePlayConfig> config;
    std::string environment = "production";

  protected:
    std::string WebStoreHost() const override { return config ? config->webStoreHost : ""; }
};

class ZarinPal : public PlayStoreAdapter {
  public:
    ZarinPal() : PlayStoreAdapter("ZarinPal", MarketplaceType::Zarinpal) {}
    void Init(std::shared_ptr<MarketplaceConfig> config) override;

    std::shared_ptr<ZarinPalConfig> config;

  protected:
    std::string WebStoreHost() const override { return config ? config->webStoreHost : ""; }
};

}  // namespace vorn
