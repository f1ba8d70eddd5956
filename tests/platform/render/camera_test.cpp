// The camera's sums need no context: the game aims and projects with no window at all.

#include <gtest/gtest.h>

#include "platform/render/render.h"
#include "platform/scene/object.h"

namespace nl {
namespace {

struct RenderCamera : ::testing::Test {
    World world;
    Camera* camera = nullptr;
    void SetUp() override {
        Camera::screenSize() = {1280, 720};
        Object& o = world.create("Camera");
        o.transform().setPosition({1, 2, 3});
        camera = &o.add<Camera>();
    }
};

TEST_F(RenderCamera, CameraProjectsLeftHandedWithPitchLookingDown) {
    struct Case {
        vec3 euler, point;
        vec3 viewport;  // x, y in 0..1 from the bottom-left, z the depth
    };
    const Case cases[] = {
        {{0, 0, 0}, {1, 2, 13}, {0.5f, 0.5f, 10}},                       // straight ahead
        {{0, 0, 0}, {1, 2, -7}, {0.5f, 0.5f, -10}},                      // behind: negative depth
        {{0, 90, 0}, {11, 2, 3}, {0.5f, 0.5f, 10}},                      // yaw right turns to +x
        {{30, 0, 0}, {1, 2 - 5, 3 + 5 * 1.7320508f}, {0.5f, 0.5f, 10}},  // pitch down 30 degrees
    };
    for (const Case& c : cases) {
        camera->transform().setEuler(c.euler);
        const vec3 v = camera->worldToViewport(c.point);
        EXPECT_NEAR(v.x, c.viewport.x, 1e-3f);
        EXPECT_NEAR(v.y, c.viewport.y, 1e-3f);
        EXPECT_NEAR(v.z, c.viewport.z, 1e-3f);
    }
    // Right of the view is right on the screen, up is up.
    camera->transform().setEuler({0, 0, 0});
    EXPECT_GT(camera->worldToViewport({2, 2, 13}).x, 0.5f);
    EXPECT_GT(camera->worldToViewport({1, 3, 13}).y, 0.5f);
    // The top edge of the view is half the field of view up.
    const float up = 10 * std::tan(glm::radians(camera->fieldOfView / 2));
    EXPECT_NEAR(camera->worldToViewport({1, 2 + up, 13}).y, 1.0f, 1e-3f);
}

TEST_F(RenderCamera, CameraScreenRaysMeetWhatTheyProject) {
    camera->transform().setEuler({20, -35, 0});
    const vec3 points[] = {{4, 0, 9}, {-3, 5, 12}, {1, 2, 4}};
    for (const vec3& p : points) {
        const vec3 v = camera->worldToViewport(p);
        ASSERT_GT(v.z, 0);
        vec3 origin, direction;
        camera->screenPointToRay(vec2(v) * vec2(1280, 720), origin, direction);
        EXPECT_NEAR(glm::length(direction), 1.0f, 1e-4f);
        // The point lies on the ray, in front of its origin.
        const vec3 toPoint = p - origin;
        EXPECT_GT(glm::dot(toPoint, direction), 0);
        EXPECT_LT(glm::length(glm::cross(toPoint, direction)), 1e-3f * glm::length(toPoint));
    }
    // The middle of the screen looks where the camera faces.
    vec3 origin, direction;
    camera->screenPointToRay({640, 360}, origin, direction);
    EXPECT_NEAR(glm::dot(direction, camera->transform().forward()), 1.0f, 1e-5f);
}

TEST_F(RenderCamera, CameraUsesItsTargetsShapeAndACustomProjection) {
    Texture square("square", 64, 64);
    camera->target = &square;
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    camera->target.reset();
    EXPECT_NEAR(camera->aspect(), 1280.0f / 720.0f, 1e-6f);
    // A mirror's projection flips x: what was right is now left.
    camera->customProjection = glm::scale(mat4(1), vec3(-1, 1, 1)) * camera->projection();
    EXPECT_LT(camera->worldToViewport({2, 2, 13}).x, 0.5f);
}

}  // namespace
}  // namespace nl
