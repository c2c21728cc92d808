// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/midi_file.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>

namespace lumivorne {
namespace {

// Reads count bytes most significant first; each byte goes through uint8_t so that a byte above
// 0x7F is not sign-extended. For example, the bytes 0x00 0x06 give 6. Four bytes at most fit the
// result.
std::uint32_t BigEndian(const char* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
    return value;
}

// The header and every track chunk it announces, each inside the file.
bool ChunksFit(const std::vector<char>& bytes) {
    // Fourteen bytes is the least a header can take: "MThd", four length bytes, then the six
    // header bytes, whose track count is bytes 10 and 11.
    if (bytes.size() < 14 || std::memcmp(bytes.data(), "MThd", 4) != 0) return false;
    const std::uint32_t headerLength = BigEndian(&bytes[4], 4);
    // The size is at least 14 here, so the subtraction cannot wrap; the header must also leave
    // room for its own eight-byte prefix.
    if (headerLength < 6 || headerLength > bytes.size() - 8) return false;
    const std::uint32_t tracks = BigEndian(&bytes[10], 2);
    std::size_t at = 8 + headerLength;
    std::uint32_t found = 0;
    // Chunks other than MTrk are stepped over by their length without being counted. Fewer than
    // eight bytes left ends the walk, and any trailing bytes are ignored.
    while (found < tracks && bytes.size() - at >= 8) {
        const std::uint32_t length = BigEndian(&bytes[at + 4], 4);
        // The length is checked against what remains before at advances, so at never passes the
        // end.
        if (length > bytes.size() - at - 8) return false;
        if (std::memcmp(&bytes[at], "MTrk", 4) == 0) ++found;
        at += 8 + length;
    }
    // A header that announces zero tracks fails, as does a file with fewer MTrk chunks than
    // announced.
    return tracks > 0 && found == tracks;
}

}  // namespace

std::vector<char> ReadMidiFile(const std::string& path, const char*& why) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        why = "cannot be read";
        return {};
    }
    std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!ChunksFit(bytes)) {
        why = "is not a MIDI file";
        return {};
    }
    return bytes;
}

std::string BesideMidi(const std::string& midiPath, const std::string& ending) {
    const std::string_view suffix = ".mid";
    // For example, "music/track01.mid" with ".ogg" gives "music/track01.ogg". ends_with is
    // case-sensitive, so "a.MID" gets the ending appended whole.
    return (midiPath.ends_with(suffix) ? midiPath.substr(0, midiPath.size() - suffix.size()) : midiPath) + ending;
}

}  // namespace lumivorne
