// Writes the seeded video post's clip and its first frame: murmel-makeclip CLIP.mp4 FRAME.jpg
#include "services/ClipWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {

constexpr QSize clipSize(320, 240);
constexpr int framesPerSecond = 10;
// With ten frames a second this makes a clip of 30 frames.
constexpr int seconds = 3;

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        QTextStream(stderr) << "usage: murmel-makeclip CLIP.mp4 FRAME.jpg\n";
        return 2;
    }
    const QImage picture = standin::quartersPicture(clipSize);
    QFile clip(arguments[1]);
    // Each step runs only if the one before succeeded. The flush belongs to the test because a
    // write may merely fill the buffer, and a full disk shows up only then.
    const bool clipWritten = clip.open(QIODevice::WriteOnly)
                             && clip.write(standin::mp4Clip(picture, framesPerSecond * seconds, framesPerSecond)) > 0
                             && clip.flush();
    // The frame is saved only after the clip; 1 reports a failure of either.
    return clipWritten && picture.save(arguments[2], "JPG") ? 0 : 1;
}
