/*
 * Measures how large a matrix draws things, and keeps the one shared list of sorting layer names,
 * whose positions serve as sort keys.
 */
#include "engine/render/Drawable.h"

#include <algorithm>
#include <cmath>

namespace vorn {

float DrawContext::PixelsPerUnit(const Matrix4& m) const {
    // The area factor's square root: scales of 2 and 8 give 4, and a turn or mirror changes
    // nothing.
    float det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    return std::sqrt(std::abs(det));
}

namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}
}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    Layers() = std::move(names);
}

int SortingLayers::IndexOf(const std::string& name) {
    auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), name);
    // The list holds "Default" from the start and Set keeps it in, so this second search finds it.
    if (it == layers.end()) it = std::find(layers.begin(), layers.end(), "Default");
    return static_cast<int>(it - layers.begin());
}

}  // namespace vorn
