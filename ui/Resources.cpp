#include "ui/Resources.h"

#include <QImageReader>
#include <QPixmap>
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

QIcon ProgramIcon() {
    constexpr int kLargestDrawn = 64;
    RegisterResources();
    QIcon icon;
    QImageReader reader(QStringLiteral(":/pictures/vocablix.ico"));
    do {
        if (reader.size().width() > kLargestDrawn) continue;  // not even decoded
        const QImage picture = reader.read();
        if (!picture.isNull()) icon.addPixmap(QPixmap::fromImage(picture));
    } while (reader.jumpToNextImage());
    return icon;
}

}  // namespace vocablix
