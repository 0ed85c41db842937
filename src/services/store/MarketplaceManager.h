#pragma once
// The store: selected by Init (always the Myket entry of the config asset "configs/services/MarketplaceManager.json").
// Readers of the store settings take GetCurrentMarketPlaceData()->storeConfig; before Init it is none.
#include "core/Singleton.h"
#include "services/store/Marketplace.h"

namespace vorn {

class MarketplaceManager : public MonoSingleton<MarketplaceManager> {
  public:
    std::vector<MarketplaceData> marketplaces;

    void Init();
    void InitMarketplace();
    void InitMyKet();
    void InitCafeBazaar();
    void InitZarinPal();
    void InitTester();
    void InitInGame();
    void InitDefault();
    void InitGooglePlay() {}
    void InitAppStore() {}

    Marketplace* GetCurrentMarketplace() const { return marketplace.Get(); }
    std::shared_ptr<MarketplaceConfig> GetCurrentMarketplaceConfig() const { return marketplaceConfig; }
    MarketplaceType GetCurrentMarketPlaceType() const { return marketPlaceType; }
    const MarketplaceData* GetCurrentMarketPlaceData() const { return marketPlaceData ? &*marketPlaceData : nullptr; }

  protected:
    void OnCreateSingleton() override;

  private:
    // Takes the first entry of `entryType`, records `recordedType` and, with an object name, makes that adapter.
    template <class Adapter>
    void Select(MarketplaceType entryType, MarketplaceType recordedType, const char* objectName);

    Weak<Marketplace> marketplace;
    std::shared_ptr<MarketplaceConfig> marketplaceConfig;
    MarketplaceType marketPlaceType = MarketplaceType::InGame;
    std::optional<MarketplaceData> marketPlaceData;
};

}  // namespace vorn
