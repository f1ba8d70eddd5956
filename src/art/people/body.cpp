#include "art/people/body.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "art/geometry.h"
#include "art/noise.h"
#include "art/paint.h"
#include "art/people/sculpt.h"
#include "art/surfaces.h"
#include "platform/render/render.h"

namespace nl::art::people {

// ---- the tree ----------------------------------------------------------------------------------------

namespace {

struct BoneInfo {
    const char* name;
    Bone parent;
};

constexpr std::array<BoneInfo, kBones> kTree{{
    {"Hips", Bone::Hips},
    {"Spine", Bone::Hips},
    {"Chest", Bone::Spine},
    {"Neck", Bone::Chest},
    {"Head", Bone::Neck},
    {"UpperArm.L", Bone::Chest},
    {"LowerArm.L", Bone::UpperArmL},
    {"Hand.L", Bone::LowerArmL},
    {"UpperArm.R", Bone::Chest},
    {"LowerArm.R", Bone::UpperArmR},
    {"Hand.R", Bone::LowerArmR},
    {"Thigh.L", Bone::Hips},
    {"Shin.L", Bone::ThighL},
    {"Foot.L", Bone::ShinL},
    {"Thigh.R", Bone::Hips},
    {"Shin.R", Bone::ThighR},
    {"Foot.R", Bone::ShinR},
}};

int at(Bone b) {
    return static_cast<int>(b);
}

}  // namespace

const char* boneName(Bone b) {
    return kTree[static_cast<std::size_t>(at(b))].name;
}

Bone parentOf(Bone b) {
    return kTree[static_cast<std::size_t>(at(b))].parent;
}

std::string bonePath(Bone b) {
    std::string path = boneName(b);
    for (Bone p = b; p != Bone::Hips;) {
        p = parentOf(p);
        path = std::string(boneName(p)) + "/" + path;
    }
    return path;
}

// ---- proportions -------------------------------------------------------------------------------------

Skeleton skeleton(const Look& look) {
    const float H = look.height, b = look.build;
    // Legs stand apart by less than the shoulders grow: a broad man is not bow-legged.
    const float hipsApart = 0.082f * H * glm::mix(1.0f, b, 0.5f);
    const float shoulders = 0.118f * H * b;
    Skeleton s;
    s.ankle = 0.045f * H;
    s.shin = 0.232f * H;
    s.thigh = 0.235f * H;
    s.hipHeight = s.ankle + s.shin + s.thigh + 0.02f * H;
    s.upperArm = 0.172f * H;
    s.forearm = 0.152f * H;
    auto set = [&](Bone bone, vec3 v) { s.offset[static_cast<std::size_t>(at(bone))] = v; };
    set(Bone::Hips, {0, s.hipHeight, 0});
    set(Bone::Spine, {0, 0.065f * H, 0});
    set(Bone::Chest, {0, 0.11f * H, 0});
    // A big head or a short neck is taken out of the chest's height, so that the crown stands at
    // the look's height whatever the head and neck are.
    const float crown = 0.136f * H * (look.headSize - 1) + 0.045f * H * (look.neck - 1) + 0.01f * H;
    set(Bone::Neck, {0, 0.125f * H - crown, -0.006f * H});
    set(Bone::Head, {0, 0.045f * H * look.neck, 0.006f * H});
    set(Bone::UpperArmL, {-shoulders, 0.1f * H, -0.008f * H});
    set(Bone::UpperArmR, {shoulders, 0.1f * H, -0.008f * H});
    set(Bone::LowerArmL, {0, -s.upperArm, 0});
    set(Bone::LowerArmR, {0, -s.upperArm, 0});
    set(Bone::HandL, {0, -s.forearm, 0});
    set(Bone::HandR, {0, -s.forearm, 0});
    set(Bone::ThighL, {-hipsApart, -0.02f * H, 0});
    set(Bone::ThighR, {hipsApart, -0.02f * H, 0});
    set(Bone::ShinL, {0, -s.thigh, 0});
    set(Bone::ShinR, {0, -s.thigh, 0});
    set(Bone::FootL, {0, -s.shin, 0});
    set(Bone::FootR, {0, -s.shin, 0});
    return s;
}

// ---- what they are made of ----------------------------------------------------------------------------

namespace {

enum Stuff { Skin, HairStuff, Eyes, Shirt, Trousers, OverStuff, Boots, Leather, Ware, Brass, Spark, kStuffs };

struct Kit {
    std::array<std::unique_ptr<Material>, kStuffs> materials;
};

// Blotched, sallow, with broken veins: skin that has not seen the sun. Near white, for the skin's
// colour to tint, never above it: the lamps, not the picture, say how bright a face is. Warm patches
// where the blood sits, cooler sallow ones between, freckles and fine threads of vein; it repeats
// every half unit.
Texture& skinPicture() {
    static const std::unique_ptr<Texture> picture = [] {
        auto t = std::make_unique<Texture>("people_skin", 128, 128);
        paint(*t, [](vec2 uv) {
            const float blotch = fbm(uv * 4.0f, {4, 4}, 4, 71);
            const float sallow = fbm(uv * 7.0f, {7, 7}, 3, 73);
            const float fine = noise(uv * 32.0f, {32, 32}, 72);
            const float freckle = glm::smoothstep(0.72f, 0.8f, noise(uv * 48.0f, {48, 48}, 74));
            // Broken: a thread shows only here and there, not as rings all over like a grain.
            const float vein =
                (1 - glm::smoothstep(0.0f, 0.03f, std::abs(fbm(uv * 6.0f, {6, 6}, 3, 75) - 0.5f))) *
                glm::smoothstep(0.62f, 0.75f, noise(uv * 5.0f, {5, 5}, 76));
            vec3 c = vec3(0.8f + 0.12f * blotch + 0.06f * fine);
            c *= glm::mix(vec3(1), vec3(1.08f, 0.86f, 0.8f), glm::smoothstep(0.5f, 0.75f, blotch));
            c *= glm::mix(vec3(1), vec3(0.97f, 0.96f, 0.86f), glm::smoothstep(0.45f, 0.7f, sallow));
            c *= glm::mix(vec3(1), vec3(0.8f, 0.68f, 0.6f), 0.6f * freckle);
            c *= glm::mix(vec3(1), vec3(0.86f, 0.8f, 0.92f), 0.3f * vein);
            return vec4(glm::min(c, vec3(1)), 1);
        });
        return t;
    }();
    return *picture;
}

Kit& kitOf(const Look& look) {
    static std::map<std::string, Kit> all;
    Kit& k = all[look.name];
    if (k.materials[Skin]) return k;
    auto make = [&](Stuff s, const char* what, vec3 colour, Material::Shader shader = Material::Shader::Lit) {
        k.materials[s] = std::make_unique<Material>(look.name + "_" + what, shader);
        k.materials[s]->color = vec4(colour, 1);
        return k.materials[s].get();
    };
    Material* skin = make(Skin, "skin", look.skin);
    skin->texture = &skinPicture();
    skin->textureScale = vec2(2.0f);
    Material* hair = make(HairStuff, "hair", look.hairColour);
    hair->doubleSided = true;
    // The whites catch whatever light there is: a face in the dark is found by its eyes.
    make(Eyes, "eyes", vec3(1))->emissive = vec3(0.05f, 0.045f, 0.04f);
    for (auto [s, what, colour, tile] :
         {std::tuple{Shirt, "shirt", look.shirt, 0.6f}, std::tuple{Trousers, "trousers", look.trousers, 0.5f},
          std::tuple{OverStuff, "over", look.over, 0.7f}}) {
        Material* m = make(s, what, colour);
        m->texture = &texture(Surface::Cloth);
        m->textureScale = vec2(1.0f / tile);
    }
    // Aprons and skirts are open sheets, seen from inside when they swing.
    k.materials[OverStuff]->doubleSided = true;
    make(Boots, "boots", look.boots);
    make(Leather, "leather", look.leather);
    make(Ware, "ware", vec3(1));
    make(Brass, "brass", vec3(0.72f, 0.58f, 0.28f))->emissive = vec3(0.03f, 0.025f, 0.01f);
    Material* spark = make(Spark, "spark", vec3(0.55f, 0.75f, 1.0f), Material::Shader::Additive);
    spark->emissive = vec3(0.25f, 0.4f, 0.9f);
    return k;
}

/// One geometry for each stuff a piece is made of, then one kept mesh.
struct Piece {
    std::array<Geometry, kStuffs> parts;
    Geometry& operator[](Stuff s) { return parts[s]; }
};

void attach(Object& o, const Look& look, const std::string& name, Piece& piece) {
    Kit& kit = kitOf(look);
    // Undersides a shade darker than what faces up, as if the lamp were always overhead: a jaw over
    // the throat, a belly over the belt, a sleeve over the ribs.
    for (Geometry& g : piece.parts)
        g.shade([](vec3, vec3 n) { return vec4(vec3(0.8f + 0.2f * (n.y * 0.5f + 0.5f)), 1); });
    std::vector<const Geometry*> used;
    std::vector<Ref<Material>> materials;
    for (int s = 0; s < kStuffs; ++s)
        if (!piece.parts[static_cast<std::size_t>(s)].empty()) {
            used.push_back(&piece.parts[static_cast<std::size_t>(s)]);
            materials.emplace_back(kit.materials[static_cast<std::size_t>(s)].get());
        }
    if (used.empty()) return;
    Mesh& mesh = keptMesh("person/" + look.name + "/" + name, [&](Mesh& m) { toMesh(m, used); });
    auto& r = o.add<MeshRenderer>();
    r.mesh = &mesh;
    r.materials = std::move(materials);
}

// The pieces, each in its bone's own space: the joint at the origin, limbs hanging down -y, the
// trunk rising +y, the face towards +z.
struct Tailor {
    const Look& look;
    const Skeleton& sk;
    float H, b, l;
    Sculpt s;

