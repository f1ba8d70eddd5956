// Looking at the people: one of them stood in the loaded scene, in the pose a move has after so many
// seconds, or fallen and left lying, for `view` to take pictures of from every side.

#include <fmt/format.h>

#include "art/people/body.h"
#include "art/people/clips.h"
#include "art/people/player_body.h"
#include "art/people/ragdoll.h"
#include "platform/render/render.h"
#include "rig/rig.h"

namespace nl::rig {

namespace {

struct Person {
    const char* name;
    const art::people::Look& (*look)();
};
constexpr Person kPeople[] = {
    {"bob", &art::people::bob}, {"buck", &art::people::buck}, {"player", &art::people::player}};

struct NamedMove {
    const char* name;
    art::people::Move move;
};
constexpr NamedMove kMoves[] = {
    {"idle", art::people::Move::Idle},     {"walk", art::people::Move::Walk},
    {"run", art::people::Move::Run},       {"look", art::people::Move::Look},
    {"catch", art::people::Move::Catch},   {"coffee", art::people::Move::Coffee},
    {"sit", art::people::Move::SitBreak},  {"shock", art::people::Move::ShockFall},
    {"dart", art::people::Move::DartFall},
};

float number(const std::string& s, const char* what) {
    try {
        std::size_t used = 0;
        const float v = std::stof(s, &used);
        if (used == s.size()) return v;
    } catch (const std::exception&) {
    }
    throw CommandError(fmt::format("{} wants a number, not {}", what, s));
}

}  // namespace

Json Rig::figure(const Args& a) {
    if (a.size() != 8) throw CommandError("usage: figure bob|buck|player MOVE SECONDS X Y Z YAW");
    const Person* who = nullptr;
    for (const Person& p : kPeople)
        if (a[1] == p.name) who = &p;
    if (!who) throw CommandError(fmt::format("no such person: {}", a[1]));
    // "fallen": knocked down from standing and left to lie for SECONDS, the scene running meanwhile.
    const bool fallen = a[2] == "fallen";
    const NamedMove* move = fallen ? &kMoves[0] : nullptr;
    for (const NamedMove& m : kMoves)
        if (a[2] == m.name) move = &m;
    if (!move) {
        std::string known;
        for (const NamedMove& m : kMoves) known += std::string(known.empty() ? "" : "|") + m.name;
        throw CommandError(fmt::format("no such move: {} ({}|fallen)", a[2], known));
    }
    const float seconds = number(a[3], "SECONDS");
    const vec3 at{number(a[4], "X"), number(a[5], "Y"), number(a[6], "Z")};
    const float yaw = number(a[7], "YAW");

    // One figure a person, made again at each command so that it is always the look as it stands.
    const std::string name = fmt::format("Figure {}", who->name);
    if (Object* old = world_->find(name)) world_->destroy(*old);
    Object& root = world_->create(name);
    root.transform().setPose(at, eulerToQuat({0, yaw, 0}));
    const art::people::Look& look = who->look();
    const art::people::Figure fig = art::people::build(root, look);
    art::people::pose(fig, look, move->move, fallen ? 0.0f : seconds);
    if (fallen) {
        art::people::makeRagdoll(fig, art::people::ragdollOf(look));
        stepSeconds(seconds);
    }
    using art::people::Carry;
    if (Object* cup = fig.carry(Carry::CoffeeCup)) cup->setActive(move->move == art::people::Move::Coffee);
    if (Object* spark = fig.carry(Carry::BatonSpark))
        spark->setActive(move->move == art::people::Move::Catch && seconds >= 1.0f && seconds < 3.8f);
    // What it costs to draw: the pieces and their triangles.
    std::size_t triangles = 0, draws = 0;
    for (const MeshRenderer* r : root.getAllInChildren<MeshRenderer>()) {
        triangles += r->mesh->triangleCount();
        draws += r->mesh->submeshes.size();
    }
    return Json()
        .add("figure", name)
        .add("length", art::people::length(look, move->move))
        .add("triangles", static_cast<int>(triangles))
        .add("draws", static_cast<int>(draws));
}

}  // namespace nl::rig
