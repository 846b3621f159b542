// The objects that carry the game's services: advertising and analytics (kept across scenes; a scene
// loaded again makes copies that remove themselves) and, in the menu, the reminder.
#pragma once

namespace qv {

class Engine;

void addServiceObjects(Engine& engine);
// The reminder of a player who has not come back for a while: scheduled each time the menu opens.
void addReminder(Engine& engine);

}  // namespace qv
