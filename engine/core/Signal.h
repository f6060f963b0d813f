#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/NodeRef.h"

namespace engine {

class Node;

// What a Signal keeps per handler; shared so that a handler runs safely while others connect.
struct SignalSlotState {
    bool connected = true;
    bool hasReceiver = false;
    NodeRef<Node> receiver;
};

// Handle to one connection. Disconnecting through it is safe after the signal is gone.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<SignalSlotState> state) : state_(std::move(state)) {}
    void Disconnect() {
        if (auto s = state_.lock()) s->connected = false;
    }
    bool IsConnected() const {
        auto s = state_.lock();
        return s && s->connected && (!s->hasReceiver || s->receiver.IsValid());
    }

private:
    std::weak_ptr<SignalSlotState> state_;
};

// A list of handlers called in the order they connected.
// Handlers bound to a receiving node are dropped once that node is freed. A handler may
// connect or disconnect handlers, itself included, while the signal emits: those that
// connect during an emission are first called by the next one, those that disconnect
// are not called again.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Connection Connect(std::function<void(Args...)> handler) {
        return Add(std::move(handler), nullptr);
    }
    // The connection drops itself when the receiver is freed.
    Connection Connect(Node* receiver, std::function<void(Args...)> handler) {
        return Add(std::move(handler), receiver);
    }
    template <class T>
    Connection Connect(T* receiver, void (T::*method)(Args...)) {
        return Add([receiver, method](Args... args) { (receiver->*method)(args...); }, receiver);
    }

    void Emit(Args... args) {
        ++emitting_;
        const std::size_t count = slots_.size();
        for (std::size_t i = 0; i < count; ++i) {
            std::shared_ptr<Slot> slot = slots_[i];
            if (!slot->state.connected) continue;
            if (slot->state.hasReceiver && !slot->state.receiver.IsValid()) {
                slot->state.connected = false;
                continue;
            }
            slot->handler(args...);
        }
        if (--emitting_ == 0) Compact();
    }

    void DisconnectAll() {
        for (auto& slot : slots_) slot->state.connected = false;
        if (emitting_ == 0) slots_.clear();
    }
    bool HasConnections() const { return std::any_of(slots_.begin(), slots_.end(), IsLive); }
    std::size_t ConnectionCount() const {
        return static_cast<std::size_t>(std::count_if(slots_.begin(), slots_.end(), IsLive));
    }

private:
    // The state lives in the slot, so that testing a connection reads one block; the
    // Connection shares the slot's ownership through a pointer to its state.
    struct Slot {
        std::function<void(Args...)> handler;
        SignalSlotState state;
    };

    Connection Add(std::function<void(Args...)> handler, Node* receiver) {
        auto slot = std::make_shared<Slot>(Slot{std::move(handler), {}});
        if (receiver) {
            slot->state.hasReceiver = true;
            slot->state.receiver = NodeRef<Node>(receiver);
        }
        if (emitting_ == 0) Compact();
        slots_.push_back(slot);
        return Connection(std::shared_ptr<SignalSlotState>(slot, &slot->state));
    }
    // Connected, and its receiver (if it has one) not freed.
    static bool IsLive(const std::shared_ptr<Slot>& slot) {
        const SignalSlotState& s = slot->state;
        return s.connected && (!s.hasReceiver || s.receiver.IsValid());
    }
    void Compact() {
        std::erase_if(slots_, [](const std::shared_ptr<Slot>& s) { return !IsLive(s); });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
    int emitting_ = 0;
};

}  // namespace engine
