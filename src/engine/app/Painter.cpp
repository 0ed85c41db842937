#include "engine/app/Painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/async/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Layout.h"

namespace vorn {
namespace {
std::optional<Rect> Narrow(std::optional<Rect> clip, const Rect& by) {
    return clip ? clip->Intersect(by) : by;
}

// Each object of `ones` (those drawn as one) stands at its own size while this lives: its scale is set aside,
// and given back when this goes.
class ScalesSetAside {
  public:
    template <class Ones>
    explicit ScalesSetAside(const Ones& ones) {
        for (const auto& one : ones) {
            scales.push_back({one.object, one.object->localScale});
            one.object->localScale = {1, 1, one.object->localScale.z};
        }
    }
    ~ScalesSetAside() {
        for (const SetAside& s : scales) s.object->localScale = s.scale;
    }
    ScalesSetAside(const ScalesSetAside&) = delete;
    ScalesSetAside& operator=(const ScalesSetAside&) = delete;

  private:
    struct SetAside {
        Object* object;
        Vector3 scale;
    };
    std::vector<SetAside> scales;
};
}  // namespace

void Painter::GatherWorld(Object& object, std::optional<Rect> clip, const Matrix4& toScreen) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    if (auto* canvas = object.Get<Canvas>(); canvas && canvas->IsActiveAndEnabled()) {
        canvases.push_back(
            {canvas, clip, 1, true, SortingLayers::IndexOf(canvas->sortingLayer), canvas->sortingOrder, sequence++});
        return;
    }
    if (auto* mask = object.Get<RectMask>(); mask && mask->IsEnabled()) clip = Narrow(clip, mask->ScreenRect(toScreen));
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* drawable = object.ComponentAt(i).AsDrawable();
        if (drawable && drawable->IsEnabled() && !drawable->IsDestroyed())
            world.push_back({drawable, clip, 1, SortingLayers::IndexOf(drawable->sortingLayer), drawable->sortingOrder,
                             sequence++, false});
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) GatherWorld(object.Child(i), clip, toScreen);
}

void Painter::GatherCanvas(Object& object, std::optional<Rect> clip, float alpha, bool blocks, bool top) {
    if (object.IsDestroyed()) return;
    // A hidden part got ready along with the held object it lies in is gathered as if shown, though never drawn.
    const bool hiddenPart =
        !object.ActiveSelf() && gatheringHold >= 0 && !gatheringHidden &&
        std::any_of(along.begin(), along.end(), [&](const Weak<Object>& part) { return part.Get() == &object; });
    if (!object.ActiveSelf() && !hiddenPart) return;
    if (hiddenPart) {
        holds[gatheringHold].hiddenParts.push_back(&object);
        gatheringHidden = true;
    }
    if (!top && !gatheringHidden) {
        if (auto* canvas = object.Get<Canvas>(); canvas && canvas->overrideSorting && canvas->IsEnabled()) {
            canvases.push_back({canvas, clip, alpha, blocks, SortingLayers::IndexOf(canvas->sortingLayer),
                                canvas->sortingOrder, sequence++});
            return;
        }
    }
    int outer = gatheringAsOne, outerHold = gatheringHold;
    if (gatheringHold < 0)
        for (size_t i = 0; i < holds.size(); ++i)
            if (holds[i].object.Get() == &object) {
                gatheringHold = static_cast<int>(i);
                holds[i].gathered = true;
            }
    if (auto* group = object.Get<CanvasGroup>(); group && group->IsEnabled()) {
        alpha *= group->alpha;
        blocks = blocks && group->blocksRaycasts;
        const Vector3 s = object.localScale;
        const bool nests = gatheringAsOne < 0 || asOne[gatheringAsOne].outer < 0;  // two deep at most
        if (group->drawnAsOne && nests && !gatheringHidden && s.x > 0 && s.y > 0 && (s.x != 1 || s.y != 1)) {
            // Its elements are drawn as they stand at its own size; the picture of them is then scaled as it is.
            const Matrix4 world = object.WorldMatrix();
            Matrix4 toRest = world * glm::scale(Matrix4(1), Vector3(1 / s.x, 1 / s.y, 1)) * glm::inverse(world);
            if (gatheringAsOne >= 0) toRest = asOne[gatheringAsOne].toRest * toRest;
            asOne.push_back({&object, toRest, gatheringAsOne, clip});
            gatheringAsOne = static_cast<int>(asOne.size()) - 1;
        }
    }
    if (auto* mask = object.Get<RectMask>(); mask && mask->IsEnabled())
        clip = Narrow(clip, mask->ScreenRect(Matrix4(1)));
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* drawable = object.ComponentAt(i).AsDrawable();
        if (!drawable || !drawable->IsEnabled() || drawable->IsDestroyed()) continue;
        if (gatheringHold >= 0)
            held.push_back(
                {drawable, clip, alpha, 0, 0, sequence++, true, gatheringAsOne, gatheringHold, gatheringHidden});
        else if (alpha > 0)
            ui.push_back({drawable, clip, alpha, 0, 0, sequence++, true, gatheringAsOne});
        if (gatheringHidden) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(drawable); graphic && graphic->raycastTarget && blocks)
            canvasHits.push_back({graphic, clip});
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) GatherCanvas(object.Child(i), clip, alpha, blocks, false);
    gatheringAsOne = outer;
    gatheringHold = outerHold;
    if (hiddenPart) gatheringHidden = false;
}

