// The rules of a mode: every decision of the match that depends on the mode, asked by what it decides.
// One object per mode (modes/*_rules.cpp), registered at start and chosen once by GameManager::setMode;
// behaviours ask `gm.rules()` (or `rulesOf(gm)` when there may be no game manager).
//
// The defaults below are the rules of a duel between two players on one device; each mode's object
// overrides what differs. The set-up steps take the fight set-up, which lives in a layer above this
// one: the rules only name it here, and the mode files that implement the steps include it.
#pragma once

#include <string>
#include <string_view>

#include "core/game_mode.h"

namespace qv {

class Engine;
class GameBeginManager;
class GameManager;

// How the fight camera frames the fighters.
enum class CameraStyle {
  BothFighters,     // the middle of the two, widening as they part
  LeanToPlayer,     // mostly the player's fighter against the computer, the view capped
  FollowPlayer,     // the player alone (the enemies come to them)
  BothPlayersAhead, // two players side by side on the terrain, following quickly
};

// What a fight of the mode reports to analytics at its start and end.
enum class FightEvents {
  None,       // the duels and the terrain survival
  Level,      // a campaign level: its start, win or failure, one player or co-operative
  KillCount,  // the kill-count survival: its start, and its kills when it is lost
};

// What the end message says when a fighter is knocked out, and whether a jingle plays.
struct EndMessageText {
  std::string text;
  bool win = false;     // the player's side won (the win jingle)
  bool jingle = false;  // one player against the computer: the jingle plays
};

class ModeRules {
 public:
  // `name` is the mode's name in logs and probes ("duel"), `menuTitle` its caption on the selection
  // screen ("VS CPU").
  constexpr ModeRules(Mode mode, const char* name, const char* menuTitle)
      : mode_(mode), name_(name), menuTitle_(menuTitle) {}
  virtual ~ModeRules() = default;

  Mode mode() const { return mode_; }
  const char* name() const { return name_; }
  const char* menuTitle() const { return menuTitle_; }
  // The mode a match falls back to when its player goes home (a survival leaves as its duel).
  virtual Mode modeAfterHome() const { return mode_; }

  // Who drives each side.
  // 1: one human with one stick, and the Red side is the computer's; 2: a human on each side or both
  // on Blue's side.
  virtual int humanPlayers() const { return 2; }
  // The Red fighter is the second player on Blue's side, against the survival enemies: it takes
  // Blue's layers and its weapons aim at the enemies.
  virtual bool redJoinsBlue() const { return false; }
  // A second human drives Blue's partner fighter (hand "bout23"); every fighter tagged "red" is the
  // computer's.
  virtual bool partnerJoinsBlue() const { return false; }
  // Whether the computer steers a controller: `redSide` its side, `taggedRed` its object's tag,
  // `asBuilt` what its fighter was authored with (kept for the computer's own side).
  bool computerSteers(bool redSide, bool taggedRed, bool asBuilt) const;
  // The one human plays with the right stick (a right-handed player alone).
  bool playerOnRightStick(bool leftHanded) const { return humanPlayers() == 1 && !leftHanded; }

  // The arena.
  // Generated terrain instead of an arena: the menu's map and life-bar choices do not apply.
  virtual bool onSurvivalTerrain() const { return false; }
  // Set-up step before the map: who plays on which side (the unused stick goes with one player).
  virtual void setUpSides(GameBeginManager& setup, const GameManager& gm) const = 0;
  // Set-up step once the map is drawn: lays the mode's own ground (the survival terrain); false when
  // the fight keeps the arena's walls and shows the scores.
  virtual bool layOwnGround(GameBeginManager&) const { return false; }
  // Set-up step: places the mode's own map; false when the fight is played on the arena table's row.
  virtual bool placeMap(GameBeginManager& setup, const GameManager& gm) const = 0;

  // Knockouts, falls and the end.
  // An enemy fighter (a survival or campaign enemy, or the Red side) was knocked out.
  virtual void enemyKnockedOut(Engine&) const {}
  // A fall of the player's fighter on the kill zone empties its life.
  virtual bool fallEmptiesPlayerLife() const { return true; }
  // A fighter that leaves the world without touching the kill zone (below its top or past its ends:
  // it walked off the end of the terrain, or fell limp through the zone) counts as fallen on it, so
  // the fall rules decide what follows: the player loses, an enemy is knocked out, a pooled enemy
  // goes back to its pool. Every mode so far; a mode whose world goes on past the zone says no.
  virtual bool leavingTheWorldIsAFall() const { return true; }
  // The fight ends as a duel: the first fighter knocked out loses (DuelEnd decides it).
  virtual bool endsAsDuel() const { return true; }
  // The life rule: with life bars off only a fall on the kill zone ends the fight.
  virtual bool onlyFallsEnd(bool lifeBars) const { return !lifeBars; }
  // The end message shows when the player's fighter has no life left.
  virtual bool showsEndMessageOnLoss() const { return true; }
  // The end message for the knocked-out fighter ("Perso" or "Perso 2"); empty for any other name.
  EndMessageText endMessage(std::string_view knockedOut) const;
  // The lose panel shows the kill count instead of the defeat screen.
  virtual bool losePanelShowsKills() const { return false; }
  // The "Go" hint shows while the sticks rest.
  virtual bool showsGoHint() const { return true; }
  // The kill-count survival: one enemy at a time, each knockout counted, the end line off.
  virtual bool countsKills() const { return false; }
  // After a loss the fight starts again by itself a second later (a campaign level); the other modes
  // wait for the lose panel's buttons.
  virtual bool replaysAfterLoss() const { return false; }

  virtual FightEvents fightEvents() const { return FightEvents::None; }

  // The opponent is dressed as a remote player: the matchmaking overlay and a drawn loadout.
  virtual bool opponentIsOnline() const { return false; }
  virtual CameraStyle cameraStyle() const { return CameraStyle::BothFighters; }

 private:
  Mode mode_;
  const char* name_;
  const char* menuTitle_;
};

// Registers the rules object of its mode (kept by reference for the whole run); a second one for the
// same mode replaces the first.
void registerModeRules(const ModeRules& rules);
// The rules of `mode`. A mode with no rules registered is reported once and played by the defaults.
const ModeRules& rulesFor(Mode mode);
// The rules of the game manager's mode, or of the two-player duel without one.
const ModeRules& rulesOf(const GameManager* gm);

}  // namespace qv
