/*
 * Tests two ways for a component to be reached as the one instance of its type, while duplicates
 * are created and destroyed. Keeper registers itself on waking, whereas Service makes no such call
 * and is found in the scene.
 */
#include "ToolsTest.h"
#include "tools/services/PersistentBehaviour.h"
#include "tools/services/Singleton.h"

namespace tools {
namespace {

struct Service : engine::Component, Singleton<Service> {
    using Component::Component;
};

struct Keeper : engine::Component, PersistentBehaviour<Keeper> {
    using Component::Component;
    void Awake() override { Register(); }
};

using ServicesTest = ToolsTest;

TEST_F(ServicesTest, OnlyTheServiceInUseIsLostWithItsObject) {
    // The duplicate logs an error, which has to be allowed beforehand.
    game.AllowError("There shouldn't be more than one");
    QQuickItem* scene = game.Show("Item {}");
    auto* used = new Service(scene);
    auto* duplicate = new Service(scene);
    game.Step();
    EXPECT_EQ(Service::Instance(), used);

    // Destroying the duplicate must not clear the instance, which is still the first.
    engine::DestroyImmediate(duplicate);
    EXPECT_EQ(Service::Instance(), used);
    engine::DestroyImmediate(used);
    EXPECT_EQ(Service::Instance(), nullptr);
    new Service(scene);
    game.Step();
    EXPECT_EQ(Service::Instance(), nullptr) << "a service found in a scene is not found again once it is gone";
}

TEST_F(ServicesTest, ALongLivedComponentKeepsItsPlaceWhenASecondGoes) {
    QQuickItem* scene = game.Show("Item {}");
    EXPECT_EQ(Keeper::Instance(), nullptr);
    auto* first = new Keeper(scene);
    auto* second = new Keeper(scene);
    // By the end of this step both have woken, and the second to register does not displace the
    // first.
    game.Step();
    EXPECT_EQ(Keeper::Instance(), first);

    engine::DestroyImmediate(second);
    EXPECT_EQ(Keeper::Instance(), first);
    engine::DestroyImmediate(first);
    EXPECT_EQ(Keeper::Instance(), nullptr);
}

}  // namespace
}  // namespace tools
