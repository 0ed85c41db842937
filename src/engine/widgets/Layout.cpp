/*
 * Sizes and places elements from the top of the tree down. ApplyLayout lets an object's fitter set
 * its size, then lets its group place the children, then descends into each child, so a box is
 * settled before its contents are arranged. Wanted sizes travel upwards: PreferredSizeOf asks a
 * group for its Preferred size, and rows and columns ask PreferredSizeOf about their children in
 * turn. Measuring and placing both start from LaidChildren, so they agree on which children count.
 */
#include "engine/widgets/Layout.h"

#include <algorithm>
#include <cmath>

namespace vorn {
namespace {

// Places a child with its top-left corner at (x, y) below the parent's top-left corner, `size` large.
void Place(Object& child, float x, float y, Vector2 size, bool setWidth, bool setHeight) {
    RectLayout& layout = child.Layout();
    Vector2 current = child.Size();
    Vector2 used{setWidth ? size.x : current.x, setHeight ? size.y : current.y};
    // With both anchors on the parent's top-left corner, sizeDelta is the size itself and going
    // down means a negative y. The position is that of the pivot: a 100 by 40 child with its pivot
    // at (0.5, 0.5), placed at x = 10, y = 20, gets (60, -40).
    layout.anchorMin = layout.anchorMax = {0, 1};
    layout.sizeDelta = used;
    layout.anchoredPosition = {x + layout.pivot.x * used.x, -(y + (1 - layout.pivot.y) * used.y)};
}

float Flexible(const Object& child, bool horizontal) {
    auto* element = child.Get<LayoutElement>();
    return element ? (horizontal ? element->flexibleWidth : element->flexibleHeight) : 0;
}

// Shares the room left over along `axis` (0 x, 1 y) by the children's flexible parts, else evenly when the
// group expands them; returns the room still left.
float ShareExtra(const std::vector<Object*>& children, std::vector<Vector2>& sizes, float extra, int axis, bool expand,
                 float flexSum) {
    if (extra <= 0 || (flexSum <= 0 && !expand)) return extra;
    for (size_t i = 0; i < children.size(); ++i) {
        // With 80 units left and flexible parts of 1 and 3, the children gain 20 and 60, and a
        // child without a part gains nothing. When no child has a part, four children gain 20
        // each.
        float share = flexSum > 0 ? Flexible(*children[i], axis == 0) / flexSum : 1.0f / children.size();
        sizes[i][axis] += extra * share;
    }
    return 0;
}

}  // namespace

// Starts from the current size and lets the content change it. With a fitter, an enabled group's
// wish replaces just the fitted sides; without one it can only enlarge the element. If there is no
// enabled group, the first component that offers a preferred size is asked, and its answer counts
// only through a fitter. A LayoutElement has the last word, a negative value meaning unset. A
// width of zero or less means measuring at the present width.
Vector2 PreferredSizeOf(const Object& element, float width) {
    Vector2 size = element.Size();
    if (auto* group = element.Get<LayoutGroup>(); group && group->IsEnabled()) {
        Vector2 wanted = group->Preferred(width > 0 ? width : size.x);
        if (auto* fitter = element.Get<ContentSizeFitter>()) {
            if (fitter->fitWidth) size.x = wanted.x;
            if (fitter->fitHeight) size.y = wanted.y;
        } else {
            size = glm::max(size, wanted);
        }
    } else {
        for (size_t i = 0; i < element.ComponentCount(); ++i) {
            if (auto* source = element.ComponentAt(i).AsPreferredSizeSource()) {
                Vector2 wanted = source->PreferredSize(width > 0 ? width : size.x);
                if (auto* fitter = element.Get<ContentSizeFitter>()) {
                    if (fitter->fitWidth) size.x = wanted.x;
                    if (fitter->fitHeight) size.y = wanted.y;
                }
                break;
            }
        }
    }
    if (auto* e = element.Get<LayoutElement>()) {
        if (e->preferredWidth >= 0) size.x = e->preferredWidth;
        if (e->preferredHeight >= 0) size.y = e->preferredHeight;
    }
    return size;
}

// Children that are inactive, destroyed or set to ignore layout take up neither room nor spacing.
// Reversing the list here changes the order for rows, columns and grids alike.
std::vector<Object*> LayoutGroup::LaidChildren() const {
    std::vector<Object*> laid;
    const Object& o = GetObject();
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        Object& child = o.Child(i);
        if (!child.ActiveSelf() || child.IsDestroyed()) continue;
        if (auto* e = child.Get<LayoutElement>(); e && e->ignoreLayout) continue;
        laid.push_back(&child);
    }
    if (reverse) std::reverse(laid.begin(), laid.end());
    return laid;
}

