// The brothers. Bob is the elder: broad, soft-bellied and bent from years over the stove, his sleeves
// rolled and his apron never washed, a small-eyed heavy face under a scowl. Buck is a head taller and
// half as wide, a long neck out of a buttoned coat, hollow cheeks, lank black hair and deep sockets,
// his baton always in his hand and the cage key on his belt.

#include "art/paint.h"
#include "art/people/body.h"

namespace nl::art::people {

const Look& bob() {
    static const Look look{
        .name = "Bob",
        .height = 2.4f,
        .build = 1.22f,
        .belly = 1.0f,
        .limbs = 0.98f,
        .neck = 0.7f,
        .stoop = 22,
        .headSize = 1.2f,
        .skin = rgb(0xb4907c),
        .hairColour = rgb(0x5c564c),  // gone grey
        .shirt = rgb(0xaea284),       // a vest gone yellow
        .trousers = rgb(0x4c3c2c),
        .over = rgb(0x6e5c42),  // the apron's canvas, dark with use
        .boots = rgb(0x2c2218),
        .leather = rgb(0x3c2a1a),
        .hair = Hair::Fringe,
        .overGarment = Over::Apron,
        .sleevesRolled = true,
        .stubble = 0.7f,
        .face = {.eyes = 0.8f,
                 .apart = 0.92f,
                 .sunk = 1.3f,
                 .brows = 1.5f,
                 .scowl = 14,
                 .nose = 1.0f,
                 .noseWidth = 1.4f,
                 .mouth = 1.2f,
                 .jaw = 1.2f,
                 .cheeks = 0.5f,
                 .chin = 0.8f,
                 .ears = 1.1f},
        .reach = {.yaw = 65, .up = 20, .down = 35},
        // Six units a second at speed 1 in the walk, so that a sixth of his ground speed keeps his
        // feet on the boards.
        .walk = {.stride = 1.8f, .cycle = 0.3f},
        .run = {.stride = 3.0f, .cycle = 0.5f},
        .carries = {Carry::CoffeeCup},
    };
    return look;
}

const Look& buck() {
    static const Look look{
        .name = "Buck",
        .height = 2.72f,
        .build = 0.86f,
        .belly = 0,
        .limbs = 0.9f,
        .neck = 1.15f,
        .stoop = 6,
        .headSize = 0.96f,
        .skin = rgb(0xa89480),  // sallow, a grey under the yellow
        .hairColour = rgb(0x1c1814),
        .shirt = rgb(0xb4ac94),
        .trousers = rgb(0x2e2e32),
        .over = rgb(0x3c4032),
        .boots = rgb(0x181614),
        .leather = rgb(0x201812),
        .hair = Hair::Lank,
        .overGarment = Over::Coat,
        .sleevesRolled = false,
        .stubble = 0.6f,
        .face = {.eyes = 1.1f,
                 .apart = 0.85f,
                 .sunk = 1.6f,
                 .brows = 0.8f,
                 .scowl = 4,
                 .nose = 1.35f,
                 .noseWidth = 0.75f,
                 .mouth = 0.8f,
                 .jaw = 0.82f,
                 .cheeks = -0.8f,
                 .chin = 1.2f,
                 .ears = 1.2f},
        .reach = {.yaw = 80, .up = 30, .down = 45},
        .walk = {.stride = 2.0f, .cycle = 2.0f / 6.0f},
        .run = {.stride = 3.9f, .cycle = 0.58f},
        .blow = Blow::Baton,
        .carries = {Carry::Baton, Carry::BatonSpark, Carry::CageKey},
    };
    return look;
}

}  // namespace nl::art::people
