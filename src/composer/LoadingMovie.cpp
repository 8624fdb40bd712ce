#include "composer/LoadingMovie.h"

#include "common/Dpi.h"

#include <QImageReader>
#include <QLabel>
#include <QMovie>

void showLoadingMovie(QLabel* label, bool running)
{
    QMovie* movie = label->movie();
    if (!running) {
        label->clear();
        delete movie;
    } else if (!movie) {
        const QString path = QStringLiteral("Resources/images/SearchFriend/kvim_Loading.gif");
        movie = new QMovie(path, {}, label);
        movie->setScaledSize(QImageReader(path).size() * currentDpiScaleFactor());
        label->setMovie(movie);
        movie->start();
    }
}
