// Writes every loaded object as one JSON object per line, for tests and for looking at a run.
#pragma once

#include <string>

namespace qv {
class Engine;
// Returns false (and sets *error) when the file cannot be written.
bool dumpObjects(Engine& engine, const std::string& path, std::string* error);
}  // namespace qv
