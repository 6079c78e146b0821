#pragma once
// Log lines may carry the rich-text tags of the interface (<b>, <i>, <color=...>). The log
// keeps the exact text; what a terminal shows is rendered from it: bold and italic as ANSI
// styles when the sink is a terminal, every tag stripped when it is a file or a pipe. Anything
// else in angle brackets ("a < b", "<3") is text and stays. Control characters, which only a
// quoted value can bring in, are shown escaped ("\n", "\x1b"), so a log line stays one line
// and cannot restyle the terminal.
#include <string>
#include <string_view>

namespace Engine {

std::string RenderTerminalMarkup(std::string_view text, bool ansi);

// Appends `c` as a terminal may show it: a control character as the escape a programmer would
// write ("\n", "\t", "\x1b"), anything else as it is. Whatever echoes outside input uses it.
void AppendShownCharacter(std::string& out, char c);

}  // namespace Engine
