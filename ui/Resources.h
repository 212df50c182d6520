#pragma once

namespace vocablix {

// Makes the pictures available; every window calls it before loading one.
void RegisterResources();

}  // namespace vocablix
