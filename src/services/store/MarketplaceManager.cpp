#include "services/store/MarketplaceManager.h"

#include "engine/scene/SceneManager.h"
#include "services/ServiceConfig.h"
#include "services/store/CafeBazaar.h"
#include "services/store/MyKet.h"
#include "services/store/PlayStoreAdapter.h"

namespace vorn {

void MarketplaceManager::OnCreateSingleton() {
    if (marketplaces.empty())
        marketplaces = LoadServiceConfig<MarketplaceManagerConfig>("MarketplaceManager").marketplaces;
}

void MarketplaceManager::Init() {
    InitMyKet();
}

void MarketplaceManager::InitMarketplace() {
    InitMyKet();
}

template <class Adapter>
void MarketplaceManager::Select(MarketplaceType entryType, MarketplaceType recordedType, const char* objectName) {
    auto entry = std::find_if(marketplaces.begin(), marketplaces.end(),
                              [entryType](const MarketplaceData& data) { return data.type == entryType; });
    if (entry == marketplaces.end()) {
        log::Warning("MarketplaceManager - Select - No {} entry in the store list", records::EnumName(entryType));
        return;
    }
    marketPlaceData = *entry;
    marketplaceConfig = entry->marketplaceConfig;
    marketPlaceType = recordedType;
    if constexpr (!std::is_same_v<Adapter, void>) {
        // The store stays for the whole run, also when start-up runs again (the saved game cleared): an adapter
        // made in the loading scene would vanish with its next change, taking the rating and update check along.
        if (dynamic_cast<Adapter*>(marketplace.Get())) return;
        if (marketplace) vorn::Destroy(marketplace->GetObject());
        Object& object = SceneManager::Instance().Kept().CreateObject(objectName);
        Adapter& adapter = object.Add<Adapter>();
        object.name = objectName;
        marketplace = &adapter;
        adapter.Init(marketplaceConfig);
    }
}

void MarketplaceManager::InitMyKet() {
    Select<MyKet>(MarketplaceType::Myket, MarketplaceType::Myket, "MyKet");
}
void MarketplaceManager::InitCafeBazaar() {
    Select<CafeBazaar>(MarketplaceType::Cafebazaar, MarketplaceType::Cafebazaar, "CafeBazaar");
}
void MarketplaceManager::InitZarinPal() {
    Select<ZarinPal>(MarketplaceType::Zarinpal, MarketplaceType::Zarinpal, "ZarinPal");
}
void MarketplaceManager::InitTester() {
    Select<CafeBazaar>(MarketplaceType::Tester, MarketplaceType::Cafebazaar, "CafeBazaar");
}
void MarketplaceManager::InitInGame() {
    Select<void>(MarketplaceType::InGame, MarketplaceType::InGame, nullptr);
}
void MarketplaceManager::InitDefault() {
    Select<void>(MarketplaceType::InGame, MarketplaceType::InGame, nullptr);
}

}  // namespace vorn
