// The identities of the simulated online opponents: a handle, a tricolour flag and a drawn face each,
// indexed together. All invented.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math.h"

namespace qv {

class Engine;
class GameObject;

struct FlagImage {
  std::array<Color, 3> stripes;
  bool vertical = true;
};

struct PortraitImage {
  Color skin;
  Color hair;
  int hairStyle = 0;  // 0 short, 1 long, 2 spiky, 3 bald
  Color shirt;
};

struct PlayerName {
  std::vector<std::string> _PlayerName;
  std::vector<FlagImage> _FlagImages;
  std::vector<PortraitImage> _PlayerImages;
  size_t size() const;
};

// The asset the overlay and the life-bar panel read.
const PlayerName& playerNameAsset();

// UI pictures that the reveal repaints: a flag of three stripes, a face with hair and shirt.
GameObject& buildFlagImage(Engine& engine, GameObject* parent, Vec2 at, Vec2 size);
GameObject& buildPortraitImage(Engine& engine, GameObject* parent, Vec2 at, float size);
void showFlag(GameObject& flagImage, const FlagImage& flag);
void showPortrait(GameObject& portraitImage, const PortraitImage& portrait);

}  // namespace qv
