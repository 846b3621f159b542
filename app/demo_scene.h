// A small physics scene for trying the engine from the command line: a box stack and a hinged chain
// on a ground. A finger drags the end of the chain.
#pragma once

namespace qv {
class Engine;
void addDemoScene(Engine& engine);
}  // namespace qv
