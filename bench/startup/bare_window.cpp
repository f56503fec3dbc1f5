// The yardstick for the start-up figures: a bare Qt Widgets window with a
// list, two text boxes and a button, nothing loaded behind it.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("bare");
  auto* layout = new QVBoxLayout(&window);
  auto* list = new QListWidget;
  list->addItems({"one", "two", "three"});
  layout->addWidget(list);
  layout->addWidget(new QLineEdit);
  layout->addWidget(new QLineEdit);
  layout->addWidget(new QPushButton("Convert"));
  window.resize(415, 190);
  window.show();
  return app.exec();
}
