#include "engine/render/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <regex>
#include <thread>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/render/Renderer.h"
#include "platform/Log.h"

namespace vorn {
namespace {

constexpr unsigned kWorkers = 4;  // at most, and as many as the pictures asked ahead off screen are counted on

// A few threads that rasterise the pictures asked ahead, in the order asked. Few and kept: a thread per picture
// would leave each its own heap, holding on to what its pictures once took.
class Workers {
  public:
    static Workers& Instance() {
        static Workers workers;
        return workers;
    }
    std::future<TextureCache::Rastered> Run(std::function<TextureCache::Rastered()> job) {
        std::packaged_task<TextureCache::Rastered()> task(std::move(job));
        std::future<TextureCache::Rastered> result = task.get_future();
        {
            std::lock_guard lock(mutex);
            queue.push_back(std::move(task));
        }
        wake.notify_one();
        return result;
    }
    ~Workers() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& thread : threads) thread.join();
    }

  private:
    Workers() {
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, kWorkers);
        for (unsigned i = 0; i < count; ++i) threads.emplace_back([this] { Work(); });
    }
    void Work() {
        for (;;) {
            std::packaged_task<TextureCache::Rastered()> task;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !queue.empty(); });
                if (queue.empty()) return;  // stopping, and nothing left to finish
                task = std::move(queue.front());
                queue.pop_front();
            }
            task();
        }
    }
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::packaged_task<TextureCache::Rastered()>> queue;
    std::vector<std::thread> threads;
    bool stopping = false;
};

// What an ask ahead gives while the picture is still being rasterised: nothing to draw yet.
RasterTexture Waiting() {
    RasterTexture waiting;
    waiting.pending = true;
    return waiting;
}

}  // namespace

int RasterStep(float pixels) {
    if (!(pixels > 1)) return 1;
    if (pixels <= 16) return static_cast<int>(std::ceil(pixels));
    // Sixteen times the powers of the fourth root of two: 16, 19, 23, 27, 32, 38, 45, 54, 64, ...
    double k = std::ceil(4 * std::log2(pixels / 16.0) - 1e-9);
    return static_cast<int>(std::ceil(16 * std::pow(2.0, k / 4) - 1e-6));
}

TextureCache& TextureCache::Instance() {
    static TextureCache cache;
    return cache;
}

void TextureCache::SetRenderer(SDL_Renderer* value) {
    // Without a renderer nothing is kept: what is pending was asked early, for this renderer.
    if (renderer && renderer != value) Clear();
    renderer = value;
    SDL_RendererInfo info{};
    software = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void TextureCache::SetDrawer(Renderer* value) {
    if (drawer == value) return;
    // Rasters let go were let go for the copies of the renderer that drew them.
    for (auto it = rasters.begin(); it != rasters.end();)
        if (!it->second.raster.texture) {
            auto next = std::next(it);
            Forget(it);
            it = next;
        } else {
            ++it;
        }
    drawer = value;
    drawnFrame = -1;
    if (drawer) drawer->SetPixelsSource([this](std::uint64_t id) { return Restore(id); });
}

void TextureCache::SetSlices(const std::string& path, SliceBorders borders) {
    slices[path] = borders;
    auto it = infos.find(path);
    if (it != infos.end() && it->second) it->second->slices = borders;
}

void TextureCache::LoadSlices(const std::string& folder) {
    if (sliceFolders.contains(folder)) return;
    sliceFolders[folder] = true;
    auto text = assets::Read(folder + "/slices.json");
    if (!text) return;
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        log::Error("TextureCache - Slices - {}/slices.json is not a JSON object", folder);
        return;
    }
    for (auto& [file, value] : json.items()) {
        SliceBorders b;
        b.left = value.value("left", 0.0f);
        b.right = value.value("right", 0.0f);
        b.top = value.value("top", 0.0f);
        b.bottom = value.value("bottom", 0.0f);
        slices.try_emplace(folder + "/" + file, b);
    }
}

