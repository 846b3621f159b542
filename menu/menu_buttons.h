// The game manager's menu operations that buttons call: colours, sound, handedness, the mode entries of
// the title canvas, the fight launch and the rewarded-video callback.
#pragma once

namespace qv {

class GameManager;

// Blue goes back to white; the colour index is kept.
void forsetclr(GameManager& gm);
// Red takes a random colour, never the last one (magenta).
void randomColr(GameManager& gm);
// Blue takes colour `num` (a negative one is the last colour); an index past the table keeps the colour.
void clrChange(GameManager& gm, int num);
void volumeonoff(GameManager& gm);
void changejoystick(GameManager& gm);
// One player against the computer, straight to the Blue side's panel.
void playbtn(GameManager& gm);
// The same with every panel closed.
void nextbtn(GameManager& gm);
// The fight launch without the lock test. Returns whether it started.
bool gobtn(GameManager& gm);
void homebtnfun(GameManager& gm);
// The campaign: alone when `isMultiplayer` is true (the old name says the opposite), with a second
// player when false.
void multiplayerfun(GameManager& gm, bool isMultiplayer);
// The kill-count survival of the title's KILLS button.
void suvivalbtn(GameManager& gm);
void weaponChange(GameManager& gm, int num);
void skinChange(GameManager& gm, int num);
// A rewarded video finished: in the menu it opens the lock last touched; in a fight it reaches the life bars.
void VideoWatches(GameManager& gm);

}  // namespace qv
