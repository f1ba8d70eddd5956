#include "scenes/actors/item_looks.h"

#include <memory>
#include <string>

#include "art/geometry.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"

namespace nl::scenes {

namespace {

struct Shape {
    vec3 size;  // x wide, y tall, z long, in house units (the player stands 2.55)
    vec3 colour;
};

// Plain shapes in each thing's colours, until each has its own model.
Shape shapeOf(ItemKind k) {
    using K = ItemKind;
    const vec3 iron{0.24f, 0.24f, 0.26f}, brass{0.72f, 0.56f, 0.24f}, wood{0.45f, 0.3f, 0.17f};
    switch (k) {
        case K::Crowbar:
            return {{0.08f, 0.08f, 1.1f}, {0.5f, 0.12f, 0.1f}};
        case K::RedKey:
            return {{0.1f, 0.03f, 0.3f}, {0.75f, 0.12f, 0.1f}};
        case K::BlueKey:
            return {{0.1f, 0.03f, 0.3f}, {0.15f, 0.3f, 0.8f}};
        case K::GreenKey:
            return {{0.1f, 0.03f, 0.3f}, {0.15f, 0.6f, 0.2f}};
        case K::YellowKey:
            return {{0.1f, 0.03f, 0.3f}, {0.9f, 0.8f, 0.15f}};
        case K::BurKey:
            return {{0.12f, 0.03f, 0.36f}, iron};
        case K::Hammer:
            return {{0.3f, 0.1f, 0.55f}, wood};
        case K::IronDisc:
            return {{0.4f, 0.06f, 0.4f}, iron};
        case K::IronCog:
            return {{0.45f, 0.1f, 0.45f}, iron};
        case K::Revolver:
            return {{0.08f, 0.25f, 0.42f}, {0.2f, 0.22f, 0.28f}};
        case K::PlasmaGun:
            return {{0.16f, 0.3f, 0.7f}, {0.2f, 0.55f, 0.6f}};
        case K::Dynamite:
            return {{0.12f, 0.12f, 0.36f}, {0.8f, 0.2f, 0.12f}};
        case K::Part1Revolver:
        case K::Part2Revolver:
        case K::Part3Revolver:
            return {{0.1f, 0.1f, 0.22f}, {0.3f, 0.3f, 0.34f}};
        case K::GoldCoin:
            return {{0.16f, 0.03f, 0.16f}, {0.95f, 0.75f, 0.2f}};
        case K::HandWheel:
            return {{0.5f, 0.08f, 0.5f}, {0.6f, 0.15f, 0.12f}};
        case K::Diamond:
            return {{0.14f, 0.14f, 0.14f}, {0.75f, 0.9f, 1.0f}};
        case K::Plank:
            return {{0.35f, 0.06f, 2.0f}, wood};
        case K::DoorSwitch:
            return {{0.1f, 0.1f, 0.4f}, brass};
        case K::DirtyFabic:
            return {{0.35f, 0.05f, 0.3f}, {0.4f, 0.36f, 0.28f}};
        case K::CleanBandage:
            return {{0.15f, 0.15f, 0.2f}, {0.92f, 0.92f, 0.88f}};
        case K::WyvessaMask:
            return {{0.35f, 0.4f, 0.12f}, {0.85f, 0.82f, 0.75f}};
        case K::ValveDoor:
            return {{0.4f, 0.08f, 0.4f}, {0.2f, 0.35f, 0.6f}};
        case K::Painting:
            return {{0.7f, 0.55f, 0.06f}, {0.5f, 0.35f, 0.15f}};
        case K::GasCylinder:
            return {{0.14f, 0.14f, 0.45f}, {0.2f, 0.45f, 0.3f}};
        case K::PumpHandle:
            return {{0.08f, 0.08f, 0.8f}, iron};
        case K::RatPoison:
            return {{0.18f, 0.25f, 0.12f}, {0.7f, 0.7f, 0.2f}};
        case K::Bottle:
            return {{0.12f, 0.3f, 0.12f}, {0.6f, 0.75f, 0.8f}};
        case K::ScrewDriver:
            return {{0.05f, 0.05f, 0.35f}, {0.8f, 0.6f, 0.1f}};
        case K::Shotgun2:
            return {{0.1f, 0.15f, 1.3f}, {0.3f, 0.22f, 0.14f}};
        case K::GrandpaVase:
            return {{0.3f, 0.5f, 0.3f}, {0.3f, 0.4f, 0.7f}};
        case K::OldShotgun:
            return {{0.08f, 0.14f, 1.4f}, {0.38f, 0.27f, 0.16f}};
        case K::StunGun:
            return {{0.12f, 0.22f, 0.35f}, {0.9f, 0.75f, 0.1f}};
        case K::Crossbow:
            return {{0.7f, 0.12f, 0.7f}, wood};
        case K::Slingshot:
            return {{0.25f, 0.35f, 0.06f}, wood};
        case K::Spray:
            return {{0.1f, 0.28f, 0.1f}, {0.85f, 0.3f, 0.15f}};
        case K::Count:
            break;
    }
    return {vec3(0.2f), vec3(1)};
}

class PlainLook final : public ItemLook {
public:
    PlainLook(const std::string& stem, Shape shape) : shape_(shape) {
        mesh_ = &art::keptMesh("item-" + stem, [this](Mesh& m) {
            art::Geometry g;
            g.maxCell = 10;
            g.box(vec3(0), shape_.size);
            art::toMesh(m, {&g});
        });
        material_ = std::make_unique<Material>("item-" + stem);
        material_->color = vec4(shape_.colour, 1);
        paintIcon(stem);
    }
    Sprite& icon() const override { return *sprite_; }
    Mesh& mesh() const { return *mesh_; }
    Material& material() const { return *material_; }
    vec3 size() const { return shape_.size; }

private:
    // The thing's outline seen from above, long way corner to corner, lit from the top left.
    void paintIcon(const std::string& stem) {
        constexpr int n = 64;
        texture_ = std::make_unique<Texture>("icon-" + stem, n, n);
        const vec2 half =
            vec2(shape_.size.x, shape_.size.z) / (std::max(shape_.size.x, shape_.size.z) * 1.25f) * 0.5f;
        const float c = 0.7071f;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const vec2 p = (vec2(x, y) + 0.5f) / float(n) - 0.5f;
                const bool lengthwise = shape_.size.z > shape_.size.x * 1.5f;
                const vec2 q = lengthwise ? vec2(c * p.x + c * p.y, -c * p.x + c * p.y) : p;
                const vec2 d = abs(q) - half;
                const bool inside = d.x < 0 && d.y < 0;
                const float edge = std::max(d.x, d.y);
                const float light = 1.1f - 0.6f * (p.x + p.y + 1) * 0.5f;
                const vec4 rgba = inside ? vec4(shape_.colour * (edge > -0.03f ? 0.55f : light), 1) : vec4(0);
                texture_->set(x, y, rgba);
            }
        sprite_ = std::make_unique<Sprite>(stem, texture_.get());
    }

