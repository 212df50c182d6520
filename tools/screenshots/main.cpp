// Renders the three windows (the tip for three kinds of word) to PNG files for the documentation, with the
// real dictionary and fake system services:
//   QT_QPA_PLATFORM=offscreen vocablix-screenshots OUTPUT_DIR
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>

#include "dictionary/EmbeddedDictionary.h"
#include "platform/FakePlatform.h"
#include "ui/UAcerca.h"
#include "ui/UTip.h"
#include "ui/UTraduce.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) return 2;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    vocablix::FakePlatform fakes;
    vocablix::Platform platform = fakes.View();

    vocablix::TVTraduce main(platform, vocablix::EmbeddedDictionary());
    vocablix::TVTip tip(platform.pointer, platform.screens);
    main.SetTip(&tip);
    main.findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    main.show();
    main.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("walked"));
    QApplication::processEvents();
    main.grab().save(out.filePath(QStringLiteral("main-window.png")));

    // The tip for a word, a misspelling and a word the dictionary lacks.
    const std::pair<const char*, const char*> tips[] = {
        {"Walked,", "tip.png"}, {"recieved", "tip-correction.png"}, {"blorft", "tip-missing.png"}};
    for (const auto& [copied, file] : tips) {
        fakes.clipboard.Put(copied);
        main.Timer1Timer();
        QApplication::processEvents();
        tip.grab().save(out.filePath(QString::fromLatin1(file)));
    }

    vocablix::TVAcerca about(&main, platform.shell, platform.screens);
    about.show();
    QApplication::processEvents();
    about.grab().save(out.filePath(QStringLiteral("about.png")));
    return 0;
}
