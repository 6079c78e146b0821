#pragma once
// What a black-box test reads back of the files a run wrote: the snapshot or profile as JSON
// (a file that is not JSON reads as a discarded value, so a check on it fails plainly), and any
// file as its whole text.
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

inline nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