void Painter::Collect() {
    world.clear();
    ui.clear();
    held.clear();
    std::erase_if(holds, [](const Hold& hold) { return !hold.object; });
    std::erase_if(along, [](const Weak<Object>& part) { return !part; });
    for (Hold& hold : holds) {
        hold.gathered = false;
        hold.hiddenParts.clear();
    }
    gatheringHold = -1;
    canvases.clear();
    raycast.clear();
    asOne.clear();
    gatheringAsOne = -1;
    sequence = 0;
    Camera* camera = Camera::Main();
    worldToScreen = camera ? camera->WorldToScreenMatrix() : Matrix4(1);
    // A letterboxed camera's picture holds everything: nothing is drawn on its bars.
    std::optional<Rect> picture;
    if (camera &&
        (camera->viewport.x > 0 || camera->viewport.y > 0 || camera->viewport.width < 1 || camera->viewport.height < 1))
        picture = camera->PixelViewport();
    SceneManager::Instance().ForEachScene([&](Scene& scene) {
        Object& root = scene.Root();
        for (size_t i = 0; i < root.ChildCount(); ++i) GatherWorld(root.Child(i), picture, worldToScreen);
    });
    if (!camera) world.clear();
    std::stable_sort(world.begin(), world.end(), [](const Item& a, const Item& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });

    // Canvases: fit and lay out first, then gather each; nested sorted canvases join the list as they are met.
    for (auto& batch : canvases) {
        batch.canvas->FitToScreen();
        ApplyLayout(batch.canvas->GetObject());
    }
    // The lists of the frame before are filled again: their room stays, so a frame makes no allocations.
    spans.clear();
    for (size_t i = 0; i < canvases.size(); ++i) {
        CanvasBatch batch = canvases[i];
        size_t first = ui.size();
        if (hitsPerCanvas.size() <= i) hitsPerCanvas.emplace_back();
        canvasHits.swap(hitsPerCanvas[i]);
        canvasHits.clear();
        GatherCanvas(batch.canvas->GetObject(), batch.clip, batch.alpha, batch.blocks, true);
        spans.push_back({first, ui.size()});
        canvasHits.swap(hitsPerCanvas[i]);
    }
    order.resize(canvases.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const CanvasBatch &x = canvases[a], &y = canvases[b];
        if (x.layer != y.layer) return x.layer < y.layer;
        if (x.order != y.order) return x.order < y.order;
        return x.sequence < y.sequence;
    });
    sorted.clear();
    for (size_t index : order)
        for (size_t k = spans[index].first; k < spans[index].second; ++k) {
            sorted.push_back(ui[k]);
            sorted.back().layer = canvases[index].layer;
        }
    std::swap(ui, sorted);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        auto& hits = hitsPerCanvas[*it];
        for (auto h = hits.rbegin(); h != hits.rend(); ++h) raycast.push_back(*h);
    }
}

