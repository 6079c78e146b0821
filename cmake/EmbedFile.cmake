# Turns a binary file into a C++ source with a byte array, so the game carries its font inside.
file(READ "${INPUT}" HEX HEX)
string(LENGTH "${HEX}" LEN)
math(EXPR SIZE "${LEN} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," BYTES "${HEX}")
file(WRITE "${OUTPUT}" "// Generated at build time from ${INPUT}.\n#include <cstddef>\nnamespace Engine {\nextern const unsigned char kEmbeddedFont[] = {${BYTES}};\nextern const std::size_t kEmbeddedFontSize = ${SIZE};\n}\n")
