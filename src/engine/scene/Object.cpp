/*
 * Keeps the tree of scene objects: who owns whom, which objects are active, and where each one
 * lies. A change of activity or parent first settles the kept activity flags of the subtree and
 * then runs the component hooks, which may themselves change the tree. World matrices are built
 * from the root down, with interface rectangles resolved against the parent's rectangle on the
 * way. While a TransformsHeld lives, world matrices and rectangles come from values each object
 * keeps for that span.
 */
#include "engine/scene/Object.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <algorithm>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/scene/Hooks.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace vorn {

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() {
    // Children go first, then components, so no component outlives the object it points at.
    children.clear();
    components.clear();
}

Scene& Object::GetScene() const {
    return *scene;
}

Object* Object::FindChild(std::string_view childName) const {
    for (auto& child : children)
        if (child->name == childName && !child->destroyPending) return child.get();
    return nullptr;
}

Object* Object::Find(std::string_view path) const {
    const Object* at = this;
    // For "Panel/Title" the first pass looks up "Panel" and leaves "Title", the second looks up
    // "Title" and leaves nothing. An empty path gives this object itself.
    while (at && !path.empty()) {
        size_t slash = path.find('/');
        at = at->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(at);
}

Object& Object::AddChild(std::string childName) {
    auto child = std::make_unique<Object>(std::move(childName));
    child->scene = scene;
    child->parent = this;
    child->activeInHierarchy = activeInHierarchy;
    // An interface element's children are interface elements too.
    if (rect) child->rect = std::make_unique<RectLayout>();
    children.push_back(std::move(child));
    return *children.back();
}

bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* at = parent; at; at = at->parent)
        if (at == &ancestor) return true;
    return false;
}

void Object::AttachTo(Scene& newScene) {
    scene = &newScene;
    for (auto& child : children) child->AttachTo(newScene);
}

void Object::SetParent(Object* newParent, bool keepWorldPosition) {
    Object* target = newParent ? newParent : &scene->Root();
    // Refuses a move that changes nothing, one that would make a loop (under itself or a
    // descendant), and any move of a scene's root, which has no parent.
    if (target == parent || target == this || target->IsChildOf(*this) || !parent) return;
    bool wasActive = ActiveInHierarchy();
    Matrix4 world = WorldMatrix();

    auto& siblings = parent->children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    // Ownership is taken out before the erase; erasing a slot that still held the object would
    // free it.
    std::unique_ptr<Object> self = std::move(*it);
    siblings.erase(it);
    parent = target;
    target->children.push_back(std::move(self));
    SyncActivity();
    if (target->scene != scene) AttachTo(*target->scene);

    if (keepWorldPosition) {
        // The world matrix is the target's times the local one, so the new local matrix is the
        // target's inverse times the old world matrix. If that cannot be decomposed, the local
        // values stay as they were.
        Matrix4 local = glm::inverse(target->WorldMatrix()) * world;
        Vector3 scale, translation, skew;
        glm::vec4 perspective;
        Quaternion rotation;
        if (glm::decompose(local, scale, rotation, translation, skew, perspective)) {
            localScale = scale;
            localRotation = rotation;
            SetLocalPosition(translation);
        }
    }
    bool nowActive = ActiveInHierarchy();
    // Hooks run last, when parent, scene and transform are settled.
    if (wasActive != nowActive) PropagateActivation(nowActive);
}

int Object::GetSiblingIndex() const {
    if (!parent) return 0;
    auto& siblings = parent->children;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Object::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    int from = GetSiblingIndex();
    // The index is the final position: with A, B, C, moving A to 2 leaves B, C and then inserts A
    // at the end. An index that is too large, as from SetAsLastSibling, is clamped to the last
    // place.
    int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    std::unique_ptr<Object> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
}

bool Object::ActiveInHierarchy() const {
    return activeInHierarchy;
}

