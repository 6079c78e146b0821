/*
 * Turns a replay into text and back. Writing puts a version line, nine keyed lines in a fixed
 * order, the frames packed to bytes and spelled in base64, and a checksum over all of it. Reading
 * goes the other way and gives up at the first thing that does not fit, with a reason in the
 * result's error. Packing and unpacking each keep the last frame and its turn and must update them
 * alike, since a frame is stored as its difference from what those two predict. A change to a
 * record or a key has to be made on both sides.
 */
#include "game/input/ReplayFile.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace Coilrush {
namespace {

constexpr std::string_view kMagic = "coilrush-replay ";
constexpr std::size_t kBase64Line = 76;
constexpr std::size_t kMaxButtonName = 64;
constexpr std::size_t kMaxEventsPerFrame = 16;
constexpr std::size_t kMaxProfileBytes = 64u << 10;

// flags of a frame record
constexpr std::uint8_t kTimeChanged = 0x01, kSteered = 0x02, kHeadingChanged = 0x04, kBoost = 0x08,
                       kNoDirection = 0x10, kEvents = 0x20, kRepeat = 0x80;
// 01bbbbbb: the frame as predicted but for a small bend of the turn, bbbbbb - 32 (not 0): a
// curve the player keeps adjusting costs one byte a frame.
constexpr std::uint8_t kBendMark = 0x40, kBendMask = 0xc0;
// Added to a bend so that -32 to 31 fits six bits as 0 to 63.
constexpr int kSmallBend = 32;
constexpr int kMaxRepeat = 128;

// 64-bit FNV-1a. Going through unsigned char matters: a signed char above 0x7f would be
// sign-extended and change the hash from one platform to another.
std::uint64_t Fnv1a(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

// Fills the digits from the right, leading zeros included, because ParseHex takes exactly 16: 255
// becomes 00000000000000ff.
std::string Hex(std::uint64_t v) {
    char buf[17];
    for (int i = 15; i >= 0; --i, v >>= 4) buf[i] = "0123456789abcdef"[v & 15];
    buf[16] = 0;
    return buf;
}

bool ParseHex(std::string_view s, std::uint64_t& out) {
    if (s.size() != 16) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out, 16);
    return ec == std::errc() && p == s.data() + s.size();
}

// The whole string has to be the number: from_chars skips no spaces and takes no plus sign,
// trailing characters fail the end check, and a value too large for T comes back as an error.
template <class T>
bool ParseDec(std::string_view s, T& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// ---- the packed frames ----

void PutVarint(std::string& out, std::uint64_t v) {
    // Seven bits a byte, low ones first, the top bit set while more follow: 300 becomes 0xac 0x02.
    while (v >= 0x80) {
        out += static_cast<char>((v & 0x7f) | 0x80);
        v >>= 7;
    }
    out += static_cast<char>(v);
}

// Folds the sign into the low bit so that small turns either way stay small for PutVarint: 0, -1,
// 1, -2 become 0, 1, 2, 3.
std::uint32_t ZigZag(std::int32_t v) {
    return (static_cast<std::uint32_t>(v) << 1) ^ static_cast<std::uint32_t>(v >> 31);
}
std::int32_t UnZigZag(std::uint32_t v) {
    return static_cast<std::int32_t>(v >> 1) ^ -static_cast<std::int32_t>(v & 1);
}

// The frame time's grid count, or -1 when it lies off the grid.
long GridUnits(float seconds) {
    const double units = std::round(static_cast<double>(seconds) / kFrameTimeGrid);
    // Written as a negated test so that NaN is refused too. The limit keeps the doubled count
    // under the 2^21 that UnpackFrames accepts.
    if (!(units >= 0.0 && units < 1e6)) return -1;
    // A time counts as on the grid if it multiplies back to the very same float; otherwise the
    // caller stores its raw bits, so packing loses nothing.
    return static_cast<float>(units * kFrameTimeGrid) == seconds ? static_cast<long>(units) : -1;
}

// Headings wrap at 65536, so the signed 16-bit difference is the shorter way round: from 65530 to
// 4 is +10, and back is -10.
std::int16_t HeadingDelta(std::uint16_t from, std::uint16_t to) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(to - from));
}

