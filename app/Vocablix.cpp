// Vocablix: the main program. Start-up order: the application and its title,
// the main window (the dictionary opens, the tray icon is added, the window
// stays hidden), its creation handler with the splash, the tip window, then
// the message loop until the main window closes.
#include <QApplication>
#include <exception>
#include <iostream>
#include <string_view>

#include "VocablixVersion.h"
#include "dictionary/EmbeddedDictionary.h"
#include "platform/QtPlatform.h"
#include "platform/Session.h"
#include "ui/ErrorReport.h"
#include "ui/UTip.h"
#include "ui/UTraduce.h"

int main(int argc, char** argv) {
    // Answered before the application is built, which would need a display.
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::cout << "Vocablix " << vocablix::kVersion << '\n';
        return 0;
    }
    vocablix::PreferX11OnWayland();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vocablix"));
    QApplication::setApplicationVersion(QString::fromLatin1(vocablix::kVersion));
    QApplication::setQuitOnLastWindowClosed(false);  // the program lives in the tray

    vocablix::QtPlatform qtPlatform;
    vocablix::Platform platform = qtPlatform.View();
    std::unique_ptr<vocablix::TVTraduce> VTraduce;
    try {
        VTraduce = std::make_unique<vocablix::TVTraduce>(platform, vocablix::EmbeddedDictionary());
    } catch (const std::exception& e) {
        vocablix::ReportError(e.what());
        return 1;
    }
    QObject::connect(VTraduce.get(), &vocablix::TVTraduce::Closed, &application, &QApplication::quit);
    vocablix::RunReportingErrors([&] { VTraduce->FormCreate(); });

    vocablix::TVTip VTip(platform.pointer, platform.screens);
    VTraduce->SetTip(&VTip);
    return QApplication::exec();
}
