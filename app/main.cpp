// Program entry: builds the edition named by the build's application title.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(TVK_APP_TITLE);
    QMainWindow window;
    window.setWindowTitle(TVK_APP_TITLE);
    window.show();
    return app.exec();
}
