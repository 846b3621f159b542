#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/life_bar.h"
#include "engine/audio/clip_bank.h"
#include "fighter/hit_resolution.h"
#include "fighter/player_direction.h"
#include "fighter/skinad.h"
#include "match/duel_end.h"
#include "tests/support/duel_scene.h"
#include "weapons/boot.h"
#include "weapons/hammer.h"
#include "weapons/ice_cream.h"
#include "weapons/katana.h"
#include "weapons/knife.h"
#include "weapons/lance.h"
#include "weapons/portal_controller.h"
#include "weapons/portal_gun.h"
#include "weapons/saw.h"
#include "weapons/scythe.h"
#include "weapons/shield.h"
#include "weapons/spear.h"
#include "weapons/sword.h"

namespace qv {
namespace {

using test::DuelPlay;
using test::swordDuel;

// Every clip name that a behaviour of the fight will play, as the fight scene set them up.
std::vector<std::string> clipNamesOf(Engine& engine) {
  std::vector<std::string> names;
  auto add = [&](std::initializer_list<std::string> more) { names.insert(names.end(), more); };
  for (auto* c : engine.findBehaviours<PlayerDirection>(true)) add({c->PowerJump, c->PowerBlock});
  for (auto* s : engine.findBehaviours<Sword>(true)) add({s->PowerAbility});
  for (auto* s : engine.findBehaviours<Spear>(true)) add({s->PowerAbility});
  for (auto* s : engine.findBehaviours<IceCream>(true)) add({s->PowerAbility});
  for (auto* g : engine.findBehaviours<PortalGun>(true)) add({g->PowerAbility1, g->PowerAbility2});
  for (auto* p : engine.findBehaviours<PortalController>(true)) add({p->PowerAbility1});
  for (auto* b : engine.findBehaviours<Boot>(true)) add({b->PowerAbility, b->PowerAbilityExplosion});
  for (auto* k : engine.findBehaviours<Knife>(true)) add({k->PowerAbility});
  for (auto* l : engine.findBehaviours<Lance>(true)) add({l->PowerAbility});
  for (auto* b : engine.findBehaviours<Shield>(true)) add({b->PowerAbility, b->ShockWave});
  for (auto* h : engine.findBehaviours<Hammer>(true)) add({h->PowerAbility});
  for (auto* k : engine.findBehaviours<Katana>(true)) add({k->PowerAbility});
  for (auto* s : engine.findBehaviours<Saw>(true)) add({s->PowerAbility});
  for (auto* f : engine.findBehaviours<Scythe>(true)) add({f->PowerAbility});
  for (auto* h : engine.findBehaviours<WeaponCollisionManager>(true))
    add({h->CoupArme, h->CoupArme2, h->CoupArme3, h->CoupStickman1, h->CoupStickman2, h->CoupStickman3});
  for (auto* s : engine.findBehaviours<skinad>(true)) add({s->CoupStickman1, s->CoupStickman2, s->CoupStickman3});
  for (auto* b : engine.findBehaviours<LifeBar>(true)) add({b->youwin, b->youlose});
  for (auto* d : engine.findBehaviours<DuelEnd>(true)) add({d->youwin, d->youlose});
  return names;
}

TEST(SoundNames, EveryClipTheFightPlaysIsInTheSoundBank) {
  std::set<std::string> bank;
  for (const ClipRecipe& recipe : standardRecipes()) bank.insert(recipe.name);
  DuelPlay duel(swordDuel("two-players"));
  std::vector<std::string> names = clipNamesOf(duel.engine);
  ASSERT_GT(names.size(), 20u);
  for (const std::string& name : names) EXPECT_TRUE(bank.count(name)) << "no sound named \"" << name << "\"";
}

}  // namespace
}  // namespace qv
