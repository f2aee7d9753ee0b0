#pragma once
// `pullpour-tool save ...`: shows or writes a progress file anywhere on disk, for support work.
#include <ostream>
#include <string>
#include <vector>

// args are the tool's arguments after its own name, starting with "save":
//   save show FILE               prints `currentLevelId=A currentLevelBonusId=B`
//   save write FILE LEVEL BONUS  replaces FILE atomically with a record of those counters
// Returns the exit code: 0 done, 1 the file is missing, damaged or cannot be written (the reason
// on err), 2 bad arguments (the usage on err).
int RunSaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
