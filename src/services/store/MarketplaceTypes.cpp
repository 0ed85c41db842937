#include "services/store/MarketplaceTypes.h"

#include "services/ServiceConfig.h"

namespace vorn::records {

void JsonCodec<std::shared_ptr<MarketplaceConfig>>::Write(nlohmann::json& out,
                                                          const std::shared_ptr<MarketplaceConfig>& value) {
    if (auto* myket = dynamic_cast<const MyKetConfig*>(value.get()))
        out = ToJson(*myket);
    else if (auto* bazaar = dynamic_cast<const CafeBazaarConfig*>(value.get()))
        out = ToJson(*bazaar);
    else if (auto* play = dynamic_cast<const GooglePlayConfig*>(value.get()))
        out = ToJson(*play);
    else if (auto* zarinpal = dynamic_cast<const ZarinPalConfig*>(value.get()))
        out = ToJson(*zarinpal);
    else if (value)
        out = ToJson(*value);
    else
        out = nullptr;
}

bool JsonCodec<std::shared_ptr<MarketplaceConfig>>::Read(const nlohmann::json& in,
                                                         std::shared_ptr<MarketplaceConfig>& value,
                                                         std::string& error) {
    value.reset();
    if (in.is_null()) return true;
    MarketplaceType kind = MarketplaceType::InGame;
    if (!ReadKind(in, "marketplaceType", kind, error)) return false;
    switch (kind) {
        case MarketplaceType::Myket:
            return FillAs<MyKetConfig>(in, value, error);
        case MarketplaceType::Cafebazaar:
        case MarketplaceType::Tester:
            return FillAs<CafeBazaarConfig>(in, value, error);
        case MarketplaceType::GooglePlay:
            return FillAs<GooglePlayConfig>(in, value, error);
        case MarketplaceType::Zarinpal:
            return FillAs<ZarinPalConfig>(in, value, error);
        case MarketplaceType::InGame:
            return FillAs<InGameConfig>(in, value, error);
        default:
            return FillAs<MarketplaceConfig>(in, value, error);
    }
}

}  // namespace vorn::records
