#pragma once
#include <string>

namespace vocablix {

// On a Wayland session a client can neither read the clipboard in the
// background nor place a window by the pointer, so the program asks Qt for
// its X11 platform (XWayland), unless the user chose a platform. Call it
// before the application object is created.
void PreferX11OnWayland();

// When Qt is to use X11 but there is no X display to reach (DISPLAY unset,
// or no server answers there), the one line that tells the user so;
// otherwise the empty text. Qt itself would abort with a core dump and
// advise reinstalling. Call it before the application object is created.
std::string MissingGraphicalSession();

}  // namespace vocablix
