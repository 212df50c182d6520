// The smallest tray program over Qt Widgets: a tray icon with a one-item
// menu and a splash-sized label shown for a moment. Its resident memory is
// the floor that any tray program over the same Qt libraries starts from,
// measured beside Vocablix by bench/resident-memory.sh.
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    QPixmap picture(16, 16);
    picture.fill(Qt::darkBlue);
    QSystemTrayIcon tray{QIcon(picture)};
    QMenu menu;
    menu.addAction(QStringLiteral("Salir"), &app, &QApplication::quit);
    tray.setContextMenu(&menu);
    tray.show();
    QLabel splash(QStringLiteral("Qt floor"));
    splash.resize(322, 280);
    splash.show();
    QTimer::singleShot(500, &splash, &QLabel::close);
    return app.exec();
}