    Tailor(const Look& lk, const Skeleton& skel)
        : look(lk), sk(skel), H(lk.height), b(lk.build), l(lk.build * lk.limbs) {}

    Stuff top() const {
        const Over o = look.overGarment;
        return o == Over::Coat || o == Over::Dress || o == Over::Nightshirt ? OverStuff : Shirt;
    }

    void hips(Piece& p) {
        const float belly = look.belly * 0.04f * H;
        s.loft(
            p[Trousers],
            {{-0.075f * H, {0.085f * H * b, 0.062f * H * b}, {0, -0.004f * H}},
             {-0.035f * H, {0.098f * H * b, 0.07f * H * b}},
             {0.02f * H, {0.096f * H * b + belly * 0.3f, 0.068f * H * b + belly * 0.3f}},
             {0.062f * H, {0.092f * H * b + belly * 0.6f, 0.066f * H * b + belly * 0.7f}, {0, belly * 0.3f}}},
            20);
        // The belt, a little proud of the waistband.
        s.loft(p[Leather],
               {{0.046f * H,
                 {0.095f * H * b + belly * 0.55f, 0.069f * H * b + belly * 0.65f},
                 {0, belly * 0.28f}},
                {0.066f * H,
                 {0.095f * H * b + belly * 0.62f, 0.069f * H * b + belly * 0.74f},
                 {0, belly * 0.32f}}},
               20);
        Sculpt buckle = s;
        buckle.tint = vec4(0.9f, 0.8f, 0.5f, 1);
        buckle.egg(p[Brass], {0, 0.056f * H, 0.069f * H * b + belly * 1.05f},
                   vec3(0.016f, 0.011f, 0.004f) * H);
        if (look.overGarment == Over::Apron) apronSkirt(p);
        if (look.overGarment == Over::Coat) coatSkirt(p);
        if (look.overGarment == Over::Dress) longSkirt(p, sk.hipHeight - 0.01f * H, 0.17f);
        // A nightshirt's skirt flares over the seat and no lower: below it its tails hang from the
        // thighs (see thigh()), so that they swing with the legs and no stiff tube stands between them.
        if (look.overGarment == Over::Nightshirt) longSkirt(p, 0.1f * H, 0.205f);
    }

    void apronSkirt(Piece& p) {
        // Canvas to the knee over the belly, stiff with what has dried on it, darker low down where
        // hands are wiped.
        const float belly = look.belly * 0.04f * H;
        const float top = 0.066f * H * b + belly * 0.7f + 0.008f * H;
        std::vector<Ring> rings;
        for (int i = 0; i <= 6; ++i) {
            const float t = static_cast<float>(i) / 6;
            const float y = glm::mix(0.062f * H, -0.23f * H, t);
            const float half = 0.095f * H * b + belly * 0.6f + 0.012f * H * t;
            rings.push_back({y, {half, top + 0.02f * H * t}, {0, belly * 0.3f - 0.01f * H * t}});
        }
        Sculpt a = s;
        for (int i = 0; i < 6; ++i) {
            a.tint = vec4(vec3(i > 2 ? 1.05f - 0.1f * static_cast<float>(i) : 1.0f), 1);
            a.loft(p[OverStuff], {rings[static_cast<std::size_t>(i)], rings[static_cast<std::size_t>(i + 1)]},
                   24, 62);
        }
    }

