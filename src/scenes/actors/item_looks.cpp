/*
 * Dresses bare objects as loose things, held models or the refill compressor, and hands out slot
 * pictures and hand sounds. A kind is first looked up in the shared item tables, whose stem finds
 * its art; loose kinds and loose ammunition then share one routine. Dressing adds components
 * without looking for earlier ones, so an object should be dressed once.
 */
#include "scenes/actors/item_looks.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "art/geometry.h"
#include "art/items/items.h"
#include "art/surfaces.h"
#include "platform/animation/animation.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"

namespace nl::scenes {

namespace {

// The hand's sounds by the names the art gives them, in the order of HandSound.
constexpr const char* kHandSoundNames[kHandSounds] = {"",
                                                      "PickUpCrowbar",
                                                      "pickUpObjects",
                                                      "PickUpObjects",
                                                      "pickUpKey",
                                                      "PickUpRevolver",
                                                      "PickUpPlasmaGun",
                                                      "PickUpCoin",
                                                      "ReloadShotgun",
                                                      "PickCrossbow",
                                                      "S_PickUpLoaded",
                                                      "S_PickUpEmpty",
                                                      "LoadCrossbow",
                                                      "PickUpSoundMorva3",
                                                      "Shotgun2Reload",
                                                      "S_ReloadAmmo"};

void addModel(Object& o, const Ref<Mesh>& mesh, const std::vector<Ref<Material>>& materials) {
    auto& r = o.add<MeshRenderer>();
    r.mesh = mesh;
    r.materials = materials;
}

// No pose is set on the child, so a part's mesh has to be modelled in its parent's own space.
void addPart(Object& parent, const art::ItemPart& part) {
    Object& o = parent.world().create(part.name, &parent);
    addModel(o, part.mesh, part.materials);
}

void dressLoose(Object& o, const art::ItemArt& art, const char* tag, ItemFlag flag) {
    addModel(o, art.worldMesh, art.worldMaterials);
    // A caller that wants another scale or tag sets it after dressing, as the yard door's board
    // does.
    o.transform().setLocalScale(art.scale);
    // A gun's load must be its first child, so the order of this list matters.
    for (const art::ItemPart& part : art.worldParts) addPart(o, part);
    o.add<BoxCollider>(art.size);
    auto& body = o.add<RigidBody>(art.mass);
    // Small quick things must not pass through a wall when they are thrown down.
    body.setContinuous(true);
    // A tag wins: when there is one, the flag is ignored and no Items marker is added.
    if (tag)
        o.setTag(tag);
    else
        o.add<Items>().set(flag);
}

}  // namespace

Sprite& itemIcon(ItemKind kind) {
    // The art's picture, under the kind's own name: a slot's picture is the item, and is known by it.
    static std::array<std::unique_ptr<Sprite>, kItemKinds> named;
    // Made on first request and then kept, so a kind gives the same Sprite each time.
    auto& s = named[index(kind)];
    if (!s) {
        const Sprite& drawn = *art::itemArt(itemInfo(kind).stem).icon;
        s = std::make_unique<Sprite>(itemInfo(kind).stem, drawn.texture, drawn.uv);
    }
    return *s;
}

Sprite& emptySlotSprite() {
    // Static because the sprite below keeps pointing at it.
    static Texture clear("Empty", 4, 4);
    static Sprite empty = [] {
        std::fill(clear.rgba.begin(), clear.rgba.end(), 0);
        return Sprite("Empty", &clear);
    }();
    return empty;
}

Ref<Sound> handSound(HandSound s) {
    // The enum's number is the index, so a new HandSound needs its name at the same place in the
    // table.
    return art::itemSound(kHandSoundNames[static_cast<std::size_t>(s)]);
}

void dressAsLoose(Object& o, ItemKind kind) {
    const ItemKindInfo& info = itemInfo(kind);
    dressLoose(o, art::itemArt(info.stem), info.tag, info.flag);
}

void dressAsLoose(Object& o, Ammo ammo) {
    const AmmoInfo& info = ammoInfo(ammo);
    dressLoose(o, art::itemArt(info.stem), info.tag, info.flag);
}

void dressAsHeld(Object& o, ItemKind kind) {
    const art::ItemArt& art = art::itemArt(itemInfo(kind).stem);
    addModel(o, art.heldMesh, art.heldMaterials);
    for (const art::ItemPart& part : art.heldParts) addPart(o, part);
    // A kind without clips gets no Animation at all.
    if (art.heldClips.empty()) return;
    auto& moves = o.add<Animation>();
    moves.playAutomatically = false;
    for (const Ref<Clip>& c : art.heldClips) moves.add(c);
}

void dressAsStation(Object& o, vec3 size) {
    // A squat iron compressor with a gauge; the wall behind it carries the hose.
    const std::string key = "refill-station";
    Mesh& mesh = art::keptMesh(key, [size](Mesh& m) {
        art::Geometry body, pipes;
        // The origin is the middle of the base. For a height of 2 the body ends at 1.24, where
        // both upper blocks begin; they reach 2 and 1.6.
        body.block(vec3(-size.x / 2, 0, -size.z / 2), vec3(size.x / 2, size.y * 0.62f, size.z / 2));
        pipes.block(vec3(-size.x * 0.3f, size.y * 0.62f, -size.z * 0.1f),
                    vec3(-size.x * 0.15f, size.y, size.z * 0.05f));
        pipes.block(vec3(size.x * 0.1f, size.y * 0.62f, -size.z * 0.2f),
                    vec3(size.x * 0.35f, size.y * 0.8f, size.z * 0.2f));
        // Body first, then pipes, matching the order of rust and trim in the materials below.
        art::toMesh(m, {&body, &pipes});
    });
    auto& r = o.add<MeshRenderer>();
    r.mesh = &mesh;
    r.materials = {&art::material(art::Surface::Rust), &art::material(art::Surface::Trim)};
}

}  // namespace nl::scenes
