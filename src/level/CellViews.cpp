/*
 * Builds the board's objects in code. A cell template creates one object under the given parent,
 * adds the component that runs it, hangs pictures, counts and particle systems below it and stores
 * their addresses in the component's fields. The helpers at the top set the shared drawing
 * defaults, and the Order values decide which picture covers which across templates.
 * MakeCellCatalogue groups the templates by cell type and adds the block tiling table; BoardView
 * hands that catalogue to a new MapManager. No level values are read here, so labels start without
 * a count and sprites with stock sizes and colours.
 */
#include "level/CellViews.h"

#include "engine/scene/SceneManager.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "level/Block.h"
#include "level/BlockTiling.h"
#include "level/BoardSegment.h"
#include "level/BucketPath.h"
#include "level/ColoredPath.h"
#include "level/ColoredStoneBlock.h"
#include "level/Crate.h"
#include "level/FrozenHole.h"
#include "level/Hole.h"
#include "level/MapManager.h"
#include "level/MovableBoxBlock.h"
#include "level/MultiHole.h"
#include "level/Path.h"
#include "level/PermanentHole.h"
#include "level/RopePath.h"
#include "level/SlidingGatePath.h"
#include "level/StoneWallBlock.h"

namespace vorn {

namespace {

// Sprites and labels made here go to the first layer, particle systems to the second; the Order
// values rank pictures within the first.
constexpr const char* boardLayer = "Board";
constexpr const char* effectsLayer = "Effects";

// Sorting orders within the board layer, back to front. A Vorn lies at 1 to BoardSegment::topOrder (a stacked Vorn
// over the layers under it): over the floor and a coloured path, under a hole's rim; the travelling sponge and
// crates lie over it.
constexpr int overVorn = BoardSegment::topOrder - 3;
// With overVorn at topOrder - 3, RimOrder comes to topOrder + 1, the first order above the highest
// Vorn. Templates add small offsets to these values, so moving one moves a whole range: a crate
// runs from CrateOrder for its shadow to CrateOrder + 5 for its digits.
enum Order {
    FrameOrder = -10,
    TileOrder = -2,
    ColoredPathOrder = -1,
    BlockOrder = 2,
    StudsOrder = 3,
    CountOrder = 4,
    RimOrder = overVorn + 4,
    BodyOrder = overVorn + 5,
    GateBarOrder = overVorn + 5,
    InsideOrder = overVorn + 6,
    RopeBaseOrder = overVorn + 6,
    BadgeOrder = overVorn + 7,
    IceOrder = overVorn + 9,
    SpongeOrder = overVorn + 10,
    CrateOrder = overVorn + 11,
    BoxOrder = overVorn + 12
};

// A gate's bar piece with its overlap of 0.04 cells on either side (its picture's overhang).
constexpr Vector2 gateBarSize{1.08f, 1};

// The renderer goes on the given object itself, so a part that must move, scale or hide on its own
// needs its own child object. The reference is returned for callers that keep a handle or restyle
// the sprite.
SpriteRenderer& Sprite(Object& object, const char* picture, int order, Vector2 size = {1, 1}) {
    SpriteRenderer& sprite = object.Add<SpriteRenderer>();
    sprite.sprite = picture;
    sprite.size = size;
    sprite.sortingLayer = boardLayer;
    sprite.sortingOrder = order;
    return sprite;
}

// Draws a sprite sliced or tiled, `unitScale` local units to a unit of its picture (for the borders and the tile).
SpriteRenderer& Drawn(SpriteRenderer& sprite, DrawMode mode, float unitScale) {
    // At 0.01 a picture of 100 units covers one local unit. Parts drawn at half scale use 0.02,
    // which gives 0.02 * 0.5 = 0.01 in the cell, so their borders look as thick as those of an
    // unscaled part at 0.01.
    sprite.style.mode = mode;
    sprite.style.unitScale = unitScale;
    return sprite;
}

// The shadow under a lifted piece (a crate, a box): `size` cells wide, dropped `drop` below its centre.
Object& Shadow(Object& look, const char* picture, int order, float drop, float size) {
    Object& mask = look.AddChild("Mask");
    // As a child of the look the shadow moves and scales with it. For the crate, 1.02 wide and
    // dropped 0.04, the lower edge lies at -0.04 - 0.51 = -0.55, so 0.05 shows below the cell's
    // edge at -0.5.
    mask.SetLocalPosition({0, -drop, 0});
    Sprite(mask, picture, order, {size, size});
    return mask;
}

// A sliced sprite on an object drawn at half scale: sizes count half cells, so it is two wide to fill its cell.
SpriteRenderer& HalfScaleSliced(Object& object, const char* picture, int order, float unitScale = 0.02f) {
    return Drawn(Sprite(object, picture, order, {2, 2}), DrawMode::Sliced, unitScale);
}

ParticleSystem& Particles(Object& parent, const char* name, std::vector<std::string> sprites) {
    // The system gets a child object of its own because PlayUnderRoot reparents the object that
    // holds it; on the cell's object the whole cell would move along.
    ParticleSystem& particles = parent.AddChild(name).Add<ParticleSystem>();
    particles.sprites = std::move(sprites);
    particles.sortingLayer = effectsLayer;
    // Defaults for a short burst. The burst count is not set here, so each template sets it, and
    // overrides speed, radius or gravity where its effect differs.
    particles.duration = 0.3f;
    particles.lifetime = {0.35f, 0.6f};
    particles.speed = {1.2f, 2.6f};
    particles.size = {0.12f, 0.24f};
    particles.radius = 0.2f;
    particles.fadeStart = 0.4f;
    return particles;
}

// A count over a cell: white digits with an ink outline, on a cream plate when `plate` is set.
Label& CountText(Object& parent, int order, float size, bool plate) {
    // `size` is the plate's width when there is a plate, otherwise the font size. The crate's 0.5
    // thus gives digits of 0.5 * 0.72 = 0.36, while the stone wall's 0.46 is used as it is.
    if (plate) Sprite(parent.AddChild("Plate"), "art/board/count-disc.svg", order, {size, size});
    Object& count = MakeRect(parent, "Count", {0.8f, 0.6f});
    Label& text = count.Add<Label>();
    text.fontSize = plate ? size * 0.72f : size;
    // On a plate the digits are ink without an outline; without one they are white and need the
    // outline to stand out from the picture behind.
    text.color = plate ? colors::Ink : colors::White;
    text.outlineColor = colors::Ink;
    text.outlineWidth = plate ? 0 : 0.07f;
    text.sortingLayer = boardLayer;
    // One above `order`, the plate's place, and the same without a plate: CountOrder 4 puts the
    // digits at 5.
    text.sortingOrder = order + 1;
    // The label must not catch pointer hits meant for what lies under it.
    text.raycastTarget = false;
    return text;
}

}  // namespace

namespace cellviews {

Object& PathView(Object& parent) {
    Object& cell = parent.AddChild("Path");
    Path& path = cell.Add<Path>();
    Object& tile = cell.AddChild("Tile");
    // Path gets both the tile's object, to move or hide it, and its renderer, to change the
    // picture.
    path.path = &tile;
    path.pathSprite = &Sprite(tile, Path::tileSprite, TileOrder);
    return cell;
}

Object& BlockView(Object& parent) {
    Object& cell = parent.AddChild("Block");
    Block& block = cell.Add<Block>();
    // The hammer mark and the chips are siblings of Look, not children, so hiding or scaling Look
    // leaves them as they are.
    Object& look = cell.AddChild("Look");
    block.block = &look;
    Object& picture = look.AddChild("Sprite");
    // Stands until another picture is set; the catalogue's tiling table lists the pictures by busy
    // sides.
    block.blockSprite = &Sprite(picture, "art/board/block-000.svg", BlockOrder);
    // Joined blocks run on into each other across the cell edges.
    block.blockSprite->style.snapEdges = true;
    Object& hammer = cell.AddChild("Hammer");
    // IceOrder lifts the mark above blocks and Vorns but keeps it below crates. It starts hidden,
    // and Block holds the handle to show it.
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
    // Rim, body and inside share this parent, so scaling it takes the whole hole away in one step,
    // while the tile and the particle systems keep their size.
    Object& entire = cell.AddChild("Entire");
    hole.holeEntire = &entire;
    hole.holeExitSprite = &Sprite(entire.AddChild("Rim"), "art/board/hole-rim.svg", RimOrder);
    hole.holeSprite = &Sprite(entire.AddChild("Body"), "art/board/hole-body.svg", BodyOrder);
    Object& inside = entire.AddChild("Black");
    // Same picture as the first animation frame, so the hole looks right before the animator has
    // advanced.
    Sprite(inside, "art/board/hole-inside-0.svg", InsideOrder);
    hole.holeBlack = &inside;
    Animator& swirl = inside.Add<Animator>();
    swirl.AddState("Idle", {{"art/board/hole-inside-0.svg", "art/board/hole-inside-1.svg",
                             "art/board/hole-inside-2.svg", "art/board/hole-inside-3.svg"},
                            5,
                            true});
    // Comes after AddState, because the state is named here and has to exist by then.
    swirl.Play("Idle");
    hole.animator = &swirl;
    ParticleSystem& sparks = Particles(cell, "HoleParticle", {"art/board/spark.svg"});
    sparks.burst = 12;
    hole.holeParticle = &sparks;
    // The same system is held twice, as the single handle and as the first item of the list;
    // playing both would start it twice.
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
    // Holds the ice picture and the count, so both vanish together, while the two bursts hang on
    // the root and can still be seen.
    Object& ice = root.AddChild("Ice");
    frozen.frozenObject = &ice;
    frozen.frozenSprite = &Sprite(ice.AddChild("Sprite"), "art/board/frozen-ice.svg", IceOrder, {0.96f, 0.96f});
    // These settings equal CountText without a plate at size 0.5, so a change to the style of the
    // counts has to be made in both places.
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
    // Moves the badge to the cell's upper right corner. With a width of 0.36 it spans 0.33 - 0.18
    // = 0.15 to 0.51, just past the cell's edge at 0.5.
    root.SetLocalPosition({0.33f, 0.33f, 0});
    multi.multiHoleLineSprite =
        &Sprite(root.AddChild("Line"), "art/board/multi-badge-line.svg", BadgeOrder, {0.36f, 0.36f});
    multi.multiHoleSprite =
        &Sprite(root.AddChild("Fill"), "art/board/multi-badge-fill.svg", BadgeOrder + 1, {0.36f, 0.36f});
    // MultiHole gets handles for the line and the fill only, so recolouring through its fields
    // leaves the shine alone.
    Sprite(root.AddChild("Shine"), "art/board/multi-badge-shine.svg", BadgeOrder + 1, {0.36f, 0.36f});
    return root;
}

Object& PermanentHoleView(Object& parent) {
    Object& root = parent.AddChild("PermanentHole");
    PermanentHole& permanent = root.Add<PermanentHole>();
    // The ring has its own object so that it can be hidden or scaled apart from the component's
    // root. StudsOrder ranks it behind the hole's rim.
    Object& studs = root.AddChild("Studs");
    permanent.permanentHoleObject = &studs;
    permanent.permanentSprite = &Sprite(studs, "art/board/permanent-ring.svg", StudsOrder);
    return root;
}

Object& StoneWallView(Object& parent) {
    Object& root = parent.AddChild("StoneWall");
    StoneWallBlock& wall = root.Add<StoneWallBlock>();
    // Wall, crack and count hang here and go together when the stone breaks; the particle systems
    // stay outside. Their orders are 2 for the wall, 3 for the crack and 5 for the digits.
    Object& stone = root.AddChild("Stone");
    wall.stoneObject = &stone;
    wall.stoneSprite = &Sprite(stone.AddChild("Sprite"), "art/board/stone-wall.svg", BlockOrder);
    Object& crack = stone.AddChild("Crack");
    Sprite(crack, "art/board/stone-crack.svg", BlockOrder + 1);
    // The handle is the object, not the renderer, because the crack is switched on and off as a
    // whole.
    crack.SetActive(false);
    wall.stoneCrack = &crack;
    wall.stoneText = &CountText(stone, CountOrder, 0.46f, false);
    ParticleSystem& hit = Particles(root, "HitParticle", {"art/board/stone-chip.svg"});
    hit.burst = 6;
    hit.gravity = 6;
    wall.stoneHitParticle = &hit;
    // The final burst throws 16 chips from a radius of 0.35, against 6 from the default 0.2 for a
    // single hit.
    ParticleSystem& burst = Particles(root, "DestructParticle", {"art/board/stone-chip.svg"});
    burst.burst = 16;
    burst.gravity = 9;
    burst.speed = {2.5f, 4.5f};
    burst.radius = 0.35f;
    wall.stoneDestructParticle = &burst;
    return root;
}

Object& ColoredStoneView(Object& parent) {
    Object& root = parent.AddChild("ColoredStone");
    ColoredStoneBlock& stone = root.Add<ColoredStoneBlock>();
    Object& look = root.AddChild("Stone");
    stone.stoneObject = &look;
    // Rim and gem are separate sprites so that each can carry its own tint of the stone's colour.
    // The gem lies one order above the rim, and the digits at 5 above both.
    stone.stoneExitSprite = &Sprite(look.AddChild("Rim"), "art/board/colored-stone-rim.svg", BlockOrder);
    stone.stoneSprite = &Sprite(look.AddChild("Gem"), "art/board/colored-stone.svg", BlockOrder + 1);
    stone.coloredText = &CountText(look, CountOrder, 0.44f, false);
    ParticleSystem& burst = Particles(root, "DestructParticle", {"art/board/stone-chip.svg"});
    burst.burst = 16;
    burst.gravity = 9;
    burst.speed = {2.5f, 4.5f};
    burst.radius = 0.35f;
    stone.stoneDestructParticle = &burst;
    return root;
}

Object& ColoredPathView(Object& parent) {
    Object& root = parent.AddChild("ColoredPath");
    ColoredPath& path = root.Add<ColoredPath>();
    // Both pictures hang below the root because ColoredPath scales its own object: at 0.9 they
    // shrink together by 0.05 on each side. The floor tile belongs to PathView, keeps its size and
    // shows in the gap.
    path.path = &Sprite(root.AddChild("Overlay"), "art/board/colored-path.svg", ColoredPathOrder);
    path.pathRim = &Sprite(root.AddChild("Rim"), "art/board/colored-path-rim.svg", ColoredPathOrder);
    return root;
}

Object& RopePathView(Object& parent) {
    Object& root = parent.AddChild("Rope");
    RopePath& rope = root.Add<RopePath>();
    // Must be the same base as the orders given to the rope and the hook below, so that RopePath's
    // offsets count from one number.
    rope.orderBase = RopeBaseOrder;
    Object& all = root.AddChild("RopeObject");
    rope.ropeObject = &all;
    // One tile of the twist per cell of the run.
    rope.rope =
        &Drawn(Sprite(all.AddChild("Rope"), "art/board/rope.svg", RopeBaseOrder + RopePath::ropeOrder, {1, 0.9f}),
               DrawMode::Tiled, 0.01f);
    rope.hook = &Sprite(all.AddChild("Hook"), "art/board/rope-hook.svg", RopeBaseOrder + RopePath::hookFrontOrder,
                        {0.56f, 0.56f});
    ParticleSystem& fibres = Particles(root, "RopeParticle", {"art/board/rope-fibre.svg"});
    fibres.burst = 8;
    fibres.gravity = 7;
    fibres.radius = 0.3f;
    rope.ropeParticle = &fibres;
    return root;
}

Object& BucketPathView(Object& parent) {
    Object& root = parent.AddChild("Bucket");
    BucketPath& bucket = root.Add<BucketPath>();
    // The pail and the travelling sponge are siblings: the pail can shrink away while the sponge
    // is still on its way.
    Object& all = root.AddChild("BucketObject");
    bucket.bucketObject = &all;
    Object& pail = all.AddChild("Pail");
    Sprite(pail, "art/board/bucket.svg", BodyOrder, {0.9f, 0.9f});
    bucket.bucket = &pail;
    // A child of the pail, so the resting sponge shrinks with it; the offset and the tilt of 18
    // degrees are relative to the pail.
    Object& resting = pail.AddChild("RestingSponge");
    resting.SetLocalPosition({0.14f, 0.3f, 0});
    resting.localRotation = EulerDegrees(0, 0, -18);
    Sprite(resting, "art/board/sponge.svg", BodyOrder + 1, {0.46f, 0.46f});
    bucket.bucketSponge = &resting;
    Object& travelling = all.AddChild("Sponge");
    // SpongeOrder is above the whole range of Vorn orders, so the sponge stays visible while it
    // passes over one.
    Sprite(travelling, "art/board/sponge.svg", SpongeOrder, {0.6f, 0.6f});
    bucket.sponge = &travelling;
    ParticleSystem& suds = Particles(all, "BubbleParticle", {"art/board/bubble.svg"});
    // Unlike the other effects this one loops, so once played it goes on until it is stopped.
    suds.loop = true;
    suds.rate = 30;
    suds.burst = 4;
    suds.duration = 0.4f;
    suds.speed = {0.4f, 1.2f};
    suds.size = {0.14f, 0.3f};
    suds.radius = 0.3f;
    bucket.bubbleParticle = &suds;
    return root;
}

Object& SlidingGatePathView(Object& parent) {
    Object& root = parent.AddChild("SlidingGate");
    SlidingGatePath& gate = root.Add<SlidingGatePath>();
    // Bar, end piece, housing and count hang here, so one object hides the whole gate; the opening
    // sparks stay outside it.
    Object& all = root.AddChild("SlidingGateObject");
    gate.slidingGateObject = &all;
    // The bar's pieces reach a little into the cells beside them, so that a run of them, turned any way and each
    // rounded to whole pixels on its own, shows no seam at the cell edges.
    gate.slidingSprite = &Sprite(all.AddChild("Bar"), "art/board/gate-bar.svg", GateBarOrder, gateBarSize);
    // Shares the bar's order and size, so either piece fits the same place in a run.
    gate.slidingEndSprite = &Sprite(all.AddChild("BarEnd"), "art/board/gate-bar-end.svg", GateBarOrder, gateBarSize);
    // Over the bar, so that a piece slides in under the housing.
    gate.gateSprite = &Sprite(all.AddChild("Gate"), "art/board/gate-post.svg", GateBarOrder + 2);
    // The count has an object of its own so that plate and digits can be hidden together while the
    // housing stays.
    Object& count = all.AddChild("GateCount");
    gate.gateCount = &count;
    // Plate at GateBarOrder + 3, above the housing at + 2, and digits at + 4.
    gate.gateText = &CountText(count, GateBarOrder + 3, 0.44f, true);
    ParticleSystem& sparks = Particles(root, "OpenParticle", {"art/board/spark.svg"});
    sparks.burst = 12;
    sparks.colors = {Color(1, 0.85f, 0.4f, 1)};
    gate.openParticle = &sparks;
    return root;
}

Object& CrateView(Object& parent) {
    Object& root = parent.AddChild("Crate");
    Crate& crate = root.Add<Crate>();
    Object& look = root.AddChild("Look");
    crate.crate = &look;
    crate.maskCrate = &Shadow(look, "art/board/crate-shadow.svg", CrateOrder, 0.04f, 1.02f);
    // The back and the frame are drawn at half scale: their sizes count half cells.
    Object& back = look.AddChild("Back");
    // Half scale and a size of {2, 2} cancel out to one cell. Code that resizes the back or the
    // frame must count two units per cell, but one per cell for the unscaled pattern.
    back.localScale = {0.5f, 0.5f, 1};
    crate.crateSprite = &HalfScaleSliced(back, "art/board/crate-back.svg", CrateOrder + 1);
    crate.cratePattern =
        &Drawn(Sprite(look.AddChild("Pattern"), "art/board/crate-planks.svg", CrateOrder + 2), DrawMode::Tiled, 0.01f);
    Object& frame = look.AddChild("Frame");
    frame.localScale = {0.5f, 0.5f, 1};
    crate.crateFrame = &HalfScaleSliced(frame, "art/board/crate-frame.svg", CrateOrder + 3);
    crate.crateText = &CountText(look, CrateOrder + 4, 0.5f, true);
    // On the root rather than the look, so the chips can still fly when the look is hidden.
    ParticleSystem& chips = Particles(root, "CrateParticle", {"art/board/wood-chip.svg"});
    chips.burst = 14;
    chips.gravity = 9;
    chips.speed = {2.5f, 4.5f};
    chips.radius = 0.35f;
    crate.crateParticle = &chips;
    return root;
}

Object& MovableBoxView(Object& parent) {
    Object& root = parent.AddChild("MovableBox");
    MovableBoxBlock& box = root.Add<MovableBoxBlock>();
    Object& look = root.AddChild("Look");
    box.movableBox = &look;
    // Hangs on the look, not on the body, so the shadow keeps its size when the body shrinks.
    box.maskBox = &Shadow(look, "art/board/box-shadow.svg", BoxOrder, 0.06f, 1.04f);
    // The body is drawn at half scale (its sizes count half cells) and shrinks a little while held.
    Object& body = look.AddChild("Box");
    // Read from the component instead of being written here, so the starting scale agrees with the
    // one MovableBoxBlock treats as its default.
    body.localScale = box.defaultScale;
    box.box = &body;
    box.movableSprite = &HalfScaleSliced(body.AddChild("Back"), "art/board/box-back.svg", BoxOrder + 1);
    Object& pattern = body.AddChild("Pattern");
    // Undoes the body's half scale, 0.5 * 2 = 1, so the pattern's size counts whole cells and its
    // tiles keep their normal width.
    pattern.localScale = {2, 2, 1};
    box.movablePattern = &Drawn(Sprite(pattern, "art/board/box-planks.svg", BoxOrder + 2), DrawMode::Tiled, 0.01f);
    box.movableFrame = &HalfScaleSliced(body.AddChild("Frame"), "art/board/box-frame.svg", BoxOrder + 3);
    // At 0.01 under the half scale the arrow's borders come out half as thick as those of the
    // frame, which uses 0.02.
    box.singleArrow = &HalfScaleSliced(body.AddChild("SingleArrow"), "art/board/box-arrow.svg", BoxOrder + 4, 0.01f);
    // Plain sprite in half cells: 1.7 * 0.5 = 0.85 of a cell. It has the same order as the single
    // arrow, so the two are meant as alternatives.
    box.directionalArrow =
        &Sprite(body.AddChild("DirectionalArrow"), "art/board/box-arrows-all.svg", BoxOrder + 4, {1.7f, 1.7f});
    return root;
}

}  // namespace cellviews

std::shared_ptr<Cell> MakeCellCatalogue() {
    auto catalogue = std::make_shared<Cell>();
    // Only the template group that matches cellType is filled. The other groups stay empty
    // functions, so look at the type before using one.
    CellData path;
    path.cellType = CellType::Path;
    path.pathCellData.path = cellviews::PathView;
    path.pathCellData.coloredPath = cellviews::ColoredPathView;
    path.pathCellData.ropePath = cellviews::RopePathView;
    path.pathCellData.slidingGatePath = cellviews::SlidingGatePathView;
    path.pathCellData.bucketPath = cellviews::BucketPathView;
    CellData block;
    block.cellType = CellType::Block;
    block.blockCellData.block = cellviews::BlockView;
    block.blockCellData.stonWallBlock = cellviews::StoneWallView;
    block.blockCellData.coloredStoneBlock = cellviews::ColoredStoneView;
    block.blockCellData.movableBoxBlock = cellviews::MovableBoxView;
    CellData hole;
    hole.cellType = CellType::Hole;
    hole.holeCellData.hole = cellviews::HoleView;
    hole.holeCellData.frozenHole = cellviews::FrozenHoleView;
    hole.holeCellData.multiHole = cellviews::MultiHoleView;
    hole.holeCellData.permanentHole = cellviews::PermanentHoleView;
    // Cell::Find returns the first entry of a type, so a second entry for the same type would
    // never be found.
    catalogue->cellsData = {path, block, hole};
    catalogue->blockData.blockState = BlockTilingTable();
    catalogue->crateData.crate = cellviews::CrateView;
    return catalogue;
}

MapManager& BoardView(Object* parent) {
    // With no parent the active scene owns the board, so a scene must be active by then.
    Object& board = parent ? parent->AddChild("Board") : SceneManager::Instance().Active()->CreateObject("Board");
    MapManager& map = board.Add<MapManager>();
    Object& frame = board.AddChild("Line");
    // The frame's wood is 31 of its 300 units wide; it must span the margin around the cells.
    map.line =
        &Drawn(Sprite(frame, "art/ui/board-frame.svg", FrameOrder), DrawMode::Sliced, MapManager::frameMargin / 31.0f);
    // Cells are kept apart from the frame; PlayUnderRoot also moves its bursts here.
    map.root = &board.AddChild("Cells");
    // Each board gets a catalogue of its own, so changing one does not affect another.
    map.cell = MakeCellCatalogue();
    return map;
}

}  // namespace vorn