    /// A skirt from the waist to `drop` below the hips' joint, its hem `hem` heights across: wide
    /// enough that the knees swing inside it.
    void longSkirt(Piece& p, float drop, float hem) {
        const float belly = look.belly * 0.04f * H;
        std::vector<Ring> rings;
        for (int i = 0; i <= 5; ++i) {
            const float t = static_cast<float>(i) / 5;
            const float flare = t * t * 0.6f + t * 0.4f;
            const float y = glm::mix(0.064f * H, -drop, t);
            rings.push_back({y,
                             {glm::mix(0.096f * H * b + belly * 0.6f, hem * 0.5f * H, flare),
                              glm::mix(0.07f * H * b + belly * 0.7f, hem * 0.45f * H, flare)},
                             {0, belly * 0.3f * (1 - t)}});
        }
        Sculpt skirt = s;
        for (int i = 0; i < 5; ++i) {
            // Darker towards the hem, where it drags through the dirt.
            skirt.tint = vec4(vec3(1 - 0.06f * static_cast<float>(i)), 1);
            skirt.loft(p[OverStuff],
                       {rings[static_cast<std::size_t>(i)], rings[static_cast<std::size_t>(i + 1)]}, 24, 179);
        }
    }

    void coatSkirt(Piece& p) {
        // The coat's skirts, open down the front and flaring over the thighs: each a hanging sheet
        // round the back and the outer side of its thigh, with no hem to close it, so that it reads
        // as cloth and not as a stiff tube when he walks or lies.
        for (float side : {-1.0f, 1.0f}) {
            Sculpt c = s;
            // Built facing backwards, so that the sheet's open side is the front.
            c.place = glm::translate(mat4(1), vec3(side * 0.052f * H * b, 0, -0.004f * H)) *
                      glm::rotate(mat4(1), std::numbers::pi_v<float>, vec3(0, 1, 0));
            const float out = -side;  // the outer side, as the turned sheet sees it
            c.loft(p[OverStuff],
                   {{0.07f * H, {0.056f * H * b, 0.076f * H * b}, {0, 0}, 2.4f},
                    {-0.04f * H, {0.063f * H * b, 0.084f * H * b}, {out * 0.005f * H, 0}, 2.2f},
                    {-0.12f * H, {0.07f * H * b, 0.094f * H * b}, {out * 0.01f * H, 0.006f * H}, 2.0f},
                    {-0.17f * H, {0.076f * H * b, 0.1f * H * b}, {out * 0.014f * H, 0.012f * H}, 2.0f}},
                   16, 150);
        }
    }

    void spine(Piece& p) {
        const float belly = look.belly * 0.04f * H;
        s.loft(
            p[top()],
            {{-0.01f * H, {0.092f * H * b + belly * 0.6f, 0.066f * H * b + belly * 0.7f}, {0, belly * 0.3f}},
             {0.04f * H, {0.094f * H * b + belly * 0.8f, 0.068f * H * b + belly}, {0, belly * 0.55f}},
             {0.085f * H, {0.094f * H * b + belly * 0.4f, 0.066f * H * b + belly * 0.5f}, {0, belly * 0.3f}},
             {0.12f * H, {0.095f * H * b, 0.066f * H * b}}},
            20);
        if (look.overGarment == Over::Coat) buttons(p, 0.1f * H, 0.0f, 0.066f * H * b + 0.002f * H, 3);
        if (look.overGarment == Over::Apron) {
            const float over = 0.008f * H;
            s.loft(p[OverStuff],
                   {{-0.01f * H,
                     {0.092f * H * b + belly * 0.6f + over, 0.066f * H * b + belly * 0.7f + over},
                     {0, belly * 0.3f}},
                    {0.04f * H,
                     {0.094f * H * b + belly * 0.8f + over, 0.068f * H * b + belly + over},
                     {0, belly * 0.55f}},
                    {0.085f * H,
                     {0.094f * H * b + belly * 0.4f + over, 0.066f * H * b + belly * 0.5f + over},
                     {0, belly * 0.3f}},
                    {0.12f * H, {0.095f * H * b + over, 0.066f * H * b + over}}},
                   24, 58);
        }
    }

    void chest(Piece& p) {
        const float w = 0.1f * H * b, d = 0.068f * H * b;
        s.loft(p[top()],
               {{-0.01f * H, {0.095f * H * b, 0.066f * H * b}, {0, 0}, 2.4f},
                {0.055f * H, {w, d * 1.05f}, {0, 0.002f * H}, 2.6f},
                {0.095f * H, {w * 0.98f, d * 0.92f}, {0, -0.004f * H}, 2.6f},
                {0.118f * H, {w * 0.8f, d * 0.75f}, {0, -0.008f * H}, 2.4f},
                {0.134f * H, {0.045f * H, 0.04f * H}, {0, -0.006f * H}}},
               22);
        // Shoulders: the caps the arms hang from.
        for (float side : {-1.0f, 1.0f})
            s.egg(p[top()], {side * 0.1f * H * b, 0.095f * H, -0.008f * H},
                  vec3(0.044f * b, 0.032f * b, 0.044f * b) * H);
        if (look.stoop > 10) {
            // A hump across the shoulder blades, from a life bent over.
            s.egg(p[top()], {0, 0.1f * H, -0.03f * H}, vec3(0.075f * b, 0.05f, 0.05f) * H);
        }
        if (look.overGarment == Over::Apron) {
            // The bib over the chest.
            s.loft(p[OverStuff],
                   {{-0.012f * H, {0.095f * H * b + 0.008f * H, 0.066f * H * b + 0.008f * H}, {0, 0}, 2.4f},
                    {0.055f * H, {w + 0.008f * H, d * 1.05f + 0.008f * H}, {0, 0.002f * H}, 2.6f},
                    {0.08f * H, {w * 0.99f + 0.008f * H, d * 0.97f + 0.008f * H}, {0, -0.001f * H}, 2.6f}},
                   24, 42);
        }
        if (look.overGarment == Over::Coat) {
            // A pale collar inside the coat's turned-up one.
            s.loft(p[Shirt],
                   {{0.124f * H, {0.05f * H, 0.046f * H}, {0, -0.004f * H}},
                    {0.15f * H, {0.046f * H, 0.042f * H}, {0, -0.002f * H}}},
                   16);
            s.loft(p[OverStuff],
                   {{0.118f * H, {0.062f * H, 0.056f * H}, {0, -0.008f * H}},
                    {0.158f * H, {0.066f * H, 0.06f * H}, {0, -0.016f * H}}},
                   16);
            buttons(p, 0.1f * H, -0.01f * H, d * 1.02f, 3);
        }
    }

