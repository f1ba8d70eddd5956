#pragma once
// How each carried kind looks: lying loose, held, and as its picture in a slot. Made once for the
// life of the program.

#include "platform/scene/texture.h"
#include "platform/scene/world.h"
#include "shared/items.h"

namespace nl::scenes {

struct ItemLook {
    virtual ~ItemLook() = default;
    virtual Sprite& icon() const = 0;
};

const ItemLook& itemLook(ItemKind kind);
/// What an empty slot shows: nothing.
Sprite& emptySlotSprite();

/// Makes `o` a loose thing of the kind: its model, a body that falls and is pushed, and the tag or
/// marker flag by which the hand knows it.
void dressAsLoose(Object& o, ItemKind kind);
void dressAsLoose(Object& o, Ammo ammo);
/// Makes `o` the kind's model as the hand holds it.
void dressAsHeld(Object& o, ItemKind kind);
/// The refill station's compressor, standing on `o`.
void dressAsStation(Object& o, vec3 size);

}  // namespace nl::scenes
