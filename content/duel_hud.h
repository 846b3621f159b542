// The fight's interface over the scene: the life bars at the top corners, the score labels, the
// tutorial, the lose panel (child 7 of "StartCanvas") and the win panel, and the end message that
// hangs under the camera.
#pragma once

namespace qv {

class Engine;
class GameObject;
class LifeBar;

struct DuelHud {
  GameObject* startCanvas = nullptr;
  GameObject* scoreGauche = nullptr;
  GameObject* scoreDroite = nullptr;
  GameObject* barreGauche = nullptr;  // the frames, inactive until the set-up turns life bars on
  GameObject* barreDroite = nullptr;
  LifeBar* blueLife = nullptr;
  LifeBar* redLife = nullptr;
  GameObject* losePanel = nullptr;
  GameObject* winPanel = nullptr;
  GameObject* endMessage = nullptr;
};

// Builds "StartCanvas" under `parent` and "EndMessage" under `camera`.
DuelHud buildDuelHud(Engine& engine, GameObject* parent, GameObject& camera);

// The terrain survival's one bar, at the top of `canvas`: the player's life, the run's score under it
// and the best score stored.
LifeBar& buildSurvivalBar(Engine& engine, GameObject& canvas);

}  // namespace qv