// What the next frame is when it says nothing new: the last one again, turning as it turned.
ReplayFrame Predicted(const ReplayFrame& last, std::int16_t lastDelta) {
    ReplayFrame f;
    f.seconds = last.seconds;
    f.steered = last.steered;
    f.noDirection = last.noDirection;
    f.boost = last.boost;
    f.heading = static_cast<std::uint16_t>(last.heading + (last.steered ? lastDelta : 0));
    return f;
}

// Each frame takes one of three records: a set top bit marks a run of predicted frames, 01 on top
// a small bend, 00 a flags byte with its fields behind it. If nothing else changes after a frame
// that turned by 10, another turn of 10 joins the run, while a turn of 15 is a bend of 5 and costs
// the one byte 0x65 (0x40 plus 5 + 32).
std::string PackFrames(const std::vector<ReplayFrame>& frames) {
    std::string out;
    ReplayFrame last;  // before the first frame: zero time, no command
    std::int16_t lastDelta = 0;
    int repeats = 0;
    auto flush = [&] {
        if (repeats > 0) out += static_cast<char>(kRepeat | (repeats - 1));
        repeats = 0;
    };
    for (ReplayFrame f : frames) {
        if (!f.steered) {  // an idle frame keeps the last heading and has no flags
            f.heading = last.heading;
            f.noDirection = f.boost = false;
        }
        const std::int16_t delta = f.steered ? HeadingDelta(last.heading, f.heading) : 0;
        if (f == Predicted(last, lastDelta) && (!f.steered || delta == lastDelta)) {
            if (++repeats == kMaxRepeat) flush();
            last = f;
            continue;
        }
        flush();
        // The turn's change from the last frame's turn: a steady curve costs nothing.
        const auto bend = static_cast<std::int16_t>(delta - lastDelta);
        // Takes the frame's own heading, so a match means that nothing but the turn is new. The
        // bend cannot be 0 in a match, as such a frame would have joined the run above; the reader
        // therefore refuses a bend of 0.
        ReplayFrame bent = Predicted(last, lastDelta);
        bent.heading = f.heading;
        if (f.steered && last.steered && f == bent && bend >= -kSmallBend && bend < kSmallBend) {
            out += static_cast<char>(kBendMark | (bend + kSmallBend));
            lastDelta = delta;
            last = f;
            continue;
        }
        std::uint8_t flags = 0;
        if (f.seconds != last.seconds) flags |= kTimeChanged;
        if (f.steered) flags |= kSteered;
        // The flag tells of a changed turn, not a changed heading: a frame that turns as far as
        // the one before goes without it.
        if (f.steered && bend != 0) flags |= kHeadingChanged;
        if (f.boost) flags |= kBoost;
        if (f.noDirection) flags |= kNoDirection;
        if (!f.events.empty()) flags |= kEvents;
        out += static_cast<char>(flags);
        if (flags & kTimeChanged) {
            // An even number is the grid count doubled (16 units are written as 32); the odd value
            // 1 announces four raw float bytes, lowest first.
            if (const long units = GridUnits(f.seconds); units >= 0) {
                PutVarint(out, static_cast<std::uint64_t>(units) << 1);
            } else {
                PutVarint(out, 1);
                const std::uint32_t bits = std::bit_cast<std::uint32_t>(f.seconds);
                for (int i = 0; i < 4; ++i) out += static_cast<char>((bits >> (8 * i)) & 0xff);
            }
        }
        if (flags & kHeadingChanged) PutVarint(out, ZigZag(bend));
        if (flags & kEvents) {
            PutVarint(out, f.events.size());
            for (const ReplayEvent& e : f.events) {
                out += static_cast<char>(e.kind);
                if (e.kind == ReplayEvent::kButton) {
                    PutVarint(out, e.name.size());
                    out += e.name;
                }
            }
        }
        // An idle frame leaves 0 here, so the next steered frame's bend is its whole turn from the
        // kept heading.
        lastDelta = delta;
        f.events.clear();
        last = f;
    }
    flush();
    return out;
}

