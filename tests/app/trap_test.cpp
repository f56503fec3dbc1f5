#include "app/trap.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/errors.h"

namespace taz {
namespace {

// Records what the trap reported and answers from a script.
struct ScriptedReporter {
  std::vector<ActionCode> answers;
  std::vector<int> reported;
  Reporter AsReporter() {
    return [this](int number) {
      reported.push_back(number);
      ActionCode next = answers.front();
      answers.erase(answers.begin());
      return next;
    };
  }
};

TEST(RunTrapped, RetryRunsTheFailedStepAgainUntilItSucceeds) {
  ScriptedReporter reporter{{ActionRetry, ActionRetry}};
  std::vector<std::string> ran;
  int failuresLeft = 2;
  const auto stop = RunTrapped({[&] { ran.push_back("a"); },
                                [&] {
                                  ran.push_back("b");
                                  if (failuresLeft-- > 0) throw Failure(70);
                                },
                                [&] { ran.push_back("c"); }},
                               reporter.AsReporter());
  EXPECT_FALSE(stop.has_value());
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "b", "b", "c"}));
  EXPECT_EQ(reporter.reported, (std::vector<int>{70, 70}));
}

TEST(RunTrapped, ContinueGoesOnAndCancelOrAbandonStop) {
  for (ActionCode answer : {ActionContinue, ActionCancel, ActionAbandon}) {
    ScriptedReporter reporter{{answer}};
    std::vector<std::string> ran;
    const auto stop = RunTrapped({[&] { throw std::bad_alloc(); }, [&] { ran.push_back("next"); }},
                                 reporter.AsReporter());
    EXPECT_EQ(reporter.reported, std::vector<int>{7});
    if (answer == ActionContinue) {
      EXPECT_FALSE(stop.has_value());
      EXPECT_EQ(ran, std::vector<std::string>{"next"});
    } else {
      EXPECT_EQ(stop, answer);
      EXPECT_TRUE(ran.empty());
    }
  }
}

}  // namespace
}  // namespace taz
