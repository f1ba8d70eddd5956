/*
 * Supplies the front screen's text as constants, with two small row types that tie words to the
 * rest of the program. A difficulty row joins visible words to the stem of its objects' names; an
 * option row joins them to a store key and the values kept for on and off. Nothing here reads the
 * store or draws: the including code picks rows and strings. The plain literals are compile-time
 * constants, while the paragraphs on who hunts tonight are std::string objects built at start-up.
 * Several texts restate rules or keys set elsewhere, so a change there must be copied here by
 * hand.
 */
#pragma once
// What the front screen says. Short plain words for someone who has never played: what each choice
// changes, what the night asks of him and how he moves.

#include <string>

#include "shared/prefs_keys.h"

namespace nl::scenes {

// Rows are filled by position, so the order of the fields matters. Name and label are equal in
// every present row, but only the label can be reworded freely: the stem has to go on matching the
// objects.
struct DifficultyWords {
    const char* name;  // the stem of its objects' names
    const char* label;
    const char* description;
};

/// An option kept in the store, the words of its row, and what it stores when on and when off.
struct OptionWords {
    const char* key;
    const char* label;
    // A row that gives only a key and words stores 1 for on and 0 for off. A row of the opposite
    // sense must give both values: with onValue alone set to 0, offValue would stay 0 too and the
    // two states could not be told apart.
    int onValue = 1, offValue = 0;
};

namespace say {

inline constexpr const char* kTitle = "NIGHTLATCH";
inline constexpr const char* kQuestion =
    "The front door has latched behind you, and upstairs a board creaks.\n"
    "Will you stay the night and find a way out?";
inline constexpr const char* kYes = "Yes";
inline constexpr const char* kNo = "No";

inline constexpr const char* kHowHard = "How hard is the night?";
// Adjacent literals join with nothing between them, so a description broken over two lines carries
// its own space at the break, and a lost comma would run a label into its description. The quarter
// and the half named here are typed in, not worked out from the rules of a catch.
inline constexpr DifficultyWords kDifficulties[] = {
    {"Easy", "Easy",
     "Bob and Buck are slow and short-sighted, stay down longer when you knock them down, and a catch "
     "costs you little."},
    {"Normal", "Normal",
     "The night as it is meant. Bob and Buck hunt you by sight and by ear; each catch costs a quarter "
     "of your life."},
    {"Hard", "Hard", "They see further, run faster and get up sooner. A catch costs more."},
    {"Extreme", "Extreme",
     "Fast, sharp-eyed and quick to get up, and every trap in the house is armed. Half your life goes "
     "with each catch."},
    {"Practice", "Practice", "Bob and Buck stay away. Learn the house, its locks and its ways out."},
    {"Impossible", "Impossible",
     "One catch ends the night. Every trap is armed, the roof door leads out onto the roof, and they "
     "never tire."},
};
inline constexpr const char* kNoSecondChance = "No second chances";

inline constexpr const char* kWhoIsIn = "Who is in the house";
// This row and the two after it are words alone. Unlike the OptionWords below they carry no key
// and no values, so the code that lays them out has to know what each one stores.
inline constexpr const char* kGuests = "Guests: Morva and Grandpa stay the night and hunt you too";
inline constexpr const char* kShotgun = "Grandpa's shotgun: he carries it instead of his cane";
inline constexpr const char* kExtraTraps = "Extra traps: every laser and motion sensor armed";
inline constexpr const char* kHeldByDifficulty = "held on by the difficulty";
inline constexpr const char* kPicture = "Picture";
inline constexpr const char* kPictureHelp = "Low is quickest, High finest";
// Runs from quickest to finest, the order kPictureHelp describes; reorder one and the other must
// follow.
inline constexpr const char* kQualities[] = {"Low", "Medium", "High"};
inline constexpr const char* kExtras = "Extras";
inline constexpr const char* kGoOn = "Go on";

// The extras, on two leaves: how the night goes, and who else is in the house with the thumbs' own
// settings.
inline constexpr const char* kExtrasLeaves[] = {"The night", "The house and you"};
inline constexpr OptionWords kNightmare{prefkey::NightMare,
                                        "Nightmare: darker music, heavier steps, worse dreams"};
inline constexpr OptionWords kRoofAccess{prefkey::RoofAccess,
                                         "Roof access: the blue key lets you out onto the roof"};
// The default values apply, so 1 under this key means the opening is skipped, not that it is
// played.
inline constexpr OptionWords kSkipOpening{prefkey::Intro, "Skip the opening: wake in the house at once"};
// The music option stores 0 for on: the house plays its music unless told not to.
inline constexpr OptionWords kHouseMusic{prefkey::MusicOnOff, "Music in the house, between the chases", 0, 1};
inline constexpr OptionWords kChristmas{prefkey::Christmas,
                                        "Christmas: decorations and hats all the year round"};
inline constexpr OptionWords kMirror{prefkey::Mirror, "Mirror: the whole house the other way round"};
inline constexpr OptionWords kItems{prefkey::Items, "Extra items: more to find about the house"};
inline constexpr OptionWords kOutlines{prefkey::Outlines, "Outlines: what you can take or use is outlined"};
// Every row here keeps the default 1 for on, ShotgunOnOff included, although the similarly named
// MusicOnOff stores 0 for on. ShotgunOnOff goes with taking the gun from Grandpa; whether he
// carries one is the separate kShotgun line.
inline constexpr OptionWords kHouseOptions[] = {
    {prefkey::Slingshot, "Morva's slingshot: she throws stones at you, and your wounds heal slowly"},
    {prefkey::MomSpider, "The spider: something as big as a table lives down below"},
    {prefkey::Wyvessa, "The ghost: a pale woman walks the house"},
    {prefkey::ShotgunOnOff, "Take his gun: a blinded Grandpa's shotgun can be taken from him"},
    {prefkey::CCTV, "Cameras: the camera room works, and Grandpa sits watching it"},
    {prefkey::Tamsel, "Other stick: the joystick sits higher, and loose boards settle sooner"},
};
inline constexpr const char* kLookSpeed = "Look speed: how fast the view turns";
inline constexpr const char* kVolume = "Volume: how loud everything is";
inline constexpr const char* kBack = "Back";

inline constexpr const char* kMissionHeading = "The night";
inline constexpr const char* kMission =
    "You are shut in the house. Find its three treasures, the diamond, the gold coin and the painting, "
    "and carry them, in hand or pocket, out by one of the three ways: the front door, the cellar door "
    "or the roof. Each way out is locked, and what opens it lies hidden in the house.";
// Who hunts him tonight, under the mission: it follows the difficulty and the guests.
inline constexpr const char* kCaught =
    " A catch costs some of your life and starts a new day; when it is all gone, so is the night.";
// The first of four texts that answer two questions: do the brothers hunt, and are the guests in?
// By their wording, Normal without guests fits this one, Normal with guests kHuntedByAll, Practice
// with guests kHuntedByGuests and Practice alone kHuntedByNobody. The std::string wrapper lets +
// join kCaught, since two char pointers cannot be added; kCaught brings its own leading space.
inline const std::string kHuntedByBrothers =
    std::string(
        "Bob and Buck hunt you by sight and sound: keep out of their light, hide in lockers and "
        "under beds.") +
    kCaught;
inline const std::string kHuntedByAll =
    std::string(
        "Bob and Buck hunt you by sight and sound, and Morva and Grandpa with them: keep out of "
        "their light, hide in lockers and under beds.") +
    kCaught;
inline const std::string kHuntedByGuests =
    std::string(
        "Bob and Buck stay away tonight, but Morva and Grandpa hunt you by sight and sound: keep "
        "out of their way, hide in lockers and under beds.") +
    kCaught;
// Leaves kCaught off, as no regular hunter is about. It joins nothing yet is still a std::string,
// so one reference can stand for whichever of the four is chosen. The extras it warns of include
// the spider and the ghost in kHouseOptions.
inline const std::string kHuntedByNobody =
    "Bob and Buck stay away tonight, and unless the extras let something else in, nobody hunts you: "
    "learn the house, its locks and its ways out in peace.";
inline constexpr const char* kControlsHeading = "How you move";
// The desk keys are plain text. E, C, 1, 2 and Q are bound by constants in hud.cpp, so a key
// changed there must be changed here as well.
inline constexpr const char* kControls =
    "Left thumb: the stick walks.\n"
    "Right thumb: drag to look.\n"
    "The hand button takes or uses what the ring shows.\n"
    "Tap a pocket to take it in hand; DROP lets go.\n"
    "Jump and crouch sit by the right thumb; the two bars at the top pause.\n\n"
    "At a desk: W A S D walk, the mouse looks, E uses, C crouches, Space jumps, 1 and 2 the pockets, "
    "Q drops, Esc pauses.";
inline constexpr const char* kTips = "Tips";
inline constexpr const char* kGoIn = "Go in";

inline constexpr const char* kTipsHeading = "Before you go in";
inline constexpr const char* kNormalTips =
    "- Move slowly near them. Dropped things, falling things and loose boards make noise, and they come "
    "to look.\n\n"
    "- The safe and the dot lock have their numbers written somewhere in the house. Look for the clues.\n\n"
    "- A padlock shows the colour of its key. Keys and tools hide in drawers, closets and worse places.\n\n"
    "- Shut in the cage? The bell brings a brother near enough to take his key through the bars.";
// Repeats the four tips of kNormalTips word for word after one about the gun, so an edit to a
// shared tip has to be made in both strings.
inline constexpr const char* kShotgunTips =
    "- Grandpa has his shotgun tonight. He shoots from across a room: keep walls between you.\n\n"
    "- Move slowly near them. Dropped things, falling things and loose boards make noise, and they come "
    "to look.\n\n"
    "- The safe and the dot lock have their numbers written somewhere in the house. Look for the clues.\n\n"
    "- A padlock shows the colour of its key. Keys and tools hide in drawers, closets and worse places.\n\n"
    "- Shut in the cage? The bell brings a brother near enough to take his key through the bars.";

inline constexpr const char* kLoading = "The house is waking";

}  // namespace say

}  // namespace nl::scenes