// Reads past the end give 0 and clear ok rather than stop, so a caller can read several fields and
// test ok once before using the result.
struct Reader {
    std::string_view bytes;
    std::size_t at = 0;
    bool ok = true;
    std::uint8_t Byte() {
        if (at >= bytes.size()) return ok = false, 0;
        return static_cast<std::uint8_t>(bytes[at++]);
    }
    std::uint64_t Varint() {
        std::uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const std::uint8_t b = Byte();
            if (!ok) return 0;
            v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) return v;
        }
        ok = false;
        return 0;
    }
};

// A frame as a recording holds it: one without a command has no heading or flags of its own
// (inside the packing it carries the last heading on, for the next turn to start from).
ReplayFrame Canon(ReplayFrame f) {
    if (!f.steered) f.heading = 0, f.noDirection = f.boost = false;
    return f;
}

bool UnpackFrames(std::string_view bytes, std::size_t count, std::vector<ReplayFrame>& frames) {
    Reader r{bytes};
    ReplayFrame last;
    std::int16_t lastDelta = 0;
    // ReadReplay has already held count to kMaxFrames, so a damaged number cannot ask for
    // unbounded memory.
    frames.reserve(count);
    while (r.at < bytes.size()) {
        const std::uint8_t flags = r.Byte();
        if (flags & kRepeat) {
            // The count is checked before the run is unrolled, so frames never grows past it. Each
            // step feeds last back into the prediction, which keeps a steady curve going: after a
            // steered turn of 10, each frame of the run adds 10 to the heading.
            const std::size_t n = (flags & 0x7f) + 1u;
            if (frames.size() + n > count) return false;
            for (std::size_t i = 0; i < n; ++i)
                frames.push_back(Canon(last = Predicted(last, lastDelta)));
            continue;
        }
        if (frames.size() >= count) return false;
        if ((flags & kBendMask) == kBendMark) {
            const int bend = (flags & 0x3f) - kSmallBend;
            if (bend == 0 || !last.steered) return false;
            // The bend changes the turn and the turn changes the heading, in that order: with a
            // last turn of 10, the byte 0x65 gives a bend of 5 and moves the heading by 15.
            lastDelta = static_cast<std::int16_t>(lastDelta + bend);
            ReplayFrame f = Predicted(last, 0);
            f.heading = static_cast<std::uint16_t>(last.heading + lastDelta);
            frames.push_back(f);
            last = std::move(f);
            continue;
        }
        ReplayFrame f;
        f.seconds = last.seconds;
        if (flags & kTimeChanged) {
            const std::uint64_t v = r.Varint();
            if (v == 1) {
                std::uint32_t bits = 0;
                for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(r.Byte()) << (8 * i);
                f.seconds = std::bit_cast<float>(bits);
            } else if ((v & 1) == 0 && v < (2u << 20)) {
                f.seconds = static_cast<float>(static_cast<double>(v >> 1) * kFrameTimeGrid);
            } else {
                return false;
            }
            // Raw bits can hold any float; the negated range test refuses NaN and infinities along
            // with negative times.
            if (!(f.seconds >= 0.0f && f.seconds <= 10.0f)) return false;
        }
        f.steered = flags & kSteered;
        std::int16_t delta = f.steered ? lastDelta : 0;
        if (flags & kHeadingChanged) {
            const std::uint64_t v = r.Varint();
            if (v > 0xffff) return false;
            // The sum wraps in 16 bits just as the writer's subtraction did: from a turn of 30000
            // to -30000 the bend is stored as 5536, and 30000 + 5536 wraps back to -30000.
            delta = static_cast<std::int16_t>(
                delta + static_cast<std::int16_t>(UnZigZag(static_cast<std::uint32_t>(v))));
        }
        if (!f.steered && (flags & (kHeadingChanged | kBoost | kNoDirection))) return false;
        f.heading = static_cast<std::uint16_t>(last.heading + delta);
        f.boost = flags & kBoost;
        f.noDirection = flags & kNoDirection;
        if (flags & kEvents) {
            const std::uint64_t n = r.Varint();
            if (n == 0 || n > kMaxEventsPerFrame) return false;
            for (std::uint64_t i = 0; i < n && r.ok; ++i) {
                ReplayEvent e;
                const std::uint8_t kind = r.Byte();
                if (kind < ReplayEvent::kButton || kind > ReplayEvent::kResumeKey) return false;
                e.kind = static_cast<ReplayEvent::Kind>(kind);
                if (e.kind == ReplayEvent::kButton) {
                    const std::uint64_t len = r.Varint();
                    // Compared with the bytes left, not by adding len to r.at, which a huge length
                    // could overflow.
                    if (len == 0 || len > kMaxButtonName || len > bytes.size() - r.at) return false;
                    e.name.assign(bytes.substr(r.at, len));
                    r.at += len;
                }
                f.events.push_back(std::move(e));
            }
        }
        if (!r.ok) return false;
        lastDelta = delta;
        frames.push_back(Canon(f));
        f.events.clear();
        last = std::move(f);
    }
    return r.ok && frames.size() == count;
}