void Painter::HoldUntilReady(Object& object, std::function<void()> ready) {
    for (Hold& hold : holds)
        if (hold.object.Get() == &object) {
            hold.ready = std::move(ready);
            return;
        }
    holds.push_back({Weak<Object>(&object), std::move(ready), false});
}

void Painter::ReadyAlong(Object& hidden) {
    for (const Weak<Object>& part : along)
        if (part.Get() == &hidden) return;
    along.push_back(Weak<Object>(&hidden));
}

Matrix4 Painter::ToScreen(const Item& item) const {
    if (!item.inCanvas) return worldToScreen;
    return item.asOne >= 0 ? asOne[item.asOne].toRest : Matrix4(1);
}

void Painter::PrepareItem(const Item& item, DrawContext& context) const {
    if (item.drawable->IsDestroyed() || !item.drawable->IsEnabled()) return;
    context.toScreen = ToScreen(item);
    context.alpha = item.alpha;
    context.clip = std::nullopt;  // what is clipped now may scroll into view
    item.drawable->Prepare(context);
}

void Painter::Prepare(Renderer& renderer) {
    if (holds.empty()) return;
    // Gathered before the held objects that went since: their items are passed over.
    std::vector<Preparing> passes(holds.size());
    Preparing shared{kHeldTextPerFrame};
    shared.alternates = true;
    // Its pictures asked ahead wait their turn on the workers (off screen, where their frames are counted).
    TextureCache::Instance().SetQueuedAhead(true);
    DrawContext context{renderer};
    context.preparing = &shared;
    auto prepare = [&](const Item& item) {
        const int before = shared.unready;
        PrepareItem(item, context);
        passes[item.hold].unready += shared.unready - before;
    };
    for (const Item& item : held)
        if (holds[item.hold].object && !item.hidden) prepare(item);
    // The hidden parts come once all that shows is ready, with what is left of the pass: they are laid out then,
    // as they would be shown (measuring their texts is text work too).
    for (size_t i = 0; i < holds.size(); ++i) {
        Hold& hold = holds[i];
        hold.hiddenReady = hold.object && passes[i].unready == 0 && shared.textPixels > 0;
        if (!hold.hiddenReady) {
            if (!hold.hiddenParts.empty()) ++passes[i].unready;
            continue;
        }
        for (Object* part : hold.hiddenParts) {
            if (part->IsDestroyed()) continue;
            if (auto* fitter = part->Get<ContentSizeFitter>(); fitter && fitter->IsEnabled()) fitter->Fit();
            if (auto* group = part->Get<LayoutGroup>(); group && group->IsEnabled()) group->Apply();
            for (size_t c = 0; c < part->ChildCount(); ++c) ApplyLayout(part->Child(c));
        }
    }
    for (const Item& item : held)
        if (item.hidden && holds[item.hold].hiddenReady) prepare(item);
    TextureCache::Instance().SetQueuedAhead(false);
    std::vector<size_t> ready;  // last first
    for (size_t i = holds.size(); i-- > 0;) {
        if (!holds[i].object || !holds[i].gathered) continue;
        if (passes[i].unready > 0 && ++holds[i].passes < kMostHeldPasses) continue;
        ready.push_back(i);
    }
    if (!ready.empty()) GoOverUnseen(renderer, ready);
    // Called after the pass: a callback may hold or open more.
    std::vector<std::function<void()>> readied;
    for (size_t i : ready) {
        readied.push_back(std::move(holds[i].ready));
        holds.erase(holds.begin() + static_cast<long>(i));
    }
    held.clear();  // their indices are stale now; the next Collect gathers what is still held
    for (auto& ready : readied)
        if (ready) ready();
}

