#pragma once
// The names the endings and the house share: what the cellar ending clears from the cellar's way
// out, the clips the cast plays in the endings and the marks on them, and the endings' own objects.

namespace nl::endings {

// What stands in the cellar's way out, gone from the house when the cellar ending looks back in.
inline constexpr const char* AllBricks = "AllBricks";
inline constexpr const char* ColliderCellarDoor = "ColliderCellarDoor";
inline constexpr const char* WaterCellar = "WaterCellar";

// The endings' clips on the cast's bodies.
inline constexpr const char* BobHitBuck = "BobHitBuck";
inline constexpr const char* BuckHitBob = "BuckHitBob";
inline constexpr const char* BobGetElectric = "BobGetElectric";
inline constexpr const char* BuckElectricBob = "BuckElectricBob";
/// Grandpa's clip in the front ending, and the spider's in every ending.
inline constexpr const char* GrandpaSearch = "search";
inline constexpr const char* SpiderIdle = "idleEnding";

// The marks on those clips, each the name of the step it calls.
inline constexpr const char* BobHitsBuckMark = "bobHitBuck";
inline constexpr const char* HitsBobMark = "HitsBob";
inline constexpr const char* StunBobMark = "StunBob";
inline constexpr const char* EndAnimMark = "EndAnim";
inline constexpr const char* EndAnim2Mark = "EndAnim2";

// The three sets, their cameras, and the roof's zone.
inline constexpr const char* EntreEnding = "EntreEnding";
inline constexpr const char* CellarEnding = "CellarEnding";
inline constexpr const char* RoofEnding = "RoofEnding";
inline constexpr const char* CameraEntrance = "CameraEntrance";
inline constexpr const char* CameraCellar = "CameraCellar";
inline constexpr const char* CameraRoof = "CameraRoof";
inline constexpr const char* RoofAccessZone = "RoofAccessTrigger";
inline constexpr const char* Congratulations = "Congratulations";
inline constexpr const char* EndingBlack = "EndingBlackScreen";
inline constexpr const char* EscapeMusic = "EscapeMusic";
/// The player himself, walking away in each ending, and the way he walks.
inline constexpr const char* Escapee = "Escapee";
inline constexpr const char* EscapeeWay = "EscapeeWay";
/// The glass over an ending that a touch pauses it by.
inline constexpr const char* PauseTouch = "EndingPauseTouch";

}  // namespace nl::endings
