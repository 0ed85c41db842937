#include "ui/LoadingManager.h"

#include "core/LocalizeSetting.h"
#include "engine/async/Awaiters.h"
#include "ui/LoadingController.h"

namespace vorn {

void LoadingManager::Awake() {
    StartCoroutine(Sequence(this));
}

Task LoadingManager::Sequence(LoadingManager*) {
    co_await Until([] { return !LocalizeSetting::GetLocalizationCode().empty(); });
    if (LoadingController* loading = LoadingController::Instance())
        loading->ShowPage(std::any(LoadData{"Loading", "Menu"}));
}

}  // namespace vorn
