#pragma once
#include <QIcon>

namespace vocablix {

// Makes the pictures available; every window calls it before loading one.
void RegisterResources();

// The program's icon for its windows and the tray: the pictures of
// vocablix.ico up to 64 pixels, what a title bar, a taskbar or a tray draws
// at up to 200% scaling. The 256-pixel picture is for Windows' Explorer,
// which reads it from the program file's own icon; given to Qt too, it
// costs about 1 MiB resident in every start (VmRSS and Pss medians of
// bench/resident-memory.sh).
QIcon ProgramIcon();

}  // namespace vocablix
