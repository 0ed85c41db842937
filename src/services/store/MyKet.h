#pragma once
#include "services/store/Marketplace.h"

namespace vorn {

class MyKet : public Marketplace {
  public:
    using PackageCallback = std::function<void(const std::optional<MyKetApplicationInfo>&)>;

    void Init(std::shared_ptr<MarketplaceConfig> config) override;
    void Rate() override;
    void AppPage() override;

    // The requests of the check, each one step; GetAuthToken leaves the token in authToken (none on failure).
    static Task GetAuthToken(MyKet* self, double deadline);
    static Task GetPackageInfo(MyKet* self, std::string packageName, double deadline, PackageCallback callback);

    std::shared_ptr<MyKetConfig> config;
    std::optional<std::string> authToken;

  protected:
    Task CheckForUpdateCoroutine(UpdateCallback callback) override;

  private:
    static Task Check(MyKet* self, UpdateCallback callback);
    WebRequest ApplicationRequest(const std::string& packageName) const;
};

}  // namespace vorn
