/*
 * Takes the two code locks from entry to outcome. Presses only write Num and DotLine; AnswerCheck,
 * run every frame, turns both into strings, compares them with the night's codes and starts the
 * opening, the clearing or the alarm. Because it runs every frame, flags such as SafeOpened,
 * tavlaMoved, isReseting and Exploded keep an outcome from starting again on the next one. The
 * windows and dots read the same state back and tint their own material copies, while the look
 * cases at the end feed the presses in.
 */
#include "player/hub/code_locks.h"

#include <cmath>

#include "gameflow/player_dead.h"
#include "platform/animation/animation.h"
#include "player/interact_inventory.h"
#include "shared/difficulty.h"
#include "shared/names.h"

namespace nl {

namespace {

// A digit as the safe's windows write it: whole values without a fraction.
std::string written(float v) {
    if (v == std::floor(v)) return std::to_string(static_cast<long long>(v));
    // to_string gives six decimals, so 1.5 arrives as "1.500000" and is cut back to "1.5".
    std::string s = std::to_string(v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
}

bool full(const std::array<float, CodeLocks::kDigits>& num) {
    for (float d : num)
        if (d == 0) return false;
    return true;
}

bool chosenOnEveryLine(const std::array<int, CodeLocks::kLines>& lines) {
    for (int d : lines)
        if (d == 0) return false;
    return true;
}

}  // namespace

bool CodeLocks::onImpossible() const {
    // With no prefs the night counts as not Impossible, so no alarm starts.
    return world().hasPrefs() && isDifficulty(world().prefs(), Difficulty::Impossible);
}

void CodeLocks::pressSafe(int digit) {
    if (digit < 1 || digit > kDigits) return;
    // The first empty place takes it, and only if nothing was entered after it.
    for (int i = 0; i < kDigits; ++i) {
        if (Num[i] != 0) continue;
        for (int j = i + 1; j < kDigits; ++j)
            if (Num[j] != 0) return;
        Num[i] = static_cast<float>(digit);
        return;
    }
}

void CodeLocks::pressDot(int line, int dot) {
    if (line < 1 || line > kLines || dot < 1 || dot > 3) return;
    DotLine[line - 1] = dot;
}

void CodeLocks::AnswerCheck() {
    DotAnswer.clear();
    for (int d : DotLine) DotAnswer += std::to_string(d);
    NumberAnswer.clear();
    // An empty place is written as 0: after 1 and 3 the answer reads "1300", which cannot equal a
    // code made of the digits 1 to 4.
    for (float d : Num) NumberAnswer += written(d);

    if (DotAnswer == dotAnswer && !tavlaMoved) {
        tavlaMoved = true;
        if (MovingPainting) {
            if (auto* slide = MovingPainting->get<Animation>()) slide->play(slide->defaultClip);
            if (auto* scrape = MovingPainting->get<AudioSource>()) scrape->play();
        }
    }
    if (DotAnswer != dotAnswer && chosenOnEveryLine(DotLine) && onImpossible() && !Exploded) {
        Exploded = true;
        start(AlarmStart(WarningSoundDot));
    }

    // Must stay below the dot lock's checks, or opening the safe would stop the dot lock from
    // being looked at.
    if (SafeOpened) return;
    if (NumberAnswer == codeAnswer) {
        SafeOpened = true;
        if (SafeDoor) {
            if (auto* swing = SafeDoor->get<Animation>()) swing->play(clips::SafeDoorOpen);
            if (auto* creak = SafeDoor->get<AudioSource>()) creak->play();
        }
    } else if (full(Num) && !isReseting) {
        // The wrong digits stay in Num until they are cleared, so without isReseting each frame of
        // that second would start another reset and count another wrong code.
        start(ResetCode());
    }
}

void CodeLocks::refuse() {
    if (!SafeDoor) return;
    if (auto* jar = SafeDoor->get<Animation>()) jar->restart(kRefusedClip);
    if (auto* knock = SafeDoor->get<AudioSource>(); knock && SafeRefused) knock->playOneShot(SafeRefused);
}

Sequence CodeLocks::ResetCode() {
    isReseting = true;
    refuse();
    if (onImpossible()) {
        PressedTime += 1;
        // PressedTime has already been raised, so codes one and two pass and the third, 3 > 2,
        // starts the alarm.
        if (PressedTime > kForgivenCodes) start(AlarmStart(WarningSoundNumbers));
    }
    co_await seconds(kClearDelay);
    // No co_await may come between these two lines: a frame that saw the flag down with Num still
    // full would refuse the same code again.
    isReseting = false;
    Num = {};
}

void CodeLocks::ring(Object* alarm) {
    if (!alarm) return;
    if (auto* bell = alarm->get<AudioSource>()) bell->play();
}

// Rings at 0, 1, 2 and 3 seconds, then the fifth ring and the blast at 4. The Ref is taken by
// value so that the coroutine keeps its own across the waits.
Sequence CodeLocks::AlarmStart(Ref<Object> WhatAlarm) {
    for (int i = 0; i < kAlarmWarnings; ++i) {
        ring(WhatAlarm.get());
        co_await seconds(kAlarmRing);
    }
    ring(WhatAlarm.get());
    if (dead) dead->PlayerGotExploded = true;
    if (WhatAlarm && !WhatAlarm->children().empty()) WhatAlarm->children().front()->setActive(true);
}

vec4 NumberTest::colour() const {
    return randomize && randomize->isReseting ? kWrong : kPlain;
}

void NumberTest::onFrame() {
    if (!randomize || num < 1 || num > CodeLocks::kDigits || num != std::floor(num)) return;
    auto* window = object().get<MeshRenderer>();
    if (window && !window->materials.empty()) {
        // The copy is made once, on the first frame with a material, so that tinting this window
        // does not tint others sharing it. The plain glow is saved then, before any red is written
        // over it.
        if (!own_) {
            own_ = window->materials.front()->copy();
            window->materials.front() = own_.get();
            plainGlow_ = own_->emissive;
        }
        // Lit from behind, so that the red reads in the dark study too.
        own_->color = colour();
        own_->emissive = randomize->isReseting ? kWrongGlow : plainGlow_;
    }
    const float v = randomize->Num[static_cast<int>(num) - 1];
    if (v < 0 || v > 4 || v != std::floor(v)) return;
    Sprite* want = n[static_cast<int>(v)].get();
    if (!want || want == shown.get()) return;
    shown = want;
    if (!own_) return;
    own_->texture = want->texture;
    own_->textureOffset = vec2(want->uv.x, want->uv.y);
    own_->textureScale = vec2(want->uv.z, want->uv.w);
}

vec4 DotButton::colour() const {
    const int l = line();
    return iv && l != 0 && dotNum == static_cast<float>(iv->DotLine[l - 1]) ? kChosen : kOpen;
}

void DotButton::onFrame() {
    auto* dot = object().get<MeshRenderer>();
    if (!dot || dot->materials.empty()) return;
    if (!own_) {
        own_ = dot->materials.front()->copy();
        dot->materials.front() = own_.get();
    }
    own_->color = colour();
}

}  // namespace nl

namespace nl::codecases {

namespace {

CodeLocks* locks(const Look& l) {
    return l.hub.get<CodeLocks>();
}

}  // namespace

LookCase safeButton(int digit) {
    LookCase c;
    c.matches = [digit](const Look& l) {
        const CodeLocks* s = locks(l);
        // The digit is used as an index, so callers must pass 1 to 4. A null CodeLocks fails the
        // match, which is why act can dereference it unchecked.
        return s && s->SafeButton[digit - 1] == &l.met && !s->isReseting;
    };
    c.prompt = Prompt::Plain;
    c.act = [digit](Look& l) {
        CodeLocks& s = *locks(l);
        if (auto* click = l.met.get<AudioSource>()) click->playOneShot(s.SafeButtons);
        if (auto* press = l.met.get<Animation>()) press->restart(press->defaultClip);
        s.pressSafe(digit);
    };
    return c;
}

LookCase dotButton() {
    LookCase c;
    c.matches = [](const Look& l) { return l.met.get<DotButton>() != nullptr; };
    c.prompt = Prompt::Plain;
    c.act = [](Look& l) {
        const DotButton& dot = *l.met.get<DotButton>();
        CodeLocks* s = locks(l);
        // Unlike safeButton, the match does not ask for the locks, so they are checked here.
        if (!s) return;
        if (auto* click = l.met.get<AudioSource>()) click->playOneShot(s->ClickButton);
        // Only a dot that knows its place on its line is taken.
        if (dot.dotNum == 1 || dot.dotNum == 2 || dot.dotNum == 3)
            s->pressDot(dot.line(), static_cast<int>(dot.dotNum));
    };
    return c;
}

}  // namespace nl::codecases
