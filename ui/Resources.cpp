#include "ui/Resources.h"

#include <QtGlobal>

// The pictures live in a static library's resources, which must be
// registered by name before the first window loads them. Q_INIT_RESOURCE
// must be used outside any namespace.
static void RegisterVocablixResources() { Q_INIT_RESOURCE(vocablix); }

namespace vocablix {

void RegisterResources() {
    static const bool registered = (RegisterVocablixResources(), true);
    (void)registered;
}

}  // namespace vocablix
