/*
 * Starts and stops the loading animation of a label, whose own movie is the only state: a second
 * start changes nothing, and a stop without a movie merely clears the label.
 */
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
        loadingMovie(label)->start();
    }
}

QMovie* loadingMovie(QLabel* label)
{
    const QString path = QStringLiteral("Resources/images/SearchFriend/kvim_Loading.gif");
    auto* const movie = new QMovie(path, {}, label);
    // The size is read separately because the movie has not loaded a frame yet.
    movie->setScaledSize(QImageReader(path).size() * currentDpiScaleFactor());
    label->setMovie(movie);
    return movie;
}
