#include <gtest/gtest.h>

#include "content/weapon_defs.h"
#include "tests/support/weapon_rig.h"

namespace qv {
namespace {

using test::WeaponRig;

struct ThrustCase {
  const char* name;
  int number;
  int launchCooldown;
};

const ThrustCase kCases[] = {
    {"lance", 20, 200},
    {"shield", 22, 200},
    {"boot", 8, 200},
    {"knife", 12, 20},
};

int cooldownOf(WeaponRig& rig) { return *rig.objects.front()->getInChildren<Weapon>(true)->status().cooldown; }

// The thrust frame's gate on every weapon that uses it: nothing during the start lock, the weapon's own
// cooldown at a launch, and flicks while cooling ignored.
TEST(ThrustWeapons, StartLockLaunchValueAndCoolingShareOneGate) {
  for (const ThrustCase& c : kCases) {
    WeaponRig rig(c.number);
    rig.m.steps(10);
    rig.flick({0.25f, 0}, 3);
    EXPECT_LE(cooldownOf(rig), 0) << c.name << ": armed during the start lock";
    rig.pastStartLock();
    rig.flick({0.25f, 0}, 3);
    EXPECT_EQ(cooldownOf(rig), c.launchCooldown) << c.name;
    rig.flick({0, 0.25f}, 3);
    EXPECT_EQ(cooldownOf(rig), c.launchCooldown - 4) << c.name << ": a flick while cooling relaunched";
    rig.m.steps(cooldownOf(rig));
    rig.flick({0.25f, 0}, 3);
    EXPECT_EQ(cooldownOf(rig), c.launchCooldown) << c.name << ": ready again";
  }
}

}  // namespace
}  // namespace qv