// ---- base64 ----

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Three bytes make four characters, and a line closes at 76, a multiple of four, so each line
// decodes on its own, a full one into 57 bytes. A tail of one or two bytes is padded: the single
// byte 0x41 becomes QQ==. No bytes give no lines.
std::string Base64Lines(std::string_view bytes) {
    std::string text, line;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t v = static_cast<std::uint8_t>(bytes[i]) << 16;
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        if (n > 1) v |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        if (n > 2) v |= static_cast<std::uint8_t>(bytes[i + 2]);
        for (std::size_t k = 0; k < 4; ++k)
            line += k <= n ? kAlphabet[(v >> (18 - 6 * k)) & 63] : '=';
        if (line.size() >= kBase64Line) {
            text += line + '\n';
            line.clear();
        }
    }
    if (!line.empty()) text += line + '\n';
    return text;
}

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Appends one line's bytes; false for anything but whole groups of four, padded only at the end.
bool DecodeBase64Line(std::string_view line, std::string& out, bool& ended) {
    // The caller keeps ended from line to line: once a padded group has been read, a further line
    // is refused.
    if (line.empty() || line.size() % 4 != 0 || ended) return false;
    for (std::size_t i = 0; i < line.size(); i += 4) {
        std::uint32_t v = 0;
        int pad = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = line[i + k];
            if (c == '=' && k >= 2) {
                ++pad;
                v <<= 6;
                continue;
            }
            const int d = Base64Value(c);
            if (d < 0 || pad > 0) return false;
            v = (v << 6) | static_cast<std::uint32_t>(d);
        }
        if (pad > 0 && i + 4 != line.size()) return false;
        out += static_cast<char>((v >> 16) & 0xff);
        if (pad < 2) out += static_cast<char>((v >> 8) & 0xff);
        if (pad < 1) out += static_cast<char>(v & 0xff);
        if (pad > 0) ended = true;
    }
    return true;
}

// The text's lines, each without its newline; false when the text does not end in one.
bool SplitLines(std::string_view text, std::vector<std::string_view>& lines) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t nl = text.find('\n', start);
        if (nl == std::string_view::npos) return false;
        lines.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    return true;
}

// "key rest" -> rest, when the line starts with exactly that key.
bool Field(std::string_view line, std::string_view key, std::string_view& rest) {
    if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != ' ')
        return false;
    rest = line.substr(key.size() + 1);
    return true;
}

std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    // Running to <= keeps a trailing empty word, and a double space leaves one in the middle, so
    // the callers' word counts catch stray spaces.
    while (start <= s.size()) {
        const std::size_t sp = s.find(' ', start);
        const std::size_t end = sp == std::string_view::npos ? s.size() : sp;
        words.push_back(s.substr(start, end - start));
        if (sp == std::string_view::npos) break;
        start = sp + 1;
    }
    return words;
}

