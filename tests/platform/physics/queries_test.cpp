// Rays, sweeps and overlap tests.

#include <cmath>

#include "fixture.h"

namespace nl {
namespace {

using test::box;

// The ray starts in the middle of the room, whose box reaches 0.5 either way, and passes through
// the zone from z = 1 to 3. The first thing it may report is the wall's near face, at 6 - 0.1 =
// 5.9.
TEST(PhysicsQueries, RaysPassZonesAndWhatTheyStartInside) {
    World w;
    box(w, "Zone", vec3(0, 0, 2), vec3(2), true);
    box(w, "Room", vec3(0, 0, 0), vec3(1));  // the ray starts inside this one
    box(w, "Wall", vec3(0, 0, 6), vec3(4, 4, 0.2f));
    auto hit = physics(w).raycast(vec3(0), vec3(0, 0, 1), 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object().name(), "Wall");
    EXPECT_NEAR(hit->distance, 5.9f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 5.9f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
    EXPECT_FALSE(physics(w).raycast(vec3(0), vec3(0, 0, 1), 5));        // too short
    EXPECT_TRUE(physics(w).raycast(vec3(0), vec3(0, 0, 1), INFINITY));  // as far as it goes

    // One object both a wide zone and a small thing to aim at: the ray passes the zone, meets the thing.
    Object& target = box(w, "Target", vec3(3, 0, 4), vec3(3), true);
    target.add<SphereCollider>(0.25f);
    auto aimed = physics(w).raycast(vec3(3, 0, 0), vec3(0, 0, 1), 20);
    ASSERT_TRUE(aimed);
    // The collider is compared and not the object, because the wide zone sits on the same object.
    // A hit on the zone would be at 2.5, one on the sphere is at 4 - 0.25 = 3.75.
    EXPECT_EQ(aimed->collider, target.get<SphereCollider>());
    EXPECT_NEAR(aimed->distance, 3.75f, 1e-3f);
    EXPECT_FALSE(physics(w).linecast(vec3(0), vec3(0, 0, 5)));
    EXPECT_TRUE(physics(w).linecast(vec3(0), vec3(0, 0, 7)));
}

TEST(PhysicsQueries, RaysSeeObjectsWhereTheyAreNowAndKeepToTheirMask) {
    World w;
    Object& door = box(w, "Door", vec3(10, 0, 3), vec3(1, 2, 0.1f));
    EXPECT_FALSE(physics(w).raycast(vec3(0), vec3(0, 0, 1), 10));
    // A query has to bring moved colliders up to date itself; it cannot wait for the next step to
    // do so.
    door.transform().setPosition(vec3(0, 0, 3));  // no step in between
    ASSERT_TRUE(physics(w).raycast(vec3(0), vec3(0, 0, 1), 10));
    door.setLayer(kIgnoreRaycastLayer);
    EXPECT_FALSE(physics(w).raycast(vec3(0), vec3(0, 0, 1), 10));
    // The default mask leaves this layer out, but a caller who passes a mask decides for itself.
    EXPECT_TRUE(physics(w).raycast(vec3(0), vec3(0, 0, 1), 10, kAllLayers));
    door.setLayer(4);
    EXPECT_FALSE(physics(w).raycast(vec3(0), vec3(0, 0, 1), 10, layerBit(5)));
    door.get<Collider>()->setEnabled(false);
    // All layers are asked for, so the mask cannot be the reason for the miss; only the
    // switched-off collider can.
    EXPECT_FALSE(physics(w).raycast(vec3(0), vec3(0, 0, 1), 10, kAllLayers));
}

TEST(PhysicsQueries, RaycastAllListsEachColliderOnceNearestFirst) {
    World w;
    // The far box is created before the near one, so a list in order of creation would fail the
    // checks below.
    box(w, "Far", vec3(0, 0, 8), vec3(1));
    box(w, "Near", vec3(0, 0, 3), vec3(1));
    box(w, "Zone", vec3(0, 0, 5), vec3(1), true);
    auto hits = physics(w).raycastAll(vec3(0), vec3(0, 0, 1), 20);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object().name(), "Near");
    EXPECT_EQ(hits[1].object().name(), "Far");
}

TEST(PhysicsQueries, RaysMeetMeshesAndHitsNameTheBody) {
    World w;
    Object& ramp = w.create("Ramp");
    ramp.add<MeshCollider>(std::vector<vec3>{{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}},
                           std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
    // The two triangles share the diagonal from (-2, -2) to (2, 2), and this ray comes down
    // exactly on it at (0.5, 0.5). It must not slip through the seam.
    auto down = physics(w).raycast(vec3(0.5f, 3, 0.5f), vec3(0, -1, 0), 10);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->object().name(), "Ramp");
    EXPECT_NEAR(down->distance, 3, 1e-3f);

    Object& body = w.create("Body");
    body.transform().setPosition(vec3(0, 5, 0));
    body.add<RigidBody>().setKinematic(true);
    Object& limb = w.create("Limb", &body);
    limb.add<SphereCollider>(0.5f);
    auto up = physics(w).raycast(vec3(0, 1, 0), vec3(0, 1, 0), 10);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->object().name(), "Limb");
    // A hit keeps two owners apart: object() is the one that holds the collider, while transform()
    // and rigidBody belong to the body above it.
    EXPECT_EQ(&up->transform(), &body.transform());
    EXPECT_EQ(up->rigidBody, body.get<RigidBody>());
}

TEST(PhysicsQueries, SphereCastsAndOverlaps) {
    World w;
    box(w, "Wall", vec3(0, 0, 5), vec3(4, 4, 0.2f));
    box(w, "Post", vec3(0.8f, 0, 0), vec3(0.2f, 2, 0.2f));
    box(w, "Zone", vec3(0, 0, 2), vec3(1), true);
    // The ball starts touching the post and passes it by; it stops a radius short of the wall.
    auto hit = physics(w).sphereCast(vec3(0), 0.75f, vec3(0, 0, 1), 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object().name(), "Wall");
    // The post's nearest side is at x = 0.7, inside the ball's radius of 0.75, so the cast begins
    // with an overlap that must not count as a hit.
    EXPECT_NEAR(hit->distance, 5 - 0.1f - 0.75f, 0.01f);

    EXPECT_TRUE(physics(w).checkSphere(vec3(0.5f, 0, 0), 0.5f));
    EXPECT_FALSE(physics(w).checkSphere(vec3(0, 0, 2), 0.4f));  // only the zone is there
    // The sphere covers z from 2.5 to 5.5. It reaches the wall and just touches the zone's edge,
    // but triggers are not counted.
    EXPECT_EQ(physics(w).overlapSphere(vec3(0, 0, 4), 1.5f).size(), 1u);
    // The second argument is half the size: the box covers x from -0.1 to 0.9 and z from 0 to 5,
    // and so reaches the post and the wall. Read as full sizes it would touch neither.
    auto inBox = physics(w).overlapBox(vec3(0.4f, 0, 2.5f), vec3(0.5f, 0.5f, 2.5f), quat(1, 0, 0, 0));
    EXPECT_EQ(inBox.size(), 2u);
}

TEST(PhysicsQueries, ClosestPointAndBounds) {
    World w;
    Object& o = box(w, "Crate", vec3(1, 0, 0), vec3(2));
    o.transform().setEuler(vec3(0, 90, 0));
    Collider& c = *o.get<Collider>();
    EXPECT_NEAR(glm::length(c.closestPoint(vec3(5, 0, 0)) - vec3(2, 0, 0)), 0, 1e-4f);
    // A point inside the collider is returned as it was given, hence the exact comparison. The
    // crate is a cube, so turning it by 90 degrees leaves its bounds at 0 to 2 in x.
    EXPECT_EQ(c.closestPoint(vec3(1.5f, 0.5f, 0)), vec3(1.5f, 0.5f, 0));
    auto b = c.bounds();
    EXPECT_NEAR(b.min.x, 0, 1e-3f);
    EXPECT_NEAR(b.max.y, 1, 1e-3f);
}

}  // namespace
}  // namespace nl
