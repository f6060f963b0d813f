/*
 * Exercises how a signal calls, keeps and drops its handlers. Handlers write into locals captured
 * by reference, and the expectations read back which of them ran and in what order. Some cases
 * change the connections from inside a running Emit, others end the life of the receiver or the
 * signal and then ask the Connection what it reports.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Signal.h"

using engine::Connection;
using engine::Node;
using engine::Signal;

namespace {

TEST(SignalTest, HandlersRunInConnectOrderWithArguments) {
    Signal<int, const std::string&> signal;
    std::vector<std::string> seen;
    signal.Connect([&](int n, const std::string& s) {
        seen.push_back(std::string("a").append(std::to_string(n)).append(s));
    });
    signal.Connect([&](int n, const std::string& s) {
        seen.push_back(std::string("b").append(std::to_string(n)).append(s));
    });
    signal.Emit(1, "x");
    EXPECT_EQ(seen, (std::vector<std::string>{"a1x", "b1x"}));
}

TEST(SignalTest, HandlerDisconnectingItselfOrALaterOneDuringEmit) {
    Signal<> signal;
    std::vector<std::string> seen;
    // Declared ahead of the lambdas because the first handler captures both by reference; both are
    // assigned before Emit runs.
    Connection self, later;
    self = signal.Connect([&] {
        seen.push_back("self");
        self.Disconnect();
        later.Disconnect();
    });
    later = signal.Connect([&] { seen.push_back("later"); });
    signal.Connect([&] { seen.push_back("last"); });
    signal.Emit();
    signal.Emit();
    // The first Emit gives "self" and "last", as "later" is cut off before its turn; the second
    // gives only "last".
    EXPECT_EQ(seen, (std::vector<std::string>{"self", "last", "last"}));
    EXPECT_EQ(signal.ConnectionCount(), 1u);
}

TEST(SignalTest, HandlerConnectedDuringEmitFirstRunsNextTime) {
    Signal<> signal;
    int added = 0;
    // The outer handler stays connected, so the second Emit adds another inner handler, which has
    // not run when the count is checked.
    signal.Connect([&] { signal.Connect([&] { ++added; }); });
    signal.Emit();
    EXPECT_EQ(added, 0);
    signal.Emit();
    EXPECT_EQ(added, 1);
}

TEST(SignalTest, ConnectionDropsWhenReceiverIsFreed) {
    Signal<> signal;
    int calls = 0;
    auto receiver = std::make_unique<Node>();
    // Passing the node ties the connection to its lifetime, though the handler never touches the
    // node.
    Connection connection = signal.Connect(receiver.get(), [&] { ++calls; });
    signal.Emit();
    receiver.reset();
    signal.Emit();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(connection.IsConnected());
    EXPECT_EQ(signal.ConnectionCount(), 0u);
}

TEST(SignalTest, DisconnectAfterSignalIsGoneIsSafe) {
    Connection connection;
    {
        // The inner scope destroys the signal while the handle lives on.
        Signal<> signal;
        connection = signal.Connect([] {});
    }
    connection.Disconnect();
    EXPECT_FALSE(connection.IsConnected());
}

}  // namespace
