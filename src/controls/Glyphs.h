// The characters of the icon font that the controls show.
#pragma once

#include <QChar>

namespace Glyph {

constexpr QChar plus(0xE609);
constexpr QChar discard(0xE622);
constexpr QChar search(0xE629);
constexpr QChar minimise(0xE62A);
constexpr QChar close(0xE62C);
constexpr QChar dropDown(0xE63B);
constexpr QChar edit(0xE683);

/// In design pixels: the small glyphs of title bars and of the buttons inside a field.
constexpr int smallSize = 8;

} // namespace Glyph