Vector2 RowLayout::Preferred(float) const {
    auto children = LaidChildren();
    Vector2 size{padding.left + padding.right, 0};
    for (size_t i = 0; i < children.size(); ++i) {
        Vector2 s = PreferredSizeOf(*children[i], 0);
        // Spacing goes between children only: three of them 50 wide, with spacing 10 and padding 5
        // on both sides, want 180.
        size.x += s.x + (i ? spacing : 0);
        size.y = std::max(size.y, s.y);
    }
    size.y += padding.top + padding.bottom;
    return size;
}

void RowLayout::Apply() {
    auto children = LaidChildren();
    if (children.empty()) return;
    Object& o = GetObject();
    Vector2 box = o.Size();
    float innerW = box.x - padding.left - padding.right, innerH = box.y - padding.top - padding.bottom;
    std::vector<Vector2> sizes;
    float total = spacing * (children.size() - 1), flexSum = 0;
    for (Object* child : children) {
        Vector2 s = controlWidth || controlHeight ? PreferredSizeOf(*child, 0) : child->Size();
        if (!controlWidth) s.x = child->Size().x;
        if (controlHeight) s.y = expandHeight ? innerH : s.y;
        sizes.push_back(s);
        total += s.x;
        flexSum += Flexible(*child, true);
    }
    float extra = innerW - total;
    if (controlWidth) extra = ShareExtra(children, sizes, extra, 0, expandWidth, flexSum);
    bool mirrored = followReadingDirection && LayoutDirection::rightToLeft;
    // Room that ShareExtra has handed out is gone, so alignment matters only for what is left. An
    // overfull row has a negative extra, which counts as zero: it starts at the left padding and
    // runs over on the right.
    float start = padding.left + std::max(0.0f, extra) * (mirrored ? 1 - alignment.x : alignment.x);
    float x = start;
    std::vector<float> xs;
    for (size_t i = 0; i < children.size(); ++i) {
        xs.push_back(x);
        x += sizes[i].x + spacing;
    }
    float used = x - spacing - start;
    for (size_t i = 0; i < children.size(); ++i) {
        // Mirroring flips the children within the span they use. Widths 30 and 50 with spacing 10
        // use 90, so from a start of 0 the first child lands at 60 and the second at 0.
        float left = mirrored ? start + used - (xs[i] - start) - sizes[i].x : xs[i];
        float top = padding.top + (innerH - sizes[i].y) * alignment.y;
        Place(*children[i], left, top, sizes[i], controlWidth, controlHeight);
    }
}

Vector2 ColumnLayout::Preferred(float width) const {
    auto children = LaidChildren();
    float inner = std::max(0.0f, width - padding.left - padding.right);
    Vector2 size{0, padding.top + padding.bottom};
    for (size_t i = 0; i < children.size(); ++i) {
        // A column that sets widths measures its children at the inner width, so a wrapping text
        // reports the height it will have there. Passing 0 measures each at its own width.
        Vector2 s = PreferredSizeOf(*children[i], controlWidth ? inner : 0);
        size.y += s.y + (i ? spacing : 0);
        size.x = std::max(size.x, s.x);
    }
    size.x += padding.left + padding.right;
    return size;
}

