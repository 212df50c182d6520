// Vocablix: the main program. Start-up order: --version answered at once,
// --quit (a setup program's request that the running copy end), a check that
// there is a display, the application and its title, the
// hand-over to a copy that already runs (this copy then ends), the main
// window (the tray icon is added, the dictionary opens, the window stays
// hidden), its creation handler with the splash, the tip window, then the
// message loop until the main window closes.
#include <QApplication>
#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <string_view>

#include "VocablixVersion.h"
#include "dictionary/EmbeddedDictionary.h"
#include "platform/QtPlatform.h"
#include "platform/QtSingleInstance.h"
#include "platform/ReclaimablePages.h"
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
    // The running copy of this user and display ends as by "Salir"; this start
    // waits for it (the splash may hold it for five seconds) and then ends:
    // status 0 when no copy runs any more, 1 when it still runs.
    if (argc == 2 && std::string_view(argv[1]) == "--quit") {
        constexpr int kQuitWaitMs = 15000;
        const QCoreApplication core(argc, argv);  // no display needed
        return vocablix::QtSingleInstance().AskRunningCopyToQuit(kQuitWaitMs) ? 0 : 1;
    }
    vocablix::PreferX11OnWayland();
    std::optional<vocablix::GraphicalSession> session(std::in_place);  // until Qt has its own connection
    if (!session->Missing().empty()) {
        std::fprintf(stderr, "%s\n", session->Missing().c_str());
        return 1;
    }
    std::optional<vocablix::NoSessionBusLaunch> noBusLaunch(std::in_place);  // until the message loop
    std::optional<vocablix::FontConfigWarmUp> fontsRead(std::in_place);      // until the window is built
    QApplication application(argc, argv);
    session.reset();
    QApplication::setApplicationName(QStringLiteral("Vocablix"));
    QApplication::setApplicationVersion(QString::fromLatin1(vocablix::kVersion));
    QApplication::setQuitOnLastWindowClosed(false);  // the program lives in the tray

    vocablix::QtPlatform qtPlatform;
    vocablix::Platform platform = qtPlatform.View();
    if (!platform.instance.Claim()) return 0;  // the running copy shows its window instead
    std::unique_ptr<vocablix::TVTraduce> VTraduce;
    try {
        VTraduce = std::make_unique<vocablix::TVTraduce>(platform, vocablix::EmbeddedDictionary());
    } catch (const std::exception& e) {
        vocablix::ReportError(e.what());
        return 1;
    }
    fontsRead.reset();
    // Salir may come before the message loop runs (a --quit taken while the
    // splash is painted), when QApplication::quit() does nothing.
    bool closed = false;
    QObject::connect(VTraduce.get(), &vocablix::TVTraduce::Closed, &application, [&closed] {
        closed = true;
        QApplication::quit();
    });
    vocablix::RunReportingErrors([&] { VTraduce->FormCreate(); });

    vocablix::TVTip VTip(platform.pointer, platform.screens);
    VTraduce->SetTip(&VTip);
    // The table has indexed the whole dictionary; from now on a look-up reads
    // only a few of its pages.
    vocablix::LetSystemReclaimPages(vocablix::EmbeddedDictionary());
    noBusLaunch.reset();
    if (closed) return 0;
    return QApplication::exec();
}
