#pragma once

#include <coroutine>
#include <optional>
#include <tuple>
#include <type_traits>

#include "engine/core/Signal.h"

namespace engine {

// `co_await signal` suspends until the next emission and yields its arguments (a tuple when
// there are several). The connection is dropped when the awaiter dies, so a destroyed
// coroutine frame is never resumed by a later emission.
template <class... Args>
class SignalAwaiter {
public:
    explicit SignalAwaiter(Signal<Args...>& signal) : signal_(&signal) {}
    SignalAwaiter(SignalAwaiter&& o) noexcept : signal_(o.signal_), connection_(o.connection_) {
        o.connection_ = {};
    }
    SignalAwaiter(const SignalAwaiter&) = delete;
    SignalAwaiter& operator=(const SignalAwaiter&) = delete;
    ~SignalAwaiter() { connection_.Disconnect(); }

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        connection_ = signal_->Connect([this, handle](Args... args) {
            if (!connection_.IsConnected()) return;
            connection_.Disconnect();
            values_.emplace(args...);
            handle.resume();
        });
    }
    auto await_resume() {
        if constexpr (sizeof...(Args) == 0) {
            return;
        } else if constexpr (sizeof...(Args) == 1) {
            return std::get<0>(*values_);
        } else {
            return *values_;
        }
    }

private:
    Signal<Args...>* signal_;
    Connection connection_;
    std::optional<std::tuple<std::decay_t<Args>...>> values_;
};

template <class... Args>
SignalAwaiter<Args...> operator co_await(Signal<Args...>& signal) {
    return SignalAwaiter<Args...>(signal);
}

}  // namespace engine