    /// Brass buttons down the coat's front from y0 to y1, where its front is at z.
    void buttons(Piece& p, float y0, float y1, float z, int count) {
        Sculpt brass = s;
        brass.tint = vec4(0.7f, 0.7f, 0.7f, 1);
        for (int i = 0; i < count; ++i) {
            const float y =
                glm::mix(y0, y1, static_cast<float>(i) / static_cast<float>(std::max(count - 1, 1)));
            brass.egg(p[Brass], {0.004f * H, y, z}, vec3(0.008f, 0.008f, 0.004f) * H, quat(1, 0, 0, 0), 8);
        }
    }

    void neck(Piece& p) {
        const float r = 0.033f * H * glm::mix(1.0f, b, 0.7f);
        s.limb(p[Skin], {0, -0.012f * H, 0}, {0, 0.05f * H * look.neck, 0.004f * H}, r, r * 0.92f, 14);
    }

    void head(Piece& p) {
        const float u = 0.125f * H * look.headSize;
        const Face& f = look.face;
        const float wide = glm::mix(1.0f, b, 0.3f);
        s.egg(p[Skin], {0, 0.6f * u, -0.03f * u}, vec3(0.39f * wide, 0.47f, 0.47f) * u, quat(1, 0, 0, 0), 18);
        // The face from the chin up: rings whose fronts make chin, mouth, cheeks and cheekbones.
        struct FaceRing {
            float y, half, depth, centre;
        };
        const std::vector<FaceRing> rings{
            {0.0f, 0.15f * f.jaw, 0.12f, 0.22f * f.chin},
            {0.1f, 0.27f * f.jaw, 0.25f, 0.15f},
            {0.24f, 0.33f * f.jaw + f.cheeks * 0.04f, 0.32f, 0.1f},
            {0.4f, 0.37f * wide, 0.36f, 0.06f},
            {0.56f, 0.38f * wide, 0.38f, 0.02f},
        };
        std::vector<Ring> loft;
        for (const FaceRing& r : rings)
            loft.push_back({r.y * u, vec2(r.half, r.depth) * u, {0, r.centre * u}});
        s.loft(p[Skin], loft, 22);
        auto front = [&](float y, float x) {
            // Where the face's surface is at this height and this far from the middle.
            std::size_t i = 0;
            while (i + 2 < rings.size() && rings[i + 1].y * u < y) ++i;
            const float t = glm::clamp((y / u - rings[i].y) / (rings[i + 1].y - rings[i].y), 0.0f, 1.0f);
            const float half = glm::mix(rings[i].half, rings[i + 1].half, t) * u;
            const float depth = glm::mix(rings[i].depth, rings[i + 1].depth, t) * u;
            const float centre = glm::mix(rings[i].centre, rings[i + 1].centre, t) * u;
            const float across = glm::clamp(x / half, -0.95f, 0.95f);
            return centre + depth * std::sqrt(1 - across * across);
        };
        // Stubble darkens the jaw below the cheekbones, blue-grey rather than black; hollow cheeks
        // are shadowed under the bone; a bald crown keeps the shadow of the hair it lost, and a flush
        // of blood on the cheeks and the nose's end.
        const float beard = look.stubble;
        const float hollow = glm::max(-f.cheeks, 0.0f);
        const vec3 skull(0, 0.6f * u, -0.03f * u);
        const bool bald = look.hair == Hair::Fringe || look.hair == Hair::Wisps;
        p[Skin].shade([&](vec3 q, vec3) {
            const float front = glm::smoothstep(-0.15f * u, 0.1f * u, q.z);
            const float below = glm::smoothstep(0.3f * u, 0.12f * u, q.y) * front;
            const float underBone = glm::smoothstep(0.18f * u, 0.3f * u, q.y) *
                                    glm::smoothstep(0.42f * u, 0.3f * u, q.y) *
                                    glm::smoothstep(0.12f * u, 0.25f * u, std::abs(q.x)) * front;
            vec3 c = glm::mix(vec3(1), vec3(0.5f, 0.52f, 0.58f), 0.85f * beard * below);
            c *= 1 - 0.5f * hollow * underBone;
            const float flush = glm::smoothstep(0.2f * u, 0.3f * u, q.y) *
                                glm::smoothstep(0.46f * u, 0.36f * u, q.y) *
                                glm::smoothstep(0.08f * u, 0.2f * u, std::abs(q.x)) * front;
            c *= glm::mix(vec3(1), vec3(1.0f, 0.84f, 0.8f), 0.6f * flush);
            if (bald) {
                const vec3 d = (q - skull) / u;
                const float crown =
                    glm::smoothstep(0.05f, 0.3f, d.y) * glm::smoothstep(0.0f, -0.2f, d.z - 0.2f);
                c *= glm::mix(vec3(1), vec3(0.78f, 0.74f, 0.72f), 0.6f * beard * crown);
            }
            return vec4(c, 1);
        });
        // Eyes deep in dark sockets under a ridge of brow.
        const float eyeY = 0.49f * u;
        for (float side : {-1.0f, 1.0f}) {
            const float x = side * 0.14f * u * f.apart;
            const float z = front(eyeY, x);
            Sculpt socket = s;
            socket.tint = vec4(0.32f, 0.24f, 0.22f, 1);
            socket.egg(p[Skin], {x, eyeY, z - 0.035f * u * f.sunk},
                       vec3(0.1f, 0.075f, 0.06f) * u * glm::max(f.eyes, 0.9f), quat(1, 0, 0, 0), 10);
            Sculpt white = s;
            white.tint = vec4(0.86f, 0.82f, 0.7f, 1);
            const float er = 0.05f * u * f.eyes;
            const vec3 eye(x, eyeY, z - 0.03f * u * f.sunk);
            white.egg(p[Eyes], eye, vec3(er * 1.15f, er * 0.8f, er), quat(1, 0, 0, 0), 12);
            Sculpt iris = s;
            iris.tint = vec4(0.05f, 0.04f, 0.035f, 1);
            iris.egg(p[Eyes], eye + vec3(-side * 0.006f * u, 0, er * 0.82f), vec3(0.5f, 0.55f, 0.3f) * er,
                     quat(1, 0, 0, 0), 10);
            // The ridge over the eye, then the hairs on it.
            s.egg(p[Skin], {x, 0.585f * u, front(0.585f * u, x) - 0.035f * u},
                  vec3(0.14f, 0.05f * f.brows, 0.06f) * u, quat(1, 0, 0, 0), 10);
            const quat tilt = glm::angleAxis(glm::radians(side * f.scowl), vec3(0, 0, 1));
            s.egg(p[HairStuff], {x, 0.6f * u, front(0.6f * u, x) + 0.005f * u},
                  vec3(0.12f, 0.028f * f.brows, 0.03f) * u, tilt, 10);
        }
        // The nose, from the bridge to its tip and wings.
        const float tipY = 0.48f * u - 0.16f * u * f.nose;
        const float tipZ = front(tipY, 0) + 0.09f * u * f.nose;
        s.limb(p[Skin], {0, 0.49f * u, front(0.49f * u, 0) - 0.02f * u},
               {0, tipY + 0.02f * u, tipZ - 0.02f * u}, 0.03f * u * f.noseWidth, 0.045f * u * f.noseWidth,
               10);
        s.egg(p[Skin], {0, tipY, tipZ - 0.03f * u}, vec3(0.055f * f.noseWidth, 0.05f, 0.045f) * u,
              quat(1, 0, 0, 0), 10);
        for (float side : {-1.0f, 1.0f})
            s.egg(p[Skin], {side * 0.05f * u * f.noseWidth, tipY - 0.01f * u, tipZ - 0.07f * u},
                  vec3(0.04f, 0.035f, 0.04f) * u, quat(1, 0, 0, 0), 10);
        // A mouth: pale lips round a dark slit.
        const float mouthY = 0.2f * u;
        const float mz = front(mouthY, 0);
        Sculpt lips = s;
        lips.tint = vec4(0.78f, 0.58f, 0.55f, 1);
        lips.egg(p[Skin], {0, mouthY, mz - 0.02f * u}, vec3(0.13f * f.mouth, 0.04f, 0.04f) * u,
                 quat(1, 0, 0, 0), 10);
        Sculpt slit = s;
        slit.tint = vec4(0.06f, 0.03f, 0.03f, 1);
        slit.egg(p[Eyes], {0, mouthY, mz + 0.012f * u}, vec3(0.115f * f.mouth, 0.009f, 0.012f) * u,
                 quat(1, 0, 0, 0), 10);
        // Ears stood out from the skull, turned a little forward, their rims redder and their bowls
        // in shadow.
        for (float side : {-1.0f, 1.0f}) {
            const vec3 at(side * 0.4f * u * wide, 0.45f * u, -0.04f * u);
            const quat turn = glm::angleAxis(glm::radians(side * 28.0f), vec3(0, 1, 0)) *
                              glm::angleAxis(glm::radians(-side * 10.0f), vec3(0, 0, 1));
            Sculpt rim = s;
            rim.tint = vec4(1.0f, 0.86f, 0.82f, 1);
            rim.egg(p[Skin], at, vec3(0.035f, 0.13f * f.ears, 0.085f * f.ears) * u, turn, 12);
            Sculpt bowl = s;
            bowl.tint = vec4(0.5f, 0.38f, 0.35f, 1);
            bowl.egg(p[Skin], at + turn * vec3(side * 0.02f * u, 0.01f * u, 0.005f * u),
                     vec3(0.018f, 0.075f * f.ears, 0.05f * f.ears) * u, turn, 10);
        }
        hair(p, u, wide);
    }

