// Small menu behaviours that other code finds by type: the panel markers and the main-panel opener.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/object.h"

namespace qv {

// A menu panel.
class MenuType : public Behaviour {
 public:
  const char* typeName() const override { return "MenuType"; }
};

// Shown when a second player joins.
class skip : public Behaviour {
 public:
  const char* typeName() const override { return "skip"; }
};

// A map preview: its map number and the level that unlocks it.
class map : public Behaviour {
 public:
  const char* typeName() const override { return "map"; }
  int MapNum = 0;
  int LevelADebloquer = 0;
};

// An accessory preview.
class skin : public Behaviour {
 public:
  const char* typeName() const override { return "skin"; }
};

class Forpanel : public Behaviour {
 public:
  const char* typeName() const override { return "Forpanel"; }
  void mainepanel() {
    if (mainPanel) mainPanel->setActive(true);
  }
  Ref<GameObject> mainPanel;
};

}  // namespace qv
