#include <gtest/gtest.h>

#include <string_view>

#include "statechart/StateChart.h"

namespace {

// An event name that no transition of its chart declares is a slip in the code under test.
class UndeclaredEventsFail : public ::testing::Environment {
public:
    void SetUp() override {
        statechart::StateChart::SetUndeclaredEventReport([](std::string_view name) {
            ADD_FAILURE() << "no transition of the chart declares the event \"" << name << "\"";
        });
    }
};

[[maybe_unused]] const ::testing::Environment* const kUndeclaredEventsFail =
    ::testing::AddGlobalTestEnvironment(new UndeclaredEventsFail);

}  // namespace
