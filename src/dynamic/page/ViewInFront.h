// What a feed page shows now: of its lists, the one in front, without those that it keeps hidden for the way back.
#pragma once

#include <QString>

class QWebFrame;

/// The page's body as HTML with the list in front as its only list; the whole page when it shows no list.
QString htmlOfViewInFront(QWebFrame* frame);
