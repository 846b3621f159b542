// The builders of the loadout's weapons, one a weapon, each named in its row of kWeaponDefs. Every
// builder makes the objects its loadout entry names, inside the fighter, inactive (see WeaponBuild).
#pragma once

#include <vector>

#include "content/weapon_defs.h"

namespace qv {

// Adds "Sword1" (Blue) or "Sword2" (Red), inactive, as a direct child of the fighter root.
std::vector<GameObject*> buildSword(const WeaponBuild& build);
// Makes "Marteau11" (head) and "Marteau1" (handle) on Blue, "Marteau22" and "Marteau2" on Red.
std::vector<GameObject*> buildHammer(const WeaponBuild& build);
// "Grappin1" (the flying hook with its rope) and "Grappin11" (the hook in the hand) on Blue,
// "Grappin2" and "Grappin22" on Red.
std::vector<GameObject*> buildGrappin(const WeaponBuild& build);
// "Boot1" and "Boot11" (Blue) or "Boot2" and "Boot22" (Red), inactive, on the side's boot layer (18 or
// 19); the blast "ExplosionYoyo" in links.pools.
std::vector<GameObject*> buildBoot(const WeaponBuild& build);
// "IceCream1" on Blue, "IceCream2" on Red.
std::vector<GameObject*> buildIceCream(const WeaponBuild& build);
// "Chaussure1" and "Chaussure11" on Blue, "Chaussure2" and "Chaussure22" on Red, on the two shins.
std::vector<GameObject*> buildShoe(const WeaponBuild& build);
// "Knife1" (Blue) or "Knife2" (Red), inactive; "Slice Teleportation" beside it under the fighter root
// and "KnifeTrace" in links.pools.
std::vector<GameObject*> buildKnife(const WeaponBuild& build);
// Makes "Katana1" (Blue) or "Katana2" (Red).
std::vector<GameObject*> buildKatana(const WeaponBuild& build);
// "PortalGun1" (Blue) or "PortalGun2" (Red) with its portals under "PortalBleu" / "PortalRouge" in
// the side's pool.
std::vector<GameObject*> buildPortalGun(const WeaponBuild& build);
// Makes "Faux1" (Blue) or "Faux2" (Red) and its zone "ObjectEnvoi" in the side's pool.
std::vector<GameObject*> buildScythe(const WeaponBuild& build);
// Makes "Scie1" and "Scie11" on Blue, "Scie2" and "Scie22" on Red.
std::vector<GameObject*> buildSaw(const WeaponBuild& build);
// "Hache1" on Blue, "Hache2" on Red.
std::vector<GameObject*> buildAxe(const WeaponBuild& build);
// "Lance1" (Blue) or "Lance2" (Red), inactive, a direct child of the fighter root.
std::vector<GameObject*> buildLance(const WeaponBuild& build);
// "Bouclier1" (Blue) or "Bouclier2" (Red), inactive, and its "Shockwave" in links.pools.
std::vector<GameObject*> buildBouclier(const WeaponBuild& build);
// "Spear11" (the buckler) and "Spear1" on Blue, "Spear22" and "Spear2" on Red.
std::vector<GameObject*> buildSpear(const WeaponBuild& build);
// "Yoyo1" on Blue, "Yoyo2" on Red; the push zone of its blast "ExplosionYoyoCollider" in links.pools.
std::vector<GameObject*> buildYoyo(const WeaponBuild& build);
// The whip's tip "Fouet1" on Blue, "Fouet2" on Red, with its lash drawn to the hand.
std::vector<GameObject*> buildFouet(const WeaponBuild& build);
// "Arc1" on Blue, "Arc2" on Red; its five arrows and their puff under "FlecheBLeu" / "FlecheRouge".
std::vector<GameObject*> buildBow(const WeaponBuild& build);
// "Shoot1" on Blue, "Shoot2" on Red; six bullets, three power bullets and their puff in the side's pool.
std::vector<GameObject*> buildGun(const WeaponBuild& build);
// "Sniper1" on Blue, "Sniper2" on Red; four bullets, the stun shell and a puff in the side's pool.
std::vector<GameObject*> buildSniper(const WeaponBuild& build);
// "Bazouka1" on Blue, "Bazouka2" on Red; three rockets, the power rocket and their four blasts in the
// side's pool.
std::vector<GameObject*> buildBazooka(const WeaponBuild& build);
// "Bomb1" on Blue, "Bomb2" on Red; three bombs and their three blasts under "BombBleu" / "BombRouge".
std::vector<GameObject*> buildBomb(const WeaponBuild& build);
// "Shuriken1" on Blue, "Shuriken2" on Red; the thrown star in the side's pool.
std::vector<GameObject*> buildShuriken(const WeaponBuild& build);
// "Lightsaber1" (main) and "Lightsaber11" on Blue, "Lightsaber2" and "Lightsaber22" on Red; the
// lightning bolt and the force punch under "LightSaberBleu" / "LightSaberRouge".
std::vector<GameObject*> buildLightSabre(const WeaponBuild& build);
// "Punch1" and "Punch11" on Blue, "Punch2" and "Punch22" on Red, a glove on each hand; the two fists
// they fire, "PunchJet1" and "PunchJet2", in the side's pool.
std::vector<GameObject*> buildGauntlet(const WeaponBuild& build);
// "electricAxe11" (the handle) and "electricAxe1" (the head) on Blue, "electricAxe22" and
// "electricAxe2" on Red; the wind, the thunder blast and the shock's ring under "ThorBleu" / "ThorRouge".
std::vector<GameObject*> buildElectricAxe(const WeaponBuild& build);
// "Gauntlet1" on Blue, "Gauntlet2" on Red; the objects of its powers and its meteor spawner in the
// side's pool.
std::vector<GameObject*> buildInfinityGauntlet(const WeaponBuild& build);
// "IronHand1" on Blue, "IronHand2" on Red; its laser, flame, flame puff and jet in the side's pool.
std::vector<GameObject*> buildIronHand(const WeaponBuild& build);
// "Pioche11" (the helmet) and "Pioche1" on Blue, "Pioche22" and "Pioche2" on Red; the dynamite, its
// blast, the rock and the piston under "PiocheBleu" / "PiocheRouge".
std::vector<GameObject*> buildPioche(const WeaponBuild& build);
// "Guitare1" on Blue, "Guitare2" on Red; its laser, upward blast and note swarm in the side's pool.
std::vector<GameObject*> buildGuitarre(const WeaponBuild& build);
// "Baguette11" (the hat) and "Baguette1" on Blue, "Baguette22" and "Baguette2" on Red; three bolts, two
// crates and two teleport orbs in the side's pool.
std::vector<GameObject*> buildBaguette(const WeaponBuild& build);
// "Pinceau11" (the ink pot) and "Pinceau1" (the brush) on Blue, "Pinceau22" and "Pinceau2" on Red; the
// blob and its four pieces of solid ink under "EncreBleu" / "EncreRouge".
std::vector<GameObject*> buildPinceau(const WeaponBuild& build);
// "Boomerang1" on Blue, "Boomerang2" on Red.
std::vector<GameObject*> buildBoomerang(const WeaponBuild& build);
// The extra weapon 34: "EpeDouble1" on Blue, "EpeDouble2" on Red.
std::vector<GameObject*> buildEpeDoublePlayer(const WeaponBuild& build);

}  // namespace qv
