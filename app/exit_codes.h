// The program's exit codes: one per kind of fault, whichever flag or moment found it.
#pragma once

namespace qv::exit_code {

inline constexpr int kOk = 0;
inline constexpr int kRunFailed = 1;      // the run went wrong (a soak run stuck on a paused game, or a fault it found)
inline constexpr int kBadInput = 2;       // a bad command line or a bad or unreadable input file
inline constexpr int kReplayDiffers = 3;  // a replay that does not play as its recording did
inline constexpr int kOutputFailed = 4;   // a file the run was asked to write could not be written

}  // namespace qv::exit_code