void Painter::GoOverUnseen(Renderer& renderer, const std::vector<size_t>& ready) {
    const ScalesSetAside atOwnSize(asOne);  // as Draw draws them
    renderer.BeginUnseen();
    DrawContext context{renderer};
    for (const Item& item : held) {
        if (std::find(ready.begin(), ready.end(), static_cast<size_t>(item.hold)) == ready.end()) continue;
        if (!holds[item.hold].object || item.drawable->IsDestroyed() || !item.drawable->IsEnabled()) continue;
        // A hidden part is gone over too, so that should it show soon its first frame draws from copies; not
        // when it was not got ready (a held object shown after its most passes), as its pictures would be
        // rasterised here.
        if (item.hidden && !holds[item.hold].hiddenReady) continue;
        context.toScreen = item.inCanvas ? Matrix4(1) : worldToScreen;
        context.alpha = item.alpha;
        context.clip = std::nullopt;
        item.drawable->Draw(context);
    }
    renderer.EndUnseen();
}

bool Painter::PrepareShown(Renderer& renderer, const Object* except) {
    Preparing preparing{kTextPixelsPerFrame};
    DrawContext context{renderer};
    context.preparing = &preparing;
    for (const std::vector<Item>* list : {&world, &ui})
        for (const Item& item : *list) {
            const Object& object = item.drawable->GetObject();
            if (except && item.inCanvas && (&object == except || object.IsChildOf(*except))) continue;
            PrepareItem(item, context);
        }
    return preparing.unready == 0;
}

namespace {
bool SameRect(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height);
}
}  // namespace

void Painter::GoOverFirst(Object& object, long copyPixels) {
    first = Weak<Object>(&object);
    firstFrame = Time::frameCount;
    firstCopyPixels = copyPixels;
}

std::optional<Rect> Painter::AtRest(std::optional<Rect> clip, int one) const {
    if (!clip || one < 0) return clip;
    // Gathered at the scaled size; scaled about a point, and never turned, the clip stays a rectangle. Its
    // corners are brought back to the grid they lie on at rest, free of the rounding noise.
    auto snap = [](float v) { return std::round(v * 256) / 256; };
    glm::vec4 a = asOne[one].toRest * glm::vec4(clip->x, clip->y, 0, 1);
    glm::vec4 b = asOne[one].toRest * glm::vec4(clip->XMax(), clip->YMax(), 0, 1);
    const float x0 = snap(std::min(a.x, b.x)), y0 = snap(std::min(a.y, b.y));
    return Rect{x0, y0, snap(std::max(a.x, b.x)) - x0, snap(std::max(a.y, b.y)) - y0};
}

