// The interface of a campaign course, a canvas of its own over the fight's: "LEVEL n" and the progress
// bar at the top, the kill counter of the kill-count survival, and the win panel (NEXT, HOME).
#pragma once

namespace qv {

class Engine;
class GameObject;

struct CampaignHud {
  GameObject* canvas = nullptr;
  GameObject* winPanel = nullptr;
};

// Builds "CampaignHUD" under the course `course` with its progress display tracking toward
// `checkpoint`; `endLine` and `flag` are the course's own.
CampaignHud buildCampaignHud(Engine& engine, GameObject& course, int level, GameObject& checkpoint,
                             GameObject& endLine, GameObject* flag);

}  // namespace qv
