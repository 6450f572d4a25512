#include <gtest/gtest.h>

#include "CaseNames.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "race/BodyTrigger.h"
#include "vehicle/VehicleFixture.h"

using namespace engine;

namespace {

struct Contact {
  const char* name;
  const char* tag;
  const char* layer;
  bool crashBefore;
  bool finishes;
  bool crashAfter;
};

void PrintTo(const Contact& c, std::ostream* os) {
  *os << c.name;
}

// The body volume's rules, in their order: finish, coin, checkpoint, level trigger, fuel, an
// earlier crash, and anything else crashes.
const Contact kContacts[] = {
    {"finish", "Finish", "Default", false, true, false},
    {"finish during a crash", "Finish", "Default", true, false, true},
    {"coin", "Coin", "Default", false, false, false},
    {"checkpoint", "Checkpoint", "Default", false, false, false},
    {"scripted trigger", "Untagged", "LevelTriggers", false, false, false},
    {"fuel can", "Fuel", "Default", false, false, false},
    {"ground", "street", "Default", false, false, true},
    {"a checkpoint during a crash", "Checkpoint", "Default", true, false, true},
};

class BodyTriggerRules : public VehicleFixture, public ::testing::WithParamInterface<Contact> {};

TEST_P(BodyTriggerRules, DecideBetweenFinishIgnoreAndCrash) {
  const Contact& c = GetParam();
  Build();
  GameObject* other = world.CreateObject(c.name);
  other->tag = c.tag;
  other->layer = LayerMask::NameToLayer(c.layer);
  other->transform().SetPosition({100, 50, 0});
  auto* collider = other->AddComponent<BoxCollider>();
  BodyTrigger::finish = false;
  Motorcycle_Controller::crash = c.crashBefore;
  Transform* volumeParent = mc->bodyTrigger->transform().parent();

  mc->bodyTrigger->OnTriggerEnter(*collider);

  EXPECT_EQ(BodyTrigger::finish, c.finishes) << c.name;
  EXPECT_EQ(mc->rearWheel->freezeRotation, c.finishes)
      << c.name << ": the finish stops the rear wheel";
  EXPECT_EQ(Motorcycle_Controller::crash, c.crashAfter) << c.name;
  bool newCrash = c.crashAfter && !c.crashBefore;
  EXPECT_EQ(mc->bodyTrigger->transform().parent() != volumeParent, newCrash)
      << c.name << ": a new crash moves the volume onto the vehicle root";
}

INSTANTIATE_TEST_SUITE_P(Contacts, BodyTriggerRules, ::testing::ValuesIn(kContacts), RowName());

TEST_F(VehicleFixture, TheRiderTouchingTheGroundCrashes) {
  Build({.startHeight = 2.5f, .startAngle = 180}, 0);  // upside down, falling onto the rider
  int frames = 0;
  while (!Motorcycle_Controller::crash && frames++ < 180) Frames(1);
  EXPECT_TRUE(Motorcycle_Controller::crash);
  EXPECT_TRUE(Motorcycle_Controller::crashed);
}

}  // namespace