    void hair(Piece& p, float u, float wide) {
        const vec3 c(0, 0.6f * u, -0.03f * u);
        const vec3 r = vec3(0.39f * wide, 0.47f, 0.47f) * u * 1.05f;
        if (look.hair == Hair::Fringe) {
            // What is left of it: a greasy grey horseshoe round the back, above the ears.
            s.egg(p[HairStuff], c, r, quat(1, 0, 0, 0), 20, [](vec3 d) {
                const bool back = d.z < -0.3f && d.y > -0.45f && d.y < 0.45f;
                const bool aboveEars = d.z < 0.05f && d.y > -0.3f && d.y < 0.15f;
                return back || aboveEars;
            });
        } else if (look.hair == Hair::Bun) {
            // Drawn back hard from the face into a knot at the crown's back.
            s.egg(p[HairStuff], c + vec3(0, 0.005f * u, -0.004f * u), r * 1.01f, quat(1, 0, 0, 0), 20,
                  [](vec3 d) { return d.y > -0.5f && !(d.z > 0.45f && d.y < 0.42f); });
            s.egg(p[HairStuff], c + vec3(0, 0.32f * u, -0.42f * u), vec3(0.17f, 0.15f, 0.14f) * u,
                  quat(1, 0, 0, 0), 12);
        } else if (look.hair == Hair::Wisps) {
            // What an old man keeps: patches over the ears and the back, and stray wisps on the crown.
            s.egg(p[HairStuff], c, r, quat(1, 0, 0, 0), 20, [](vec3 d) {
                const bool sides = d.z < 0.15f && d.y > -0.35f && d.y < 0.3f;
                const bool stray = std::fmod(std::abs(d.x * 7.0f + d.z * 5.0f), 1.0f) < 0.25f && d.y >= 0.3f;
                return sides || stray;
            });
        } else {
            // Long and lank: a cap over the crown and the back, hanks down past the ears.
            s.egg(p[HairStuff], c + vec3(0, 0.01f * u, -0.005f * u), r * vec3(1.02f, 1.0f, 1.02f),
                  quat(1, 0, 0, 0), 18, [](vec3 d) {
                      // A ragged hairline, lower at the temples.
                      const float line = 0.3f + 0.06f * std::sin(d.x * 23.0f) - 0.12f * std::abs(d.x);
                      return (d.y > 0.28f || d.z < -0.1f) && d.y > -0.55f && !(d.z > 0.5f && d.y < line);
                  });
            for (int i = 0; i < 7; ++i) {
                const float a = glm::radians(-80.0f + 26.0f * static_cast<float>(i));
                const vec3 out(std::sin(a), 0, -std::cos(a));
                const vec3 top = c + out * r.x * 0.95f + vec3(0, 0.1f * u, 0);
                const vec3 end =
                    top + out * 0.06f * u + vec3(0, -0.62f * u + 0.04f * u * static_cast<float>(i % 2), 0);
                s.limb(p[HairStuff], top, end, 0.07f * u, 0.035f * u, 6);
            }
            // A hank fallen over the forehead.
            s.limb(p[HairStuff], c + vec3(-0.1f * u, 0.42f * u, 0.28f * u),
                   c + vec3(0.12f * u, 0.12f * u, 0.46f * u), 0.05f * u, 0.02f * u, 8);
        }
    }

