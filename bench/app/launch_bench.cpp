// launch_bench RUNS [VALUE_ROWS]: under the X server of $DISPLAY, the time from fork to the first
// window mapped, for the program (its own program folder, with VALUE_ROWS СПО and ВО value rows)
// and for a minimal Qt window, taken in turn; medians go to stdout.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "launch_program_folder.h"

namespace {
constexpr int kTimeoutMs = 30000;

class Display {
 public:
  Display() : connection_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(connection_)) throw std::runtime_error("no X server ($DISPLAY)");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
  }
  ~Display() { xcb_disconnect(connection_); }

  void Drain() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) free(event);
  }

  // Waits for a top-level window to be mapped; false on timeout.
  bool WaitForMap() {
    pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
    for (;;) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
        free(event);
        if (mapped) return true;
      }
      if (poll(&descriptor, 1, kTimeoutMs) <= 0) return false;
    }
  }

 private:
  xcb_connection_t* connection_;
};

// Milliseconds from fork to the program's first mapped window; the program is then killed.
double TimeLaunch(Display& display, const std::string& program) {
  display.Drain();
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  const bool mapped = display.WaitForMap();
  const auto end = std::chrono::steady_clock::now();
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  if (!mapped) throw std::runtime_error(program + " mapped no window");
  return std::chrono::duration<double, std::milli>(end - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: launch_bench RUNS [VALUE_ROWS]\n";
    return 2;
  }
  try {
    const int runs = std::stoi(argv[1]);
    const int valueRows = argc == 3 ? std::stoi(argv[2]) : 0;
    LaunchProgramFolder folder(valueRows);
    Display display;
    std::vector<double> program, minimal;
    for (int run = 0; run < runs; ++run) {
      program.push_back(TimeLaunch(display, folder.Executable()));
      minimal.push_back(TimeLaunch(display, KVOTAR_MINIMAL_WINDOW));
    }
    const double programMs = Median(program), minimalMs = Median(minimal);
    std::cout << "value rows: " << valueRows << " + " << valueRows << "\n"
              << "kvotar: " << programMs << " ms\n"
              << "minimal Qt window: " << minimalMs << " ms\n"
              << "ratio: " << programMs / minimalMs << "\n";
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
