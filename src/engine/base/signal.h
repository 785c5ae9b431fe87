// A list of handlers, each of which lasts no longer than its owner.
#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/object.h"

namespace pluck {

// One handler: a method or a function that is called only while its owner lives. A result, such as a task,
// is dropped, and a handler without parameters ignores the arguments. Two delegates are equal when they were
// made from the same object and method.
template <class... Args>
class Delegate {
 public:
  template <class Owner, class Function>
  Delegate(Owner* owner, Function function) : _owner(owner), _life(owner->Life()) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      _call = [owner, function]([[maybe_unused]] Args... args) {
        if constexpr (std::is_invocable_v<Function, Owner*, Args...>) {
          (owner->*function)(args...);
        } else {
          (owner->*function)();
        }
      };
      _method = function;
      _sameMethod = [](const std::any& a, const std::any& b) {
        const auto* other = std::any_cast<Function>(&b);
        return other && *other == std::any_cast<Function>(a);
      };
    } else if constexpr (std::is_invocable_v<Function&, Args...>) {
      _call = std::move(function);
    } else {
      _call = [function = std::move(function)](Args...) mutable { function(); };
    }
  }

  void operator()(Args... args) const {
    if (IsAlive()) _call(args...);
  }
  bool IsAlive() const { return _life.IsAlive(); }
  bool BelongsTo(const Object* owner) const { return IsAlive() && _owner == owner; }
  bool operator==(const Delegate& other) const {
    return BelongsTo(other._owner) && _sameMethod && _sameMethod(_method, other._method);
  }

 private:
  const Object* _owner;
  Lifeline _life;
  std::function<void(Args...)> _call;
  std::any _method;
  bool (*_sameMethod)(const std::any&, const std::any&) = nullptr;
};

// Handlers run at once, in the order of subscription, over the list as it stood when Invoke began.
//
//   button.OnClick.Subscribe(this, &PopupOptions::OnHomePress);
//   button.OnClick.Subscribe(this, [this] { Select(3); });
template <class... Args>
class Signal {
 public:
  using Handler = Delegate<Args...>;

  // A handler subscribed twice runs twice.
  void Subscribe(Handler handler) {
    Edit([&](List& list) { list.push_back(std::move(handler)); });
  }
  template <class Owner, class Function>
  void Subscribe(Owner* owner, Function function) {
    Subscribe(Handler(owner, std::move(function)));
  }

  // Removes the last subscription of that method, if there is one.
  void Unsubscribe(const Handler& handler) {
    Edit([&](List& list) {
      const auto last = std::find(list.rbegin(), list.rend(), handler);
      if (last != list.rend()) list.erase(std::next(last).base());
    });
  }
  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Unsubscribe(Owner* owner, Method method) {
    Unsubscribe(Handler(owner, method));
  }
  void UnsubscribeAll(const Object* owner) {
    Edit([&](List& list) { std::erase_if(list, [&](const Handler& h) { return h.BelongsTo(owner); }); });
  }
  void Clear() { _handlers.reset(); }

  bool Contains(const Handler& handler) const {
    return _handlers && std::find(_handlers->begin(), _handlers->end(), handler) != _handlers->end();
  }
  std::size_t Count() const {
    return _handlers ? static_cast<std::size_t>(std::ranges::count_if(*_handlers, &Handler::IsAlive)) : 0;
  }

  // A handler may destroy the signal itself.
  void Invoke(Args... args) const {
    if (const std::shared_ptr<const List> handlers = _handlers) {
      for (const Handler& handler : *handlers) handler(args...);
    }
  }

 private:
  using List = std::vector<Handler>;

  // The list is copied only while a notification is reading it.
  template <class Change>
  void Edit(Change change) {
    if (!_handlers) {
      _handlers = std::make_shared<List>();
    } else if (_handlers.use_count() > 1) {
      _handlers = std::make_shared<List>(*_handlers);
    }
    std::erase_if(*_handlers, [](const Handler& handler) { return !handler.IsAlive(); });
    change(*_handlers);
  }

  std::shared_ptr<List> _handlers;
};

}  // namespace pluck
