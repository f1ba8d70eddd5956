#pragma once
// On a trigger round a thing the player dropped or threw: it knocks on every floor it lands on, and
// the first time it calls the cast to where it lies. Dropped in water it only splashes, once, and is
// silent from then on; on gravel it makes no splash. Fallen out of the house it is put back inside.

#include "platform/audio/audio.h"
#include "platform/scene/world.h"

namespace nl {

struct Collision;

class HandObjectFalls : public Component {
public:
    /// The noise object, the reset point and the splash: the registry's, taken at creation.
    Ref<Template> Third;
    Ref<Object> objectResetPos;
    Ref<Sound> waterSplash;
    /// The thing itself: the parent of this object unless the scene says otherwise.
    Ref<Object> ParentObject;
    /// Its knock on a floor.
    Ref<Sound> ObjectLjud;
    /// It fell on gravel, where water makes no splash.
    bool noSound = false;
    /// It has called the cast once.
    bool noicePlayed = false;
    /// It fell into water and is silent now.
    bool dropWater = false;
    /// The spider's marker, when the spider is to come to it too.
    Ref<Template> MomSpiderSound;
    /// Grandpa comes to this thing too.
    bool FourthHear = false;
    Ref<Object> GameController;

    void onCreate() override;
    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(const Collision& hit) override;

private:
    void landOn(Object& ground);
    void knockOnFloor();
    void splash();
    void putBackInside();
};

}  // namespace nl