    void upperArm(Piece& p) {
        const Stuff sleeve = top();
        s.limb(p[sleeve], {0, 0, 0}, {0, -sk.upperArm, 0}, 0.035f * H * l, 0.029f * H * l, 12);
        s.egg(p[sleeve], {0, -0.05f * H, 0}, vec3(0.037f, 0.06f, 0.037f) * H * l);
    }

    void forearm(Piece& p, float side) {
        const Stuff arm = look.sleevesRolled ? Skin : top();
        s.limb(p[arm], {0, 0, 0}, {0, -sk.forearm, 0}, 0.032f * H * l, 0.022f * H * l, 12);
        s.egg(p[arm], {side * 0.003f * H, -0.04f * H, 0.004f * H}, vec3(0.034f, 0.055f, 0.032f) * H * l);
        if (look.sleevesRolled) {
            // The shirt rolled up above the elbow.
            s.limb(p[Shirt], {0, 0.012f * H, 0}, {0, -0.018f * H, 0}, 0.036f * H * l, 0.035f * H * l, 14);
        } else {
            s.limb(p[top()], {0, -sk.forearm + 0.03f * H, 0}, {0, -sk.forearm + 0.008f * H, 0},
                   0.027f * H * l, 0.027f * H * l, 12);
        }
    }

    void hand(Piece& p, float side) {
        // Palm towards the thigh (inwards), thumb forward, fingers a little curled: a hand that has
        // gripped things all its life.
        const float k = H * glm::mix(1.0f, l, 0.6f);
        const float in = -side;
        // The wrist, from inside the cuff down into the palm, so that the hand is seen to hang from
        // the arm even where a dark sleeve is lost against the body behind it.
        s.limb(p[Skin], {0, 0.03f * k, 0}, {0, -0.014f * k, 0.001f * k}, 0.0165f * k, 0.0155f * k, 10);
        s.loft(p[Skin],
               {{0.008f * k, {0.011f * k, 0.02f * k}, {0, 0.002f * k}, 2.2f},
                {-0.03f * k, {0.012f * k, 0.026f * k}, {0, 0.002f * k}, 3},
                {-0.05f * k, {0.011f * k, 0.025f * k}, {in * 0.002f * k, 0.001f * k}, 3}},
               14);
        for (int i = 0; i < 4; ++i) {
            const float z = (0.017f - 0.0115f * static_cast<float>(i)) * k;
            const float len = (i == 1 ? 0.034f : i == 3 ? 0.024f : 0.03f) * k;
            const vec3 knuckle(in * 0.002f * k, -0.05f * k, z);
            const vec3 mid = knuckle + vec3(in * 0.008f * k, -len * 0.55f, 0);
            const vec3 tip = mid + vec3(in * 0.014f * k, -len * 0.4f, 0);
            s.limb(p[Skin], knuckle, mid, 0.0062f * k, 0.0055f * k, 5);
            s.limb(p[Skin], mid, tip, 0.0055f * k, 0.0045f * k, 5);
        }
        s.limb(p[Skin], {in * 0.006f * k, -0.012f * k, 0.018f * k}, {in * 0.012f * k, -0.04f * k, 0.03f * k},
               0.009f * k, 0.0065f * k, 6);
    }

    void thigh(Piece& p) {
        s.limb(p[Trousers], {0, 0, 0}, {0, -sk.thigh, 0}, 0.06f * H * l, 0.04f * H * l, 12);
        s.egg(p[Trousers], {0, -0.07f * H, 0.008f * H}, vec3(0.058f, 0.09f, 0.058f) * H * l);
        if (look.overGarment == Over::Nightshirt) {
            // The nightshirt's tails, loose flannel round each thigh down to just over the knee,
            // the pyjama legs showing under their hems.
            Sculpt tail = s;
            tail.tint = vec4(vec3(0.92f), 1);
            tail.loft(p[OverStuff],
                      {{0.02f * H, {0.07f * H * l, 0.07f * H * l}},
                       {-0.09f * H, {0.072f * H * l, 0.07f * H * l}, {0, 0.004f * H}},
                       {-0.8f * sk.thigh, {0.062f * H * l, 0.06f * H * l}, {0, 0.006f * H}}},
                      16, 180);
        }
    }

    void shin(Piece& p) {
        s.limb(p[Trousers], {0, 0, 0}, {0, -sk.shin + 0.02f * H, 0}, 0.04f * H * l, 0.032f * H * l, 12);
        s.egg(p[Trousers], {0, -0.075f * H, -0.008f * H}, vec3(0.042f, 0.07f, 0.042f) * H * l);
        // The turn-ups falling on the boot.
        s.limb(p[Trousers], {0, -sk.shin + 0.04f * H, 0}, {0, -sk.shin + 0.012f * H, -0.002f * H},
               0.036f * H * l, 0.038f * H * l, 14);
    }

    void foot(Piece& p) {
        const float ankle = sk.ankle;
        const float w = 0.034f * H * glm::mix(1.0f, b, 0.4f);
        // The shaft of the boot, then the foot along +z, then the sole.
        s.loft(
            p[Boots],
            {{0.03f * H, {0.031f * H, 0.031f * H}}, {-0.02f * H, {0.033f * H, 0.036f * H}, {0, -0.004f * H}}},
            14);
        Sculpt along = s;
        along.place = glm::rotate(mat4(1), glm::radians(90.0f), vec3(1, 0, 0));
        auto ring = [&](float z, float tall, float half, float square) {
            // Rotated, a ring's z half is height and its centre's z is minus the height.
            return Ring{z, {half, tall * 0.5f}, {0, ankle - tall * 0.5f}, square};
        };
        along.loft(p[Boots],
                   {ring(-0.036f * H, 0.05f * H, w * 0.8f, 2.6f), ring(-0.01f * H, 0.062f * H, w, 2.8f),
                    ring(0.05f * H, 0.042f * H, w * 1.05f, 2.8f), ring(0.095f * H, 0.03f * H, w * 0.9f, 2.4f),
                    ring(0.118f * H, 0.016f * H, w * 0.6f, 2.2f)},
                   14);
        Sculpt sole = along;
        sole.tint = vec4(0.45f, 0.42f, 0.4f, 1);
        sole.loft(p[Boots],
                  {Ring{-0.038f * H, {w * 0.85f, 0.006f * H}, {0, ankle - 0.004f * H}, 3},
                   Ring{0.12f * H, {w * 0.7f, 0.006f * H}, {0, ankle - 0.004f * H}, 3}},
                  12);
    }

