#include "num/number.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "support/case_name.h"

using namespace std::literals;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

struct Accepted {
    std::string text;
    double value;
};

// Long texts are cut short so that test names stay readable.
void PrintTo(const Accepted& c, std::ostream* os) {
    *os << support::quoted(c.text.size() > 40 ? c.text.substr(0, 40) + "..." : c.text);
}

const std::vector<Accepted> kAccepted = {
    {"0", 0.0},
    {"-0", -0.0},
    {"+0.0", 0.0},
    {"12", 12.0},
    {"12.", 12.0},
    {".5", 0.5},
    {"12.5", 12.5},
    {"-12.5", -12.5},
    {"+12.5", 12.5},
    {"007", 7.0},
    {"1e5", 1e5},
    {"1E5", 1e5},
    {"1e+5", 1e5},
    {"2.5e-3", 2.5e-3},
    {"1.e5", 1e5},
    {".5e-3", 0.5e-3},
    {"-.5E+2", -50.0},
    {"0.1", 0.1},
    {"0.30000000000000004", 0.1 + 0.2},
    {"1_000", 1000.0},
    {"1_000.000_1", 1000.0001},
    {"1e1_0", 1e10},
    {"1_2_3.4_5e-1_0", 123.45e-10},
    {"0_0.0_0e0_0", 0.0},
    // Infinities and nan in any letter case.
    {"inf", kInf},
    {"-inf", -kInf},
    {"+Inf", kInf},
    {"INF", kInf},
    {"infinity", kInf},
    {"iNfInItY", kInf},
    {"-Infinity", -kInf},
    {"nan", kNan},
    {"-nan", kNan},
    {"+NaN", kNan},
    {"NAN", kNan},
    // White space around the number.
    {" 12.5 ", 12.5},
    {"\t\n\v\f\r 7 \r\n", 7.0},
    {"  -inf\n", -kInf},
    {"\u00a01\u00a0", 1.0},
    {"\u00852\u0085", 2.0},
    {"\u16803\u3000", 3.0},
    {"\u2000\u200a4\u2028\u2029", 4.0},
    {"\u202f5\u205f", 5.0},
    // Decimal digits of other scripts.
    {"\u0663", 3.0},                          // Arabic-Indic three
    {"\u0663.\u0665", 3.5},                   // Arabic-Indic
    {"\u0967\u0968.\u096b", 12.5},            // Devanagari
    {"\u0967\u0968.\u096be\u0967", 125.0},    // Devanagari with exponent
    {"\uff11\uff12\uff13", 123.0},            // fullwidth
    {"-\uff11_\uff10\uff10\uff10", -1000.0},  // fullwidth with underscore
    {"1\u0660\u06f0", 100.0},                 // mixed scripts
    {"\U0001d7d9", 1.0},                      // mathematical double-struck one
    {"\u00a0\uff15e-\u0661\u3000", 0.5},      // digits and wide spaces together
    // Range limits: overflow to infinity, underflow to zero or the nearest subnormal.
    {"1e400", kInf},
    {"-1e400", -kInf},
    {"1e-400", 0.0},
    {"-1e-400", -0.0},
    {"2e-324", 0.0},
    {"3e-324", 5e-324},
    {"4.9406564584124654e-324", 5e-324},
    {"2.2250738585072014e-308", 2.2250738585072014e-308},
    {"1.7976931348623157e308", 1.7976931348623157e308},
    {"1.7976931348623158e308", 1.7976931348623157e308},
    {"1.7976931348623159e308", kInf},
    {"1e999999999999999999999", kInf},
    {"1e-999999999999999999999", 0.0},
    {"0e99999999999", 0.0},
    // Correct rounding on a halfway case and on long inputs.
    {"9007199254740993", 9007199254740992.0},
    {"9007199254740993.0000000000000000000001", 9007199254740994.0},
    {"0.1000000000000000055511151231257827021181583404541015625", 0.1},
    {"0." + std::string(400, '0') + "1", 0.0},
    {std::string(400, '1'), kInf},
    {"-" + std::string(400, '1'), -kInf},
    {std::string(400, '1') + "e-399", 1.1111111111111112},
    {std::string(400, '0') + "1.5", 1.5},
    {"1" + std::string(400, '0') + "e-400", 1.0},
};

// A text that is not a number.
struct Refused {
    std::string_view text;
};

void PrintTo(const Refused& r, std::ostream* os) { *os << support::quoted(r.text); }

