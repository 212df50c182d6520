// A Qt program that puts a text (UTF-8, its first argument) on the clipboard
// as a Qt editor does, with data of other formats beside it when asked
// (FORMAT=DATA arguments: a password manager's mark, say), prints "owner"
// once it owns it, and stays until it is killed, answering everyone who asks.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: vocablix_qt_clipboard_owner TEXT [FORMAT=DATA]...\n", stderr);
        return 2;
    }
    QGuiApplication app(argc, argv);
    auto* data = new QMimeData;  // the clipboard takes it
    data->setText(QString::fromUtf8(argv[1]));
    for (int i = 2; i < argc; ++i) {
        const char* equals = std::strchr(argv[i], '=');
        if (!equals) {
            std::fprintf(stderr, "not FORMAT=DATA: %s\n", argv[i]);
            return 2;
        }
        data->setData(QString::fromUtf8(argv[i], equals - argv[i]), QByteArray(equals + 1));
    }
    QGuiApplication::clipboard()->setMimeData(data);
    QTimer::singleShot(0, [] {
        std::puts("owner");
        std::fflush(stdout);
    });
    return QGuiApplication::exec();
}
