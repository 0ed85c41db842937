/*
 * Fills localized mail texts, turns them into a "mailto:" link and hands that to the platform to
 * open. SendDefaultMail runs the whole path: it reads the store's settings, picks a language,
 * fills the placeholders and escapes subject and body separately, then calls Send, which joins
 * them through Link. No state is kept between calls.
 */
#include "meta/settings/SendMail.h"

#include <fmt/format.h>

#include "core/LocalizeSetting.h"
#include "platform/Device.h"
#include "platform/Links.h"
#include "platform/Url.h"
#include "services/store/MarketplaceManager.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {

// Default StoreConfigs stand in when there is no marketplace or it has no current data.
StoreConfigs Store() {
    MarketplaceManager* store = MarketplaceManager::Exists() ? MarketplaceManager::Instance() : nullptr;
    const MarketplaceData* data = store ? store->GetCurrentMarketPlaceData() : nullptr;
    return data ? data->storeConfig : StoreConfigs{};
}

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement that holds the marker itself
    // is not expanded again. In "a+b" the plus at 1 becomes "%20" and the next search starts at 4.
    // The marker must not be empty.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

}  // namespace

std::string SendMail::DeviceReport(const std::string& playerName) {
    // A desktop reports no graphics device of its own: the drawing goes through SDL's renderer.
    return fmt::format(
        "\r\n \r\n \r\n \r\n \r\n \r\n \r\n \r\n \r\n \r\nPlayerName: {} \r\n Version: {} \r\n DeviceModel: {} \r\n "
        "OperatingSystem: {} \r\n ProcessorType: {} \r\n SystemMemorySize: {} \r\nGraphicsDeviceVersion: {} "
        "\r\nGraphicsMemorySize: {} \r\n",
        playerName, Device::AppVersion(), Device::Model(), Device::OperatingSystem(), Device::Processor(),
        Device::MemoryMegabytes(), "SDL2 renderer", 0);
}

void SendMail::SendDefaultMail() {
    const StoreConfigs store = Store();
    text::Localization& texts = LocalizeSetting::Service();
    // The player's selected locale steps in when the store's language is not among the locales.
    const std::string code =
        texts.HasLocale(store.defaultLanguageCode) ? store.defaultLanguageCode : texts.SelectedLocale();
    const std::string subject =
        ReplaceAll(texts.Find("UI", "SupportEmailSubject", code).value_or(""), "{name}", store.projectName);
    // The report goes in before escaping, so its line breaks and spaces reach the link as escapes.
    const std::string body = ReplaceAll(texts.Find("UI", "SupportEmail", code).value_or(""), "{value}",
                                        DeviceReport(UserManager::Instance().GetUserName()));
    Send(store.supportMail, MyEscapeURL(subject), MyEscapeURL(body));
}

std::string SendMail::MyEscapeURL(const std::string& url) {
    return ReplaceAll(EscapeURL(url), "+", "%20");
}

// Subject and body must arrive escaped already, or an "&" inside them would start a new field.
std::string SendMail::Link(const std::string& email, const std::string& subject, const std::string& body) {
    return "mailto:" + UnescapeURL(email) + "?subject=" + subject + "&body=" + body;
}

void SendMail::Send(const std::string& email, const std::string& subject, const std::string& body) {
    Links::OpenURL(Link(email, subject, body));
}

}  // namespace vorn
