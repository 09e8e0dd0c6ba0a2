#pragma once

#include <chrono>
#include <functional>
#include <string>

// Prints each step's time to stderr as "<step>: <ms> ms".
class StepTimer {
 public:
  // Prints the time since the last step (or since construction) and starts the next step.
  void Done(const char* step);

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// The main of a whole-process timing program "<name> N OUT": checks the arguments, runs `run`
// with N and OUT, and returns 2 on wrong arguments, 1 with the message on stderr when it throws.
int RunTimed(int argc, char** argv, const char* name,
             const std::function<void(int count, const std::string& out, StepTimer& timer)>& run);