const Refused kRefused[] = {
    ""sv,
    " "sv,
    "\t\n"sv,
    "\u00a0"sv,
    "+"sv,
    "-"sv,
    "."sv,
    "+."sv,
    "-.e1"sv,
    "e5"sv,
    "1e"sv,
    "1e+"sv,
    "1e-"sv,
    "1.5e"sv,
    "12,5"sv,
    "1,000"sv,
    "0x10"sv,
    "0x1p3"sv,
    "1..2"sv,
    "1.2.3"sv,
    "1 2"sv,
    "1\u00a02"sv,
    "- 1"sv,
    "+-1"sv,
    "--1"sv,
    "1e5.5"sv,
    "1e1e1"sv,
    "12a"sv,
    "a12"sv,
    "1d5"sv,
    "1f"sv,
    "\u200b1"sv,
    "1\ufeff"sv,
    "1\0"sv,
    "\0"
    "1"sv,
    // Misplaced underscores.
    "_1"sv,
    "1_"sv,
    "1__0"sv,
    "1_.5"sv,
    "1._5"sv,
    "1e_1"sv,
    "1_e1"sv,
    "1e1_"sv,
    "_"sv,
    "-_1"sv,
    "inf_"sv,
    // Words that are not inf/infinity/nan.
    "in"sv,
    "infin"sv,
    "infinit"sv,
    "infinityy"sv,
    "nan(1)"sv,
    "nana"sv,
    "na"sv,
    "+-inf"sv,
    "1inf"sv,
    "inf1"sv,
    "\uff49nf"sv,  // fullwidth letter i
    "\u0131nf"sv,  // dotless i
    // Characters that look like digits but are not decimal digits.
    "\u00b2"sv,              // superscript two
    "1\u00b2"sv,             // one, superscript two
    "\u2460"sv,              // circled one
    "\u00bd"sv,              // vulgar fraction one half
    "\u0661\u066b\u0665"sv,  // Arabic decimal separator is not a point
    // Malformed UTF-8.
    "\xc0\xb1"sv,  // overlong '1'
    "\xc0\xa0"
    "1"sv,                 // overlong space
    "\xe0\x80\xb1"sv,      // overlong '1' in three bytes
    "\xf0\x80\x80\xb1"sv,  // overlong '1' in four bytes
    "1\xff"sv,             // byte that never occurs
    "1\x80"sv,             // stray continuation byte
    "\xd9"sv,              // truncated sequence
    "\xd9\xa3\xd9"sv,      // digit, then a truncated sequence
    "\xed\xa0\x80"
    "1"sv,  // encoded surrogate
    "\xf4\x90\x80\x80"
    "1"sv,  // beyond U+10FFFF
    "\xd9"
    "3"sv,  // lead byte followed by ASCII
    // The information separators are not white space.
    "\x1c"
    "1"sv,
    "1\x1d"sv,
    " \x1e"
    "1 "sv,
    "\x1f"
    "1\x1f"sv,
};

void expectSameDouble(double actual, double expected) {
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << actual;
    } else {
        EXPECT_EQ(actual, expected);
        EXPECT_EQ(std::signbit(actual), std::signbit(expected)) << actual;
    }
}

// Every text is also tried behind a no-break space, which sends it through the UTF-8 decoding path.
std::vector<std::string> withWidePrefix(std::string_view text) {
    return {std::string(text), "\u00a0" + std::string(text)};
}

class ReadAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(ReadAccepts, GivesTheValue) {
    for (const std::string& text : withWidePrefix(GetParam().text)) {
        SCOPED_TRACE(support::quoted(text));
        const std::optional<double> got = num::read(text);
        ASSERT_TRUE(got.has_value());
        expectSameDouble(*got, GetParam().value);
        EXPECT_TRUE(num::isValidFloat(text));
    }
}

INSTANTIATE_TEST_SUITE_P(num, ReadAccepts, testing::ValuesIn(kAccepted),
                         [](const testing::TestParamInfo<Accepted>& info) {
                             return support::caseName(info.param.text);
                         });

class ReadRefuses : public testing::TestWithParam<Refused> {};

TEST_P(ReadRefuses, GivesNothing) {
    for (const std::string& text : withWidePrefix(GetParam().text)) {
        SCOPED_TRACE(support::quoted(text));
        const std::optional<double> got = num::read(text);
        EXPECT_FALSE(got.has_value()) << *got;
        EXPECT_FALSE(num::isValidFloat(text));
    }
}

