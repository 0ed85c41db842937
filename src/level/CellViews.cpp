#include "level/CellViews.h"

#include "engine/scene/SceneManager.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "level/Block.h"
#include "level/BlockTiling.h"
#include "level/FrozenHole.h"
#include "level/Hole.h"
#include "level/MapManager.h"
#include "level/MultiHole.h"
#include "level/Path.h"
#include "level/PermanentHole.h"

namespace vorn {

namespace {

constexpr const char* boardLayer = "Board";
constexpr const char* effectsLayer = "Effects";

// Sorting orders within the board layer, back to front.
enum Order {
    FrameOrder = -10,
    TileOrder = 0,
    BlockOrder = 2,
    StudsOrder = 3,
    RimOrder = 4,
    BodyOrder = 5,
    InsideOrder = 6,
    BadgeOrder = 7,
    IceOrder = 9
};

SpriteRenderer& Sprite(Object& object, const char* picture, int order, Vector2 size = {1, 1}) {
    SpriteRenderer& sprite = object.Add<SpriteRenderer>();
    sprite.sprite = picture;
    sprite.size = size;
    sprite.sortingLayer = boardLayer;
    sprite.sortingOrder = order;
    return sprite;
}

ParticleSystem& Particles(Object& parent, const char* name, std::vector<std::string> sprites) {
    ParticleSystem& particles = parent.AddChild(name).Add<ParticleSystem>();
    particles.sprites = std::move(sprites);
    particles.sortingLayer = effectsLayer;
    particles.duration = 0.3f;
    particles.lifetime = {0.35f, 0.6f};
    particles.speed = {1.2f, 2.6f};
    particles.size = {0.12f, 0.24f};
    particles.radius = 0.2f;
    particles.fadeStart = 0.4f;
    return particles;
}

}  // namespace

namespace cellviews {

Object& PathView(Object& parent) {
    Object& cell = parent.AddChild("Path");
    Path& path = cell.Add<Path>();
    Object& tile = cell.AddChild("Tile");
    path.path = &tile;
    path.pathSprite = &Sprite(tile, Path::tileSprite, TileOrder);
    return cell;
}

Object& BlockView(Object& parent) {
    Object& cell = parent.AddChild("Block");
    Block& block = cell.Add<Block>();
    Object& look = cell.AddChild("Look");
    block.block = &look;
    Object& picture = look.AddChild("Sprite");
    block.blockSprite = &Sprite(picture, "art/board/block-000.svg", BlockOrder);
    Object& hammer = cell.AddChild("Hammer");
    Sprite(hammer, "art/board/hammer-mark.svg", IceOrder, {0.9f, 0.9f});
    hammer.SetActive(false);
    block.hammer = &hammer;
    ParticleSystem& chips = Particles(cell, "DestroyParticle", {"art/board/wood-chip.svg"});
    chips.burst = 14;
    chips.gravity = 9;
    chips.speed = {2.5f, 4.5f};
    block.destroyParticle = &chips;
    return cell;
}

Object& HoleView(Object& parent) {
    Object& cell = parent.AddChild("Hole");
    Hole& hole = cell.Add<Hole>();
    // The floor under the hole stays when the hole shrinks away.
    Sprite(cell.AddChild("Tile"), Path::tileSprite, TileOrder);
    Object& entire = cell.AddChild("Entire");
    hole.holeEntire = &entire;
    hole.holeExitSprite = &Sprite(entire.AddChild("Rim"), "art/board/hole-rim.svg", RimOrder);
    hole.holeSprite = &Sprite(entire.AddChild("Body"), "art/board/hole-body.svg", BodyOrder);
    Object& inside = entire.AddChild("Black");
    Sprite(inside, "art/board/hole-inside-0.svg", InsideOrder);
    hole.holeBlack = &inside;
    Animator& swirl = inside.Add<Animator>();
    swirl.AddState("Idle", {{"art/board/hole-inside-0.svg", "art/board/hole-inside-1.svg",
                             "art/board/hole-inside-2.svg", "art/board/hole-inside-3.svg"},
                            5,
                            true});
    swirl.Play("Idle");
    hole.animator = &swirl;
    ParticleSystem& sparks = Particles(cell, "HoleParticle", {"art/board/spark.svg"});
    sparks.burst = 12;
    hole.holeParticle = &sparks;
    hole.holeParticles.push_back(&sparks);
    ParticleSystem& picker = Particles(cell, "PickerParticle", {"art/board/spark.svg"});
    picker.burst = 18;
    picker.speed = {2, 3.5f};
    hole.characterPickerParticle = &picker;
    return cell;
}

Object& FrozenHoleView(Object& parent) {
    Object& root = parent.AddChild("FrozenHole");
    FrozenHole& frozen = root.Add<FrozenHole>();
    Object& ice = root.AddChild("Ice");
    frozen.frozenObject = &ice;
    frozen.frozenSprite = &Sprite(ice.AddChild("Sprite"), "art/board/frozen-ice.svg", IceOrder, {0.96f, 0.96f});
    Object& count = MakeRect(ice, "Count", {0.8f, 0.6f});
    Label& text = count.Add<Label>();
    text.fontSize = 0.5f;
    text.color = colors::White;
    text.outlineColor = colors::Ink;
    text.outlineWidth = 0.07f;
    text.sortingLayer = boardLayer;
    text.sortingOrder = IceOrder + 1;
    text.raycastTarget = false;
    frozen.frozenText = &text;
    ParticleSystem& hit = Particles(root, "HitParticle", {"art/board/ice-shard.svg"});
    hit.burst = 6;
    frozen.frozenHitParticle = &hit;
    ParticleSystem& burst = Particles(root, "DestructParticle", {"art/board/ice-shard.svg"});
    burst.burst = 16;
    burst.gravity = 6;
    burst.speed = {2, 4};
    frozen.frozenDestructParticle = &burst;
    return root;
}

Object& MultiHoleView(Object& parent) {
    Object& root = parent.AddChild("MultiHole");
    MultiHole& multi = root.Add<MultiHole>();
    root.SetLocalPosition({0.33f, 0.33f, 0});
    multi.multiHoleLineSprite =
        &Sprite(root.AddChild("Line"), "art/board/multi-badge-line.svg", BadgeOrder, {0.36f, 0.36f});
    multi.multiHoleSprite =
        &Sprite(root.AddChild("Fill"), "art/board/multi-badge-fill.svg", BadgeOrder + 1, {0.36f, 0.36f});
    Sprite(root.AddChild("Shine"), "art/board/multi-badge-shine.svg", BadgeOrder + 1, {0.36f, 0.36f});
    return root;
}

Object& PermanentHoleView(Object& parent) {
    Object& root = parent.AddChild("PermanentHole");
    PermanentHole& permanent = root.Add<PermanentHole>();
    Object& studs = root.AddChild("Studs");
    permanent.permanentHoleObject = &studs;
    permanent.permanentSprite = &Sprite(studs, "art/board/permanent-ring.svg", StudsOrder);
    return root;
}

}  // namespace cellviews

std::shared_ptr<Cell> MakeCellCatalogue() {
    auto catalogue = std::make_shared<Cell>();
    CellData path;
    path.cellType = CellType::Path;
    path.pathCellData.path = cellviews::PathView;
    CellData block;
    block.cellType = CellType::Block;
    block.blockCellData.block = cellviews::BlockView;
    CellData hole;
    hole.cellType = CellType::Hole;
    hole.holeCellData.hole = cellviews::HoleView;
    hole.holeCellData.frozenHole = cellviews::FrozenHoleView;
    hole.holeCellData.multiHole = cellviews::MultiHoleView;
    hole.holeCellData.permanentHole = cellviews::PermanentHoleView;
    catalogue->cellsData = {path, block, hole};
    catalogue->blockData.blockState = BlockTilingTable();
    return catalogue;
}

MapManager& BoardView(Object* parent) {
    Object& board = parent ? parent->AddChild("Board") : SceneManager::Instance().Active()->CreateObject("Board");
    MapManager& map = board.Add<MapManager>();
    Object& frame = board.AddChild("Line");
    SpriteRenderer& line = Sprite(frame, "art/ui/board-frame.svg", FrameOrder);
    line.style.mode = DrawMode::Sliced;
    // The frame's wood is 31 of its 300 units wide; it must span the margin around the cells.
    line.style.unitScale = MapManager::frameMargin / 31.0f;
    map.line = &line;
    map.root = &board.AddChild("Cells");
    map.cell = MakeCellCatalogue();
    return map;
}

}  // namespace vorn
