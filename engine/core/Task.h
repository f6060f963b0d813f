#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

// The return type of a game coroutine: "wait 1.5 s, pan the camera, wait 1 s...".
// A Task starts when handed to Node::StartCoroutine, which takes ownership of its frame, or
// when another coroutine awaits it (the awaiting frame then owns it). Destroying a suspended
// frame destroys its awaiters, which disconnect from whatever they waited on, so a freed
// node's coroutine never resumes.
class Task {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;

        Task get_return_object() {
            return Task(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ResumeContinuation {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(
                    std::coroutine_handle<promise_type> self) noexcept {
                    auto next = self.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return ResumeContinuation{};
        }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool IsDone() const { return !handle_ || handle_.done(); }
    // Gives up ownership of the frame (Node::StartCoroutine keeps it).
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a Task runs it inside the awaiting coroutine and resumes that one when it ends.
    bool await_ready() const noexcept { return IsDone(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
        handle_.promise().continuation = awaiting;
        return handle_;
    }
    void await_resume() const noexcept {}

private:
    explicit Task(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

}  // namespace engine
