#pragma once
// The store adapter: the store's rating page and app page, and its update check. The first adapter of a run is
// also the Marketplace singleton and lives across scene loads.
#include <functional>
#include <optional>

#include "core/Singleton.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "platform/Web.h"
#include "services/store/MarketplaceTypes.h"

namespace vorn {

using UpdateCallback = std::function<void(const std::optional<MarketUpdateResult>&)>;

class Marketplace : public Component {
  public:
    // The first adapter of the run; later ones are not kept across scene loads.
    static Marketplace* First() { return first.Get(); }
    void Awake() override;

    // A whole update check ends within this, as a failure when the store has not answered by then: the menu
    // waits for it under the loading screen.
    static constexpr double checkSeconds = 5;
    // A reply quoted in a log line is cut to this many bytes.
    static constexpr std::size_t quotedReplyBytes = 2000;

    virtual void Init(std::shared_ptr<MarketplaceConfig> config) = 0;
    virtual void Rate() = 0;
    virtual void AppPage() = 0;
    // Calls `callback` (which may be empty) exactly once: at once with a stored result, else when the check ends.
    virtual void CheckForUpdate(UpdateCallback callback);
    MarketplaceType GetMarketplaceType() const { return marketplaceType; }
    // The installed version code; from API level 28 the long code's lower 32 bits.
    static int GetCurrentVersionCode();

    MarketplaceType marketplaceType = MarketplaceType::InGame;
    std::optional<MarketUpdateResult> marketUpdateResult;

  protected:
    virtual Task CheckForUpdateCoroutine(UpdateCallback callback) = 0;
    // Stores the result, writes the success line and answers.
    void Succeed(MarketUpdateResult result, const std::string& successLog, const UpdateCallback& callback);
    static void Answer(const UpdateCallback& callback, const std::optional<MarketUpdateResult>& result);
    // Sends one request and waits for it, or until `deadline` (Time::unscaledTime), whichever comes first; the
    // request is cancelled if the waiting step goes first.
    static Task Send(WebRequest request, double deadline, WebResponse& response);

  private:
    static inline Weak<Marketplace> first;
};

// Opens a URL through the operating system (the desktop's opener here).
void OpenThroughSystem(const std::string& url);

}  // namespace vorn
