// The table of everything the player can carry, and the ammunition he counts. Each row names the
// maker of the model, the sound of taking it, what it sounds like landing and what it weighs.

#include "art/items/items.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <thread>

#include <glm/gtc/matrix_transform.hpp>

#include "art/items/handling.h"
#include "art/items/kinds.h"
#include "art/items/noises.h"
#include "art/items/picture.h"

namespace nl::art {

using namespace items;

namespace {

struct Row {
    // The name the item is looked up by; it also starts the names of its kept meshes, so it must
    // be unique across both tables.
    const char* stem;
    // Fills a Build with the model, its separate parts, its grip and the view for its picture.
    Maker make;
    /// The take case's sound; null where taking it is silent.
    const char* take;
    Landing land;
    float mass;  // a plank 3, a key 0.1: enough for the drop's push to send it a step or two
};

// In the inventory's order.
const std::vector<Row>& kinds() {
    // A row's position is also its square on the icon sheet and its place in allItemArt(), so
    // inserting a row shifts those after it.
    static const std::vector<Row> rows = {
        {"Crowbar", crowbar, "PickUpCrowbar", Landing::HeavyMetal, 2},
        {"RedKey", [](Build& b) { colouredKey(b, Finish::RedPaint); }, "pickUpKey", Landing::Keys, 0.1f},
        {"BlueKey", [](Build& b) { colouredKey(b, Finish::BluePaint); }, "pickUpKey", Landing::Keys, 0.1f},
        {"GreenKey", [](Build& b) { colouredKey(b, Finish::GreenPaint); }, "pickUpKey", Landing::Keys, 0.1f},
        {"BurKey", cageKey, "pickUpKey", Landing::Keys, 0.2f},
        {"Hammer", hammer, "pickUpObjects", Landing::HeavyMetal, 1.2f},
        {"IronDisc", ironDisc, "PickUpObjects", Landing::HeavyMetal, 4},
        {"IronCog", ironCog, "PickUpObjects", Landing::HeavyMetal, 3.5f},
        {"Revolver", revolver, "PickUpRevolver", Landing::LightMetal, 1.2f},
        {"PlasmaGun", plasmaGun, "PickUpPlasmaGun", Landing::HeavyMetal, 2.5f},
        {"Dynamite", dynamite, "pickUpObjects", Landing::Paper, 0.6f},
        {"Part1Revolver", revolverBarrel, "PickUpObjects", Landing::LightMetal, 0.4f},
        {"Part2Revolver", revolverDrum, "PickUpObjects", Landing::LightMetal, 0.4f},
        {"Part3Revolver", revolverGrip, "PickUpObjects", Landing::LightMetal, 0.5f},
        {"GoldCoin", goldCoin, "PickUpCoin", Landing::Coin, 0.1f},
        {"HandWheel", handWheel, "PickUpObjects", Landing::HeavyMetal, 2.5f},
        {"Diamond", diamond, "PickUpObjects", Landing::Glass, 0.1f},
        {"Plank", plank, "PickUpObjects", Landing::Wood, 3},
        {"DoorSwitch", doorSwitch, "PickUpObjects", Landing::LightMetal, 0.8f},
        {"DirtyFabic", dirtyCloth, "PickUpObjects", Landing::Cloth, 0.2f},
        {"CleanBandage", cleanBandage, "PickUpObjects", Landing::Cloth, 0.2f},
        {"WyvessaMask", mask, "PickUpObjects", Landing::Porcelain, 0.4f},
        {"ValveDoor", valveHandle, "PickUpObjects", Landing::HeavyMetal, 1.5f},
        {"Painting", painting, "PickUpObjects", Landing::Wood, 2},
        {"GasCylinder", gasCylinder, "PickUpObjects", Landing::HeavyMetal, 2.5f},
        {"PumpHandle", pumpHandle, "PickUpObjects", Landing::HeavyMetal, 2},
        {"YellowKey", [](Build& b) { colouredKey(b, Finish::YellowPaint); }, "pickUpKey", Landing::Keys,
         0.1f},
        {"RatPoison", ratPoison, "pickUpObjects", Landing::LightMetal, 0.5f},
        {"Bottle", disinfectant, "PickUpObjects", Landing::Glass, 0.6f},
        {"ScrewDriver", screwDriver, "PickUpObjects", Landing::LightMetal, 0.3f},
        {"Shotgun2", doubleShotgun, "ReloadShotgun", Landing::HeavyMetal, 3.5f},
        {"GrandpaVase", vase, "pickUpObjects", Landing::Porcelain, 1.5f},
        {"OldShotgun", oldShotgun, "S_PickUpLoaded", Landing::HeavyMetal, 3.5f},
        {"StunGun", stunGun, "pickUpObjects", Landing::LightMetal, 1},
        {"Crossbow", crossbow, "PickCrossbow", Landing::Wood, 3},
        {"Slingshot", slingshot, nullptr, Landing::Wood, 0.4f},
        {"Spray", pepperSpray, "PickUpObjects", Landing::LightMetal, 0.4f},
    };
    return rows;
}

const std::vector<Row>& ammunition() {
    // These take the squares after the carried kinds, which is how build() knows to make no held
    // model for them.
    static const std::vector<Row> rows = {
        {"RevolverAmmo", cartridgeBox, "PickUpRevolver", Landing::Paper, 0.3f},
        {"ShotgunAmmo", shotgunShell, "Shotgun2Reload", Landing::LightMetal, 0.1f},
        {"Dart", dart, "LoadCrossbow", Landing::LightMetal, 0.1f},
        {"StunGunArrow", stunArrow, nullptr, Landing::LightMetal, 0.1f},
        {"Stone", stone, "PickUpSoundMorva3", Landing::Stone, 0.3f},
    };
    return rows;
}

// The fist low on the right of the view, a unit being three quarters of a metre.
constexpr vec3 kFist{0.27f, -0.21f, 0.5f};

// Adds the fist, wrist and sleeve around kFist. The palm and fingers are laid out about the origin
// and moved there by place; the arm is given directly in the view's coordinates, so place has to
// be reset before it.
void addHand(Model& m) {
    m.place = glm::translate(mat4(1), kFist) * glm::mat4_cast(turn(0, -10, 8));
    // The back of the hand, rounded; the fingers curled round the grip in front of it, a knuckle
    // at each end; the thumb laid over the top.
    const vec3 palm(0.042f, 0.05f, 0.05f);
    m.sheet(
        Finish::Skin, 14, 10,
        [&](vec2 uv, vec3& normal) {
            // uv.x goes once round and uv.y from pole to pole, giving a unit sphere that palm
            // stretches to an ellipsoid.
            const float a = uv.x * 6.2832f, b = (uv.y - 0.5f) * 3.1416f;
            const vec3 d(std::cos(a) * std::cos(b), std::sin(b), std::sin(a) * std::cos(b));
            // Dividing by the radii, where the position multiplies by them, gives the ellipsoid's
            // true outward direction; d itself would lean wrong on the flatter sides.
            normal = d / palm;
            return d * palm + vec3(0.012f, 0, 0.01f);
        },
        false);
    for (int i = 0; i < 4; ++i) {
        // Four fingers 0.022 apart, at 0.033, 0.011, -0.011 and -0.033, so they are centred on the
        // fist.
        const float y = 0.033f - 0.022f * static_cast<float>(i);
        m.bentRod(Finish::Skin, {{0.03f, y, -0.0f}, {-0.028f, y, -0.03f}, {-0.045f, y - 0.004f, 0.005f}},
                  0.012f, 8);
    }
    m.bentRod(Finish::Skin, {{0.02f, 0.04f, -0.03f}, {-0.02f, 0.052f, -0.04f}, {-0.045f, 0.05f, -0.01f}},
              0.013f, 8);
    m.place = mat4(1);
    m.rod(Finish::Skin, kFist + vec3(0.02f, -0.03f, -0.02f), kFist + vec3(0.07f, -0.1f, -0.12f), 0.034f, 12);
    // The sleeve starts a little before the wrist ends, so the two overlap, and the cuff below
    // repeats its start and direction; move them together.
    m.rod(Finish::Sleeve, kFist + vec3(0.06f, -0.09f, -0.11f), kFist + vec3(0.28f, -0.45f, -0.5f), 0.06f, 12);
    m.ring(Finish::Sleeve, kFist + vec3(0.06f, -0.09f, -0.11f), glm::normalize(vec3(0.22f, -0.36f, -0.39f)),
           0.06f, 0.008f, 16, 6);  // the cuff
}

// A copy of the model's parts moved by `m`, as a mesh kept under `name` with one material a finish.
struct Made {
    Mesh* mesh = nullptr;
    std::vector<Material*> materials;
};
using Placed = std::pair<const Model*, mat4>;
// Gathers the parts of all the models by finish, so that a finish shared by two of them becomes
// one submesh. The geometry is worked out on each call, but keptMesh() ignores it when the name is
// already there, so a name must stand for the same models every time.
Made make(const std::string& name, const std::vector<Placed>& models) {
    // moved[i] holds the geometry of order[i]. Finishes are added in the order they are first met,
    // and submeshes and materials both follow that order, so material i belongs to submesh i.
    std::deque<Geometry> moved;
    std::vector<Finish> order;
    auto slot = [&](Finish f) -> Geometry& {
        for (std::size_t i = 0; i < order.size(); ++i)
            if (order[i] == f) return moved[i];
        order.push_back(f);
        return moved.emplace_back();
    };
    for (const auto& [model, m] : models)
        for (const auto& [f, g] : model->parts()) slot(f).append(g, m);
    Made out;
    std::vector<const Geometry*> gs;
    for (const Geometry& g : moved) gs.push_back(&g);
    out.mesh = &keptMesh(name, [&](Mesh& mesh) { toMesh(mesh, gs); });
    for (Finish f : order) out.materials.push_back(&finish(f));
    return out;
}

std::vector<Ref<Material>> refs(const std::vector<Material*>& ms) {
    return {ms.begin(), ms.end()};
}

// Pixels along a picture's side, and pictures in a row of the sheet.
constexpr int kIcon = 128, kColumns = 8;

struct Everything {
    std::vector<ItemArt> kinds, ammo;
    // Declared before the sprites, which point at it, so that it is destroyed after them.
    std::unique_ptr<Texture> icons;
    // Held by pointer so that ItemArt::icon stays good while this vector grows.
    std::vector<std::unique_ptr<Sprite>> sprites;
};

// A slot picture waiting to be drawn: they are drawn side by side once every model is made.
struct Picture {
    ivec2 corner;
    // Goes in step with materials: entry i of one is drawn with entry i of the other. The meshes
    // belong to the kept ones, so the pointers last until the painters run.
    std::vector<const Mesh*> meshes;
    std::vector<std::vector<Material*>> materials;
    quat view;
};

// Turns one row into its world meshes, its held meshes if it is a carried kind, a sprite and its
// sounds. The sprite is made at once, but its pixels are only queued in pictures for everything()
// to draw later. It adds to shared lists and to the kept meshes, so rows are built one after
// another.
ItemArt build(const Row& row, int cell, Texture& icons, std::vector<std::unique_ptr<Sprite>>& sprites,
              std::vector<Picture>& pictures) {
    Build b;
    row.make(b);
    ItemArt art;
    art.stem = row.stem;
    const std::string key = std::string("item/") + row.stem;

    // In the world: centred, and made for the scale it is drawn at.
    vec3 lo, hi;
    {
        // Measured on a copy, because b.whole is used again for the hand, where the world-only
        // pieces must not appear.
        Model both = b.whole;
        for (const auto& [f, g] : b.worldOnly.parts()) both[f].append(g, mat4(1));
        both.bounds(lo, hi);
    }
    const vec3 mid = (lo + hi) * 0.5f;
    // Read from the right: centred first, then shrunk by drawnAt, which art.scale hands on to
    // undo. A model 0.4 long drawn at 2 gives a mesh, and an art.size, of 0.2.
    const mat4 toWorld = glm::scale(mat4(1), 1.0f / b.drawnAt) * glm::translate(mat4(1), -mid);
    const Made world = make(key + "/world", {{&b.whole, toWorld}, {&b.worldOnly, toWorld}});
    art.worldMesh = world.mesh;
    art.worldMaterials = refs(world.materials);
    art.size = (hi - lo) / b.drawnAt;
    art.scale = b.drawnAt;
    art.mass = row.mass;
    std::vector<const Mesh*> pictured{world.mesh};
    std::vector<std::vector<Material*>> picturedMaterials{world.materials};
    for (const auto& [name, part] : b.worldParts) {
        // Separate parts share the body's matrix instead of being centred themselves, so they stay
        // in their place on it.
        const Made p = make(key + "/world/" + name, {{&part, toWorld}});
        art.worldParts.push_back({name, p.mesh, refs(p.materials)});
        pictured.push_back(p.mesh);
        picturedMaterials.push_back(p.materials);
    }

    // In the hand: the grip in the fist.
    const bool held = cell < static_cast<int>(kinds().size());
    if (held) {
        // Read from the right: the grip goes to the origin, the model is scaled and turned about
        // it, and then it moves to the fist. So the grip lands on kFist whatever the scale or
        // turn.
        const mat4 toHand = glm::translate(mat4(1), kFist) * glm::mat4_cast(b.held) *
                            glm::scale(mat4(1), vec3(b.heldScale)) * glm::translate(mat4(1), -b.grip);
        Model hand;
        addHand(hand);
        // The thing and the fist round it are one mesh, so the hand is drawn wherever the thing is.
        const Made inHand = make(key + "/held", {{&b.whole, toHand}, {&hand, mat4(1)}});
        art.heldMesh = inHand.mesh;
        art.heldMaterials = refs(inHand.materials);
        // The clips get the same kFist as the matrix above, since they turn the model about that
        // point; with another one the hand would swing away.
        for (Clip* c : handling(row.stem, kFist)) art.heldClips.push_back(c);
        for (const auto& [name, part] : b.heldParts) {
            const Made p = make(key + "/held/" + name, {{&part, toHand}});
            art.heldParts.push_back({name, p.mesh, refs(p.materials)});
        }
    }

    // Squares fill row by row: cell 10 is column 2, row 1, so its corner is (256, 128).
    const ivec2 corner((cell % kColumns) * kIcon, (cell / kColumns) * kIcon);
    pictures.push_back({corner, pictured, picturedMaterials, b.icon});
    const vec2 atlas(static_cast<float>(icons.width), static_cast<float>(icons.height));
    // The rectangle is in shares of the sheet, corner then size: on a sheet of 1024 by 768, cell
    // 10 gives 0.25, 0.167 and 0.125, 0.167.
    sprites.push_back(std::make_unique<Sprite>(std::string(row.stem) + "Sprite", &icons,
                                               vec4(vec2(corner) / atlas, vec2(kIcon) / atlas)));
    art.icon = sprites.back().get();

    if (row.take) art.pickUp = takeSound(row.take);
    art.land = landing(row.land);
    return art;
}

// Makes all the art on the first call and returns the same object afterwards. The models are built
// one by one, then the pictures are painted by several threads, and nothing is handed out until
// they have finished.
const Everything& everything() {
    static const std::unique_ptr<Everything> made = [] {
        auto e = std::make_unique<Everything>();
        const int cells = static_cast<int>(kinds().size() + ammunition().size());
        // Rounded up: 37 kinds and 5 sorts of ammunition make 42 cells, so (42 + 7) / 8 = 6 rows,
        // the last one partly empty.
        const int rows = (cells + kColumns - 1) / kColumns;
        e->icons = std::make_unique<Texture>("item_icons", kColumns * kIcon, rows * kIcon);
        e->icons->repeat = false;
        // Smaller levels would blend neighbouring squares into each other.
        e->icons->mipmaps = false;
        std::fill(e->icons->rgba.begin(), e->icons->rgba.end(), 0);
        int cell = 0;
        std::vector<Picture> pictures;
        for (const Row& r : kinds()) e->kinds.push_back(build(r, cell++, *e->icons, e->sprites, pictures));
        for (const Row& r : ammunition())
            e->ammo.push_back(build(r, cell++, *e->icons, e->sprites, pictures));
        // Each picture has its own square of the sheet and only reads the finished meshes.
        const std::size_t hands = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
        std::vector<std::thread> painters;
        // h is captured by value because the loop changes it while the painters run; the rest is
        // shared by reference.
        for (std::size_t h = 0; h < hands; ++h)
            painters.emplace_back([&, h] {
                // Painters step through the list in strides: with four, painter 1 takes pictures
                // 1, 5, 9 and so on. None is drawn twice, so no lock is needed over the list.
                for (std::size_t i = h; i < pictures.size(); i += hands) {
                    const Picture& p = pictures[i];
                    drawPicture(*e->icons, p.corner, kIcon, p.meshes, p.materials, p.view);
                }
            });
        // Must come before the return, as the painters still use pictures and the sheet.
        for (auto& p : painters) p.join();
        ++e->icons->version;
        return e;
    }();
    return *made;
}

}  // namespace

// Null if the item has no separate part of that name. The pointer leads into this ItemArt's own
// list.
const ItemPart* ItemArt::worldPart(std::string_view name) const {
    for (const ItemPart& p : worldParts)
        if (p.name == name) return &p;
    return nullptr;
}

const ItemPart* ItemArt::heldPart(std::string_view name) const {
    for (const ItemPart& p : heldParts)
        if (p.name == name) return &p;
    return nullptr;
}

const std::vector<ItemArt>& allItemArt() {
    return everything().kinds;
}

const std::vector<ItemArt>& allAmmoArt() {
    return everything().ammo;
}

// Looks through the carried kinds, then the ammunition, and gives null for an unknown name. The
// first call builds all the art, so it can take long; the pointer stays good afterwards, as the
// lists no longer change.
const ItemArt* findItemArt(std::string_view stem) {
    for (const auto* list : {&allItemArt(), &allAmmoArt()})
        for (const ItemArt& a : *list)
            if (a.stem == stem) return &a;
    return nullptr;
}

// For names that must exist: an unknown one ends the program. Use findItemArt() where a name may
// be missing.
const ItemArt& itemArt(std::string_view stem) {
    const ItemArt* a = findItemArt(stem);
    if (!a) {
        // A string_view needn't end in a zero, so its length is passed along with it.
        std::fprintf(stderr, "no carried thing is called \"%.*s\"\n", static_cast<int>(stem.size()),
                     stem.data());
        std::abort();
    }
    return *a;
}

Ref<Sound> itemSound(std::string_view name) {
    return takeSound(name);
}

const std::vector<std::string>& itemSoundNames() {
    return takeSoundNames();
}

}  // namespace nl::art
