// The menu's canvases: the title's buttons with the privacy panel, the campaign's level canvas and
// the item canvas (weapons, colours and accessories of the Blue side).
#pragma once

namespace qv {

class Engine;

void addTitleCanvas(Engine& engine);
void addLevelCanvas(Engine& engine);
void addItemCanvas(Engine& engine);

}  // namespace qv
