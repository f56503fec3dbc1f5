// What the desktop learns of the program: names, desktop entry and icon.
#include "ui/desktop_integration.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QStandardPaths>
#include <QWidget>

#include "support/catalogue_facts.h"

namespace taz {
namespace {

TEST(DesktopIntegration, NamesDesktopEntryAndAnIconInEverySize) {
  IntegrateWithDesktop();
  EXPECT_EQ(QApplication::applicationName(), "tazmerin");
  EXPECT_EQ(QApplication::desktopFileName(), "io.github.tazmerin.Tazmerin");
  EXPECT_EQ(QApplication::applicationVersion().toStdString(), testing::kDisplayedVersion);
  EXPECT_TRUE(
      QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).endsWith("/tazmerin"))
      << QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString();
  const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
  }
  // Every window without an icon of its own shows it.
  QWidget window;
  EXPECT_FALSE(window.windowIcon().isNull());
  EXPECT_TRUE(window.windowIcon().availableSizes().contains(QSize(48, 48)));
}

}  // namespace
}  // namespace taz
