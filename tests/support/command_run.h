#pragma once

#include <string>

namespace tavrin::testing {

struct CommandRun {
  int exit_code = -1;  // -1 when the shell could not run it or it ended by a signal
  std::string out;
};

// Runs `command` through the shell and collects what it writes on stdout.
CommandRun RunCommand(const std::string& command);

}  // namespace tavrin::testing
