#pragma once
// SVG pictures rasterised at the size they are shown, and kept while they are used.
#include <SDL.h>

#include <cstdint>
#include <future>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/base/Math.h"
#include "engine/render/Renderer.h"

namespace vorn {

// The nine-slice borders of a picture, in its own units (its viewBox).
struct SliceBorders {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool Any() const { return left > 0 || right > 0 || top > 0 || bottom > 0; }
};

struct SvgInfo {
    std::string bytes;
    float width = 0, height = 0;  // the viewBox size
    SliceBorders slices;
};

struct RasterTexture {
    // With the software renderer, a picture of one flat shade is kept as a single pixel of it (the renderer fills
    // it, whatever its size), and a large one whose every draw comes from a copy at its drawn size lets its own
    // pixels go: then it has no texture, and the renderer has the cache rasterise it again should a draw need them.
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // pixels
    std::uint64_t id = 0;       // these pixels, never given to another raster (see Renderer::DrawTexture)
    std::shared_ptr<const Opacity> opacity;
    bool pending = false;  // asked ahead and still being rasterised: nothing to draw yet
    // Nothing to draw: no such picture, or one still being rasterised.
    bool Empty() const { return !texture && !id; }
};

// Now: rasterised in this call if it is not kept. Ahead: rasterised on a worker thread if it is not kept; the raster
// comes back empty and pending until it is ready.
enum class Ask { Now, Ahead };

class TextureCache {
  public:
    // A picture rasterised on a worker, with what is known of its opacity: worked out there too, from pixels
    // nothing else touches yet, so that keeping it costs the frame only its texture.
    struct Rastered {
        SDL_Surface* surface = nullptr;
        std::shared_ptr<const Opacity> opacity;
    };

    static TextureCache& Instance();

    // Textures belong to one renderer: changing it empties the cache. The first one given keeps what was asked
    // early (see RasteriseEarly).
    void SetRenderer(SDL_Renderer* renderer);
    // The renderer that draws the pictures: it tells which are drawn only from its copies at their drawn size, and
    // asks for the pixels of those let go when a draw needs them again.
    void SetDrawer(Renderer* drawer);
    // The picture's size and borders; nullptr (logged once) when the file is missing or not an SVG.
    const SvgInfo* Info(const std::string& path);
    // The picture rasterised so that it covers at least `pixelWidth` x `pixelHeight` at its own aspect. Sizes
    // are rounded up to steps of about a fifth, so a picture that scales is rasterised only a few times.
    RasterTexture Get(const std::string& path, float pixelWidth, float pixelHeight, Ask ask = Ask::Now);
    // Rasterised at exactly this many pixels per picture unit (rounded to the same steps).
    RasterTexture GetAtScale(const std::string& path, float pixelsPerUnit, Ask ask = Ask::Now);
    // Rasterised at the whole number of pixels nearest to `pixelWidth` x `pixelHeight` (at its own aspect), so that
    // it is drawn without being scaled again.
    RasterTexture GetExact(const std::string& path, float pixelWidth, float pixelHeight, Ask ask = Ask::Now);

    // Get asked ahead: true once the picture is ready to draw (and then kept as one drawn in this frame), or when
    // there is nothing to wait for (no such picture). A screen that must show whole at once (the loading screen)
    // waits for its largest pictures this way, so that no frame stalls on them.
    bool Prefetch(const std::string& path, float pixelWidth, float pixelHeight);
    // Before there is a renderer (while the window opens at start-up): the picture, as Get would rasterise it drawn
    // whole at the largest size that fits in pixelWidth x pixelHeight, starts rasterising on a worker; the first
    // ask for it there waits for that worker rather than rasterising it again.
    void RasteriseEarly(const std::string& path, float pixelWidth, float pixelHeight);
    // Off screen on a virtual clock, a frame takes no set time, so how many frames a worker needs would vary from
    // run to run: there a picture asked ahead is ready a set number of frames later (one, and one more for every
    // kAheadPixelsPerFrame pixels, about what a worker rasterises in a frame's time), an ask then waiting for it.
    void SetWaitForAhead(bool wait) { waitForAhead = wait; }
    // While set (a held page getting ready, which asks many pictures at once), how many frames is worked out from
    // what the workers have to do: each picture costs its pixels and as many again for every few bytes of its file
    // (a picture of many shapes takes long to read however small it is drawn), the workers take them in the order
    // asked, a worker gets through kQueuedPixelsPerFrame of that a frame, and a picture is ready the frame after
    // its worker would have finished it.
    void SetQueuedAhead(bool queued) { queuedAhead = queued; }
    static constexpr long kAheadPixelsPerFrame = 200000;
    static constexpr long kQueuedPixelsPerFrame = 100000;
    static constexpr long kAheadPixelsPerByte = 4, kAheadPixelsEach = 7000;
    size_t PendingCount() const { return pending.size(); }

    // Frees the least recently used textures above the budget.
    void Trim(size_t budgetBytes);
    // Called once a frame: keeps what workers finished, and frees the textures not asked for over the last `idleFrames`
    // frames (those of pages that closed, and the in-between sizes of a picture that grew or shrank), so that the cache
    // holds what is shown rather than all that was.
    void EndFrame(int idleFrames);
    // The scene was left in this frame (or a screen over it was closed, as the loading screen): the pictures only
    // it showed are freed as soon as the next scene has drawn a frame, rather than after the idle frames (the
    // loading screen's are the size of the screen).
    void LeftScene() { leftSceneAt = frame; }
    void Clear();
    size_t Bytes() const { return bytes; }
    size_t RasterCount() const { return rasterCount; }
    // Rasters whose pixels went while they rest, and those rasterised again since because a draw needed them.
    size_t LetGoCount() const { return letGo; }
    size_t RestoredCount() const { return restored; }

