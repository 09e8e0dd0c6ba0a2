#pragma once

#include <exception>
#include <utility>

#include "services/messages.h"

// Every event handler runs inside this guard: an exception ends the handler and its message
// is shown in the error box; the program goes on.
template <typename Handler>
void Guarded(Messages& messages, Handler&& handler) {
  try {
    std::forward<Handler>(handler)();
  } catch (const std::exception& e) {
    messages.Error(e.what());
  } catch (...) {
    messages.Error("Неизвестная ошибка");
  }
}
