/*
 * Runs the physics world through the component interface: colliders, bodies, point and ray
 * queries, and the contact events sent to listeners. Small helpers place objects, and a listener
 * component records what it is told, so the tests can compare whole sequences of events. Changes
 * to objects show up in contacts only after the stage steps, whereas point queries see a moved
 * object at once. Several tests walk through a table of cases, with the expected numbers worked
 * out from sizes, scales and gravity.
 */
#include "engine/physics/physics.h"

#include "engine/input/pointer_events.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "support/player.h"

namespace starpath {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Lines = std::vector<std::string>;

// Open at the top: the notch is 2 wide and reaches down to y = -1. It has more corners than it needs.
const Outline kCup = {{-2, -2}, {0, -2}, {2, -2},  {2, 2},  {2, 2},
                      {1, 2},   {1, -1}, {-1, -1}, {-1, 2}, {-2, 2}};

ObjectRef Place(std::string name, Vec2 position = {}, const ObjectRef& parent = {}) {
  const ObjectRef object = SceneObject::Create(std::move(name), parent);
  object->SetLocalPosition({position, 0});
  return object;
}

// There is no RigidBody here, so the box stays where it is put unless it or a parent gets one.
ObjectRef Box(std::string name, Vec2 position = {}, Vec2 size = {1, 1}, const ObjectRef& parent = {}) {
  const ObjectRef object = Place(std::move(name), position, parent);
  object->Add<BoxCollider>()->SetSize(size);
  return object;
}

// A trigger overlaps others without pushing them and reports enter and leave instead of hit and
// part.
ObjectRef Zone(std::string name, Vec2 position = {}) {
  const ObjectRef object = Box(std::move(name), position);
  object->Get<Collider>()->isTrigger = true;
  return object;
}

// Keeps the order of the query, which the tests rely on. An empty layer means all layers.
Lines NamesAt(Vec2 point, std::string_view layer = {}) {
  Lines names;
  for (const Ref<Collider>& found : Physics::CollidersAt(point, layer))
    names.push_back(found->Object()->name);
  return names;
}

// Logs the beginning and end of contacts by the other side's name. Stays come again with every
// step, so they are only counted and do not fill the log.
struct Witness : Component, ContactListener {
  void OnTriggerBegin(const Contact& contact) override { Note("enter", contact); }
  void OnTriggerStay(const Contact&) override { ++stays; }
  void OnTriggerEnd(const Contact& contact) override { Note("leave", contact); }
  void OnCollisionBegin(const Contact& contact) override { Note("hit", contact); }
  void OnCollisionStay(const Contact&) override { ++stays; }
  void OnCollisionEnd(const Contact& contact) override { Note("part", contact); }

  void Note(const std::string& what, const Contact& contact) {
    seen.push_back(what + " " + contact.other->Object()->name);
    // Runs after the line is logged, so a reaction can read its own event as the last entry of
    // `seen`.
    if (react) react(contact);
  }
  // Empties the log, so the next call returns only newer events. The count of stays is left as it
  // is.
  Lines Take() { return std::exchange(seen, {}); }