INSTANTIATE_TEST_SUITE_P(num, ReadRefuses, testing::ValuesIn(kRefused),
                         [](const testing::TestParamInfo<Refused>& info) {
                             return support::caseName(info.param.text);
                         });

// A value with its expected shortest text, two-decimal text and value rounded to cents.
struct Written {
    double value;
    const char* shortest;
    const char* twoDecimals;
    double rounded;
};

// A nan with its sign bit set writes as "nan" too; its name and printout tell it from the other.
bool signHidden(const Written& w) { return std::signbit(w.value) && w.shortest[0] != '-'; }

void PrintTo(const Written& w, std::ostream* os) {
    *os << w.shortest << (signHidden(w) ? " (sign bit set)" : "");
}

const Written kWritten[] = {
    {12.0, "12.0", "12.00", 12.0},
    {0.6, "0.6", "0.60", 0.6},
    {0.125, "0.125", "0.12", 0.12},
    {0.375, "0.375", "0.38", 0.38},
    {100.0, "100.0", "100.00", 100.0},
    {0.0, "0.0", "0.00", 0.0},
    {-0.0, "-0.0", "-0.00", -0.0},
    {0.0001, "0.0001", "0.00", 0.0},
    {0.00012345, "0.00012345", "0.00", 0.0},
    {1e15, "1000000000000000.0", "1000000000000000.00", 1e15},
    {9999999999999998.0, "9999999999999998.0", "9999999999999998.00", 9999999999999998.0},
    {123456789012345.6, "123456789012345.6", "123456789012345.59", 123456789012345.6},
    {0.1 + 0.2, "0.30000000000000004", "0.30", 0.3},
    {1.0 / 3.0, "0.3333333333333333", "0.33", 0.33},
    {-12.5, "-12.5", "-12.50", -12.5},
    {12.6, "12.6", "12.60", 12.6},
    {17.75, "17.75", "17.75", 17.75},
    {-0.125, "-0.125", "-0.12", -0.12},
    {-0.001, "-0.001", "-0.00", -0.0},
    {1.005, "1.005", "1.00", 1.0},
    {2.625, "2.625", "2.62", 2.62},
    {2.675, "2.675", "2.67", 2.67},
    {0.005, "0.005", "0.01", 0.01},
    {0.015, "0.015", "0.01", 0.01},
    {0.025, "0.025", "0.03", 0.03},
    {9.995, "9.995", "9.99", 9.99},
    {123456789.125, "123456789.125", "123456789.12", 123456789.12},
    {1e16, "1e+16", "10000000000000000.00", 1e16},
    {1e16 + 2, "1.0000000000000002e+16", "10000000000000002.00", 1e16 + 2},
    {1.5e16, "1.5e+16", "15000000000000000.00", 1.5e16},
    {1e-5, "1e-05", "0.00", 0.0},
    {2.5e-5, "2.5e-05", "0.00", 0.0},
    {-2.5e-7, "-2.5e-07", "-0.00", -0.0},
    {1.2345678901234568e+17, "1.2345678901234568e+17", "123456789012345680.00", 1.2345678901234568e+17},
    {-1e-100, "-1e-100", "-0.00", -0.0},
    {5e-324, "5e-324", "0.00", 0.0},
    {1e300, "1e+300",
     "1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371375080447864043"
     "7044438328838781769425232353604305756447921847867069828483872009265758037378302337947880900593689532349"
     "70799945081119038967640880074652742780142494579258788820056842838115669472196386865459400540160.00",
     1e300},
    {-1.7976931348623157e308, "-1.7976931348623157e+308",
     "-179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766878171"
     "5404589535143824642343213268894641827684675467035375169860499105765512820762454900903893289440758685084"
     "5513394230458323690322294816580855933212334827479782620414472316873817718091929988125040402618412485836"
     "8.00",
     -1.7976931348623157e308},
    {kInf, "inf", "inf", kInf},
    {-kInf, "-inf", "-inf", -kInf},
    {kNan, "nan", "nan", kNan},
    {-kNan, "nan", "nan", kNan},
};

class Writes : public testing::TestWithParam<Written> {};

TEST_P(Writes, KnownTexts) {
    const Written& w = GetParam();
    EXPECT_EQ(num::shortest(w.value), w.shortest);
    EXPECT_EQ(num::twoDecimals(w.value), w.twoDecimals);
    expectSameDouble(num::roundTo2(w.value), w.rounded);
}

