#pragma once
// The house's things that come down when a careless body brushes them, each with the noise that
// calls the cast to where it fell: the nine pieces the house puts back after a search, and the
// breakable ones that are gone for good.
//
//     knockable(room, falling::Piece::Chair, art::chair(), at(6, 4, 30), sounds::chairFall(),
//               {.away = vec3(0), .listen = kit::tipOver(art::chair())});

#include "art/props.h"
#include "platform/audio/audio.h"
#include "scenes/kit/room.h"
#include "shared/falling_things.h"

namespace nl::scenes::house {

/// Where on a piece its landing is heard: a box in the piece's own terms.
struct Listen {
    vec3 centre{0}, size{0};
};

struct Knock {
    /// Which way it goes when brushed, in its own terms (its back is to -z); none sends it away from
    /// whoever brushed it.
    vec3 away{0, 0, 1};
    /// How high its foot stands over the room's floor: on a wall, a table, a shelf.
    float lift = 0;
    /// Where its landing is heard; none is the whole piece. A thing that stands on the floor listens
    /// only where it meets the floor once it has gone over.
    Listen listen{};
    float mass = 3;
    /// How hard it is sent, units a second, and how fast it turns over, radians a second.
    float shove = 1.6f, tip = 2.5f;
};

/// The top of a standing thing's back, which meets the floor only when it has gone over.
Listen topOfTheBack(const art::Prop& prop);

/// One of the nine pieces: kinematic where it stands until brushed, remembered there so that the house
/// can put it back, knocking and calling the cast the first time it lands.
Object& knockable(kit::Room& room, falling::Piece which, const art::Prop& prop, kit::Placement p,
                  Ref<Sound> landing, Knock knock = {});

/// A thing that breaks when it comes down, calls the cast and sends Morva straight there, and is gone
/// a while later.
Object& breakable(kit::Room& room, const std::string& name, const art::Prop& prop, kit::Placement p,
                  Knock knock = {});

}  // namespace nl::scenes::house
