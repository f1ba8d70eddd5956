#pragma once
// How big the words and the controls on the glass are, in reference pixels of a 720-high screen.
// The smallest screen we play on is a phone held landscape, 360 pixels high, read at arm's length
// and pressed with a thumb; these are sized for it and simply grow on anything larger.

namespace nl::lettering {

/// The least a control may measure each way: a fingertip, about 7 mm, is 48 pixels of a 360-high
/// phone.
inline constexpr float kFingertip = 96;

/// Words to be read: descriptions, hints, the mission.
inline constexpr float kBody = 32;
/// A control's own label, a note beside it: the least anything on the glass is written at.
inline constexpr float kLabel = 28;
inline constexpr float kNote = 26;
/// Over a group of controls, and the title of a page.
inline constexpr float kHeading = 40;
inline constexpr float kTitle = 56;

}  // namespace nl::lettering