// Asked of every component several times a frame, whether the object is active with all its ancestors is kept,
// and worked out again for the subtree whenever its own or an ancestor's activity or its parent changes.
void Object::SyncActivity() {
    bool now = activeSelf && (!parent || parent->activeInHierarchy);
    // The children depend on this object only through this flag, so when it is unchanged the
    // subtree needs no update.
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    for (auto& child : children) child->SyncActivity();
}

void Object::SetActive(bool active) {
    if (activeSelf == active) return;
    bool wasActive = ActiveInHierarchy();
    activeSelf = active;
    SyncActivity();
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) PropagateActivation(nowActive);
}

// Runs the hooks for a change of activity, this object's components before its children's. The
// kept activity flags must already be synced, because the walk compares them with `nowActive` to
// notice when a hook has reversed the change.
void Object::PropagateActivation(bool nowActive) {
    // The hooks may change the hierarchy; walk over a copy of what is here now.
    std::vector<Component*> own;
    for (auto& component : components) own.push_back(component.get());
    for (Component* component : own) {
        if (component->destroyed || !component->enabled) continue;
        if (nowActive) {
            // An earlier hook may have switched the object off again; that nested call has already
            // run the OnDisable hooks, so the remaining components must not be enabled.
            if (!ActiveInHierarchy()) return;
            if (!component->awoken) {
                component->awoken = true;
                CallHook(*component, "Awake", [component] { component->Awake(); });
            }
            // Checked afresh, since Awake may have disabled the component or already brought about
            // its OnEnable.
            if (!component->enabledCalled && component->enabled && !component->destroyed) {
                component->enabledCalled = true;
                CallHook(*component, "OnEnable", [component] { component->OnEnable(); });
            }
        } else if (component->enabledCalled) {
            component->enabledCalled = false;
            CallHook(*component, "OnDisable", [component] { component->OnDisable(); });
        }
    }
    // Objects are freed only at the end of the frame, so these stay valid while the hooks run.
    std::vector<Object*> kids;
    for (auto& child : children) kids.push_back(child.get());
    for (Object* child : kids)
        if (child->activeSelf && !child->destroyPending && nowActive == ActiveInHierarchy())
            child->PropagateActivation(nowActive);
}

// On an inactive object nothing runs here; PropagateActivation wakes an enabled component when the
// object becomes active. On an active object Awake runs even for a disabled component, and
// OnEnable waits for SetEnabled.
void Object::Register(Component& component) {
    if (!ActiveInHierarchy()) return;
    component.awoken = true;
    CallHook(component, "Awake", [&component] { component.Awake(); });
    if (component.enabled && !component.destroyed && ActiveInHierarchy()) {
        component.enabledCalled = true;
        CallHook(component, "OnEnable", [&component] { component.OnEnable(); });
    }
}

void Object::RemoveComponent(Component& component) {
    Destroy(component);
}

bool Object::IsKeptAcrossScenes() const {
    return scene == &SceneManager::Instance().Kept();
}

// --- Transform -------------------------------------------------------------------------------------------

RectLayout& Object::Layout() {
    if (!rect) rect = std::make_unique<RectLayout>();
    return *rect;
}

namespace {

// Where an element lies in its parent's rectangle (empty when the parent has none): its own rectangle in its own
// space, and its anchor reference point in the parent's.
struct Placement {
    Rect rect;
    Vector2 anchor;
};

// The size is the span between the anchors plus sizeDelta, and the pivot is the origin of the
// resulting rectangle. In an outer rectangle {-100, -50, 200, 100}, anchors 0 to 1, a centred
// pivot and sizeDelta (-20, -20) give the size (180, 80), the rectangle {-90, -40, 180, 80} and
// the anchor point (0, 0).
Placement PlaceWithin(const RectLayout& layout, const Rect& outer) {
    Vector2 min{outer.x + outer.width * layout.anchorMin.x, outer.y + outer.height * layout.anchorMin.y};
    Vector2 max{outer.x + outer.width * layout.anchorMax.x, outer.y + outer.height * layout.anchorMax.y};
    Vector2 size = max - min + layout.sizeDelta;
    return {{-layout.pivot.x * size.x, -layout.pivot.y * size.y, size.x, size.y}, min + (max - min) * layout.pivot};
}

Matrix4 Trs(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4 m = glm::translate(Matrix4(1), position);
    m *= glm::mat4_cast(rotation);
    return glm::scale(m, scale);
}

}  // namespace

