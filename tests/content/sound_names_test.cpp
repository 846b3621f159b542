#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/weapon_defs.h"
#include "core/life_bar.h"
#include "engine/audio/clip_bank.h"
#include "fighter/hit_resolution.h"
#include "fighter/player_direction.h"
#include "fighter/skinad.h"
#include "match/duel_end.h"
#include "tests/support/duel_scene.h"
#include "tests/support/fighter_rig.h"
#include "tests/support/match.h"
#include "weapons/weapon_frame.h"

namespace qv {
namespace {

using test::DuelPlay;
using test::swordDuel;

// Every clip name that a behaviour of the fight will play, as the fight scene set them up.
std::vector<std::string> clipNamesOf(Engine& engine) {
  std::vector<std::string> names;
  auto add = [&](std::initializer_list<std::string> more) { names.insert(names.end(), more); };
  for (auto* c : engine.findBehaviours<PlayerDirection>(true)) add({c->PowerJump, c->PowerBlock});
  for (auto* w : engine.findBehaviours<Weapon>(true))
    for (const std::string& clip : w->clips()) add({clip});
  for (auto* h : engine.findBehaviours<WeaponCollisionManager>(true))
    add({h->CoupArme, h->CoupArme2, h->CoupArme3, h->CoupStickman1, h->CoupStickman2, h->CoupStickman3});
  for (auto* s : engine.findBehaviours<skinad>(true)) add({s->CoupStickman1, s->CoupStickman2, s->CoupStickman3});
  for (auto* b : engine.findBehaviours<LifeBar>(true)) add({b->youwin, b->youlose});
  for (auto* d : engine.findBehaviours<DuelEnd>(true)) add({d->youwin, d->youlose});
  return names;
}

std::set<std::string> soundBank() {
  std::set<std::string> bank;
  for (const ClipRecipe& recipe : standardRecipes()) bank.insert(recipe.name);
  return bank;
}

TEST(SoundNames, EveryClipTheFightPlaysIsInTheSoundBank) {
  std::set<std::string> bank = soundBank();
  DuelPlay duel(swordDuel("two-players"));
  std::vector<std::string> names = clipNamesOf(duel.engine);
  ASSERT_GT(names.size(), 20u);
  for (const std::string& name : names) EXPECT_TRUE(bank.count(name)) << "no sound named \"" << name << "\"";
}

// Each built weapon on its own, with its loose parts: the clips its behaviour lists are the ones it
// plays, so a new weapon's clips are checked as soon as it has its row.
TEST(SoundNames, EveryClipOfEveryBuiltWeaponIsInTheSoundBank) {
  std::set<std::string> bank = soundBank();
  test::Match m([&bank](Engine& e, GameManager&) {
    GameObject& root = test::addFighterRoot(e, FighterSide::Blue);
    WeaponLinks links;
    links.pools = &e.create("Pools Bleu");
    for (const WeaponEntry& entry : kWeapons) {
      if (!weaponBuilt(entry.number)) continue;
      SCOPED_TRACE(entry.weapon);
      int weapons = 0;
      for (GameObject* o : buildWeapon(e, root, FighterSide::Blue, links, entry.number))
        if (Weapon* weapon = o->get<Weapon>()) {
          ++weapons;
          for (const std::string& clip : weapon->clips())
            EXPECT_TRUE(bank.count(clip)) << "no sound named \"" << clip << "\"";
        }
      EXPECT_GT(weapons, 0) << "no weapon behaviour to list its clips";
    }
  });
}

}  // namespace
}  // namespace qv
