#pragma once
// What the two code locks and their clues look like and sound like: the study's iron safe with its
// door, brass buttons and four enamel windows; the gallery's nine brass dots and the picture that
// slides off its niche; the two clues; and the alarm bell that rings before the blast.

#include "art/props.h"
#include "platform/audio/audio.h"
#include "platform/render/render.h"
#include "platform/scene/texture.h"

namespace nl::art::codelocks {

/// The safe's carcass, open at the front (+z), standing on its origin: its inside is dark and empty
/// but for a shelf, on which whatever it keeps lies at `kSafeShelf`.
const Prop& safeBody();
/// The safe's door, hinge side at x 0, closing over the front and opening along +x.
const Prop& safeDoor();
/// A brass push button, its face towards +z, its back at z 0.
const Prop& pushButton();
/// A brass dot for the dot lock, its back at z 0; white, so that a colour laid over it shows.
const Prop& dot();
/// The dot lock's case, standing out from the wall by `kDotPlateDepth`, with three grooves on its
/// face for its lines of dots.
const Prop& dotPlate();
inline constexpr float kDotPlateDepth = 0.35f;
/// An iron box for a wall, open at the front: the niche the picture hides.
const Prop& niche();
/// The picture that hangs over the niche, its front at +z and its foot at its origin: a gilt frame
/// round the family's hound on the lake shore at dusk, big enough to hide the niche whole.
const Prop& nichePicture();
/// A small board with a ledge, for the code clue's four plates or the dot clue's marks.
const Prop& clueBoard();

/// A flat quad 1 by 1 facing +z, its picture running 0..1 across and down: a window or a plate
/// that shows one of the digit pictures.
Ref<Mesh> plateMesh();
/// A picture on a plate, lit by the room like everything else.
Ref<Material> plateMaterial();
/// A plate's material showing one digit for good: the figures painted under the safe's buttons.
Ref<Material> digitMaterial(int value);
/// The digit pictures 0 to 4: 0 is the blank enamel of an empty window.
Ref<Sprite> digit(int value);
/// A mark for the dot clue: a red dot on the board.
Ref<Material> clueMark();

inline constexpr float kSafeWidth = 1.2f, kSafeHeight = 1.5f, kSafeDepth = 1.0f;
inline constexpr vec3 kSafeShelf{0, 0.62f, 0};
inline constexpr vec3 kNicheSize{1.0f, 0.8f, 0.45f};

// The sounds.
Ref<Sound> safeButton();   // a brass button going in
Ref<Sound> dotClick();     // a dot pressed home
Ref<Sound> safeOpen();     // the bolts drawn and the heavy door swinging
Ref<Sound> safeRefused();  // a wrong code: the handle jerked, the bolts knocking in their keeps
Ref<Sound> pictureSlide();
Ref<Sound> alarmBell();  // one ring of the alarm
Ref<Sound> blast();

}  // namespace nl::art::codelocks