void Painter::Draw(Renderer& renderer) {
    // What an object drawn as one holds is drawn as it stands at its own size: its scale is set aside while the
    // frame is drawn, so that every matrix beneath it is the one of a frame at rest. Undone by a matrix, the scale
    // would leave rounding noise that moves edges lying on half pixels from frame to frame, and the picture would
    // be drawn again whole each frame.
    const ScalesSetAside atOwnSize(asOne);
    const long copyPixels = std::exchange(coverCopyPixels, 0);  // for this frame only
    TransformsHeld held;  // drawing moves nothing: each world matrix is worked out once, from its parent's
    drawnFrame = Time::frameCount;
    Camera* camera = Camera::Main();
    renderer.Clear(camera ? camera->backgroundColor : Color::Rgb(0x2A2A72));
    DrawContext context{renderer};
    std::optional<Rect> currentClip;
    bool clipSet = false;
    int layer = -1;  // the object being drawn as one picture, or -1
    auto draw = [&](const Item& item, const Matrix4& toScreen) {
        if (item.drawable->IsDestroyed() || !item.drawable->IsEnabled()) return;
        if (item.asOne != layer) {
            // The pictures begun that do not hold the item end; those that hold it and are not begun begin,
            // the outer first. Each is shown in the one that holds it as its scale is to that one's.
            auto holds = [&](int one, int inner) {
                for (; inner >= 0; inner = asOne[inner].outer)
                    if (inner == one) return true;
                return false;
            };
            while (layer >= 0 && !holds(layer, item.asOne)) {
                renderer.EndLayer();
                layer = asOne[layer].outer;
            }
            int begun[2], count = 0;
            for (int k = item.asOne; k != layer && count < 2; k = asOne[k].outer) begun[count++] = k;
            while (count-- > 0) {
                const AsOne& one = asOne[begun[count]];
                const Matrix4 outer = one.outer >= 0 ? asOne[one.outer].toRest : Matrix4(1);
                renderer.SetClip(one.outer >= 0 ? AtRest(one.clip, one.outer) : one.clip);
                renderer.BeginLayer(one.object, outer * glm::inverse(one.toRest));
            }
            layer = item.asOne;
            clipSet = false;  // a layer begins and ends unclipped
        }
        std::optional<Rect> clip = item.clip;
        if (layer >= 0) clip = SameRect(clip, asOne[layer].clip) ? std::nullopt : AtRest(clip, layer);
        if (!clipSet || clip.has_value() != currentClip.has_value() ||
            (clip && (clip->x != currentClip->x || clip->y != currentClip->y || clip->width != currentClip->width ||
                      clip->height != currentClip->height))) {
            renderer.SetClip(clip);
            currentClip = clip;
            clipSet = true;
        }
        context.toScreen = toScreen;
        context.alpha = item.alpha;
        context.clip = clip;
        item.drawable->Draw(context);
    };
    // Layer by layer: the world's drawables of a layer, then the canvases of that layer, so that a canvas on a
    // lower layer (a backdrop) stays beneath the board. Under a cover that is shown, drawing begins with it.
    size_t w = 0, u = 0;
    // What is gone over first instead of drawn (see GoOverFirst): all of it, once the frame is drawn.
    const Object* unshown = firstFrame == Time::frameCount ? first.Get() : nullptr;
    auto isUnshown = [&](const Item& item) {
        if (!unshown || !item.inCanvas) return false;
        const Object& object = item.drawable->GetObject();
        return &object == unshown || object.IsChildOf(*unshown);
    };
    if (const Object* over = cover.Get(); over && over->ActiveInHierarchy() && over != unshown)
        for (size_t k = 0; k < ui.size(); ++k) {
            const Object& object = ui[k].drawable->GetObject();
            if (&object != over && !object.IsChildOf(*over)) continue;
            // Its first picture is a flat opaque fill, unfaded and unclipped, or it hides nothing whole.
            const auto* fill = dynamic_cast<const Image*>(ui[k].drawable);
            if (!fill || !fill->sprite.empty() || fill->color.a < 1 || ui[k].alpha < 1 || ui[k].clip) break;
            // What it hides is gone over unseen, for the copies its pictures will be drawn from (or, left this
            // frame, passed over).
            const bool goOver = copyPixels >= 0;
            if (goOver) renderer.BeginUnseen(copyPixels);
            DrawContext hidden{renderer};
            auto unseen = [&](const Item& item, const Matrix4& toScreen) {
                if (!goOver || item.drawable->IsDestroyed() || !item.drawable->IsEnabled()) return;
                hidden.toScreen = toScreen;
                hidden.alpha = item.alpha;
                hidden.clip = item.clip;
                item.drawable->Draw(hidden);
            };
            for (; u < k; ++u) unseen(ui[u], Matrix4(1));
            for (; w < world.size() && world[w].layer <= ui[k].layer; ++w) unseen(world[w], worldToScreen);
            if (goOver) renderer.EndUnseen();
            break;
        }
    while (w < world.size() || u < ui.size()) {
        if (u >= ui.size() || (w < world.size() && world[w].layer <= ui[u].layer))
            draw(world[w++], worldToScreen);
        else if (isUnshown(ui[u]))
            ++u;
        else
            draw(ui[u++], Matrix4(1));
    }
    for (; layer >= 0; layer = asOne[layer].outer) renderer.EndLayer();
    if (unshown) {
        renderer.SetClip(std::nullopt);
        renderer.BeginUnseen(firstCopyPixels);
        DrawContext hidden{renderer};
        for (const Item& item : ui) {
            if (!isUnshown(item) || item.drawable->IsDestroyed() || !item.drawable->IsEnabled()) continue;
            hidden.alpha = item.alpha;
            hidden.clip = item.clip;
            item.drawable->Draw(hidden);
        }
        renderer.EndUnseen();
    }
    renderer.SetClip(std::nullopt);
    renderer.Finish();
}

}  // namespace vorn
