#pragma once
// The support mail: a prepared message to the store's support address, in the store's own language whatever
// the player chose, its body ending in a block of facts about the device.
#include <string>

namespace vorn {

class SendMail {
  public:
    static void SendDefaultMail();
    static void Send(const std::string& email, const std::string& subject, const std::string& body);
    // Escapes a text for the link; every blank becomes "%20", a plus sign stays escaped.
    static std::string MyEscapeURL(const std::string& url);
    // The device block of the body.
    static std::string DeviceReport(const std::string& playerName);
    // The "mailto:" link as it is opened.
    static std::string Link(const std::string& email, const std::string& subject, const std::string& body);
};

}  // namespace vorn
