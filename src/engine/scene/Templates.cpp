/*
 * Keeps one table of builders by name and runs the chosen one under the given parent or the active
 * scene's root.
 */
#include "engine/scene/Templates.h"

#include <map>

#include "engine/scene/SceneManager.h"

namespace vorn::templates {
namespace {
// The table is made on first use, so a static initialiser in another file can already call
// Register.
std::map<std::string, Builder>& Table() {
    static std::map<std::string, Builder> table;
    return table;
}
}  // namespace

void Register(const std::string& name, Builder builder) {
    Table()[name] = std::move(builder);
}

bool Has(const std::string& name) {
    return Table().contains(name);
}

Object* Instantiate(const std::string& name, Object* parent) {
    auto it = Table().find(name);
    if (it == Table().end()) return nullptr;
    if (!parent) {
        Scene* scene = SceneManager::Instance().Active();
        if (!scene) return nullptr;
        parent = &scene->Root();
    }
    return &it->second(*parent);
}

}  // namespace vorn::templates
