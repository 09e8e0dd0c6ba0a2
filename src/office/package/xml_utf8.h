#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// For the byte of `text` at `i` when it is 0x80 or above: appends the UTF-8 sequence starting
// there when it is valid and holds a character XML allows, else U+FFFD for that one byte, so
// that a part always stays well-formed. Returns the number of bytes of `text` used.
size_t AppendNonAsciiCharacter(std::string& out, std::string_view text, size_t i);

// The entity that stands for '&', '<' or '>' in character data; nullptr for any other character.
const char* MarkupEntity(char c);
