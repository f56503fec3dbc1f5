#include "app/trap.h"

#include <gtest/gtest.h>

#include <new>
#include <optional>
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
                                  if (failuresLeft-- > 0) throw Failure(kErrPermissionDenied);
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

// A step that gives its failure as an error number is reported and obeyed
// as one that throws: the window runs the conversion command this way.
TEST(RunReportedStep, AnErrorNumberIsReportedAndObeyedAsAThrownFailure) {
  const struct {
    std::vector<int> errors;  // what each run of the step gives
    std::vector<ActionCode> answers;
    std::optional<ActionCode> stop;
    int runs;
  } cases[] = {
      {{0}, {}, std::nullopt, 1},                                  // nothing to report
      {{6}, {ActionContinue}, std::nullopt, 1},                    // reported, go on
      {{71, 71, 0}, {ActionRetry, ActionRetry}, std::nullopt, 3},  // run again until it succeeds
      {{71, 6}, {ActionRetry, ActionContinue}, std::nullopt, 2},   // each failure reported
      {{70}, {ActionCancel}, ActionCancel, 1},                     // stops
      {{7}, {ActionAbandon}, ActionAbandon, 1},                    // stops
  };
  for (const auto& c : cases) {
    ScriptedReporter reporter{c.answers};
    std::size_t runs = 0;
    const auto stop = RunReportedStep([&] { return c.errors[runs++]; }, reporter.AsReporter());
    EXPECT_EQ(stop, c.stop) << c.errors[0];
    EXPECT_EQ(static_cast<int>(runs), c.runs) << c.errors[0];
    std::vector<int> failures;
    for (int error : c.errors) {
      if (error != 0) failures.push_back(error);
    }
    EXPECT_EQ(reporter.reported, failures) << c.errors[0];
  }
  // A step that throws instead is reported by its exception's number.
  ScriptedReporter reporter{{ActionContinue}};
  EXPECT_FALSE(RunReportedStep([]() -> int { throw std::bad_alloc(); }, reporter.AsReporter()));
  EXPECT_EQ(reporter.reported, std::vector<int>{7});
}

}  // namespace
}  // namespace taz