    // ---- carried things, each in the space of the bone that holds it ----

    void cup(Piece& p) {
        // A chipped enamel mug with a blue rim, full.
        const float r = 0.032f * H, tall = 0.058f * H;
        Sculpt w = s;
        w.tint = vec4(0.88f, 0.86f, 0.8f, 1);
        w.loft(p[Ware], {{0, {r * 0.92f, r * 0.92f}}, {tall * 0.9f, {r, r}}}, 16);
        w.tint = vec4(0.15f, 0.22f, 0.45f, 1);
        w.loft(p[Ware], {{tall * 0.9f, {r * 1.01f, r * 1.01f}}, {tall, {r * 1.01f, r * 1.01f}}}, 16);
        w.tint = vec4(0.12f, 0.07f, 0.04f, 1);
        w.loft(p[Ware], {{tall * 0.86f, {r * 0.95f, r * 0.95f}}, {tall * 0.87f, {r * 0.95f, r * 0.95f}}}, 16);
        w.tint = vec4(0.88f, 0.86f, 0.8f, 1);
        const std::vector<vec3> loop{{r * 0.9f, tall * 0.8f, 0},
                                     {r * 1.6f, tall * 0.72f, 0},
                                     {r * 1.65f, tall * 0.3f, 0},
                                     {r * 0.9f, tall * 0.22f, 0}};
        for (std::size_t i = 0; i + 1 < loop.size(); ++i)
            w.limb(p[Ware], loop[i], loop[i + 1], 0.005f * H, 0.005f * H, 6);
    }

    void baton(Piece& p) {
        // A rubber truncheon wired to a battery in its grip, two steel prongs at its end.
        const float len = 0.26f * H;
        Sculpt s = this->s;
        s.tint = vec4(0.16f, 0.155f, 0.15f, 1);
        s.limb(p[Ware], {0, 0, -0.04f * H}, {0, 0, len}, 0.012f * H, 0.0105f * H, 8);
        Sculpt grip = s;
        grip.tint = vec4(0.26f, 0.24f, 0.22f, 1);
        for (int i = 0; i < 2; ++i) {
            const float z = -0.03f * H + 0.02f * H * static_cast<float>(i);
            grip.limb(p[Ware], {0, 0, z}, {0, 0, z + 0.008f * H}, 0.0135f * H, 0.0135f * H, 8);
        }
        Sculpt prong = this->s;
        prong.tint = vec4(0.8f, 0.8f, 0.82f, 1);
        for (float side : {-1.0f, 1.0f})
            prong.limb(p[Ware], {side * 0.005f * H, 0, len}, {side * 0.006f * H, 0, len + 0.022f * H},
                       0.0025f * H, 0.0018f * H, 6);
    }

    void spark(Piece& p) {
        // Current jumping between the prongs: a few thin jagged threads from one tip to the other,
        // bowed out past the end and kinked at every step, with a pinch of glow where each leaves
        // the steel. What crawls about it in the hunt is thrown anew each frame over this.
        const float tipZ = 0.26f * H + 0.021f * H;
        const vec3 left(-0.006f * H, 0, tipZ), right(0.006f * H, 0, tipZ);
        constexpr int kThreads = 3, kKinks = 5;
        Sculpt thread = s;
        thread.tint = vec4(0.5f, 0.7f, 1.0f, 1);
        for (int i = 0; i < kThreads; ++i) {
            const float bow = (0.006f + 0.004f * static_cast<float>(i)) * H;
            const float lean = (static_cast<float>(i) - 1) * 0.5f;
            vec3 from = left;
            for (int k = 1; k <= kKinks; ++k) {
                const float t = static_cast<float>(k) / kKinks;
                const float jag = k == kKinks ? 0 : (((k * 7 + i * 3) % 5) / 2.0f - 1) * 0.0035f * H;
                const vec3 to =
                    glm::mix(left, right, t) + vec3(0, lean * bow + jag, bow * 4 * t * (1 - t) + 0.5f * jag);
                thread.limb(p[Spark], from, to, 0.0011f * H, 0.0011f * H, 4);
                from = to;
            }
        }
        for (const vec3& tip : {left, right}) s.egg(p[Spark], tip, vec3(0.0024f * H), quat(1, 0, 0, 0), 8);
    }