const SvgInfo* TextureCache::Info(const std::string& path) {
    auto found = infos.find(path);
    if (found != infos.end()) return found->second ? &*found->second : nullptr;
    auto bytes = assets::Read(path);
    std::optional<SvgInfo> info;
    static const std::regex viewBox(
        R"(viewBox\s*=\s*["']\s*([-\d.eE]+)[\s,]+([-\d.eE]+)[\s,]+([\d.eE]+)[\s,]+([\d.eE]+))");
    std::smatch match;
    if (!bytes) {
        log::Error("TextureCache - Info - Missing picture: {}", path);
    } else if (std::string head = bytes->substr(0, 2048); !std::regex_search(head, match, viewBox)) {
        log::Error("TextureCache - Info - {} has no viewBox", path);
    } else {
        info = SvgInfo{std::move(*bytes), std::stof(match[3]), std::stof(match[4]), {}};
        size_t slash = path.rfind('/');
        if (slash != std::string::npos) LoadSlices(path.substr(0, slash));
        if (auto s = slices.find(path); s != slices.end()) info->slices = s->second;
    }
    auto [it, inserted] = infos.emplace(path, std::move(info));
    return it->second ? &*it->second : nullptr;
}

RasterTexture TextureCache::Get(const std::string& path, float pixelWidth, float pixelHeight, Ask ask) {
    const SvgInfo* info = Info(path);
    if (!info || info->width <= 0 || info->height <= 0) return {};
    float scale = std::max(pixelWidth / info->width, pixelHeight / info->height);
    return GetAtScale(path, scale, ask);
}

bool TextureCache::Prefetch(const std::string& path, float pixelWidth, float pixelHeight) {
    return !Get(path, pixelWidth, pixelHeight, Ask::Ahead).pending;
}

void TextureCache::RasteriseEarly(const std::string& path, float pixelWidth, float pixelHeight) {
    if (renderer) return;
    const SvgInfo* info = Info(path);
    if (!info || info->width <= 0 || info->height <= 0) return;
    // Drawn whole at the largest size the window holds: a window of another shape than the picture's shows it
    // letterboxed, at the narrower of the two scales.
    const float scale = std::min(pixelWidth / info->width, pixelHeight / info->height);
    if (!(scale > 0)) return;
    const int step = std::min(RasterStep(std::max(info->width, info->height) * scale), kLongestStep);
    const std::string key = RasterKey(path, step);
    if (!pending.contains(key)) RasteriseAhead(key, path, *info, step, 0);
}

RasterTexture TextureCache::GetAtScale(const std::string& path, float pixelsPerUnit, Ask ask) {
    const SvgInfo* info = Info(path);
    if (!info || !renderer || !(pixelsPerUnit > 0)) return {};
    return GetAtStep(path, *info, RasterStep(std::max(info->width, info->height) * pixelsPerUnit), ask);
}

RasterTexture TextureCache::GetExact(const std::string& path, float pixelWidth, float pixelHeight, Ask ask) {
    const SvgInfo* info = Info(path);
    if (!info || !renderer || info->width <= 0 || info->height <= 0) return {};
    const float scale = std::max(pixelWidth / info->width, pixelHeight / info->height);
    const long longest = std::lround(std::max(info->width, info->height) * scale);
    if (longest < 1) return {};
    return GetAtStep(path, *info, static_cast<int>(longest), ask);
}

long TextureCache::DueFrame(int width, int height, size_t fileBytes) {
    // Off screen, a worker is given a frame, and one more for every so many pixels; for a held page, the worker free
    // first takes it once it is free, and it is ready the frame after.
    if (!queuedAhead) return frame + 1 + static_cast<long>(width) * height / kAheadPixelsPerFrame;
    if (workersFree.empty()) workersFree.assign(kWorkers, 0);
    const auto worker = std::min_element(workersFree.begin(), workersFree.end());
    const long now = frame * kQueuedPixelsPerFrame;
    *worker = std::max(*worker, now) + static_cast<long>(width) * height +
              static_cast<long>(fileBytes) * kAheadPixelsPerByte + kAheadPixelsEach;
    return frame + 1 + (*worker - now) / kQueuedPixelsPerFrame;
}

void TextureCache::RasteriseAhead(const std::string& key, const std::string& path, const SvgInfo& info, int step,
                                  std::uint64_t restores) {
    const auto [width, height] = RasterSize(info, step);
    // The picture's bytes stay where they are (pictures read are never forgotten) while the worker reads them. A
    // raster brought back keeps the opacity it had.
    pending.emplace(key, Pending{path, step, DueFrame(width, height, info.bytes.size()),
                                 Workers::Instance().Run([bytes = &info.bytes, width, height, measure = !restores] {
                                     SDL_Surface* surface = Rasterise(*bytes, width, height);
                                     return Rastered{surface, measure && surface ? Opacity::Of(surface) : nullptr};
                                 }),
                                 restores});
}

RasterTexture TextureCache::GetAtStep(const std::string& path, const SvgInfo& info, int step, Ask ask) {
    step = std::min(step, kLongestStep);
    const std::string key = RasterKey(path, step);
    auto ahead = pending.find(key);
    if (const RasterTexture* kept = Kept(key)) {
        // Let go, and asked ahead for a held page (about to show it at another size than its copies'): rasterised
        // again on a worker, where the draw that needs its pixels would otherwise rasterise it in the page's first
        // frame. (A scene got ready beneath the loading screen draws it before the workers, busy with the scene's
        // pictures, would get to it.)
        if (kept->texture || !kept->id || ask != Ask::Ahead || !queuedAhead) return *kept;
        if (ahead == pending.end()) {
            RasteriseAhead(key, path, info, step, kept->id);
            return Waiting();
        }
        if (!Ready(ahead->second)) return Waiting();
        const std::uint64_t id = kept->id;
        SDL_Surface* surface = ahead->second.surface.get().surface;
        pending.erase(ahead);
        Restored(id, surface);
        const RasterTexture* restored = Kept(key);
        return restored ? *restored : RasterTexture{};
    }
    if (ask == Ask::Ahead) {
        if (ahead == pending.end()) {
            RasteriseAhead(key, path, info, step, 0);
            return Waiting();
        }
        if (!Ready(ahead->second)) return Waiting();
    }
    SDL_Surface* surface = nullptr;
    std::shared_ptr<const Opacity> opacity;
    if (ahead != pending.end()) {
        // Being rasterised on a worker: waited for, not done twice.
        Rastered done = ahead->second.surface.get();
        surface = done.surface;
        opacity = std::move(done.opacity);
        pending.erase(ahead);
    } else {
        const auto [width, height] = RasterSize(info, step);
        surface = Rasterise(info.bytes, width, height);
    }
    return Keep(key, path, step, Upload(path, surface, std::move(opacity)));
}

void TextureCache::CollectFinished(int idleFrames) {
    for (auto it = pending.begin(); it != pending.end();) {
        Pending& ahead = it->second;
        long usedFrame = frame;
        if (waitForAhead) {
            // Off screen nobody waits here for a worker: a frame that asks for none of these pictures would
            // otherwise stall on a large one asked long before it is shown (the loading screen's, asked from the
            // page that leads to it). One that is due is kept once its worker is done, as if kept in the frame it
            // was due in, so that when it goes stays the same from run to run; an ask meanwhile waits for it.
            if (frame < ahead.readyFrame) {
                ++it;
                continue;
            }
            const bool done = ahead.surface.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
            if (!done && frame < ahead.readyFrame + idleFrames - 1) {
                ++it;
                continue;
            }
            usedFrame = ahead.readyFrame;
        } else if (!Ready(ahead)) {
            ++it;
            continue;
        }
        Rastered done = ahead.surface.get();
        if (ahead.restores)
            Restored(ahead.restores, done.surface);
        else
            Keep(it->first, ahead.path, ahead.step, Upload(ahead.path, done.surface, std::move(done.opacity)),
                 usedFrame);
        it = pending.erase(it);
    }
}

bool TextureCache::Ready(Pending& ahead) const {
    if (!waitForAhead) return ahead.surface.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    // Off screen, ready in the frame it is due in and not before, however fast the worker was, so that what is
    // ready when stays the same from run to run.
    if (frame < ahead.readyFrame) return false;
    ahead.surface.wait();
    return true;
}

std::string TextureCache::RasterKey(const std::string& path, int step) {
    return path + "@" + std::to_string(step);
}

std::pair<int, int> TextureCache::RasterSize(const SvgInfo& info, int step) {
    const float scale = step / std::max(info.width, info.height);
    return {std::max(1, static_cast<int>(std::lround(info.width * scale))),
            std::max(1, static_cast<int>(std::lround(info.height * scale)))};
}

const RasterTexture* TextureCache::Kept(const std::string& key) {
    auto it = rasters.find(key);
    if (it == rasters.end()) return nullptr;
    uses.splice(uses.begin(), uses, it->second.use);
    it->second.lastFrame = frame;
    return &it->second.raster;
}

RasterTexture TextureCache::Keep(const std::string& key, const std::string& path, int step, RasterTexture raster,
                                 long usedFrame) {
    if (!raster.texture) return {};
    if (usedFrame < 0) usedFrame = frame;
    // The list stays in the order of the frames last used: one kept as used earlier goes behind those used since.
    auto at = uses.begin();
    while (at != uses.end()) {
        auto kept = rasters.find(*at);
        if (kept == rasters.end() || kept->second.lastFrame <= usedFrame) break;
        ++at;
    }
    at = uses.insert(at, key);
    const bool flat = software && raster.opacity && raster.opacity->Flat();
    const size_t size = flat ? 4 : static_cast<size_t>(raster.width) * raster.height * 4;
    rasters[key] = {raster, at, usedFrame, path, step, size};
    bytes += size;
    ++rasterCount;
    return raster;
}

SDL_Surface* TextureCache::Rasterise(const std::string& bytes, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    if (!surface) return nullptr;
    if (surface->w > width || surface->h > height) {
        // The loader rounds the picture's size times its scale up, and that product can come out a hair above the
        // size asked for (200 * (54 / 200) in floats): the picture is drawn at the size asked for, in the top left
        // corner of a surface a pixel wider and taller. Kept so, it would be scaled into its place a pixel smaller,
        // and a turned copy scaled differently from an unturned one: pieces meant to meet to the pixel would lie
        // a pixel apart.
        SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, surface->format->format);
        if (exact) {
            SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
            SDL_Rect part{0, 0, width, height};
            SDL_BlitSurface(surface, &part, exact, nullptr);
            SDL_FreeSurface(surface);
            surface = exact;
        }
    }
    return surface;
}

