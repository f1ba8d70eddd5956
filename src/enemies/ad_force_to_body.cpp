#include "enemies/ad_force_to_body.h"

#include "platform/physics/physics.h"
#include "shared/names.h"

namespace nl {

void adForceToBody::onFirstFrame() {
    player = world().find(names::Player);
    auto* body = get<RigidBody>();
    if (!player || !body) return;
    // Not normalised: a shot from across the room throws him farther than one at arm's length.
    body->addForce(kPush * (transform().position() - player->transform().position()));
}

}  // namespace nl
