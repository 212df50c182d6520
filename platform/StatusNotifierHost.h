#pragma once
// Whether the session has a StatusNotifier tray: a StatusNotifierWatcher on
// the session bus that reports a host registered with it. Qt 6.4 asks this
// question to choose its tray icon (a D-Bus item rather than an XEmbed
// window), once per program; the answer here is the same at the same moment.

namespace vocablix {

bool StatusNotifierHostRegistered();

}  // namespace vocablix
