// The menu's panels: scene objects carrying MenuType, found by name whether active or not.
#pragma once

#include <string_view>

namespace qv {

class Engine;
class GameObject;

// Every panel of that name.
void setPanel(Engine& engine, std::string_view name, bool on);
// The first panel of that name, or null.
GameObject* firstPanel(Engine& engine, std::string_view name);
// Whether a panel of that name is up.
bool panelShown(Engine& engine, std::string_view name);

// The eight panels a mode entry switches.
inline constexpr const char* kMenuPanels[] = {"Player Droite",       "Player Gauche",       "MapSelection",
                                              "Titre",               "Bouton Selection",    "Player Droite IMAGE",
                                              "Player Gauche IMAGE", "Player Droite activation"};

}  // namespace qv
