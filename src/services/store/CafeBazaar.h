/*
 * Declares the Bazaar store adapter: the public calls open store pages, and the protected
 * coroutine supplies the update check that Marketplace starts and whose result it stores.
 */
#pragma once
#include "services/store/Marketplace.h"

namespace vorn {

class CafeBazaar : public Marketplace {
  public:
    using PackageCallback = std::function<void(const std::optional<BazaarApplicationInfo>&)>;
    static constexpr const char* storePackage = "com.farsitel.bazaar";

    void Init(std::shared_ptr<MarketplaceConfig> config) override;
    void Rate() override;
    void AppPage() override;
    // Static with an explicit `self`, which the caller must keep alive until the task ends.
    static Task GetPackageInfo(CafeBazaar* self, std::string packageName, double deadline, PackageCallback callback);

    // Null until Init receives a config of this type.
    std::shared_ptr<CafeBazaarConfig> config;

  protected:
    Task CheckForUpdateCoroutine(UpdateCallback callback) override;

  private:
    static Task Check(CafeBazaar* self, UpdateCallback callback);
    void OpenInStore(const char* action);
};

// The app-download-info request's body, the package name escaped as a JSON string.
std::string BazaarRequestBody(const std::string& packageName);

}  // namespace vorn
