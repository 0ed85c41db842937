/*
 * Fills the Label on its own object from a localization table, and fills it again on each language
 * change through a listener kept from the first enable until destruction.
 */
#include "ui/kit/LocalizedText.h"

#include "core/LocalizeSetting.h"
#include "engine/scene/Object.h"

namespace vorn {

void LocalizedText::Set(std::string newKey, std::vector<std::pair<std::string, std::string>> values) {
    key = std::move(newKey);
    replacements = std::move(values);
    Refresh();
}

void LocalizedText::Refresh() {
    Label* label = Get<Label>();
    // An empty key leaves the label's text alone.
    if (!label || key.empty()) return;
    label->SetText(replacements.empty() ? LocalizeSetting::GetLocalizationString(table, key)
                                        : LocalizeSetting::GetLocalizationString(table, key, replacements));
}

void LocalizedText::OnEnable() {
    if (!listener) {
        // The service keeps the callback, so it holds a weak handle and does nothing once the
        // component is gone.
        Weak<LocalizedText> self(this);
        listener = LocalizeSetting::Service().AddLocaleChangedListener([self](const std::string&) {
            if (LocalizedText* text = self.Get()) text->Refresh();
        });
    }
    Refresh();
}

void LocalizedText::OnDestroy() {
    if (listener) LocalizeSetting::Service().RemoveLocaleChangedListener(listener);
    listener = 0;
}

}  // namespace vorn
