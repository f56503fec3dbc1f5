// The fair yardstick for the start-up figures: a plain Qt Widgets window with
// the main window's controls, holding the Japanese texts a
// first start shows (the dimensions' names, the first dimension's units, the
// captions) in the interface face, IPA P Gothic, the language panel in its
// own size, and the controls' accessible names. Nothing is loaded behind it:
// no settings, no splash, no pictures, no help.
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <string_view>

#include "catalogue/unit_table.h"

namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("fair"));
  QFont face(QStringLiteral("IPAPGothic"));
  face.setPointSizeF(10);
  window.setFont(face);
  // Laid out as a plain Qt window is, so its texts are measured in the face
  // before it is shown, as the main window's are.
  auto* grid = new QGridLayout(&window);

  auto* caption = new QLabel(QStringLiteral("次元(&D)"));
  grid->addWidget(caption, 0, 0);
  auto* dimensions = new QComboBox;
  for (const taz::DimensionRow& dimension : taz::kDimensions) {
    dimensions->addItem(Text(dimension.japanese));
  }
  dimensions->setAccessibleName(QStringLiteral("次元"));
  caption->setBuddy(dimensions);
  grid->addWidget(dimensions, 0, 1, 1, 2);

  const char* const valueNames[2] = {"1番目の値", "2番目の値"};
  const char* const unitNames[2] = {"1番目の値の単位", "2番目の値の単位"};
  for (int i = 0; i < 2; ++i) {
    auto* value = new QLineEdit;
    value->setAccessibleName(QString::fromUtf8(valueNames[i]));
    grid->addWidget(value, 1 + 2 * i, 0, 1, 2);
    auto* units = new QComboBox;
    for (const taz::UnitRow& unit : taz::UnitsOf(0)) units->addItem(Text(unit.japanese));
    units->setAccessibleName(QString::fromUtf8(unitNames[i]));
    grid->addWidget(units, 1 + 2 * i, 2);
  }

  auto* convert = new QPushButton(QStringLiteral("換算(&C)"));
  QFont bold = face;
  bold.setBold(true);
  convert->setFont(bold);
  convert->setAccessibleName(QStringLiteral("換算"));
  grid->addWidget(convert, 2, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  // The picture buttons, without pictures, and the language panel.
  for (const char* name : {"全単位", "入替"}) {
    auto* button = new QPushButton;
    button->setAccessibleName(QString::fromUtf8(name));
    button->setFixedSize(25, 25);
    buttons->addWidget(button);
  }
  auto* language = new QLabel(QStringLiteral("JP"));
  QFont panel = face;
  panel.setPointSizeF(12);
  panel.setBold(true);
  language->setFont(panel);
  language->setAlignment(Qt::AlignCenter);
  QPalette blue = language->palette();
  blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
  language->setPalette(blue);
  language->setAccessibleName(QStringLiteral("言語"));
  buttons->addWidget(language);
  for (const char* name : {"ヘルプ", "バージョン情報"}) {
    auto* button = new QPushButton;
    button->setAccessibleName(QString::fromUtf8(name));
    button->setFixedSize(25, 25);
    buttons->addWidget(button);
  }
  grid->addLayout(buttons, 4, 0, 1, 3);

  window.resize(415, 190);
  window.show();
  return app.exec();
}
