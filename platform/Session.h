#pragma once

namespace vocablix {

// On a Wayland session a client can neither read the clipboard in the
// background nor place a window by the pointer, so the program asks Qt for
// its X11 platform (XWayland), unless the user chose a platform. Call it
// before the application object is created.
void PreferX11OnWayland();

}  // namespace vocablix