void ColumnLayout::Apply() {
    auto children = LaidChildren();
    if (children.empty()) return;
    Object& o = GetObject();
    Vector2 box = o.Size();
    float innerW = box.x - padding.left - padding.right, innerH = box.y - padding.top - padding.bottom;
    std::vector<Vector2> sizes;
    float total = spacing * (children.size() - 1), flexSum = 0;
    for (Object* child : children) {
        Vector2 s = PreferredSizeOf(*child, controlWidth ? innerW : 0);
        if (!controlHeight) s.y = child->Size().y;
        if (controlWidth)
            s.x = expandWidth ? innerW : std::min(s.x, innerW);
        else
            s.x = child->Size().x;
        sizes.push_back(s);
        total += s.y;
        flexSum += Flexible(*child, false);
    }
    float extra = innerH - total;
    if (controlHeight) extra = ShareExtra(children, sizes, extra, 1, expandHeight, flexSum);
    float y = padding.top + std::max(0.0f, extra) * alignment.y;
    bool mirrored = LayoutDirection::rightToLeft;
    for (size_t i = 0; i < children.size(); ++i) {
        // Only the sides swap when mirrored: an alignment.x of 0 then means the right edge, while
        // the order from top to bottom stays.
        float ax = mirrored ? 1 - alignment.x : alignment.x;
        float left = padding.left + (innerW - sizes[i].x) * ax;
        Place(*children[i], left, y, sizes[i], controlWidth, controlHeight);
        y += sizes[i].y + spacing;
    }
}

int GridLayout::Columns(float width) const {
    if (columns > 0) return columns;
    // One spacing is added because n cells have n - 1 gaps. With 320 inside the padding, cells of
    // 100 and spacing 10, 330 / 110 gives 3 columns. A grid too narrow for one cell still gets one
    // column.
    float inner = width - padding.left - padding.right + cellSpacing.x;
    return std::max(1, static_cast<int>(std::floor(inner / (cellSize.x + cellSpacing.x))));
}

Vector2 GridLayout::Preferred(float width) const {
    int count = static_cast<int>(LaidChildren().size());
    int cols = Columns(width > 0 ? width : GetObject().Size().x);
    // Rounds up: 7 children in 3 columns need 3 rows. An empty grid gets 0 rows, which is why the
    // gap count below is held at zero.
    int rows = (count + cols - 1) / cols;
    return {padding.left + padding.right + cols * cellSize.x + (cols - 1) * cellSpacing.x,
            padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * cellSpacing.y};
}

void GridLayout::Apply() {
    auto children = LaidChildren();
    if (children.empty()) return;
    Vector2 box = GetObject().Size();
    int cols = Columns(box.x);
    int rows = (static_cast<int>(children.size()) + cols - 1) / cols;
    // A short list is as wide as its cells, so that one card alone sits where the alignment says.
    cols = std::min(cols, static_cast<int>(children.size()));
    float blockW = cols * cellSize.x + (cols - 1) * cellSpacing.x;
    float blockH = rows * cellSize.y + (rows - 1) * cellSpacing.y;
    bool mirrored = followReadingDirection && LayoutDirection::rightToLeft;
    float ax = mirrored ? 1 - alignment.x : alignment.x;
    float left0 = padding.left + (box.x - padding.left - padding.right - blockW) * ax;
    float top0 = padding.top + std::max(0.0f, box.y - padding.top - padding.bottom - blockH) * alignment.y;
    for (size_t i = 0; i < children.size(); ++i) {
        int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        // In three columns the first child moves to column 2, so an unfinished last row keeps to
        // the right.
        if (mirrored) col = cols - 1 - col;
        Place(*children[i], left0 + col * (cellSize.x + cellSpacing.x), top0 + row * (cellSize.y + cellSpacing.y),
              cellSize, true, true);
    }
}

void ContentSizeFitter::Fit() {
    Object& o = GetObject();
    Vector2 wanted = PreferredSizeOf(o, o.Size().x);
    Vector2 size = o.Size();
    if (fitWidth) size.x = wanted.x;
    if (fitHeight) size.y = wanted.y;
    if (size != o.Size()) o.SetSize(size);
}

void ApplyLayout(Object& root) {
    if (!root.ActiveSelf() || root.IsDestroyed()) return;
    // The fitter must run before the group, because the group divides up the box the fitter has
    // just set.
    if (auto* fitter = root.Get<ContentSizeFitter>(); fitter && fitter->IsEnabled()) fitter->Fit();
    if (auto* group = root.Get<LayoutGroup>(); group && group->IsEnabled()) group->Apply();
    for (size_t i = 0; i < root.ChildCount(); ++i) ApplyLayout(root.Child(i));
}

}  // namespace vorn
