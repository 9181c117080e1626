// Hexadecimal digits.
#pragma once

namespace engine {

// The value (0-15) of one hexadecimal digit of either case; -1 for any other character.
int HexValue(char c);

} // namespace engine