  Lines seen;
  int stays = 0;
  std::function<void(const Contact&)> react;
};

class PhysicsTest : public PlayTest {
 protected:
  PhysicsTest() { stage.Set(); }
};

TEST_F(PhysicsTest, ShapesFollowTheirObjectsTransform) {
  struct Case {
    std::string collider, transform;
    std::vector<Vec2> inside, outside;
  };
  const std::string box = R"("BoxCollider", "size": [2, 1], "offset": [1, 0])";
  const std::string polygon = R"("PolygonCollider", "points": )";
  const std::string plain = R"("scale": 1)";
  // The box spans x from 0 to 2 and y from -0.5 to 0.5 before its transform; turned by 90 degrees
  // it spans y from 0 to 2, which holds (0.4, 1.9). Scaled by -2 it reaches from -4 to 0. An
  // unevenly scaled circle becomes an ellipse: (2.5, 0.8) would be inside a circle of radius 3 but
  // is outside here. Polygons may be concave and wound either way, while flat, self-crossing or
  // single-point outlines yield no shape at all.
  for (const Case& c : std::vector<Case>{
           {box, R"("angle": 90)", {{0.4, 1.9}}, {{1, 0}, {0, -0.1}}},
           {box, R"("scale": [-2, 1, 1])", {{-3.9, 0.4}}, {{0.1, 0}, {-1, 0.6}}},
           {box, R"("scale": 0.001)", {{0.001, 0}}, {{0.003, 0}}},
           {box, R"("scale": [1, 0, 1])", {}, {{0, 0}, {1, 0}}},
           {box + R"(, "enabled": false)", plain, {}, {{1, 0}}},
           {box, R"("active": false)", {}, {{1, 0}}},
           {R"("CircleCollider", "radius": 1)", R"("scale": [3, 1, 1])", {{2.9, 0}}, {{0, 1.1}, {2.5, 0.8}}},
           {polygon + "[[0,0], [0,2], [1,1], [2,2], [2,0]]", plain, {{0.1, 1.5}, {1, 0.9}}, {{1, 1.1}}},
           {polygon + "[[2,0], [2,2], [1,1], [0,2], [0,0]]", plain, {{0.1, 1.5}, {1, 0.9}}, {{1, 1.1}}},
           {polygon + "[[0,0], [1,1], [2,2], [2,2]]", plain, {}, {{1, 1}}},
           {polygon + "[[0,0], [2,2], [2,0], [0,2]]", plain, {}, {{1, 1.5}}},
           {polygon + "[[0,0]]", plain, {}, {{0, 0}}},
       }) {
    SCOPED_TRACE(c.collider + " " + c.transform);
    stage.Set(
        fmt::format(R"({{"name": "it", {}, "components": [{{"class": {}}}, {{"class": "RigidBody"}}]}})",
                    c.transform, c.collider));
    Named("it")->SetPosition({});  // It fell a little in the step that loaded it.
    for (const Vec2& point : c.inside) EXPECT_THAT(NamesAt(point), ElementsAre("it"));
    for (const Vec2& point : c.outside) EXPECT_THAT(NamesAt(point), IsEmpty());
    // The solver must bear each of them.
    Box("floor", {0, -3}, {20, 1});
    stage.Wait(1);
  }
}

TEST_F(PhysicsTest, PointQueriesGoFromTheTopDown) {
  for (const char* name : {"sorted", "near", "first", "second"}) Box(name);
  Named("sorted")->Add<SpriteRenderer>()->sortingOrder = 1;
  Named("sorted")->SetPosition({0, 0, 5});
  Named("near")->SetPosition({0, 0, -1});
  Named("first")->layer = "Path";
  // The sorting order counts first, so "sorted" wins although its z is the farthest back. Then the
  // smaller z is on top, and between equals the one created later.
  EXPECT_THAT(NamesAt({}), ElementsAre("sorted", "near", "second", "first"));
  EXPECT_THAT(NamesAt({}, "Path"), ElementsAre("first"));

  // A body that is not simulated takes its collider out of the queries too.
  Named("near")->Add<RigidBody>()->simulated = false;
  EXPECT_THAT(NamesAt({}, "Default"), ElementsAre("sorted", "second"));
}

TEST_F(PhysicsTest, UiShieldsCollidersFromThePointer) {
  Box("toy", {2, 0});
  const Vec2 point = player.Locate(Named("toy"));
  EXPECT_EQ(Pointer::HitAt(point), Named("toy"));
  EXPECT_FALSE(Pointer::HitAt(Screen::Size() / 2.0f));

  // The panel reaches 300 pixels from the middle of the screen and so covers the toy, which is 200
  // to the right.
  stage.AddPicture("panel", Bitmap(600, 600, {0, 0, 0, 255}));
  const auto panel = Place("panel")->Add<SpriteRenderer>();
  panel->sprite = FromValue<PicturePtr>("panel");
  panel->catchesPointer = true;
  EXPECT_EQ(Pointer::HitAt(point), Named("panel"));
}

TEST_F(PhysicsTest, RaysMeetTheNearestColliderOfTheLayer) {
  Place("cup")->Add<PolygonCollider>()->SetPoints(kCup);
  Place("ball", {5, 0})->Add<CircleCollider>();
  Named("ball")->SetLocalScale({2, 1, 1});
  Named("ball")->layer = "Toys";

  struct Case {
    Vec2 origin, direction;
    float length;
    std::string layer, hit;
    Vec2 point;
  };
  // Length is measured in units whatever the length of the direction: the cup's floor is 4 below
  // (0, 3), so 4.1 reaches it and 3.9 does not. The layer lets a ray pass through the cup's wall
  // to the ball. A ray that starts inside a collider hits at its origin, even without a direction,
  // but one without a direction in the open notch hits nothing.
  for (const Case& c : std::vector<Case>{
           {{0, 3}, {0, -50}, 4.1, "", "cup", {0, -1}},
           {{0, 3}, {0, -50}, 3.9, "", "", {}},
           {{0, 0}, {0.01, 0}, 9, "", "cup", {1, 0}},
           {{0, 0}, {1, 0}, 9, "Toys", "ball", {4, 0}},
           {{9, 0}, {-1, 0}, INFINITY, "", "ball", {6, 0}},
           {{1.5, 0}, {1, 0}, 9, "", "cup", {1.5, 0}},
           {{1.5, 0}, {0, 0}, 0, "", "cup", {1.5, 0}},
           {{0, 0}, {0, 0}, 9, "", "", {}},
       }) {
    SCOPED_TRACE(::testing::PrintToString(c.origin) + ::testing::PrintToString(c.direction));
    const auto hit = Physics::CastRay(c.origin, c.direction, c.length, c.layer);
    // This has to be an ASSERT, because the lines below read a hit that may be absent if the names
    // differ.
    ASSERT_EQ(hit ? hit->collider->Object()->name : "", c.hit);
    if (!hit) continue;
    EXPECT_THAT(hit->point, IsNear(c.point));
    EXPECT_NEAR(hit->distance, glm::distance(c.origin, c.point), 1e-3);
  }
}

TEST_F(PhysicsTest, BodiesObeyTheirSettings) {
  struct Case {
    std::string fields;
    Vec2 velocityAfterASecond;
  };
  // The force acts for one step of 1/60 second and adds 60 / 60 = 1, the impulse adds another 1,
  // so mass 1 moves at 2 and mass 4 at 0.5. Damping of 1 brings 2 down to about 2 / e, or 0.74.
  // Kinematic bodies ignore both pushes and gravity.
  for (const Case& c : std::vector<Case>{
           {R"("mass": 1)", {2, -9.81}},
           {R"("mass": 4, "gravityScale": -0.5)", {0.5, 4.905}},
           {R"("gravityScale": 0, "linearDamping": 1)", {0.74, 0}},
           {R"("type": "Kinematic", "velocity": [0, 1])", {0, 1}},
           {R"("simulated": false)", {0, 0}},
       }) {
    SCOPED_TRACE(c.fields);
    stage.Set(fmt::format(R"({{"name": "toy", "components": [{{"class": "RigidBody", {}}}]}})", c.fields));
    RigidBody& body = Named<RigidBody>("toy");
    // A dynamic body has already picked up some fall in the step that loaded it. A kinematic one
    // must keep the velocity given in its fields.
    if (body.type == BodyType::Dynamic) body.velocity = {};
    body.AddForce({60, 0});
    body.AddImpulse({1, 0});
    stage.Wait(1);
    EXPECT_THAT(body.velocity, IsNear(c.velocityAfterASecond, 0.01f));

    // Setting the position moves the body itself, and the next step goes on from there with the
    // velocity it has. Physics leaves z alone.
    Named("toy")->SetPosition({7, 7, 3});
    stage.Step();
    EXPECT_THAT(Named("toy")->Position(), IsNear(Vec3(Vec2(7) + body.velocity * Time::kStep, 3)));
  }
}

TEST_F(PhysicsTest, ABodyOnAMirroredCanvasLandsInAConcaveCupOnItsChildsCollider) {
  Place("cup")->Add<PolygonCollider>()->SetPoints(kCup);
  const ObjectRef canvas = Place("canvas");
  // The canvas shrinks by 100 and mirrors x, so the toy starts at y = 3 and its skin measures 1 by
  // 0.5 in the world.
  canvas->SetLocalScale({-0.01, 0.01, 0.01});
  const ObjectRef toy = Place("toy", {0, 300}, canvas);
  toy->Rotate(20);
  toy->Add<RigidBody>();
  Box("skin", {}, {100, 50}, toy);
  // Only 0.0001 across in the world, a collider this small must not upset the simulation of the
  // body.
  Box("speck", {0, 10}, {0.01, 0.01}, toy);
  const auto witness = toy->Add<Witness>();

  stage.Wait(3);
  // The skin rests on the notch's floor at y = -1, and half its height is 0.25. The toy started
  // out tilted by 20 degrees and has to settle flat.
  EXPECT_NEAR(toy->Position().y, -0.75, 0.03);
  EXPECT_NEAR(toy->LocalAngles().z, 0, 1);
  ASSERT_EQ(witness->Take().back(), "hit cup");

  // Growing makes new fixtures, but it is still the same contact.
  for (int i = 0; i < 50; ++i) {
    // The height ends at 1.98 times the original, so the toy's middle rises to about -1 + 0.5. A
    // contact that was lost and made again on the way would show up in the log as "part" and
    // "hit".
    toy->SetLocalScale({1, 1 + i / 50.0f, 1});
    stage.Step();
  }
  stage.Wait(1);
  EXPECT_NEAR(toy->Position().y, -0.5, 0.03);
  EXPECT_THAT(witness->Take(), IsEmpty());

  // The overlap goes on but changes its kind, so the collision ends before the trigger contact
  // begins.
  Named<Collider>("skin").isTrigger = true;
  stage.Step();
  EXPECT_THAT(witness->Take(), ElementsAre("part cup", "enter cup"));
}

TEST_F(PhysicsTest, ABouncyBallComesBackUp) {
  Box("floor", {0, -1}, {9, 1});
  Place("ball", {0, 2})->Add<CircleCollider>();
  const auto body = Named("ball")->Add<RigidBody>();
  body->bounce = 0.5f;
  stage.WaitUntil([&] { return body->velocity.y > 0; }, 2);
  // The ball's underside falls from 1.5 to the floor's top at -0.5, a drop of 2, and lands at
  // about 6.26. Half of that speed comes back.
  EXPECT_NEAR(body->velocity.y, 0.5 * std::sqrt(2 * 9.81 * 2), 0.15);
}

TEST_F(PhysicsTest, DraggingRaisesTriggerContactsWithAnyBodyOrNone) {
  for (const std::optional<BodyType> type :
       {std::optional<BodyType>(), {BodyType::Kinematic}, {BodyType::Dynamic}}) {
    stage.Set();
    const auto slot = Zone("slot")->Add<Witness>();
    const auto pin = Place("pin", {-3, 0})->Add<Witness>();
    pin->Object()->Add<PolygonCollider>()->SetPoints(kCup);
    pin->Object()->SetLocalScale(Vec3(0.1f));
    if (type) pin->Object()->Add<RigidBody>()->type = *type;
    // The position is set again before each step, as dragging does, so a dynamic body has no
    // chance to fall away.
    const auto hold = [&](float x, int steps) {
      for (int i = 0; i < steps; ++i) {
        pin->Object()->SetPosition({x, 0, 0});
        stage.Step();
      }
    };

    // Scaled to a tenth, the cup ends at x = -0.6, just short of the slot's edge at -0.5.
    hold(-0.8, 200);
    EXPECT_THAT(slot->Take(), IsEmpty());
    // Falling speed must not pile up while the pin is held. After 200 steps it would amount to a
    // drop of about half a unit in a single step.
    EXPECT_NEAR(pin->Object()->Position().y, 0, 0.01);
    hold(0, 4);
    // The first of the four steps reports the beginning, the other three a stay.
    EXPECT_EQ(slot->stays, 3);
    hold(3, 1);
    EXPECT_THAT(slot->Take(), ElementsAre("enter pin", "leave pin"));
    EXPECT_THAT(pin->Take(), ElementsAre("enter slot", "leave slot"));
  }
}

TEST_F(PhysicsTest, AContactEndsHoweverASideGoes) {
  const auto slot = Zone("slot")->Add<Witness>();
  // The last way of removing the pin replaces the scene, and the slot must survive that to hear
  // the contact end.
  slot->Object()->KeepAcrossScenes();
  // Whether the collider, its shape, the object or the whole scene goes, the slot must hear
  // exactly one "leave", still with the pin's name. A scale of zero counts because it leaves no
  // shape.
  for (const auto& remove : std::vector<std::function<void(SceneObject&)>>{
           [](SceneObject& pin) { pin.Get<Collider>()->SetEnabled(false); },
           [](SceneObject& pin) { pin.Get<Collider>()->Destroy(); },
           [](SceneObject& pin) { pin.SetActive(false); },
           [](SceneObject& pin) { pin.SetLocalScale({}); },
           [](SceneObject& pin) { pin.Add<RigidBody>()->simulated = false; },
           [](SceneObject& pin) { pin.Destroy(); },
           [&](SceneObject&) { stage.Set(); },
       }) {
    const ObjectRef pin = Box("pin");
    stage.Step();
    remove(*pin);
    stage.Step(2);
    EXPECT_THAT(slot->Take(), ElementsAre("enter pin", "leave pin"));
  }
}

TEST_F(PhysicsTest, WhatOneListenerTakesAwayNoOtherGets) {
  Lines seen;
  // Both slots overlap the pin: they reach inwards to -0.3 and 0.3, while the pin spans -0.5 to
  // 0.5.
  for (const float x : {-0.8f, 0.8f}) {
    // Runs for the end of the contact as well, so the other side must still be usable after it was
    // disabled and destroyed.
    Zone("slot", {x, 0})->Add<Witness>()->react = [&](const Contact& contact) {
      seen.push_back(contact.own->Object()->Get<Witness>()->seen.back());
      contact.other->SetEnabled(false);
      contact.other->Object()->Destroy();
    };
  }
  Box("pin");
  stage.Step(2);
  // Whichever slot is told first removes the pin, and the other hears neither a beginning nor an
  // end. The first still gets its "leave", so its beginning does not go unanswered.
  EXPECT_THAT(seen, ElementsAre("enter pin", "leave pin"));
}

}  // namespace
}  // namespace starpath