INSTANTIATE_TEST_SUITE_P(num, Writes, testing::ValuesIn(kWritten),
                         [](const testing::TestParamInfo<Written>& info) {
                             return support::caseName(info.param.shortest) +
                                    (signHidden(info.param) ? "_SignBitSet" : "");
                         });

locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// Runs snprintf under the "C" locale regardless of what the process has selected.
std::string printfTwoDecimals(double value) {
    const locale_t previous = uselocale(cLocale());
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.2f", value);
    uselocale(previous);
    return buf;
}

std::uint64_t bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// Families of finite doubles checked against printf and against reading back.
struct Sample {
    const char* name;
    std::vector<double> (*make)();
};

const Sample kSamples[] = {
    {"Eighths",  // exact ties at the third decimal
     [] {
         std::vector<double> v;
         for (int k = -8000; k <= 8000; ++k) v.push_back(k / 8.0);
         return v;
     }},
    {"Thousandths",
     [] {
         std::vector<double> v;
         for (int k = -20000; k <= 20000; ++k) v.push_back(k / 1000.0);
         return v;
     }},
    {"Prices",
     [] {
         std::mt19937_64 random(7);
         std::uniform_real_distribution<double> price(-100000.0, 100000.0);
         std::vector<double> v;
         for (int i = 0; i < 30000; ++i) v.push_back(price(random));
         return v;
     }},
    {"AnyBits",  // every magnitude, subnormals included
     [] {
         std::mt19937_64 random(11);
         std::vector<double> v;
         while (v.size() < 30000) {
             const double value = std::bit_cast<double>(random());
             if (std::isfinite(value)) v.push_back(value);
         }
         return v;
     }},
};

void PrintTo(const Sample& s, std::ostream* os) { *os << s.name; }

class Samples : public testing::TestWithParam<Sample> {};

TEST_P(Samples, ShortestReadsBack) {
    for (double value : GetParam().make()) {
        const std::string text = num::shortest(value);
        const std::optional<double> back = num::read(text);
        ASSERT_TRUE(back.has_value()) << text;
        ASSERT_EQ(bits(*back), bits(value)) << text;
        // Always recognisable as a floating-point text, never a bare integer.
        ASSERT_NE(text.find_first_of(".e"), std::string::npos) << text;
    }
}

TEST_P(Samples, TwoDecimalsMatchesPrintf) {
    for (double value : GetParam().make()) {
        ASSERT_EQ(num::twoDecimals(value), printfTwoDecimals(value)) << bits(value);
    }
}

TEST_P(Samples, RoundTo2IsPrintfTextReadBack) {
    for (double value : GetParam().make()) {
        const double expected = strtod_l(printfTwoDecimals(value).c_str(), nullptr, cLocale());
        ASSERT_EQ(bits(num::roundTo2(value)), bits(expected)) << bits(value);
    }
}

INSTANTIATE_TEST_SUITE_P(num, Samples, testing::ValuesIn(kSamples),
                         [](const testing::TestParamInfo<Sample>& info) {
                             return std::string(info.param.name);
                         });

// Plain decimals of up to 15 digits and just beyond take a quick path: each must read as the
// general reader (behind a no-break space) and strtod read it, to the bit.
TEST(num, PlainDecimalsReadAsTheGeneralReader) {
    std::mt19937_64 random(20261226);
    for (int i = 0; i < 200000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 17);
        const std::size_t point = random() % static_cast<std::size_t>(digits + 1);
        std::string text;
        if (random() % 4 == 0) text.push_back('-');
        for (int d = 0; d < digits; ++d) {
            if (d > 0 && static_cast<std::size_t>(d) == point) text.push_back('.');
            text.push_back(static_cast<char>('0' + random() % 10));
        }
        SCOPED_TRACE(text);
        const std::optional<double> got = num::read(text);
        std::string wide = text;
        wide.insert(0, "\u00a0");
        const std::optional<double> general = num::read(wide);
        ASSERT_TRUE(got.has_value());
        ASSERT_TRUE(general.has_value());
        const double expected = strtod_l(text.c_str(), nullptr, cLocale());
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*got), std::bit_cast<std::uint64_t>(expected));
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*general), std::bit_cast<std::uint64_t>(expected));
    }
}

}  // namespace