// The parent's rectangle, worked out from the outermost rectangle down: asked of every element in every frame,
// the recursive way would work out each ancestor's rectangle again for every level below it.
Rect Object::ParentRect() const {
    const Object* chain[64];
    size_t depth = 0;
    // Stops at the nearest ancestor without a rectangle. The outermost one found is placed in an
    // empty rectangle, so its size is just its sizeDelta.
    for (const Object* at = parent; at && at->rect; at = at->parent) {
        if (depth == std::size(chain)) return parent->LocalRect();  // deeper than any interface
        chain[depth++] = at;
    }
    Rect outer{};
    while (depth > 0) outer = PlaceWithin(*chain[--depth]->rect, outer).rect;
    return outer;
}

namespace {
std::uint32_t currentSpan = 0;  // the span of TransformsHeld now, 0 when none
std::uint32_t spans = 0;
}  // namespace

// A new number for each span puts the values kept in earlier ones out of date without visiting the
// objects.
TransformsHeld::TransformsHeld() {
    if (++spans == 0) ++spans;  // 0 means none
    currentSpan = spans;
}

TransformsHeld::~TransformsHeld() {
    // One current span serves all objects, so the end of any TransformsHeld ends the holding.
    currentSpan = 0;
}

// Callers first check that a span is current. The parent is held before its child, so within a
// span each object is worked out once, however many descendants ask for it.
void Object::Hold() const {
    if (heldSpan == currentSpan) return;
    Matrix4 outerWorld(1);
    Rect outer{};
    if (parent) {
        parent->Hold();
        outerWorld = parent->heldWorld;
        if (parent->rect) outer = parent->heldRect;
    }
    // As WorldMatrix and LocalRect work them out, step for step, so that the values are the same.
    Vector3 position = localPosition;
    heldRect = {};
    if (rect) {
        Placement placed = PlaceWithin(*rect, outer);
        Vector2 xy = placed.anchor + rect->anchoredPosition;
        position = {xy.x, xy.y, localPosition.z};
        heldRect = placed.rect;
    }
    heldWorld = outerWorld * Trs(position, localRotation, localScale);
    heldSpan = currentSpan;
}

Rect Object::LocalRect() const {
    if (!rect) return {};
    if (currentSpan) {
        Hold();
        return heldRect;
    }
    return PlaceWithin(*rect, ParentRect()).rect;
}

Vector2 Object::AnchorReference() const {
    return PlaceWithin(*rect, ParentRect()).anchor;
}

void Object::SetSize(Vector2 size) {
    RectLayout& layout = Layout();
    Vector2 current = Size();
    // The anchors' share of the size stays the same, so shifting sizeDelta by the difference is
    // enough: at width 180 with sizeDelta -20, asking for 150 gives -50.
    layout.sizeDelta += size - current;
}

// With the pivot centred, unequal insets move the centre by half their difference. In a parent 200
// wide, left 10 and right 30 give sizeDelta.x -40, a width of 160, and an anchored x of -10, so
// the element reaches from -90 to 70 around the parent's centre.
void Object::Stretch(float left, float bottom, float right, float top) {
    RectLayout& layout = Layout();
    layout.anchorMin = {0, 0};
    layout.anchorMax = {1, 1};
    layout.pivot = {0.5f, 0.5f};
    layout.sizeDelta = {-(left + right), -(bottom + top)};
    layout.anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
}

