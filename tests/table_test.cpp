// The verse table: its references in order, and the layout rules that every entry keeps.
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "verses/prov.hpp"

namespace {

// Builds the view by measuring up to the terminating zero, so prov[i] must not be null.
// ReferencesFollowTheIndex checks each pointer before it calls this.
std::string_view entry(int i) {
    return proverb::prov[i];
}

// The table's reference index, one row per chapter. "a to b" stands for one entry per verse of
// that span.
struct Chapter {
    // Must equal the sum of entries in all rows above, so a change to one row's count shifts every
    // later first_index.
    int first_index;
    int entries;
    std::string_view references;
};

// The rows run without gaps: the second starts at 1 and holds 7, so the third starts at 8. The
// last starts at 545 and holds 7, which makes 552 entries in all.
constexpr Chapter chapters[] = {
    {0, 1, "1:7"},
    {1, 7, "3:3-4, 3:5-6, 3:7, 3:9-10, 3:11-12, 3:13-15, 3:27"},
    {8, 2, "4:7, 4:23-27"},
    {10, 2, "5:15, 5:21"},
    {12, 1, "6:10-11"},
    {13, 31, "10:2 to 10:32"},
    {44, 31, "11:1 to 11:31"},
    {75, 27, "12:1 to 12:27"},
    {102, 25, "13:1 to 13:25"},
    {127, 35, "14:1 to 14:35"},
    {162, 33, "15:1 to 15:33"},
    {195, 33, "16:1 to 16:33"},
    {228, 28, "17:1 to 17:28"},
    {256, 18, "18:1 to 18:18"},
    {274, 28, "19:1 to 19:28"},
    {302, 30, "20:1 to 20:30"},
    {332, 30, "21:1 to 21:24, 21:25-26, 21:27 to 21:31"},
    {362, 23, "22:1 to 22:16, 22:17-18, 22:19-21, 22:22-23, 22:24-25, 22:26-27, 22:28, 22:29"},
    {385,
     16,
     "23:1-3, 23:4, 23:5, 23:6-8, 23:9, 23:10-11, 23:12, 23:13-14, 23:15-16, 23:17-18, "
     "23:19-21, 23:22, 23:23, 23:24-25, 23:26-28, 23:29-35"},
    {401,
     19,
     "24:1-2, 24:3-4, 24:5-6, 24:7 to 24:10, 24:11-12, 24:13-14, 24:15-16, 24:17-18, "
     "24:19-20, 24:21-22, 24:23-25, 24:26 to 24:29, 24:30-34"},
    {420,
     23,
     "25:2, 25:3, 25:4-5, 25:6-7, 25:8, 25:9-10, 25:11 to 25:20, 25:21-22, 25:23 to 25:28"},
    {443, 25, "26:1 to 26:17, 26:18-19, 26:20 to 26:23, 26:24-26, 26:27, 26:28"},
    {468, 22, "27:1 to 27:14, 27:15-16, 27:17 to 27:22, 27:23-27"},
    {490, 28, "28:1 to 28:28"},
    {518, 27, "29:1 to 29:27"},
    {545, 7, "30:5-6, 30:7-9, 30:10, 30:11-14, 30:17, 30:18-19, 30:32-33"},
};

// Entries whose reference stands alone on its own last line.
const std::set<std::string_view> reference_alone = {
    "(3:9-10)",   "(20:20)",    "(21:10)",    "(22:14)",    "(22:15)",    "(22:29)",
    "(23:5)",     "(23:15-16)", "(23:17-18)", "(24:17-18)", "(24:23-25)", "(24:27)",
    "(24:30-34)", "(25:6-7)",   "(25:9-10)",  "(26:3)",     "(26:24-26)", "(27:11)",
    "(27:23-27)", "(30:7-9)",   "(30:18-19)",
};

// Turns a row's references into the bracketed form that ends each entry. A hyphen range stays one
// reference, while "a to b" yields one per verse, both ends included: "21:1 to 21:24, 21:25-26,
// 21:27 to 21:31" gives 24 + 1 + 5 = 30.
std::vector<std::string> expand(std::string_view references) {
    std::vector<std::string> out;
    std::istringstream items{std::string(references)};
    for (std::string item; std::getline(items, item, ',');) {
        // Splitting at the comma leaves the space after it at the head of the next item.
        if (item.front() == ' ')
            item.erase(0, 1);
        const std::size_t to = item.find(" to ");
        if (to == std::string::npos) {
            out.push_back("(" + item + ")");
            continue;
        }
        // For "10:2 to 10:32" the first colon gives chapter 10 and start 2, the last colon gives
        // end 32. The chapter is read only from the left side, so a span must stay within one
        // chapter.
        const std::size_t colon = item.find(':');
        const std::string chapter = item.substr(0, colon);
        const int from = std::stoi(item.substr(colon + 1, to - colon - 1));
        const int until = std::stoi(item.substr(item.rfind(':') + 1));
        for (int verse = from; verse <= until; ++verse)
            out.push_back("(" + chapter + ":" + std::to_string(verse) + ")");
    }
    return out;
}

// The views point into text and copy nothing. A text that ends in a line feed yields an empty last
// line.
std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        // On the last line end is npos, and substr cuts the oversized count down to what is left.
        lines.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

// Takes everything from the last opening bracket to the end, so earlier brackets in the verse do
// no harm but text after the reference makes the comparison fail. With no bracket at all, substr
// throws.
std::string_view reference_of(std::string_view text) {
    return text.substr(text.rfind('('));
}

// A line of spaces only gives npos, which fails the upper limits below.
std::size_t indent_of(std::string_view line) {
    return line.find_first_not_of(' ');
}

TEST(Table, ReferencesFollowTheIndex) {
    int next = 0;
    for (const Chapter &c : chapters) {
        SCOPED_TRACE(c.references);
        // Fatal, because a wrong start or count would misalign every later comparison.
        ASSERT_EQ(c.first_index, next);
        const std::vector<std::string> refs = expand(c.references);
        ASSERT_EQ(static_cast<int>(refs.size()), c.entries);
        for (const std::string &ref : refs) {
            ASSERT_NE(proverb::prov[next], nullptr);
            EXPECT_EQ(reference_of(entry(next)), ref) << "entry " << next;
            ++next;
        }
    }
    // Catches table entries beyond the last row of the index.
    EXPECT_EQ(next, proverb::NUMPROV);
}

TEST(Table, EntriesAreDistinct) {
    std::set<std::string_view> texts, references;
    for (int i = 0; i < proverb::NUMPROV; ++i) {
        EXPECT_TRUE(texts.insert(entry(i)).second) << "entry " << i;
        EXPECT_TRUE(references.insert(reference_of(entry(i))).second) << "entry " << i;
    }
}

TEST(Table, EveryEntryKeepsTheLayout) {
    for (int i = 0; i < proverb::NUMPROV; ++i) {
        const std::string_view text = entry(i);
        SCOPED_TRACE(text);
        for (const char c : text)
            EXPECT_TRUE(c == '\n' || (c >= 0x20 && c <= 0x7E)) << "byte " << int(c);

        const std::vector<std::string_view> lines = lines_of(text);
        EXPECT_LE(lines.size(), 18u);
        for (const std::string_view line : lines) {
            EXPECT_LE(line.size(), 69u) << line;
            EXPECT_FALSE(line.empty());
            EXPECT_NE(line.back(), ' ') << line;
        }
        EXPECT_NE(lines.front().front(), ' ');

        const std::string_view reference = reference_of(text);
        const std::string_view last = lines.back();
        const bool alone = reference_alone.count(reference) != 0;
        // Leaves out the first line, and also the last when the reference stands alone there,
        // since that one has its own limits. Adding to n avoids subtracting from an unsigned size.
        for (std::size_t n = 1; n + (alone ? 1 : 0) < lines.size(); ++n) {
            EXPECT_GE(indent_of(lines[n]), 1u) << lines[n];
            EXPECT_LE(indent_of(lines[n]), 6u) << lines[n];
        }
        if (alone) {
            EXPECT_GE(lines.size(), 2u);
            EXPECT_EQ(last.substr(indent_of(last)), reference);
            EXPECT_GE(indent_of(last), 24u);
            EXPECT_LE(indent_of(last), 48u);
            // Indent and length are limited separately: "(26:3)" has 6 characters, so an indent of
            // 24 gives 30 and fails, and it needs at least 25.
            EXPECT_GE(last.size(), 31u);
            EXPECT_LE(last.size(), 55u);
        } else {
            // Entry 10:2 has its full stop directly before the bracket, with no space between.
            const char before = reference == "(10:2)" ? '.' : ' ';
            // Fatal, because the two index expressions below would wrap around on a shorter line.
            ASSERT_GT(last.size(), reference.size() + 1);
            EXPECT_EQ(last[last.size() - reference.size() - 1], before);
            // Together with the check above, this allows exactly one space before the reference.
            EXPECT_NE(last[last.size() - reference.size() - 2], ' ');
        }
    }
}

} // namespace