// The bit pattern rather than decimals, so the clock comes back exactly: 1.0 is 3ff0000000000000.
std::string DoubleBits(double v) {
    return Hex(std::bit_cast<std::uint64_t>(v));
}
bool ParseDoubleBits(std::string_view s, double& out) {
    std::uint64_t bits = 0;
    if (!ParseHex(s, bits)) return false;
    out = std::bit_cast<double>(bits);
    return std::isfinite(out);
}

bool PrintableLine(std::string_view s) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

}  // namespace

// Rounds to the grid and carries the error into the next call, so the times stay true in sum.
// Frames of 2.4 grid units come out as 2, 3, 2, 3, 2: 12 units for five frames, with nothing left
// over.
float FrameTimeRounder::Round(float seconds) {
    if (!(seconds >= 0.0f) || !std::isfinite(seconds)) return seconds;  // the loop warns of it
    const double wanted = static_cast<double>(seconds) + carry_;
    // A negative carry can outweigh a very short frame; the time is then held at 0 and the debt
    // stays in carry_.
    const double units = std::max(0.0, std::round(wanted / kFrameTimeGrid));
    const auto rounded = static_cast<float>(units * kFrameTimeGrid);
    carry_ = wanted - static_cast<double>(rounded);
    return rounded;
}

std::string ChecksumLine(std::string_view body) {
    return "checksum " + Hex(Fnv1a(body)) + '\n';
}

// The order of the keyed lines has to match kKeys in ReadReplay, which looks for them one after
// another. endState and profile go in unescaped: reading expects each to be a single printable
// line, the first without spaces and the second opening with a brace.
std::string WriteReplay(const Replay& r) {
    std::string t = std::string(kMagic) + std::to_string(Replay::kVersion) + '\n';
    t += "random " + Hex(r.randomAtBuild.state) + ' ' + Hex(r.randomAtBuild.inc) + ' ' +
         Hex(r.randomAtStart.state) + ' ' + Hex(r.randomAtStart.inc) + '\n';
    t += "clock " + DoubleBits(r.clock.time) + ' ' + DoubleBits(r.clock.unscaledTime) + ' ' +
         std::to_string(r.clock.frameCount) + ' ' + DoubleBits(r.clock.fixedCarry) + '\n';
    t += std::string("controls ") + (r.touch ? "touch" : "mouse") + '\n';
    t += "mode " + std::to_string(r.mode) + '\n';
    t += "daily " + (r.dailyDay >= 0 ? std::to_string(r.dailyDay) : std::string("-")) + '\n';
    t += "score " + std::to_string(r.score) + '\n';
    t += "end " + (r.endState.empty() ? std::string("-") : r.endState) + '\n';
    t += "profile " + (r.profile.empty() ? std::string("{}") : r.profile) + '\n';
    t += "frames " + std::to_string(r.frames.size()) + '\n';
    t += Base64Lines(PackFrames(r.frames));
    return t + ChecksumLine(t);
}

