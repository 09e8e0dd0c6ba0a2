#pragma once

#include <QObject>
#include <type_traits>
#include <utility>

#include "services/handler_guard.h"

namespace connect_guarded_detail {
template <typename... Args>
struct Parameters {};

// The parameters of a member function, or of a function object's call operator.
template <typename Handler>
struct HandlerParameters : HandlerParameters<decltype(&Handler::operator())> {};
template <typename Class, typename Result, typename... Args>
struct HandlerParameters<Result (Class::*)(Args...)> {
  using Type = Parameters<Args...>;
};
template <typename Class, typename Result, typename... Args>
struct HandlerParameters<Result (Class::*)(Args...) const> {
  using Type = Parameters<Args...>;
};

// A slot taking exactly `Args`, so that Qt passes it the signal's first arguments as to the
// handler itself.
template <typename Call, typename... Args>
auto GuardedSlot(Messages& messages, Call call, Parameters<Args...>) {
  return [&messages, call = std::move(call)](Args... arguments) {
    Guarded(messages, [&] { call(std::forward<Args>(arguments)...); });
  };
}
}  // namespace connect_guarded_detail

// Connects `signal` of `sender` to `handler` run inside the handler guard, for as long as
// `receiver` lives. `handler` is a member function of `receiver` or a function object; like a
// slot, it may take fewer arguments than the signal gives.
template <typename Sender, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection ConnectGuarded(Sender* sender, Signal signal, Receiver* receiver,
                                       Messages& messages, Handler handler) {
  using namespace connect_guarded_detail;
  using Wanted = typename HandlerParameters<Handler>::Type;
  if constexpr (std::is_member_function_pointer_v<Handler>) {
    const auto call = [receiver, handler](auto&&... arguments) {
      (receiver->*handler)(std::forward<decltype(arguments)>(arguments)...);
    };
    return QObject::connect(sender, signal, receiver, GuardedSlot(messages, call, Wanted{}));
  } else {
    return QObject::connect(sender, signal, receiver,
                            GuardedSlot(messages, std::move(handler), Wanted{}));
  }
}
