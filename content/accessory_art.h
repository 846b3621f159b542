// The thirty accessories a fighter can wear on the head, drawn from shapes: 0 is the bare head, 1 the
// headband in the fighter's own colour, then hats, crowns, masks, ears and the like.
#pragma once

namespace qv {

class Engine;
class GameObject;

inline constexpr int kAccessoryCount = 30;

// The accessory's name as the menu shows it.
const char* accessoryName(int num);

// Builds accessory `num` over a head of radius `headRadius` centred on `parent`'s origin. The root
// carries the first shape's sprite (so hiding the root's sprite tells the lock test it is not shown);
// the other shapes are its children. Drawn at `order` and above in the parent's sorting layer.
GameObject& drawAccessory(Engine& engine, GameObject* parent, int num, float headRadius, int order = 6);

}  // namespace qv