    // Slice borders for pictures, read from "art/**/slices.json" files next to them.
    void SetSlices(const std::string& path, SliceBorders borders);

  private:
    struct Entry {
        RasterTexture raster;
        std::list<std::string>::iterator use;
        long lastFrame = 0;
        std::string path;
        int step = 0;
        size_t bytes = 0;  // of its texture, none while its pixels are let go
        int resting = 0;   // drawn frames in a row in which every draw of it came from a copy
    };
    // A raster this large that rests so many drawn frames lets its pixels go: it is then held once, in the copies
    // the renderer keeps at its drawn size, and not twice. (Smaller ones are a few pages each in the heap.)
    static constexpr size_t kLetGoBytes = 64u << 10;
    static constexpr int kRestingFrames = 30;
    void LetGo(Entry& entry);
    // The pixels of a raster let go, rasterised again (the same pixels, so its copies and its name still hold);
    // nullptr when no raster of that name is kept.
    SDL_Texture* Restore(std::uint64_t id);
    // The same, with its pixels rasterised already (by a worker; nullptr: rasterised here). The surface is taken.
    SDL_Texture* Restored(std::uint64_t id, SDL_Surface* surface);
    // The frame a picture asked ahead now is ready in (see SetWaitForAhead and SetQueuedAhead).
    long DueFrame(int width, int height, size_t fileBytes);
    // Sets a worker rasterising the picture at that step, kept pending under `key`; `restores`: the raster whose
    // pixels were let go that it brings back, or 0 for a new one (whose opacity the worker works out too).
    void RasteriseAhead(const std::string& key, const std::string& path, const SvgInfo& info, int step,
                        std::uint64_t restores);
    // Frees a kept raster, texture and all (its place in `uses` is the caller's to drop).
    void Free(std::unordered_map<std::string, Entry>::iterator it);
    // Frees a kept raster and its place in `uses`: a place left behind would stand for a raster kept later under
    // the same key, and have it freed out of its turn.
    void Forget(std::unordered_map<std::string, Entry>::iterator it);
    // The texture of a rasterised surface (freed here); a flat shade with the software renderer is one pixel.
    SDL_Texture* MakeTexture(const std::string& path, SDL_Surface* surface, const Opacity* opacity);
    RasterTexture GetAtStep(const std::string& path, const SvgInfo& info, int step, Ask ask);
    // Keeps the rasters that workers finished and nobody asked for again (their page closed first, say), so that
    // they are uploaded once and freed as idle ones are, instead of waiting unseen.
    void CollectFinished(int idleFrames);
    // The longest side a picture is rasterised at, in pixels.
    static constexpr int kLongestStep = 4096;
    static std::string RasterKey(const std::string& path, int step);
    // The pixels of a picture rasterised with its longest side `step` pixels long.
    static std::pair<int, int> RasterSize(const SvgInfo& info, int step);
    // The raster kept under that key, now counted as used in this frame; nullptr when there is none.
    const RasterTexture* Kept(const std::string& key);
    bool waitForAhead = false;
    bool queuedAhead = false;
    // The picture's pixels at that size, as a surface (nullptr when it cannot be read): safe on any thread.
    static SDL_Surface* Rasterise(const std::string& bytes, int width, int height);
    // `opacity` is the surface's when it is known already.
    RasterTexture Upload(const std::string& path, SDL_Surface* surface,
                         std::shared_ptr<const Opacity> opacity = nullptr);
    // Kept as last used in `usedFrame` (this frame when negative).
    RasterTexture Keep(const std::string& key, const std::string& path, int step, RasterTexture raster,
                       long usedFrame = -1);
    void LoadSlices(const std::string& folder);

    SDL_Renderer* renderer = nullptr;
    bool software = false;
    Renderer* drawer = nullptr;
    int drawnFrame = -1;                                       // the drawer's frame last looked at
    std::unordered_map<std::uint64_t, std::string> letGoKeys;  // by the raster's name
    size_t letGo = 0, restored = 0;
    std::unordered_map<std::string, std::optional<SvgInfo>> infos;
    std::unordered_map<std::string, SliceBorders> slices;
    std::unordered_map<std::string, bool> sliceFolders;
    std::unordered_map<std::string, Entry> rasters;
    std::list<std::string> uses;  // most recent first
    struct Pending {
        std::string path;
        int step = 0;
        long readyFrame = 0;  // off screen: the frame from which an ask waits for it
        std::future<Rastered> surface;
        std::uint64_t restores = 0;  // the raster whose pixels were let go that these bring back, or 0
    };
    std::unordered_map<std::string, Pending> pending;  // by key, rasterised on workers
    // Whether the raster asked ahead can be taken now (on screen: the worker finished; off screen: its frame came,
    // the worker then waited for).
    bool Ready(Pending& ahead) const;
    size_t bytes = 0;
    size_t rasterCount = 0;
    long frame = 0;
    long leftSceneAt = -1;  // the last frame of the scene left, until the next one has drawn
    // Off screen: when each worker would be free again, on a clock of kQueuedPixelsPerFrame a frame.
    std::vector<long> workersFree;
};

// The step of sizes that pictures are rasterised at: the smallest of them at or above `pixels`.
int RasterStep(float pixels);

}  // namespace vorn
