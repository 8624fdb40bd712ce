// Tells whether a text from outside would nest elements too deeply for a reader that recurses once for each level.
#pragma once

#include <QStringView>

/// Deeper than any document of the chat editor or the services, and far from what exhausts the stack.
constexpr int maxXmlDepth = 100;

/// True when the elements nest deeper than maxXmlDepth as the DOM reader would build them, or when the text declares
/// entities of its own, which can open elements that the text does not show. The DOM reader builds what it has read
/// before it meets an error, so the scan asks for no well-formed document; it looks at each character once.
bool isNestedTooDeeply(QStringView xml);