RasterTexture TextureCache::Upload(const std::string& path, SDL_Surface* surface,
                                   std::shared_ptr<const Opacity> opacity) {
    if (!surface) {
        log::Error("TextureCache - Rasterise - {}: {}", path, IMG_GetError());
        return {};
    }
    // One worked out on a worker is copied here: kept as long as the picture, it would otherwise stay in that
    // worker's heap, which then could not be given back.
    RasterTexture result{nullptr, surface->w, surface->h, Renderer::NewPixelsId(),
                         opacity ? std::make_shared<const Opacity>(*opacity) : Opacity::Of(surface)};
    result.texture = MakeTexture(path, surface, result.opacity.get());
    return result.texture ? result : RasterTexture{};
}

SDL_Texture* TextureCache::MakeTexture(const std::string& path, SDL_Surface* surface, const Opacity* opacity) {
    SDL_Texture* texture = nullptr;
    if (software && opacity && opacity->Flat()) {
        // The software renderer fills a flat shade (a page's dimmed backdrop): its pixels are never read, and
        // one of them stands for all.
        SDL_Surface* pixel = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, surface->format->format);
        if (pixel) {
            *static_cast<Uint32*>(pixel->pixels) = *static_cast<const Uint32*>(surface->pixels);
            texture = SDL_CreateTextureFromSurface(renderer, pixel);
            SDL_FreeSurface(pixel);
        }
    } else {
        texture = SDL_CreateTextureFromSurface(renderer, surface);
    }
    SDL_FreeSurface(surface);
    if (!texture) {
        log::Error("TextureCache - Rasterise - {}: {}", path, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void TextureCache::LetGo(Entry& entry) {
    SDL_DestroyTexture(entry.raster.texture);
    entry.raster.texture = nullptr;
    bytes -= entry.bytes;
    entry.bytes = 0;
    letGoKeys[entry.raster.id] = RasterKey(entry.path, entry.step);
    drawer->KeepCopiesOf(entry.raster.id, true);
    ++letGo;
}

SDL_Texture* TextureCache::Restore(std::uint64_t id) {
    auto key = letGoKeys.find(id);
    if (key == letGoKeys.end()) return nullptr;
    // Rasterised again on a worker (asked ahead) and done: taken, not done twice. One still under way is not waited
    // for behind what the workers have to do; what it brings is let go when done.
    if (auto ahead = pending.find(key->second);
        ahead != pending.end() && ahead->second.restores == id &&
        ahead->second.surface.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        SDL_Surface* surface = ahead->second.surface.get().surface;
        pending.erase(ahead);
        return Restored(id, surface);
    }
    return Restored(id, nullptr);
}

SDL_Texture* TextureCache::Restored(std::uint64_t id, SDL_Surface* surface) {
    auto key = letGoKeys.find(id);
    if (key == letGoKeys.end()) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    auto it = rasters.find(key->second);
    letGoKeys.erase(key);
    if (it == rasters.end()) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    Entry& entry = it->second;
    // Pixels that cannot be had again as they were: the entry goes, so that the next ask rasterises the picture
    // afresh, where it would otherwise stay blank for as long as it is kept.
    auto fail = [&](std::string_view why) -> SDL_Texture* {
        log::Error("TextureCache - Restore - {}: {}; asked again afresh", entry.path, why);
        Forget(it);
        return nullptr;
    };
    const SvgInfo* info = Info(entry.path);
    if (!info) {
        SDL_FreeSurface(surface);
        return fail("no picture");
    }
    // Asked at the size it was first asked at: the picture's own aspect may make it a pixel narrower than that.
    const auto [askedWidth, askedHeight] = RasterSize(*info, entry.step);
    if (!surface) surface = Rasterise(info->bytes, askedWidth, askedHeight);
    if (!surface) return fail("not rasterised");
    const int width = surface->w, height = surface->h;
    if (width != entry.raster.width || height != entry.raster.height) {
        SDL_FreeSurface(surface);
        return fail("rasterised at another size");
    }
    entry.raster.texture = MakeTexture(entry.path, surface, entry.raster.opacity.get());
    if (!entry.raster.texture) return fail("no texture");
    entry.bytes = static_cast<size_t>(width) * height * 4;
    bytes += entry.bytes;
    entry.resting = 0;
    if (drawer) drawer->KeepCopiesOf(id, false);
    ++restored;
    log::Info("TextureCache - Restore - {} at {} x {} rasterised again for a draw", entry.path, width, height);
    return entry.raster.texture;
}

void TextureCache::Free(std::unordered_map<std::string, Entry>::iterator it) {
    Entry& entry = it->second;
    bytes -= entry.bytes;
    if (entry.raster.texture) {
        SDL_DestroyTexture(entry.raster.texture);
    } else {
        letGoKeys.erase(entry.raster.id);
        if (drawer) drawer->KeepCopiesOf(entry.raster.id, false);  // they go as soon as they are not drawn
    }
    rasters.erase(it);
}

void TextureCache::Forget(std::unordered_map<std::string, Entry>::iterator it) {
    uses.erase(it->second.use);
    Free(it);
}

void TextureCache::Trim(size_t budgetBytes) {
    while (bytes > budgetBytes && !uses.empty()) {
        auto it = rasters.find(uses.back());
        uses.pop_back();
        if (it != rasters.end()) Free(it);
    }
}

void TextureCache::EndFrame(int idleFrames) {
    CollectFinished(idleFrames);
    long keepFrom = frame + 1 - idleFrames;
    // A picture drawn in this frame after the scene changed: the new scene has drawn, and what it did not show of
    // the scene left goes now. (A run that draws only now and then draws the new scene later, or never.)
    if (leftSceneAt >= 0 && !uses.empty()) {
        auto newest = rasters.find(uses.front());
        if (newest != rasters.end() && newest->second.lastFrame > leftSceneAt) {
            keepFrom = std::max(keepFrom, leftSceneAt + 1);
            leftSceneAt = -1;
        }
    }
    // In a frame drawn, a large raster drawn only from copies at its drawn size rests, and after a while it
    // lets its pixels go. (Without copies, as on a graphics card, every draw uses them.)
    if (drawer && drawer->Frame() != drawnFrame) {
        drawnFrame = drawer->Frame();
        for (auto& [key, entry] : rasters) {
            if (!entry.raster.texture || entry.bytes < kLetGoBytes || entry.lastFrame != frame) continue;
            if (!drawer->DrawnFromCopiesOnly(entry.raster.id))
                entry.resting = 0;
            else if (++entry.resting >= kRestingFrames)
                LetGo(entry);
        }
    }
    ++frame;
    // The list runs from the most recently used: the idle ones are at its end.
    while (!uses.empty()) {
        auto it = rasters.find(uses.back());
        if (it != rasters.end() && it->second.lastFrame >= keepFrom) break;
        uses.pop_back();
        if (it != rasters.end()) Free(it);
    }
}

void TextureCache::Clear() {
    for (auto& [key, ahead] : pending) SDL_FreeSurface(ahead.surface.get().surface);
    pending.clear();
    workersFree.clear();
    while (!rasters.empty()) Free(rasters.begin());
    uses.clear();
    bytes = 0;
    leftSceneAt = -1;
}

}  // namespace vorn