ReplayRead ReadReplay(std::string_view text) {
    ReplayRead out;
    auto refuse = [&out](std::string why) {
        out.error = std::move(why);
        return out;
    };
    if (text.size() > Replay::kMaxTextBytes)
        return refuse("too large to be a replay (" + std::to_string(text.size()) + " bytes)");
    if (text.substr(0, kMagic.size()) != kMagic) return refuse("not a replay file");
    const std::size_t firstEnd = text.find('\n');
    int version = 0;
    if (firstEnd == std::string_view::npos ||
        !ParseDec(text.substr(kMagic.size(), firstEnd - kMagic.size()), version) || version < 1)
        return refuse("damaged (its first line names no version)");
    if (version > Replay::kVersion)
        return refuse("made by a newer version of the game (replay version " +
                      std::to_string(version) + "; this one reads up to " +
                      std::to_string(Replay::kVersion) + ")");

    // The checksum line closes the file: without it the file was cut short.
    const std::size_t sumAt = text.rfind("\nchecksum ");
    if (sumAt == std::string_view::npos) return refuse("cut short (no checksum line at its end)");
    const std::string_view sumLine = text.substr(sumAt + 1);
    std::uint64_t sum = 0;
    // The key and its space take 9 characters, the digits 16 and the newline 1, so nothing may
    // follow the checksum line.
    if (sumLine.size() != 9 + 16 + 1 || sumLine.back() != '\n' ||
        !ParseHex(sumLine.substr(9, 16), sum))
        return refuse("cut short (its checksum line is incomplete)");
    if (Fnv1a(text.substr(0, sumAt + 1)) != sum)
        return refuse("damaged (its checksum does not match its contents)");

    std::vector<std::string_view> lines;
    if (!SplitLines(text.substr(0, sumAt + 1), lines)) return refuse("damaged (a broken line)");
    Replay r;
    static constexpr const char* kKeys[] = {"random", "clock", "controls", "mode",  "daily",
                                            "score",  "end",   "profile",  "frames"};
    std::string_view values[std::size(kKeys)];
    std::size_t line = 1;
    for (std::size_t k = 0; k < std::size(kKeys); ++k, ++line)
        if (line >= lines.size() || !Field(lines[line], kKeys[k], values[k]))
            return refuse("damaged (no \"" + std::string(kKeys[k]) + "\" line where it belongs)");
    auto bad = [&refuse](const char* key) {
        return refuse("damaged (its \"" + std::string(key) + "\" line cannot be read)");
    };
    const auto random = Words(values[0]);
    if (random.size() != 4 || !ParseHex(random[0], r.randomAtBuild.state) ||
        !ParseHex(random[1], r.randomAtBuild.inc) || !ParseHex(random[2], r.randomAtStart.state) ||
        !ParseHex(random[3], r.randomAtStart.inc))
        return bad("random");
    const auto clock = Words(values[1]);
    if (clock.size() != 4 || !ParseDoubleBits(clock[0], r.clock.time) ||
        !ParseDoubleBits(clock[1], r.clock.unscaledTime) ||
        !ParseDec(clock[2], r.clock.frameCount) || !ParseDoubleBits(clock[3], r.clock.fixedCarry) ||
        r.clock.time < 0.0 || r.clock.unscaledTime < 0.0 || r.clock.fixedCarry < 0.0 ||
        r.clock.fixedCarry > 1.0)
        return bad("clock");
    if (values[2] != "touch" && values[2] != "mouse") return bad("controls");
    r.touch = values[2] == "touch";
    if (!ParseDec(values[3], r.mode) || r.mode < 0 || r.mode > 99) return bad("mode");
    // A dash is what WriteReplay puts for a negative day; dailyDay then keeps its default.
    if (values[4] != "-" &&
        (!ParseDec(values[4], r.dailyDay) || r.dailyDay < 0 || r.dailyDay > 3000000))
        return bad("daily");
    if (!ParseDec(values[5], r.score) || r.score < 0) return bad("score");
    if (values[6].size() > 64 || !PrintableLine(values[6]) ||
        values[6].find(' ') != std::string_view::npos)
        return bad("end");
    if (values[6] != "-") r.endState = values[6];
    if (values[7].size() > kMaxProfileBytes || values[7].front() != '{' ||
        !PrintableLine(values[7]))
        return bad("profile");
    r.profile = values[7];
    std::size_t count = 0;
    if (!ParseDec(values[8], count) || count > Replay::kMaxFrames) return bad("frames");

    std::string packed;
    bool ended = false;
    for (; line < lines.size(); ++line)
        if (!DecodeBase64Line(lines[line], packed, ended))
            return refuse("damaged (line " + std::to_string(line + 1) + " of its frames)");
    // The bytes must give exactly count frames; too few, too many or a bad record all end here.
    if (!UnpackFrames(packed, count, r.frames))
        return refuse("damaged (its frames do not read back as " + std::to_string(count) + ")");
    out.replay = std::move(r);
    return out;
}

}  // namespace Coilrush
