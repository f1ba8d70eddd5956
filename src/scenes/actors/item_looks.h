#pragma once
// How each carried kind and each kind of ammunition looks and sounds, lying loose, held, and as its
// picture in a slot, as the art makes them once for the life of the program.

#include "platform/scene/texture.h"
#include "platform/scene/world.h"
#include "shared/items.h"

namespace nl {
class Sound;
}

namespace nl::scenes {

/// A kind's picture in a slot.
Sprite& itemIcon(ItemKind kind);
/// What an empty slot shows: nothing.
Sprite& emptySlotSprite();
/// One of the hand's sounds, or null.
Ref<Sound> handSound(HandSound s);

/// Makes `o` a loose thing of the kind: its model, a body that falls and is pushed, and the tag or
/// marker flag by which the hand knows it. What a gun holds is its first child.
void dressAsLoose(Object& o, ItemKind kind);
void dressAsLoose(Object& o, Ammo ammo);
/// Makes `o` the kind's model in the fist, in the eyes' own space, with the parts that show a
/// loaded gun as children named after them and the gun's moves on it.
void dressAsHeld(Object& o, ItemKind kind);
/// The refill station's compressor, standing on `o`.
void dressAsStation(Object& o, vec3 size);

}  // namespace nl::scenes
