// A QApplication for a whole GUI suite, on the Qt platform given (e.g.
// "offscreen"), created before the first test and pinned to the C locale
// for numbers. Register one with ::testing::AddGlobalTestEnvironment.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <clocale>
#include <memory>
#include <utility>

namespace taz::testing {

class QtEnvironment : public ::testing::Environment {
 public:
  // `name` is the program name the application gets; it must outlive it.
  QtEnvironment(QByteArray platform, char* name) : platform_(std::move(platform)), name_(name) {}

  void SetUp() override {
    qputenv("QT_QPA_PLATFORM", platform_);
    argv_[0] = name_;
    application_ = std::make_unique<QApplication>(argc_, argv_);
    std::setlocale(LC_NUMERIC, "C");
  }
  void TearDown() override { application_.reset(); }

 private:
  QByteArray platform_;
  char* name_;
  int argc_ = 1;
  char* argv_[2] = {nullptr, nullptr};
  std::unique_ptr<QApplication> application_;
};

}  // namespace taz::testing
