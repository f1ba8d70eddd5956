#pragma once
// The cast hears nothing directly: every sound in the house that they should come to is a noise
// object, a copy of the registry's template carrying one marker for each of them. At its first frame
// the copy clears what it supersedes, hides the markers of those not meant to hear it and tells the
// rest to come. Whatever makes a noise places it by one of the four rules at the bottom.

#include "platform/scene/sequence.h"
#include "platform/scene/world.h"
#include "shared/cast.h"

namespace nl {

class HearingControl : public Component {
public:
    /// The markers Morva, Bob and Buck walk to; children of the noise object, set in the template.
    Ref<Object> bob, buck, morva;
    /// Grandpa's marker, a separate object, placed here when he is to hear it.
    Ref<Object> grandpa;
    /// The cast, taken from the registry when the noise is placed.
    Ref<Object> Morva, Grandpa, Bob, Buck;
    /// Who is to hear it. Whoever places the noise sets these before its first frame.
    bool morvaHear = true, buckHear = true, bobHear = true;
    bool grandpaHear = false;
    Ref<Template> grandpaNoise;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    /// A newer noise takes over: this one is renamed so that nobody finds it or its markers.
    void supersede();
    /// Bob's, Buck's or Morva's marker on this noise.
    Ref<Object>& marker(Enemy who);
    bool hears(Enemy who) const;

private:
    void clearOlderNoises();
    void placeGrandpasMarker();
    void keepToBuckAlone();
    void hideMarkersOfTheDeaf();
    void callTheHearers();
    void renameMarkersOld();
};

/// How the noise makers place their noise. "Live" is the noise object that still calls, "old" one
/// that a newer noise has superseded; both are looked up by name, and finding none does nothing.
/// Whatever the rule, a new noise heard by both Morva and Bob clears every older one at its first
/// frame.
namespace noise {

/// Clears the live and the old noise, then places a new one.
HearingControl* clearAndPlace(World& w, const Template& t, vec3 at, quat turn);
/// Supersedes a live noise, places a new one and clears the superseded one half a second later.
/// With no live noise it only clears an old one, placing nothing; with neither it places a new one.
/// Start it, or await it to go on after the half second.
Sequence replaceGracefully(World* w, Ref<Template> t, vec3 at, quat turn);
/// Supersedes a live noise, clears one old one, and places a new one.
HearingControl* renameAndRemove(World& w, const Template& t, vec3 at, quat turn);
/// Places a new noise and leaves every other as it is.
HearingControl* placeOnly(World& w, const Template& t, vec3 at, quat turn);

/// A marker for the spider as well, when the spider is in the game and the maker has one.
void placeSpiderMarker(World& w, const Template* marker, vec3 at, quat turn);
/// Tells one of the cast to go to his marker and forget the search he was on.
void callToMarker(Object* enemy);
/// The same for a noise that reaches Morva whether or not its object does: her watchdog runs on.
void sendDirectly(Object* enemy);

}  // namespace noise

}  // namespace nl