// All four corners are transformed, because under rotation any of them can be the outermost. An
// object without a rectangle gives a box of zero size at its world position.
Rect Object::WorldRect() const {
    Rect local = LocalRect();
    Matrix4 world = WorldMatrix();
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vector2 corner : {Vector2{local.x, local.y}, Vector2{local.XMax(), local.y}, Vector2{local.x, local.YMax()},
                           Vector2{local.XMax(), local.YMax()}}) {
        glm::vec4 p = world * glm::vec4(corner.x, corner.y, 0, 1);
        lo = glm::min(lo, Vector2(p.x, p.y));
        hi = glm::max(hi, Vector2(p.x, p.y));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vector3 Object::LocalPosition() const {
    if (!rect) return localPosition;
    Vector2 xy = AnchorReference() + rect->anchoredPosition;
    return {xy.x, xy.y, localPosition.z};
}

void Object::SetLocalPosition(Vector3 local) {
    localPosition = local;
    // The inverse of LocalPosition: what remains after the anchor reference point is the anchored
    // position, so the result depends on the parent's rectangle at this moment.
    if (rect) rect->anchoredPosition = Vector2(local.x, local.y) - AnchorReference();
}

Matrix4 Object::LocalMatrix() const {
    return Trs(LocalPosition(), localRotation, localScale);
}

// From the scene's root down, each rectangle worked out once from its parent's: asked of every element in every
// frame, the recursive way would work out each ancestor's rectangle again for every level below it.
Matrix4 Object::WorldMatrix() const {
    if (currentSpan) {
        Hold();
        return heldWorld;
    }
    const Object* chain[64];
    size_t depth = 0;
    for (const Object* at = this; at; at = at->parent) {
        if (depth == std::size(chain)) return parent->WorldMatrix() * LocalMatrix();  // deeper than any interface
        chain[depth++] = at;
    }
    Matrix4 world(1);
    Rect outer{};
    while (depth > 0) {
        const Object& o = *chain[--depth];
        Vector3 position = o.localPosition;
        if (o.rect) {
            Placement placed = PlaceWithin(*o.rect, outer);
            Vector2 xy = placed.anchor + o.rect->anchoredPosition;
            position = {xy.x, xy.y, o.localPosition.z};
            outer = placed.rect;
        } else {
            // An element below an object without a rectangle starts again from an empty one, as in
            // ParentRect.
            outer = {};
        }
        world *= Trs(position, o.localRotation, o.localScale);
    }
    return world;
}

Vector3 Object::Position() const {
    Matrix4 m = WorldMatrix();
    // glm stores matrices by column, and the fourth column is the translation.
    return {m[3][0], m[3][1], m[3][2]};
}

void Object::SetPosition(Vector3 world) {
    Matrix4 parentWorld = parent ? parent->WorldMatrix() : Matrix4(1);
    glm::vec4 local = glm::inverse(parentWorld) * glm::vec4(world, 1);
    SetLocalPosition({local.x, local.y, local.z});
}

Quaternion Object::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Object::SetRotation(Quaternion world) {
    localRotation = parent ? glm::inverse(parent->Rotation()) * world : world;
}

// Multiplies the scales axis by axis and leaves rotation out. Under a parent scaled (2, 1, 1), a
// child turned by 90 degrees about z still reports (2, 1, 1), although the world matrix stretches
// the child's y axis.
Vector3 Object::LossyScale() const {
    return parent ? parent->LossyScale() * localScale : localScale;
}

Vector3 Object::TransformPoint(Vector3 local) const {
    glm::vec4 p = WorldMatrix() * glm::vec4(local, 1);
    return {p.x, p.y, p.z};
}

Vector3 Object::InverseTransformPoint(Vector3 world) const {
    glm::vec4 p = glm::inverse(WorldMatrix()) * glm::vec4(world, 1);
    return {p.x, p.y, p.z};
}

}  // namespace vorn
