// A fighter turned into a ghost while a power hit carries it (the scythe, the bow's dash, the
// shuriken's fire dash): every sprite of the fighter but its weapons' gets an alpha and its object a
// layer; the restore brings back full colour and the side's body layer.
#pragma once

namespace qv {

class GameManager;
class GameObject;

void setFighterGhost(GameObject* fighter, float alpha, int layer);

// Full colour on the side's body layer: Blue's, and Red's too in two-player survival.
void restoreFighter(GameObject* fighter, bool red, const GameManager* gm);

}  // namespace qv