    Shape shape_;
    Mesh* mesh_ = nullptr;
    std::unique_ptr<Material> material_;
    std::unique_ptr<Texture> texture_;
    std::unique_ptr<Sprite> sprite_;
};

Shape shapeOf(Ammo a) {
    switch (a) {
        case Ammo::RevolverAmmo:
            return {{0.26f, 0.14f, 0.18f}, {0.55f, 0.42f, 0.2f}};
        case Ammo::ShotgunAmmo:
            return {{0.08f, 0.08f, 0.22f}, {0.7f, 0.15f, 0.1f}};
        case Ammo::Dart:
            return {{0.03f, 0.03f, 0.5f}, {0.4f, 0.32f, 0.2f}};
        case Ammo::StunGunArrow:
            return {{0.05f, 0.05f, 0.3f}, {0.9f, 0.8f, 0.2f}};
        case Ammo::Stone:
            return {{0.16f, 0.12f, 0.15f}, {0.42f, 0.41f, 0.38f}};
        case Ammo::Count:
            break;
    }
    return {vec3(0.2f), vec3(1)};
}

const PlainLook& look(ItemKind k) {
    static std::array<std::unique_ptr<PlainLook>, kItemKinds> looks;
    auto& l = looks[index(k)];
    if (!l) l = std::make_unique<PlainLook>(itemInfo(k).stem, shapeOf(k));
    return *l;
}

const PlainLook& look(Ammo a) {
    static std::array<std::unique_ptr<PlainLook>, kAmmoKinds> looks;
    auto& l = looks[static_cast<std::size_t>(a)];
    if (!l) l = std::make_unique<PlainLook>(ammoInfo(a).stem, shapeOf(a));
    return *l;
}

void addBody(Object& o, const PlainLook& l, const char* tag, ItemFlag flag) {
    o.add<BoxCollider>(l.size());
    o.add<RigidBody>(1.0f).setContinuous(true);
    if (tag)
        o.setTag(tag);
    else
        o.add<Items>().set(flag);
}

void addModel(Object& o, const PlainLook& l) {
    auto& r = o.add<MeshRenderer>();
    r.mesh = &l.mesh();
    r.materials = {&l.material()};
}

}  // namespace

const ItemLook& itemLook(ItemKind kind) {
    return look(kind);
}

Sprite& emptySlotSprite() {
    static Texture clear("icon-empty", 4, 4);
    static Sprite empty = [] {
        std::fill(clear.rgba.begin(), clear.rgba.end(), 0);
        return Sprite("Empty", &clear);
    }();
    return empty;
}

void dressAsLoose(Object& o, ItemKind kind) {
    const PlainLook& l = look(kind);
    const ItemKindInfo& info = itemInfo(kind);
    addModel(o, l);
    addBody(o, l, info.tag, info.flag);
    // What a gun holds shows on it: the plasma gun's cylinder, the stun gun's arrow.
    if (kind == ItemKind::PlasmaGun || kind == ItemKind::StunGun) {
        Object& part = o.world().create(kind == ItemKind::PlasmaGun ? "Cylinder" : "Arrow", &o);
        part.transform().setLocalPosition(vec3(0, l.size().y * 0.6f, 0));
        part.transform().setLocalScale(vec3(0.4f));
        addModel(part, look(kind == ItemKind::PlasmaGun ? ItemKind::GasCylinder : ItemKind::ScrewDriver));
    }
}

void dressAsLoose(Object& o, Ammo ammo) {
    const PlainLook& l = look(ammo);
    addModel(o, l);
    addBody(o, l, ammoInfo(ammo).tag, ammoInfo(ammo).flag);
}

void dressAsHeld(Object& o, ItemKind kind) {
    addModel(o, look(kind));
}

void dressAsStation(Object& o, vec3 size) {
    static const PlainLook station("RefillStation", {size, {0.3f, 0.36f, 0.32f}});
    Object& body = o.world().create("Compressor", &o);
    body.transform().setLocalPosition(vec3(0, size.y / 2, 0));
    addModel(body, station);
}

}  // namespace nl::scenes
