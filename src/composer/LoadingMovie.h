// The animation that stands in for a picture or a list that is on its way.
#pragma once

class QLabel;
class QMovie;

/// Plays the animation in the label, which owns it. Once stopped, the label holds none.
void showLoadingMovie(QLabel* label, bool running);

/// The animation, made for the label and put into it, not yet started; the label owns it.
QMovie* loadingMovie(QLabel* label);
