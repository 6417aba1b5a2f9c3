// Packs the verse table for the DOS program: each byte of 128 and above stands for a pair of bytes.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "verses/prov.hpp"

namespace {

// The text is 7-bit ASCII, so every byte value from here up is free to name a pair.
constexpr int first_code = 128;
constexpr int codes = 256 - first_code;

using Text = std::basic_string<unsigned char>;
using Pair = std::pair<unsigned char, unsigned char>;

// The pair that occurs most often within the entries, the lowest pair among equals, so that the
// same table always packs the same way. A code costs two bytes in the table of pairs, so a pair
// that occurs only twice would not pay for it.
bool most_frequent_pair(const std::vector<Text> &entries, Pair &best) {
    std::map<Pair, int> counts;
    for (const Text &text : entries)
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            ++counts[{text[i], text[i + 1]}];
            if (text[i] == text[i + 1] && i + 2 < text.size() && text[i + 2] == text[i])
                ++i; // "aaa" holds only one "aa" that can be replaced
        }
    int best_count = 2;
    for (const auto &[pair, count] : counts)
        if (count > best_count) {
            best = pair;
            best_count = count;
        }
    return best_count > 2;
}

Text replace(const Text &text, const Pair &pair, unsigned char code) {
    Text out;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i + 1 < text.size() && text[i] == pair.first && text[i + 1] == pair.second) {
            out.push_back(code);
            ++i;
        } else {
            out.push_back(text[i]);
        }
    return out;
}

// A C string literal that any C compiler reads alike: octal escapes, always three digits, for
// codes, quotes, backslashes and the question mark that could start a trigraph.
std::string literal(const Text &text) {
    std::string out = "\"";
    for (const unsigned char c : text)
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '?') {
            out += static_cast<char>(c);
        } else {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", c);
            out += escape;
        }
    return out + "\"";
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 3) {
        std::cerr << "usage: pack HEADER SOURCE\n";
        return 2;
    }
    std::vector<Text> entries;
    std::size_t longest = 0;
    for (int i = 0; i < proverb::NUMPROV; ++i) {
        const std::string text = proverb::prov[i];
        if (std::any_of(
                text.begin(), text.end(), [](unsigned char c) { return c >= first_code; })) {
            std::cerr << "pack: entry " << i << " is not 7-bit ASCII\n";
            return 1;
        }
        entries.emplace_back(text.begin(), text.end());
        longest = std::max(longest, text.size());
    }

    std::vector<Pair> pairs;
    for (Pair pair; pairs.size() < codes && most_frequent_pair(entries, pair);) {
        const auto code = static_cast<unsigned char>(first_code + pairs.size());
        for (Text &text : entries)
            text = replace(text, pair, code);
        pairs.push_back(pair);
    }

    std::ofstream header(argv[1]);
    header << "/* The packed verse table, made by pack from the verse entries. */\n"
           << "#define PROVERB_NUMPROV " << entries.size() << "\n"
           << "#define PROVERB_LONGEST_ENTRY " << longest << "\n"
           << "#define PROVERB_FIRST_PAIR_CODE " << first_code << "\n\n"
           << "extern const unsigned char proverb_pairs[][2];\n"
           << "extern const char *const proverb_packed[PROVERB_NUMPROV];\n";

    std::ofstream source(argv[2]);
    source << "/* The packed verse table, made by pack from the verse entries. */\n"
           << "#include \"packed.h\"\n\n"
           << "const unsigned char proverb_pairs[][2] = {\n";
    for (const Pair &pair : pairs)
        source << "    {" << int{pair.first} << ", " << int{pair.second} << "},\n";
    source << "};\n\nconst char *const proverb_packed[PROVERB_NUMPROV] = {\n";
    for (const Text &text : entries)
        source << "    " << literal(text) << ",\n";
    source << "};\n";

    header.close();
    source.close();
    if (!header || !source) {
        std::cerr << "pack: cannot write " << argv[1] << " or " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
