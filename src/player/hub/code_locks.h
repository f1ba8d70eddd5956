#pragma once
// The house's two code locks, and the look chain's cases for them. The study's safe has a button
// for each of the digits 1 to 4 and a little window over each of its four places; it opens when the
// four digits entered are the night's safe code. The gallery's dot lock has three lines of three
// brass dots, one chosen on each line; when the three choices are the night's dot code the picture
// beside it slides away from its niche. On Impossible a wrong code sets off the lock's alarm, and
// the alarm ends in the blast that kills the player.

#include <array>
#include <memory>
#include <string>

#include "platform/audio/audio.h"
#include "platform/render/render.h"
#include "platform/scene/sequence.h"
#include "platform/scene/texture.h"
#include "platform/scene/world.h"
#include "player/hub/look_chain.h"

namespace nl {

class PlayerDead;

/// The safe's and the dot lock's state for the whole night, on the game controller. A new day
/// leaves it as it is: a death does not undo the digits entered or the dots chosen.
class CodeLocks : public Component {
public:
    static constexpr int kDigits = 4;  // places of the safe code, each 1 to 4
    static constexpr int kLines = 3;   // lines of the dot lock, each 1 to 3

    // ---- What the scene gives ----
    /// The night's two codes, written by the night's set-up before the first frame's check.
    std::string codeAnswer, dotAnswer;
    /// The safe's buttons for the digits 1 to 4.
    std::array<Ref<Object>, kDigits> SafeButton;
    /// The safe's door, with the clip "safedoorOpen" and the sound of its opening.
    Ref<Object> SafeDoor;
    /// The picture beside the dot lock, with its slide for a default clip and its sound.
    Ref<Object> MovingPainting;
    /// Each lock's alarm bell; its first child is the blast.
    Ref<Object> WarningSoundDot, WarningSoundNumbers;
    /// A safe button going in, a dot pressed.
    Ref<Sound> SafeButtons, ClickButton;
    /// The bolts knocking in their keeps when a wrong code is tried, played at the safe door.
    Ref<Sound> SafeRefused;
    /// Told of the blast.
    Ref<PlayerDead> dead;

    // ---- The safe ----
    /// The digits entered, left to right; 0 is a place not yet entered.
    std::array<float, kDigits> Num{};
    std::string NumberAnswer;
    bool SafeOpened = false;
    /// A wrong code is being cleared: the buttons take no press meanwhile.
    bool isReseting = false;
    /// Wrong safe codes entered on Impossible.
    float PressedTime = 0;

    // ---- The dot lock ----
    /// The dot chosen on each line, 1 to 3; 0 is none yet.
    std::array<int, kLines> DotLine{};
    std::string DotAnswer;
    bool tavlaMoved = false;
    /// The dot lock's alarm has gone off: it goes off once a night.
    bool Exploded = false;

    static constexpr float kClearDelay = 1;   // a wrong code stands this long before it clears
    static constexpr float kAlarmRing = 1;    // between the alarm's rings
    static constexpr int kAlarmWarnings = 4;  // rings before the fifth, which is the blast
    static constexpr int kForgivenCodes = 2;  // wrong safe codes that Impossible lets pass
    /// The safe door's clip for a wrong code: the leaf jarring against its bolts.
    static constexpr const char* kRefusedClip = "safedoorRefused";

    void onFrame() override { AnswerCheck(); }

    /// A safe button pressed: the digit goes into the first empty place when every place after it
    /// is empty too; once all four hold a digit a press enters nothing.
    void pressSafe(int digit);
    /// A dot pressed: it becomes its line's choice.
    void pressDot(int line, int dot);

    /// Compares both locks with the night's codes, every frame.
    void AnswerCheck();
    /// A wrong safe code: it stands a second, then the places are emptied.
    Sequence ResetCode();
    /// Four rings a second apart, then the fifth and the blast.
    Sequence AlarmStart(Ref<Object> WhatAlarm);

private:
    bool onImpossible() const;
    static void ring(Object* alarm);
    /// The door shudders and the bolts knock: the code was wrong.
    void refuse();
};

/// One of the safe's four little windows: shows the digit entered in its place, or nothing. While
/// a wrong code stands, the four glow red.
class NumberTest : public Component {
public:
    Ref<CodeLocks> randomize;
    /// The place it shows, 1 to 4.
    float num = 0;
    /// The pictures for the values 0 to 4.
    std::array<Ref<Sprite>, 5> n;
    /// The picture shown now.
    Ref<Sprite> shown;

    static constexpr vec4 kPlain{1, 1, 1, 1};
    static constexpr vec4 kWrong{1, 0.25f, 0.2f, 1};
    static constexpr vec3 kWrongGlow{0.55f, 0.06f, 0.03f};
    vec4 colour() const;
    void onFrame() override;

private:
    std::unique_ptr<Material> own_;
    vec3 plainGlow_{0};
};

/// One of the dot lock's nine dots: red while it is its line's choice, else white.
class DotButton : public Component {
public:
    /// Its place on its line: 1, 2 or 3.
    float dotNum = 0;
    Ref<CodeLocks> iv;
    /// The line it belongs to; one of them is set.
    bool Line1 = false, Line2 = false, Line3 = false;

    static constexpr vec4 kChosen{1, 0, 0, 1};
    static constexpr vec4 kOpen{1, 1, 1, 1};

    /// Its line, 1 to 3, or 0 when none is set.
    int line() const { return Line1 ? 1 : Line2 ? 2 : Line3 ? 3 : 0; }
    vec4 colour() const;
    void onFrame() override;

private:
    std::unique_ptr<Material> own_;
};

}  // namespace nl

namespace nl::codecases {

/// The safe's button for a digit from 1 to 4, while a wrong code is not being cleared.
LookCase safeButton(int digit);
/// Any dot of the dot lock.
LookCase dotButton();

}  // namespace nl::codecases
