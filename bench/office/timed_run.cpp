/*
 * Gives the timing programs their shared main and step timer; exceptions from `run`, or from a
 * count that is no number, end in exit code 1.
 */
#include "timed_run.h"

#include <exception>
#include <iostream>

void StepTimer::Done(const char* step) {
  const auto now = std::chrono::steady_clock::now();
  std::cerr << step << ": " << std::chrono::duration<double, std::milli>(now - start_).count()
            << " ms\n";
  // Read again after printing, so that writing to stderr is not charged to the next step.
  start_ = std::chrono::steady_clock::now();
}

int RunTimed(int argc, char** argv, const char* name,
             const std::function<void(int count, const std::string& out, StepTimer& timer)>& run) {
  if (argc != 3) {
    std::cerr << "usage: " << name << " N OUT\n";
    return 2;
  }
  try {
    StepTimer timer;
    run(std::stoi(argv[1]), argv[2], timer);
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