    void key(Piece& p) {
        // An iron ring on the belt and the cage's big brass key hanging from it.
        s.limb(p[Brass], {0, 0, -0.012f * H}, {0, -0.012f * H, 0}, 0.0025f * H, 0.0025f * H, 6);
        s.limb(p[Brass], {0, -0.012f * H, 0}, {0, 0, 0.012f * H}, 0.0025f * H, 0.0025f * H, 6);
        s.egg(p[Brass], {0, -0.026f * H, 0}, vec3(0.004f, 0.014f, 0.011f) * H, quat(1, 0, 0, 0), 10);
        s.limb(p[Brass], {0, -0.036f * H, 0}, {0, -0.085f * H, 0}, 0.0035f * H, 0.0035f * H, 6);
        s.egg(p[Brass], {0, -0.08f * H, 0.008f * H}, vec3(0.003f, 0.01f, 0.009f) * H, quat(1, 0, 0, 0), 8);
    }
};

/// Keeps a material that only this object's renderer uses, for as long as the object lives.
struct OwnMaterial : Component {
    explicit OwnMaterial(std::unique_ptr<Material> m) : material(std::move(m)) {}
    std::unique_ptr<Material> material;
};

/// Keeps the copies a figure has of its look's materials, for as long as the figure lives.
struct OwnMaterials : Component {
    std::vector<std::unique_ptr<Material>> copies;
};

struct Placement {
    Carry what;
    Bone on;
    const char* name;
};

Placement placementOf(Carry c) {
    switch (c) {
        case Carry::CoffeeCup:
            return {c, Bone::HandR, "CupInHand"};
        case Carry::Baton:
            return {c, Bone::HandR, "Baton"};
        case Carry::BatonSpark:
            return {c, Bone::HandR, "BatonSpark"};
        case Carry::CageKey:
            return {c, Bone::Hips, "KeyOnBelt"};
        case Carry::Count:
            break;
    }
    return {c, Bone::Hips, "?"};
}

}  // namespace

quat headTowards(const Figure& figure, const Look& look, vec3 target) {
    const Transform& head = figure.bone(Bone::Head).transform();
    const quat neck = figure.bone(Bone::Neck).transform().rotation();
    // From between the eyes, in the neck's own space.
    const vec3 eyes = head.position() + neck * vec3(0, 0.06f * look.height * look.headSize, 0);
    const vec3 way = target - eyes;
    if (glm::dot(way, way) < 1e-8f) return quat(1, 0, 0, 0);
    const vec3 d = glm::normalize(glm::inverse(neck) * way);
    const float yaw = glm::clamp(glm::degrees(std::atan2(d.x, d.z)), -look.reach.yaw, look.reach.yaw);
    const float pitch =
        glm::clamp(glm::degrees(std::asin(glm::clamp(-d.y, -1.0f, 1.0f))), -look.reach.up, look.reach.down);
    return eulerToQuat({pitch, yaw, 0});
}

Material& skinOf(const Look& look) {
    return *kitOf(look).materials[Skin];
}

Material& poisonedSkinOf(const Look& look) {
    static std::map<std::string, std::unique_ptr<Material>> all;
    auto& m = all[look.name];
    if (!m) {
        m = skinOf(look).copy();
        m->name = look.name + "_poisoned";
        m->color = vec4(glm::mix(look.skin, vec3(0.42f, 0.5f, 0.3f), 0.65f), 1);
    }
    return *m;
}

void wearSkin(const Figure& figure, const Look& look, Material& skin) {
    const Material* ours[] = {&skinOf(look), &poisonedSkinOf(look)};
    for (MeshRenderer* r : figure.root->getAllInChildren<MeshRenderer>(true))
        for (Ref<Material>& m : r->materials)
            if (m.get() == ours[0] || m.get() == ours[1]) m = Ref<Material>(&skin);
}

std::vector<Material*> ownMaterials(const Figure& figure) {
    auto& own = figure.root->add<OwnMaterials>();
    std::map<const Material*, Material*> made;
    for (MeshRenderer* r : figure.root->getAllInChildren<MeshRenderer>(true))
        for (Ref<Material>& slot : r->materials) {
            const Material* shared = slot.get();
            if (!shared) continue;
            auto it = made.find(shared);
            if (it == made.end()) {
                own.copies.push_back(shared->copy());
                it = made.emplace(shared, own.copies.back().get()).first;
            }
            slot = Ref<Material>(it->second);
        }
    std::vector<Material*> out;
    for (auto& m : own.copies) out.push_back(m.get());
    return out;
}

Figure build(Object& root, const Look& look) {
    const Skeleton sk = skeleton(look);
    Figure fig;
    fig.root = &root;
    World& w = root.world();
    for (int i = 0; i < kBones; ++i) {
        const Bone bone = static_cast<Bone>(i);
        Object* parent = bone == Bone::Hips ? &root : fig.bones[static_cast<std::size_t>(at(parentOf(bone)))];
        Object& o = w.create(boneName(bone), parent);
        o.transform().setLocalPosition(sk.offset[static_cast<std::size_t>(i)]);
        fig.bones[static_cast<std::size_t>(i)] = &o;
    }
    Tailor t(look, sk);
    auto dress = [&](Bone bone, auto&& make) {
        Piece p;
        make(p);
        attach(fig.bone(bone), look, boneName(bone), p);
    };
    dress(Bone::Hips, [&](Piece& p) { t.hips(p); });
    dress(Bone::Spine, [&](Piece& p) { t.spine(p); });
    dress(Bone::Chest, [&](Piece& p) { t.chest(p); });
    dress(Bone::Neck, [&](Piece& p) { t.neck(p); });
    dress(Bone::Head, [&](Piece& p) { t.head(p); });
    for (auto [upper, lower, hand, side] :
         {std::tuple{Bone::UpperArmL, Bone::LowerArmL, Bone::HandL, -1.0f},
          std::tuple{Bone::UpperArmR, Bone::LowerArmR, Bone::HandR, 1.0f}}) {
        const float sd = side;
        dress(upper, [&](Piece& p) { t.upperArm(p); });
        dress(lower, [&](Piece& p) { t.forearm(p, sd); });
        dress(hand, [&](Piece& p) { t.hand(p, sd); });
    }
    for (Bone thigh : {Bone::ThighL, Bone::ThighR}) dress(thigh, [&](Piece& p) { t.thigh(p); });
    for (Bone shin : {Bone::ShinL, Bone::ShinR}) dress(shin, [&](Piece& p) { t.shin(p); });
    for (Bone foot : {Bone::FootL, Bone::FootR}) dress(foot, [&](Piece& p) { t.foot(p); });

    const float H = look.height;
    for (Carry c : look.carries) {
        const Placement pl = placementOf(c);
        Object& o = w.create(pl.name, &fig.bone(pl.on));
        Piece p;
        switch (c) {
            case Carry::CoffeeCup:
                // Held by its handle in the curled fingers, in front of the palm.
                o.transform().setLocalPosition(vec3(-0.045f * H, -0.085f * H, 0.01f * H));
                o.transform().setLocalEuler(vec3(0, 90, 0));
                t.cup(p);
                break;
            case Carry::Baton:
            case Carry::BatonSpark:
                // Gripped in the fist, pointing forward and a little down.
                o.transform().setLocalPosition(vec3(-0.012f * H, -0.062f * H, 0.005f * H));
                o.transform().setLocalEuler(vec3(20, 0, 0));
                if (c == Carry::Baton)
                    t.baton(p);
                else
                    t.spark(p);
                break;
            case Carry::CageKey:
                o.transform().setLocalPosition(vec3(-0.098f * H * look.build, 0.05f * H, 0.02f * H));
                t.key(p);
                break;
            case Carry::Count:
                break;
        }
        attach(o, look, pl.name, p);
        if (c == Carry::Baton) {
            // Its own material, so that a catch can turn it yellow on this figure alone; white, as
            // the catch leaves it, the rubber's black being in its vertices.
            auto& own = o.add<OwnMaterial>(kitOf(look).materials[Ware]->copy());
            own.material->name = look.name + "_baton";
            fig.batonMaterial = own.material.get();
            for (auto& m : o.get<MeshRenderer>()->materials) m = Ref<Material>(own.material.get());
        }
        o.setActive(c == Carry::Baton || c == Carry::CageKey);
        fig.carried[static_cast<std::size_t>(static_cast<int>(c))] = &o;
    }
    return fig;
}

}  // namespace nl::art::people
