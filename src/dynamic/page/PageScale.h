// A feed page learns the factor by which its sheets and templates were scaled, for the lengths that it sets itself.
#pragma once

class QWebFrame;

/// Writes the factor into the page's root element as data-scale. Call it on every load: a new document forgets it.
void markPageScale(QWebFrame* frame);
