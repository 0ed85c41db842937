#pragma once
// Layout of interface elements in rows, columns and grids. Rows run from the start of the reading direction
// to its end, so a Persian interface mirrors them; the board and other world objects are never mirrored.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vorn {

struct LayoutDirection {
    static inline bool rightToLeft = false;  // set with the language
};

// Anything that knows the size it would like (a text, say).
class PreferredSizeSource {
  public:
    virtual ~PreferredSizeSource() = default;
    // `width` is the width it will get (0: as much as it likes).
    virtual Vector2 PreferredSize(float width) const = 0;
};

// Overrides what a layout reads of an element.
class LayoutElement : public Component {
  public:
    static constexpr std::uint32_t kKind = kinds::LayoutElement;
    std::uint32_t KindBits() const override { return kKind; }
    float preferredWidth = -1, preferredHeight = -1;  // -1: the element's own
    float flexibleWidth = 0, flexibleHeight = 0;      // share of the room left over
    bool ignoreLayout = false;
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
  public:
    static constexpr std::uint32_t kKind = kinds::LayoutGroup;
    std::uint32_t KindBits() const override { return kKind; }
    Padding padding;
    float spacing = 0;
    // Where the block of children sits when it does not fill the group: x 0 start .. 1 end, y 0 top .. 1 bottom.
    Vector2 alignment{0.5f, 0.5f};
    bool controlWidth = false, controlHeight = false;  // set the children's sizes, not only their places
    bool expandWidth = false, expandHeight = false;    // share the room left over among them
    bool reverse = false;
    bool followReadingDirection = true;  // rows only

    virtual void Apply() = 0;
    virtual Vector2 Preferred(float width) const = 0;

  protected:
    std::vector<Object*> LaidChildren() const;
};

class RowLayout : public LayoutGroup {
  public:
    void Apply() override;
    Vector2 Preferred(float width) const override;
};

class ColumnLayout : public LayoutGroup {
  public:
    void Apply() override;
    Vector2 Preferred(float width) const override;
};

class GridLayout : public LayoutGroup {
  public:
    Vector2 cellSize{100, 100};
    Vector2 cellSpacing{0, 0};
    int columns = 0;  // 0: as many as fit the width
    void Apply() override;
    Vector2 Preferred(float width) const override;
    int Columns(float width) const;
};

// Sizes its element to what its layout group or text would like.
class ContentSizeFitter : public Component {
  public:
    static constexpr std::uint32_t kKind = kinds::ContentSizeFitter;
    std::uint32_t KindBits() const override { return kKind; }
    bool fitWidth = false, fitHeight = true;
    void Fit();
};

// The preferred size of an element as a layout reads it.
Vector2 PreferredSizeOf(const Object& element, float width);
// Runs every fitter and layout group in the subtree, parents before children.
void ApplyLayout(Object& root);

}  // namespace vorn
