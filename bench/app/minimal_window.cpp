// The yardstick of launch_bench: the least a Qt Widgets program does to show a window.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(383, 146);
  window.show();
  return QApplication::exec();
}
