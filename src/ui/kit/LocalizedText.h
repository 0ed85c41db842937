#pragma once
// Keeps a label showing a table entry in the selected language, also after the language changes.
#include <string>
#include <utility>
#include <vector>

#include "engine/widgets/Label.h"

namespace vorn {

class LocalizedText : public Component {
  public:
    std::string table = "UI";
    std::string key;
    std::vector<std::pair<std::string, std::string>> replacements;

    void Set(std::string newKey, std::vector<std::pair<std::string, std::string>> values = {});
    void Refresh();
    void OnEnable() override;
    void OnDestroy() override;

  private:
    int listener = 0;
};

}  // namespace vorn
